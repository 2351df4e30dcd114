#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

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

QFont DesignFont();

// Gives a window the design's font and clBtnFace / clWindowText colours.
void ApplyDesignLook(QWidget& window);

// A colour as the design stores it (0x00BBGGRR, or a system colour) in Qt's terms.
QColor ResolveColor(drawing::TColor color, const QPalette& palette);

// The fallback font is wider than the design's, so a text that does not fit the width its
// control was designed for is drawn in a narrower stretch of the same font instead of being
// cut off.
void CondenseToFit(QWidget& control, const QString& text, int availableWidth);

// The same for a check box or radio button, whose text shares its width with the indicator.
void CondenseButtonToFit(QAbstractButton& button, int width);

// A designed label: opaque (filled with clBtnFace, as VCL labels are) and plain text at the
// top left of its box.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& bounds);

}  // namespace ui
