// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/display_units.h"

#include <cmath>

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

const char* UnitPluralName(LengthUnit unit) {
    switch (unit) {
        case LengthUnit::Centimetre:
            return wording::kCentimetres;
        case LengthUnit::Millimetre:
            return wording::kMillimetres;
        case LengthUnit::Inch:
            break;
    }
    return wording::kInches;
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
    : Error(Fixed(wording::kDiagonalTooLarge,
                  {Verbatim(GeneralForm(
                       DiagonalLimitInUnits(MillimetresPerUnit(unit, millimetresPerInch)), '.')),
                   Fixed(UnitPluralName(unit))})) {}

}  // namespace engine
