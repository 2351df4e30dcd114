// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The two windows as designed: every control's place, size, text and initial state, the
// windows' own settings and the order the Tab key visits the controls in.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "drawing/sample_picture.h"
#include "ui/radio_group.h"
#include "ui/text_fit.h"
#include "ui/vcl_look.h"
#include "windows_fixture.h"

namespace {

// The kinds are tried in turn and the first match gives the text. A group box answers with its
// title, so a radio group without a caption gives an empty string, as does a widget of no listed
// kind or a null pointer, because qobject_cast passes null through.
QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* entry = qobject_cast<QLineEdit*>(control)) return entry->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->toPlainText();
    if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
    return {};
}

// Data rows are made before a test builds its windows, so they can only carry names; this turns a
// name into the live widget. A name the main window lacks gives nullptr, which RadioGroupItems
// relies on to go on to the drawing window.
QWidget* MainWindowControl(ui::TForm1& form, const QString& name) {
    const std::pair<const char*, QWidget*> controls[] = {
        {"Label4", form.Label4},
        {"Label2", form.Label2},
        {"Label3", form.Label3},
        {"EditDiagonalDisplay1", form.EditDiagonalDisplay1},
        {"EditDiagonalDisplay2", form.EditDiagonalDisplay2},
        {"btnCalcular", form.btnCalcular},
        {"Memo1", form.Memo1},
        {"RgpRatioDisplay1", form.RgpRatioDisplay1},
        {"RgpRatioDisplay2", form.RgpRatioDisplay2},
        {"Label1", form.Label1},
    };
    for (const auto& [controlName, control] : controls) {
        if (name == QLatin1String(controlName)) return control;
    }
    return nullptr;
}

// The pointers are copied from the form at the moment of the call, so its controls have to exist
// by then. A control not yet built comes back as nullptr, just like an unknown name, and the
// callers' QVERIFY stops on either.
QWidget* DrawingWindowControl(ui::TForm2& form, const QString& name) {
    const std::pair<const char*, QWidget*> controls[] = {
        {"lblInfoDisplay1", form.lblInfoDisplay1},
        {"lblInfoDisplay2", form.lblInfoDisplay2},
        {"Label5", form.Label5},
        {"ChkCentralizar", form.ChkCentralizar},
        {"rgpDestacarDisplay", form.rgpDestacarDisplay},
        {"rgpAspectoImagem", form.rgpAspectoImagem},
    };
    for (const auto& [controlName, control] : controls) {
        if (name == QLatin1String(controlName)) return control;
    }
    return nullptr;
}

using ui::StretchOf;
using ui::ToRect;
using ui::WithStretch;

// Measures the text with the font set to the given stretch, whatever stretch it carried before. A
// text exactly as wide as the space counts as fitting.
bool TextFits(const QFont& font, int stretch, const QString& text, int width) {
    return QFontMetrics(WithStretch(font, stretch)).horizontalAdvance(text) <= width;
}

// Whether a button like the given one, with its text at that stretch, fits the width: its own
// size hint, indicator included, decides.
bool ButtonFits(const QAbstractButton& button, int stretch, int width) {
    // The measuring is done on a throwaway copy, so the button under test keeps its font and the
    // window its layout. Only the kind, text and font are carried over; anything that is not a
    // check box is measured as a radio button.
    std::unique_ptr<QAbstractButton> copy;
    if (qobject_cast<const QCheckBox*>(&button)) {
        copy = std::make_unique<QCheckBox>(button.text());
    } else {
        copy = std::make_unique<QRadioButton>(button.text());
    }
    copy->setFont(WithStretch(button.font(), stretch));
    return copy->sizeHint().width() <= width;
}

// The lowest stretch above `stretch` at which every button fits its own width; 0 when there
// is none up to 100.
int WiderStretchThatFits(const QList<QAbstractButton*>& buttons, int stretch) {
    // Every step up to and including 100 is tried, so the search does not assume that widths grow
    // evenly with the stretch. Starting from 100 the loop has nothing to try and the answer is 0.
    for (int wider = stretch + 1; wider <= QFont::Unstretched; ++wider) {
        bool allFit = true;
        for (const QAbstractButton* button : buttons) {
            // One button that is too wide rules the stretch out for the whole list, since buttons
            // of one group share a single stretch.
            allFit = allFit && ButtonFits(*button, wider, button->width());
        }
        if (allFit) return wider;
    }
    // Zero cannot be mistaken for a result, because the lowest stretch tried is at least 1 for any
    // start from 0 up.
    return 0;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds its rows to the slot
// of the same name without the ending. Tests that need windows build their own, so a test may
// click, close or hide things without upsetting the next. A failed QVERIFY or QCOMPARE returns
// from the function it stands in.
class DesignTest : public QObject {
    Q_OBJECT

private slots:
    void MainWindowControls_data();
    void MainWindowControls();
    void DrawingWindowControls_data();
    void DrawingWindowControls();
    void RadioGroupItems_data();
    void RadioGroupItems();
    void RadioButtonBoundsFollowTheColumns_data();
    void RadioButtonBoundsFollowTheColumns();
    void DrawingElementsStartAsDesigned();
    void WindowsAreFixedSizeWithTheirTitles();
    void LabelsAreOpaqueAndThirteenPixelsHigh();
    void TheWiderFontIsCondensedToTheDesignedWidth();
    void CondensedTextsTakeTheWidestStretchThatFits();
    void StretchToFit_data();
    void StretchToFit();
    void ButtonStretchToFit_data();
    void ButtonStretchToFit();
    void ButtonsThatReadAsOneTakeTheNarrowestStretch();
    void RadioGroupsDrawAnEtchedFrameBehindTheirCaption();
    void ColoursResolveLikeTheDesignsSystemColours();
    void TabVisitsTheMainWindowControlsInOrder();
    void TabVisitsTheDrawingWindowControlsInOrder();
    void DrawingWindowStartsHiddenAndClosingHidesIt();
    void MainWindowIsCentredBeforeItsFirstActivation();
    void DrawingWindowsFrameStartsAtItsDesignedPlace();
    void ClosingTheMainWindowEndsTheProgramWhileTheDrawingWindowIsOpen();
};

// The column names and types must match the QFETCH lines of the test below. Radio groups are
// listed as taking no focus because their buttons take it instead, as the Tab order test shows.
void DesignTest::MainWindowControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("takesFocus");
    QTest::newRow("Label4") << "Label4" << QRect(16, 8, 111, 13) << "Diagonal em polegadas"
                            << false;
    QTest::newRow("Label2") << "Label2" << QRect(36, 44, 43, 13) << "Display 1" << false;
    QTest::newRow("Label3") << "Label3" << QRect(35, 71, 43, 13) << "Display 2" << false;
    QTest::newRow("EditDiagonalDisplay1")
        << "EditDiagonalDisplay1" << QRect(82, 40, 33, 21) << "29" << true;
    QTest::newRow("EditDiagonalDisplay2")
        << "EditDiagonalDisplay2" << QRect(83, 68, 33, 21) << "42" << true;
    QTest::newRow("btnCalcular") << "btnCalcular" << QRect(16, 136, 75, 25) << "Calcular" << true;
    QTest::newRow("Memo1") << "Memo1" << QRect(280, 16, 305, 137) << "" << true;
    QTest::newRow("RgpRatioDisplay1")
        << "RgpRatioDisplay1" << QRect(120, 32, 105, 31) << "" << false;
    QTest::newRow("RgpRatioDisplay2")
        << "RgpRatioDisplay2" << QRect(120, 62, 105, 31) << "" << false;
    QTest::newRow("Label1") << "Label1" << QRect(24, 96, 229, 13)
                            << "Nao leva em conta as perdas em monitores CRT" << false;
}

void DesignTest::MainWindowControls() {
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, text);
    QFETCH(bool, takesFocus);
    orvalen_test::TWindows windows;
    QWidget* control = MainWindowControl(*windows.form1, name);
    QVERIFY(control != nullptr);
    // Geometry is relative to the parent, so the bounds checked next mean something only once the
    // parent is known to be the window itself.
    QCOMPARE(control->parentWidget(), windows.form1.get());
    QCOMPARE(control->geometry(), bounds);
    QCOMPARE(TextOf(control), text);
    QCOMPARE(control->focusPolicy() != Qt::NoFocus, takesFocus);
    QVERIFY(control->isEnabled());
    // The window has not been shown here, so isVisible() would be false for every control.
    // isHidden() is true only for a control that was itself kept hidden, which is the thing to
    // rule out.
    QVERIFY(!control->isHidden());
}

void DesignTest::DrawingWindowControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("text");
    // lblInfoDisplay1/2 are emptied at creation and sized to the blank they then measure.
    QTest::newRow("Label5") << "Label5" << QRect(16, 8, 183, 13)
                            << "Em vermelho, o display com area maior";
    QTest::newRow("ChkCentralizar")
        << "ChkCentralizar" << QRect(16, 24, 217, 17) << "Centralizar tela menor, quando possivel";
    QTest::newRow("rgpDestacarDisplay")
        << "rgpDestacarDisplay" << QRect(232, 8, 97, 33) << "Destacar Display";
    QTest::newRow("rgpAspectoImagem")
        << "rgpAspectoImagem" << QRect(336, 8, 161, 33) << "Aspecto Imagem";
}

void DesignTest::DrawingWindowControls() {
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, text);
    orvalen_test::TWindows windows;
    QWidget* control = DrawingWindowControl(*windows.form2, name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget(), windows.form2.get());
    QCOMPARE(control->geometry(), bounds);
    QCOMPARE(TextOf(control), text);
    QVERIFY(!control->isHidden());
}

// The last column is the choice made at creation: the second display starts on its second item,
// 16:9, while the other groups start on their first.
void DesignTest::RadioGroupItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("itemIndex");
    QTest::newRow("RgpRatioDisplay1") << "RgpRatioDisplay1" << QStringList{"4:3", "16:9"} << 2 << 0;
    QTest::newRow("RgpRatioDisplay2") << "RgpRatioDisplay2" << QStringList{"4:3", "16:9"} << 2 << 1;
    QTest::newRow("rgpDestacarDisplay") << "rgpDestacarDisplay" << QStringList{"1", "2"} << 2 << 0;
    QTest::newRow("rgpAspectoImagem")
        << "rgpAspectoImagem" << QStringList{"4:3", "16:9", "2.35:1"} << 3 << 0;
}

void DesignTest::RadioGroupItems() {
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, columns);
    QFETCH(int, itemIndex);
    orvalen_test::TWindows windows;
    QWidget* control = MainWindowControl(*windows.form1, name);
    // The names of both windows share one table, so a name not found in the main window is looked
    // up in the drawing window. If neither has it, the cast below yields null as well and the
    // check after it fails.
    if (control == nullptr) control = DrawingWindowControl(*windows.form2, name);
    auto* group = qobject_cast<ui::TRadioGroup*>(control);
    QVERIFY(group != nullptr);
    QCOMPARE(group->Count(), items.size());
    QCOMPARE(group->Columns(), columns);
    QCOMPARE(group->ItemIndex(), itemIndex);
    for (int i = 0; i < group->Count(); ++i) {
        QCOMPARE(group->Button(i)->text(), items.at(i));
        // Comparing every button with the index proves that the chosen one is checked and also
        // that no other is.
        QCOMPARE(group->Button(i)->isChecked(), i == itemIndex);
    }
}

// The expected bounds follow one pattern. The column width is the group's width less 10, divided
// by the columns; the row height is the group's height less 18, divided by the rows; both drop the
// remainder. The first button starts at 8, 14. For 105x31 with two columns that gives 95 / 2 = 47
// and 31 - 18 = 13, so item 1 starts at 8 + 47 = 55.
void DesignTest::RadioButtonBoundsFollowTheColumns_data() {
    QTest::addColumn<QSize>("groupSize");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("105x31 2 columns, item 0")
        << QSize(105, 31) << 2 << 2 << 0 << QRect(8, 14, 47, 13);
    QTest::newRow("105x31 2 columns, item 1")
        << QSize(105, 31) << 2 << 2 << 1 << QRect(55, 14, 47, 13);
    // The two rows of radio_group.h's example.
    QTest::newRow("97x33 2 columns, item 0")
        << QSize(97, 33) << 2 << 2 << 0 << QRect(8, 14, 43, 15);
    QTest::newRow("97x33 2 columns, item 1")
        << QSize(97, 33) << 2 << 2 << 1 << QRect(51, 14, 43, 15);
    // The division leaves a remainder here: 151 / 3 is 50, and the third column starts at 8 + 2 *
    // 50 = 108.
    QTest::newRow("161x33 3 columns, item 2")
        << QSize(161, 33) << 3 << 3 << 2 << QRect(108, 14, 50, 15);
    // Two rows share 60 - 18 = 42 pixels, 21 each, so the second starts at 14 + 21 = 35. In the
    // next case three rows share 44 pixels at 14 each with 2 left over; one goes above, which puts
    // the third row at 14 + 1 + 28 = 43.
    QTest::newRow("100x60 1 column of 2, item 1")
        << QSize(100, 60) << 1 << 2 << 1 << QRect(8, 35, 90, 21);
    // Rows left over below the buttons are split above and below them.
    QTest::newRow("100x62 1 column of 3, item 2")
        << QSize(100, 62) << 1 << 3 << 2 << QRect(8, 43, 90, 14);
    // Items fill a column downwards before the next one begins. Three items in two columns need
    // two rows, so items 0 and 1 stand in the first column and item 2 heads the second, at 8 + 45
    // = 53 and the top row's 14.
    QTest::newRow("100x40 2 columns of 3, item 2")
        << QSize(100, 40) << 2 << 3 << 2 << QRect(53, 14, 45, 11);
}

void DesignTest::RadioButtonBoundsFollowTheColumns() {
    QFETCH(QSize, groupSize);
    QFETCH(int, columns);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QRect, bounds);
    // The 13 is the height of a text line in the design font, the same height the label test
    // measures. The function takes plain numbers, so no window is needed.
    QCOMPARE(
        ui::RadioButtonBounds(groupSize.width(), groupSize.height(), 13, columns, count, index),
        bounds);
}

// The picture and the two shapes are elements of the drawing model and not child widgets, so their
// start values are read from the model. Where an element also has a widget, both sides are checked
// so that they start in agreement.
void DesignTest::DrawingElementsStartAsDesigned() {
    orvalen_test::TWindows windows;
    const drawing::TDrawingModel& model = windows.form2->Model();
    QCOMPARE(ToRect(model.Image1), QRect(240, 104, 81, 57));
    QVERIFY(model.Image1.Visible);
    QCOMPARE(ToRect(model.ShapeDisplay1), QRect(16, 112, 193, 161));
    QCOMPARE(model.ShapeDisplay1.PenColor, drawing::clRed);
    QCOMPARE(ToRect(model.ShapeDisplay2), QRect(32, 112, 65, 65));
    QCOMPARE(model.ShapeDisplay2.PenColor, drawing::clActiveCaption);
    QVERIFY(model.ChkCentralizar);
    QVERIFY(windows.form2->ChkCentralizar->isChecked());

    // Creation empties the captions and marks no picture loaded.
    QCOMPARE(windows.form2->lblInfoDisplay1->text(), QString());
    QCOMPARE(windows.form2->lblInfoDisplay2->text(), QString());
    QCOMPARE(model.lblInfoDisplay1.Caption, std::string());
    // Only the corner is compared with fixed numbers; the size comes from measuring the blank
    // caption and is compared with the widget's instead.
    QCOMPARE(QPoint(model.lblInfoDisplay1.Left, model.lblInfoDisplay1.Top), QPoint(224, 32));
    QCOMPARE(QPoint(model.lblInfoDisplay2.Left, model.lblInfoDisplay2.Top), QPoint(224, 48));
    QCOMPARE(model.lblInfoDisplay2.Height, 13);
    QCOMPARE(windows.form2->lblInfoDisplay2->geometry(), ToRect(model.lblInfoDisplay2));
    QCOMPARE(windows.form2->SamplePicture().ImagemAtual, std::string("none"));
    QVERIFY(!windows.form2->SamplePicture().ImageDefault.IsEmpty());
    QCOMPARE(windows.form2->SamplePicture().ImagemStandard, std::string());
}

void DesignTest::WindowsAreFixedSizeWithTheirTitles() {
    orvalen_test::TWindows windows;
    ui::TForm1& form1 = *windows.form1;
    QCOMPARE(form1.size(), QSize(596, 174));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form1.minimumSize(), form1.maximumSize());
    QCOMPARE(form1.windowTitle(),
             QString("Orvalen v0.5 - by The Orvalen developers (https://orvalen.example.org)"));
    const Qt::WindowFlags flags1 = form1.windowFlags();
    QVERIFY(flags1 & Qt::WindowSystemMenuHint);
    QVERIFY(flags1 & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags1 & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags1 & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form1.windowType(), Qt::Window);

    ui::TForm2& form2 = *windows.form2;
    QCOMPARE(form2.size(), QSize(510, 307));
    QCOMPARE(form2.minimumSize(), form2.maximumSize());
    QCOMPARE(form2.pos(), QPoint(410, 429));
    QCOMPARE(form2.windowTitle(), QString());
    // Qt's window types share bits, and Qt::Tool contains the bit of Qt::Window, so testing a flag
    // with & could match the wrong type. windowType() compares the whole type.
    QCOMPARE(form2.windowType(), Qt::Tool);
    const Qt::WindowFlags flags2 = form2.windowFlags();
    QVERIFY(flags2 & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags2 & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Qt ends the program when the last visible window with this attribute closes. Without it the
    // drawing window does not keep the program alive, which the last test of this class tries out.
    QVERIFY(!form2.testAttribute(Qt::WA_QuitOnClose));

    // "MS Sans Serif" when it is installed, else the fallback that stands in for it.
    const bool designFontInstalled =
        QFontDatabase::families().contains(QString("MS Sans Serif"), Qt::CaseInsensitive);
    // The fallback stays in the list even when the design font is installed, as the second choice.
    const QStringList families = designFontInstalled ? QStringList{"MS Sans Serif", "DejaVu Sans"}
                                                     : QStringList{"DejaVu Sans"};
    // The two windows are of different classes, and a braced list in a loop needs a single element
    // type, hence the casts to QWidget*.
    for (QWidget* window : {static_cast<QWidget*>(&form1), static_cast<QWidget*>(&form2)}) {
        // A font sized in points reports -1 here, so this also shows that the size was set in
        // pixels and does not follow the screen's resolution.
        QCOMPARE(window->font().pixelSize(), 11);
        QCOMPARE(window->font().families(), families);
    }
}

void DesignTest::LabelsAreOpaqueAndThirteenPixelsHigh() {
    orvalen_test::TWindows windows;
    const QList<QLabel*> labels{windows.form1->Label1,         windows.form1->Label2,
                                windows.form1->Label3,         windows.form1->Label4,
                                windows.form2->Label5,         windows.form2->lblInfoDisplay1,
                                windows.form2->lblInfoDisplay2};
    for (QLabel* label : labels) {
        // A label that fills its background covers whatever is drawn beneath it, in the window's
        // own colour because of the role checked next.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->backgroundRole(), QPalette::Window);
        QCOMPARE(label->height(), 13);
        // The font's line is exactly as high as the label, so nothing is cut off above or below.
        QCOMPARE(label->fontMetrics().height(), 13);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void DesignTest::TheWiderFontIsCondensedToTheDesignedWidth() {
    orvalen_test::TWindows windows;
    for (QLabel* label : {windows.form1->Label1, windows.form1->Label4, windows.form2->Label5}) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
    }
    for (ui::TRadioGroup* group :
         {windows.form1->RgpRatioDisplay1, windows.form2->rgpAspectoImagem}) {
        for (int i = 0; i < group->Count(); ++i) {
            QRadioButton* button = group->Button(i);
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
            // A group's items are condensed together, so each button must carry the stretch of the
            // first even if its own text is short enough without it.
            QCOMPARE(button->font().stretch(), group->Button(0)->font().stretch());
        }
    }
    QCheckBox* check = windows.form2->ChkCentralizar;
    QVERIFY(check->sizeHint().width() <= check->width());
}

// The test above shows that the texts fit; this one shows that they are not squeezed more than
// needed, as no larger stretch up to 100 would fit as well.
void DesignTest::CondensedTextsTakeTheWidestStretchThatFits() {
    orvalen_test::TWindows windows;
    for (QLabel* label : {windows.form1->Label1, windows.form1->Label2, windows.form1->Label3,
                          windows.form1->Label4, windows.form2->Label5}) {
        const int stretch = StretchOf(label->font());
        QVERIFY2(stretch < QFont::Unstretched, qPrintable(label->text()));
        for (int wider = stretch + 1; wider <= QFont::Unstretched; ++wider) {
            QVERIFY2(!TextFits(label->font(), wider, label->text(), label->width()),
                     qPrintable(QString("%1 fits at %2").arg(label->text()).arg(wider)));
        }
    }
    QCheckBox* check = windows.form2->ChkCentralizar;
    QCOMPARE(WiderStretchThatFits({check}, StretchOf(check->font())), 0);
    // The group rgpDestacarDisplay is left out because its short items fit without condensing; it
    // is checked on its own at the end.
    for (ui::TRadioGroup* group : {windows.form1->RgpRatioDisplay1, windows.form1->RgpRatioDisplay2,
                                   windows.form2->rgpAspectoImagem}) {
        QList<QAbstractButton*> buttons;
        for (int i = 0; i < group->Count(); ++i) buttons.append(group->Button(i));
        // Any button would do, since the group shares one stretch. In RgpRatioDisplay1 the first
        // item, 4:3, would fit its 47 pixels uncondensed and is narrowed only because 16:9 does
        // not.
        const int stretch = StretchOf(group->Button(0)->font());
        QVERIFY(stretch < QFont::Unstretched);
        QCOMPARE(WiderStretchThatFits(buttons, stretch), 0);
    }
    // Items that fit as they are keep the font untouched.
    QCOMPARE(windows.form2->rgpDestacarDisplay->Button(0)->font().stretch(),
             int(QFont::AnyStretch));
}

// The last column says whether the text must be narrowed at all. An empty text and a width of 0
// are both expected to leave the stretch at 100.
void DesignTest::StretchToFit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("condensed");
    QTest::newRow("Display 1 in its 43 pixels") << "Display 1" << 43 << true;
    QTest::newRow("Display 1 in 60 pixels") << "Display 1" << 60 << false;
    QTest::newRow("Diagonal em polegadas in 111") << "Diagonal em polegadas" << 111 << true;
    QTest::newRow("Diagonal em polegadas in 125") << "Diagonal em polegadas" << 125 << true;
    QTest::newRow("Calcular in 40") << "Calcular" << 40 << true;
    QTest::newRow("a long text in 50")
        << "Nao leva em conta as perdas em monitores CRT" << 50 << true;
    QTest::newRow("empty") << "" << 10 << false;
    QTest::newRow("no width") << "abc" << 0 << false;
}

void DesignTest::StretchToFit() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, condensed);
    const QFont font = ui::DesignFont();
    const int stretch = ui::StretchToFit(font, text, width);
    if (!condensed) {
        QCOMPARE(stretch, int(QFont::Unstretched));
        return;
    }
    // The result for a condensed text lies from 60 to 99: 60 is the floor, and 100 would mean no
    // condensing.
    QVERIFY(stretch >= 60 && stretch < QFont::Unstretched);
    // At 60 a text that still does not fit is cut off.
    if (stretch > 60) QVERIFY(TextFits(font, stretch, text, width));
    // One step wider must already be too wide. A result of 80, for example, has to fit at 80 and
    // overflow at 81; a result of 99 has to overflow at 100.
    QVERIFY(!TextFits(font, stretch + 1, text, width));
}

// The widths 47, 50 and 217 are those the buttons have in the windows. They must hold the
// indicator as well as the text, so a button can need condensing where its text alone would fit.
void DesignTest::ButtonStretchToFit_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("condensed");
    QTest::newRow("radio 4:3 in 47") << "radio"
                                     << "4:3" << 47 << false;
    QTest::newRow("radio 16:9 in 47") << "radio"
                                      << "16:9" << 47 << true;
    QTest::newRow("radio 2.35:1 in 50") << "radio"
                                        << "2.35:1" << 50 << true;
    QTest::newRow("radio 2.35:1 in 58") << "radio"
                                        << "2.35:1" << 58 << true;
    QTest::newRow("radio 16:9 narrower than its indicator") << "radio"
                                                            << "16:9" << 20 << true;
    QTest::newRow("check box in 217") << "check"
                                      << "Centralizar tela menor, quando possivel" << 217 << true;
    QTest::newRow("check box in 300") << "check"
                                      << "Centralizar tela menor, quando possivel" << 300 << false;
}

void DesignTest::ButtonStretchToFit() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, condensed);
    std::unique_ptr<QAbstractButton> button;
    if (kind == "check") {
        button = std::make_unique<QCheckBox>(text);
    } else {
        button = std::make_unique<QRadioButton>(text);
    }
    // The font has to be set before measuring, because a new button starts with the application's
    // font.
    button->setFont(ui::DesignFont());
    const int stretch = ui::ButtonStretchToFit(*button, width);
    if (!condensed) {
        QCOMPARE(stretch, int(QFont::Unstretched));
        return;
    }
    QVERIFY(stretch >= 60 && stretch < QFont::Unstretched);
    // At the floor of 60 the button may still be too wide, as with the row of 20 pixels, so
    // fitting is demanded only above it.
    if (stretch > 60) QVERIFY(ButtonFits(*button, stretch, width));
    QVERIFY(!ButtonFits(*button, stretch + 1, width));

    // Condensing the button itself gives it that stretch, and it then fits.
    ui::CondenseButtonToFit(*button, width);
    QCOMPARE(StretchOf(button->font()), stretch);
    if (stretch > 60) QVERIFY(button->sizeHint().width() <= width);
}

void DesignTest::ButtonsThatReadAsOneTakeTheNarrowestStretch() {
    QRadioButton narrow(QStringLiteral("4:3"));
    QRadioButton wide(QStringLiteral("2.35:1"));
    for (QRadioButton* button : {&narrow, &wide}) button->setFont(ui::DesignFont());
    // The stretch is worked out before the pair is condensed, while the wide button still has its
    // original font. The short one must then end up with the same value although it needs less.
    const int needed = ui::ButtonStretchToFit(wide, 50);
    ui::CondenseButtonsToFit({&narrow, &wide}, {50, 50});
    QCOMPARE(StretchOf(wide.font()), needed);
    QCOMPARE(StretchOf(narrow.font()), needed);

    // When every button fits, none is touched.
    QRadioButton one(QStringLiteral("1"));
    QRadioButton two(QStringLiteral("2"));
    ui::CondenseButtonsToFit({&one, &two}, {43, 43});
    // AnyStretch is what a font reports when no stretch was ever set, as opposed to 100. It proves
    // that the fonts were left alone and not merely set to full width.
    QCOMPARE(one.font().stretch(), int(QFont::AnyStretch));
    QCOMPARE(two.font().stretch(), int(QFont::AnyStretch));
}

void DesignTest::RadioGroupsDrawAnEtchedFrameBehindTheirCaption() {
    orvalen_test::TWindows windows;
    for (auto [name, group] :
         {std::pair{"RgpRatioDisplay1", windows.form1->RgpRatioDisplay1},
          std::pair{"rgpDestacarDisplay", windows.form2->rgpDestacarDisplay}}) {
        // The buttons are not part of the frame.
        for (int i = 0; i < group->Count(); ++i) group->Button(i)->hide();
        // grab() paints the widget into a picture even though its window is not shown. The pixel
        // positions below match widget coordinates when the display scale is 1.
        const QImage image = group->grab().toImage();
        const QPalette palette = group->palette();
        const QRgb shadow = palette.color(QPalette::Dark).rgb();
        const QRgb light = palette.color(QPalette::Light).rgb();
        const QRgb face = palette.color(QPalette::Window).rgb();
        const int w = group->width(), h = group->height();
        // The top edge runs through the middle of the 13-pixel caption line, at 5.
        const int top = 13 / 2 - 1;
        // The etched look is a dark rectangle with a light one shifted a pixel right and down. In
        // a group of 105x31 the dark corners are 0, 5 and 103, 29 and the light ones 1, 6 and 104,
        // 30. The face colour is expected just inside the corner, above the top edge and in the
        // middle.
        const struct {
            QPoint Point;
            QRgb Colour;
        } pixels[] = {
            {{0, top}, shadow},       {{0, h - 2}, shadow},    {{w - 2, top}, shadow},
            {{w - 2, h - 2}, shadow}, {{1, top + 1}, light},   {{w - 1, top + 1}, light},
            {{1, h - 1}, light},      {{w - 1, h - 1}, light}, {{2, top + 2}, face},
            {{w - 4, top - 1}, face}, {{w / 2, h / 2}, face},
        };
        for (const auto& [point, colour] : pixels) {
            QVERIFY2(image.pixel(point) == colour, qPrintable(QStringLiteral("%1 at %2, %3")
                                                                  .arg(QLatin1String(name))
                                                                  .arg(point.x())
                                                                  .arg(point.y())));
        }
        // A caption covers the top edge from 8 on; without one the edge runs through.
        const bool captioned = !group->title().isEmpty();
        int edgePixels = 0;
        // The span from 8 to 27 is 20 pixels long. The group without a caption must show the dark
        // edge on all of them, the captioned one on none, while the pixel at 7 belongs to the edge
        // in both.
        for (int x = 8; x < 28; ++x) edgePixels += image.pixel(x, top) == shadow ? 1 : 0;
        QCOMPARE(edgePixels, captioned ? 0 : 20);
        QCOMPARE(image.pixel(7, top), shadow);
    }
    // The caption is condensed to leave the frame's right part free.
    ui::TRadioGroup* group = windows.form2->rgpDestacarDisplay;
    group->Button(0)->hide();
    group->Button(1)->hide();
    const QImage image = group->grab().toImage();
    const QRgb shadow = group->palette().color(QPalette::Dark).rgb();
    // The group is 97 pixels wide, so this looks at x = 89 on the top edge; a caption reaching
    // that far would cover the dark line.
    QCOMPARE(image.pixel(group->width() - 8, 13 / 2 - 1), shadow);
}

void DesignTest::ColoursResolveLikeTheDesignsSystemColours() {
    const QPalette palette;
    QCOMPARE(ui::ResolveColor(drawing::clRed, palette), QColor(255, 0, 0));
    QCOMPARE(ui::ResolveColor(drawing::clBlue, palette), QColor(0, 0, 255));
    // Colour numbers keep red in the lowest byte and blue in the third, so 0x00336699 has red
    // 0x99, green 0x66 and blue 0x33.
    QCOMPARE(ui::ResolveColor(0x00336699, palette), QColor(0x99, 0x66, 0x33));
    QCOMPARE(ui::ResolveColor(drawing::clActiveCaption, palette), QColor(153, 180, 209));
}

void DesignTest::TabVisitsTheMainWindowControlsInOrder() {
    orvalen_test::TWindows windows;
    windows.ShowMainWindow();
    ui::TForm1& form = *windows.form1;
    QCOMPARE(QApplication::focusWidget(), form.EditDiagonalDisplay1);
    // The list begins after the entry that has the focus and ends by coming back to it, which
    // shows that the chain closes. Each radio group is a single stop, at its checked button: the
    // first item for display 1, the second for display 2. The memo has to pass Tab on instead of
    // typing it.
    const QList<QWidget*> order{form.EditDiagonalDisplay2,
                                form.btnCalcular,
                                form.Memo1,
                                form.RgpRatioDisplay1->Button(0),
                                form.RgpRatioDisplay2->Button(1),
                                form.EditDiagonalDisplay1};
    for (QWidget* expected : order) {
        // The key goes to whichever widget has the focus at that moment, so each step starts from
        // where the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

void DesignTest::TabVisitsTheDrawingWindowControlsInOrder() {
    orvalen_test::TWindows windows;
    ui::TForm2& form = *windows.form2;
    form.show();
    form.activateWindow();
    // QApplication::focusWidget() reports a widget only in the active window, so the keys must
    // wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ChkCentralizar->setFocus(Qt::OtherFocusReason);
    const QList<QWidget*> order{form.rgpDestacarDisplay->Button(0),
                                form.rgpAspectoImagem->Button(0), form.ChkCentralizar};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

void DesignTest::DrawingWindowStartsHiddenAndClosingHidesIt() {
    orvalen_test::TWindows windows;
    QVERIFY(!windows.form2->isVisible());
    windows.ShowMainWindow();
    QTest::mouseClick(windows.form1->btnCalcular, Qt::LeftButton);
    QVERIFY(windows.form2->isVisible());
    // close() returns true when the window accepted it. The form object lives on, only hidden, and
    // so can be shown again below.
    QVERIFY(windows.form2->close());
    QVERIFY(!windows.form2->isVisible());
    QVERIFY(windows.form1->isVisible());
    // The next run shows it again.
    orvalen_test::ClickIndicator(windows.form1->RgpRatioDisplay1->Button(1));
    QVERIFY(windows.form2->isVisible());
}

void DesignTest::MainWindowIsCentredBeforeItsFirstActivation() {
    orvalen_test::TWindows windows;
    windows.form1->CentreOnScreen();
    // The whole screen counts, not just the area left free by panels. With a window of 596x174 and
    // no frame yet, a screen of 800x600 gives 204 / 2 = 102 and 426 / 2 = 213.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize outer = windows.form1->frameGeometry().size();
    QCOMPARE(windows.form1->frameGeometry().topLeft(),
             QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
    // Its first activation then takes it to the top left corner.
    windows.ShowMainWindow();
    QCOMPARE(windows.form1->frameGeometry().topLeft(), QPoint(10, 10));
}

void DesignTest::DrawingWindowsFrameStartsAtItsDesignedPlace() {
    orvalen_test::TWindows windows;
    windows.form2->show();
    // Before anything activates it: the outer bounds at 410, 429, the client area inside.
    const QMargins margins = windows.form2->windowHandle()->frameMargins();
    QVERIFY(!margins.isNull());
    QCOMPARE(windows.form2->frameGeometry().topLeft(), QPoint(410, 429));
    // With margins of 4 at the left and 24 at the top, for example, the client area would start at
    // 414, 453.
    QCOMPARE(windows.form2->geometry().topLeft(),
             QPoint(410 + margins.left(), 429 + margins.top()));
    const drawing::TDrawingModel& model = windows.form2->Model();
    // The model keeps the position of the outer frame, not that of the client area.
    QCOMPARE(QPoint(model.Form2.Left, model.Form2.Top), QPoint(410, 429));
}

void DesignTest::ClosingTheMainWindowEndsTheProgramWhileTheDrawingWindowIsOpen() {
    orvalen_test::TWindows windows;
    windows.ShowMainWindow();
    windows.form2->show();
    // The close is queued before the event loop starts and runs as soon as it does; called
    // directly, it would come before there was a loop to end.
    QTimer::singleShot(0, windows.form1.get(), [&windows] { windows.form1->close(); });
    // Should the loop go on, it is stopped with a failing code rather than left running.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(20000);
    // Code 0 means that closing the main window ended the loop, with the drawing window still
    // open; the timer above would give 1 after 20 seconds.
    QCOMPARE(QCoreApplication::exec(), 0);
}

// The class is declared in a source file with Q_OBJECT, so its generated meta-object code has to
// be included here, after the declaration.
ORVALEN_UI_TEST_MAIN(DesignTest)
#include "design_test.moc"
