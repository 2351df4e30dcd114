// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The plan on paper against rectangles worked out by hand from the displays' figures.
#include "compare/plan_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compare/comparison.h"
#include "engine/viewing_geometry.h"

namespace {

using compare::Arrangement;

// With the inch of 25 mm, 29" 4:3 is 580 x 435 mm and 42" 16:9 is 8240/9 x 515 mm; the "0"
// between them has no height and no place on the plan.
constexpr double kWidth29 = 580;
constexpr double kHeight29 = 435;
constexpr double kWidth42 = 8240.0 / 9;
constexpr double kHeight42 = 515;
// Bezels of 10 left, 12 top, 6 right and 20 bottom make them 596 x 467 and 931.55... x 547.
constexpr engine::TBezels kBezels{10, 12, 6, 20};

compare::TComparison Compared(bool bezels, Arrangement arrangement = Arrangement::Row,
                              double gap = 0) {
    compare::TSettings settings('.', engine::kMillimetresPerInch);
    if (bezels) settings.Figures.Bezels = kBezels;
    settings.Figures.Arrange = arrangement;
    settings.Figures.Gap = gap;
    return compare::Compare({"29@4:3", "0", "42"}, settings);
}

void ExpectRect(const compare::TMillimetreRect& r, double left, double top, double width,
                double height) {
    EXPECT_DOUBLE_EQ(r.Left, left);
    EXPECT_DOUBLE_EQ(r.Top, top);
    EXPECT_DOUBLE_EQ(r.Width, width);
    EXPECT_DOUBLE_EQ(r.Height, height);
}

TEST(PlanLayout, OuterRectanglesOfEachArrangement) {
    struct Row {
        const char* name;
        bool bezels;
        Arrangement arrangement;
        double gap;
        double left29, top29, left42, top42;  // the outer rectangles' corners
        double width, height;                 // the extent
    };
    const double w29 = kWidth29 + 16, h29 = kHeight29 + 32;
    const double w42 = kWidth42 + 16, h42 = kHeight42 + 32;
    const Row rows[] = {
        // Centred across on the widest, standing on the tallest's bottom.
        {"stand", false, Arrangement::Stand, 0, (kWidth42 - kWidth29) / 2, 80, 0, 0, kWidth42,
         kHeight42},
        {"stand with bezels", true, Arrangement::Stand, 0, (w42 - w29) / 2, 80, 0, 0, w42, h42},
        // A gap is the row's only: the overlaid arrangements take none.
        {"stand with a gap", false, Arrangement::Stand, 20, (kWidth42 - kWidth29) / 2, 80, 0, 0,
         kWidth42, kHeight42},
        {"corner", false, Arrangement::Corner, 0, 0, 0, 0, 0, kWidth42, kHeight42},
        {"corner with bezels", true, Arrangement::Corner, 0, 0, 0, 0, 0, w42, h42},
        // Outer edges touching, bottoms aligned.
        {"row", false, Arrangement::Row, 0, 0, 80, kWidth29, 0, kWidth29 + kWidth42, kHeight42},
        {"row with bezels", true, Arrangement::Row, 0, 0, h42 - h29, w29, 0, w29 + w42, h42},
        {"row with a gap", false, Arrangement::Row, 20, 0, 80, 600, 0, 600 + kWidth42, kHeight42},
        {"row with bezels and a gap", true, Arrangement::Row, 12.5, 0, 80, 608.5, 0, 608.5 + w42,
         h42},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const compare::TComparison c = Compared(row.bezels);
        const compare::TPlanLayout layout = compare::LayOutPlan(c, row.arrangement, row.gap);
        ASSERT_EQ(layout.Displays.size(), 2u);
        EXPECT_EQ(layout.WithBezels, row.bezels);
        const compare::TPlacedDisplay& d29 = layout.Displays[0];
        const compare::TPlacedDisplay& d42 = layout.Displays[1];
        EXPECT_EQ(d29.Display, 0u);
        EXPECT_EQ(d42.Display, 2u);
        const double frame = row.bezels ? 1 : 0;
        ExpectRect(d29.Outer, row.left29, row.top29, kWidth29 + 16 * frame, kHeight29 + 32 * frame);
        ExpectRect(d42.Outer, row.left42, row.top42, kWidth42 + 16 * frame, kHeight42 + 32 * frame);
        // The screen inside its bezels: 10 from the left, 12 from the top.
        ExpectRect(d29.Screen, row.left29 + 10 * frame, row.top29 + 12 * frame, kWidth29,
                   kHeight29);
        ExpectRect(d42.Screen, row.left42 + 10 * frame, row.top42 + 12 * frame, kWidth42,
                   kHeight42);
        EXPECT_DOUBLE_EQ(static_cast<double>(layout.Extent.Width), row.width);
        EXPECT_DOUBLE_EQ(static_cast<double>(layout.Extent.Height), row.height);
        // 42" has the largest area, alone.
        EXPECT_FALSE(d29.Largest);
        EXPECT_TRUE(d42.Largest);
        EXPECT_FALSE(d29.Content || d42.Content);
    }
}

TEST(PlanLayout, TheComparisonsOwnArrangementIsTheDefault) {
    const compare::TPlanLayout corner = compare::LayOutPlan(Compared(true, Arrangement::Corner));
    EXPECT_EQ(corner.Displays[0].Outer.Top, 0);
    // orvalen-compare's default is the row.
    compare::TSettings settings('.', engine::kMillimetresPerInch);
    const compare::TPlanLayout row =
        compare::LayOutPlan(compare::Compare({"29@4:3", "42"}, settings));
    EXPECT_EQ(row.Displays[1].Outer.Left, kWidth29);
    EXPECT_EQ(row.Displays[0].Outer.Top, 80);
}

TEST(PlanLayout, TheRowFiguresAreTheRowsExtent) {
    // Without a gap, the engine's row of the same displays to the last digit.
    const compare::TComparison touching = Compared(true);
    const engine::TMedidasDisplay found[] = {touching.Displays[0].Figures,
                                             touching.Displays[2].Figures};
    const engine::TSize engineRow = engine::DisplayRow(found, kBezels);
    ASSERT_TRUE(touching.Row.has_value());
    EXPECT_EQ(touching.Row->Size.Width, engineRow.Width);
    EXPECT_EQ(touching.Row->Size.Height, engineRow.Height);
    EXPECT_EQ(compare::LayOutPlan(touching, Arrangement::Row, 0).Extent.Width, engineRow.Width);
    // With one, one gap between the two, whatever the drawing's arrangement.
    const compare::TComparison apart = Compared(true, Arrangement::Stand, 20);
    ASSERT_TRUE(apart.Row.has_value());
    EXPECT_DOUBLE_EQ(static_cast<double>(apart.Row->Size.Width), 596 + 20 + kWidth42 + 16);
    EXPECT_EQ(apart.Row->Size.Height, 547);
}

TEST(PlanLayout, TheContentSitsCentredOnItsScreen) {
    compare::TSettings settings('.', engine::kMillimetresPerInch);
    settings.Figures.Bezels = kBezels;
    settings.Figures.Content = compare::TRatioArgument{2.39, "2.39:1"};
    settings.Figures.Arrange = Arrangement::Stand;
    const compare::TPlanLayout layout =
        compare::LayOutPlan(compare::Compare({"29@4:3", "42"}, settings));
    ASSERT_EQ(layout.Displays.size(), 2u);
    // 2.39:1 is wider than both: letter-boxed, as wide as each screen, a bar above and below.
    for (const compare::TPlacedDisplay& d : layout.Displays) {
        SCOPED_TRACE(d.Display);
        ASSERT_TRUE(d.Content.has_value());
        const double height = d.Screen.Width / 2.39;
        ExpectRect(*d.Content, d.Screen.Left, d.Screen.Top + (d.Screen.Height - height) / 2,
                   d.Screen.Width, height);
    }
    // The 29" screen on the stand: 167.77... + 10 across, 80 + 12 down.
    ExpectRect(layout.Displays[0].Screen, (kWidth42 - kWidth29) / 2 + 10, 92, kWidth29, kHeight29);
}

TEST(PlanLayout, EqualLargestAreasAreNeitherTheLargestAndNoFiguresNoPlan) {
    compare::TSettings settings('.', engine::kMillimetresPerInch);
    const compare::TPlanLayout twins =
        compare::LayOutPlan(compare::Compare({"29@4:3", "29@4:3"}, settings));
    ASSERT_EQ(twins.Displays.size(), 2u);
    EXPECT_FALSE(twins.Displays[0].Largest || twins.Displays[1].Largest);
    const compare::TPlanLayout none = compare::LayOutPlan(compare::Compare({"0"}, settings));
    EXPECT_TRUE(none.Displays.empty());
    EXPECT_EQ(none.Extent.Width, 0);
    EXPECT_EQ(none.Extent.Height, 0);
}

}  // namespace
