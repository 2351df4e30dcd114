// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/double_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace {

// The examples of double_text.h, in its order.
TEST(DoubleText, CommentExamples) {
    for (const auto& shortest :
         {compare::ShortestDoubleText, compare::ShortestDoubleTextFromPrintf}) {
        EXPECT_EQ(shortest(331), "331");
        EXPECT_EQ(shortest(588.4444444444445), "588.4444444444445");
        EXPECT_EQ(shortest(0.0001), "1e-04");
        EXPECT_EQ(shortest(1e20), "1e+20");
        EXPECT_EQ(shortest(-0.0), "-0");
    }
    for (const auto& read : {compare::DoubleFromText, compare::DoubleFromTextThroughStream}) {
        double value = 7;
        EXPECT_EQ(read("2.35", value), std::errc());
        EXPECT_EQ(value, 2.35);
        EXPECT_EQ(read(".5", value), std::errc());
        EXPECT_EQ(value, 0.5);
        value = 7;
        EXPECT_EQ(read("1e400", value), std::errc::result_out_of_range);
        EXPECT_EQ(read("1e-400", value), std::errc::result_out_of_range);
        EXPECT_EQ(read("x", value), std::errc::invalid_argument);
        EXPECT_EQ(value, 7);
    }
}

#if defined(__cpp_lib_to_chars)
// Where the standard library has the floating-point forms, the C library's give the same
// texts and values: any double's bits, and decimal texts of every length and exponent.
TEST(DoubleText, TheCLibraryFormsAgreeWithTheStandardLibrary) {
    std::mt19937_64 random(3);
    for (int i = 0; i < 100000; ++i) {
        const double value = std::bit_cast<double>(random());
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        ASSERT_EQ(compare::ShortestDoubleTextFromPrintf(value), std::string(buffer, end)) << buffer;
    }
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        if (random() % 4 == 0) text.push_back('-');
        const int digits = 1 + static_cast<int>(random() % 25);
        const int point = random() % 2 ? static_cast<int>(random() % (digits + 1)) : -1;
        for (int d = 0; d < digits; ++d) {
            if (d == point) text.push_back('.');
            text.push_back(static_cast<char>('0' + random() % 10));
        }
        if (random() % 2) {
            text.append(1, 'e').append(std::to_string(static_cast<int>(random() % 700) - 350));
        }
        if (random() % 8 == 0) text.push_back('x');  // what follows the number is not read
        double expected = 7;
        double value = 7;
        const auto expectedResult =
            std::from_chars(text.data(), text.data() + text.size(), expected).ec;
        ASSERT_EQ(compare::DoubleFromTextThroughStream(text, value), expectedResult) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
            << text;
    }
}
#endif

}  // namespace
