// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display_geometry.h"

namespace engine {

// "Diagonal Display<k>: <general form> mm"
std::string DiagonalLine(int displayNumber, double diagonal, char decimalSeparator);

// The four lines written after the rectangle has its size: width, height, side-by-side and
// tile diagonals. Empty when no height was found. The side-by-side and tile lines give each
// diagonal in millimetres and in inches of millimetresPerInch, the quotient formed in extended
// precision: the window's inch of 25 mm unless another face asks for the international one.
std::vector<std::string> FigureLines(int displayNumber, const TMedidasDisplay& m,
                                     char decimalSeparator,
                                     TExtended millimetresPerInch = kMillimetresPerInch);

// DiagonalLine followed by FigureLines.
std::vector<std::string> DisplayLines(int displayNumber, const TMedidasDisplay& m,
                                      char decimalSeparator,
                                      TExtended millimetresPerInch = kMillimetresPerInch);

// The caption written inside a display's rectangle: "Display <k> - Area: <general form> mm2",
// e.g. "Display 1 - Area: 252300 mm2".
std::string AreaCaption(int displayNumber, std::int64_t area, char decimalSeparator);

// Thirty hyphens between the two displays' lines.
std::string SeparatorLine();

}  // namespace engine
