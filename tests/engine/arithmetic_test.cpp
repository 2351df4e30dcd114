// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(SplitDouble, GivesTheWholeSignificandAndItsExponent) {
    struct Case {
        double value;
        std::int64_t significand;
        int exponent;
    };
    constexpr Case kCases[] = {
        {1.5, 6755399441055744, -52},
        {0.75, 6755399441055744, -53},
        {4.0 / 3.0, 6004799503160661, -52},
        {580, 5101733952880640, -43},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        const engine::TSplitDouble split = engine::SplitDouble(c.value);
        EXPECT_EQ(split.Significand, c.significand);
        EXPECT_EQ(split.Exponent, c.exponent);
    }
}

}  // namespace
