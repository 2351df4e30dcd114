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
#include "compare/plan_layout.h"
#include "engine/comparison_report.h"
#include "engine/number_text.h"

namespace compare {
namespace {

// The drawing's own margin: 10 mm of page around the plan.
constexpr double kMargin = 10;
// The window's caption stands 20 pixels right of its rectangle's left edge and uses a font
// 13 pixels high; the drawing's label grows with the plan's height so that it stays legible
// when a browser fits the drawing to its window.
constexpr double kLabelOffset = 20;
constexpr double kSmallestLabelSize = 13;
constexpr double kLabelsPerTallestHeight = 40;

std::string Rectangle(const TMillimetreRect& r, const std::string& attributes) {
    return "<rect x=\"" + ShortestNumber(kMargin + r.Left) + "\" y=\"" +
           ShortestNumber(kMargin + r.Top) + "\" width=\"" + ShortestNumber(r.Width) +
           "\" height=\"" + ShortestNumber(r.Height) + "\" " + attributes + "/>\n";
}

}  // namespace

std::string SvgDrawing(const TComparison& c) {
    const TPlanLayout layout = LayOutPlan(c);
    const auto planHeight = static_cast<double>(layout.Extent.Height);
    const double labelSize = std::max(kSmallestLabelSize, planHeight / kLabelsPerTallestHeight);
    const double strokeWidth = std::max(1.0, labelSize / kSmallestLabelSize);
    const std::string w = ShortestNumber(static_cast<double>(layout.Extent.Width) + 2 * kMargin);
    const std::string h = ShortestNumber(planHeight + 2 * kMargin);
    const std::string stroke = "stroke-width=\"" + ShortestNumber(strokeWidth) + "\"";

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
           "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    svg += "<title>orvalen-compare</title>\n";
    for (const TPlacedDisplay& p : layout.Displays) {
        const engine::TMedidasDisplay& m = c.Displays[p.Display].Figures;
        const std::string label = engine::AreaCaption(static_cast<int>(p.Display + 1), m.Area, '.');
        svg += "<g id=\"display" + std::to_string(p.Display + 1) + "\">\n";
        if (layout.WithBezels) {
            svg += Rectangle(p.Outer, "class=\"bezel\" fill=\"none\" stroke=\"#404040\" " + stroke);
        }
        svg += Rectangle(p.Screen, std::string("fill=\"none\" stroke=\"") +
                                       (p.Largest ? "#ff0000" : "#0000ff") + "\" " + stroke);
        if (p.Content) {
            // The picture centred on the screen, between its bars.
            svg += Rectangle(*p.Content,
                             "class=\"content\" fill=\"none\" stroke=\"#808080\" "
                             "stroke-dasharray=\"" +
                                 ShortestNumber(4 * strokeWidth) + "\" " + stroke);
        }
        svg += "<text x=\"" + ShortestNumber(kMargin + p.Screen.Left + kLabelOffset) + "\" y=\"" +
               ShortestNumber(kMargin + p.Screen.Top + labelSize * 1.5) +
               "\" font-family=\"sans-serif\" font-size=\"" + ShortestNumber(labelSize) + "\">" +
               label + "</text>\n";
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace compare
