// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace compare {

bool IsUsableSeparator(char c) {
    if (c <= ' ' || c > '~') return false;
    if (c >= '0' && c <= '9') return false;
    return std::strchr("+-eE@:xX", c) == nullptr;
}

char SeparatorFromDecimalPoint(const char* decimalPoint) {
    if (decimalPoint == nullptr || decimalPoint[0] == '\0') return kDefaultDecimalSeparator;
    // The first character only; the first byte of a multi-byte UTF-8 character is not
    // ASCII and is refused.
    return IsUsableSeparator(decimalPoint[0]) ? decimalPoint[0] : kDefaultDecimalSeparator;
}

char ReadDecimalSeparator() {
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return kDefaultDecimalSeparator;
    const char separator = SeparatorFromDecimalPoint(nl_langinfo_l(RADIXCHAR, user));
    freelocale(user);
    return separator;
}

}  // namespace compare
