// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <string>

#include "engine/extended.h"

namespace engine {

// Both forms first round the value to 18 significant digits; a further rounding looks at the
// first dropped digit of those 18 and rounds away from zero on a 5 or more. No thousands
// separator; a leading "-" for negative values.

// At most 15 significant digits, no trailing zeros, no separator without digits after it.
// Fixed notation for magnitudes in [0.0001, 1e15), scientific otherwise (with ','):
//   725 -> "725", 915.5555555555555 -> "915,555555555556", 0.0001 -> "0,0001",
//   0.00001 -> "1E-5", 1e15 -> "1E15", 1.5e20 -> "1,5E20", 0 -> "0".
std::string GeneralForm(TExtended value, char decimalSeparator);

// Rounded once at the second decimal or the eighth significant digit, whichever comes first,
// and written with exactly two decimals; from 100,000,000 on, the general form with 8 digits:
//   1238.880543 -> "1238,88", 1692.974954 -> "1692,97", 1450 -> "1450,00",
//   1234567.891 -> "1234567,90", 12345678.9 -> "12345679,00", 123456789.5 -> "1,2345679E8".
std::string TwoDecimalForm(TExtended value, char decimalSeparator);

// The general form with a chosen number of significant digits (1 to 18).
std::string GeneralForm(TExtended value, char decimalSeparator, int precision);

}  // namespace engine
