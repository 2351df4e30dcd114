// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/figure_options.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/display_units.h"

namespace {

const engine::TExtended kInch254 = engine::kInternationalMillimetresPerInch;

TEST(FigureOptions, DistancesAreMillimetresInTheirUnitAndTheRunsInch) {
    struct Row {
        const char* text;
        char separator;
        engine::TExtended inch;
        double millimetres;
        bool inInches;
    };
    const Row rows[] = {
        {"2.5m", '.', 25, 2500, false},
        {"80cm", '.', 25, 800, false},
        {"700mm", '.', 25, 700, false},
        {"100in", '.', 25, 2500, true},
        {"100in", '.', kInch254, 2540, true},
        {"98in", '.', kInch254, 2489.2, true},  // the double nearest to 98 x 25.4
        {"2,5 M", ',', 25, 2500, false},
        {"0.1mm", '.', 25, 0.1, false},
        {"1E3CM", '.', 25, 10000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const compare::TDistance d = compare::ParseDistance(row.text, row.separator, row.inch);
        EXPECT_EQ(d.Millimetres, row.millimetres);
        EXPECT_EQ(d.InInches, row.inInches);
    }
    for (const char* bad : {"", "80", "m", "80 ", "80ft", "80 m m", "0m", "-1m", "0in", "1e400m",
                            "nanm", "infm", "2,5m"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(compare::ParseDistance(bad, '.', 25), compare::InputError);
    }
}

TEST(FigureOptions, AnglesLieStrictlyBetweenZeroAndHalfATurn) {
    EXPECT_EQ(compare::ParseAngle("22.5", '.'), 22.5);
    EXPECT_EQ(compare::ParseAngle("22,5", ','), 22.5);
    EXPECT_EQ(compare::ParseAngle("179.99", '.'), 179.99);
    for (const char* bad : {"0", "-0", "180", "-30", "nan", "inf", "30deg", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(compare::ParseAngle(bad, '.'), compare::InputError);
    }
}

TEST(FigureOptions, BezelsAreOneWidthOrFourSides) {
    struct Row {
        const char* text;
        char separator;
        engine::TBezels bezels;
    };
    const Row rows[] = {
        {"5", '.', {5, 5, 5, 5}},
        {"10,12,10,20", '.', {10, 12, 10, 20}},
        {"10;12;10;20", '.', {10, 12, 10, 20}},
        {"1.5,0,2.25,0", '.', {1.5, 0, 2.25, 0}},
        // With the comma as decimal separator the sides are separated by ";".
        {"1,5", ',', {1.5, 1.5, 1.5, 1.5}},
        {"10,5;12;10,5;20", ',', {10.5, 12, 10.5, 20}},
        {"0", '.', {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const engine::TBezels b = compare::ParseBezels(row.text, row.separator);
        EXPECT_EQ(b.Left, row.bezels.Left);
        EXPECT_EQ(b.Top, row.bezels.Top);
        EXPECT_EQ(b.Right, row.bezels.Right);
        EXPECT_EQ(b.Bottom, row.bezels.Bottom);
    }
    for (const char* bad : {"", "-1", "1,2", "1,2,3", "1,2,3,4,5", "1,,2,3", "1,2,-3,4", "inf",
                            "nan", "5mm", "1;2,3;4"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(compare::ParseBezels(bad, '.'), compare::InputError);
    }
    EXPECT_THROW(compare::ParseBezels("1,5,2", ','), compare::InputError);
}

TEST(FigureOptions, GapsAreZeroOrMoreMillimetres) {
    EXPECT_EQ(compare::ParseGap("20", '.'), 20);
    EXPECT_EQ(compare::ParseGap("2,5", ','), 2.5);
    EXPECT_EQ(compare::ParseGap("0", '.'), 0);
    EXPECT_FALSE(std::signbit(compare::ParseGap("-0", '.')));
    for (const char* bad : {"", "-1", "-0.5", "inf", "nan", "1e400", "20mm", "2,5", "1,2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(compare::ParseGap(bad, '.'), compare::InputError);
    }
}

TEST(FigureOptions, ArrangementsReadBackByName) {
    struct Row {
        const char* name;
        compare::Arrangement arrangement;
    };
    const Row rows[] = {{"stand", compare::Arrangement::Stand},
                        {"corner", compare::Arrangement::Corner},
                        {"row", compare::Arrangement::Row}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(compare::ArrangementNamed(row.name), row.arrangement);
        EXPECT_STREQ(compare::ArrangementName(row.arrangement), row.name);
    }
    for (const char* unknown : {"", "Row", "rows", " stand", "side"}) {
        EXPECT_FALSE(compare::ArrangementNamed(unknown).has_value()) << unknown;
    }
}

}  // namespace
