// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

struct Case {
    long double value;
    const char* text;
};

const Case kGeneral[] = {
    {725, "725"},
    {915.5555555555555, "915,555555555556"},
    {252300, "252300"},
    {0.0001L, "0,0001"},
    {0.00001L, "1E-5"},
    {1e15L, "1E15"},
    {1.5e20L, "1,5E20"},
    {0, "0"},
    {-0.0L, "0"},
    {-125, "-125"},
    {1.75, "1,75"},
    {1089.7777777777778, "1089,77777777778"},
    {999999999999999.5L, "1E15"},  // rounding carries into the next power of ten
    {123456789012345.4L, "123456789012345"},
    {0.000123456L, "0,000123456"},
    {0.00009999999999999999L, "0,0001"},  // the rounded value decides the notation
    {0.0000999999999999999L, "9,99999999999999E-5"},
    {-0.00001234L, "-1,234E-5"},
    {1.3333333333333333, "1,33333333333333"},
    {2.5e154, "2,5E154"},
    {1e-300L, "1E-300"},
    {LDBL_MAX, "1,18973149535723E4932"},
};

TEST(GeneralForm, WritesAtMostFifteenSignificantDigits) {
    for (const auto& c : kGeneral) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::GeneralForm(c.value, ','), c.text);
    }
}

const Case kTwoDecimal[] = {
    {1238.880543071042, "1238,88"},
    {49.5552217228416L, "49,56"},
    {1450, "1450,00"},
    {1234567.891L, "1234567,90"},
    {12345678.9L, "12345679,00"},
    {123456789.5L, "1,2345679E8"},
    // One rounding only: 1692.974954 is not first rounded to 1692.975.
    {1692.974954L, "1692,97"},
    {0, "0,00"},
    {0.004L, "0,00"},
    {-0.004L, "0,00"},
    {0.005L, "0,01"},
    {0.125L, "0,13"},
    {-2.5L, "-2,50"},
    {99999999.996L, "1E8"},
    {99999999.4L, "99999999,00"},
    {1e20L, "1E20"},
    {0.000001L, "0,00"},
};

TEST(TwoDecimalForm, RoundsOnceAtTheSecondDecimalOrEighthDigit) {
    for (const auto& c : kTwoDecimal) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::TwoDecimalForm(c.value, ','), c.text);
    }
}

TEST(NumberTexts, JudgeTheDroppedDigitsOnEighteenDigits) {
    // 0.125 is exact in binary; 2.675 lies just below 2.675 in binary but its 18-digit text
    // is 2.67499999999999982, so it rounds down like any number below the half.
    EXPECT_EQ(engine::TwoDecimalForm(2.675, ','), "2,67");
    // 1.0000000000000005 (a double) has the digits 1.00000000000000044 at 18 digits: the
    // sixteenth digit is 4, so fifteen digits give 1.
    EXPECT_EQ(engine::GeneralForm(1.0000000000000004, ','), "1");
    // A value whose 18-digit form ends in a 5 exactly at the first dropped place rounds away.
    EXPECT_EQ(engine::GeneralForm(0.1234567890123455L, ','), "0,123456789012346");
}

TEST(NumberTexts, UseTheGivenSeparatorAndNoOther) {
    EXPECT_EQ(engine::GeneralForm(915.5555555555555, '.'), "915.555555555556");
    EXPECT_EQ(engine::TwoDecimalForm(1238.880543071042, '.'), "1238.88");
    EXPECT_EQ(engine::GeneralForm(1.5e20L, '.'), "1.5E20");
    EXPECT_EQ(engine::GeneralForm(1234567890, ','), "1234567890");
}

TEST(GeneralForm, HonoursAChosenPrecision) {
    EXPECT_EQ(engine::GeneralForm(123456789.5L, ',', 8), "1,2345679E8");
    EXPECT_EQ(engine::GeneralForm(12345678, ',', 8), "12345678");
    EXPECT_EQ(engine::GeneralForm(3.14159L, ',', 3), "3,14");
}

TEST(NumberTexts, WriteNonFiniteValuesAsWords) {
    EXPECT_EQ(engine::GeneralForm(INFINITY, ','), "INF");
    EXPECT_EQ(engine::GeneralForm(-INFINITY, ','), "-INF");
    EXPECT_EQ(engine::TwoDecimalForm(NAN, ','), "NAN");
}

// The examples of number_text.h, in its order.
TEST(NumberText, CommentExamples) {
    const Case general[] = {
        {725, "725"},       {915.5555555555555, "915,555555555556"},
        {0.0001, "0,0001"}, {0.00001, "1E-5"},
        {1e15, "1E15"},     {1.5e20, "1,5E20"},
        {0, "0"},
    };
    for (const auto& c : general) EXPECT_EQ(engine::GeneralForm(c.value, ','), c.text);
    const Case twoDecimal[] = {
        {1238.880543, "1238,88"},    {1692.974954, "1692,97"},    {1450, "1450,00"},
        {1234567.891, "1234567,90"}, {12345678.9, "12345679,00"}, {123456789.5, "1,2345679E8"},
    };
    for (const auto& c : twoDecimal) EXPECT_EQ(engine::TwoDecimalForm(c.value, ','), c.text);
}

}  // namespace
