#include "ui/vcl_look.h"

#include <algorithm>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace ui {

namespace {

// A stretch below this would make the text hard to read; such a text is cut off instead.
constexpr int kMinimumStretch = 60;

}  // namespace

QFont DesignFont() {
    QFont font;
    font.setFamilies({QString::fromLatin1(kDesignFontFamily),
                      QString::fromLatin1(kFallbackFontFamily)});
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

void CondenseToFit(QWidget& control, const QString& text, int availableWidth) {
    QFont font = control.font();
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    if (advance <= availableWidth || advance <= 0 || availableWidth <= 0) return;
    // Glyph widths round per character, so the exact ratio may still be a pixel too wide.
    for (int stretch = availableWidth * 100 / advance; stretch >= kMinimumStretch; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= availableWidth) break;
    }
    control.setFont(font);
}

void CondenseButtonToFit(QAbstractButton& button, int width) {
    // The indicator's room depends on the style; the button's own size hint tells.
    QFont font = button.font();
    int stretch = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
    while (button.sizeHint().width() > width && stretch > kMinimumStretch) {
        font.setStretch(--stretch);
        button.setFont(font);
    }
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
