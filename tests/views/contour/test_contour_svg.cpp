// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG surface: a well-formed document of the stated size, texts escaped, and the contour
// picture in it as on the recording surface.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "../../common/full_load_plate.h"
#include "platform/svg_surface.h"
#include "views/contour/contour_picture.h"

namespace tavik {
namespace {

// A small XML reader that only answers whether the document is well-formed: one root element,
// tags that nest and close, attributes quoted once each, and "&" only in the five entities.
bool WellFormed(const std::string& xml, std::string& why) {
    std::size_t at = 0;
    const auto fail = [&](const std::string& what) {
        why = what + " at " + std::to_string(at);
        return false;
    };
    if (xml.starts_with("<?xml")) at = xml.find("?>") + 2;
    std::vector<std::string> open;
    bool rootSeen = false;
    const auto textOk = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            if (xml[k] == '<') return false;
            if (xml[k] == '&') {
                const std::size_t end = xml.find(';', k);
                const std::string entity = xml.substr(k, end - k + 1);
                if (entity != "&amp;" && entity != "&lt;" && entity != "&gt;" &&
                    entity != "&quot;" && entity != "&apos;") {
                    return false;
                }
            }
        }
        return true;
    };
    while (at < xml.size()) {
        const std::size_t tag = xml.find('<', at);
        if (!textOk(at, tag == std::string::npos ? xml.size() : tag)) return fail("bad text");
        if (tag == std::string::npos) break;
        if (open.empty() && rootSeen) {
            for (std::size_t k = at; k < tag; ++k)
                if (!std::isspace(static_cast<unsigned char>(xml[k]))) return fail("after root");
        }
        at = tag + 1;
        const bool closing = xml[at] == '/';
        if (closing) ++at;
        std::size_t name = at;
        while (at < xml.size() && (std::isalnum(static_cast<unsigned char>(xml[at])) ||
                                   xml[at] == '-' || xml[at] == ':')) {
            ++at;
        }
        const std::string element = xml.substr(name, at - name);
        if (element.empty()) return fail("no name");
        std::vector<std::string> attributes;
        while (true) {
            while (at < xml.size() && std::isspace(static_cast<unsigned char>(xml[at]))) ++at;
            if (at >= xml.size()) return fail("unended tag");
            if (xml[at] == '>' || xml.compare(at, 2, "/>") == 0) break;
            if (closing) return fail("attribute in an end tag");
            name = at;
            while (at < xml.size() && xml[at] != '=' &&
                   !std::isspace(static_cast<unsigned char>(xml[at])))
                ++at;
            const std::string attribute = xml.substr(name, at - name);
            if (std::ranges::find(attributes, attribute) != attributes.end()) return fail("twice");
            attributes.push_back(attribute);
            if (xml[at] != '=' || xml[at + 1] != '"') return fail("unquoted " + attribute);
            const std::size_t end = xml.find('"', at + 2);
            if (end == std::string::npos || !textOk(at + 2, end)) return fail("bad value");
            at = end + 1;
        }
        const bool empty = xml[at] == '/';
        at += empty ? 2 : 1;
        if (closing) {
            if (open.empty() || open.back() != element) return fail("mismatched </" + element);
            open.pop_back();
        } else {
            if (open.empty() && rootSeen) return fail("second root");
            rootSeen = true;
            if (!empty) open.push_back(element);
        }
    }
    if (!open.empty()) return fail("unclosed <" + open.back());
    return rootSeen || fail("no root");
}

TEST(SvgSurface, WritesAWellFormedDocumentOfItsSizeWithItsTextsEscaped) {
    SvgSurface svg(9600, 7200, 15);
    svg.SetFontName("arial");
    svg.SetFontSize(9);
    svg.SetCurrentX(300);
    svg.SetCurrentY(300);
    svg.Print("Dach & Decke <Pos. 1> \"Süd\"", false);
    svg.SetDrawStyle(DrawStyle::Dotted);
    svg.Line(0, 0, 1500, 1500, {10, 20, 30});
    svg.Line(1500, 1500, 3000, 0, {10, 20, 30});
    const std::array<SurfacePoint, 3> triangle{{{0, 0}, {150, 0}, {0, 150}}};
    svg.FillPolygon(triangle, {255, 0, 0});
    const std::string document = svg.Document();
    std::string why;
    EXPECT_TRUE(WellFormed(document, why)) << why;
    EXPECT_NE(document.find("width=\"640\" height=\"480\""), std::string::npos);
    EXPECT_NE(document.find("Dach &amp; Decke &lt;Pos. 1&gt; &quot;Süd&quot;"), std::string::npos);
    // The two lines joined into one dotted path, in pixels; the triangle filled in red.
    EXPECT_NE(document.find("stroke-dasharray=\"1 2\" d=\"M0 0L100 100L200 0\""), std::string::npos)
        << document;
    EXPECT_NE(document.find("fill=\"#ff0000\" d=\"M0 0L10 0L0 10Z\""), std::string::npos);
    // Widths of Arial's metrics: a digit is 0.556 em.
    EXPECT_NEAR(svg.TextWidth("10"), 2 * 0.556 * 9 * 20, 1e-9);
}

TEST(SvgSurface, HoldsTheContourPictureAsTheRecordingSurfaceDoes) {
    const PlateResults results = testing::SolveFullLoadSquarePlate(21, 5);
    ContourOptions options;
    options.quantity = ContourQuantity::mxy;
    const ContourPicture picture = MakeContourPicture(results, options);
    const ContourFrame frame = PixelFrame(800, 600);
    SvgSurface svg(frame.width, frame.height, 15);
    DrawContourPicture(svg, picture, frame, ",");
    const std::string document = svg.Document();
    std::string why;
    ASSERT_TRUE(WellFormed(document, why)) << why;
    EXPECT_NE(document.find(">Drillmoment mxy [kNm/m]</text>"), std::string::npos);
    EXPECT_NE(document.find(">" + ContourCaption(picture, ",") + "</text>"), std::string::npos);
    // Every colour of the bar's bands is filled somewhere.
    for (std::size_t band = 0; band <= picture.levels.values.size(); ++band) {
        const Colour c = picture.colourOf(BandValue(picture.levels, static_cast<int>(band)));
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.red, c.green, c.blue);
        EXPECT_NE(document.find(std::string("fill=\"") + hex + "\""), std::string::npos) << band;
    }
}

}  // namespace
}  // namespace tavik
