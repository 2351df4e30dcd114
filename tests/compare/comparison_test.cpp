// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The comparison library against the engine: same report, same figures, any ratio.
#include "compare/comparison.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "compare/batch.h"
#include "compare/decimal_separator.h"
#include "compare/display_argument.h"
#include "compare/output.h"
#include "engine/engine.h"
#include "tests/support/default_report.h"
#include "tests/support/linear_height_search.h"

namespace {

const engine::TExtended kInch254 = engine::kInternationalMillimetresPerInch;

// The texts for a given separator: "0,07" becomes "0.07" with a point.
std::string WithSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == ',') c = separator;
    }
    return text;
}

// The window's report for two entries: display 1, separator line, display 2.
std::vector<std::string> WindowReport(const std::string& entry1, int ratio1,
                                      const std::string& entry2, int ratio2, char separator) {
    std::vector<std::string> lines =
        engine::DisplayLines(1, engine::ComputeFigures(entry1, ratio1, separator), separator);
    lines.push_back(engine::SeparatorLine());
    for (auto& line :
         engine::DisplayLines(2, engine::ComputeFigures(entry2, ratio2, separator), separator)) {
        lines.push_back(line);
    }
    return lines;
}

constexpr const char* kEntries[] = {"29",       "42",    "0",    ",",      "0,07", "1",
                                    "21",       "43",    "10",   "32",     "50",   "99,5",
                                    "1E3",      " 55 ",  "-3",   "0,0001", "2,5",  "123456,789",
                                    "85899345", "1,5E7", "0,06", "7,77777"};

TEST(TextOutput, ReportLinesAreTheWindowsForFourThirdsAndSixteenNinths) {
    // ratio texts that must give the window's ratio indices exactly
    const std::vector<std::pair<std::string, int>> ratios = {
        {"@4:3", 0}, {"@16:9", 1}, {"", 1}, {"@1920x1080", 1}, {"@1024x768", 0}, {"@8:6", 0}};
    for (const char separator : {',', '.'}) {
        for (const char* raw1 : kEntries) {
            for (const auto& [ratioText, index] : ratios) {
                const std::string entry1 = WithSeparator(raw1, separator);
                const std::string entry2 = WithSeparator("42", separator);
                SCOPED_TRACE(entry1 + ratioText + " " + separator);
                const compare::TComparison c =
                    compare::Compare({entry1 + ratioText, entry2 + "@4:3"},
                                     {separator, engine::kMillimetresPerInch});
                const auto expected = WindowReport(entry1, index, entry2, 0, separator);
                const auto lines = compare::TextLines(c, separator);
                ASSERT_GT(lines.size(), expected.size());
                EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()),
                          expected);
                EXPECT_EQ(lines[expected.size()], "");
            }
        }
    }
}

TEST(TextOutput, DefaultEntriesGiveTheElevenLinesOfTheWindow) {
    const auto lines = compare::TextLines(compare::Compare({"29@4:3", "42"}, {',', 25}), ',');
    const std::vector<std::string> report(lines.begin(), lines.begin() + 11);
    EXPECT_EQ(report, orvalen_test::DefaultReportLines(','));
}

TEST(HeightSearch, AnyRatioFindsTheSmallestQualifyingWholeMillimetre) {
    const char* ratios[] = {"21:9",      "16:10",     "32:9", "3:2",   "2.35:1", "1.85",
                            "2560x1440", "3440x1440", "5:4",  "1:100", "100:1",  "9:16",
                            "1366x768",  "17:9",      "2.39", "1.001"};
    for (const char* ratio : ratios) {
        for (int tenths = 0; tenths <= 1200; tenths += 7) {
            const std::string text =
                std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "@" + ratio;
            SCOPED_TRACE(text);
            const compare::TSettings settings{'.', engine::kMillimetresPerInch};
            const compare::TComparedDisplay d =
                compare::ComputeDisplay(compare::ParseDisplay(text, '.'), settings);
            const engine::TMedidasDisplay& m = d.Figures;
            const engine::TMedidasDisplay reference = orvalen_test::LinearSearch(
                m.Diagonal, engine::SquaredDiagonal(m.Diagonal), m.Ratio);
            EXPECT_EQ(m.Found, reference.Found);
            EXPECT_EQ(m.Height, reference.Height);
            EXPECT_EQ(m.Width, reference.Width);
            EXPECT_EQ(m.Area, reference.Area);
        }
    }
}

TEST(DisplayArgument, RatiosAreTheDoublesOfTheirQuotients) {
    struct Row {
        const char* text;
        char separator;
        double ratio;
    };
    const Row rows[] = {
        {"1@4:3", '.', engine::kRatio4x3},
        {"1@16:9", '.', engine::kRatio16x9},
        {"1", '.', engine::kRatio16x9},
        {"1@1920x1080", '.', engine::kRatio16x9},
        {"1@3840X2160", '.', engine::kRatio16x9},
        {"1@2.35:1", '.', 2.35},
        {"1@2,35:1", ',', 2.35},
        {"1@2.35", '.', 2.35},
        {"1@1.85", '.', 1.85},
        {"1@21:9", '.', 21.0 / 9.0},
        {"1@1:100", '.', 0.01},
        {"1@100:1", '.', 100},
        {"1@+16:+9", '.', engine::kRatio16x9},
        {"1@1.6E1:9", '.', engine::kRatio16x9},
        {"1@0.1", '.', 0.1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(compare::ParseDisplay(row.text, row.separator).Ratio, row.ratio);
    }
}

TEST(DisplayArgument, UnitsAndTheInchGiveTheDiagonalInMillimetres) {
    struct Row {
        const char* text;
        engine::TExtended millimetresPerInch;
        double diagonal;
    };
    const Row rows[] = {
        {"55", 25, 1375},       {"55in", 25, 1375},       {"55IN", 25, 1375},
        {"140cm", 25, 1400},    {"140 cm", 25, 1400},     {"1000mm", 25, 1000},
        {"55", kInch254, 1397}, {"55in", kInch254, 1397}, {"140cm", kInch254, 1400},
        {"1E", 25, 25},         {"2e1cm", 25, 200},       {"0.5mm", 25, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const compare::TSettings settings{'.', row.millimetresPerInch};
        EXPECT_EQ(compare::ComputeDisplay(compare::ParseDisplay(row.text, '.'), settings)
                      .Figures.Diagonal,
                  row.diagonal);
    }
}

TEST(JsonOutput, ReadsBackToTheEnginesDoubles) {
    const std::vector<std::string> displays = {
        "29@4:3", "42", "43", "10", "0,07@4:3", "27@2560x1440", "34@21:9", "0", "123,456@1,85"};
    const compare::TComparison c = compare::Compare(displays, {',', 25});
    const nlohmann::json j = nlohmann::json::parse(compare::JsonText(compare::ToJson(c), true));
    ASSERT_EQ(j["displays"].size(), displays.size());
    for (std::size_t i = 0; i < displays.size(); ++i) {
        SCOPED_TRACE(displays[i]);
        const nlohmann::json& d = j["displays"][i];
        const compare::TComparedDisplay& expected = c.Displays[i];
        const engine::TMedidasDisplay& m = expected.Figures;
        EXPECT_EQ(d["input"], displays[i]);
        EXPECT_EQ(d["diagonal_mm"].get<double>(), m.Diagonal);
        EXPECT_EQ(d["ratio"].get<double>(), m.Ratio);
        EXPECT_EQ(d["found"].get<bool>(), m.Found);
        EXPECT_EQ(d["width_mm"].get<double>(), m.Width);
        EXPECT_EQ(d["height_mm"].get<double>(), m.Height);
        EXPECT_EQ(d["area_mm2"].get<std::int64_t>(), m.Area);
        if (m.Found) {
            EXPECT_EQ(d["side_by_side_diagonal_mm"].get<double>(), engine::SideBySideDiagonal(m));
            EXPECT_EQ(d["tile_diagonal_mm"].get<double>(), engine::TileDiagonal(m));
        } else {
            EXPECT_TRUE(d["side_by_side_diagonal_mm"].is_null());
        }
    }
    // 43 at 16:9: the exact product lies just below 495616.
    EXPECT_EQ(j["displays"][2]["area_mm2"], 495615);
    EXPECT_EQ(j["largest"], 9);  // 123.456 in
    EXPECT_EQ(j["displays"][5]["resolution"]["pixels_per_inch"].get<double>(),
              static_cast<double>(*c.Displays[5].PixelsPerInch));
}

TEST(Comparison, AreasWidthsAndHeightsAreTakenFromTheLargest) {
    const compare::TComparison c = compare::Compare({"29@4:3", "42", "29@4:3"}, {'.', 25});
    EXPECT_EQ(c.Largest, 1u);
    EXPECT_TRUE(c.LargestIsAlone);
    EXPECT_EQ(static_cast<double>(*c.Displays[0].AreaPercentOfLargest),
              static_cast<double>(engine::TExtended(100) * 252300 / 471511));
    EXPECT_EQ(*c.Displays[1].AreaPercentOfLargest, 100);
    EXPECT_EQ(c.Displays[0].WidthDifference, 580 - engine::TExtended(915.5555555555555));
    EXPECT_EQ(c.Displays[0].HeightDifference, -80);

    // Equal largest areas are outlined alike; with no area there is no percentage.
    EXPECT_FALSE(compare::Compare({"29@4:3", "29@4:3"}, {'.', 25}).LargestIsAlone);
    const compare::TComparison none = compare::Compare({"0", "-4"}, {'.', 25});
    EXPECT_FALSE(none.LargestIsAlone);
    EXPECT_FALSE(none.Displays[0].AreaPercentOfLargest.has_value());
}

TEST(Comparison, PixelDensityUsesTheChosenInch) {
    const auto ppi = [](const char* text, engine::TExtended inch) {
        const compare::TSettings settings{'.', inch};
        return *compare::ComputeDisplay(compare::ParseDisplay(text, '.'), settings).PixelsPerInch;
    };
    // sqrt(2560^2 + 1440^2) / 27 inches, whatever the inch: the inch cancels out.
    const double expected = std::sqrt(2560.0 * 2560 + 1440.0 * 1440) / 27;
    EXPECT_NEAR(static_cast<double>(ppi("27@2560x1440", 25)), expected, 1e-12);
    EXPECT_NEAR(static_cast<double>(ppi("27@2560x1440", kInch254)), expected, 1e-12);
    // 68.58 cm is 27 international inches but 27.432 of the program's.
    EXPECT_NEAR(static_cast<double>(ppi("68.58cm@2560x1440", kInch254)), expected, 1e-9);
    EXPECT_NEAR(static_cast<double>(ppi("68.58cm@2560x1440", 25)), expected * 27 / 27.432, 1e-9);
    EXPECT_FALSE(compare::ComputeDisplay(compare::ParseDisplay("0@1920x1080", '.'), {'.', 25})
                     .PixelsPerInch.has_value());
}

TEST(Messages, StayOnOneShortLine) {
    EXPECT_EQ(compare::Shown("27@4:3"), "27@4:3");
    EXPECT_EQ(compare::Shown("a\nb\tc\x01\x7f"), "a\\nb\\tc\\x01\\x7F");
    EXPECT_EQ(compare::Shown(std::string(500, '9')), std::string(200, '9') + "...");
    // "é" is two bytes: a cut never leaves half of it.
    const std::string shown = compare::Shown(std::string(199, 'a') + "\xC3\xA9" + "zzz");
    EXPECT_EQ(shown, std::string(199, 'a') + "...");
    EXPECT_EQ(engine::WithFinalPeriod("x"), "x.");
    EXPECT_EQ(engine::WithFinalPeriod("(x)"), "(x)");
    EXPECT_EQ(engine::WithFinalPeriod(""), "");
}

TEST(DecimalSeparator, TakesTheLocalesFirstCharacterWhenUsable) {
    EXPECT_EQ(compare::SeparatorFromDecimalPoint(","), ',');
    EXPECT_EQ(compare::SeparatorFromDecimalPoint("."), '.');
    EXPECT_EQ(compare::SeparatorFromDecimalPoint(""), '.');
    EXPECT_EQ(compare::SeparatorFromDecimalPoint(nullptr), '.');
    EXPECT_EQ(compare::SeparatorFromDecimalPoint("\xD9\xAB"), '.');  // Arabic decimal separator
    EXPECT_EQ(compare::SeparatorFromDecimalPoint("5"), '.');
    EXPECT_EQ(compare::SeparatorFromDecimalPoint(":"), '.');
}

TEST(DecimalSeparator, ReadingItLeavesTheGlobalLocaleAlone) {
    ASSERT_EQ(setenv("LC_ALL", "C", 1), 0);
    EXPECT_EQ(compare::ReadDecimalSeparator(), '.');
    EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), "C");
    ASSERT_EQ(setenv("LC_ALL", "C.UTF-8", 1), 0);
    EXPECT_EQ(compare::ReadDecimalSeparator(), '.');
    EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), "C");
    unsetenv("LC_ALL");
}

TEST(Batch, LinesAreBoundedAndSplitOnBlanks) {
    std::istringstream in(std::string(100, 'a') + "\nshort\r\n" + "last");
    std::string line;
    auto& buffer = *in.rdbuf();
    EXPECT_EQ(compare::ReadBoundedLine(buffer, line, 10), compare::LineRead::TooLong);
    EXPECT_EQ(line, "");
    EXPECT_LE(line.capacity(), 64u);
    EXPECT_EQ(compare::ReadBoundedLine(buffer, line, 10), compare::LineRead::Line);
    EXPECT_EQ(line, "short\r");
    EXPECT_EQ(compare::ReadBoundedLine(buffer, line, 10), compare::LineRead::Line);
    EXPECT_EQ(line, "last");
    EXPECT_EQ(compare::ReadBoundedLine(buffer, line, 10), compare::LineRead::End);

    EXPECT_EQ(compare::SplitFields(" 29@4:3\t\t42 \r"), (std::vector<std::string>{"29@4:3", "42"}));
    EXPECT_TRUE(compare::SplitFields(" \t").empty());
}

}  // namespace
