// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace drawing {

// Where the file name starts in a path: after the last "/", so that a dot in a folder name is
// never taken for the start of an extension. "/a.b/prog" -> 5, "prog.ini" -> 0.
inline std::size_t FileNameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of('/');
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// Lower case for the ASCII letters only, the way the platform compares INI names and file
// extensions; every other byte stays as it is.
inline char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace drawing
