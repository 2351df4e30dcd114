// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include "drawing/drawing_model.h"

class QLabel;
class QPalette;
class QWidget;

namespace ui {

// Both windows use "MS Sans Serif" at height -11 (8 points at 96 pixels per inch). Debian has
// no such font; DejaVu Sans at 11 pixels stands in and, like the original, is 13 pixels high.
inline constexpr int kDesignFontPixelSize = 11;
inline constexpr const char* kDesignFontFamily = "MS Sans Serif";
inline constexpr const char* kFallbackFontFamily = "DejaVu Sans";

// clActiveCaption as the Windows default scheme paints it (red 153, green 180, blue 209); a
// fixed value, so the outline of display 2 before the first run looks the same whatever
// style the desktop uses.
inline constexpr QRgb kActiveCaptionRgb = 0x99B4D1;

// "MS Sans Serif" then the fallback when the first is installed, else the fallback alone;
// looked up once.
QStringList DesignFontFamilies();
QFont DesignFont();

// Gives a window the design's font and clBtnFace / clWindowText colours.
void ApplyDesignLook(QWidget& window);

// A colour as the design stores it (0x00BBGGRR, or a system colour) in Qt's terms.
QColor ResolveColor(drawing::TColor color, const QPalette& palette);

// A designed label: opaque (filled with clBtnFace, as VCL labels are) and plain text at the
// top left of its box.
// The label is condensed to fit its width (see text_fit.h).
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& bounds);

// A design element's bounds as Qt's rectangle.
inline QRect ToRect(const drawing::TBounds& bounds) {
    return QRect(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

}  // namespace ui
