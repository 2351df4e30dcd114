// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "drawing/drawing_model.h"

namespace drawing {

// The drawing window's design numbers, in pixels (one pixel per millimetre).
// Room left below the taller rectangle: the window's height is its outer height, so this
// also holds the title bar and the bottom border.
inline constexpr std::int32_t kFormBottomMargin = 40;
// Room left right of the wider rectangle, or of the picture-aspect option group.
inline constexpr std::int32_t kFormRightMargin = 10;
// How far in from a rectangle's left edge its area caption starts.
inline constexpr std::int32_t kCaptionIndent = 20;

// Where a comparison run puts both rectangles, with their last sizes, before it sizes them.
inline constexpr std::int32_t kShapeStartLeft = 10;
inline constexpr std::int32_t kShapeStartTop = 50;

// The layout steps of a comparison run once both rectangles have their new sizes. Whoever
// lays out the drawing carries out each step: the drawing window with its operations of these
// names, which also show what the step changed, and TModelLayout on a bare model.
class TLayoutSteps {
public:
    virtual void AlinharDisplay1() = 0;
    virtual void AlinharDisplay2() = 0;
    virtual void AjustarTamanhoForm() = 0;
    virtual void AtualizarCoresELegendas(std::int64_t area1, std::int64_t area2,
                                         char decimalSeparator) = 0;
    virtual void PosicionarInfoDisplays() = 0;
    virtual void CentralizarTelaMenor() = 0;

protected:
    ~TLayoutSteps() = default;
};

// Runs the layout steps in the run's order, the only place that order is written: align the
// shorter rectangle on the taller, size the window, colour the outlines and write the
// captions, place the captions, centre the smaller display. model is the one the steps
// change; it is read only to choose which rectangle to align.
void LayOutDrawing(const TDrawingModel& model, std::int64_t area1, std::int64_t area2,
                   char decimalSeparator, TLayoutSteps& steps);

// Every step below, the halves are taken as real numbers and every result is truncated toward
// zero; a result beyond the 32-bit coordinate range stands at its nearest end.

// Centres ShapeDisplay2 vertically on ShapeDisplay1 and gives it ShapeDisplay1's left edge:
// with display 1 at top 50 and 613 high, a 315-high display 2 moves to top 199.
void AlinharDisplay2(TDrawingModel& model);

// Centres ShapeDisplay1 vertically on ShapeDisplay2: a 435-high display 1 beside a 515-high
// display 2 at top 50 moves to top 90. Like AlinharDisplay2 it sets ShapeDisplay2's left
// edge to ShapeDisplay1's; a run has both at 10, so neither moves sideways.
void AlinharDisplay1(TDrawingModel& model);

// Sizes the window (outer bounds): the taller rectangle sets the height (display 2 when the
// heights are equal), the wider one or the picture-aspect group's right edge the width.
// 580 x 435 at 10, 90 beside 915 x 515 at 10, 50 gives 935 x 605.
void AjustarTamanhoForm(TDrawingModel& model);

// Outlines the display with the larger area in red and the other in blue (both blue when the
// areas are equal), and writes the captions, e.g. "Display 1 - Area: 252300 mm2".
void AtualizarCoresELegendas(TDrawingModel& model, std::int64_t area1, std::int64_t area2,
                             char decimalSeparator);

// Puts display 1's caption inside its rectangle's top-left corner and display 2's inside its
// rectangle's bottom-left corner, using the caption's measured height.
void PosicionarInfoDisplays(TDrawingModel& model);

// When ChkCentralizar is checked, centres a display that is smaller than the other in both
// width and height inside it, then places the captions again; otherwise does nothing.
void CentralizarTelaMenor(TDrawingModel& model);

// The layout steps on a bare model, each the function of its name above. The captions keep
// the size they have unless measureCaptions, called once they are written, sets it.
class TModelLayout final : public TLayoutSteps {
public:
    explicit TModelLayout(TDrawingModel& model,
                          std::function<void(TDrawingModel&)> measureCaptions = {})
        : m_model(model), m_measureCaptions(std::move(measureCaptions)) {}

    void AlinharDisplay1() override { drawing::AlinharDisplay1(m_model); }
    void AlinharDisplay2() override { drawing::AlinharDisplay2(m_model); }
    void AjustarTamanhoForm() override { drawing::AjustarTamanhoForm(m_model); }
    void AtualizarCoresELegendas(std::int64_t area1, std::int64_t area2,
                                 char decimalSeparator) override {
        drawing::AtualizarCoresELegendas(m_model, area1, area2, decimalSeparator);
        if (m_measureCaptions) m_measureCaptions(m_model);
    }
    void PosicionarInfoDisplays() override { drawing::PosicionarInfoDisplays(m_model); }
    void CentralizarTelaMenor() override { drawing::CentralizarTelaMenor(m_model); }

private:
    TDrawingModel& m_model;
    std::function<void(TDrawingModel&)> m_measureCaptions;
};

}  // namespace drawing
