#include "ui/radio_group.h"

#include <QRadioButton>

#include "ui/vcl_look.h"

namespace ui {

namespace {

// VCL leaves 8 pixels left of the first column and 10 in all for the frame; the caption line
// takes the font's height plus 5.
constexpr int kButtonsLeft = 8;
constexpr int kFrameWidth = 10;
constexpr int kCaptionAllowance = 5;

}  // namespace

QRect RadioButtonBounds(int groupWidth, int groupHeight, int textHeight, int columns, int count,
                        int index) {
    const int buttonsPerColumn = (count + columns - 1) / columns;
    const int buttonWidth = (groupWidth - kFrameWidth) / columns;
    const int rowSpace = groupHeight - textHeight - kCaptionAllowance;
    const int buttonHeight = rowSpace / buttonsPerColumn;
    const int topMargin = textHeight + 1 + (rowSpace % buttonsPerColumn) / 2;
    return QRect((index / buttonsPerColumn) * buttonWidth + kButtonsLeft,
                 (index % buttonsPerColumn) * buttonHeight + topMargin, buttonWidth,
                 buttonHeight);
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
