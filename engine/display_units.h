// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display_geometry.h"
#include "engine/errors.h"

namespace engine {

// Diagonals typed in another unit than the program's inch, and report lines for another inch.
// Everything here reduces to the program's own functions for the inch of 25 mm: the diagonal
// of DiagonalFromValue(v, 25) is DiagonalFromEntry's for the same value. The report lines take
// the inch themselves (FigureLines).

enum class LengthUnit { Inch, Centimetre, Millimetre };

// Every word the program spells for a unit, one row each. The symbol follows a DISPLAY's
// diagonal ("140cm", read in any case), names the unit in the JSON and CSV figures and in the
// planner's session file; the plural name ends the limit message ("... 214748364 centimetres").
struct TLengthUnitWords {
    LengthUnit Unit;
    const char* Symbol;
    const char* PluralName;
};
inline constexpr TLengthUnitWords kLengthUnits[] = {
    {LengthUnit::Inch, "in", wording::kInches},
    {LengthUnit::Centimetre, "cm", wording::kCentimetres},
    {LengthUnit::Millimetre, "mm", wording::kMillimetres},
};

// The unit's row of kLengthUnits.
const TLengthUnitWords& UnitWords(LengthUnit unit);

// "in", "cm", "mm".
const char* UnitSymbol(LengthUnit unit);

// The unit whose symbol the text is, in any case: "cm", "CM" and "Cm" -> centimetre; none for
// "", "cm " or "ft".
std::optional<LengthUnit> UnitOfSymbol(std::string_view text);

// The international inch, for those who ask for it instead of the program's 25 mm.
// The extended value nearest to 25.4, the quotient 254 / 10 correctly rounded.
inline constexpr TExtended kInternationalMillimetresPerInch = TExtended(254) / 10;

inline constexpr TExtended kMillimetresPerCentimetre = 10;

// Ratios outside 1:100 .. 100:1 are refused: beyond them a display is a line, not a panel.
// 1:100 is the double nearest to 0.01, as 1.0 / 100 gives it.
inline constexpr double kSmallestRatio = 1.0 / 100;
inline constexpr double kLargestRatio = 100;

// Millimetres per unit; the inch is the one the run chose (25 or 25.4).
TExtended MillimetresPerUnit(LengthUnit unit, TExtended millimetresPerInch);

// "inches", "centimetres", "millimetres": the unit's name in the limit message.
const char* UnitPluralName(LengthUnit unit);

// The diagonal in millimetres: value x millimetresPerUnit in extended precision, rounded once
// to double. Throws FloatingPointOverflow when the diagonal is beyond the double range.
double DiagonalFromValue(TExtended value, TExtended millimetresPerUnit);

// The largest whole number of units whose diagonal stays below 2^31 mm (the limit the height
// search enforces): 85899345 for the inch of 25 mm, 84546600 for 25.4, 214748364 for the
// centimetre, 2147483647 for the millimetre.
TExtended DiagonalLimitInUnits(TExtended millimetresPerUnit);

// "Diagonal too large: the limit is <n> <unit name>"; for the inch of 25 mm exactly the
// message of DiagonalTooLarge.
class DiagonalTooLargeInUnit : public Error {
public:
    DiagonalTooLargeInUnit(LengthUnit unit, TExtended millimetresPerInch);
};

}  // namespace engine
