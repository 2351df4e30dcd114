// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "compare/comparison.h"
#include "engine/viewing_geometry.h"

namespace compare {

// A rectangle in millimetres, y growing downwards as on a page.
struct TMillimetreRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    bool operator==(const TMillimetreRect&) const = default;
};

// One display on the plan.
struct TPlacedDisplay {
    std::size_t Display = 0;  // index in the comparison
    TMillimetreRect Screen;
    // The screen and its bezels; the screen itself without --bezel.
    TMillimetreRect Outer;
    // The --content picture fitted on the screen, centred between its bars.
    std::optional<TMillimetreRect> Content;
    bool Largest = false;  // the one display of the largest area (outlined red)
};

// Every display that has figures, in the comparison's order, from the origin (0, 0): the
// top-left corner of the smallest rectangle holding every outer rectangle.
struct TPlanLayout {
    std::vector<TPlacedDisplay> Displays;
    // Whether the outer rectangles are bezels (--bezel), to be drawn, and not the screens.
    bool WithBezels = false;
    // That rectangle's size, formed as the engine forms its sizes (in extended precision),
    // so that the row's is the comparison's row figure to the last digit.
    engine::TSize Extent;
};

// Lays out the displays of the comparison that have figures in the arrangement, a row with
// the gap (millimetres, zero or more) between neighbours' outer edges.
// 29" 4:3 and 42" 16:9 with the 25 mm inch are 580 x 435 and 915.55... x 515 mm:
//   stand:  the 29" at (167.77..., 80), the 42" at (0, 0), extent 915.55... x 515;
//   corner: both at (0, 0), extent 915.55... x 515;
//   row with a gap of 20: the 29" at (0, 80), the 42" at (600, 0), extent 1515.55... x 515.
TPlanLayout LayOutPlan(const TComparison& c, Arrangement arrangement, double gap);

// The comparison's own plan: the arrangement and gap asked for (c.Figures.Arrange, .Gap).
inline TPlanLayout LayOutPlan(const TComparison& c) {
    return LayOutPlan(c, c.Figures.Arrange, c.Figures.Gap);
}

}  // namespace compare
