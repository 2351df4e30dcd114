// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The settings reader on arbitrary bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/settings_file.h"

namespace {

// A value is at most 2047 characters, each at most four bytes of UTF-8.
constexpr std::size_t kLongestValueBytes = drawing::kMaxIniValueCharacters * 4;

void CheckValue(const std::string& value) {
    if (value.size() > kLongestValueBytes) __builtin_trap();
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"ImagemStandard", "ImagemWide1", "ImagemWide2"}) {
        CheckValue(drawing::ReadIniString(content, "GERAL", key));
    }
    // Names taken from the input itself reach sections and keys the fixed names never do.
    const std::size_t split = content.find('\x01');
    if (split != std::string_view::npos && split + 1 < content.size()) {
        const std::string_view names = content.substr(0, split);
        const std::size_t mid = names.size() / 2;
        CheckValue(drawing::ReadIniString(content.substr(split + 1), names.substr(0, mid),
                                          names.substr(mid)));
    }
    return 0;
}
