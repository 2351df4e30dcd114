// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <string>
#include <vector>

#include "engine/display_geometry.h"

namespace engine {

// "Diagonal Display<k>: <general form> mm"
std::string DiagonalLine(int displayNumber, double diagonal, char decimalSeparator);

// The four lines written after the rectangle has its size: width, height, side-by-side and
// tile diagonals. Empty when no height was found.
std::vector<std::string> FigureLines(int displayNumber, const TMedidasDisplay& m,
                                     char decimalSeparator);

// DiagonalLine followed by FigureLines.
std::vector<std::string> DisplayLines(int displayNumber, const TMedidasDisplay& m,
                                      char decimalSeparator);

// Thirty hyphens between the two displays' lines.
std::string SeparatorLine();

}  // namespace engine
