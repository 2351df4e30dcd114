// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/decimal_separator.h"

#include <QLocale>

namespace ui {

char SeparatorFromDecimalPoint(const QString& decimalPoint) {
    if (decimalPoint.isEmpty()) return kDefaultDecimalSeparator;
    const char16_t first = decimalPoint.front().unicode();
    if (first <= u' ' || first > u'~') return kDefaultDecimalSeparator;
    return static_cast<char>(first);
}

char ReadDecimalSeparator() { return SeparatorFromDecimalPoint(QLocale::system().decimalPoint()); }

}  // namespace ui
