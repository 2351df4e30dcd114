// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

// Lower case for the ASCII letters only, the way the platform compares INI names and file
// extensions, and the command line its units and words; every other byte stays as it is:
//   'A' -> 'a', 'z' -> 'z', '\xC3' -> '\xC3'.
constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "GERAL" and "geral" are equal; "Geral\xC3\x89" and "geral\xC3\xA9" are not.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // std::equal, not std::ranges::equal, which emscripten's C++ library lacks.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

}  // namespace engine
