// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <string>

#include "compare/comparison.h"

namespace compare {

// A to-scale drawing of the plan (compare/plan_layout.h) of every display that has figures,
// in the comparison's arrangement (--arrange, a row by default) with a margin of 10 mm of page
// around it: one user unit is a millimetre (the document's size is given in millimetres too).
// Each screen is labelled in its top-left corner as the window labels its rectangles
// ("Display 1 - Area: 252300 mm2"). The largest is outlined in red when no other display has
// the same area, every other in blue. With bezels each screen has an outer outline (class
// "bezel"); with a content ratio the picture is a dashed outline (class "content") centred on
// the screen.
std::string SvgDrawing(const TComparison& c);

}  // namespace compare
