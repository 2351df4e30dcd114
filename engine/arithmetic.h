// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cmath>
#include <cstdint>

// Small exact arithmetic shared by the display figures, the scale layout and the sample picture.

namespace engine {

// 128-bit integers hold exact products of a 53-bit significand and a 32-bit length.
__extension__ using TInt128 = __int128;

// A double's significand has 53 bits.
inline constexpr int kSignificandBits = 53;

// value = Significand x 2^Exponent exactly. For a positive finite value the significand is a
// whole number in [2^52, 2^53): 1.5 gives 6755399441055744 x 2^-52, 0.75 the same x 2^-53.
struct TSplitDouble {
    std::int64_t Significand = 0;
    int Exponent = 0;
};

inline TSplitDouble SplitDouble(double value) {
    TSplitDouble split;
    const double fraction = std::frexp(value, &split.Exponent);  // in [0.5, 1)
    split.Significand = static_cast<std::int64_t>(std::ldexp(fraction, kSignificandBits));
    split.Exponent -= kSignificandBits;
    return split;
}

}  // namespace engine
