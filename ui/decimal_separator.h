// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QString>

namespace ui {

// The separator the conversions and number texts use when the regional one cannot be read.
inline constexpr char kDefaultDecimalSeparator = '.';

// The first character of a locale's decimal separator, when it is a printable ASCII
// character; the point otherwise (empty, or a separator such as the Arabic U+066B that the
// conversions, which work on single bytes, cannot hold):
//   "," -> ',', "." -> '.', "" -> '.', "\u066B" -> '.'.
char SeparatorFromDecimalPoint(const QString& decimalPoint);

// The user's regional decimal separator, from QLocale::system() (LC_ALL, LC_NUMERIC, LANG).
char ReadDecimalSeparator();

}  // namespace ui
