// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/soft_extended.h"

// The figures are formed in extended precision: a 64-bit significand and a 15-bit exponent,
// every operation rounded to nearest with ties to even. On x86 the processor's long double is
// exactly that format; elsewhere (arm64, riscv64, wasm32: binary128 or just double) the same
// numbers come from TSoftExtended, so that every processor gives the same figures to the last
// digit. This is the one place that names the hardware type: all other code uses TExtended
// and the functions below, and works with either.

namespace engine {

// Whether the processor's long double is the 80-bit extended format.
inline constexpr bool kHardwareExtended = std::numeric_limits<long double>::digits == 64 &&
                                          std::numeric_limits<long double>::max_exponent == 16384;

// The processor's own long double, whatever its format; TExtended is it or TSoftExtended.
using THardwareExtended = long double;

#if defined(ORVALEN_SOFT_EXTENDED)
// Chosen by the build (ORVALEN_SOFT_EXTENDED), so that the emulation runs every table here too.
using TExtended = TSoftExtended;
#else
namespace extended_detail {
template <bool kHardware>
struct TChoice {
    using Type = TSoftExtended;
};
template <>
struct TChoice<true> {
    using Type = THardwareExtended;
};
}  // namespace extended_detail
using TExtended = extended_detail::TChoice<kHardwareExtended>::Type;
#endif

// The same operations for the hardware type; TSoftExtended has them as friends.
inline long double Sqrt(long double x) { return std::sqrt(x); }
inline long double Trunc(long double x) { return std::trunc(x); }
inline long double Floor(long double x) { return std::floor(x); }
inline long double Ceil(long double x) { return std::ceil(x); }

inline bool IsNaN(long double x) { return std::isnan(x); }
inline bool IsInf(long double x) { return std::isinf(x); }
inline bool IsFinite(long double x) { return std::isfinite(x); }
inline bool SignBit(long double x) { return std::signbit(x); }
constexpr bool IsNaN(const TSoftExtended& x) { return x.IsNaN(); }
constexpr bool IsInf(const TSoftExtended& x) { return x.IsInf(); }
constexpr bool IsFinite(const TSoftExtended& x) { return x.IsFinite(); }
constexpr bool SignBit(const TSoftExtended& x) { return x.SignBit(); }

inline TExtended Abs(TExtended x) { return SignBit(x) ? -x : x; }

// value = Significand x 2^Exponent exactly, for a finite value.
inline TBinaryParts BinaryParts(long double x) {
    TBinaryParts parts;
    parts.Negative = std::signbit(x);
    if (x == 0 || !std::isfinite(x)) return parts;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent);  // in [0.5, 1)
    // At most 64 significant bits, so the fraction times 2^64 is a whole number below 2^64.
    parts.Significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    parts.Exponent = exponent - 64;
    return parts;
}
constexpr TBinaryParts BinaryParts(const TSoftExtended& x) { return x.Parts(); }

// The value of the format's two fields (the sign and biased exponent, and the significand with
// its leading bit), as TSoftExtended::FromFields reads them: the largest finite value is
// ExtendedFromFields(0x7FFE, 0xFFFFFFFFFFFFFFFF), 1 is ExtendedFromFields(0x3FFF, 1 << 63).
// In either type; the hardware one only where it is the 80-bit format.
template <typename TNumber = TExtended>
TNumber ExtendedFromFields(std::uint16_t signAndExponent, std::uint64_t significand) {
    if constexpr (std::is_same_v<TNumber, TSoftExtended>) {
        return TSoftExtended::FromFields(signAndExponent, significand);
    } else {
        // The x87 layout in memory: the significand, then the sign and exponent.
        static_assert(std::is_same_v<TNumber, THardwareExtended> && kHardwareExtended);
        unsigned char bytes[sizeof(TNumber)] = {};
        std::memcpy(bytes, &significand, sizeof significand);
        std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
        TNumber x = 0;
        std::memcpy(&x, bytes, sizeof x);
        return x;
    }
}

}  // namespace engine
