// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/display_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/errors.h"
#include "tests/support/linear_height_search.h"

namespace {

struct Figures {
    const char* text;
    int ratioIndex;
    double diagonal;
    bool found;
    double height;
    double width;
    std::int64_t area;
};

const Figures kFigures[] = {
    // Equality qualifies: 435 x 580 has exactly the 725 mm diagonal.
    {"29", 0, 725, true, 435, 580, 252300},
    // 514 does not qualify.
    {"42", 1, 1050, true, 515, 915.5555555555555, 471511},
    {"50", 1, 1250, true, 613, 1089.7777777777778, 668033},
    {"21", 0, 525, true, 315, 420, 132300},
    // The exact products lie just below the next whole number; a product rounded to double
    // would give 495616, 26896 and 274576.
    {"43", 1, 1075, true, 528, 938.6666666666666, 495615},
    {"10", 1, 250, true, 123, 218.66666666666666, 26895},
    {"32", 1, 800, true, 393, 698.6666666666666, 274575},
    {"0", 0, 0, false, 0, 0, 0},
    {",", 0, 0, false, 0, 0, 0},
    {"-5", 1, -125, false, 0, 0, 0},
    // Between 5/3 and 2 mm only height 1 is probed and it falls short.
    {"0,07", 0, 1.75, false, 1, 1.3333333333333333, 1},
    // At 16:9 every diagonal of at least 1 mm finds a height.
    {"0,04", 1, 1, true, 1, 1.7777777777777777, 1},
    {"-1", -1, -25, false, 0, 0, 0},
    // 20489 x 16/9 formed with a 64-bit significand and then rounded to double; a 113-bit
    // significand (binary128) would give 36424.888888888883.
    {"1671,60", 1, 41790, true, 20489, 36424.888888888891, 746309548},
};

TEST(ComputeFigures, ReproducesTheWorkedExamples) {
    for (const auto& c : kFigures) {
        SCOPED_TRACE(c.text);
        const auto m = engine::ComputeFigures(c.text, c.ratioIndex, ',');
        EXPECT_EQ(m.Diagonal, c.diagonal);
        EXPECT_EQ(m.Ratio, engine::DisplayRatio(c.ratioIndex));
        EXPECT_EQ(m.Found, c.found);
        EXPECT_EQ(m.Height, c.height);
        EXPECT_EQ(m.Width, c.width);
        EXPECT_EQ(m.Area, c.area);
    }
}

TEST(DisplayRatio, IndexZeroIsFourThirdsAndEveryOtherSixteenNinths) {
    EXPECT_EQ(engine::DisplayRatio(0), 1.3333333333333333);
    for (int index : {1, 2, -1, 1000}) EXPECT_EQ(engine::DisplayRatio(index), 1.7777777777777777);
}

TEST(DerivedDiagonals, SideBySideAndTile) {
    const auto m29 = engine::ComputeFigures("29", 0, ',');
    EXPECT_NEAR(engine::SideBySideDiagonal(m29), 1238.880543, 1e-6);
    EXPECT_EQ(engine::TileDiagonal(m29), 1450);
    const auto m42 = engine::ComputeFigures("42", 1, ',');
    EXPECT_NEAR(engine::SideBySideDiagonal(m42), 1902.15, 0.005);
    EXPECT_NEAR(engine::TileDiagonal(m42), 2100.92, 0.005);
}

TEST(WidthForHeight, RoundsThroughSixtyFourBitsBeforeDouble) {
    // Above 10,000 mm the 64-bit intermediate can make the double differ from one rounding;
    // the width must always be the double nearest to the extended product.
    for (double h : {435.0, 10007.0, 123456789.0, 2147483647.0}) {
        const engine::TExtended product =
            engine::TExtended(h) * engine::TExtended(engine::kRatio16x9);
        EXPECT_EQ(engine::WidthForHeight(h, engine::kRatio16x9), static_cast<double>(product));
    }
}

TEST(TruncatedArea, TruncatesTheExactProduct) {
    EXPECT_EQ(engine::TruncatedArea(938.6666666666666, 528), 495615);
    EXPECT_EQ(engine::TruncatedArea(580, 435), 252300);
    EXPECT_EQ(engine::TruncatedArea(0.5, 1), 0);
    EXPECT_EQ(engine::TruncatedArea(0, 0), 0);
    // 1743151075.5555553 x 980522480 is about 1.7e18: far beyond the 64-bit significand.
    const double w = engine::WidthForHeight(980522480, engine::kRatio16x9);
    const engine::TExtended approx = engine::TExtended(w) * 980522480;
    EXPECT_NEAR(static_cast<double>(engine::TruncatedArea(w, 980522480)),
                static_cast<double>(approx), 256.0);
}

// Every 0,01 inch from 0 to 200 inches at both ratios.
TEST(HeightSearch, MatchesTheLinearSearchOnADenseRange) {
    for (int ratioIndex : {0, 1}) {
        const double ratio = engine::DisplayRatio(ratioIndex);
        for (int hundredths = 0; hundredths <= 20000; ++hundredths) {
            const std::string text = std::to_string(hundredths / 100) + "," +
                                     std::to_string(hundredths % 100 / 10) +
                                     std::to_string(hundredths % 10);
            const double diagonal = engine::DiagonalFromEntry(text, ',');
            const double squared = engine::SquaredDiagonal(diagonal);
            const auto direct = engine::SearchFigures(diagonal, squared, ratio);
            const auto linear = orvalen_test::LinearSearch(diagonal, squared, ratio);
            ASSERT_EQ(direct.Found, linear.Found) << text;
            ASSERT_EQ(direct.Height, linear.Height) << text;
            ASSERT_EQ(direct.Width, linear.Width) << text;
            ASSERT_EQ(direct.Area, linear.Area) << text;
        }
    }
}

// Random diagonals up to the 2^31 mm limit. The linear search starts well below the answer
// after checking that its start does not qualify, so it visits the same first qualifying
// height as a search from 1 would.
TEST(HeightSearch, MatchesTheLinearSearchOnRandomLargeDiagonals) {
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> logDiagonal(0,
                                                       std::log(engine::kDiagonalLimitMillimetres));
    for (int n = 0; n < 20000; ++n) {
        double diagonal = std::exp(logDiagonal(random));
        if (n % 3 == 0) diagonal = std::floor(diagonal);  // whole diagonals hit equality cases
        if (diagonal >= engine::kDiagonalLimitMillimetres) continue;
        const double ratio = engine::DisplayRatio(n % 2);
        const double squared = engine::SquaredDiagonal(diagonal);
        const auto direct = engine::SearchFigures(diagonal, squared, ratio);

        const double estimate = diagonal / std::sqrt(1 + ratio * ratio);
        const auto first = std::max<std::int64_t>(1, static_cast<std::int64_t>(estimate) - 64);
        if (first > 1) {
            ASSERT_FALSE(engine::HeightQualifies(static_cast<double>(first - 1), ratio, squared));
        }
        const auto linear = orvalen_test::LinearSearch(diagonal, squared, ratio, first);
        ASSERT_EQ(direct.Found, linear.Found) << diagonal;
        ASSERT_EQ(direct.Height, linear.Height) << diagonal;
        ASSERT_EQ(direct.Width, linear.Width) << diagonal;
        ASSERT_EQ(direct.Area, linear.Area) << diagonal;
    }
}

TEST(HeightSearch, IsExactAtTheLargestDrawableDiagonal) {
    for (int ratioIndex : {0, 1}) {
        const auto m = engine::ComputeFigures("85899345,9", ratioIndex, ',');
        ASSERT_TRUE(m.Found);
        EXPECT_TRUE(
            engine::HeightQualifies(m.Height, m.Ratio, engine::SquaredDiagonal(m.Diagonal)));
        EXPECT_FALSE(
            engine::HeightQualifies(m.Height - 1, m.Ratio, engine::SquaredDiagonal(m.Diagonal)));
        EXPECT_LT(m.Width, 2147483647.0 - 10);
    }
}

template <typename Expected>
void ExpectFailure(const char* text, const char* message) {
    SCOPED_TRACE(text);
    try {
        engine::ComputeFigures(text, 1, ',');
        ADD_FAILURE() << "expected a failure";
    } catch (const Expected& e) {
        EXPECT_STREQ(e.what(), message);
    }
}

TEST(ComputeFigures, FailsWithTheMessagesOfTheirCause) {
    ExpectFailure<engine::ConversionError>("29a", "'29a' is not a valid floating point value");
    ExpectFailure<engine::ConversionError>("", "'' is not a valid floating point value");
    // The diagonal itself beyond the double range, then only its square.
    ExpectFailure<engine::FloatingPointOverflow>("1E307", "Floating point overflow");
    ExpectFailure<engine::FloatingPointOverflow>("1E4932", "Floating point overflow");
    ExpectFailure<engine::FloatingPointOverflow>("6E152", "Floating point overflow");
    ExpectFailure<engine::FloatingPointOverflow>("-6E152", "Floating point overflow");
    // 2^63 mm and beyond cannot be truncated to a count of probes, either sign.
    ExpectFailure<engine::InvalidFloatingPointOperation>("5E152",
                                                         "Invalid floating point operation");
    ExpectFailure<engine::InvalidFloatingPointOperation>("368934881474191033",
                                                         "Invalid floating point operation");
    ExpectFailure<engine::InvalidFloatingPointOperation>("-368934881474191100",
                                                         "Invalid floating point operation");
    // From 2^31 mm up to 2^63 mm the window geometry cannot hold the rectangle.
    ExpectFailure<engine::DiagonalTooLarge>("368934881474191000",
                                            "Diagonal too large: the limit is 85899345 inches");
    ExpectFailure<engine::DiagonalTooLarge>("85899345,92",
                                            "Diagonal too large: the limit is 85899345 inches");
}

TEST(ComputeFigures, NegativeDiagonalsAboveTheTruncationLimitProbeNothing) {
    const auto m = engine::ComputeFigures("-368934881474191000", 0, ',');
    EXPECT_FALSE(m.Found);
    EXPECT_EQ(m.Height, 0);
    EXPECT_EQ(m.Area, 0);
}

TEST(ComputeFigures, StepsFailInTheOrderTheReportRelies) {
    // The squared diagonal overflows only after the diagonal has been formed.
    const double diagonal = engine::DiagonalFromEntry("1E153", ',');
    EXPECT_EQ(diagonal, 2.5e154);
    EXPECT_THROW(engine::SquaredDiagonal(diagonal), engine::FloatingPointOverflow);
    // The truncation fails only after the square has been formed.
    const double huge = engine::DiagonalFromEntry("1E18", ',');
    const double squared = engine::SquaredDiagonal(huge);
    EXPECT_THROW(engine::SearchFigures(huge, squared, engine::kRatio4x3),
                 engine::InvalidFloatingPointOperation);
}

}  // namespace
