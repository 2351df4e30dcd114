// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QFont>
#include <QGroupBox>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstddef>

class QRadioButton;

namespace ui {

// Where VCL's radio group puts its item index of count items: columns filled top to bottom,
// each button as wide as a column of the group's width less 10 and as high as a row of the
// height left below the caption line (textHeight + 5):
//   97 x 33 with 2 columns and a 13-pixel font: item 0 at 8, 14, 43 x 15, item 1 at 51, 14.
QRect RadioButtonBounds(int groupWidth, int groupHeight, int textHeight, int columns, int count,
                        int index);

// The captions of a table of choices (rows with a Caption beside their value), in its order:
// the items of the group that offers them, whose item index is the row's index.
template <typename TChoice, std::size_t N>
QStringList ChoiceCaptions(const TChoice (&choices)[N]) {
    QStringList captions;
    for (const TChoice& choice : choices) captions << QString::fromUtf8(choice.Caption);
    return captions;
}

// A radio group: a frame with an optional caption and one radio button per item, arranged in
// columns. The frame is VCL's etched one, drawn by the group itself. Click() is emitted when the
// user changes the selection, never when the selected item is clicked again and never for
// SetItemIndex.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& caption, const QStringList& items, int columns, const QRect& bounds,
                QWidget* parent);

    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);

    int Columns() const { return m_columns; }
    int Count() const { return static_cast<int>(m_buttons.size()); }
    QRadioButton* Button(int index) const { return m_buttons.at(index); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeButtons();
    void ButtonClicked(int index);
    // The group is one stop for the Tab key: its selected item, or the first when none is.
    void UpdateTabStop();

    QList<QRadioButton*> m_buttons;
    int m_columns;
    int m_itemIndex = -1;
    // The size the buttons were last placed for.
    QSize m_arrangedSize;
    // The group's font, caption and room the caption was last fitted for, and the font it
    // was fitted to.
    struct TFittedCaption {
        QFont GroupFont;
        QString Text;
        int Room = -1;
        QFont FittedFont;
    } m_caption;
};

}  // namespace ui
