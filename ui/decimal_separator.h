// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QString>

#include "engine/decimal_separator.h"

namespace ui {

// The first character of a locale's decimal separator when the windows can use it (any one
// printable ASCII character, engine::SeparatorReader::Window), the point otherwise:
//   "," -> ',', "." -> '.', "" -> '.', "\u066B" -> '.'.
char SeparatorFromDecimalPoint(const QString& decimalPoint);

// The user's regional decimal separator, from QLocale::system() (LC_ALL, LC_NUMERIC, LANG).
char ReadDecimalSeparator();

}  // namespace ui
