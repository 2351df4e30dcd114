// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The number texts on arbitrary extended-precision bit patterns.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/engine.h"

namespace {

// A sign, up to 15 digits, a separator, "0,000" before small numbers, or an exponent of
// up to five characters: 22 characters are the most the general form needs.
constexpr std::size_t kLongestGeneral = 23;
// A sign, 8 whole digits, separator, 2 decimals; or 8 digits in scientific notation.
constexpr std::size_t kLongestTwoDecimal = 16;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [-] digits [sep digits] [E [-] digits], no leading zero in the exponent.
bool WellFormed(const std::string& s, char separator) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t digitsStart = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == digitsStart) return false;
    if (i < s.size() && s[i] == separator) {
        ++i;
        const std::size_t fraction = i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        if (i == fraction) return false;
    }
    if (i < s.size() && s[i] == 'E') {
        ++i;
        if (i < s.size() && s[i] == '-') ++i;
        if (i >= s.size() || s[i] == '0') return false;
        while (i < s.size() && IsDigit(s[i])) ++i;
    }
    return i == s.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    // The ten bytes of the 80-bit format: the significand, then the sign and exponent.
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, data, 8);
    std::memcpy(&signAndExponent, data + 8, 2);
    // The canonical encodings only: a normal number's leading bit is set, a subnormal's clear.
    const bool normal = (signAndExponent & 0x7FFF) != 0;
    if (normal != ((significand >> 63) != 0)) return 0;
    const engine::TExtended value = engine::ExtendedFromFields(signAndExponent, significand);
    if (!engine::IsFinite(value)) return 0;
    const char separator = (size > 10 && (data[10] & 1)) ? '.' : ',';

    const std::string general = engine::GeneralForm(value, separator);
    if (!WellFormed(general, separator) || general.size() > kLongestGeneral) __builtin_trap();
    if (general.back() == '0' && general.find(separator) != std::string::npos &&
        general.find('E') == std::string::npos) {
        __builtin_trap();  // trailing zero after the separator
    }

    const std::string two = engine::TwoDecimalForm(value, separator);
    if (!WellFormed(two, separator) || two.size() > kLongestTwoDecimal) __builtin_trap();
    const bool scientific = two.find('E') != std::string::npos;
    if (!scientific && two.size() - two.find(separator) != 3) __builtin_trap();
    return 0;
}
