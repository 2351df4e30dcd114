// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/decimal_separator.h"

#include <string_view>

namespace engine {
namespace {

// Characters with a meaning of their own in a DISPLAY argument or in a number.
constexpr std::u32string_view kCommandLineSyntax = U"+-eE@:xX";

}  // namespace

bool IsUsableSeparator(char32_t c, SeparatorReader reader) {
    if (c <= U' ' || c > U'~') return false;
    if (reader == SeparatorReader::Window) return true;
    if (c >= U'0' && c <= U'9') return false;
    return kCommandLineSyntax.find(c) == std::u32string_view::npos;
}

char SeparatorFromFirstCharacter(char32_t first, SeparatorReader reader) {
    return IsUsableSeparator(first, reader) ? static_cast<char>(first) : kDefaultDecimalSeparator;
}

}  // namespace engine
