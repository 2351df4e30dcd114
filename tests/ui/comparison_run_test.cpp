// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// What a comparison run leaves behind, whole or cut short by a failure, which user actions
// start one, and what they do to the "Calcular" button and the windows' places.

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "drawing/sample_picture.h"
#include "ui/radio_group.h"
#include "ui/vcl_look.h"
#include "windows_fixture.h"

using orvalen_test::TWindows;

namespace {

using ui::ToRect;

// Asks the running application for the separator instead of fixing one, so the expected texts fit
// whatever regional setting the test program was started with.
char Separator() { return ui::TApplication::Instance()->DecimalSeparator(); }

// Expected texts are written with a comma and adapted here: "2,5E201" becomes "2.5E201" where the
// separator is a dot. Each comma in the text is replaced, so a comma used as punctuation would
// change too.
QString WithSeparator(QString text) { return text.replace(u',', QChar::fromLatin1(Separator())); }

// Marks the report, so that a run shows as its replacement.
void MarkReport(TWindows& windows) {
    // The same literal is compared in RunHappened, so the two must change together. Call this
    // after any preparing steps, because a run among them would overwrite the mark.
    windows.form1->Memo1->setPlainText(QStringLiteral("before the action"));
}

// Tests for the mark being gone, not for a full report. A run that fails at the first entry leaves
// an empty report and so counts as having happened too.
bool RunHappened(const TWindows& windows) {
    return windows.form1->Memo1->toPlainText() != QStringLiteral("before the action");
}

// The user actions the tables below are made of.
using TAction = std::function<void(TWindows&)>;

// The click does nothing while the button is disabled, and a successful run from the button
// disables it. A second press therefore needs a change to an entry first.
void PressCalcular(TWindows& w) { QTest::mouseClick(w.form1->btnCalcular, Qt::LeftButton); }

// Takes a pointer to member, not a radio group, because the action is stored before the windows
// exist. The group is looked up in whichever TWindows the action is later given, so one stored
// action serves many tests.
TAction ClickItem(ui::TRadioGroup* ui::TForm1::*group, int index) {
    return [group, index](TWindows& w) {
        orvalen_test::ClickIndicator(((*w.form1).*group)->Button(index));
    };
}

// Works as ClickItem does, but looks the group up in the drawing window. A run started this way
// leaves that window where it stands, which the placement tests depend on.
TAction ClickOption(ui::TRadioGroup* ui::TForm2::*group, int index) {
    return [group, index](TWindows& w) {
        orvalen_test::ClickIndicator(((*w.form2).*group)->Button(index));
    };
}

void ClickCentralizar(TWindows& w) { orvalen_test::ClickIndicator(w.form2->ChkCentralizar); }

// End puts the caret behind the text and drops any selection, so the digit is appended: the
// starting "29" becomes "297", still a valid number.
void TypeDigitInEntry1(TWindows& w) {
    QTest::keyClick(w.form1->EditDiagonalDisplay1, Qt::Key_End);
    QTest::keyClick(w.form1->EditDiagonalDisplay1, Qt::Key_7);
}

void TypeDigitInEntry2(TWindows& w) {
    QTest::keyClick(w.form1->EditDiagonalDisplay2, Qt::Key_End);
    QTest::keyClick(w.form1->EditDiagonalDisplay2, Qt::Key_7);
}

// Sends a real key press, so whatever the entry does with keys applies. BreakEntry1 sets its text
// directly instead, and that is the way to get an invalid entry.
void TypeLetterInEntry1(TWindows& w) { QTest::keyClick(w.form1->EditDiagonalDisplay1, Qt::Key_A); }

void BackspaceInEntry1(TWindows& w) {
    QTest::keyClick(w.form1->EditDiagonalDisplay1, Qt::Key_Backspace);
}

// Changes the text without any key event. ButtonState uses it to show that the button reacts to
// the changed text and not just to digit keys.
void SetEntry1ByProgram(TWindows& w) { w.form1->EditDiagonalDisplay1->setText("30"); }

void SetSameTextInEntry1(TWindows& w) { w.form1->EditDiagonalDisplay1->setText("29"); }

// Shift+Insert is a paste shortcut that types no character itself, so the digit arrives through
// the clipboard: "42" becomes "421". The clipboard belongs to the whole application, so its
// earlier content is lost.
void PasteIntoEntry2(TWindows& w) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    QTest::keyClick(w.form1->EditDiagonalDisplay2, Qt::Key_End);
    QTest::keyClick(w.form1->EditDiagonalDisplay2, Qt::Key_Insert, Qt::ShiftModifier);
}

// The next run stops at the first entry with "'x' is not a valid floating point value.". Changing
// the text also enables the button again, so PressCalcular can follow directly.
void BreakEntry1(TWindows& w) { w.form1->EditDiagonalDisplay1->setText(QStringLiteral("x")); }

// The user clicks the main window: the window system gives it the focus, and the button
// goes down in it. (The window system's reports arrive in order: this one comes after any
// earlier one.)
void FocusMainWindow(TWindows& w) {
    w.form1->activateWindow();
    // Activation is asynchronous, so this runs the event loop until both Qt's focus window and its
    // active window are the main window. Clicking earlier would let the click overtake the focus
    // change.
    QTRY_VERIFY(QGuiApplication::focusWindow() == w.form1->windowHandle() &&
                QApplication::activeWindow() == w.form1.get());
    QTest::mouseClick(w.form1.get(), Qt::LeftButton, {}, QPoint(150, 150));
}

// The user drags the drawing window somewhere else.
const QPoint kDraggedPlace(300, 400);
// Moving a window is a request to the window system. Waiting until the frame has arrived keeps a
// late move from being mistaken for something the next action did.
void DragDrawingWindowAway(TWindows& w) {
    w.form2->move(kDraggedPlace);
    QTRY_COMPARE(w.form2->frameGeometry().topLeft(), kDraggedPlace);
}

// Runs an action that opens the program's error box, closing the box with its OK button once
// it is up; returns the box's message.
QString CloseTheErrorBoxIn(const std::function<void()>& action) {
    QString shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        // The timer may fire before the box is up or while another modal widget is open. The cast
        // gives null in both cases, and the next tick tries again.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The text is read before the click, since the click ends the box and it may be gone
            // afterwards.
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    // Must start before action(), which does not return until the box has been closed.
    closer.start(10);
    action();
    return shown;
}

QPoint BelowMainWindow(const TWindows& w) {
    const QRect mainWindow = w.form1->frameGeometry();
    // Uses top plus height because QRect::bottom() is one row less. A frame at 10, 10 that is 300
    // high gives 10, 310, the first row under it.
    return QPoint(mainWindow.left(), mainWindow.top() + mainWindow.height());
}

// Maps the names used in the data tables to actions. Tables can then hold plain strings and string
// lists, which Qt Test stores and prints without further help. Item 0 of a ratio or aspect group
// is 4:3 and item 1 is 16:9; item 2 of the aspect group is 2.35:1.
const std::map<QString, TAction>& Actions() {
    // Built on the first call and kept for the rest of the program. That is possible because the
    // actions hold no window, just functions and pointers to members.
    static const std::map<QString, TAction> actions{
        {"Calcular", PressCalcular},
        {"ratio 1 to 16:9", ClickItem(&ui::TForm1::RgpRatioDisplay1, 1)},
        {"ratio 1 to 4:3", ClickItem(&ui::TForm1::RgpRatioDisplay1, 0)},
        {"ratio 2 to 4:3", ClickItem(&ui::TForm1::RgpRatioDisplay2, 0)},
        {"ratio 2 to 16:9", ClickItem(&ui::TForm1::RgpRatioDisplay2, 1)},
        {"highlight 2", ClickOption(&ui::TForm2::rgpDestacarDisplay, 1)},
        {"highlight 1", ClickOption(&ui::TForm2::rgpDestacarDisplay, 0)},
        {"aspect 16:9", ClickOption(&ui::TForm2::rgpAspectoImagem, 1)},
        {"aspect 4:3", ClickOption(&ui::TForm2::rgpAspectoImagem, 0)},
        {"aspect 2.35:1", ClickOption(&ui::TForm2::rgpAspectoImagem, 2)},
        {"centring", ClickCentralizar},
        {"digit in entry 1", TypeDigitInEntry1},
        {"digit in entry 2", TypeDigitInEntry2},
        {"letter in entry 1", TypeLetterInEntry1},
        {"backspace in entry 1", BackspaceInEntry1},
        {"entry 1 set by program", SetEntry1ByProgram},
        {"entry 1 set to its own text", SetSameTextInEntry1},
        {"paste into entry 2", PasteIntoEntry2},
        {"bad entry 1", BreakEntry1},
        {"focus to the main window", FocusMainWindow},
        {"drag the drawing window away", DragDrawingWindowAway},
    };
    return actions;
}

void Perform(TWindows& windows, const QString& actionName) {
    const auto action = Actions().find(actionName);
    // A misspelt name in a table fails the test here under that name, and the macro returns before
    // the end iterator would be dereferenced. It leaves Perform alone, so the calling test goes on
    // to its next statement.
    QVERIFY2(action != Actions().end(), qPrintable(actionName));
    action->second(windows);
}

}  // namespace

// Qt Test calls the private slots in turn and feeds a slot from the one of the same name ending in
// "_data", once per row. Apart from the separator check, the tests build their own TWindows, so no
// window state passes from one test or row to the next.
class ComparisonRunTest : public QObject {
    Q_OBJECT

private slots:
    void SeparatorFollowsTheRegionalSettings();
    void DefaultRunReportsAndDrawsBothDisplays();
    void TheRunsReportIsNoUndoStepButTypingIs();
    void TheReportBoxLooksAsWhenEmptiedAndFilled();
    void DefaultRunShowsTheDrawingWindowBelowTheMainWindow();
    void LabelsFollowTheirCaptions();
    void DrawingShowsOutlinesCaptionsAndPicture();
    void FailuresStopTheRunWhereTheyOccur_data();
    void FailuresStopTheRunWhereTheyOccur();
    void BadFirstEntryLeavesTheRectanglesAtTheStart();
    void BadSecondEntryLeavesDisplayOnesNewSize();
    void PictureFailureLeavesEverythingButThePicture();
    void ZeroEntryKeepsTheRectanglesSize();
    void ActionsThatStartARun_data();
    void ActionsThatStartARun();
    void BuildingTheWindowsStartsNoRun();
    void ButtonState_data();
    void ButtonState();
    void RunsReadTheEntriesCurrentTexts();
    void OwnOptionsRunWithoutMovingTheDrawingWindow();
    void RunsFromTheMainWindowPlaceTheDrawingWindowOnce_data();
    void RunsFromTheMainWindowPlaceTheDrawingWindowOnce();
    void AfterTheErrorBoxTheDrawingWindowIsActiveAgain();
    void WindowManagersChoiceWhenTheBoxClosesActivatesNoForm_data();
    void WindowManagersChoiceWhenTheBoxClosesActivatesNoForm();
    void MainWindowMovesToTheCornerWhenTheFocusComesBack();
};

void ComparisonRunTest::SeparatorFollowsTheRegionalSettings() {
    // qgetenv gives an empty array both for an unset and for an empty variable, so both cases skip
    // the test. Otherwise the first character is the one compared.
    const QByteArray expected = qgetenv("ORVALEN_TEST_SEPARATOR");
    if (expected.isEmpty()) QSKIP("run without a regional setting to compare with");
    QCOMPARE(Separator(), expected.at(0));
}

// Pins the numbers of a run with the starting entries, 29 at 4:3 and 42 at 16:9. Other tests reuse
// these values as the known state after one run.
void ComparisonRunTest::DefaultRunReportsAndDrawsBothDisplays() {
    TWindows windows;
    windows.ShowMainWindow();
    PressCalcular(windows);

    QCOMPARE(orvalen_test::ReportLines(*windows.form1), orvalen_test::DefaultReport(Separator()));
    const drawing::TDrawingModel& model = windows.form2->Model();
    // 29 gives a diagonal of 725 mm, and at 4:3 that is 725 * 4/5 = 580 wide and 435 high. It is
    // centred in display 2: 10 + (915 - 580) / 2 = 177 and 50 + (515 - 435) / 2 = 90.
    QCOMPARE(ToRect(model.ShapeDisplay1), QRect(177, 90, 580, 435));
    QCOMPARE(ToRect(model.ShapeDisplay2), QRect(10, 50, 915, 515));
    QCOMPARE(model.ShapeDisplay1.PenColor, drawing::clBlue);
    QCOMPARE(model.ShapeDisplay2.PenColor, drawing::clRed);
    // The area follows from the same sides: 580 * 435 = 252300.
    QCOMPARE(windows.form2->lblInfoDisplay1->text(), QString("Display 1 - Area: 252300 mm2"));
    QCOMPARE(windows.form2->lblInfoDisplay2->text(), QString("Display 2 - Area: 471511 mm2"));
    // Display 1's caption starts 20 to the right of its rectangle, 177 + 20, at the rectangle's
    // top edge.
    QCOMPARE(QPoint(model.lblInfoDisplay1.Left, model.lblInfoDisplay1.Top), QPoint(197, 90));
    // Display 2's caption sits at the bottom instead: it is 13 high and ends with the rectangle,
    // 50 + 515 - 13 = 552.
    QCOMPARE(QPoint(model.lblInfoDisplay2.Left, model.lblInfoDisplay2.Top), QPoint(30, 552));
    // The window is fitted around the larger rectangle: 10 + 915 + 10 = 935 wide and 50 + 515 + 40
    // = 605 high.
    QCOMPARE(QSize(model.Form2.Width, model.Form2.Height), QSize(935, 605));
    // The picture is one column narrower than display 1. DrawingShowsOutlinesCaptionsAndPicture
    // needs that free column to see the outline on its own.
    QCOMPARE(ToRect(model.Image1), QRect(177, 90, 579, 435));
    QVERIFY(model.Image1.Visible);
    QCOMPARE(windows.form2->SamplePicture().ImagemAtual, std::string("default"));
    QVERIFY(windows.form2->isVisible());
    QVERIFY(!windows.form1->btnCalcular->isEnabled());
}

void ComparisonRunTest::TheRunsReportIsNoUndoStepButTypingIs() {
    TWindows windows;
    windows.ShowMainWindow();
    QPlainTextEdit* memo = windows.form1->Memo1;
    memo->setFocus();
    // Gives the box an undo history before the run. Without it, the check after the run could not
    // tell a cleared history from one that had been empty from the start.
    QTest::keyClicks(memo, QStringLiteral("typed"));
    PressCalcular(windows);
    const QStringList report = orvalen_test::DefaultReport(Separator());
    QCOMPARE(orvalen_test::ReportLines(*windows.form1), report);
    // Neither the run's lines nor what was typed before the run can be undone.
    QVERIFY(!memo->document()->isUndoAvailable());

    memo->setFocus();
    // A run leaves the caret at the start of the report, so it has to be moved for the typed text
    // to land on the last line.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral(" x"));
    QCOMPARE(orvalen_test::ReportLines(*windows.form1).last(), report.last() + " x");
    // Qt merges consecutive typing into one undo step, so a single undo takes back both characters
    // and the history is empty again.
    QTest::keySequence(memo, QKeySequence::Undo);
    QCOMPARE(orvalen_test::ReportLines(*windows.form1), report);
    QVERIFY(!memo->document()->isUndoAvailable());
}

// A box like the report box, filled as the report box is meant to look after a run: emptied,
// then given the lines in one append at its end.
struct TReferenceBox {
    // The box gets the report box's parent, so it inherits the same font and palette. It is a
    // member and not a heap object, so it has to be destroyed before that parent, as it is when
    // declared after the windows.
    explicit TReferenceBox(const QPlainTextEdit& memo) : box(memo.parentWidget()) {
        // The same size gives the same wrapping. The box thereby covers the report box, which does
        // no harm because grab() renders the widget it is called on.
        box.setGeometry(memo.geometry());
        box.setVerticalScrollBarPolicy(memo.verticalScrollBarPolicy());
        box.setHorizontalScrollBarPolicy(memo.horizontalScrollBarPolicy());
        box.setLineWrapMode(memo.lineWrapMode());
        // A child added to a window that is already visible stays hidden until it is shown.
        box.show();
    }
    void Fill(const QString& text) {
        box.clear();
        // An empty report leaves the box merely cleared, with no append at all.
        if (!text.isEmpty()) box.appendPlainText(text);
    }
    QPlainTextEdit box;
};

// Runs a chain of steps on one set of windows and compares the report box with a freshly filled
// one after each. The steps build on one another: the entries and options set by one are still in
// force in the next, so their order matters.
void ComparisonRunTest::TheReportBoxLooksAsWhenEmptiedAndFilled() {
    TWindows windows;
    windows.ShowMainWindow();
    // Collects the messages of failing runs. The step that sets "x" is the one that fails, hence
    // the single message expected at the end.
    const orvalen_test::TErrorRecorder errors;
    QPlainTextEdit* memo = windows.form1->Memo1;
    TReferenceBox reference(*memo);
    // Makes a step that sets an entry. The unary * binds before .*, so the form is dereferenced
    // first and the entry is then picked from it.
    const auto type = [&windows](QLineEdit* ui::TForm1::*entry, const char* text) {
        return [&windows, entry, text] {
            (*windows.form1.*entry)->setText(QString::fromLatin1(text));
        };
    };
    const auto run = [&windows] { PressCalcular(windows); };
    // Copies both steps into the new one, since they are temporaries in the table. Setting the
    // entry has to be the first of the two, because the last successful run left the button
    // disabled and the changed text enables it.
    const auto then = [](auto first, auto second) {
        return [first, second] {
            first();
            second();
        };
    };
    const QString separatorLine(30, u'-');
    // What each step does, how many lines the report then has and one of them.
    const struct {
        const char* name;
        // The steps are lambdas of different types, and std::function lets them share one table.
        // Steps that leave the entries alone start their run with a radio button not selected at
        // that moment, since clicking the selected one starts none.
        std::function<void()> step;
        // A whole run writes 11 lines. One that stops at the second entry has 6, ending before
        // display 2's own lines.
        qsizetype lines;
        // One line that proves the run used the new entry: 30 gives 750 mm, 55 gives 1375 mm and
        // 42 gives 1050 mm.
        QString line;
    } steps[] = {
        {"first run", run, 11, "Diagonal Display1: 725 mm"},
        {"display 1 changed", then(type(&ui::TForm1::EditDiagonalDisplay1, "30"), run), 11,
         "Diagonal Display1: 750 mm"},
        {"display 2 changed", then(type(&ui::TForm1::EditDiagonalDisplay2, "55"), run), 11,
         "Diagonal Display2: 1375 mm"},
        {"nothing changed", [&windows] { ClickOption(&ui::TForm2::rgpAspectoImagem, 1)(windows); },
         11, "Diagonal Display2: 1375 mm"},
        {"a run cut short", then(type(&ui::TForm1::EditDiagonalDisplay2, "x"), run), 6,
         separatorLine},
        {"a whole run again", then(type(&ui::TForm1::EditDiagonalDisplay2, "42"), run), 11,
         "Diagonal Display2: 1050 mm"},
        // The last line made to wrap onto more lines, and a line of the user's own.
        {"what the user typed, caret and selection",
         [&windows, memo] {
             memo->moveCursor(QTextCursor::End);
             memo->insertPlainText(QStringLiteral(" mine").repeated(40));
             memo->moveCursor(QTextCursor::Start);
             memo->insertPlainText(QStringLiteral("mine\n"));
             // Moving with the anchor kept selects the whole text, so the run has both a moved
             // caret and a selection to get rid of.
             memo->moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
             ClickItem(&ui::TForm1::RgpRatioDisplay2, 0)(windows);
         },
         11, "Diagonal Display2: 1050 mm"},
        {"a line that wraps onto more lines",
         [&windows, memo] {
             // Unlike the step before, this one adds no line: the report has 11 lines before and
             // after the run, and just the last one takes up more rows.
             memo->moveCursor(QTextCursor::End);
             memo->insertPlainText(QStringLiteral(" mine").repeated(40));
             ClickItem(&ui::TForm1::RgpRatioDisplay2, 1)(windows);
         },
         11, "Diagonal Display2: 1050 mm"},
        {"the box scrolled to its top",
         [&windows, memo] {
             // Puts the box where a run must not leave it, so the scroll check below has something
             // to detect.
             memo->verticalScrollBar()->setValue(0);
             ClickOption(&ui::TForm2::rgpAspectoImagem, 0)(windows);
         },
         11, separatorLine},
    };
    for (const auto& [name, step, lines, line] : steps) {
        step();
        // QVERIFY2 takes a const char*, to which QByteArray converts. It names the step that
        // failed, since the same checks run for all steps.
        const QByteArray what = name;
        const QStringList report = orvalen_test::ReportLines(*windows.form1);
        QVERIFY2(report.size() == lines && report.contains(line), what);
        // "mine" stands in everything the steps typed, so one search shows whether any of it
        // survived the run.
        QVERIFY2(!memo->toPlainText().contains(QStringLiteral("mine")), what);
        QVERIFY2(memo->textCursor().position() == 0 && !memo->textCursor().hasSelection(), what);
        QVERIFY2(!memo->document()->isUndoAvailable(), what);
        // If a run switches off painting while it changes the text, painting has to be on again
        // when it returns, or the box would stay frozen.
        QVERIFY2(memo->viewport()->updatesEnabled(), what);
        // What the box shows, down to the pixel, and where it is scrolled.
        reference.Fill(memo->toPlainText());
        QScrollBar* bar = memo->verticalScrollBar();
        QVERIFY2(bar->value() == bar->maximum(), what);
        // Equal scroll ranges mean that both boxes wrapped the text onto the same number of rows.
        // It fails with a clearer cause than the image comparison after it.
        QVERIFY2(bar->maximum() == reference.box.verticalScrollBar()->maximum(), what);
        QVERIFY2(memo->viewport()->grab().toImage() == reference.box.viewport()->grab().toImage(),
                 what);
    }
    QCOMPARE(errors.messages.size(), 1);
}

void ComparisonRunTest::DefaultRunShowsTheDrawingWindowBelowTheMainWindow() {
    TWindows windows;
    windows.ShowMainWindow();
    QCOMPARE(windows.form1->frameGeometry().topLeft(), QPoint(10, 10));
    PressCalcular(windows);
    // Waits for the window system to finish the activation, so that the place compared below is
    // the final one.
    QVERIFY(QTest::qWaitForWindowActive(windows.form2.get()));

    const QRect mainWindow = windows.form1->frameGeometry();
    const QPoint below(mainWindow.left(), mainWindow.top() + mainWindow.height());
    QCOMPARE(windows.form2->frameGeometry().topLeft(), below);
    const drawing::TDrawingModel& model = windows.form2->Model();
    // The model holds its own copy of the window's place, which has to agree with the real window.
    QCOMPARE(QPoint(model.Form2.Left, model.Form2.Top), below);
    QCOMPARE(windows.form2->frameGeometry().size(), QSize(935, 605));
}

void ComparisonRunTest::LabelsFollowTheirCaptions() {
    TWindows windows;
    windows.ShowMainWindow();
    PressCalcular(windows);
    const drawing::TDrawingModel& model = windows.form2->Model();
    // Pairs each label widget with the model element it shows. The model decides place and size,
    // and the widget has to match it exactly.
    for (const auto& [label, element] :
         {std::pair{windows.form2->lblInfoDisplay1, model.lblInfoDisplay1},
          std::pair{windows.form2->lblInfoDisplay2, model.lblInfoDisplay2}}) {
        QCOMPARE(label->geometry(), ToRect(element));
        // The width is that of the text in the label's own font, so the expected value is measured
        // rather than fixed and holds for whichever font is in use.
        QCOMPARE(element.Width, label->fontMetrics().horizontalAdvance(label->text()));
        QCOMPARE(element.Height, 13);
    }
}

void ComparisonRunTest::DrawingShowsOutlinesCaptionsAndPicture() {
    TWindows windows;
    windows.ShowMainWindow();
    PressCalcular(windows);
    const QImage drawing = windows.form2->grab().toImage();
    // The background is taken from the window's palette, so the checks do not depend on the
    // colours of the desktop.
    const QColor background = windows.form2->palette().color(QPalette::Window);
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const auto at = [&drawing](int x, int y) { return drawing.pixelColor(x, y); };

    // Display 2, 915 x 515 at 10, 50: the outline covers columns 10..924 and rows 50..564.
    QCOMPARE(at(10, 300), red);
    QCOMPARE(at(924, 300), red);
    QCOMPARE(at(925, 300), background);
    QCOMPARE(at(9, 300), background);
    // Column 800 lies to the right of display 1, which ends at 756, so display 2's outline is seen
    // there without the picture or the other outline.
    QCOMPARE(at(800, 50), red);
    QCOMPARE(at(800, 564), red);
    QCOMPARE(at(800, 565), background);
    // Its caption, at 30, 552, hides the bottom edge beneath it.
    QCOMPARE(at(31, 564), background);

    // Display 1's right edge (column 756) lies beyond the 579-wide picture: a dashed line of
    // 18 pixels drawn and 6 left out.
    int dashed = 0;
    // The 24 rows from 200 to 223 are exactly one period of 18 + 6, so the count is 18 wherever in
    // the pattern the first row falls.
    for (int y = 200; y < 224; ++y) dashed += at(756, y) == blue ? 1 : 0;
    QCOMPARE(dashed, 18);
    QCOMPARE(at(757, 300), background);

    // The picture fills 177..755 x 90..524 and lies beneath the outline.
    QVERIFY(at(400, 300) != background);
    QVERIFY(at(400, 300) != blue);
    // Row 530 is below display 1, which ends at 524, and above display 2's caption, which starts
    // at 552. Background there shows that display 2 is drawn unfilled.
    QCOMPARE(at(400, 530), background);
}

// A row gives the two entries, how many lines of the default report survive, the lines written
// after those, and the message. For 1E200 the diagonal 2.5E201 still fits a double and is
// reported, but its square, 6.25E402, is beyond the limit of about 1.8E308.
void ComparisonRunTest::FailuresStopTheRunWhereTheyOccur_data() {
    QTest::addColumn<QString>("entry1");
    QTest::addColumn<QString>("entry2");
    QTest::addColumn<int>("defaultLinesKept");
    QTest::addColumn<QStringList>("linesAfter");
    QTest::addColumn<QString>("message");
    // Display 1's "Diagonal" line comes before its diagonal is squared; display 2's after.
    QTest::newRow("1E200 squared overflows")
        << "1E200"
        << "42" << 0 << QStringList{"Diagonal Display1: 2,5E201 mm"} << "Floating point overflow.";
    // 1E400 is itself beyond the range of a double, so the run stops before it has a diagonal to
    // report and the report stays empty.
    QTest::newRow("1E400 diagonal overflows")
        << "1E400"
        << "42" << 0 << QStringList{} << "Floating point overflow.";
    QTest::newRow("abc") << "abc"
                         << "42" << 0 << QStringList{}
                         << "'abc' is not a valid floating point value.";
    // The same value as in the first row, but here no "Diagonal Display2" line appears, because
    // display 2's diagonal is squared before that line is written.
    QTest::newRow("second 1E200 squared overflows")
        << "29"
        << "1E200" << 6 << QStringList{} << "Floating point overflow.";
    QTest::newRow("second empty") << "29"
                                  << "" << 6 << QStringList{}
                                  << "'' is not a valid floating point value.";
    QTest::newRow("second 4 2") << "29"
                                << "4 2" << 6 << QStringList{}
                                << "'4 2' is not a valid floating point value.";
}

void ComparisonRunTest::FailuresStopTheRunWhereTheyOccur() {
    QFETCH(QString, entry1);
    QFETCH(QString, entry2);
    QFETCH(int, defaultLinesKept);
    QFETCH(QStringList, linesAfter);
    QFETCH(QString, message);
    TWindows windows;
    windows.ShowMainWindow();
    windows.form1->EditDiagonalDisplay1->setText(entry1);
    windows.form1->EditDiagonalDisplay2->setText(entry2);
    // Given the main window, the recorder also keeps the report's lines as they stood at the time
    // of the message.
    orvalen_test::TErrorRecorder errors(windows.form1.get());
    PressCalcular(windows);

    QStringList expected = orvalen_test::DefaultReport(Separator()).mid(0, defaultLinesKept);
    for (const QString& line : linesAfter) expected.append(WithSeparator(line));
    QCOMPARE(orvalen_test::ReportLines(*windows.form1), expected);
    // The lines written before the failure are in the report while the box shows it.
    QCOMPARE(errors.reports, QList<QStringList>{expected});
    QCOMPARE(errors.messages, QStringList{message});
    QCOMPARE(errors.titles, QStringList{ui::TApplication::Instance()->Title()});
    // A failed run leaves the button enabled, so the user can press it again without changing
    // anything first.
    QVERIFY(windows.form1->btnCalcular->isEnabled());
    // The picture is visible before the first run, so finding it hidden shows that the run hid it
    // before it failed.
    QVERIFY(!windows.form2->Model().Image1.Visible);
}

void ComparisonRunTest::BadFirstEntryLeavesTheRectanglesAtTheStart() {
    TWindows windows;
    windows.ShowMainWindow();
    windows.form1->EditDiagonalDisplay1->setText(QStringLiteral("2x"));
    orvalen_test::TErrorRecorder errors;
    PressCalcular(windows);

    QCOMPARE(errors.messages, QStringList{"'2x' is not a valid floating point value."});
    QCOMPARE(orvalen_test::ReportLines(*windows.form1), QStringList());
    const drawing::TDrawingModel& model = windows.form2->Model();
    // The designed place of display 1 is 16, 112. Both rectangles being at 10, 50 with their old
    // sizes shows that the run moves them there before it reads the first entry.
    QCOMPARE(ToRect(model.ShapeDisplay1), QRect(10, 50, 193, 161));
    QCOMPARE(ToRect(model.ShapeDisplay2), QRect(10, 50, 65, 65));
    QVERIFY(windows.form2->isVisible());
    QVERIFY(!model.Image1.Visible);
    QCOMPARE(windows.form2->SamplePicture().ImagemAtual, std::string("none"));
    // Nothing after the failure happened: the window keeps its designed size.
    QCOMPARE(windows.form2->size(), QSize(510, 307));
}

void ComparisonRunTest::BadSecondEntryLeavesDisplayOnesNewSize() {
    TWindows windows;
    windows.ShowMainWindow();
    // A whole run comes first, so that display 2 and the captions hold known values which the
    // failing run must leave alone.
    PressCalcular(windows);
    windows.form1->EditDiagonalDisplay1->setText(QStringLiteral("50"));
    windows.form1->EditDiagonalDisplay2->setText(QStringLiteral("a"));
    orvalen_test::TErrorRecorder errors;
    ClickItem(&ui::TForm1::RgpRatioDisplay1, 1)(windows);

    QCOMPARE(errors.messages, QStringList{"'a' is not a valid floating point value."});
    QCOMPARE(orvalen_test::ReportLines(*windows.form1).size(), 6);
    const drawing::TDrawingModel& model = windows.form2->Model();
    // 50 gives a diagonal of 1250 mm, which at 16:9 is 1089 by 613. The rectangle is still at 10,
    // 50 because the run stopped before centring.
    QCOMPARE(ToRect(model.ShapeDisplay1), QRect(10, 50, 1089, 613));
    // Display 2 keeps the last run's size, and the captions and picture their old state.
    QCOMPARE(ToRect(model.ShapeDisplay2), QRect(10, 50, 915, 515));
    // The caption still shows the first run's area, since captions are set after both displays
    // have been computed.
    QCOMPARE(model.lblInfoDisplay1.Caption, std::string("Display 1 - Area: 252300 mm2"));
    QVERIFY(!model.Image1.Visible);
}

void ComparisonRunTest::PictureFailureLeavesEverythingButThePicture() {
    // Configures a sample picture for the standard aspect, which is the one selected at the start.
    // The file itself is written before the window is shown and the run started.
    TWindows configured("[GERAL]\nImagemStandard=$FOLDER/sample.txt\n");
    QFile sample(configured.FilePath(QStringLiteral("sample.txt")));
    QVERIFY(sample.open(QIODevice::WriteOnly));
    sample.write("not a picture");
    sample.close();
    configured.ShowMainWindow();
    orvalen_test::TErrorRecorder errors;
    PressCalcular(configured);

    // No "." is added after the closing parenthesis.
    QCOMPARE(errors.messages, QStringList{"Unknown picture file extension (.txt)"});
    // The picture comes last in a run: the report, the rectangles, the window's size and the
    // captions are complete although it fails.
    QCOMPARE(orvalen_test::ReportLines(*configured.form1),
             orvalen_test::DefaultReport(Separator()));
    const drawing::TDrawingModel& model = configured.form2->Model();
    QCOMPARE(ToRect(model.ShapeDisplay1), QRect(177, 90, 580, 435));
    QCOMPARE(QSize(model.Form2.Width, model.Form2.Height), QSize(935, 605));
    QCOMPARE(model.lblInfoDisplay2.Caption, std::string("Display 2 - Area: 471511 mm2"));
    QVERIFY(!model.Image1.Visible);
    QCOMPARE(configured.form2->SamplePicture().ImagemAtual, std::string("none"));

    // Every run with that aspect fails again; another aspect shows the default picture.
    ClickItem(&ui::TForm1::RgpRatioDisplay1, 1)(configured);
    QCOMPARE(errors.messages.size(), 2);
    // The 16:9 aspect has no configured picture here, so the run falls back to the default one and
    // the number of messages stays at 2.
    ClickOption(&ui::TForm2::rgpAspectoImagem, 1)(configured);
    QCOMPARE(errors.messages.size(), 2);
    QVERIFY(configured.form2->Model().Image1.Visible);
    QCOMPARE(configured.form2->SamplePicture().ImagemAtual, std::string("default"));
}

void ComparisonRunTest::ZeroEntryKeepsTheRectanglesSize() {
    TWindows windows;
    windows.ShowMainWindow();
    windows.form1->EditDiagonalDisplay1->setText(QStringLiteral("0"));
    PressCalcular(windows);

    QStringList expected{QStringLiteral("Diagonal Display1: 0 mm")};
    // With a zero diagonal display 1 contributes one line instead of five. The default report from
    // its sixth line on follows unchanged, which makes 1 + 6 = 7 lines.
    expected.append(orvalen_test::DefaultReport(Separator()).mid(5));
    QCOMPARE(orvalen_test::ReportLines(*windows.form1), expected);
    const drawing::TDrawingModel& model = windows.form2->Model();
    // The designed 193 x 161, centred inside display 2; the 4:3 picture is wider than it.
    QCOMPARE(ToRect(model.ShapeDisplay1), QRect(371, 227, 193, 161));
    // The picture takes display 1's height of 161 and is centred on it. Being 21 wider, it starts
    // 10 further left, at 371 - 10 = 361.
    QCOMPARE(ToRect(model.Image1), QRect(361, 227, 214, 161));
    QCOMPARE(model.lblInfoDisplay1.Caption, std::string("Display 1 - Area: 0 mm2"));
    QCOMPARE(model.ShapeDisplay2.PenColor, drawing::clRed);
}

// A run starts from the button or from a real change of an option. Clicking an item that is
// already selected, or editing an entry, starts none.
void ComparisonRunTest::ActionsThatStartARun_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("runs");
    QTest::newRow("Calcular") << QStringList{} << "Calcular" << true;
    QTest::newRow("ratio 1 to 16:9") << QStringList{} << "ratio 1 to 16:9" << true;
    QTest::newRow("ratio 1 to its selected 4:3") << QStringList{} << "ratio 1 to 4:3" << false;
    QTest::newRow("ratio 2 to 4:3") << QStringList{} << "ratio 2 to 4:3" << true;
    QTest::newRow("ratio 2 to its selected 16:9") << QStringList{} << "ratio 2 to 16:9" << false;
    QTest::newRow("ratio 1 back to 4:3")
        << QStringList{"ratio 1 to 16:9"} << "ratio 1 to 4:3" << true;
    // Centring is checked at the start, so the first click on it unchecks it and the second checks
    // it again. Both are changes and both start a run.
    QTest::newRow("unchecking centring") << QStringList{"Calcular"} << "centring" << true;
    QTest::newRow("checking centring again")
        << QStringList{"Calcular", "centring"} << "centring" << true;
    QTest::newRow("highlight 2") << QStringList{"Calcular"} << "highlight 2" << true;
    QTest::newRow("highlight its selected 1") << QStringList{"Calcular"} << "highlight 1" << false;
    QTest::newRow("aspect 2.35:1") << QStringList{"Calcular"} << "aspect 2.35:1" << true;
    QTest::newRow("aspect its selected 4:3") << QStringList{"Calcular"} << "aspect 4:3" << false;
    QTest::newRow("digit in entry 1") << QStringList{} << "digit in entry 1" << false;
    QTest::newRow("entry 1 set by program") << QStringList{} << "entry 1 set by program" << false;
}

void ComparisonRunTest::ActionsThatStartARun() {
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    QFETCH(bool, runs);
    TWindows windows;
    windows.ShowMainWindow();
    windows.form2->show();
    for (const QString& step : before) Perform(windows, step);
    // Set after the preparing steps, whose own runs would replace the mark and make the action
    // look as if it had started one.
    MarkReport(windows);
    Perform(windows, action);
    QCOMPARE(RunHappened(windows), runs);
}

void ComparisonRunTest::BuildingTheWindowsStartsNoRun() {
    TWindows windows;
    QCOMPARE(windows.form1->Memo1->toPlainText(), QString());
    QVERIFY(!windows.form2->isVisible());
    QVERIFY(windows.form2->Model().Image1.Visible);
    // This is the designed place. A run, even one that fails at the first entry, would have moved
    // the rectangle to 10, 50.
    QCOMPARE(ToRect(windows.form2->Model().ShapeDisplay1), QRect(16, 112, 193, 161));
    QCOMPARE(windows.form2->SamplePicture().ImagemAtual, std::string("none"));
    QVERIFY(windows.form1->btnCalcular->isEnabled());
}

// Two rules show in the rows: a successful run from "Calcular" disables the button, and a changed
// entry text such as an added digit enables it. Runs started by an option leave the button as it
// was.
void ComparisonRunTest::ButtonState_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("at start") << QStringList{} << true;
    QTest::newRow("after Calcular") << QStringList{"Calcular"} << false;
    QTest::newRow("digit in entry 1") << QStringList{"Calcular", "digit in entry 1"} << true;
    QTest::newRow("digit in entry 2") << QStringList{"Calcular", "digit in entry 2"} << true;
    // A letter and a backspace leave the button disabled, unlike a digit.
    QTest::newRow("letter in entry 1") << QStringList{"Calcular", "letter in entry 1"} << false;
    QTest::newRow("backspace in entry 1")
        << QStringList{"Calcular", "backspace in entry 1"} << false;
    QTest::newRow("entry 1 set by program")
        << QStringList{"Calcular", "entry 1 set by program"} << true;
    QTest::newRow("paste into entry 2") << QStringList{"Calcular", "paste into entry 2"} << true;
    QTest::newRow("ratio change after Calcular")
        << QStringList{"Calcular", "ratio 1 to 16:9"} << false;
    // The ratio starts a successful run here too, yet the button stays enabled, because it was not
    // the button that started it.
    QTest::newRow("ratio change at start") << QStringList{"ratio 1 to 16:9"} << true;
    QTest::newRow("option after Calcular") << QStringList{"Calcular", "aspect 16:9"} << false;
    QTest::newRow("centring after Calcular") << QStringList{"Calcular", "centring"} << false;
    QTest::newRow("failing Calcular") << QStringList{"bad entry 1", "Calcular"} << true;
    // Setting the bad entry enables the button, the failing press does not disable it, and neither
    // does the failing run that the ratio starts.
    QTest::newRow("failing ratio change after Calcular")
        << QStringList{"Calcular", "bad entry 1", "Calcular", "ratio 2 to 4:3"} << true;
    QTest::newRow("Calcular after a paste")
        << QStringList{"paste into entry 2", "Calcular"} << false;
}

void ComparisonRunTest::ButtonState() {
    QFETCH(QStringList, actions);
    QFETCH(bool, enabled);
    TWindows windows;
    windows.ShowMainWindow();
    orvalen_test::TErrorRecorder errors;
    for (const QString& action : actions) Perform(windows, action);
    QCOMPARE(windows.form1->btnCalcular->isEnabled(), enabled);
}

// Starts the second run from a ratio and not from the button, to show that such a run takes the
// entry's present text and not the value of the last press.
void ComparisonRunTest::RunsReadTheEntriesCurrentTexts() {
    TWindows windows;
    windows.ShowMainWindow();
    PressCalcular(windows);
    windows.form1->EditDiagonalDisplay2->setText(QStringLiteral("21"));
    ClickItem(&ui::TForm1::RgpRatioDisplay2, 0)(windows);
    const QStringList report = orvalen_test::ReportLines(*windows.form1);
    QCOMPARE(report.value(6), QString("Diagonal Display2: 525 mm"));
    QCOMPARE(report.value(8), QString("Altura Display2: 315 mm"));
    // 21 gives 525 mm, at 4:3 a rectangle of 420 by 315. Now display 1 is the larger one, so
    // display 2 is centred in it: 10 + (580 - 420) / 2 = 90 and 50 + (435 - 315) / 2 = 110.
    QCOMPARE(ToRect(windows.form2->Model().ShapeDisplay2), QRect(90, 110, 420, 315));
}

void ComparisonRunTest::OwnOptionsRunWithoutMovingTheDrawingWindow() {
    TWindows windows;
    windows.ShowMainWindow();
    PressCalcular(windows);
    QVERIFY(QTest::qWaitForWindowActive(windows.form2.get()));
    // The user drags it elsewhere; its own options keep it there.
    windows.form2->move(300, 400);
    QTRY_COMPARE(windows.form2->frameGeometry().topLeft(), QPoint(300, 400));
    ClickOption(&ui::TForm2::rgpAspectoImagem, 1)(windows);
    // Lets pending events through first, so that a move requested by the run would already show in
    // the comparison.
    QCoreApplication::processEvents();
    QCOMPARE(windows.form2->frameGeometry().topLeft(), QPoint(300, 400));
    // At 16:9 the picture keeps display 1's width of 580, becomes 326 high and is centred: 90 +
    // (435 - 326) / 2 = 144.
    QCOMPARE(ToRect(windows.form2->Model().Image1), QRect(177, 144, 580, 326));

    // The focus coming back from the main window places it below that window again.
    windows.form1->activateWindow();
    // Waiting after each activation keeps the two focus changes apart. Without it the drawing
    // window might get the focus back before the main window had really had it.
    QVERIFY(QTest::qWaitForWindowActive(windows.form1.get()));
    windows.form2->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows.form2.get()));
    const QRect mainWindow = windows.form1->frameGeometry();
    QCOMPARE(windows.form2->frameGeometry().topLeft(),
             QPoint(mainWindow.left(), mainWindow.top() + mainWindow.height()));
}

void ComparisonRunTest::RunsFromTheMainWindowPlaceTheDrawingWindowOnce_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("fromMainWindow");
    // Brings the drawing window to a place where a run from the main window must not leave it,
    // then returns the focus to the main window. A row that goes on to press "Calcular" also
    // changes an entry, because the button is disabled after the first run.
    const QStringList draggedAway{"Calcular", "drag the drawing window away",
                                  "focus to the main window"};
    QTest::newRow("first Calcular") << QStringList{} << "Calcular" << true;
    QTest::newRow("first Calcular, failing") << QStringList{"bad entry 1"} << "Calcular" << true;
    QTest::newRow("first run by ratio 1") << QStringList{} << "ratio 1 to 16:9" << true;
    QTest::newRow("Calcular after dragging away")
        << (draggedAway + QStringList{"digit in entry 1"}) << "Calcular" << true;
    QTest::newRow("Calcular after dragging away, failing")
        << (draggedAway + QStringList{"bad entry 1"}) << "Calcular" << true;
    QTest::newRow("ratio 2 after dragging away, failing")
        << (draggedAway + QStringList{"bad entry 1"}) << "ratio 2 to 4:3" << true;
    // Here the focus stays in the drawing window and the run starts from its own option, so the
    // expected place is the one it was dragged to.
    QTest::newRow("highlight 2 after dragging away")
        << QStringList{"Calcular", "drag the drawing window away"} << "highlight 2" << false;
    QTest::newRow("aspect 16:9 after dragging away, failing")
        << QStringList{"Calcular", "drag the drawing window away", "bad entry 1"} << "aspect 16:9"
        << false;
}

void ComparisonRunTest::RunsFromTheMainWindowPlaceTheDrawingWindowOnce() {
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    QFETCH(bool, fromMainWindow);
    TWindows windows;
    windows.ShowMainWindow();
    orvalen_test::TErrorRecorder errors;
    for (const QString& step : before) Perform(windows, step);
    // Measured after the preparing steps and before the action. Giving the main window the focus
    // can move it to its corner, and later in the test it is moved on purpose.
    const QPoint below = BelowMainWindow(windows);
    Perform(windows, action);

    const drawing::TDrawingModel& model = windows.form2->Model();
    if (!fromMainWindow) {
        QCOMPARE(windows.form2->frameGeometry().topLeft(), kDraggedPlace);
        return;
    }
    // Placed and active when the run returns, the failing runs included.
    QCOMPARE(QApplication::activeWindow(), windows.form2.get());
    QCOMPARE(windows.form2->frameGeometry().topLeft(), below);
    // The model's copy of the place is checked as well as the real window, since a second
    // FormActivate could show in either.
    QCOMPARE(QPoint(model.Form2.Left, model.Form2.Top), below);
    // The window system reports the activation later. Had FormActivate run again then, the
    // drawing window would follow the main window, which moves meanwhile.
    windows.form1->move(200, 150);
    QTRY_COMPARE(QGuiApplication::focusWindow(), windows.form2->windowHandle());
    QCoreApplication::processEvents();
    QCOMPARE(QPoint(model.Form2.Left, model.Form2.Top), below);
    QCOMPARE(windows.form2->frameGeometry().topLeft(), below);
    QCOMPARE(QApplication::activeWindow(), windows.form2.get());
}

void ComparisonRunTest::AfterTheErrorBoxTheDrawingWindowIsActiveAgain() {
    TWindows windows;
    windows.ShowMainWindow();
    for (const QString& step : QStringList{"Calcular", "drag the drawing window away",
                                           "focus to the main window", "bad entry 1"}) {
        Perform(windows, step);
    }
    const QPoint below = BelowMainWindow(windows);
    // Uses a real message box instead of the recorder, because the box takes the focus away and
    // gives it back, and that hand-over is what is tested here.
    const QString shown = CloseTheErrorBoxIn([&windows] { PressCalcular(windows); });

    QCOMPARE(shown, QString("'x' is not a valid floating point value."));
    QCOMPARE(QApplication::activeWindow(), windows.form2.get());
    QCOMPARE(windows.form2->frameGeometry().topLeft(), below);
    // The first entry is the bad one, so the run emptied the report and wrote no line before it
    // stopped.
    QCOMPARE(orvalen_test::ReportLines(*windows.form1), QStringList());
    // The window system follows, and its report runs FormActivate neither here nor in the
    // main window, which keeps a place it is moved to.
    windows.form1->move(200, 150);
    QTRY_COMPARE(QGuiApplication::focusWindow(), windows.form2->windowHandle());
    QCoreApplication::processEvents();
    QCOMPARE(windows.form2->frameGeometry().topLeft(), below);
    QCOMPARE(windows.form1->frameGeometry().topLeft(), QPoint(200, 150));
}

void ComparisonRunTest::WindowManagersChoiceWhenTheBoxClosesActivatesNoForm_data() {
    QTest::addColumn<bool>("managerFollows");
    QTest::newRow("the manager then follows the request") << true;
    QTest::newRow("the manager keeps its choice") << false;
}

// Both rows begin alike, with the focus landing in the main window after the box closes. They
// differ in whether the drawing window then gets it.
void ComparisonRunTest::WindowManagersChoiceWhenTheBoxClosesActivatesNoForm() {
    QFETCH(bool, managerFollows);
    TWindows windows;
    windows.ShowMainWindow();
    for (const QString& step : QStringList{"Calcular", "drag the drawing window away",
                                           "focus to the main window", "bad entry 1"}) {
        Perform(windows, step);
    }
    const QPoint below = BelowMainWindow(windows);
    CloseTheErrorBoxIn([&windows] { PressCalcular(windows); });
    // The main window, moved meanwhile, gets the focus from the window manager first, as
    // openbox hands it over when the box closes: no FormActivate runs, in either window.
    windows.form1->move(200, 150);
    // Asking through the window handle stands in for the window manager's own choice. The main
    // window must stay at 200, 150 and not jump to 10, 10.
    windows.form1->windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), windows.form1->windowHandle());
    QCOMPARE(windows.form1->frameGeometry().topLeft(), QPoint(200, 150));
    if (managerFollows) {
        windows.form2->windowHandle()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), windows.form2->windowHandle());
        QCOMPARE(windows.form2->frameGeometry().topLeft(), below);
        QCOMPARE(windows.form1->frameGeometry().topLeft(), QPoint(200, 150));
        return;
    }
    // The focus stays in the main window: with the user's next key there it has come from
    // the drawing window, and the main window goes to its corner.
    QTest::keyClick(windows.form1->EditDiagonalDisplay1, Qt::Key_End);
    QCOMPARE(windows.form1->frameGeometry().topLeft(), QPoint(10, 10));
    // The main window has gone to its corner, but the drawing window stays where the failing run
    // put it.
    QCOMPARE(windows.form2->frameGeometry().topLeft(), below);
}

void ComparisonRunTest::MainWindowMovesToTheCornerWhenTheFocusComesBack() {
    TWindows windows;
    windows.ShowMainWindow();
    PressCalcular(windows);
    QVERIFY(QTest::qWaitForWindowActive(windows.form2.get()));
    windows.form1->move(200, 150);
    // The move has to be complete before the drawing window closes, or a late one could undo the
    // jump to the corner.
    QTRY_COMPARE(windows.form1->frameGeometry().topLeft(), QPoint(200, 150));
    // Closing the drawing window while it has the focus hands the focus to the main window.
    windows.form2->close();
    QVERIFY(QTest::qWaitForWindowActive(windows.form1.get()));
    QCOMPARE(windows.form1->frameGeometry().topLeft(), QPoint(10, 10));

    // Coming back to the same window, from a message box or another program, moves nothing.
    windows.form1->move(200, 150);
    QTRY_COMPARE(windows.form1->frameGeometry().topLeft(), QPoint(200, 150));
    // A plain window that is not one of the program's forms, so taking the focus and giving it
    // back does not count as a change between the two forms.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    windows.form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows.form1.get()));
    QCOMPARE(windows.form1->frameGeometry().topLeft(), QPoint(200, 150));
}

// The class has Q_OBJECT inside a .cpp file, so the code moc generates for it has to be included
// here, after the class is complete.
ORVALEN_UI_TEST_MAIN(ComparisonRunTest)
#include "comparison_run_test.moc"
