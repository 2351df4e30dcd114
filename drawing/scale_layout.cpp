// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/scale_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/coordinates.h"
#include "engine/arithmetic.h"
#include "engine/comparison_report.h"

namespace drawing {
namespace {

// Places the two display rectangles and their captions, colours them and sizes the form around
// them, all in one TDrawingModel. LayOutDrawing sets the order through TLayoutSteps: align the
// rectangles, size the form, write the captions, place them, then centre the smaller display if
// that option is on. Each step reads what earlier ones left in the model, so the order matters.
// Edges are summed in 64 bits and clamped when stored, so extreme coordinates cannot overflow.
std::int64_t RightEdge(const TBounds& b) { return static_cast<std::int64_t>(b.Left) + b.Width; }

bool SmallerInBothDirections(const TBounds& inner, const TBounds& outer) {
    return inner.Height < outer.Height && inner.Width < outer.Width;
}

// Centres inner inside outer, both ways.
void CentreInside(TBounds& inner, const TBounds& outer) {
    inner.Top = CentredStartTruncatingSum(outer.Top, outer.Height, inner.Height);
    inner.Left = CentredStartTruncatingSum(outer.Left, outer.Width, inner.Width);
}

}  // namespace

void AlinharDisplay2(TDrawingModel& model) {
    auto& d1 = model.ShapeDisplay1;
    auto& d2 = model.ShapeDisplay2;
    d2.Top = CentredStartTruncatingSum(d1.Top, d1.Height, d2.Height);
    d2.Left = d1.Left;
}

// Display 1 moves only vertically here; sideways it is display 2 that follows, as in
// AlinharDisplay2, so display 1's left edge is the anchor in both cases.
void AlinharDisplay1(TDrawingModel& model) {
    auto& d1 = model.ShapeDisplay1;
    auto& d2 = model.ShapeDisplay2;
    d1.Top = CentredStartTruncatingSum(d2.Top, d2.Height, d1.Height);
    d2.Left = d1.Left;
}

void AjustarTamanhoForm(TDrawingModel& model) {
    const auto& d1 = model.ShapeDisplay1;
    const auto& d2 = model.ShapeDisplay2;

    // The taller rectangle decides, not the lower bottom edge; equal heights: display 2.
    const TBounds& taller = d1.Height > d2.Height ? static_cast<const TBounds&>(d1) : d2;
    model.Form2.Height =
        ClampToInt32(static_cast<std::int64_t>(taller.Top) + taller.Height + kFormBottomMargin);

    // Chosen by width, not by right edge; after either alignment the left edges are equal, so the
    // wider rectangle also reaches furthest right.
    const TBounds& wider = d1.Width > d2.Width ? static_cast<const TBounds&>(d1) : d2;
    const std::int64_t rectanglesRight = RightEdge(wider);
    const std::int64_t optionsRight = RightEdge(model.rgpAspectoImagem);
    // The option group sets a minimum, so small displays cannot make the form cut it off.
    model.Form2.Width = ClampToInt32(std::max(rectanglesRight, optionsRight) + kFormRightMargin);
}

void AtualizarCoresELegendas(TDrawingModel& model, std::int64_t area1, std::int64_t area2,
                             char decimalSeparator) {
    // The larger area is drawn in red; equal areas leave both blue.
    model.ShapeDisplay1.PenColor = area1 > area2 ? clRed : clBlue;
    model.ShapeDisplay2.PenColor = area1 < area2 ? clRed : clBlue;
    model.lblInfoDisplay1.Caption = engine::AreaCaption(1, area1, decimalSeparator);
    model.lblInfoDisplay2.Caption = engine::AreaCaption(2, area2, decimalSeparator);
}

void PosicionarInfoDisplays(TDrawingModel& model) {
    const auto& d1 = model.ShapeDisplay1;
    const auto& d2 = model.ShapeDisplay2;
    auto& caption1 = model.lblInfoDisplay1;
    auto& caption2 = model.lblInfoDisplay2;

    caption1.Top = d1.Top;
    caption1.Left = ClampToInt32(static_cast<std::int64_t>(d1.Left) + kCaptionIndent);

    // The caption's bottom edge rests on display 2's bottom edge, so its Height must be up to date
    // before this runs.
    caption2.Top = ClampToInt32(static_cast<std::int64_t>(d2.Top) + d2.Height - caption2.Height);
    caption2.Left = ClampToInt32(static_cast<std::int64_t>(d2.Left) + kCaptionIndent);
}

void CentralizarTelaMenor(TDrawingModel& model) {
    if (!model.ChkCentralizar) {
        return;
    }
    auto& d1 = model.ShapeDisplay1;
    auto& d2 = model.ShapeDisplay2;
    // Both sides must be strictly smaller: 580 x 326 against 580 x 435 is not moved, as the widths
    // are equal. Centring changes positions but no sizes, so at most one of the two moves happens.
    if (SmallerInBothDirections(d2, d1)) {
        CentreInside(d2, d1);
    }
    // Tested again on the values after the first move.
    if (SmallerInBothDirections(d1, d2)) {
        CentreInside(d1, d2);
    }
    // The captions follow the rectangles, which may just have moved. The form keeps its size,
    // since the smaller rectangle now lies within the larger.
    PosicionarInfoDisplays(model);
}

void LayOutDrawing(const TDrawingModel& model, std::int64_t area1, std::int64_t area2,
                   char decimalSeparator, TLayoutSteps& steps) {
    // Equal heights take the second branch, where both tops end up level.
    if (model.ShapeDisplay2.Height < model.ShapeDisplay1.Height) {
        steps.AlinharDisplay2();
    } else {
        steps.AlinharDisplay1();
    }
    steps.AjustarTamanhoForm();
    steps.AtualizarCoresELegendas(area1, area2, decimalSeparator);
    // Placed with the heights the captions were given when they were written.
    steps.PosicionarInfoDisplays();
    steps.CentralizarTelaMenor();
}

}  // namespace drawing
