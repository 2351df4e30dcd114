// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Numbers are first turned into this many significant decimal digits; every later rounding
// is judged on them.
constexpr int kDecimalDigits = 18;
constexpr int kGeneralPrecision = 15;
// The two-decimal form keeps at most this many significant digits, and switches to the
// general form when the whole part needs more.
constexpr int kTwoDecimalPrecision = 8;
constexpr int kDecimals = 2;

// value = 0.d1 d2 d3 ... x 10^pointPosition, digits without trailing zeros; no digits: zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Correctly rounded to 18 significant digits (the decimal text of a long double is exact).
Decimal ToDecimal(long double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, kDecimalDigits - 1);
    // "d.ddddddddddddddddde[+-]x"
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') d.digits.push_back(text[i]);
    }
    d.pointPosition = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    StripTrailingZeros(d);
    return d;
}

// Keeps the first `keep` significant digits; a 5 or more in the first dropped digit rounds
// away from zero. keep <= 0 leaves zero unless the first digit itself rounds up.
void RoundTo(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPosition;
        }
    }
    StripTrailingZeros(d);
}

std::string NonFinite(long double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The digit standing for 10^power, '0' where the decimal has none.
char DigitAt(const Decimal& d, int power) {
    const int index = d.pointPosition - 1 - power;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

std::string WholePart(const Decimal& d) {
    if (d.pointPosition <= 0) return "0";
    std::string whole;
    for (int power = d.pointPosition - 1; power >= 0; --power) whole.push_back(DigitAt(d, power));
    return whole;
}

// The general layout of an already rounded, non-zero decimal.
std::string GeneralLayout(const Decimal& d, char separator, int precision) {
    std::string text = d.negative ? "-" : "";
    if (d.pointPosition > precision || d.pointPosition < -3) {
        text += d.digits[0];
        if (d.digits.size() > 1) {
            text += separator;
            text.append(d.digits, 1);
        }
        const int exponent = d.pointPosition - 1;
        text += 'E';
        text += std::to_string(exponent);
        return text;
    }
    text += WholePart(d);
    if (static_cast<int>(d.digits.size()) > d.pointPosition) {
        text += separator;
        for (int power = -1; power >= d.pointPosition - static_cast<int>(d.digits.size());
             --power) {
            text += DigitAt(d, power);
        }
    }
    return text;
}

}  // namespace

std::string GeneralForm(long double value, char decimalSeparator, int precision) {
    if (!std::isfinite(value)) return NonFinite(value);
    Decimal d = ToDecimal(value);
    RoundTo(d, precision);
    if (d.digits.empty()) return "0";
    return GeneralLayout(d, decimalSeparator, precision);
}

std::string GeneralForm(long double value, char decimalSeparator) {
    return GeneralForm(value, decimalSeparator, kGeneralPrecision);
}

std::string TwoDecimalForm(long double value, char decimalSeparator) {
    if (!std::isfinite(value)) return NonFinite(value);
    Decimal d = ToDecimal(value);
    // One rounding only: at the second decimal or the eighth significant digit.
    const int keep = std::min(kTwoDecimalPrecision, d.pointPosition + kDecimals);
    RoundTo(d, keep);
    if (d.digits.empty()) return std::string("0") + decimalSeparator + "00";
    if (d.pointPosition > kTwoDecimalPrecision) {
        return GeneralLayout(d, decimalSeparator, kTwoDecimalPrecision);
    }
    std::string text = d.negative ? "-" : "";
    text += WholePart(d);
    text += decimalSeparator;
    for (int power = -1; power >= -kDecimals; --power) text += DigitAt(d, power);
    return text;
}

}  // namespace engine
