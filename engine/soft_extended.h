// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <bit>  // std::countl_zero
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>

// The 80-bit extended format in software: a 64-bit significand with an explicit leading bit,
// a 15-bit exponent with bias 16383, subnormals, signed zeros, infinities and a quiet NaN, and
// every operation correctly rounded to nearest, ties to even, as the x87 unit does it with its
// precision set to 64 bits. engine/extended.h chooses between this and the processor's own
// format; nothing else needs to know which one it got.

namespace engine {

// std::bit_cast, which emscripten's C++ library lacks; both compilers have the builtin.
template <typename TTo, typename TFrom>
constexpr TTo BitCast(const TFrom& from) {
    static_assert(sizeof(TTo) == sizeof(TFrom));
    return __builtin_bit_cast(TTo, from);
}

// value = Significand x 2^Exponent exactly, for a finite value; zero has the significand 0.
// 1.5 gives 0xC000000000000000 x 2^-63; the smallest subnormal gives 1 x 2^-16445.
struct TBinaryParts {
    bool Negative = false;
    std::uint64_t Significand = 0;
    int Exponent = 0;
};

class TSoftExtended {
public:
    __extension__ using TUint128 = unsigned __int128;

    // The format's numbers.
    static constexpr int kSignificandBits = 64;
    static constexpr int kExponentBias = 16383;
    static constexpr int kInfiniteExponent = 32767;
    // The weight of the last significand bit of a subnormal and of the smallest normal:
    // 2^(1 - 16383 - 63).
    static constexpr int kLowestExponent = 1 - kExponentBias - (kSignificandBits - 1);

    constexpr TSoftExtended() = default;

    // Every 64-bit integer and every double converts exactly, as for the hardware type.
    template <std::integral TInteger>
    constexpr TSoftExtended(TInteger value) {  // NOLINT: converts like a built-in number
        const bool negative = value < 0;
        // The magnitude of the most negative value is formed without overflow.
        const std::uint64_t magnitude = negative
                                            ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
        *this = Rounded(negative, magnitude, 0, false);
    }

    constexpr TSoftExtended(double value) {  // NOLINT: converts like a built-in number
        const auto bits = BitCast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int field = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (field == 0x7FF) {
            *this = fraction == 0 ? Infinity(negative) : NaN();
        } else if (field == 0) {
            *this = Rounded(negative, fraction, -1074, false);
        } else {
            *this = Rounded(negative, fraction | (std::uint64_t{1} << 52), field - 1075, false);
        }
    }

    // Rounded to nearest, ties to even, with the double's subnormals and overflow to infinity.
    constexpr explicit operator double() const {
        if (IsNaN()) return BitCast<double>(std::uint64_t{0x7FF8000000000000});
        const std::uint64_t sign = m_negative ? std::uint64_t{1} << 63 : 0;
        if (m_exponent == kInfiniteExponent) {
            return BitCast<double>(sign | std::uint64_t{0x7FF0000000000000});
        }
        if (m_significand == 0) return BitCast<double>(sign);
        int exponent = 0;
        const TUint128 kept =
            RoundToPrecision(m_significand, UnbiasedExponent(), false, 53, -1074, exponent);
        if (kept == 0) return BitCast<double>(sign);
        const auto significand = static_cast<std::uint64_t>(kept);
        const std::uint64_t field = significand >= (std::uint64_t{1} << 52)
                                        ? static_cast<std::uint64_t>(exponent + 1075)
                                        : 0;
        if (field >= 0x7FF) return BitCast<double>(sign | std::uint64_t{0x7FF0000000000000});
        return BitCast<double>(sign | (field << 52) |
                               (significand & ((std::uint64_t{1} << 52) - 1)));
    }

    // Truncated toward zero, as a built-in conversion; a value outside the 64-bit range (or
    // NaN) gives the most negative value, as the x86 conversion's "integer indefinite" does.
    constexpr explicit operator std::int64_t() const {
        constexpr auto kIndefinite = static_cast<std::int64_t>(std::uint64_t{1} << 63);
        if (IsNaN() || m_exponent == kInfiniteExponent) return kIndefinite;
        const int exponent = UnbiasedExponent();
        std::uint64_t magnitude = 0;
        if (exponent >= 0) {
            if (m_significand != 0) return kIndefinite;  // at least 2^63 in magnitude
        } else if (exponent > -kSignificandBits) {
            magnitude = m_significand >> -exponent;
        }
        if (!m_negative && magnitude >= (std::uint64_t{1} << 63)) return kIndefinite;
        if (m_negative && magnitude > (std::uint64_t{1} << 63)) return kIndefinite;
        return m_negative ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude)
                          : static_cast<std::int64_t>(magnitude);
    }

    static constexpr TSoftExtended Infinity(bool negative = false) {
        TSoftExtended x;
        x.m_negative = negative;
        x.m_exponent = kInfiniteExponent;
        return x;
    }
    static constexpr TSoftExtended NaN() {
        TSoftExtended x;
        x.m_exponent = kInfiniteExponent;
        x.m_significand = std::uint64_t{3} << 62;
        return x;
    }

    constexpr bool IsNaN() const { return m_exponent == kInfiniteExponent && m_significand != 0; }
    constexpr bool IsInf() const { return m_exponent == kInfiniteExponent && m_significand == 0; }
    constexpr bool IsFinite() const { return m_exponent != kInfiniteExponent; }
    constexpr bool SignBit() const { return m_negative; }

    constexpr TBinaryParts Parts() const {
        return {m_negative, m_significand, m_significand == 0 ? 0 : UnbiasedExponent()};
    }

    // The format's fields, as the x87 unit stores them in memory (the differential test reads
    // the hardware's the same way): sign and biased exponent, and the significand.
    constexpr std::uint16_t SignAndExponent() const {
        return static_cast<std::uint16_t>((m_negative ? 0x8000 : 0) | m_exponent);
    }
    constexpr std::uint64_t Significand() const {
        return IsInf() ? std::uint64_t{1} << 63 : m_significand;
    }
    // The value those two fields stand for in the canonical encodings (a normal significand
    // has its leading bit set, a subnormal one has it clear); an exponent of all ones is an
    // infinity when the significand's fraction bits are clear and NaN otherwise.
    static constexpr TSoftExtended FromFields(std::uint16_t signAndExponent,
                                              std::uint64_t significand) {
        TSoftExtended x;
        x.m_negative = (signAndExponent & 0x8000) != 0;
        x.m_exponent = signAndExponent & 0x7FFF;
        x.m_significand = significand;
        if (x.m_exponent == kInfiniteExponent) {
            x.m_significand = (significand << 1) == 0 ? 0 : std::uint64_t{3} << 62;
        }
        return x;
    }

    constexpr TSoftExtended operator-() const {
        TSoftExtended x = *this;
        x.m_negative = !x.m_negative;
        return x;
    }
    constexpr TSoftExtended operator+() const { return *this; }

    friend constexpr TSoftExtended operator+(TSoftExtended a, TSoftExtended b) {
        return Sum(a, b, false);
    }
    friend constexpr TSoftExtended operator-(TSoftExtended a, TSoftExtended b) {
        return Sum(a, b, true);
    }
    friend constexpr TSoftExtended operator*(TSoftExtended a, TSoftExtended b) {
        const bool negative = a.m_negative != b.m_negative;
        if (a.IsNaN() || b.IsNaN()) return NaN();
        if (a.IsInf() || b.IsInf()) {
            if (a.IsZero() || b.IsZero()) return NaN();
            return Infinity(negative);
        }
        if (a.IsZero() || b.IsZero()) return Zero(negative);
        // The exact product of two 64-bit significands has at most 128 bits.
        return Rounded(negative, static_cast<TUint128>(a.m_significand) * b.m_significand,
                       a.UnbiasedExponent() + b.UnbiasedExponent(), false);
    }
    friend constexpr TSoftExtended operator/(TSoftExtended a, TSoftExtended b) {
        const bool negative = a.m_negative != b.m_negative;
        if (a.IsNaN() || b.IsNaN()) return NaN();
        if (a.IsInf()) return b.IsInf() ? NaN() : Infinity(negative);
        if (b.IsInf()) return Zero(negative);
        if (b.IsZero()) return a.IsZero() ? NaN() : Infinity(negative);
        if (a.IsZero()) return Zero(negative);
        int ea = 0;
        int eb = 0;
        const std::uint64_t sa = a.Normalised(ea);
        const std::uint64_t sb = b.Normalised(eb);
        // (sa x 2^64) / sb has 64 or 65 bits; two more quotient bits and the remainder's
        // sticky bit are all that rounding to 64 bits needs.
        const TUint128 numerator = static_cast<TUint128>(sa) << 64;
        TUint128 quotient = numerator / sb;
        TUint128 remainder = numerator % sb;
        remainder <<= 2;
        quotient = (quotient << 2) | (remainder / sb);
        remainder %= sb;
        return Rounded(negative, quotient, ea - eb - 64 - 2, remainder != 0);
    }

    constexpr TSoftExtended& operator+=(TSoftExtended b) { return *this = *this + b; }
    constexpr TSoftExtended& operator-=(TSoftExtended b) { return *this = *this - b; }
    constexpr TSoftExtended& operator*=(TSoftExtended b) { return *this = *this * b; }
    constexpr TSoftExtended& operator/=(TSoftExtended b) { return *this = *this / b; }

    // Zeros of either sign are equal; NaN is unordered with everything, itself included.
    friend constexpr bool operator==(TSoftExtended a, TSoftExtended b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b) {
        if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
        if (a.m_negative != b.m_negative) {
            return a.m_negative ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        // Magnitudes order as (biased exponent, significand): a subnormal's significand lies
        // below 2^63, every normal one from 2^63 on.
        const TUint128 ma = Magnitude(a);
        const TUint128 mb = Magnitude(b);
        if (ma == mb) return std::partial_ordering::equivalent;
        const bool aLarger = ma > mb;
        return aLarger != a.m_negative ? std::partial_ordering::greater
                                       : std::partial_ordering::less;
    }

    // Correctly rounded square root; the root of a negative number is NaN, of -0 it is -0.
    friend TSoftExtended Sqrt(TSoftExtended x) {
        if (x.IsNaN()) return NaN();
        if (x.IsZero()) return x;
        if (x.m_negative) return NaN();
        if (x.IsInf()) return x;
        int exponent = 0;
        const std::uint64_t significand = x.Normalised(exponent);
        // Shift the significand by 63 or 64 bits so that the exponent left is even: the
        // radicand lies in [2^126, 2^128) and its root has exactly 64 bits.
        const int shift = ((exponent - 63) % 2 == 0) ? 63 : 64;
        const TUint128 radicand = static_cast<TUint128>(significand) << shift;
        const std::uint64_t root = IntegerSquareRoot(radicand);
        const TUint128 remainder = radicand - static_cast<TUint128>(root) * root;
        // The root is never exactly halfway between two 64-bit numbers, (r + 1/2)^2 being no
        // integer, so the rounding bit is whether the exact root reaches r + 1/2, that is
        // whether the remainder exceeds r.
        const bool half = remainder > root;
        return Rounded(false, (static_cast<TUint128>(root) << 1) | (half ? 1 : 0),
                       (exponent - shift) / 2 - 1, remainder != 0);
    }

    // Rounded to whole numbers: toward zero, down and up.
    friend constexpr TSoftExtended Trunc(TSoftExtended x) { return x.Whole(false); }
    friend constexpr TSoftExtended Floor(TSoftExtended x) { return x.Whole(x.m_negative); }
    friend constexpr TSoftExtended Ceil(TSoftExtended x) { return x.Whole(!x.m_negative); }

private:
    constexpr bool IsZero() const { return m_exponent == 0 && m_significand == 0; }

    static constexpr TSoftExtended Zero(bool negative) {
        TSoftExtended x;
        x.m_negative = negative;
        return x;
    }

    // The weight of the last significand bit.
    constexpr int UnbiasedExponent() const {
        return (m_exponent == 0 ? 1 : m_exponent) - kExponentBias - (kSignificandBits - 1);
    }

    // The significand shifted until its leading bit is bit 63 (subnormals too), and the
    // exponent that goes with it. Only for finite non-zero values.
    constexpr std::uint64_t Normalised(int& exponent) const {
        const int shift = std::countl_zero(m_significand);
        exponent = UnbiasedExponent() - shift;
        return m_significand << shift;
    }

    static constexpr int BitLength(TUint128 x) {
        const auto high = static_cast<std::uint64_t>(x >> 64);
        if (high != 0) return 128 - std::countl_zero(high);
        return 64 - std::countl_zero(static_cast<std::uint64_t>(x));
    }

    // Rounds the exact value (significand + sticky) x 2^exponent, where sticky says that
    // non-zero bits lie below the significand's last one, to `bits` significant bits, to
    // nearest with ties to even, never below the weight 2^lowestExponent (there the value
    // becomes subnormal and keeps fewer bits). Returns the rounded significand, below
    // 2^bits, with its exponent in roundedExponent.
    static constexpr TUint128 RoundToPrecision(TUint128 significand, int exponent, bool sticky,
                                               int bits, int lowestExponent, int& roundedExponent) {
        const int length = BitLength(significand);
        int target = exponent + length - bits;  // the weight of the last bit kept
        if (target < lowestExponent) target = lowestExponent;
        const int drop = target - exponent;
        TUint128 kept = 0;
        if (drop <= 0) {
            // Exact: the sticky bits lie below half a unit of the last place.
            kept = significand << -drop;
        } else {
            TUint128 rest = 0;
            TUint128 half = 0;
            if (drop > 128) {
                rest = significand;  // and half is beyond every bit it has
            } else if (drop == 128) {
                rest = significand;
                half = TUint128{1} << 127;
            } else {
                kept = significand >> drop;
                rest = significand & ((TUint128{1} << drop) - 1);
                half = TUint128{1} << (drop - 1);
            }
            const bool up =
                drop <= 128 && (rest > half || (rest == half && (sticky || (kept & 1))));
            if (up) ++kept;
        }
        if (kept == (TUint128{1} << bits)) {  // rounded up to the next power of two
            kept >>= 1;
            ++target;
        }
        roundedExponent = target;
        return kept;
    }

    // The nearest value of the format to (significand + sticky) x 2^exponent.
    static constexpr TSoftExtended Rounded(bool negative, TUint128 significand, int exponent,
                                           bool sticky) {
        if (significand == 0) return Zero(negative);
        int rounded = 0;
        const TUint128 kept = RoundToPrecision(significand, exponent, sticky, kSignificandBits,
                                               kLowestExponent, rounded);
        if (kept == 0) return Zero(negative);
        TSoftExtended x;
        x.m_negative = negative;
        x.m_significand = static_cast<std::uint64_t>(kept);
        if (x.m_significand >= (std::uint64_t{1} << 63)) {
            const int field = rounded - kLowestExponent + 1;
            if (field >= kInfiniteExponent) return Infinity(negative);
            x.m_exponent = field;
        }
        return x;
    }

    // a + b, or a - b when subtract is set.
    static constexpr TSoftExtended Sum(TSoftExtended a, TSoftExtended b, bool subtract) {
        if (subtract) b.m_negative = !b.m_negative;
        if (a.IsNaN() || b.IsNaN()) return NaN();
        if (a.IsInf() || b.IsInf()) {
            if (a.IsInf() && b.IsInf() && a.m_negative != b.m_negative) return NaN();
            return a.IsInf() ? a : b;
        }
        if (a.IsZero() && b.IsZero()) return Zero(a.m_negative && b.m_negative);
        if (a.IsZero()) return b;
        if (b.IsZero()) return a;
        if (Magnitude(a) == Magnitude(b) && a.m_negative != b.m_negative) {
            return Zero(false);  // x - x is +0 when rounding to nearest
        }
        // Let a be the larger in magnitude; the result has its sign.
        if (Magnitude(a) < Magnitude(b)) {
            const TSoftExtended t = a;
            a = b;
            b = t;
        }
        // 62 guard bits below each significand, and the smaller one shifted into place with
        // the bits it loses folded into its last bit: that keeps the result's rounding exact
        // whether the operands add or cancel.
        constexpr int kGuardBits = 62;
        const int ea = a.UnbiasedExponent();
        const int eb = b.UnbiasedExponent();
        const TUint128 large = static_cast<TUint128>(a.m_significand) << kGuardBits;
        TUint128 small = static_cast<TUint128>(b.m_significand) << kGuardBits;
        const int distance = ea - eb;
        if (distance >= 127) {
            small = 1;
        } else if (distance > 0) {
            const bool lost = (small & ((TUint128{1} << distance) - 1)) != 0;
            small = (small >> distance) | (lost ? 1 : 0);
        }
        const TUint128 result = a.m_negative == b.m_negative ? large + small : large - small;
        return Rounded(a.m_negative, result, ea - kGuardBits, false);
    }

    static constexpr TUint128 Magnitude(TSoftExtended x) {
        return (static_cast<TUint128>(static_cast<unsigned>(x.m_exponent)) << 64) | x.m_significand;
    }

    // floor(sqrt(x)) for x < 2^128: a double's root, one Newton step, then the last unit.
    static std::uint64_t IntegerSquareRoot(TUint128 x) {
        const double estimate = std::sqrt(static_cast<double>(x));
        constexpr double kTwoTo64 = 18446744073709551616.0;
        std::uint64_t r =
            estimate >= kTwoTo64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
        if (r == 0) r = 1;
        const TUint128 next = (static_cast<TUint128>(r) + x / r) / 2;
        r = next > ~std::uint64_t{0} ? ~std::uint64_t{0} : static_cast<std::uint64_t>(next);
        while (static_cast<TUint128>(r) * r > x) --r;
        while (r != ~std::uint64_t{0} && static_cast<TUint128>(r + 1) * (r + 1) <= x) {
            ++r;
        }
        return r;
    }

    // The whole number below (up = false) or above (up = true) the magnitude, or the
    // magnitude itself when it is whole; the sign stays.
    constexpr TSoftExtended Whole(bool awayFromZero) const {
        if (!IsFinite() || IsZero()) return *this;
        const int exponent = UnbiasedExponent();
        if (exponent >= 0) return *this;
        if (exponent <= -kSignificandBits) {
            return awayFromZero ? Rounded(m_negative, 1, 0, false) : Zero(m_negative);
        }
        const std::uint64_t fraction = m_significand & ((std::uint64_t{1} << -exponent) - 1);
        TUint128 whole = m_significand - fraction;
        if (awayFromZero && fraction != 0) whole += static_cast<TUint128>(1) << -exponent;
        return Rounded(m_negative, whole, exponent, false);
    }

    bool m_negative = false;
    int m_exponent = 0;  // biased; 0 for zero and subnormals, kInfiniteExponent for inf and NaN
    std::uint64_t m_significand = 0;
};

// Declared here too, so that engine::Sqrt and the others are found by name, not only beside an
// argument of this type.
TSoftExtended Sqrt(TSoftExtended x);
constexpr TSoftExtended Trunc(TSoftExtended x);
constexpr TSoftExtended Floor(TSoftExtended x);
constexpr TSoftExtended Ceil(TSoftExtended x);

}  // namespace engine
