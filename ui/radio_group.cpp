// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/radio_group.h"

#include <QPainter>
#include <QRadioButton>
#include <QStyle>

#include "ui/text_fit.h"

namespace ui {

namespace {

// VCL leaves 8 pixels left of the first column and 10 in all for the frame; the caption line
// takes the font's height plus 5.
constexpr int kButtonsLeft = 8;
constexpr int kFrameWidth = 10;
constexpr int kCaptionAllowance = 5;
// The caption starts this far from the frame's left edge.
constexpr int kCaptionLeft = 8;

// A 1-pixel frame just inside `bounds`, as a brush-framed rectangle covers it.
void FrameRect(QPainter& painter, const QRect& bounds, const QColor& color) {
    if (bounds.width() <= 0 || bounds.height() <= 0) return;
    painter.setPen(QPen(color, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bounds.adjusted(0, 0, -1, -1));
}

}  // namespace

QRect RadioButtonBounds(int groupWidth, int groupHeight, int textHeight, int columns, int count,
                        int index) {
    const int buttonsPerColumn = (count + columns - 1) / columns;
    const int buttonWidth = (groupWidth - kFrameWidth) / columns;
    const int rowSpace = groupHeight - textHeight - kCaptionAllowance;
    const int buttonHeight = rowSpace / buttonsPerColumn;
    const int topMargin = textHeight + 1 + (rowSpace % buttonsPerColumn) / 2;
    return QRect((index / buttonsPerColumn) * buttonWidth + kButtonsLeft,
                 (index % buttonsPerColumn) * buttonHeight + topMargin, buttonWidth, buttonHeight);
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns,
                         const QRect& bounds, QWidget* parent)
    : QGroupBox(caption, parent), m_columns(columns) {
    setGeometry(bounds);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        m_buttons.append(button);
        // clicked comes last in a click, after the button's state is settled: a failing run
        // started from here leaves the button consistent.
        connect(button, &QRadioButton::clicked, this, [this, i] { ButtonClicked(i); });
    }
    ArrangeButtons();
    UpdateTabStop();
}

void TRadioGroup::SetItemIndex(int index) {
    m_itemIndex = index;
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (i == index) m_buttons.at(i)->setChecked(true);
    }
    if (index < 0 || index >= m_buttons.size()) {
        for (QRadioButton* button : m_buttons) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
    UpdateTabStop();
}

void TRadioGroup::UpdateTabStop() {
    const int stop = m_itemIndex >= 0 && m_itemIndex < m_buttons.size() ? m_itemIndex : 0;
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons.at(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TRadioGroup::paintEvent(QPaintEvent*) {
    // An etched frame whose top edge runs through the middle of the caption line: a
    // highlight rectangle with a shadow rectangle one pixel up and left over it. Drawn here
    // rather than by the style, whose group frame is a picture it first has to load.
    QPainter painter(this);
    const int textHeight = fontMetrics().height();
    QRect frame(0, textHeight / 2 - 1, width(), height() - (textHeight / 2 - 1));
    FrameRect(painter, frame.adjusted(1, 1, 0, 0), palette().color(QPalette::Light));
    FrameRect(painter, frame.adjusted(0, 0, -1, -1), palette().color(QPalette::Dark));
    if (title().isEmpty()) return;
    // The caption is opaque: it hides the frame behind it. One too wide for the frame is
    // condensed, as the designed labels are.
    const int room = width() - 2 * kCaptionLeft;
    if (m_caption.Room != room || m_caption.Text != title() || m_caption.GroupFont != font()) {
        m_caption = {font(), title(), room, FontToFit(font(), title(), room)};
    }
    painter.setFont(m_caption.FittedFont);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const QRect caption(kCaptionLeft, 0, painter.fontMetrics().horizontalAdvance(title()),
                        textHeight);
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, flags, palette(), isEnabled(), title(),
                          foregroundRole());
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    // The buttons are placed when the group is built and again when its pending resize
    // arrives at the first show; the second time nothing has changed.
    if (size() == m_arrangedSize) return;
    m_arrangedSize = size();
    const int textHeight = fontMetrics().height();
    QList<QAbstractButton*> buttons;
    QList<int> widths;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QRadioButton* button = m_buttons.at(i);
        const QRect bounds =
            RadioButtonBounds(width(), height(), textHeight, m_columns, Count(), i);
        button->setGeometry(bounds);
        buttons.append(button);
        widths.append(bounds.width());
    }
    // Items that do not fit are condensed; all items then take the narrowest stretch, so the
    // group reads as one.
    CondenseButtonsToFit(buttons, widths);
}

void TRadioGroup::ButtonClicked(int index) {
    if (index == m_itemIndex) return;
    m_itemIndex = index;
    UpdateTabStop();
    emit Click();
}

}  // namespace ui
