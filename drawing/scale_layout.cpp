// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/scale_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/number_text.h"

namespace drawing {
namespace {

// Sums of two coordinates are formed in 64 bits, so they cannot overflow; the result then
// stands at the nearest end of the 32-bit range rather than wrapping round to a negative
// window size.
std::int32_t ToCoordinate(std::int64_t value) {
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, kLowest, kHighest));
}

// trunc(start + (outer - inner) / 2.0): the half is a real number and the whole sum is
// truncated toward zero, so 50 + 101 / 2.0 gives 100 and -20 + (-3) / 2.0 gives -21. Every
// value here is below 2^34 in magnitude, so the double arithmetic is exact.
std::int32_t CentredStart(std::int32_t start, std::int32_t outer, std::int32_t inner) {
    const double half = static_cast<double>(static_cast<std::int64_t>(outer) - inner) / 2.0;
    return ToCoordinate(static_cast<std::int64_t>(std::trunc(start + half)));
}

std::int64_t RightEdge(const TBounds& b) { return static_cast<std::int64_t>(b.Left) + b.Width; }

bool SmallerInBothDirections(const TBounds& inner, const TBounds& outer) {
    return inner.Height < outer.Height && inner.Width < outer.Width;
}

// Centres inner inside outer, both ways.
void CentreInside(TBounds& inner, const TBounds& outer) {
    inner.Top = CentredStart(outer.Top, outer.Height, inner.Height);
    inner.Left = CentredStart(outer.Left, outer.Width, inner.Width);
}

std::string AreaCaption(const char* prefix, std::int64_t area, char decimalSeparator) {
    // A 64-bit area converts to long double exactly (64-bit significand).
    return prefix + engine::GeneralForm(static_cast<long double>(area), decimalSeparator) + " mm2";
}

}  // namespace

void AlinharDisplay2(TDrawingModel& model) {
    auto& d1 = model.ShapeDisplay1;
    auto& d2 = model.ShapeDisplay2;
    d2.Top = CentredStart(d1.Top, d1.Height, d2.Height);
    d2.Left = d1.Left;
}

void AlinharDisplay1(TDrawingModel& model) {
    auto& d1 = model.ShapeDisplay1;
    auto& d2 = model.ShapeDisplay2;
    d1.Top = CentredStart(d2.Top, d2.Height, d1.Height);
    d2.Left = d1.Left;
}

void AjustarTamanhoForm(TDrawingModel& model) {
    const auto& d1 = model.ShapeDisplay1;
    const auto& d2 = model.ShapeDisplay2;

    // The taller rectangle decides, not the lower bottom edge; equal heights: display 2.
    const TBounds& taller = d1.Height > d2.Height ? static_cast<const TBounds&>(d1) : d2;
    model.Form2.Height =
        ToCoordinate(static_cast<std::int64_t>(taller.Top) + taller.Height + kFormBottomMargin);

    const TBounds& wider = d1.Width > d2.Width ? static_cast<const TBounds&>(d1) : d2;
    const std::int64_t rectanglesRight = RightEdge(wider);
    const std::int64_t optionsRight = RightEdge(model.rgpAspectoImagem);
    model.Form2.Width = ToCoordinate(std::max(rectanglesRight, optionsRight) + kFormRightMargin);
}

void AtualizarCoresELegendas(TDrawingModel& model, std::int64_t area1, std::int64_t area2,
                             char decimalSeparator) {
    model.ShapeDisplay1.PenColor = area1 > area2 ? clRed : clBlue;
    model.ShapeDisplay2.PenColor = area1 < area2 ? clRed : clBlue;
    model.lblInfoDisplay1.Caption = AreaCaption("Display 1 - Area: ", area1, decimalSeparator);
    model.lblInfoDisplay2.Caption = AreaCaption("Display 2 - Area: ", area2, decimalSeparator);
}

void PosicionarInfoDisplays(TDrawingModel& model) {
    const auto& d1 = model.ShapeDisplay1;
    const auto& d2 = model.ShapeDisplay2;
    auto& caption1 = model.lblInfoDisplay1;
    auto& caption2 = model.lblInfoDisplay2;

    caption1.Top = d1.Top;
    caption1.Left = ToCoordinate(static_cast<std::int64_t>(d1.Left) + kCaptionIndent);

    caption2.Top = ToCoordinate(static_cast<std::int64_t>(d2.Top) + d2.Height - caption2.Height);
    caption2.Left = ToCoordinate(static_cast<std::int64_t>(d2.Left) + kCaptionIndent);
}

void CentralizarTelaMenor(TDrawingModel& model) {
    if (!model.ChkCentralizar) {
        return;
    }
    auto& d1 = model.ShapeDisplay1;
    auto& d2 = model.ShapeDisplay2;
    if (SmallerInBothDirections(d2, d1)) {
        CentreInside(d2, d1);
    }
    // Tested again on the values after the first move.
    if (SmallerInBothDirections(d1, d2)) {
        CentreInside(d1, d2);
    }
    PosicionarInfoDisplays(model);
}

}  // namespace drawing
