// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The small rules that the windows and orvalen-compare share: the error box's final period,
// the usable decimal separators, ASCII case and the area caption, each checked against the
// examples of its header.
#include <gtest/gtest.h>

#include "engine/ascii.h"
#include "engine/comparison_report.h"
#include "engine/decimal_separator.h"
#include "engine/errors.h"

namespace {

TEST(FinalPeriod, CommentExamples) {
    EXPECT_EQ(engine::WithFinalPeriod("Bad"), "Bad.");
    EXPECT_EQ(engine::WithFinalPeriod("(x)"), "(x)");
    EXPECT_EQ(engine::WithFinalPeriod(""), "");
    // Every character up to "." stands as it is, every one above it takes the period; a
    // character beyond ASCII (its last UTF-8 byte) takes it too.
    EXPECT_EQ(engine::WithFinalPeriod("a."), "a.");
    EXPECT_EQ(engine::WithFinalPeriod("a "), "a ");
    EXPECT_EQ(engine::WithFinalPeriod("a-"), "a-");
    EXPECT_EQ(engine::WithFinalPeriod("a/"), "a/.");
    EXPECT_EQ(engine::WithFinalPeriod("a:"), "a:.");
    EXPECT_EQ(engine::WithFinalPeriod("p\xC3\xA9"), "p\xC3\xA9.");
    EXPECT_TRUE(engine::TakesFinalPeriod(U'\u00E9'));
    EXPECT_FALSE(engine::TakesFinalPeriod(U')'));
}

TEST(DecimalSeparator, CommentExamples) {
    using engine::SeparatorReader;
    const struct {
        char32_t c;
        bool window;
        bool commandLine;
    } rows[] = {
        {U',', true, true},
        {U'5', true, false},
        {U'x', true, false},
        {U' ', false, false},
        {U'\u066B', false, false},
        // The other characters the command line keeps for itself.
        {U'+', true, false},
        {U'-', true, false},
        {U'e', true, false},
        {U'E', true, false},
        {U'@', true, false},
        {U':', true, false},
        {U'X', true, false},
        {U'.', true, true},
        {U'\x7F', false, false},
        {U'\0', false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<unsigned>(row.c));
        EXPECT_EQ(engine::IsUsableSeparator(row.c, SeparatorReader::Window), row.window);
        EXPECT_EQ(engine::IsUsableSeparator(row.c, SeparatorReader::CommandLine), row.commandLine);
    }
    EXPECT_EQ(engine::SeparatorFromFirstCharacter(U',', SeparatorReader::Window), ',');
    EXPECT_EQ(engine::SeparatorFromFirstCharacter(U'\0', SeparatorReader::Window), '.');
    EXPECT_EQ(engine::SeparatorFromFirstCharacter(U'\u066B', SeparatorReader::CommandLine), '.');
    EXPECT_EQ(engine::SeparatorFromFirstCharacter(U'x', SeparatorReader::Window), 'x');
    EXPECT_EQ(engine::SeparatorFromFirstCharacter(U'x', SeparatorReader::CommandLine), '.');
}

TEST(AsciiCase, CommentExamples) {
    EXPECT_EQ(engine::AsciiLower('A'), 'a');
    EXPECT_EQ(engine::AsciiLower('z'), 'z');
    EXPECT_EQ(engine::AsciiLower('\xC3'), '\xC3');
    EXPECT_TRUE(engine::EqualsIgnoringAsciiCase("GERAL", "geral"));
    EXPECT_FALSE(engine::EqualsIgnoringAsciiCase("Geral\xC3\x89", "geral\xC3\xA9"));
    EXPECT_FALSE(engine::EqualsIgnoringAsciiCase("in", "inch"));
}

TEST(AreaCaption, CommentExamples) {
    EXPECT_EQ(engine::AreaCaption(1, 252300, ','), "Display 1 - Area: 252300 mm2");
    EXPECT_EQ(engine::AreaCaption(2, 471511, '.'), "Display 2 - Area: 471511 mm2");
    // Fifteen significant digits at the most, as every general number text.
    EXPECT_EQ(engine::AreaCaption(2, 1234567890123456789, ','),
              "Display 2 - Area: 1,23456789012346E18 mm2");
}

}  // namespace
