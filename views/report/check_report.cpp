// The check report laid out in millimetres on a drawing surface.
//
// Every page break is decided from the layout's own line pitches and the table's row counts,
// never from what a surface measures, so a first pass on a surface that draws nothing counts the
// pages that the second pass then prints as "Seite n von N".
#include "views/report/check_report.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <sstream>
#include <utility>
#include <vector>

#include "core/inputs.h"
#include "core/loads.h"
#include "core/navier.h"
#include "core/result_table.h"
#include "platform/number_forms.h"
#include "platform/sha256.h"
#include "views/report/print_report.h"

namespace tavik {

namespace {

constexpr const char* kFontName = "arial";

// Page geometry, millimetres from the top left corner.
constexpr double kLeft = 20;
constexpr double kRight = 180;
constexpr double kHeaderFirstLine = 12;
constexpr double kHeaderSecondLine = 16.5;
constexpr double kHeaderRule = 21.5;
constexpr double kContentTop = 25;
constexpr double kBottom = 277;

// Fonts in points and line pitches in millimetres.
constexpr double kHeaderPoints = 9;
constexpr double kTitlePoints = 16;
constexpr double kSubtitlePoints = 11;
constexpr double kSectionPoints = 11;
constexpr double kTextPoints = 10;
constexpr double kSmallPoints = 9;
constexpr double kTablePoints = 12;
constexpr double kTextPitch = 4.6;
constexpr double kSmallPitch = 4.1;
constexpr double kSectionSpace = 9;  // from the top of a section heading to its first line
constexpr double kSketchHeight = 78;
constexpr double kTableHeadingPitch = 5;
constexpr std::size_t kCommandWidth = 92;  // characters of a line of the stated command

// The table's rows and gap lines as the stamp's room is judged, a little taller than the 12 and
// 4 point lines of "arial" are, so the stamp never runs off the page.
constexpr double kTableRowAllowance = 5.2;
constexpr double kTableGapAllowance = 1.8;

// Line widths in printer pixels, meant for 1200 dpi.
constexpr int kPlateLine = 24;
constexpr int kPatchLine = 12;
constexpr int kThinLine = 5;
constexpr int kLineLoadLine = 18;  // a line load, thinner than the plate's edge

constexpr Colour kInk{0, 0, 0};
constexpr Colour kSupportInk{80, 80, 80};
constexpr Colour kLoadInk{200, 40, 40};
constexpr Colour kDimensionInk{20, 70, 160};
constexpr Colour kFurtherLoadInk{200, 110, 0};

constexpr std::array<Quantity, 7> kAllQuantities = {quantity::pT, quantity::w,   quantity::mx,
                                                    quantity::my, quantity::mxy, quantity::qx,
                                                    quantity::qy};

const char* QuantityKey(Quantity q) {
    static const char* const keys[] = {"", "pT", "w", "mx", "my", "mxy", "qx", "qy"};
    return q >= quantity::first && q <= quantity::last ? keys[q] : "";
}

std::string WithSeparator(std::string text, std::string_view separator) {
    const auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

// A stored float exactly, in positional form: the shortest digits that read back to the same
// float, so a checker can type the value in again.
std::string ExactNumber(float value, std::string_view separator = ".") {
    char buffer[80];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return WithSeparator(ShortestFloat(value), separator);
    return WithSeparator(std::string(buffer, result.ptr), separator);
}

std::string JsonText(std::string_view text) {
    static const char* const hex = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void AppendLittleEndian(std::string& bytes, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k) bytes += static_cast<char>((bits >> (8 * k)) & 0xFF);
}

std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char ch : text) count += (ch & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// A further load as --load reads it: its kind, its name when it has one, the direction of a line
// load, then every number exactly.
std::string LoadOptionText(const FurtherLoad& load) {
    std::string text = LoadKindKey(load.Kind);
    // In a name, a quote and a backslash take a backslash; blanks are kept together by quotes.
    if (!load.Name.empty()) {
        std::string name;
        for (const char ch : load.Name) {
            if (ch == '"' || ch == '\\') name += '\\';
            name += ch;
        }
        const bool blanks = load.Name.find_first_of(" \t") != std::string::npos;
        text += " name=" + (blanks ? "\"" + name + "\"" : name);
    }
    if (load.Kind == LoadKind::Line) {
        text += load.Along == LineDirection::X ? " along=x" : " along=y";
    }
    for (const LoadValueDescription& value : LoadValues(load.Kind)) {
        text += std::string(" ") + value.key + "=" + ExactNumber(load.*value.member);
    }
    return text;
}

std::vector<std::string> ReproducingWords(const PlateProblem& p, const ReportDate& date,
                                          std::string_view separator, std::string_view fileName) {
    PlateProblem defaults;
    PlotSettings plot;
    ApplyDefaults(defaults, plot, "");
    std::vector<std::string> words = {"SOURCE_DATE_EPOCH=" + std::to_string(date.Epoch),
                                      separator == "," ? "LC_ALL=de_DE.UTF-8" : "LC_ALL=C",
                                      "tavik-cli", "--check-report", ShellQuoted(fileName)};
    const auto text = [&](const char* name, const std::string& value, const std::string& fallback) {
        if (value != fallback) words.push_back(ShellQuoted(std::string(name) + "=" + value));
    };
    const auto real = [&](const char* name, float value, float fallback) {
        if (std::bit_cast<std::uint32_t>(value) != std::bit_cast<std::uint32_t>(fallback)) {
            words.push_back(ShellQuoted(std::string(name) + "=" + ExactNumber(value)));
        }
    };
    const auto count = [&](const char* name, std::int16_t value, std::int16_t fallback) {
        if (value != fallback) words.push_back(std::string(name) + "=" + std::to_string(value));
    };
    text("LengthUnit", p.LengthUnit, defaults.LengthUnit);
    text("ForceUnit", p.ForceUnit, defaults.ForceUnit);
    text("Project", p.Project, defaults.Project);
    text("Position", p.Position, defaults.Position);
    real("E", p.E, defaults.E);
    real("t", p.t, defaults.t);
    real("mue", p.mue, defaults.mue);
    real("pz", p.pz, defaults.pz);
    real("lx", p.lx, defaults.lx);
    real("ly", p.ly, defaults.ly);
    real("c", p.c, defaults.c);
    real("d", p.d, defaults.d);
    real("u", p.u, defaults.u);
    real("v", p.v, defaults.v);
    count("nx", p.nx, defaults.nx);
    count("ny", p.ny, defaults.ny);
    count("nzx", p.nzx, defaults.nzx);
    count("nzy", p.nzy, defaults.nzy);
    for (const FurtherLoad& load : p.FurtherLoads) {
        // One word for the line breaking where it fits, so that the option stays with its
        // argument.
        const std::string argument = ShellQuoted(LoadOptionText(load));
        if (Characters(argument) + 7 + 5 <= kCommandWidth) {
            words.push_back("--load " + argument);
        } else {
            words.emplace_back("--load");
            words.push_back(argument);
        }
    }
    return words;
}

// The command in lines of at most `width` characters, broken between words with a backslash, so
// that it can be copied into a shell as it stands.
std::vector<std::string> CommandLines(const std::vector<std::string>& words, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : words) {
        // A word too long for any line stands alone on its line, never after an empty one.
        if (!line.empty() && line != "  " && Characters(line) + 1 + Characters(word) + 2 > width) {
            lines.push_back(line + " \\");
            line = "  ";
        }
        line += (line.empty() || line == "  " ? "" : " ") + word;
    }
    lines.push_back(line);
    return lines;
}

// A surface that draws nothing and measures nothing: the first pass, which counts the pages.
class PageCountingSurface : public DrawingSurface {
  public:
    void SetScaleMode(ScaleMode) override {}
    double ScaleWidth() const override { return 210; }
    double ScaleHeight() const override { return 297; }
    void SetFontName(std::string_view) override {}
    void SetFontSize(double) override {}
    void SetFontBold(bool) override {}
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    void Print(std::string_view, bool lineEnd) override {
        if (lineEnd) x_ = 0;
    }
    double TextWidth(std::string_view) override { return 0; }
    void SetDrawStyle(DrawStyle) override {}
    void SetDrawWidth(int) override {}
    void Line(double, double, double, double, Colour) override {}
    void Cls() override {}
    void SetBackColor(Colour) override {}
    void SetForeColor(Colour) override {}

  private:
    double x_ = 0, y_ = 0;
};

enum class Align { Left, Right, Centre };

struct Cell {
    double x;
    std::string text;
    Align align = Align::Left;
};

class CheckReportPrinter {
  public:
    CheckReportPrinter(DrawingSurface& surface, const PlateProblem& present,
                       const PlateResults& results, const CheckReportContent& content,
                       const ReportDate& date, std::string_view separator, int totalPages,
                       std::function<void()> onFirstFailure)
        : surface_(surface),
          problem_(InputsOfResults(results, present)),
          present_(present),
          results_(results),
          content_(content),
          date_(date),
          separator_(separator),
          totalPages_(totalPages),
          onFirstFailure_(std::move(onFirstFailure)) {}

    void Print();
    int pages() const { return page_; }
    bool failed() const { return failed_; }

  private:
    template <typename Operation>
    void Step(Operation&& operation) {
        try {
            operation();
        } catch (const std::exception&) {
            NoteFailure();
        }
    }
    void NoteFailure() {
        const bool first = !failed_;
        failed_ = true;
        if (first && onFirstFailure_) onFirstFailure_();
    }

    void Font(double points, bool bold);
    void Ink(tavik::Colour colour);
    /// Prints the cells as one line with its top at `y`: each at its place, or moved right where
    /// it would run into the text before it.
    void Row(double y, const std::vector<Cell>& cells);
    /// One line of cells at the cursor in the text font; the cursor moves down one pitch.
    void TextRow(const std::vector<Cell>& cells, bool bold = false, double points = kTextPoints,
                 double pitch = kTextPitch);
    void Header();
    void BreakPage();
    /// Starts a section: its heading and `lines` lines of `pitch` stay on one page.
    void Section(std::string_view title, double height);

    std::string Num(double value, std::string_view pattern = "#0.0000") const;
    std::string Length(float value) const {
        return ExactNumber(value, separator_) + " " + problem_.LengthUnit;
    }
    std::string Coordinate(float step, int index) const {
        return FormatPattern(OutputCoordinate(step, index), "#0.00", separator_) + " " +
               problem_.LengthUnit;
    }

    void Title();
    void Sketch();
    void Method();
    void Inputs();
    void FurtherLoads();
    void Maxima();
    void Supports();
    void CornersAndBalance();
    void DesignMaxima();
    void Checks();
    void Table();
    void Stamp();

    // Sketch helpers.
    void DrawLine(double x1, double y1, double x2, double y2, tavik::Colour colour, int width);
    void Dashed(double x1, double y1, double x2, double y2, tavik::Colour colour);
    void Dimension(double x1, double y1, double x2, double y2);
    void SketchText(double x, double yMiddle, const std::string& text, Align align,
                    tavik::Colour colour, bool bold = false);

    DrawingSurface& surface_;
    const PlateProblem& problem_;  // the inputs shown: those of the results
    const PlateProblem& present_;
    const PlateResults& results_;
    const CheckReportContent& content_;
    ReportDate date_;
    std::string separator_;
    int totalPages_;
    std::function<void()> onFirstFailure_;
    bool failed_ = false;
    int page_ = 1;
    double y_ = kContentTop;
    int tableRowsOnLastPage_ = 0;
    bool tableOnOnePage_ = false;
};

void CheckReportPrinter::Font(double points, bool bold) {
    Step([&] { surface_.SetFontSize(points); });
    Step([&] { surface_.SetFontBold(bold); });
}

void CheckReportPrinter::Ink(tavik::Colour colour) {
    Step([&] { surface_.SetForeColor(colour); });
}

void CheckReportPrinter::Row(double y, const std::vector<Cell>& cells) {
    Step([&] { surface_.SetCurrentY(y); });
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Cell& cell = cells[k];
        Step([&] {
            double x = cell.x;
            if (cell.align == Align::Right) x -= surface_.TextWidth(cell.text);
            if (cell.align == Align::Centre) x -= surface_.TextWidth(cell.text) / 2;
            surface_.SetCurrentX(k == 0 ? x : ClearOfTextBefore(surface_, x));
        });
        Step([&] { surface_.Print(cell.text, k + 1 == cells.size()); });
    }
}

void CheckReportPrinter::TextRow(const std::vector<Cell>& cells, bool bold, double points,
                                 double pitch) {
    Font(points, bold);
    Row(y_, cells);
    y_ += pitch;
}

void CheckReportPrinter::Header() {
    const std::string pageText =
        "Seite " + std::to_string(page_) + " von " + std::to_string(totalPages_);
    Ink(kInk);
    Font(kHeaderPoints, false);
    Row(kHeaderFirstLine, {{kLeft, "Projekt: " + problem_.Project},
                           {95, "Position: " + problem_.Position},
                           {kRight, "Datum: " + FormatReportDate(date_), Align::Right}});
    Row(kHeaderSecondLine, {{kLeft, std::string("Prüfbericht, Programm ") + kProgramName +
                                        ", Version " + kProgramVersion},
                            {kRight, pageText, Align::Right}});
    Step([&] { surface_.SetDrawStyle(DrawStyle::Solid); });
    Step([&] { surface_.SetDrawWidth(kThinLine); });
    Step([&] { surface_.Line(kLeft, kHeaderRule, kRight, kHeaderRule, kInk); });
    y_ = kContentTop;
}

void CheckReportPrinter::BreakPage() {
    Step([&] { surface_.NewPage(); });
    ++page_;
    Header();
}

void CheckReportPrinter::Section(std::string_view title, double height) {
    if (y_ + kSectionSpace + height > kBottom) BreakPage();
    y_ += 2;
    TextRow({{kLeft, std::string(title)}}, true, kSectionPoints, kSectionSpace - 2);
}

std::string CheckReportPrinter::Num(double value, std::string_view pattern) const {
    // A value that would read as nought while it is not is shown in exponent form.
    std::string text = FormatPattern(value, pattern, separator_);
    if (text.find_first_of("123456789") == std::string::npos && value != 0 &&
        std::isfinite(value)) {
        text = FormatPattern(value, "scientific", separator_);
    }
    return text;
}

void CheckReportPrinter::Title() {
    TextRow({{kLeft, "Prüfbericht"}}, true, kTitlePoints, 8);
    TextRow({{kLeft, problem_.FurtherLoads.empty()
                         ? "Rechteckplatte, allseitig gelenkig gelagert, unter gleichmäßiger "
                           "Teilflächenlast"
                         : "Rechteckplatte, allseitig gelenkig gelagert, unter mehreren Lasten"}},
            false, kSubtitlePoints, 6);
}

void CheckReportPrinter::DrawLine(double x1, double y1, double x2, double y2, tavik::Colour colour,
                                  int width) {
    Step([&] { surface_.SetDrawWidth(width); });
    Step([&] { surface_.Line(x1, y1, x2, y2, colour); });
}

void CheckReportPrinter::Dashed(double x1, double y1, double x2, double y2, tavik::Colour colour) {
    // Dashes of 1.2 mm with gaps of 0.8 mm, drawn as lines of their own so that they show at
    // any resolution.
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0)) return;
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    for (double at = 0; at < length; at += 2.0) {
        const double end = std::min(at + 1.2, length);
        DrawLine(x1 + ux * at, y1 + uy * at, x1 + ux * end, y1 + uy * end, colour, kThinLine);
    }
}

void CheckReportPrinter::Dimension(double x1, double y1, double x2, double y2) {
    DrawLine(x1, y1, x2, y2, kDimensionInk, kThinLine);
    // The end marks of a dimension line: short strokes at 45 degrees.
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        DrawLine(x - 0.9, y + 0.9, x + 0.9, y - 0.9, kDimensionInk, kThinLine);
    }
}

void CheckReportPrinter::SketchText(double x, double yMiddle, const std::string& text, Align align,
                                    tavik::Colour colour, bool bold) {
    Ink(colour);
    Font(kSmallPoints, bold);
    Row(yMiddle - 1.8, {{x, text, align}});
    Ink(kInk);
}

void CheckReportPrinter::Sketch() {
    Section("1 System", kSketchHeight);
    const double top = y_;
    y_ += kSketchHeight;
    const PlateProblem& p = problem_;
    const double lx = p.lx, ly = p.ly;
    if (!(lx > 0 && ly > 0 && std::isfinite(lx) && std::isfinite(ly))) {
        y_ = top;
        TextRow({{kLeft, "Die Skizze setzt positive Seitenlängen lx und ly voraus."}});
        y_ = top + kSketchHeight;
        return;
    }
    // The plate to scale in a box of 90 by 50 mm, origin at its lower left corner, y upwards.
    constexpr double boxLeft = 55, boxWidth = 90, boxHeight = 50;
    const double boxTop = top + 14;
    const double scale = std::min(boxWidth / lx, boxHeight / ly);
    const double width = lx * scale, height = ly * scale;
    const double left = boxLeft + (boxWidth - width) / 2;
    const double plateTop = boxTop + (boxHeight - height) / 2;
    const double bottom = plateTop + height, right = left + width;
    const auto X = [&](double x) { return left + x * scale; };
    const auto Y = [&](double y) { return bottom - y * scale; };

    Step([&] { surface_.SetDrawStyle(DrawStyle::Solid); });
    DrawLine(left, bottom, right, bottom, kInk, kPlateLine);
    DrawLine(right, bottom, right, plateTop, kInk, kPlateLine);
    DrawLine(right, plateTop, left, plateTop, kInk, kPlateLine);
    DrawLine(left, plateTop, left, bottom, kInk, kPlateLine);

    // Hinged supports along every edge: a triangle with its tip on the edge.
    const auto support = [&](double x, double y, double outX, double outY) {
        const double nx = -outY, ny = outX;
        const double bx = x + outX * 2.2, by = y + outY * 2.2;
        DrawLine(x, y, bx + nx * 1.3, by + ny * 1.3, kSupportInk, kThinLine);
        DrawLine(x, y, bx - nx * 1.3, by - ny * 1.3, kSupportInk, kThinLine);
        DrawLine(bx + nx * 1.3, by + ny * 1.3, bx - nx * 1.3, by - ny * 1.3, kSupportInk,
                 kThinLine);
    };
    for (int k = 1; k <= 3; ++k) {
        support(left + width * k / 4, bottom, 0, 1);
        support(left + width * k / 4, plateTop, 0, -1);
        support(left, bottom - height * k / 4, -1, 0);
        support(right, bottom - height * k / 4, 1, 0);
    }

    // The loaded patch, clipped to the plate, hatched at 45 degrees.
    const double u = p.u, v = p.v, c = p.c, d = p.d;
    const double patchLeft = X(std::clamp(u - c, 0.0, lx)),
                 patchRight = X(std::clamp(u + c, 0.0, lx));
    const double patchTop = Y(std::clamp(v + d, 0.0, ly));
    const double patchBottom = Y(std::clamp(v - d, 0.0, ly));
    if (patchRight > patchLeft && patchBottom > patchTop) {
        DrawLine(patchLeft, patchBottom, patchRight, patchBottom, kLoadInk, kPatchLine);
        DrawLine(patchRight, patchBottom, patchRight, patchTop, kLoadInk, kPatchLine);
        DrawLine(patchRight, patchTop, patchLeft, patchTop, kLoadInk, kPatchLine);
        DrawLine(patchLeft, patchTop, patchLeft, patchBottom, kLoadInk, kPatchLine);
        const double w = patchRight - patchLeft, h = patchBottom - patchTop;
        for (double t = -h + 1.2; t < w; t += 1.2) {
            const double from = std::max(0.0, -t), to = std::min(h, w - t);
            if (to > from) {
                DrawLine(patchLeft + t + from, patchBottom - from, patchLeft + t + to,
                         patchBottom - to, kLoadInk, kThinLine);
            }
        }
        SketchText(patchLeft - 1, patchTop + 1.8, "pz", Align::Right, kLoadInk, true);
    }

    // The further loads, each with its number: patches outlined, point loads as a cross, line
    // loads as a thick line.
    const auto inX = [&](double x) { return X(std::clamp(x, 0.0, lx)); };
    const auto inY = [&](double y) { return Y(std::clamp(y, 0.0, ly)); };
    for (std::size_t k = 0; k < p.FurtherLoads.size(); ++k) {
        const FurtherLoad& load = p.FurtherLoads[k];
        const std::string number = std::to_string(k + 2);
        switch (load.Kind) {
            case LoadKind::Patch: {
                const double l = inX(load.u - load.c), r = inX(load.u + load.c);
                const double t = inY(load.v + load.d), b = inY(load.v - load.d);
                DrawLine(l, b, r, b, kFurtherLoadInk, kPatchLine);
                DrawLine(r, b, r, t, kFurtherLoadInk, kPatchLine);
                DrawLine(r, t, l, t, kFurtherLoadInk, kPatchLine);
                DrawLine(l, t, l, b, kFurtherLoadInk, kPatchLine);
                SketchText(l + 0.8, t + 2.4, number, Align::Left, kFurtherLoadInk, true);
                break;
            }
            case LoadKind::Point: {
                const double x = inX(load.u), y = inY(load.v);
                DrawLine(x - 1.4, y - 1.4, x + 1.4, y + 1.4, kFurtherLoadInk, kPatchLine);
                DrawLine(x - 1.4, y + 1.4, x + 1.4, y - 1.4, kFurtherLoadInk, kPatchLine);
                SketchText(x + 1.8, y - 2.2, number, Align::Left, kFurtherLoadInk, true);
                break;
            }
            case LoadKind::Line: {
                const double from = load.Centre - load.HalfLength;
                const double to = load.Centre + load.HalfLength;
                if (load.Along == LineDirection::X) {
                    const double y = inY(load.At), l = inX(from), r = inX(to);
                    DrawLine(l, y, r, y, kFurtherLoadInk, kLineLoadLine);
                    SketchText((l + r) / 2, y - 2.4, number, Align::Centre, kFurtherLoadInk, true);
                } else {
                    const double x = inX(load.At), b = inY(from), t = inY(to);
                    DrawLine(x, b, x, t, kFurtherLoadInk, kLineLoadLine);
                    SketchText(x + 1.6, (b + t) / 2, number, Align::Left, kFurtherLoadInk, true);
                }
                break;
            }
        }
    }

    // Axes along the edges from the origin.
    DrawLine(right, bottom, right + 5, bottom, kInk, kThinLine);
    DrawLine(right + 5, bottom, right + 3.8, bottom - 0.6, kInk, kThinLine);
    DrawLine(right + 5, bottom, right + 3.8, bottom + 0.6, kInk, kThinLine);
    DrawLine(left, plateTop, left, plateTop - 4, kInk, kThinLine);
    DrawLine(left, plateTop - 4, left - 0.6, plateTop - 2.8, kInk, kThinLine);
    DrawLine(left, plateTop - 4, left + 0.6, plateTop - 2.8, kInk, kThinLine);
    SketchText(right + 5, bottom + 2.6, "x", Align::Centre, kInk, true);
    SketchText(left - 1.2, plateTop - 4, "y", Align::Right, kInk, true);
    SketchText(left - 1.2, bottom + 2.2, "0", Align::Right, kInk);

    // Dimensions of the plate and of where the patch lies, in the user's units.
    const double centreX = X(u), centreY = Y(v);
    Dimension(left, bottom + 7, right, bottom + 7);
    Dashed(left, bottom + 1, left, bottom + 8.5, kDimensionInk);
    Dashed(right, bottom + 1, right, bottom + 8.5, kDimensionInk);
    SketchText((left + right) / 2, bottom + 10, "lx = " + Length(p.lx), Align::Centre,
               kDimensionInk);
    Dimension(left - 7, bottom, left - 7, plateTop);
    Dashed(left - 1, bottom, left - 8.5, bottom, kDimensionInk);
    Dashed(left - 1, plateTop, left - 8.5, plateTop, kDimensionInk);
    SketchText(left - 8.5, (bottom + plateTop) / 2, "ly = " + Length(p.ly), Align::Right,
               kDimensionInk);
    Dimension(left, plateTop - 8, centreX, plateTop - 8);
    Dashed(centreX, centreY, centreX, plateTop - 9, kDimensionInk);
    SketchText((left + centreX) / 2, plateTop - 10.5, "u = " + Length(p.u), Align::Centre,
               kDimensionInk);
    Dimension(right + 8, bottom, right + 8, centreY);
    Dashed(centreX, centreY, right + 9, centreY, kDimensionInk);
    SketchText(right + 9.5, (bottom + centreY) / 2, "v = " + Length(p.v), Align::Left,
               kDimensionInk);
    Dimension(patchLeft, patchBottom + 3, centreX, patchBottom + 3);
    SketchText((patchLeft + centreX) / 2, patchBottom + 5.6, "c = " + Length(p.c), Align::Centre,
               kDimensionInk);
    Dimension(patchRight + 3, patchBottom, patchRight + 3, centreY);
    SketchText(patchRight + 4.5, (patchBottom + centreY) / 2, "d = " + Length(p.d), Align::Left,
               kDimensionInk);
    DrawLine(centreX - 0.8, centreY, centreX + 0.8, centreY, kLoadInk, kPatchLine);
    DrawLine(centreX, centreY - 0.8, centreX, centreY + 0.8, kLoadInk, kPatchLine);
    Font(kTextPoints, false);
}

void CheckReportPrinter::Method() {
    const PlateProblem& p = problem_;
    const std::string terms = std::to_string(results_.nx) + " × " + std::to_string(results_.ny);
    const std::string points = std::to_string(results_.nzx) + " × " + std::to_string(results_.nzy);
    // The first line is one text joined from two literals, not two elements.
    std::vector<std::string> lines = {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        "– Dünne Platte nach Kirchhoff: schubstarr, linear elastisch, isotrop, kleine "
        "Durchbiegungen.",
        "– Allseitig gelenkig gelagert: an allen vier Rändern w = 0 und kein Randmoment.",
        "– Gleichmäßige Last pz auf der Fläche 2c × 2d um den Punkt (u, v).",
        "– Navier-Lösung als doppelte Sinusreihe mit nx × ny = " + terms + " Gliedern.",
        "– π wird wie im Programm als " + WithSeparator(ShortestDouble(kSeriesPi), separator_) +
            " gerechnet, nicht mit allen Stellen.",
        "– Ergebnisse an nzx × nzy = " + points + " Ausgabestellen im Abstand dx, dy; Maxima sind",
        "   die größten Beträge an diesen Stellen.",
        "– Plattensteifigkeit D = E · t³ / (12 · (1 − mue²)); Einheiten " + p.LengthUnit + " und " +
            p.ForceUnit + " wie eingegeben.",
        "– Auflagerkräfte sind die Ersatzquerkräfte der Ränder, Eckkräfte die Einzelkräfte, die",
        "   die Ecken niederhalten; Bemessungsmomente nach Wood–Armer.",
    };
    if (!p.FurtherLoads.empty()) {
        lines.insert(lines.begin() + 3,
                     "– Weitere Lasten (Abschnitt 3) überlagert: ihre Lastbeiwerte addieren sich "
                     "Glied für Glied.");
    }
    Section("2 Verfahren und Annahmen", static_cast<double>(lines.size()) * kTextPitch);
    for (const std::string& line : lines) TextRow({{kLeft, line}});
}

void CheckReportPrinter::Inputs() {
    const PlateProblem& p = problem_;
    const std::string stress = " " + QuantityUnit(quantity::pT, p);
    const std::string stiffness = " " + p.ForceUnit + p.LengthUnit;
    constexpr double first = 85, second = 130;
    const auto exact = [&](float value) { return ExactNumber(value, separator_); };
    const std::vector<std::vector<Cell>> rows = {
        {{kLeft, "Elastizitätsmodul"}, {first, "E = " + exact(p.E) + stress}},
        {{kLeft, "Plattendicke"}, {first, "t = " + Length(p.t)}},
        {{kLeft, "Querdehnzahl"}, {first, "mue = " + exact(p.mue)}},
        {{kLeft, "Flächenlast"}, {first, "pz = " + exact(p.pz) + stress}},
        {{kLeft, "Plattenseiten"},
         {first, "lx = " + Length(p.lx)},
         {second, "ly = " + Length(p.ly)}},
        {{kLeft, "Lastfläche, halbe Seitenlängen"},
         {first, "c = " + Length(p.c)},
         {second, "d = " + Length(p.d)}},
        {{kLeft, "Mittelpunkt der Lastfläche"},
         {first, "u = " + Length(p.u)},
         {second, "v = " + Length(p.v)}},
        {{kLeft, "Reihenglieder"},
         {first, "nx = " + std::to_string(p.nx)},
         {second, "ny = " + std::to_string(p.ny)}},
        {{kLeft, "Ausgabestellen"},
         {first, "nzx = " + std::to_string(p.nzx)},
         {second, "nzy = " + std::to_string(p.nzy)}},
        {{kLeft, "Einheiten"}, {first, "Länge " + p.LengthUnit}, {second, "Kraft " + p.ForceUnit}},
        {{kLeft, "Plattensteifigkeit"}, {first, "D = " + exact(results_.D) + stiffness}},
        {{kLeft, "Abstand der Ausgabestellen"},
         {first, "dx = " + Length(results_.dx)},
         {second, "dy = " + Length(results_.dy)}},
    };
    Section("3 Eingaben und abgeleitete Werte", static_cast<double>(rows.size()) * kTextPitch);
    for (const auto& row : rows) TextRow(row);
    FurtherLoads();
}

void CheckReportPrinter::FurtherLoads() {
    const PlateProblem& p = problem_;
    constexpr double caption = 28, value = 85;
    for (std::size_t k = 0; k < p.FurtherLoads.size(); ++k) {
        const FurtherLoad& load = p.FurtherLoads[k];
        const auto values = LoadValues(load.Kind);
        // A load stays together on its page, the first one with the heading.
        const double height = static_cast<double>(1 + values.size()) * kTextPitch;
        const double heading = k == 0 ? 2 + kTextPitch : 0;
        if (y_ + heading + height > kBottom) BreakPage();
        if (k == 0) {
            y_ += 2;
            TextRow({{kLeft, "Weitere Lasten, zur Lastfläche der Eingaben (Last 1) überlagert"}},
                    true);
        }
        std::string kind = LoadKindName(load.Kind);
        if (load.Kind == LoadKind::Line) {
            kind += load.Along == LineDirection::X ? " parallel zu x" : " parallel zu y";
        }
        std::vector<Cell> title = {{kLeft, "Last " + std::to_string(k + 2)}, {caption, kind}};
        if (!load.Name.empty()) title.push_back({value, "„" + load.Name + "“"});
        TextRow(title);
        for (const LoadValueDescription& d : values) {
            const std::string unit = UnitText(d.unit, p.LengthUnit, p.ForceUnit);
            TextRow({{caption, d.caption},
                     {value, std::string(d.key) + " = " + ExactNumber(load.*d.member, separator_) +
                                 (unit.empty() ? "" : " " + unit)}});
        }
    }
}

void CheckReportPrinter::Maxima() {
    Section("4 Maxima der Ergebnisse", 8 * kTextPitch);
    TextRow({{kLeft, "Größe"},
             {90, "größter Betrag", Align::Right},
             {112, "x"},
             {136, "y"},
             {160, "Stelle i, j"}},
            true);
    const QuantityNames& names = SolvedQuantityNames();
    for (Quantity q : kAllQuantities) {
        const QuantityMaximum& m = results_.maximum(q);
        const double shown = q == quantity::w ? DeflectionShown(m.Value, problem_) : m.Value;
        TextRow({{kLeft, names[static_cast<std::size_t>(q)]},
                 {90, Num(shown), Align::Right},
                 {92, QuantityUnit(q, problem_)},
                 {112, Coordinate(results_.dx, m.XIndex)},
                 {136, Coordinate(results_.dy, m.YIndex)},
                 {160, std::to_string(m.XIndex) + ", " + std::to_string(m.YIndex)}});
    }
}

void CheckReportPrinter::Supports() {
    const SupportForces& f = content_.Supports;
    Section("5 Auflagerkräfte (Ersatzquerkräfte der Ränder)", 5 * kTextPitch);
    TextRow({{kLeft, "Rand"},
             {90, "Summe", Align::Right},
             {135, "größter Wert", Align::Right},
             {152, "Stelle"}},
            true);
    const std::string lineUnit = QuantityUnit(quantity::qx, problem_);
    for (Edge e : kEdges) {
        const std::vector<double>& along = f.reaction(e);
        std::size_t at = 0;
        for (std::size_t k = 1; k < along.size(); ++k) {
            if (along[k] > along[at]) at = k;
        }
        const bool alongY = e == Edge::x0 || e == Edge::x1;
        const std::string place = along.empty() ? ""
                                                : std::string(alongY ? "y = " : "x = ") +
                                                      Coordinate(alongY ? results_.dy : results_.dx,
                                                                 static_cast<int>(at) + 1);
        TextRow({{kLeft, EdgeName(e)},
                 {90, Num(f.total(e)), Align::Right},
                 {92, problem_.ForceUnit},
                 {135, along.empty() ? "" : Num(along[at]), Align::Right},
                 {137, lineUnit},
                 {152, place}});
    }
}

void CheckReportPrinter::CornersAndBalance() {
    const SupportForces& f = content_.Supports;
    Section("6 Eckkräfte und Gleichgewicht", 8 * kTextPitch);
    const std::string& force = problem_.ForceUnit;
    double edges = 0, corners = 0;
    for (Edge e : kEdges) edges += f.total(e);
    for (Corner c : kCorners) corners += f.corner(c);
    for (Corner c : kCorners) {
        TextRow({{kLeft, std::string(CornerName(c)) + " (nach unten zu halten)"},
                 {135, Num(f.corner(c)), Align::Right},
                 {137, force}});
    }
    TextRow({{kLeft, "Summe der Randkräfte"}, {135, Num(edges), Align::Right}, {137, force}});
    TextRow({{kLeft, "Summe der Eckkräfte"}, {135, Num(corners), Align::Right}, {137, force}});
    TextRow({{kLeft, problem_.FurtherLoads.empty() ? "Aufgebrachte Last 4 · c · d · pz"
                                                   : "Aufgebrachte Last aller Lasten"},
             {135, Num(f.AppliedLoad), Align::Right},
             {137, force}});
    TextRow({{kLeft, "Gleichgewicht (Randkräfte − Eckkräfte − Last) / Last"},
             {135, Num(f.Balance * 100, "#0.000"), Align::Right},
             {137, "%"}});
}

void CheckReportPrinter::DesignMaxima() {
    const DesignMoments& d = content_.Design;
    Section("7 Bemessungsmomente (Wood–Armer) und Hauptmomente", 7 * kTextPitch);
    TextRow({{kLeft, "Größe"},
             {90, "Wert", Align::Right},
             {112, "x"},
             {136, "y"},
             {160, "Stelle i, j"}},
            true);
    const std::string unit = QuantityUnit(quantity::mx, problem_);
    for (DesignQuantity q : kDesignQuantities) {
        const DesignMaximum& m = d.maximum(q);
        TextRow({{kLeft, std::string("max ") + DesignName(q)},
                 {90, Num(m.Value), Align::Right},
                 {92, unit},
                 {112, Coordinate(results_.dx, m.XIndex)},
                 {136, Coordinate(results_.dy, m.YIndex)},
                 {160, std::to_string(m.XIndex) + ", " + std::to_string(m.YIndex)}});
    }
}

void CheckReportPrinter::Checks() {
    const CheckValues& c = content_.Checks;
    // The quantities whose series cannot converge, gathered by the reason.
    std::vector<std::pair<std::string, std::string>> diverging;  // reason, quantities
    for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
        const std::string reason = c.Values[k].NoConvergence;
        if (reason.empty()) continue;
        const auto same = std::find_if(diverging.begin(), diverging.end(),
                                       [&](const auto& entry) { return entry.first == reason; });
        const std::string key = QuantityKey(kCheckedQuantities[k]);
        if (same == diverging.end()) {
            diverging.emplace_back(reason, key);
        } else {
            same->second += ", " + key;
        }
    }
    const double notes = diverging.empty() ? 0 : static_cast<double>(1 + diverging.size());
    Section("8 Kontrollwerte", 10 * kTextPitch + notes * kSmallPitch);
    TextRow({{kLeft, "Vergleich mit einer Reihe mit " + std::to_string(c.ReferenceTermsX) + " × " +
                         std::to_string(c.ReferenceTermsY) +
                         " Gliedern und einem feineren Raster mit " + std::to_string(c.FineNzx) +
                         " × " + std::to_string(c.FineNzy) + " Ausgabestellen:"}});
    TextRow({{kLeft, "Größe"},
             {75, "Lösung", Align::Right},
             {100, "mehr Glieder", Align::Right},
             {128, "feineres Raster", Align::Right},
             {151, "Δ Glieder", Align::Right},
             {172, "Δ Raster", Align::Right}},
            true);
    for (std::size_t k = 0; k < kCheckedQuantities.size(); ++k) {
        const Quantity q = kCheckedQuantities[k];
        const CheckValue& v = c.Values[k];
        const auto shown = [&](double value) {
            return q == quantity::w ? DeflectionShown(static_cast<float>(value), problem_) : value;
        };
        std::vector<Cell> cells = {
            {kLeft, std::string(QuantityKey(q)) + " in " + QuantityUnit(q, problem_)},
            {75, Num(shown(v.Solved)), Align::Right},
            {100, Num(shown(v.MoreTerms)), Align::Right},
            {128, Num(shown(v.FinerGrid)), Align::Right},
            {151, FormatPattern(v.TermsChange * 100, "#0.00 %", separator_), Align::Right},
            {172, FormatPattern(v.GridChange * 100, "#0.00 %", separator_), Align::Right}};
        if (v.Flag) cells.push_back({174, "(!)"});
        TextRow(cells, v.Flag);
    }
    const std::string limit = Num(kCheckTolerance * 100, "#0.##");
    Font(kSmallPoints, false);
    TextRow({{kLeft, "(!) markiert eine Änderung über " + limit +
                         " %: Reihe oder Raster sind für dieses Maximum zu grob; mehr"}},
            false, kSmallPoints, kSmallPitch);
    TextRow({{kLeft, std::string("Reihenglieder oder mehr Ausgabestellen wählen. ") +
                         (c.anyFlag() ? "Markierte Maxima sind nicht verlässlich."
                                      : "Keine Größe ist markiert.")}},
            false, kSmallPoints, kSmallPitch);
    if (!diverging.empty()) {
        TextRow({{kLeft, "Ohne Grenzwert, also markiert (gezeigt sind die abgebrochenen Summen):"}},
                false, kSmallPoints, kSmallPitch);
    }
    for (const auto& [reason, quantities] : diverging) {
        TextRow({{kLeft, "– " + quantities + ": " + reason + "."}}, false, kSmallPoints,
                kSmallPitch);
    }
}

void CheckReportPrinter::Table() {
    // The heading takes little room: a table page of 45 rows in groups of two has 23 gap lines.
    BreakPage();
    TextRow({{kLeft, "9 Ergebnistabelle"}}, true, kSectionPoints, kTableHeadingPitch);
    const double tableTop = y_;
    Font(kTablePoints, false);
    Step([&] { surface_.SetCurrentX(kLeft); });
    Step([&] { surface_.SetCurrentY(tableTop); });

    ReportPrinter table(surface_, present_, results_, separator_, [this] { NoteFailure(); });
    table.PageHeader = [this](int page) {
        page_ = page;
        Header();
        Font(kTablePoints, false);
        Step([&] { surface_.SetCurrentX(kLeft); });
        Step([&] { surface_.SetCurrentY(kContentTop); });
    };
    const int firstPage = page_;
    table.PageNumber = static_cast<std::int16_t>(page_);  // never 1: the table has its own pages
    table.RowsOnPage = 0;
    Step([&] { table.PrintTableHeadings(); });
    table.PrintResultsTable();
    page_ = table.PageNumber;
    tableRowsOnLastPage_ = table.RowsOnPage;
    tableOnOnePage_ = page_ == firstPage;
}

void CheckReportPrinter::Stamp() {
    const std::string hash = Sha256Hex(StampBytes(present_, results_));
    const std::vector<std::string> command = CommandLines(
        ReproducingWords(problem_, date_, separator_, "pruefbericht.pdf"), kCommandWidth);
    const double height =
        kSectionSpace + 6 * kSmallPitch + static_cast<double>(command.size()) * kSmallPitch;

    // Room below the table, judged from its rows and gap lines on the last page.
    const auto [alongX, alongY] = ReportedPoints(results_);
    const int rows = alongX * alongY;
    int gaps = 0;
    for (int k = rows - tableRowsOnLastPage_; k < rows; ++k) gaps += alongY > 0 && k % alongY == 0;
    const double tableTop = tableOnOnePage_ ? kContentTop + kTableHeadingPitch : kContentTop;
    const double tableBottom =
        tableTop + (2 + tableRowsOnLastPage_) * kTableRowAllowance + gaps * kTableGapAllowance;
    if (tableBottom + 4 + height > kBottom) {
        BreakPage();
    } else {
        y_ = tableBottom + 4;
    }

    y_ += 2;
    TextRow({{kLeft, "10 Reproduzierbarkeit"}}, true, kSectionPoints, kSectionSpace - 2);
    const auto small = [&](const std::string& text) {
        TextRow({{kLeft, text}}, false, kSmallPoints, kSmallPitch);
    };
    small("SHA-256 über die Eingaben und die gespeicherten Felder:");
    TextRow({{kLeft, hash}}, true, kSmallPoints, kSmallPitch);
    small(
        "Gehasht werden das Eingabeobjekt von tavik-cli --json ohne FilePath (UTF-8), dann D, dx, "
        "dy");
    small("und die Felder pT, w, mx, my, mxy, qx, qy (i = 1..nzx, darin j = 1..nzy) als 4-Byte-");
    small("Gleitkommazahlen, little-endian. Der folgende Aufruf schreibt diesen Bericht wieder:");
    for (const std::string& line : command) small(line);
}

void CheckReportPrinter::Print() {
    Step([&] { surface_.SetScaleMode(ScaleMode::Millimetres); });
    Step([&] { surface_.SetFontName(kFontName); });
    page_ = 1;
    Header();
    Title();
    if (!results_.HasSolution) {
        TextRow({{kLeft, "Es liegt keine Berechnung vor: zuerst „Berechnen“."}});
    } else {
        Sketch();
        Method();
        Inputs();
        Maxima();
        Supports();
        CornersAndBalance();
        DesignMaxima();
        Checks();
        Table();
        Stamp();
    }
    Step([&] { surface_.EndDoc(); });
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

ReportDate DateOfEpoch(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    if (seconds % 86400 < 0) --days;
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    ReportDate date;
    date.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    date.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.Year = static_cast<int>(yoe + era * 400 + (date.Month <= 2));
    date.Epoch = seconds;
    return date;
}

ReportDate DateOfDay(int year, int month, int day) {
    ReportDate date;
    date.Year = year;
    date.Month = month;
    date.Day = day;
    date.Epoch = DaysFromCivil(year, month, day) * 86400;
    return date;
}

std::optional<std::int64_t> ReadSourceDateEpoch(std::string_view text) {
    // Up to the last second of the year 9999, so that every date has four year digits.
    constexpr std::int64_t kLast = 253402300799;
    if (text.empty() || text.size() > 12) return std::nullopt;
    std::int64_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    if (value > kLast) return std::nullopt;
    return value;
}

std::string FormatReportDate(const ReportDate& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.Day, date.Month, date.Year);
    return buffer;
}

std::string PdfDate(const ReportDate& date) {
    const ReportDate day = DateOfEpoch(date.Epoch);
    const std::int64_t second = ((date.Epoch % 86400) + 86400) % 86400;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "D:%04d%02d%02d%02d%02d%02dZ", day.Year, day.Month,
                  day.Day, static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                  static_cast<int>(second % 60));
    return buffer;
}

CheckReportContent ComputeCheckReportContent(const PlateResults& results, int threads) {
    CheckReportContent content;
    if (!results.HasSolution) return content;
    content.Supports = ComputeSupportForces(results);
    content.Design = ComputeDesignMoments(results);
    content.Checks = ComputeCheckValues(results, threads);
    return content;
}

bool PrintCheckReport(DrawingSurface& surface, const PlateProblem& present,
                      const PlateResults& results, const CheckReportContent& content,
                      const ReportDate& date, std::string_view decimalSeparator,
                      std::function<void()> onFirstFailure) {
    PageCountingSurface counter;
    CheckReportPrinter count(counter, present, results, content, date, decimalSeparator, 0, {});
    count.Print();
    CheckReportPrinter printer(surface, present, results, content, date, decimalSeparator,
                               count.pages(), std::move(onFirstFailure));
    printer.Print();
    return !printer.failed();
}

std::string StampBytes(const PlateProblem& present, const PlateResults& results) {
    const PlateProblem& p = InputsOfResults(results, present);
    std::string bytes =
        "{\"LengthUnit\":" + JsonText(p.LengthUnit) + ",\"ForceUnit\":" + JsonText(p.ForceUnit) +
        ",\"Project\":" + JsonText(p.Project) + ",\"Position\":" + JsonText(p.Position);
    const std::pair<const char*, int> counts[] = {
        {"nx", p.nx}, {"ny", p.ny}, {"nzx", p.nzx}, {"nzy", p.nzy}};
    const std::pair<const char*, float> reals[] = {
        {"E", p.E},   {"t", p.t}, {"mue", p.mue}, {"pz", p.pz}, {"lx", p.lx},
        {"ly", p.ly}, {"c", p.c}, {"d", p.d},     {"u", p.u},   {"v", p.v}};
    for (const auto& [name, value] : counts) {
        bytes += ",\"" + std::string(name) + "\":" + std::to_string(value);
    }
    for (const auto& [name, value] : reals) {
        bytes += ",\"" + std::string(name) + "\":" + ShortestFloat(value);
    }
    if (!p.FurtherLoads.empty()) {
        std::ostringstream loads;
        WriteLoadsArray(p.FurtherLoads, loads);
        bytes += ",\"loads\":" + loads.str();
    }
    bytes += '}';
    AppendLittleEndian(bytes, results.D);
    AppendLittleEndian(bytes, results.dx);
    AppendLittleEndian(bytes, results.dy);
    for (Quantity q : kAllQuantities) {
        for (float value : results.field(q).values()) AppendLittleEndian(bytes, value);
    }
    return bytes;
}

std::string ReproducingCommand(const PlateProblem& inputs, const ReportDate& date,
                               std::string_view decimalSeparator, std::string_view fileName) {
    std::string command;
    for (const std::string& word : ReproducingWords(inputs, date, decimalSeparator, fileName)) {
        command += (command.empty() ? "" : " ") + word;
    }
    return command;
}

std::string ShellQuoted(std::string_view word) {
    static constexpr std::string_view kPlainMarks = "_-.,/:=+@%";
    const auto plain = [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               kPlainMarks.find(ch) != std::string_view::npos;
    };
    bool allPlain = !word.empty();
    for (char ch : word) allPlain = allPlain && plain(ch);
    if (allPlain) return std::string(word);
    std::string quoted = "'";
    for (char ch : word) {
        if (ch == '\'') {
            quoted += "'\\''";
        } else {
            quoted += ch;
        }
    }
    return quoted + "'";
}

}  // namespace tavik
