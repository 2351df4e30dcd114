// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/text_to_float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/errors.h"

namespace {

struct Accepted {
    const char* text;
    char separator;
    engine::TExtended value;
};

// Values chosen so that the expected extended value is itself exact or one correctly
// rounded quotient.
const Accepted kAccepted[] = {
    {"29", ',', 29},
    {"  29  ", ',', 29},
    {"+29", ',', 29},
    {"-5", ',', -5},
    {"29,5", ',', engine::TExtended(59) / 2},
    {",5", ',', engine::TExtended(1) / 2},
    {"5,", ',', 5},
    {",", ',', 0},
    {"-,", ',', 0},
    {"0,07", ',', engine::TExtended(7) / 100},
    {"0.07", '.', engine::TExtended(7) / 100},
    {"1,5E2", ',', 150},
    {"1,5e+2", ',', 150},
    {"15E-1", ',', engine::TExtended(3) / 2},
    {"1E", ',', 1},
    {"1e+", ',', 1},
    {",E5", ',', 0},
    {"0E999999999999999999999", ',', 0},
    {"1E-99999999999999999999", ',', 0},
    {"000000000000000000000000000042", ',', 42},
    {"42,000000000000000000000000000", ',', 42},
    {"18446744073709551615", ',', engine::TExtended(18446744073709551615u)},
};

TEST(TextToFloat, AcceptsTheEntryGrammar) {
    for (const auto& c : kAccepted) {
        SCOPED_TRACE(c.text);
        engine::TExtended value = -1;
        ASSERT_TRUE(engine::TextToFloat(c.text, c.separator, value));
        EXPECT_EQ(value, c.value);
    }
}

TEST(TextToFloat, KeepsTheSignOfNegativeZero) {
    engine::TExtended value = 1;
    ASSERT_TRUE(engine::TextToFloat("-0", ',', value));
    EXPECT_TRUE(engine::SignBit(value));
}

TEST(TextToFloat, RoundsLongDigitStringsOnceInExtendedPrecision) {
    engine::TExtended value = 0;
    ASSERT_TRUE(engine::TextToFloat("123456789012345678901234567890", ',', value));
    // 1234567890123456789 x 10^11 is within one part in 10^18 of the digits.
    const engine::TExtended approximately = engine::TExtended(1234567890123456789) * 100000000000;
    EXPECT_NEAR(static_cast<double>(value / approximately), 1.0, 1e-18);
    ASSERT_TRUE(engine::TextToFloat("1E4932", ',', value));
    EXPECT_TRUE(engine::IsFinite(value));
}

TEST(TextToFloat, RejectsEverythingElse) {
    const std::string rejected[] = {
        "",
        " ",
        "   ",
        "+",
        "-",
        "+-1",
        "E5",
        "e5",
        "-E5",
        "1,2,3",
        "1.5",
        "1 000",
        "1\t",
        "\t1",
        "29a",
        "a29",
        "0x1A",
        "1E5E5",
        "1,5E2,5",
        "\xD9\xA2\xD9\xA9" /* Arabic-Indic 29 */,
        "\xEF\xBC\x92\xEF\xBC\x99" /* full-width 29 */,
        "29\xC2\xA0",
        "1E4933",
        "NaN",
        "Inf",
        std::string("2\0"
                    "9",
                    3),
        std::string(10000, '9'),
    };
    for (const auto& text : rejected) {
        SCOPED_TRACE(text.substr(0, 40));
        engine::TExtended value = 7;
        EXPECT_FALSE(engine::TextToFloat(text, ',', value));
        EXPECT_EQ(value, 7) << "a failed conversion must leave the value alone";
    }
    engine::TExtended value = 7;
    EXPECT_FALSE(engine::TextToFloat("1,5", '.', value)) << "a comma under a point separator";
}

TEST(TextToFloat, AcceptsLongEntriesThatStayInRange) {
    engine::TExtended value = 1;
    EXPECT_TRUE(engine::TextToFloat(std::string(10000, '0'), ',', value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(engine::TextToFloat("0," + std::string(9997, '0') + "1", ',', value));
    EXPECT_EQ(value, 0);
    // Trailing zeros scale the digits instead of overflowing their accumulation.
    EXPECT_TRUE(engine::TextToFloat("1," + std::string(9990, '0'), ',', value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(engine::TextToFloat("25" + std::string(6000, '0') + "E-6000", ',', value));
    EXPECT_EQ(value, 25);
    EXPECT_TRUE(engine::TextToFloat("1," + std::string(200000, '0'), ',', value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(engine::TextToFloat("1" + std::string(4933, '0'), ',', value));
}

TEST(StrToFloat, NamesTheEntryInItsMessage) {
    try {
        engine::StrToFloat("2x9", ',');
        FAIL() << "expected a conversion error";
    } catch (const engine::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'2x9' is not a valid floating point value");
    }
    EXPECT_EQ(engine::StrToFloat("29", ','), 29);
}

// The examples of text_to_float.h, in its order.
TEST(TextToFloat, CommentExamples) {
    const struct {
        const char* text;
        engine::TExtended value;
    } accepted[] = {{"29", 29}, {" -1,5E2 ", -150}, {",", 0}, {"1E", 1}};
    for (const auto& c : accepted) {
        engine::TExtended value = 0;
        EXPECT_TRUE(engine::TextToFloat(c.text, ',', value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    for (const char* text : {"E5", "+", ""}) {
        engine::TExtended value = 7;
        EXPECT_FALSE(engine::TextToFloat(text, ',', value)) << text;
        EXPECT_EQ(value, 7) << text;
    }
}

// The examples of ReadLeadingNumber in text_to_float.h, in its order.
TEST(ReadLeadingNumber, CommentExamples) {
    const struct {
        const char* text;
        std::size_t length;
        bool inRange;
        engine::TExtended value;
    } rows[] = {
        {"1,5cm", 3, true, engine::TExtended(3) / 2},
        {"2e1mm", 3, true, 20},
        {"1E", 2, true, 1},
        {"E5", 0, false, 0},
        {" 5", 0, false, 0},
        {"1E5000", 6, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const engine::TLeadingNumber number = engine::ReadLeadingNumber(row.text, ',');
        EXPECT_EQ(number.Length, row.length);
        EXPECT_EQ(number.InRange, row.inRange);
        if (row.inRange) {
            EXPECT_EQ(number.Value, row.value);
        }
    }
}

// A whole entry converts exactly when the number read at its start, blanks aside, spans it.
TEST(ReadLeadingNumber, SpansExactlyTheEntriesThatConvert) {
    for (const auto& c : kAccepted) {
        SCOPED_TRACE(c.text);
        std::string_view text = c.text;
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        const engine::TLeadingNumber number = engine::ReadLeadingNumber(text, c.separator);
        EXPECT_EQ(number.Length, text.size());
        EXPECT_EQ(number.Value, c.value);
    }
}

}  // namespace
