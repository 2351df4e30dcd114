// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/vcl_look.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <map>

namespace ui {

namespace {

// A stretch below this would make the text hard to read; a text that needs less is drawn at
// this stretch and cut off.
constexpr int kMinimumStretch = 60;

QFont WithStretch(QFont font, int stretch) {
    font.setStretch(stretch);
    return font;
}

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

int StretchOf(const QFont& font) {
    return font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
}

// What a check box's or radio button's size hint counts for its text, which is all of the
// hint that depends on the font: the style's itemTextRect, as the buttons measure it.
int ButtonTextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

}  // namespace

QStringList DesignFontFamilies() {
    // A family that is not installed costs the font database a search for substitutes with the
    // first font asked for; the fallback is then asked for directly.
    static const QStringList families = [] {
        const QString design = QString::fromLatin1(kDesignFontFamily);
        const QString fallback = QString::fromLatin1(kFallbackFontFamily);
        if (QFontDatabase::families().contains(design, Qt::CaseInsensitive)) {
            return QStringList{design, fallback};
        }
        return QStringList{fallback};
    }();
    return families;
}

QFont DesignFont() {
    QFont font;
    font.setFamilies(DesignFontFamilies());
    font.setPixelSize(kDesignFontPixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void ApplyDesignLook(QWidget& window) {
    window.setFont(DesignFont());
    // clBtnFace is the palette's window colour and clWindowText its window text colour,
    // which the default palette already gives; the window only has to paint its background.
    window.setAutoFillBackground(true);
    window.setBackgroundRole(QPalette::Window);
}

QColor ResolveColor(drawing::TColor color, const QPalette& palette) {
    if (!drawing::IsSystemColor(color)) {
        return QColor(drawing::RedOf(color), drawing::GreenOf(color), drawing::BlueOf(color));
    }
    if (color == drawing::clActiveCaption) return QColor::fromRgb(kActiveCaptionRgb);
    return palette.color(QPalette::WindowText);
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

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& bounds) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Window);
    label->setGeometry(bounds);
    CondenseToFit(*label, text, bounds.width());
    return label;
}

}  // namespace ui
