// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/display_units.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"

namespace {

TEST(DisplayUnits, TheProgramsInchGivesTheEntrysDiagonal) {
    for (const char* text : {"29", "42", "0,07", "1,3E2", "85899345", "0,0001", "123,456789"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::DiagonalFromValue(engine::StrToFloat(text, ','), 25),
                  engine::DiagonalFromEntry(text, ','));
    }
    EXPECT_EQ(engine::DiagonalFromValue(55, engine::kInternationalMillimetresPerInch), 1397);
    EXPECT_EQ(engine::DiagonalFromValue(14, engine::kMillimetresPerCentimetre), 140);
    EXPECT_THROW(engine::DiagonalFromValue(engine::TExtended(1e307) * 10, 25),
                 engine::FloatingPointOverflow);
}

TEST(DisplayUnits, LimitIsTheLastWholeUnitTheSearchAccepts) {
    struct Row {
        engine::LengthUnit unit;
        engine::TExtended inch;
        engine::TExtended limit;
        const char* message;
    };
    const Row rows[] = {
        {engine::LengthUnit::Inch, 25, 85899345,
         "Diagonal too large: the limit is 85899345 inches"},
        {engine::LengthUnit::Inch, engine::kInternationalMillimetresPerInch, 84546600,
         "Diagonal too large: the limit is 84546600 inches"},
        {engine::LengthUnit::Centimetre, 25, 214748364,
         "Diagonal too large: the limit is 214748364 centimetres"},
        {engine::LengthUnit::Millimetre, 25, 2147483647,
         "Diagonal too large: the limit is 2147483647 millimetres"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        const engine::TExtended perUnit = engine::MillimetresPerUnit(row.unit, row.inch);
        EXPECT_EQ(engine::DiagonalLimitInUnits(perUnit), row.limit);
        const double inside = engine::DiagonalFromValue(row.limit, perUnit);
        EXPECT_NO_THROW(engine::SearchFigures(inside, engine::SquaredDiagonal(inside), 1));
        const double beyond = engine::DiagonalFromValue(row.limit + 1, perUnit);
        EXPECT_THROW(engine::SearchFigures(beyond, engine::SquaredDiagonal(beyond), 1),
                     engine::DiagonalTooLarge);
        EXPECT_STREQ(engine::DiagonalTooLargeInUnit(row.unit, row.inch).what(), row.message);
    }
    EXPECT_STREQ(engine::DiagonalTooLargeInUnit(engine::LengthUnit::Inch, 25).what(),
                 engine::DiagonalTooLarge().what());
}

TEST(DisplayUnits, FigureLinesInAnotherInchChangeOnlyTheInches) {
    for (const char* text : {"29", "42", "0", "0,07", "1E6"}) {
        for (int ratio : {0, 1}) {
            SCOPED_TRACE(text);
            const engine::TMedidasDisplay m = engine::ComputeFigures(text, ratio, ',');
            EXPECT_EQ(engine::FigureLines(2, m, ',', 25), engine::FigureLines(2, m, ','));
        }
    }
    const engine::TMedidasDisplay m = engine::ComputeFigures("29", 0, ',');
    const auto lines = engine::FigureLines(1, m, ',', engine::kInternationalMillimetresPerInch);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Largura Display1: 580 mm");
    EXPECT_EQ(lines[2], "Dois lado a lado teriam diagonal de: 1238,88 mm (48,77\")");
    EXPECT_EQ(lines[3], "Quatro em tile teriam diagonal de: 1450,00 mm (57,09\")");
}

}  // namespace

namespace {

TEST(DisplayUnits, SymbolsAreReadInAnyCaseAndWrittenSmall) {
    struct Row {
        const char* text;
        std::optional<engine::LengthUnit> unit;
    };
    const Row rows[] = {
        {"in", engine::LengthUnit::Inch},
        {"IN", engine::LengthUnit::Inch},
        {"cm", engine::LengthUnit::Centimetre},
        {"Cm", engine::LengthUnit::Centimetre},
        {"mm", engine::LengthUnit::Millimetre},
        {"mM", engine::LengthUnit::Millimetre},
        {"", std::nullopt},
        {"cm ", std::nullopt},
        {"ft", std::nullopt},
        {"inch", std::nullopt},
        {"m", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(engine::UnitOfSymbol(row.text), row.unit);
    }
    const struct {
        engine::LengthUnit unit;
        const char* symbol;
        const char* plural;
    } words[] = {
        {engine::LengthUnit::Inch, "in", "inches"},
        {engine::LengthUnit::Centimetre, "cm", "centimetres"},
        {engine::LengthUnit::Millimetre, "mm", "millimetres"},
    };
    for (const auto& row : words) {
        SCOPED_TRACE(row.symbol);
        EXPECT_STREQ(engine::UnitSymbol(row.unit), row.symbol);
        EXPECT_STREQ(engine::UnitPluralName(row.unit), row.plural);
    }
}

}  // namespace
