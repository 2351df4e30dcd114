// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstddef>
#include <string_view>

namespace drawing {

// Where the file name starts in a path: after the last "/", so that a dot in a folder name is
// never taken for the start of an extension. "/a.b/prog" -> 5, "prog.ini" -> 0.
inline std::size_t FileNameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of('/');
    return separator == std::string_view::npos ? 0 : separator + 1;
}

}  // namespace drawing
