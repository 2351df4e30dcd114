// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/extended.h"

namespace engine {

// Converts an entry's text the way the diagonal entries are read:
//   [spaces] [+|-] digits [sep digits] [(E|e) [+|-] digits] [spaces]
// Only the blank 0x20 counts as a space. Digits may be missing before or after the
// separator and after the "E", but a digit or the separator must come before any exponent:
//   "29" -> 29, " -1,5E2 " -> -150, "," -> 0, "1E" -> 1, "E5" fails, "+" fails, "" fails.
// The digits are accumulated as a whole number in extended precision and then scaled once by
// the power of ten that the separator's position and the exponent give. A result beyond the
// extended range fails. Returns false on failure and leaves value untouched.
bool TextToFloat(std::string_view text, char decimalSeparator, TExtended& value);

// The same conversion in either extended type (TExtended is one of them), so that the two can
// be checked against each other where the processor has the 80-bit format.
template <typename TNumber>
bool TextToFloatIn(std::string_view text, char decimalSeparator, TNumber& value);
extern template bool TextToFloatIn(std::string_view, char, TSoftExtended&);
extern template bool TextToFloatIn(std::string_view, char, THardwareExtended&);

// The number that starts a text, in the grammar above without the blanks: how many characters
// it spans (0 when no number starts the text), as double-conversion's
// processed_characters_count tells, and its value when it lies inside the extended range. What
// follows is the caller's: orvalen-compare reads a unit there.
//   "1,5cm" -> 3 characters, 1.5; "2e1mm" -> 3, 20; "1E" -> 2, 1; "E5" -> 0; " 5" -> 0;
//   "1E5000" -> 6, out of range.
struct TLeadingNumber {
    std::size_t Length = 0;
    bool InRange = false;
    TExtended Value = 0;
};
TLeadingNumber ReadLeadingNumber(std::string_view text, char decimalSeparator);

// As TextToFloat, but a failure throws ConversionError carrying the text.
TExtended StrToFloat(const std::string& text, char decimalSeparator);

}  // namespace engine
