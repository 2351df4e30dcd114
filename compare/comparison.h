// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "compare/display_argument.h"
#include "engine/display_geometry.h"

namespace compare {

inline constexpr std::size_t kMostDisplays = 64;

struct TSettings {
    char DecimalSeparator = '.';
    // The program's inch of 25 mm unless the run asks for the international one.
    engine::TExtended MillimetresPerInch = engine::kMillimetresPerInch;
};

// One display's figures, as the window computes them, and how it compares with the largest.
struct TComparedDisplay {
    TDisplayArgument Argument;
    engine::TMedidasDisplay Figures;
    double SideBySideDiagonal = 0;  // mm
    double TileDiagonal = 0;        // mm
    // 100 x Area / the largest Area; none when no display has an area.
    std::optional<engine::TExtended> AreaPercentOfLargest;
    engine::TExtended WidthDifference = 0;   // Width - the largest display's Width, mm
    engine::TExtended HeightDifference = 0;  // Height - the largest display's Height, mm
    // Only with a resolution and a positive diagonal: the pixel diagonal over the diagonal.
    std::optional<engine::TExtended> PixelsPerInch;
    std::optional<engine::TExtended> PixelsPerMillimetre;
};

struct TComparison {
    std::vector<TComparedDisplay> Displays;
    std::size_t Largest = 0;      // index of the first display with the largest area
    bool LargestIsAlone = false;  // no other display has the same area (outlined red)
    engine::TExtended MillimetresPerInch = engine::kMillimetresPerInch;
};

// The figures of one display, in the window's order: the diagonal in millimetres, its square,
// the height search. Throws the window's errors (engine::Error); beyond 2^31 mm the limit is
// given in the display's own unit and inch.
TComparedDisplay ComputeDisplay(const TDisplayArgument& argument, const TSettings& settings);

// Reads and computes 1 to kMostDisplays displays and compares each with the largest. Throws
// engine::Error (InputError for the count) at the first display that fails.
TComparison Compare(const std::vector<std::string>& displays, const TSettings& settings);

}  // namespace compare
