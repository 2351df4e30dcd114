// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstdint>
#include <string>

namespace drawing {

// Colours as the design stores them: 0x00BBGGRR for plain colours, or a system colour with
// the top bit set, resolved by the window from its palette.
using TColor = std::uint32_t;
inline constexpr TColor clRed = 0x000000FF;   // red 255, green 0, blue 0
inline constexpr TColor clBlue = 0x00FF0000;  // red 0, green 0, blue 255
inline constexpr TColor clActiveCaption = 0x80000002;
inline constexpr bool IsSystemColor(TColor c) { return (c & 0x80000000u) != 0; }
inline constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

// One pixel stands for one millimetre. Every element has signed 32-bit client coordinates,
// except Form2, whose bounds are the window's outer bounds on the screen.
struct TBounds {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

struct TShapeElement : TBounds {
    TColor PenColor = clBlue;
};

// An area caption. Its size follows its text: the window measures the text and writes Width
// and Height back (13 pixels high with the design's font); the layout only reads Height.
struct TLabelElement : TBounds {
    std::string Caption;
};

struct TImageElement : TBounds {
    bool Visible = true;
};

// The drawing window's elements as the layout and the sample picture read and write them,
// with the design's initial values.
struct TDrawingModel {
    TShapeElement ShapeDisplay1{{16, 112, 193, 161}, clRed};
    TShapeElement ShapeDisplay2{{32, 112, 65, 65}, clActiveCaption};
    TLabelElement lblInfoDisplay1{{224, 32, 68, 13}, {}};
    TLabelElement lblInfoDisplay2{{224, 48, 68, 13}, {}};
    TImageElement Image1{{240, 104, 81, 57}, true};
    // Outer bounds; the design gives the client area 510 x 307 at 410, 429.
    TBounds Form2{410, 429, 510, 307};
    // Only the right edge of the picture-aspect option group is read by the layout.
    TBounds rgpAspectoImagem{336, 8, 161, 33};

    // The drawing window's options.
    bool ChkCentralizar = true;
    int rgpDestacarDisplayIndex = 0;  // 0: display 1, 1: display 2
    int rgpAspectoImagemIndex = 0;    // a row of kAspectChoices (sample_picture.h)
};

}  // namespace drawing
