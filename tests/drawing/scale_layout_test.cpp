// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/scale_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using drawing::clBlue;
using drawing::clRed;
using drawing::TColor;
using drawing::TDrawingModel;

// Checks how two display rectangles, their captions, their outline colours and the window around
// them are laid out in a TDrawingModel. RunLayout drives the whole sequence through LayOutDrawing
// and a TModelLayout, while TRecordedSteps replaces the steps with a log so that their choice and
// order can be seen alone. The remaining tests call single steps on hand-built models, with places
// a whole run would not produce, to pin down rounding, ties and the limits of 32-bit coordinates.
// Most expectations sit in constexpr tables read by one loop per test, with no state shared
// between rows.
struct Size {
    std::int32_t Width;
    std::int32_t Height;
};

// Pairs the two coordinates that a step may change, so that a table row can state an expected
// place apart from the size, which the layout leaves as it was.
struct Point {
    std::int32_t Left;
    std::int32_t Top;
};

// A comparison run's layout: both rectangles at left 10, top 50 with their new sizes, then
// the layout steps in the run's order; the captions keep the design's 13-pixel height.
TDrawingModel RunLayout(Size display1, Size display2, std::int64_t area1, std::int64_t area2,
                        bool centre) {
    // Whatever is not set below, such as the option group's bounds and the caption heights, keeps
    // the model's defaults, and the window and caption figures in kLayoutCases depend on those.
    TDrawingModel model;
    model.ChkCentralizar = centre;
    model.ShapeDisplay1.Left = model.ShapeDisplay2.Left = drawing::kShapeStartLeft;
    model.ShapeDisplay1.Top = model.ShapeDisplay2.Top = drawing::kShapeStartTop;
    model.ShapeDisplay1.Width = display1.Width;
    model.ShapeDisplay1.Height = display1.Height;
    model.ShapeDisplay2.Width = display2.Width;
    model.ShapeDisplay2.Height = display2.Height;

    // The steps take no model argument, so the layout object works on this local one. It has to be
    // built before the run and the model read only after it.
    drawing::TModelLayout layout(model);
    drawing::LayOutDrawing(model, area1, area2, ',', layout);
    return model;
}

// Shape elements convert to their TBounds base here, so the same helper serves both rectangles;
// the outline colour plays no part.
Point PlaceOf(const drawing::TBounds& b) { return {b.Left, b.Top}; }

// One complete run: the inputs up to centre, then the state expected after the last step. Rows are
// filled by position, so a new or moved field shifts the meaning of every value after it.
struct LayoutCase {
    const char* name;
    Size display1;
    Size display2;
    std::int64_t area1;
    std::int64_t area2;
    bool centre;
    // Final place, after both alignment and centring. In the first row display 1 gets top 50 +
    // (515 - 435) / 2 = 90 and left 10 + (915 - 580) / 2.0 = 177.5, cut to 177.
    Point display1At;
    Point display2At;
    // Width is the larger of the wider rectangle's right edge and the option group's, plus 10;
    // height is the taller rectangle's bottom plus 40. For the first row that is 10 + 915 + 10 =
    // 935 and 50 + 515 + 40 = 605.
    Size window;
    TColor colour1;
    TColor colour2;
    // Captions start 20 to the right of their rectangle. Caption 1 shares its rectangle's top, and
    // caption 2 ends on its rectangle's bottom edge: 50 + 515 - 13 = 552 in the first row.
    Point caption1At;
    Point caption2At;
};

// Sizes and areas are the engine's figures for the typed diagonals named in each row.
// clang-format off
constexpr LayoutCase kLayoutCases[] = {
    {"29 4:3 and 42 16:9, centred: display 1 moves into display 2", {580, 435}, {915, 515},
     252300, 471511, true, {177, 90}, {10, 50}, {935, 605}, clBlue, clRed, {197, 90}, {30, 552}},
    {"29 4:3 and 42 16:9, not centred", {580, 435}, {915, 515}, 252300, 471511, false,
     {10, 90}, {10, 50}, {935, 605}, clBlue, clRed, {30, 90}, {30, 552}},
    {"two equal displays stay put, both blue", {580, 435}, {580, 435}, 252300, 252300, true,
     {10, 50}, {10, 50}, {600, 525}, clBlue, clBlue, {30, 50}, {30, 472}},
    {"display 1 larger, centred: display 2 moves into display 1", {1089, 613}, {420, 315},
     668033, 132300, true, {10, 50}, {344, 199}, {1109, 703}, clRed, clBlue, {30, 50},
     {364, 501}},
    {"display 1 larger, not centred", {1089, 613}, {420, 315}, 668033, 132300, false,
     {10, 50}, {10, 199}, {1109, 703}, clRed, clBlue, {30, 50}, {30, 501}},
    {"display 1 wider but shorter is only aligned vertically", {698, 393}, {580, 435}, 274575,
     252300, true, {10, 71}, {10, 50}, {718, 525}, clRed, clBlue, {30, 71}, {30, 472}},
    {"rectangles narrower than the option groups", {218, 123}, {420, 315}, 26895, 132300,
     true, {111, 146}, {10, 50}, {507, 405}, clBlue, clRed, {131, 146}, {30, 352}},
    {"display 1 entry 0 keeps the designed 193 x 161 with area 0", {193, 161}, {915, 515}, 0,
     471511, true, {371, 227}, {10, 50}, {935, 605}, clBlue, clRed, {391, 227}, {30, 552}},
    // Odd differences both ways: halves of 100.5 and 50.5 truncate down.
    {"odd differences truncate the halves", {100, 100}, {201, 201}, 10000, 40401, true,
     {60, 100}, {10, 50}, {507, 291}, clBlue, clRed, {80, 100}, {30, 238}},
    {"odd differences, display 2 smaller", {201, 201}, {100, 100}, 40401, 10000, true,
     {10, 50}, {60, 100}, {507, 291}, clRed, clBlue, {30, 50}, {80, 187}},
};
// clang-format on

TEST(ScaleLayout, WholeRunLaysOutRectanglesWindowColoursAndCaptions) {
    for (const auto& c : kLayoutCases) {
        // Names the row in any failure message. Together with EXPECT, which does not stop the
        // test, one run reports all the rows that fail.
        SCOPED_TRACE(c.name);
        const TDrawingModel m = RunLayout(c.display1, c.display2, c.area1, c.area2, c.centre);

        EXPECT_EQ(PlaceOf(m.ShapeDisplay1).Left, c.display1At.Left);
        EXPECT_EQ(PlaceOf(m.ShapeDisplay1).Top, c.display1At.Top);
        EXPECT_EQ(PlaceOf(m.ShapeDisplay2).Left, c.display2At.Left);
        EXPECT_EQ(PlaceOf(m.ShapeDisplay2).Top, c.display2At.Top);
        // Sizes are the run's, never the layout's.
        EXPECT_EQ(m.ShapeDisplay1.Width, c.display1.Width);
        EXPECT_EQ(m.ShapeDisplay1.Height, c.display1.Height);
        EXPECT_EQ(m.ShapeDisplay2.Width, c.display2.Width);
        EXPECT_EQ(m.ShapeDisplay2.Height, c.display2.Height);

        // The window is sized before the centring step, yet the figures still hold afterwards: a
        // rectangle is centred only when it is smaller both ways, so it stays within the larger
        // one.
        EXPECT_EQ(m.Form2.Width, c.window.Width);
        EXPECT_EQ(m.Form2.Height, c.window.Height);
        EXPECT_EQ(m.ShapeDisplay1.PenColor, c.colour1);
        EXPECT_EQ(m.ShapeDisplay2.PenColor, c.colour2);

        EXPECT_EQ(m.lblInfoDisplay1.Left, c.caption1At.Left);
        EXPECT_EQ(m.lblInfoDisplay1.Top, c.caption1At.Top);
        EXPECT_EQ(m.lblInfoDisplay2.Left, c.caption2At.Left);
        EXPECT_EQ(m.lblInfoDisplay2.Top, c.caption2At.Top);
    }
}

// The steps in the order LayOutDrawing calls them, which the drawing window follows too.
class TRecordedSteps final : public drawing::TLayoutSteps {
public:
    // Logs the call and leaves the model alone, so the order seen by the test cannot be influenced
    // by what a real step would have changed.
    void AlinharDisplay1() override { calls.push_back("AlinharDisplay1"); }
    void AlinharDisplay2() override { calls.push_back("AlinharDisplay2"); }
    void AjustarTamanhoForm() override { calls.push_back("AjustarTamanhoForm"); }
    // The arguments go into the log entry as well, which shows that both areas and the separator
    // arrive unchanged and in the right order. The expression starts from a string, so the
    // separator is appended as a character and not added as a number.
    void AtualizarCoresELegendas(std::int64_t area1, std::int64_t area2, char separator) override {
        calls.push_back("AtualizarCoresELegendas " + std::to_string(area1) + " " +
                        std::to_string(area2) + " " + separator);
    }
    void PosicionarInfoDisplays() override { calls.push_back("PosicionarInfoDisplays"); }
    void CentralizarTelaMenor() override { calls.push_back("CentralizarTelaMenor"); }

    // Grows by one entry per call and is never cleared, hence a new recorder is needed for each
    // run that is compared.
    std::vector<std::string> calls;
};

TEST(ScaleLayout, AlignsTheShorterRectangleThenSizesColoursPlacesAndCentres) {
    // Only the heights select the alignment step. Display 2 is the one moved when it is strictly
    // shorter; a tie goes to AlinharDisplay1.
    const struct {
        const char* name;
        std::int32_t height1;
        std::int32_t height2;
        const char* alignment;
    } cases[] = {
        {"display 2 shorter", 613, 315, "AlinharDisplay2"},
        {"display 1 shorter", 435, 515, "AlinharDisplay1"},
        {"equal heights", 435, 435, "AlinharDisplay1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDrawingModel model;
        model.ShapeDisplay1.Height = c.height1;
        model.ShapeDisplay2.Height = c.height2;
        TRecordedSteps steps;
        // The areas 7 and 9 are unrelated to the heights: they only have to differ from each
        // other, so that swapped arguments would show up in the log.
        drawing::LayOutDrawing(model, 7, 9, ',', steps);
        const std::vector<std::string> expected{
            c.alignment,
            "AjustarTamanhoForm",
            "AtualizarCoresELegendas 7 9 ,",
            "PosicionarInfoDisplays",
            "CentralizarTelaMenor",
        };
        // Comparing the whole vector also catches an extra, missing or repeated step, not just a
        // wrong order.
        EXPECT_EQ(steps.calls, expected);
    }
}

// The window measures the captions once they are written; they are placed with that height.
TEST(ScaleLayout, PlacesTheCaptionsWithTheHeightMeasuredOnceTheyAreWritten) {
    TDrawingModel model;
    // With the box checked, CentralizarTelaMenor would place the captions a second time and could
    // hide a first placement made with the old height. Unchecked, the final top comes from
    // PosicionarInfoDisplays alone.
    model.ChkCentralizar = false;
    model.ShapeDisplay1 = {{10, 50, 580, 435}, clRed};
    model.ShapeDisplay2 = {{10, 50, 915, 515}, clRed};
    std::string measured;
    // The callback stands in for the window's text measurement. It copies the caption it finds,
    // proving that the text was already written, and then sets a height other than the design's
    // 13.
    drawing::TModelLayout layout(model, [&](TDrawingModel& m) {
        measured = m.lblInfoDisplay2.Caption;
        m.lblInfoDisplay2.Height = 17;
    });
    drawing::LayOutDrawing(model, 252300, 471511, ',', layout);
    EXPECT_EQ(measured, "Display 2 - Area: 471511 mm2");
    // Display 2 is the taller one and keeps top 50, so the result is 548. A placement made before
    // the measurement would have given 552.
    EXPECT_EQ(model.lblInfoDisplay2.Top, 50 + 515 - 17);
}

TEST(ScaleLayout, RunLeavesTheWindowPositionAlone) {
    // RunLayout also starts from a default model and never sets the window's place, so an
    // untouched default is the right thing to compare with.
    const TDrawingModel before;
    const TDrawingModel m = RunLayout({580, 435}, {915, 515}, 252300, 471511, true);
    EXPECT_EQ(m.Form2.Left, before.Form2.Left);
    EXPECT_EQ(m.Form2.Top, before.Form2.Top);
}

// The alignment truncates the whole sum toward zero, not the half alone, and not downward:
// the cases put the shorter rectangle's top where the two differ.
struct AlignCase {
    const char* name;
    std::int32_t referenceTop;
    std::int32_t referenceHeight;
    std::int32_t movedHeight;
    // The reference top plus half the height difference, cut toward zero as one sum. For -20 with
    // heights 15 and 10 that is -20 + 2.5 = -17.5, giving -17; rounding down, or cutting the half
    // to 2 first, would both give -18.
    std::int32_t expectedTop;
};

// clang-format off
constexpr AlignCase kAlignCases[] = {
    {"even difference", 50, 613, 315, 199},
    {"odd difference: 50 + 80.5", 50, 336, 175, 130},
    {"negative half: 50 - 10.5 is 39.5, not 40", 50, 161, 182, 39},
    {"negative sum truncates toward zero: -20 - 1.5", -20, 10, 13, -21},
    {"negative sum, positive half: -20 + 2.5", -20, 15, 10, -17},
};
// clang-format on

// Aligns the moved rectangle on the reference one for every case, display 1 starting at left 30
// and display 2 at left 70.
void ExpectAlignments(void (*align)(TDrawingModel&),
                      drawing::TShapeElement TDrawingModel::*reference,
                      drawing::TShapeElement TDrawingModel::*moved) {
    for (const auto& c : kAlignCases) {
        SCOPED_TRACE(c.name);
        TDrawingModel m;
        // The two left edges must differ at the start, otherwise the check that display 2 takes
        // over display 1's edge would pass without anything being copied.
        m.ShapeDisplay1.Left = 30;
        m.ShapeDisplay2.Left = 70;
        (m.*reference).Top = c.referenceTop;
        (m.*reference).Height = c.referenceHeight;
        (m.*moved).Top = 7;
        (m.*moved).Height = c.movedHeight;
        align(m);
        // The moved rectangle started at top 7, which no row expects, so a step that left it alone
        // would fail here.
        EXPECT_EQ((m.*moved).Top, c.expectedTop);
        EXPECT_EQ((m.*reference).Top, c.referenceTop);
        // As designed, display 2 takes display 1's left edge whichever of them moves.
        EXPECT_EQ(m.ShapeDisplay1.Left, 30);
        EXPECT_EQ(m.ShapeDisplay2.Left, 30);
    }
}

TEST(ScaleLayout, AlinharDisplay2CentresDisplay2OnDisplay1) {
    ExpectAlignments(drawing::AlinharDisplay2, &TDrawingModel::ShapeDisplay1,
                     &TDrawingModel::ShapeDisplay2);
}

// Mirrors the previous test with the roles swapped: the vertical reference is now display 2, while
// the left edge still comes from display 1.
TEST(ScaleLayout, AlinharDisplay1CentresDisplay1OnDisplay2) {
    ExpectAlignments(drawing::AlinharDisplay1, &TDrawingModel::ShapeDisplay2,
                     &TDrawingModel::ShapeDisplay1);
}

// Window sizing from rectangles placed away from the run's positions, so that "the taller"
// and "the wider" differ from "the lower" and "the further right".
struct WindowCase {
    const char* name;
    drawing::TBounds display1;
    drawing::TBounds display2;
    // Bounds of the option group, whose right edge sets a minimum window width. At left 336 and
    // width 161 it ends at 497, so the window is at least 507 wide.
    drawing::TBounds options;
    // Derived from the rectangle with the greater extent, not the one reaching furthest. In the
    // first row display 1 ends at 400, but display 2 is taller, so the height is 50 + 200 + 40 =
    // 290. On a tie display 2 is used, even where display 1 ends further out.
    Size expected;
};

// clang-format off
constexpr WindowCase kWindowCases[] = {
    {"the taller rectangle decides, not the lower edge", {10, 300, 100, 100},
     {10, 50, 100, 200}, {336, 8, 161, 33}, {507, 290}},
    {"display 1 taller", {10, 20, 100, 300}, {10, 400, 100, 200}, {336, 8, 161, 33},
     {507, 360}},
    {"equal heights: display 2 decides", {10, 300, 100, 200}, {10, 50, 100, 200},
     {336, 8, 161, 33}, {507, 290}},
    {"the wider rectangle decides, not the right edge", {700, 50, 100, 10}, {10, 50, 600, 10},
     {336, 8, 161, 33}, {620, 100}},
    {"display 1 wider", {10, 50, 600, 10}, {700, 50, 100, 10}, {336, 8, 161, 33},
     {620, 100}},
    {"equal widths: display 2 decides", {900, 50, 600, 10}, {10, 50, 600, 10},
     {336, 8, 161, 33}, {620, 100}},
    {"right edge equal to the option group's", {10, 50, 487, 10}, {10, 50, 100, 10},
     {336, 8, 161, 33}, {507, 100}},
    {"the option group's right edge is read from the model", {10, 50, 100, 10},
     {10, 50, 100, 10}, {600, 8, 161, 33}, {771, 100}},
};
// clang-format on

TEST(ScaleLayout, AjustarTamanhoFormFitsTheTallerAndWiderRectangle) {
    for (const auto& c : kWindowCases) {
        SCOPED_TRACE(c.name);
        TDrawingModel m;
        // Assigning through the base replaces the four bounds and keeps the shape's outline
        // colour.
        static_cast<drawing::TBounds&>(m.ShapeDisplay1) = c.display1;
        static_cast<drawing::TBounds&>(m.ShapeDisplay2) = c.display2;
        m.rgpAspectoImagem = c.options;
        // Called without an alignment step first, which would move the rectangles and remove the
        // differences between size and edge that the rows rely on.
        drawing::AjustarTamanhoForm(m);
        EXPECT_EQ(m.Form2.Width, c.expected.Width);
        EXPECT_EQ(m.Form2.Height, c.expected.Height);
    }
}

TEST(ScaleLayout, CoordinatesBeyondThe32BitRangeStopAtItsEnds) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    TDrawingModel m;
    // Left plus width and top plus height each come to nearly twice the 32-bit maximum, so the
    // sums need a wider type and then a clamp. Wrapping round would give a negative window size.
    m.ShapeDisplay1 = {{kMax - 5, kMax - 100, kMax - 7, kMax - 3}, clBlue};
    m.ShapeDisplay2 = {{0, 0, 10, 10}, clBlue};
    drawing::AjustarTamanhoForm(m);
    EXPECT_EQ(m.Form2.Width, kMax);
    EXPECT_EQ(m.Form2.Height, kMax);

    // A height above zero is needed for the lower limit: caption 2's top becomes the minimum + 0 -
    // 13, which lies below the range.
    m.lblInfoDisplay2.Height = 13;
    m.ShapeDisplay2 = {{kMax - 5, kMin, 10, 0}, clBlue};
    drawing::PosicionarInfoDisplays(m);
    // Display 1 still has its left edge 5 below the maximum from above, so the 20-pixel indent is
    // enough to pass the end of the range.
    EXPECT_EQ(m.lblInfoDisplay1.Left, kMax);
    EXPECT_EQ(m.lblInfoDisplay2.Left, kMax);
    EXPECT_EQ(m.lblInfoDisplay2.Top, kMin);

    // The largest possible difference of heights.
    m.ShapeDisplay1 = {{0, kMax, 1, kMax}, clBlue};
    // The height difference is maximum minus minimum, 4294967295, which already overflows 32 bits
    // before it is halved. Adding half of it to a top at the maximum goes past the range again, so
    // the result stops at the maximum.
    m.ShapeDisplay2 = {{0, 0, 1, kMin}, clBlue};
    drawing::AlinharDisplay2(m);
    EXPECT_EQ(m.ShapeDisplay2.Top, kMax);
}

// The strictly larger area gets red and the other blue; with equal areas, zero included, neither
// counts as larger and both are blue.
struct ColourCase {
    const char* name;
    std::int64_t area1;
    std::int64_t area2;
    TColor colour1;
    TColor colour2;
};

// A double carries 53 significant bits, so 2^60 and 2^60 + 1 convert to the same value. Rows built
// on this constant come out blue and blue if the areas are compared as floating point.
constexpr std::int64_t kBeyondDoublePrecision = std::int64_t{1} << 60;

// clang-format off
constexpr ColourCase kColourCases[] = {
    {"display 1 larger", 668033, 132300, clRed, clBlue},
    {"display 2 larger", 252300, 471511, clBlue, clRed},
    {"equal areas", 252300, 252300, clBlue, clBlue},
    {"both empty", 0, 0, clBlue, clBlue},
    {"one square millimetre more, display 1", 252301, 252300, clRed, clBlue},
    {"areas a double cannot tell apart, display 1 larger", kBeyondDoublePrecision + 1,
     kBeyondDoublePrecision, clRed, clBlue},
    {"areas a double cannot tell apart, display 2 larger", kBeyondDoublePrecision,
     kBeyondDoublePrecision + 1, clBlue, clRed},
};
// clang-format on

TEST(ScaleLayout, LargerAreaIsOutlinedRedTheOtherBlue) {
    for (const auto& c : kColourCases) {
        SCOPED_TRACE(c.name);
        TDrawingModel m;  // display 1 starts red, display 2 in a system colour
        drawing::AtualizarCoresELegendas(m, c.area1, c.area2, ',');
        // Since display 1 starts out red, the rows expecting blue for it also prove that the step
        // writes the colour in the tie case and does not merely skip it.
        EXPECT_EQ(m.ShapeDisplay1.PenColor, c.colour1);
        EXPECT_EQ(m.ShapeDisplay2.PenColor, c.colour2);
    }
}

// The other tests compare outlines with these same constants and would still pass if a constant
// held the wrong colour, so the channels are checked here on their own.
TEST(ScaleLayout, OutlineColoursArePureRedAndPureBlue) {
    EXPECT_EQ(drawing::RedOf(clRed), 255);
    EXPECT_EQ(drawing::GreenOf(clRed), 0);
    EXPECT_EQ(drawing::BlueOf(clRed), 0);
    EXPECT_EQ(drawing::RedOf(clBlue), 0);
    EXPECT_EQ(drawing::GreenOf(clBlue), 0);
    EXPECT_EQ(drawing::BlueOf(clBlue), 255);
    EXPECT_FALSE(drawing::IsSystemColor(clRed));
    EXPECT_FALSE(drawing::IsSystemColor(clBlue));
}

struct CaptionCase {
    std::int64_t area1;
    std::int64_t area2;
    // Shows up only when the number has a fractional part. 1500000000000000000 has 19 digits and
    // is written as 1,5E18 or 1.5E18, whereas 668033 reads the same with either separator.
    char separator;
    const char* caption1;
    const char* caption2;
};

// clang-format off
constexpr CaptionCase kCaptionCases[] = {
    {252300, 471511, ',', "Display 1 - Area: 252300 mm2", "Display 2 - Area: 471511 mm2"},
    {0, 1, ',', "Display 1 - Area: 0 mm2", "Display 2 - Area: 1 mm2"},
    // Beyond 15 digits the general form turns scientific and shows the separator.
    {1500000000000000000, 668033, ',', "Display 1 - Area: 1,5E18 mm2",
     "Display 2 - Area: 668033 mm2"},
    {668033, 1500000000000000000, '.', "Display 1 - Area: 668033 mm2",
     "Display 2 - Area: 1.5E18 mm2"},
};
// clang-format on

TEST(ScaleLayout, CaptionsGiveEachAreaInTheGeneralForm) {
    for (const auto& c : kCaptionCases) {
        // Rows have no name of their own, so the expected first caption identifies them.
        SCOPED_TRACE(c.caption1);
        TDrawingModel m;
        drawing::AtualizarCoresELegendas(m, c.area1, c.area2, c.separator);
        EXPECT_EQ(m.lblInfoDisplay1.Caption, c.caption1);
        EXPECT_EQ(m.lblInfoDisplay2.Caption, c.caption2);
    }
}

TEST(ScaleLayout, CaptionsSitInsideTheTopAndBottomLeftCorners) {
    TDrawingModel m;
    // The rectangles share no left, top or height, so a caption placed from the wrong one lands on
    // different numbers.
    m.ShapeDisplay1 = {{40, 60, 300, 200}, clBlue};
    m.ShapeDisplay2 = {{15, 25, 400, 350}, clRed};
    // The window measures the caption; a bigger font makes it taller.
    m.lblInfoDisplay1.Height = 21;
    m.lblInfoDisplay2.Height = 21;
    drawing::PosicionarInfoDisplays(m);
    EXPECT_EQ(m.lblInfoDisplay1.Left, 60);
    EXPECT_EQ(m.lblInfoDisplay1.Top, 60);
    EXPECT_EQ(m.lblInfoDisplay2.Left, 35);
    // The caption's bottom edge meets the rectangle's at 375, putting its top at 354. The taller
    // the text, the higher it starts.
    EXPECT_EQ(m.lblInfoDisplay2.Top, 25 + 350 - 21);
    // The captions' own sizes follow their text, not the layout.
    EXPECT_EQ(m.lblInfoDisplay1.Height, 21);
    EXPECT_EQ(m.lblInfoDisplay2.Height, 21);
}

// Both rectangles before the step and their places after it. Centring is relative to the larger
// rectangle's own position: a 50 x 30 one inside 400 x 300 at -40, -20 goes to -40 + 175 = 135 and
// -20 + 135 = 115.
struct CentreCase {
    const char* name;
    drawing::TBounds display1;
    drawing::TBounds display2;
    Point display1At;
    Point display2At;
};

// clang-format off
constexpr CentreCase kCentreCases[] = {
    {"display 2 smaller both ways moves", {10, 50, 1089, 613}, {10, 199, 420, 315},
     {10, 50}, {344, 199}},
    {"display 1 smaller both ways moves", {10, 90, 580, 435}, {10, 50, 915, 515}, {177, 90},
     {10, 50}},
    {"equal widths: not centred", {10, 90, 580, 435}, {10, 50, 580, 515}, {10, 90}, {10, 50}},
    {"equal heights: not centred", {10, 50, 580, 435}, {10, 50, 915, 435}, {10, 50}, {10, 50}},
    {"shorter but wider: not centred", {10, 71, 698, 393}, {10, 50, 580, 435}, {10, 71},
     {10, 50}},
    {"narrower but taller: not centred", {10, 50, 580, 435}, {10, 71, 698, 393}, {10, 50},
     {10, 71}},
    {"picks up the larger one's own place", {100, 200, 50, 30}, {-40, -20, 400, 300},
     {135, 115}, {-40, -20}},
    // -40 + (400 - 51) / 2.0 = 134.5 and -20 + (300 - 31) / 2.0 = 114.5.
    {"odd differences truncate", {100, 200, 51, 31}, {-40, -20, 400, 300}, {134, 114},
     {-40, -20}},
    // -100 + (10 - 7) / 2.0 = -98.5 truncates toward zero to -98.
    {"negative sum truncates toward zero", {-100, -100, 10, 10}, {0, 0, 7, 7}, {-100, -100},
     {-98, -98}},
};
// clang-format on

TEST(ScaleLayout, CentralizarTelaMenorCentresOnlyASmallerDisplayBothWays) {
    for (const auto& c : kCentreCases) {
        SCOPED_TRACE(c.name);
        TDrawingModel m;
        // The step checks this flag itself, so it has to be on for any row to move.
        m.ChkCentralizar = true;
        static_cast<drawing::TBounds&>(m.ShapeDisplay1) = c.display1;
        static_cast<drawing::TBounds&>(m.ShapeDisplay2) = c.display2;
        // A rectangle moves only if it is strictly smaller in both width and height; one equal or
        // mixed dimension leaves both where they are. No caption step runs before this, so the
        // caption places checked below come from this call.
        drawing::CentralizarTelaMenor(m);
        EXPECT_EQ(m.ShapeDisplay1.Left, c.display1At.Left);
        EXPECT_EQ(m.ShapeDisplay1.Top, c.display1At.Top);
        EXPECT_EQ(m.ShapeDisplay2.Left, c.display2At.Left);
        EXPECT_EQ(m.ShapeDisplay2.Top, c.display2At.Top);
        // The captions follow, moved or not.
        EXPECT_EQ(m.lblInfoDisplay1.Left, c.display1At.Left + drawing::kCaptionIndent);
        EXPECT_EQ(m.lblInfoDisplay1.Top, c.display1At.Top);
        EXPECT_EQ(m.lblInfoDisplay2.Left, c.display2At.Left + drawing::kCaptionIndent);
        EXPECT_EQ(m.lblInfoDisplay2.Top,
                  c.display2At.Top + c.display2.Height - m.lblInfoDisplay2.Height);
    }
}

TEST(ScaleLayout, CentralizarTelaMenorUncheckedTouchesNothing) {
    TDrawingModel m;
    m.ChkCentralizar = false;
    // This pair would be centred if the box were checked, with display 1 going from left 10 to
    // 177. An unchanged left edge therefore shows that the flag was obeyed.
    m.ShapeDisplay1 = {{10, 90, 580, 435}, clBlue};
    m.ShapeDisplay2 = {{10, 50, 915, 515}, clRed};
    // A full copy taken once the setup is complete, so the comparisons cover the captions' default
    // places as well as the rectangles set above.
    const TDrawingModel before = m;
    drawing::CentralizarTelaMenor(m);
    EXPECT_EQ(m.ShapeDisplay1.Left, before.ShapeDisplay1.Left);
    EXPECT_EQ(m.ShapeDisplay1.Top, before.ShapeDisplay1.Top);
    EXPECT_EQ(m.ShapeDisplay2.Left, before.ShapeDisplay2.Left);
    EXPECT_EQ(m.ShapeDisplay2.Top, before.ShapeDisplay2.Top);
    // The captions keep their designed places: they are not placed again.
    EXPECT_EQ(m.lblInfoDisplay1.Left, before.lblInfoDisplay1.Left);
    EXPECT_EQ(m.lblInfoDisplay1.Top, before.lblInfoDisplay1.Top);
    EXPECT_EQ(m.lblInfoDisplay2.Left, before.lblInfoDisplay2.Left);
    EXPECT_EQ(m.lblInfoDisplay2.Top, before.lblInfoDisplay2.Top);
}

// The examples of scale_layout.h, in its order.
TEST(ScaleLayout, CommentExamples) {
    TDrawingModel display2Moves;
    display2Moves.ShapeDisplay1 = {{10, 50, 420, 613}, clRed};
    display2Moves.ShapeDisplay2 = {{10, 50, 420, 315}, clRed};
    drawing::AlinharDisplay2(display2Moves);
    // 50 + (613 - 315) / 2 = 199, with display 1 as the reference.
    EXPECT_EQ(display2Moves.ShapeDisplay2.Top, 199);

    TDrawingModel display1Moves;
    display1Moves.ShapeDisplay1 = {{10, 50, 580, 435}, clRed};
    display1Moves.ShapeDisplay2 = {{10, 50, 915, 515}, clRed};
    drawing::AlinharDisplay1(display1Moves);
    // 50 + (515 - 435) / 2 = 90, this time with display 2 as the reference.
    EXPECT_EQ(display1Moves.ShapeDisplay1.Top, 90);

    TDrawingModel m;
    // Continues from the previous example's result, with display 1 already at top 90. Display 2 is
    // both wider and taller, so it alone determines the window size.
    m.ShapeDisplay1 = {{10, 90, 580, 435}, clRed};
    m.ShapeDisplay2 = {{10, 50, 915, 515}, clRed};
    drawing::AjustarTamanhoForm(m);
    EXPECT_EQ(m.Form2.Width, 935);
    EXPECT_EQ(m.Form2.Height, 605);

    drawing::AtualizarCoresELegendas(m, 252300, 471511, ',');
    EXPECT_EQ(m.lblInfoDisplay1.Caption, "Display 1 - Area: 252300 mm2");
}

}  // namespace
