// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstdint>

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

// A comparison run lays out the drawing in this order, once both rectangles stand at
// left 10, top 50 with their new sizes:
//   1. AlinharDisplay2 if ShapeDisplay2 is shorter than ShapeDisplay1, else AlinharDisplay1;
//   2. AjustarTamanhoForm;
//   3. AtualizarCoresELegendas;
//   4. PosicionarInfoDisplays;
//   5. CentralizarTelaMenor.
// Halves are taken as real numbers and every result is truncated toward zero; a result
// beyond the 32-bit coordinate range stands at its nearest end.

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

}  // namespace drawing
