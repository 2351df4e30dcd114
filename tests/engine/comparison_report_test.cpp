// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/comparison_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display_geometry.h"
#include "tests/support/default_report.h"

namespace {

std::vector<std::string> DefaultReport(char separator) {
    std::vector<std::string> report =
        engine::DisplayLines(1, engine::ComputeFigures("29", 0, separator), separator);
    report.push_back(engine::SeparatorLine());
    for (auto& line :
         engine::DisplayLines(2, engine::ComputeFigures("42", 1, separator), separator)) {
        report.push_back(line);
    }
    return report;
}

TEST(ComparisonReport, DefaultEntriesGiveElevenLines) {
    EXPECT_EQ(DefaultReport(','), orvalen_test::DefaultReportLines(','));
}

TEST(ComparisonReport, PointSeparatorWritesPoints) {
    EXPECT_EQ(DefaultReport('.'), orvalen_test::DefaultReportLines('.'));
}

TEST(ComparisonReport, DisplayWithoutAHeightGivesOnlyItsDiagonal) {
    struct Case {
        const char* text;
        int displayNumber;
        const char* line;
    };
    const Case cases[] = {
        {"0", 1, "Diagonal Display1: 0 mm"},
        {"0", 2, "Diagonal Display2: 0 mm"},
        {"0,07", 1, "Diagonal Display1: 1,75 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto m = engine::ComputeFigures(c.text, 0, ',');
        EXPECT_EQ(engine::DisplayLines(c.displayNumber, m, ','), std::vector<std::string>{c.line});
        EXPECT_TRUE(engine::FigureLines(c.displayNumber, m, ',').empty());
    }
}

TEST(ComparisonReport, InchesAreTheExtendedQuotientOfTheMillimetres) {
    // 43 at 16:9: the tile diagonal divided by 25 in extended precision.
    const auto m = engine::ComputeFigures("43", 1, ',');
    const auto lines = engine::FigureLines(2, m, ',');
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Largura Display2: 938,666666666667 mm");
    EXPECT_EQ(lines[1], "Altura Display2: 528 mm");
    EXPECT_EQ(lines[2], "Dois lado a lado teriam diagonal de: 1950,17 mm (78,01\")");
    EXPECT_EQ(lines[3], "Quatro em tile teriam diagonal de: 2153,95 mm (86,16\")");
}

TEST(ComparisonReport, SeparatorIsThirtyHyphens) {
    EXPECT_EQ(engine::SeparatorLine(), std::string(30, '-'));
}

}  // namespace
