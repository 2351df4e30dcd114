// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

// A text narrows more slowly than its stretch: each glyph's advance is rounded on its own,
// and below some stretch the font database swaps in a condensed face, whose glyphs are wider
// for the same stretch. The stretch at which the width would fit if it scaled with the
// stretch is therefore a couple of steps too wide, and the search starts that much below it.
constexpr int kLinearEstimateOvershoot = 2;
// A width this close to the room is a rounding away from it: the next stretch tried is the
// neighbouring one, not the one the width would scale to.
constexpr int kRoundingPixels = 2;

// The widest stretch below `from` at which the text fits, given its width at `from`, which is
// too wide. Every stretch the font database is asked for costs a font engine of its own, so
// rather than trying one stretch after another the search keeps the widest stretch known to
// fit and the narrowest known not to, and tries between them where the width suggests; with
// a good first guess it asks for the answer and the stretch above it only.
template <typename TWidthAt>
int WidestFittingStretch(int from, int widthAtFrom, int availableWidth, TWidthAt widthAt) {
    if (from <= kMinimumStretch) return kMinimumStretch;
    int fits = kMinimumStretch - 1;  // none known yet
    int tooWide = from;
    int stretch = std::clamp(from * availableWidth / widthAtFrom - kLinearEstimateOvershoot,
                             kMinimumStretch, from - 1);
    for (;;) {
        const int width = widthAt(stretch);
        if (width <= availableWidth) {
            fits = stretch;
        } else {
            tooWide = stretch;
        }
        // A text that does not fit even the narrowest stretch is drawn at it and cut off.
        if (tooWide == kMinimumStretch) return kMinimumStretch;
        if (fits + 1 == tooWide) return fits;
        const int gap = width - availableWidth;
        int next = stretch * availableWidth / std::max(width, 1);
        if (gap > 0 && gap <= kRoundingPixels) next = stretch - 1;
        if (gap <= 0 && -gap <= kRoundingPixels) next = stretch + 1;
        // Always strictly between the two bounds, so that every try narrows them.
        stretch = std::clamp(next, fits + 1, tooWide - 1);
    }
}

// What a check box's or radio button's size hint counts for its text, which is all of the
// hint that depends on the font: the style's itemTextRect, as the buttons measure it.
int ButtonTextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

}  // namespace

int StretchOf(const QFont& font) {
    return font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
}

QFont WithStretch(QFont font, int stretch) {
    font.setStretch(stretch);
    return font;
}

int StretchToFit(const QFont& font, const QString& text, int availableWidth) {
    const int from = StretchOf(font);
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    if (advance <= availableWidth || advance <= 0 || availableWidth <= 0) return from;
    return WidestFittingStretch(from, advance, availableWidth, [&font, &text](int stretch) {
        return QFontMetrics(WithStretch(font, stretch)).horizontalAdvance(text);
    });
}

int ButtonStretchToFit(const QAbstractButton& button, int width) {
    const QFont font = button.font();
    const int from = StretchOf(font);
    const int hint = button.sizeHint().width();
    const QString text = button.text();
    const int textWidth = ButtonTextWidth(font, text);
    if (hint <= width || textWidth <= 0) return from;
    // The indicator and the margins around the text take the same room at every stretch.
    const int room = hint - textWidth;
    return WidestFittingStretch(from, textWidth, width - room, [&font, &text](int stretch) {
        return ButtonTextWidth(WithStretch(font, stretch), text);
    });
}

QFont FontToFit(const QFont& font, const QString& text, int availableWidth) {
    const int stretch = StretchToFit(font, text, availableWidth);
    return stretch == StretchOf(font) ? font : WithStretch(font, stretch);
}

void CondenseToFit(QWidget& control, const QString& text, int availableWidth) {
    const int stretch = StretchToFit(control.font(), text, availableWidth);
    if (stretch != StretchOf(control.font())) control.setFont(WithStretch(control.font(), stretch));
}

void CondenseButtonToFit(QAbstractButton& button, int width) {
    CondenseButtonsToFit({&button}, {width});
}

void CondenseButtonsToFit(const QList<QAbstractButton*>& buttons, const QList<int>& widths) {
    int stretch = QFont::Unstretched;
    bool condensed = false;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const int needed = ButtonStretchToFit(*buttons.at(i), widths.at(i));
        condensed = condensed || needed != StretchOf(buttons.at(i)->font());
        stretch = std::min(stretch, needed);
    }
    if (!condensed) return;
    const auto apply = [&buttons](int s) {
        for (QAbstractButton* button : buttons) {
            if (StretchOf(button->font()) != s) button->setFont(WithStretch(button->font(), s));
        }
    };
    apply(stretch);
    // Should the style's room for the indicator depend on the font after all, the buttons
    // step down from there until their own size hints fit.
    const auto allFit = [&buttons, &widths] {
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i)->sizeHint().width() > widths.at(i)) return false;
        }
        return true;
    };
    while (stretch > kMinimumStretch && !allFit()) apply(--stretch);
}

}  // namespace ui
