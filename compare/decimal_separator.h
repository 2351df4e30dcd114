// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include "engine/decimal_separator.h"

namespace compare {

// Whether c can serve as the command line's decimal separator
// (engine::SeparatorReader::CommandLine): one printable ASCII character that is neither a
// digit, a blank, a sign, an exponent letter nor a character of the DISPLAY syntax ("@", ":",
// "x").
bool IsUsableSeparator(char c);

// The first character of a locale's decimal point when it is usable, the point otherwise:
//   "," -> ',', "." -> '.', "" -> '.', nullptr -> '.', "\xD9\xAB" (Arabic) -> '.'.
char SeparatorFromDecimalPoint(const char* decimalPoint);

// The user's decimal separator from the environment (LC_ALL, LC_NUMERIC, LANG), read into a
// locale object of its own: the global C locale, which printf and strtod follow, is left
// as it is.
char ReadDecimalSeparator();

}  // namespace compare
