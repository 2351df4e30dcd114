// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "drawing/drawing_model.h"

class QAbstractButton;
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

// The fallback font is wider than the design's, so a text that does not fit the width its
// control was designed for is drawn in a narrower stretch of the same font instead of being
// cut off: the widest stretch, below the font's own, at which it fits (never below 60; a text
// that needs less is cut off at 60). A text that fits keeps the font as it is.
int StretchToFit(const QFont& font, const QString& text, int availableWidth);
// The font at that stretch (the font itself when the text fits).
QFont FontToFit(const QFont& font, const QString& text, int availableWidth);
void CondenseToFit(QWidget& control, const QString& text, int availableWidth);

// The same for a check box or radio button, whose size hint also counts the indicator.
int ButtonStretchToFit(const QAbstractButton& button, int width);
void CondenseButtonToFit(QAbstractButton& button, int width);

// Buttons that read as one (a radio group's items) all take the narrowest stretch that one of
// them needs to fit its width; widths[i] is buttons[i]'s. Nothing changes when all fit.
void CondenseButtonsToFit(const QList<QAbstractButton*>& buttons, const QList<int>& widths);

// A designed label: opaque (filled with clBtnFace, as VCL labels are) and plain text at the
// top left of its box.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& bounds);

}  // namespace ui
