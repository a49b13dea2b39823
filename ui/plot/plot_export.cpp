// Writing the surface plot of one quantity as a PNG picture, by the window's own drawing code.
#include "ui/plot/plot_export.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <exception>

#include "ui/plot/canvas_surface.h"
#include "ui/plot/plot_layout.h"

namespace tavik {

bool WritePlotPng(const std::string& path, const ProgramState& state, Quantity q,
                  double twipsPerPixel, const std::string& decimalSeparator, std::string* error) {
    const auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // Text cannot be drawn before a QGuiApplication exists; Qt would abort the program.
    if (QGuiApplication::instance() == nullptr) {
        return fail("drawing the plot needs a QGuiApplication");
    }
    if (q < quantity::first || q > quantity::last) {
        return fail("the quantity must be one of 1 to 7");
    }
    if (!(twipsPerPixel >= kMinTwipsPerPixel && twipsPerPixel <= kMaxTwipsPerPixel)) {
        return fail("the scale must lie between 2 and 1440 twips per pixel");
    }
    try {
        // A picture for a document: black on white, as after "Hintergrund" in the window.
        CanvasSurface canvas(kPlotCanvasWidthTwips, kPlotCanvasHeightTwips, twipsPerPixel,
                             QColor(Qt::white), QColor(Qt::black));
        if (canvas.Image().isNull()) return fail("not enough memory for the picture");
        PlotState plot;
        SetUpPlot(plot, canvas, state, q, decimalSeparator);
        QImageWriter writer(QString::fromStdString(path), "png");
        if (!writer.write(canvas.Image())) {
            return fail("cannot write " + path + ": " + writer.errorString().toStdString());
        }
    } catch (const std::exception& failure) {
        return fail(std::string("the plot could not be drawn: ") + failure.what());
    }
    if (error) error->clear();
    return true;
}

}  // namespace tavik
