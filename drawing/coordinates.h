// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Window coordinates: the layout's and the sample picture's arithmetic on them.

namespace drawing {

// Window coordinates are signed 32-bit. Sums of two coordinates are formed in 64 bits, so
// they cannot overflow; the result then stands at the nearest end of the 32-bit range rather
// than wrapping round to a negative size: 2^31 gives 2^31 - 1, -2^31 - 5 gives -2^31.
inline std::int32_t ClampToInt32(std::int64_t value) {
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, kLowest, kHighest));
}

// Two ways of centring a length inside another; they differ on purpose and must stay apart.
// Both give start + (outer - inner) / 2 with truncation toward zero, but at different moments,
// so 50 + (-3) / 2 gives 48 with the first and 49 with the second.

// The scale layout's rule: trunc(start + (outer - inner) / 2.0), the half a real number and
// the whole sum truncated toward zero, so 50 + 101 / 2.0 gives 100 and -20 + (-3) / 2.0 gives
// -21. Every value here is below 2^34 in magnitude, so the double arithmetic is exact.
inline std::int32_t CentredStartTruncatingSum(std::int32_t start, std::int32_t outer,
                                              std::int32_t inner) {
    const double half = static_cast<double>(static_cast<std::int64_t>(outer) - inner) / 2.0;
    return ClampToInt32(static_cast<std::int64_t>(std::trunc(start + half)));
}

// The sample picture's rule: half the difference truncated toward zero before it is added, so
// a difference of -21 adds -10, as trunc(-10.5) does (C++ integer division truncates toward
// zero too).
inline std::int32_t CentredStartTruncatingHalf(std::int32_t start, std::int32_t outer,
                                               std::int32_t inner) {
    return ClampToInt32(start + (static_cast<std::int64_t>(outer) - inner) / 2);
}

}  // namespace drawing
