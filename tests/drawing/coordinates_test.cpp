// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/coordinates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Checks how 64-bit results are brought into the 32-bit range and how a start position is found
// that centres one length in another. One table feeds both centring functions, so each row records
// where dropping the fraction from the finished sum and dropping it from the half difference agree
// or part.
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

TEST(ClampToInt32, StandsAtTheNearestEndOfTheRange) {
    // The input is one past the largest 32-bit value; the next one lies five below the smallest.
    EXPECT_EQ(drawing::ClampToInt32(std::int64_t{1} << 31), kInt32Max);
    EXPECT_EQ(drawing::ClampToInt32(-(std::int64_t{1} << 31) - 5), kInt32Min);
    EXPECT_EQ(drawing::ClampToInt32(kInt32Max), kInt32Max);
    EXPECT_EQ(drawing::ClampToInt32(kInt32Min), kInt32Min);
    EXPECT_EQ(drawing::ClampToInt32(-7), -7);
}

// Both centring rules on the same inputs, so that the rows where they part show why neither
// may replace the other.
struct CentringCase {
    const char* name;
    std::int32_t start;
    std::int32_t outer;
    std::int32_t inner;
    std::int32_t truncatingSum;
    std::int32_t truncatingHalf;
};

// clang-format off
constexpr CentringCase kCentringCases[] = {
    {"50 + 101 / 2.0 gives 100",                   50,        101,       0,         100,       100},
    {"-20 + (-3) / 2.0 gives -21",                 -20,       10,        13,        -21,       -21},
    {"a difference of -21 adds -10",               0,         0,         21,        -10,       -10},
    {"50 + (-3) / 2 gives 48 or 49",               50,        10,        13,        48,        49},
    {"-20 + 3 / 2 gives -18 or -19",               -20,       13,        10,        -18,       -19},
    {"beyond the 32-bit range stands at its end",  kInt32Max, kInt32Max, kInt32Min, kInt32Max, kInt32Max},
    {"below the 32-bit range stands at its end",   kInt32Min, kInt32Min, kInt32Max, kInt32Min, kInt32Min},
};
// clang-format on

TEST(Centring, TheTwoRulesTruncateAtDifferentMoments) {
    // For start 50, outer 10 and inner 13 the difference is -3. The sum rule drops the fraction of
    // 48.5 and gives 48; the half rule first turns -1.5 into -1 and gives 49.
    for (const auto& c : kCentringCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawing::CentredStartTruncatingSum(c.start, c.outer, c.inner), c.truncatingSum);
        EXPECT_EQ(drawing::CentredStartTruncatingHalf(c.start, c.outer, c.inner), c.truncatingHalf);
    }
}

}  // namespace
