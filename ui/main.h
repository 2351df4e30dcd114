// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

// The main window's module, named "main" after the design's unit of that name; the program's
// main() is in ui/orvalen.cpp.

#include <QMargins>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {

class TForm2;
class TFramePlacement;
class TRadioGroup;

// The main window: the two diagonal entries with their key filter, the two ratio choices,
// the "Calcular" button and the report. Its controls are public, as the drawing window's
// comparison run reads the entries and choices and writes the report.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The drawing window is created after this one; the handlers' runs take place there.
    void SetDrawingWindow(TForm2* form2) { m_form2 = form2; }

    // Places the window in the centre of the primary screen (outer size), as when it is
    // first shown.
    void CentreOnScreen();

    // The margins of the window's frame (none before the window manager has framed it).
    QMargins FrameMargins() const;

    QLabel* Label4;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* EditDiagonalDisplay1;
    QLineEdit* EditDiagonalDisplay2;
    QPushButton* btnCalcular;
    QPlainTextEdit* Memo1;
    TRadioGroup* RgpRatioDisplay1;
    TRadioGroup* RgpRatioDisplay2;
    QLabel* Label1;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    // Both diagonal entries share these two handlers, as the design has them: the key filter
    // of display 2's entry and the change handler of display 1's serve either entry.
    // Whether the key's character reaches the entry.
    bool EditDiagonalDisplay2KeyPress(const QKeyEvent& key) const;
    void EditDiagonalDisplay1Change();
    void btnCalcularClick();
    void RgpRatioDisplay1Click();
    void RgpRatioDisplay2Click();

    TForm2* m_form2 = nullptr;
    TFramePlacement* m_placement;
};

}  // namespace ui
