// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/vcl_look.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "ui/text_fit.h"

namespace ui {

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
