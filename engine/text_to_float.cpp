// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/text_to_float.h"

#include <cmath>
#include <limits>

#include "engine/errors.h"

namespace engine {
namespace {

// A decimal exponent beyond this already puts any digit string out of the extended range
// (about 1e-4951 to 1e4932) whatever the digits; saturating here keeps the count from
// overflowing on an absurdly long exponent or digit string.
constexpr long kExponentSaturation = 100000;

// The largest power of ten applied in one step; 10^4000 is well inside the extended range.
constexpr int kLargestScaleStep = 4000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

long SaturatingAdd(long a, long b) {
    const long sum = a + b;
    if (sum > kExponentSaturation) return kExponentSaturation;
    if (sum < -kExponentSaturation) return -kExponentSaturation;
    return sum;
}

// 10^n for 0 <= n <= kLargestScaleStep, by squaring. Exact up to 10^27 (5^27 < 2^64).
template <typename TNumber>
TNumber PowerOfTen(int n) {
    TNumber result = 1;
    TNumber base = 10;
    while (n > 0) {
        if (n & 1) result *= base;
        n >>= 1;
        if (n > 0) base *= base;
    }
    return result;
}

// digits x 10^exponent, one multiplication or division when the power fits the extended
// range, so that ordinary entries are correctly rounded.
template <typename TNumber>
TNumber Scale(TNumber digits, long exponent) {
    if (digits == 0) return 0;
    while (exponent > kLargestScaleStep) {
        digits *= PowerOfTen<TNumber>(kLargestScaleStep);
        exponent -= kLargestScaleStep;
        if (IsInf(digits)) return digits;
    }
    while (exponent < -kLargestScaleStep) {
        digits /= PowerOfTen<TNumber>(kLargestScaleStep);
        exponent += kLargestScaleStep;
        if (digits == 0) return 0;
    }
    if (exponent > 0) return digits * PowerOfTen<TNumber>(static_cast<int>(exponent));
    if (exponent < 0) return digits / PowerOfTen<TNumber>(static_cast<int>(-exponent));
    return digits;
}

// The number at the start of the text, without blanks: its length (0 when none starts the
// text) and, when it lies in the extended range, its value.
template <typename TNumber>
std::size_t ScanNumber(std::string_view text, char decimalSeparator, TNumber& value,
                       bool& inRange) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The digits are accumulated as a whole number; each step rounds to the extended format,
    // which is exact up to 19 digits. Zeros are only counted until a later digit needs them, so
    // that trailing zeros ("1,000...") cannot overflow the accumulation: those of the whole
    // part become part of the scale, those after the separator change nothing.
    TNumber digits = 0;
    long pendingWholeZeros = 0;
    long pendingFractionZeros = 0;
    long scale = 0;  // power of ten to apply to the digits
    bool mantissaSeen = false;
    bool separatorSeen = false;
    for (; i < n; ++i) {
        if (text[i] == '0') {
            ++(separatorSeen ? pendingFractionZeros : pendingWholeZeros);
        } else if (IsDigit(text[i])) {
            for (long z = pendingWholeZeros + pendingFractionZeros; z > 0; --z) digits *= 10;
            scale = SaturatingAdd(scale, -pendingFractionZeros);
            pendingWholeZeros = pendingFractionZeros = 0;
            digits = digits * 10 + (text[i] - '0');
            if (separatorSeen) scale = SaturatingAdd(scale, -1);
        } else if (text[i] == decimalSeparator && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
        mantissaSeen = true;
    }
    scale = SaturatingAdd(scale, pendingWholeZeros);
    if (!mantissaSeen) return 0;

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        long exponent = 0;
        while (i < n && IsDigit(text[i])) {
            exponent = SaturatingAdd(
                exponent * 10 > kExponentSaturation ? kExponentSaturation : exponent * 10,
                text[i] - '0');
            ++i;
        }
        scale = SaturatingAdd(scale, exponentNegative ? -exponent : exponent);
    }

    // Beyond the extended range the accumulation or the scaling reaches infinity.
    const TNumber result = Scale(digits, scale);
    inRange = IsFinite(result);
    if (inRange) value = negative ? -result : result;
    return i;
}

std::size_t SkipSpaces(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

}  // namespace

template <typename TNumber>
bool TextToFloatIn(std::string_view text, char decimalSeparator, TNumber& value) {
    const std::size_t start = SkipSpaces(text, 0);
    TNumber number = 0;
    bool inRange = false;
    const std::size_t length = ScanNumber(text.substr(start), decimalSeparator, number, inRange);
    if (length == 0 || SkipSpaces(text, start + length) != text.size() || !inRange) return false;
    value = number;
    return true;
}

TLeadingNumber ReadLeadingNumber(std::string_view text, char decimalSeparator) {
    TLeadingNumber number;
    number.Length = ScanNumber(text, decimalSeparator, number.Value, number.InRange);
    return number;
}

template bool TextToFloatIn(std::string_view, char, TSoftExtended&);
template bool TextToFloatIn(std::string_view, char, THardwareExtended&);

bool TextToFloat(std::string_view text, char decimalSeparator, TExtended& value) {
    return TextToFloatIn(text, decimalSeparator, value);
}

TExtended StrToFloat(const std::string& text, char decimalSeparator) {
    TExtended value = 0;
    if (!TextToFloat(text, decimalSeparator, value)) throw ConversionError(text);
    return value;
}

}  // namespace engine
