// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace compare {

bool IsUsableSeparator(char c) {
    return engine::IsUsableSeparator(static_cast<unsigned char>(c),
                                     engine::SeparatorReader::CommandLine);
}

char SeparatorFromDecimalPoint(const char* decimalPoint) {
    // The first byte only: the first byte of a multi-byte UTF-8 character is not ASCII and is
    // refused like the character.
    const char32_t first =
        decimalPoint == nullptr ? U'\0' : static_cast<unsigned char>(decimalPoint[0]);
    return engine::SeparatorFromFirstCharacter(first, engine::SeparatorReader::CommandLine);
}

char ReadDecimalSeparator() {
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return engine::kDefaultDecimalSeparator;
    const char separator = SeparatorFromDecimalPoint(nl_langinfo_l(RADIXCHAR, user));
    freelocale(user);
    return separator;
}

}  // namespace compare
