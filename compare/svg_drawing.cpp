// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/svg_drawing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "compare/display_argument.h"
#include "compare/output.h"
#include "engine/comparison_report.h"
#include "engine/number_text.h"

namespace compare {
namespace {

// The window's margins: rectangles start 10 mm from the left edge; the drawing keeps 10 mm
// between rectangles and around them.
constexpr double kMargin = 10;
// The window's caption stands 20 pixels right of its rectangle's left edge and uses a font
// 13 pixels high; the drawing's label grows with the tallest display so that it stays legible
// when a browser fits the drawing to its window.
constexpr double kLabelOffset = 20;
constexpr double kSmallestLabelSize = 13;
constexpr double kLabelsPerTallestHeight = 40;

const char* OutlineColour(const TComparison& c, std::size_t index) {
    return index == c.Largest && c.LargestIsAlone ? "#ff0000" : "#0000ff";
}

// The frame around a display's screen: its bezels, none without --bezel.
engine::TBezels Frame(const TComparison& c) { return c.Figures.Bezels.value_or(engine::TBezels{}); }

std::string Rectangle(double x, double y, double width, double height, const char* attributes) {
    return "<rect x=\"" + ShortestNumber(x) + "\" y=\"" + ShortestNumber(y) + "\" width=\"" +
           ShortestNumber(width) + "\" height=\"" + ShortestNumber(height) + "\" " + attributes +
           "/>\n";
}

}  // namespace

std::string SvgDrawing(const TComparison& c) {
    const engine::TBezels frame = Frame(c);
    double tallest = 0;
    double totalWidth = kMargin;
    for (const TComparedDisplay& d : c.Displays) {
        if (!d.Figures.Found) continue;
        tallest = std::max(tallest, d.Figures.Height + frame.Top + frame.Bottom);
        totalWidth += d.Figures.Width + frame.Left + frame.Right + kMargin;
    }
    const double labelSize = std::max(kSmallestLabelSize, tallest / kLabelsPerTallestHeight);
    const double strokeWidth = std::max(1.0, labelSize / kSmallestLabelSize);
    const double totalHeight = tallest + 2 * kMargin;
    const std::string w = ShortestNumber(totalWidth);
    const std::string h = ShortestNumber(totalHeight);
    const std::string stroke = "stroke-width=\"" + ShortestNumber(strokeWidth) + "\"";

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
           "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    svg += "<title>orvalen-compare</title>\n";
    double left = kMargin;
    for (std::size_t i = 0; i < c.Displays.size(); ++i) {
        const TComparedDisplay& d = c.Displays[i];
        const engine::TMedidasDisplay& m = d.Figures;
        if (!m.Found) continue;
        const double outerWidth = m.Width + frame.Left + frame.Right;
        const double outerHeight = m.Height + frame.Top + frame.Bottom;
        const double outerTop = kMargin + (tallest - outerHeight) / 2;
        const double x = left + frame.Left;
        const double top = outerTop + frame.Top;
        const std::string label = engine::AreaCaption(static_cast<int>(i + 1), m.Area, '.');
        svg += "<g id=\"display" + std::to_string(i + 1) + "\">\n";
        if (d.OuterSize) {
            svg +=
                Rectangle(left, outerTop, outerWidth, outerHeight,
                          ("class=\"bezel\" fill=\"none\" stroke=\"#404040\" " + stroke).c_str());
        }
        svg += "<rect x=\"" + ShortestNumber(x) + "\" y=\"" + ShortestNumber(top) + "\" width=\"" +
               ShortestNumber(m.Width) + "\" height=\"" + ShortestNumber(m.Height) +
               "\" fill=\"none\" stroke=\"" + OutlineColour(c, i) + "\" " + stroke + "/>\n";
        if (d.Content) {
            // The picture centred on the screen, between its bars.
            const auto width = static_cast<double>(d.Content->Width);
            const auto height = static_cast<double>(d.Content->Height);
            svg +=
                Rectangle(x + (m.Width - width) / 2, top + (m.Height - height) / 2, width, height,
                          ("class=\"content\" fill=\"none\" stroke=\"#808080\" "
                           "stroke-dasharray=\"" +
                           ShortestNumber(4 * strokeWidth) + "\" " + stroke)
                              .c_str());
        }
        svg += "<text x=\"" + ShortestNumber(x + kLabelOffset) + "\" y=\"" +
               ShortestNumber(top + labelSize * 1.5) +
               "\" font-family=\"sans-serif\" font-size=\"" + ShortestNumber(labelSize) + "\">" +
               label + "</text>\n";
        svg += "</g>\n";
        left += outerWidth + kMargin;
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace compare
