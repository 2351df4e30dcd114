// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <string>

#include "compare/comparison.h"

namespace compare {

// A to-scale drawing of every display that has figures: one user unit is a millimetre (the
// document's size is given in millimetres too), outlines side by side from the left, each
// centred vertically on the tallest, labelled in its top-left corner as the window labels its
// rectangles ("Display 1 - Area: 252300 mm2"). The largest is outlined in red when no other
// display has the same area, every other in blue. With bezels each screen has an outer outline
// (class "bezel") and the displays stand that far apart; with a content ratio the picture is
// a dashed outline (class "content") centred on the screen.
std::string SvgDrawing(const TComparison& c);

}  // namespace compare
