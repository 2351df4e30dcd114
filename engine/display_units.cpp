// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/display_units.h"

#include <cmath>
#include <string_view>

#include "engine/comparison_report.h"
#include "engine/number_text.h"

namespace engine {
namespace {

// FigureLines gives width, height, side-by-side and tile lines, the last two ending in
// " mm (<inches>\")".
constexpr std::size_t kFigureLineCount = 4;
constexpr std::size_t kFirstDiagonalLine = 2;
constexpr std::string_view kInchesOpening = " mm (";

}  // namespace

TExtended MillimetresPerUnit(LengthUnit unit, TExtended millimetresPerInch) {
    switch (unit) {
        case LengthUnit::Centimetre:
            return kMillimetresPerCentimetre;
        case LengthUnit::Millimetre:
            return 1;
        case LengthUnit::Inch:
            break;
    }
    return millimetresPerInch;
}

const char* UnitPluralName(LengthUnit unit) {
    switch (unit) {
        case LengthUnit::Centimetre:
            return "centimetres";
        case LengthUnit::Millimetre:
            return "millimetres";
        case LengthUnit::Inch:
            break;
    }
    return "inches";
}

double DiagonalFromValue(TExtended value, TExtended millimetresPerUnit) {
    const double diagonal = static_cast<double>(value * millimetresPerUnit);
    if (!std::isfinite(diagonal)) throw FloatingPointOverflow();
    return diagonal;
}

TExtended DiagonalLimitInUnits(TExtended millimetresPerUnit) {
    // Start from the real quotient and settle on the boundary the rounded diagonal gives.
    TExtended units = Floor(TExtended(kDiagonalLimitMillimetres) / millimetresPerUnit);
    while (units > 0 && DiagonalFromValue(units, millimetresPerUnit) >= kDiagonalLimitMillimetres) {
        units -= 1;
    }
    while (DiagonalFromValue(units + 1, millimetresPerUnit) < kDiagonalLimitMillimetres) units += 1;
    return units;
}

DiagonalTooLargeInUnit::DiagonalTooLargeInUnit(LengthUnit unit, TExtended millimetresPerInch)
    : Error("Diagonal too large: the limit is " +
            GeneralForm(DiagonalLimitInUnits(MillimetresPerUnit(unit, millimetresPerInch)), '.') +
            " " + UnitPluralName(unit)) {}

std::vector<std::string> FigureLinesForInch(int displayNumber, const TMedidasDisplay& m,
                                            char decimalSeparator, TExtended millimetresPerInch) {
    std::vector<std::string> lines = FigureLines(displayNumber, m, decimalSeparator);
    if (lines.size() != kFigureLineCount || millimetresPerInch == kMillimetresPerInch) return lines;
    // The side-by-side and tile lines end in " mm (<inches>\")": keep the report's own texts
    // and write the inches again with the chosen inch.
    const double diagonals[] = {SideBySideDiagonal(m), TileDiagonal(m)};
    for (std::size_t i = 0; i < 2; ++i) {
        std::string& line = lines[kFirstDiagonalLine + i];
        line.erase(line.rfind(kInchesOpening) + kInchesOpening.size());
        line +=
            TwoDecimalForm(TExtended(diagonals[i]) / millimetresPerInch, decimalSeparator) + "\")";
    }
    return lines;
}

}  // namespace engine
