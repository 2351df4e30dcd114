// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

// Fitting texts into the widths the design gave their controls.

namespace ui {

// A stretch below this would make the text hard to read; a text that needs less is drawn at
// this stretch and cut off.
inline constexpr int kMinimumStretch = 60;

// The stretch a font asks for, 100 (QFont::Unstretched) when it leaves the stretch to the font.
int StretchOf(const QFont& font);
QFont WithStretch(QFont font, int stretch);

// The fallback font is wider than the design's, so a text that does not fit the width its
// control was designed for is drawn in a narrower stretch of the same font instead of being
// cut off: the widest stretch, below the font's own, at which it fits (never below kMinimumStretch,
// at which a text that needs less is cut off). A text that fits keeps the font as it is.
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

}  // namespace ui
