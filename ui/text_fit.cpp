// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <map>

namespace ui {

namespace {

// The widest stretch below `from` at which the text fits, given its width at `from`, which is
// too wide. Every stretch the font database is asked for costs a font engine of its own, so
// rather than trying one stretch after another the search starts where the width would fit
// if it scaled with the stretch, and corrects by the width found there. Widths do not scale
// exactly: glyph advances round one by one, and below some stretch the database swaps in a
// condensed face, whose glyphs are wider for the same stretch.
template <typename TWidthAt>
int WidestFittingStretch(int from, int widthAtFrom, int availableWidth, TWidthAt widthAt) {
    std::map<int, int> widths{{from, widthAtFrom}};
    const auto width = [&](int stretch) {
        const auto known = widths.find(stretch);
        if (known != widths.end()) return known->second;
        return widths[stretch] = widthAt(stretch);
    };
    int stretch =
        std::max(kMinimumStretch, std::min(from - 1, from * availableWidth / widthAtFrom));
    for (;;) {
        const int current = width(stretch);
        if (current > availableWidth) {
            if (stretch == kMinimumStretch) return stretch;
            const int estimate = current > 0 ? stretch * availableWidth / current : stretch - 1;
            stretch = std::max(kMinimumStretch, std::min(stretch - 1, estimate));
            continue;
        }
        if (stretch + 1 >= from || width(stretch + 1) > availableWidth) return stretch;
        ++stretch;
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
