// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/decimal_separator.h"

#include <QLocale>

namespace ui {

// Reduces the system locale's separator text to one char, by the engine's rule for windows.
char SeparatorFromDecimalPoint(const QString& decimalPoint) {
    // front() must not be called on an empty string, so U'\0' stands for it.
    const char32_t first = decimalPoint.isEmpty() ? U'\0' : decimalPoint.front().unicode();
    return engine::SeparatorFromFirstCharacter(first, engine::SeparatorReader::Window);
}

char ReadDecimalSeparator() { return SeparatorFromDecimalPoint(QLocale::system().decimalPoint()); }

}  // namespace ui
