// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/display_units.h"

#include <cmath>

#include "engine/ascii.h"
#include "engine/number_text.h"

namespace engine {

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

const TLengthUnitWords& UnitWords(LengthUnit unit) {
    for (const TLengthUnitWords& words : kLengthUnits) {
        if (words.Unit == unit) return words;
    }
    return kLengthUnits[0];
}

const char* UnitSymbol(LengthUnit unit) { return UnitWords(unit).Symbol; }

std::optional<LengthUnit> UnitOfSymbol(std::string_view text) {
    for (const TLengthUnitWords& words : kLengthUnits) {
        if (EqualsIgnoringAsciiCase(text, words.Symbol)) return words.Unit;
    }
    return std::nullopt;
}

const char* UnitPluralName(LengthUnit unit) { return UnitWords(unit).PluralName; }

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
    : Error(Fixed(wording::kDiagonalTooLarge,
                  {Verbatim(GeneralForm(
                       DiagonalLimitInUnits(MillimetresPerUnit(unit, millimetresPerInch)), '.')),
                   Fixed(UnitPluralName(unit))})) {}

}  // namespace engine
