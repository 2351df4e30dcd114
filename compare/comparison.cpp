// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/comparison.h"

#include <cmath>

#include "engine/errors.h"

namespace compare {

TComparedDisplay ComputeDisplay(const TDisplayArgument& argument, const TSettings& settings) {
    TComparedDisplay d;
    d.Argument = argument;
    const double diagonal = engine::DiagonalFromValue(
        argument.Value, engine::MillimetresPerUnit(argument.Unit, settings.MillimetresPerInch));
    const double squared = engine::SquaredDiagonal(diagonal);
    try {
        d.Figures = engine::SearchFigures(diagonal, squared, argument.Ratio);
    } catch (const engine::DiagonalTooLarge&) {
        throw engine::DiagonalTooLargeInUnit(argument.Unit, settings.MillimetresPerInch);
    }
    d.SideBySideDiagonal = engine::SideBySideDiagonal(d.Figures);
    d.TileDiagonal = engine::TileDiagonal(d.Figures);
    if (argument.Resolution && diagonal > 0) {
        const engine::TExtended w = argument.Resolution->Width;
        const engine::TExtended h = argument.Resolution->Height;
        const engine::TExtended pixelDiagonal = engine::Sqrt(w * w + h * h);
        d.PixelsPerMillimetre = pixelDiagonal / engine::TExtended(diagonal);
        d.PixelsPerInch = pixelDiagonal * settings.MillimetresPerInch / engine::TExtended(diagonal);
    }
    return d;
}

TComparison Compare(const std::vector<std::string>& displays, const TSettings& settings) {
    if (displays.empty()) throw InputError("No display given");
    if (displays.size() > kMostDisplays) {
        throw InputError(std::to_string(displays.size()) + " displays given: at most " +
                         std::to_string(kMostDisplays) + " can be compared");
    }
    TComparison c;
    c.MillimetresPerInch = settings.MillimetresPerInch;
    c.Displays.reserve(displays.size());
    for (const std::string& text : displays) {
        c.Displays.push_back(
            ComputeDisplay(ParseDisplay(text, settings.DecimalSeparator), settings));
    }

    for (std::size_t i = 1; i < c.Displays.size(); ++i) {
        if (c.Displays[i].Figures.Area > c.Displays[c.Largest].Figures.Area) c.Largest = i;
    }
    const TComparedDisplay& largest = c.Displays[c.Largest];
    c.LargestIsAlone = largest.Figures.Area > 0;
    for (std::size_t i = 0; i < c.Displays.size(); ++i) {
        TComparedDisplay& d = c.Displays[i];
        if (i != c.Largest && d.Figures.Area == largest.Figures.Area) c.LargestIsAlone = false;
        if (largest.Figures.Area > 0) {
            d.AreaPercentOfLargest = engine::TExtended(100) * engine::TExtended(d.Figures.Area) /
                                     engine::TExtended(largest.Figures.Area);
        }
        d.WidthDifference =
            engine::TExtended(d.Figures.Width) - engine::TExtended(largest.Figures.Width);
        d.HeightDifference =
            engine::TExtended(d.Figures.Height) - engine::TExtended(largest.Figures.Height);
    }
    return c;
}

}  // namespace compare
