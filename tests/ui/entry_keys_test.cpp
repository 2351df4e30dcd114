// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The diagonal entries' key filter: which keys reach the entries, and how the focus enters
// them.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include "ui/key_filter.h"
#include "windows_fixture.h"

// Drives the diagonal entries of a fully shown main window with synthetic keys, clicks and drops,
// and also calls the filter's decision function directly. The window tests show what an accepted
// or refused key does to text, clipboard and focus, while the direct table covers key and text
// pairs that simulated typing would not produce. Each window test, and each row of the typed-key
// table, builds its own windows, so no entry text carries over; the clipboard is shared by the
// process and is therefore set before every row.
class EntryKeysTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name alone, so renaming one without the other
    // leaves the test without its rows.
    void KeysTypedIntoAnEntry_data();
    void KeysTypedIntoAnEntry();
    void BothEntriesFilterTheirKeys();
    void CharactersDecideByKeyAndText_data();
    void CharactersDecideByKeyAndText();
    void StartUpSelectsTheFirstEntry();
    void TabSelectsTheWholeTextAndAClickDoesNot();
    void TextDroppedOntoAnEntryIsNotFiltered();
};

// In each row the expected clipboard matters as much as the text: a cut or copy that slipped
// through with "29" selected would replace "77", even where the text looks right.
void EntryKeysTest::KeysTypedIntoAnEntry_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    // The clipboard holds "77" before each row; the cursor starts at the end of the text.
    QTest::newRow("2 a 9 point 5") << "" << QStringList{"2", "A", "9", ".", "5"} << "295"
                                   << "77";
    // The comma is let through while the point in the row above is dropped, whatever the regional
    // separator is.
    QTest::newRow("2 9 comma 5") << "" << QStringList{"2", "9", ",", "5"} << "29,5"
                                 << "77";
    QTest::newRow("Shift+A") << "29" << QStringList{"Shift+A"} << "29"
                             << "77";
    QTest::newRow("space and minus") << "29" << QStringList{"Space", "-", "+"} << "29"
                                     << "77";
    QTest::newRow("Backspace") << "29" << QStringList{"Backspace"} << "29"
                               << "77";
    QTest::newRow("Ctrl+Backspace") << "29" << QStringList{"Ctrl+Backspace"} << "29"
                                    << "77";
    QTest::newRow("Ctrl+V") << "29" << QStringList{"Ctrl+V"} << "29"
                            << "77";
    // The 5 tells whether Ctrl+A got through: had it selected "29", the 5 would have replaced it
    // and left "5" instead of "295".
    QTest::newRow("Ctrl+A then 5") << "29" << QStringList{"Ctrl+A", "5"} << "295"
                                   << "77";
    QTest::newRow("Ctrl+Z after typing") << "" << QStringList{"1", "Ctrl+Z"} << "1"
                                         << "77";
    // Shift+Home does select the text, so the unchanged text and clipboard show that Ctrl+X itself
    // was stopped, not that there was nothing to cut.
    QTest::newRow("Shift+Home Ctrl+X") << "29" << QStringList{"Shift+Home", "Ctrl+X"} << "29"
                                       << "77";
    QTest::newRow("Shift+Home Ctrl+C") << "29" << QStringList{"Shift+Home", "Ctrl+C"} << "29"
                                       << "77";
    // The text alone would prove little here; the focus check at the end of the test shows that
    // none of the three keys moves the focus away.
    QTest::newRow("Enter and Escape") << "29" << QStringList{"Return", "Enter", "Esc"} << "29"
                                      << "77";
    QTest::newRow("Home Delete") << "29" << QStringList{"Home", "Del"} << "9"
                                 << "77";
    // From the end of "295" two steps left put the cursor between 2 and 9, so Delete removes the 9
    // and leaves "25".
    QTest::newRow("Left Left Delete") << "295" << QStringList{"Left", "Left", "Del"} << "25"
                                      << "77";
    QTest::newRow("Shift+End over the text") << "29" << QStringList{"Home", "Shift+End", "4"} << "4"
                                             << "77";
    // The Insert and Delete combinations still reach the entry, unlike Ctrl+V, Ctrl+C and Ctrl+X:
    // here the clipboard's "77" is appended to "29". The two rows after this one copy and cut, so
    // their clipboard ends as "29".
    QTest::newRow("Shift+Insert") << "29" << QStringList{"Shift+Ins"} << "2977"
                                  << "77";
    QTest::newRow("Ctrl+Insert") << "29" << QStringList{"Shift+Home", "Ctrl+Ins"} << "29"
                                 << "29";
    QTest::newRow("Shift+Delete") << "29" << QStringList{"Shift+Home", "Shift+Del"} << ""
                                  << "29";
    // Ctrl+Left jumps to the start of the only word, so the 1 lands in front: "129". A refused
    // jump would give "291".
    QTest::newRow("Ctrl+Left 1") << "29" << QStringList{"Ctrl+Left", "1"} << "129"
                                 << "77";
}

void EntryKeysTest::KeysTypedIntoAnEntry() {
    QFETCH(QString, initial);
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    orvalen_test::TWindows windows;
    windows.ShowMainWindow();
    QLineEdit* entry = windows.form1->EditDiagonalDisplay1;
    entry->setText(initial);
    // The rows count their cursor moves from the end of the text with nothing selected; passing
    // false moves the cursor without marking.
    entry->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    // Each list element is sent as one key combination, in order, so a selection made by one
    // element is still there for the next.
    for (const QString& key : keys) QTest::keySequence(entry, QKeySequence(key));
    QCOMPARE(entry->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(QApplication::focusWidget(), entry);
}

// The second entry starts with "42". Of the keys typed, x and the point are dropped and 1, comma
// and 5 are appended, then Backspace is ignored: "421,5".
void EntryKeysTest::BothEntriesFilterTheirKeys() {
    orvalen_test::TWindows windows;
    windows.ShowMainWindow();
    QLineEdit* entry = windows.form1->EditDiagonalDisplay2;
    // The mouse reason keeps the text from being selected on entry, as Tab would do; with "42"
    // selected, the first accepted key would replace it and the result would be "1,5".
    entry->setFocus(Qt::MouseFocusReason);
    entry->end(false);
    QTest::keyClicks(entry, QStringLiteral("x.1,5"));
    QTest::keyClick(entry, Qt::Key_Backspace);
    QCOMPARE(entry->text(), QString("421,5"));
}

// Neither the key nor the text is enough alone. Delete carrying 7f is kept but Escape carrying 1b
// is refused, and with empty text F2 is kept but Backspace is refused.
void EntryKeysTest::CharactersDecideByKeyAndText_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    const int none = Qt::NoModifier;
    QTest::newRow("digit 0") << int(Qt::Key_0) << none << "0" << true;
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << "," << true;
    // The keypad flag is a modifier too, yet it must not count as Ctrl or Alt do, or the keypad's
    // digits would be lost.
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << true;
    QTest::newRow("point") << int(Qt::Key_Period) << none << "." << false;
    QTest::newRow("letter e") << int(Qt::Key_E) << none << "e" << false;
    QTest::newRow("X11 Delete with text 7f") << int(Qt::Key_Delete) << none << "\x7f" << true;
    QTest::newRow("X11 Tab with text 09") << int(Qt::Key_Tab) << none << "\t" << true;
    QTest::newRow("Backspace with text 08") << int(Qt::Key_Backspace) << none << "\b" << false;
    QTest::newRow("Backspace without text") << int(Qt::Key_Backspace) << none << "" << false;
    // Some key events carry no text for Ctrl+V, so the refusal has to come from key and modifier;
    // a test of the text alone would let the paste through.
    QTest::newRow("Ctrl+V without text")
        << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << false;
    // The text "5" would be acceptable by itself; the held Ctrl makes the difference, and Alt does
    // the same in the next row.
    QTest::newRow("Ctrl+5") << int(Qt::Key_5) << int(Qt::ControlModifier) << "5" << false;
    QTest::newRow("Alt+1") << int(Qt::Key_1) << int(Qt::AltModifier) << "1" << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << false;
    QTest::newRow("F2") << int(Qt::Key_F2) << none << "" << true;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << true;
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << true;
    // Ctrl does not refuse every key: this combination has to pass for the Ctrl+Insert copy in the
    // typed-key rows to work.
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << "" << true;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << true;
    QTest::newRow("Menu") << int(Qt::Key_Menu) << none << "" << true;
}

void EntryKeysTest::CharactersDecideByKeyAndText() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, kept);
    QCOMPARE(ui::EntryKeepsKey(key, Qt::KeyboardModifiers(modifiers), text), kept);
}

// Nothing here sets the focus or the selection, so both come from showing the main window.
void EntryKeysTest::StartUpSelectsTheFirstEntry() {
    orvalen_test::TWindows windows;
    windows.ShowMainWindow();
    QLineEdit* entry = windows.form1->EditDiagonalDisplay1;
    QCOMPARE(QApplication::focusWidget(), entry);
    QCOMPARE(entry->selectedText(), QString("29"));
    // The first typed character replaces "29".
    QTest::keyClick(entry, Qt::Key_3);
    QCOMPARE(entry->text(), QString("3"));
}

void EntryKeysTest::TabSelectsTheWholeTextAndAClickDoesNot() {
    orvalen_test::TWindows windows;
    windows.ShowMainWindow();
    ui::TForm1& form = *windows.form1;
    QTest::keyClick(form.EditDiagonalDisplay1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.EditDiagonalDisplay2);
    QCOMPARE(form.EditDiagonalDisplay2->selectedText(), QString("42"));

    // Qt reports Shift+Tab as the key Backtab with Shift held, so the test sends that pair rather
    // than Tab with Shift.
    QTest::keyClick(form.EditDiagonalDisplay2, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form.EditDiagonalDisplay1);
    QCOMPARE(form.EditDiagonalDisplay1->selectedText(), QString("29"));

    QTest::mouseClick(form.EditDiagonalDisplay2, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form.EditDiagonalDisplay2);
    QCOMPARE(form.EditDiagonalDisplay2->selectedText(), QString());
}

// Like the clipboard's paste routes, a drop bypasses the key filter: dropped text lands in the
// entry as it is. (The middle click's paste of the primary selection, the other such route on
// X11, needs a real X server: the end-to-end test pastes a bad entry that way.)
void EntryKeysTest::TextDroppedOntoAnEntryIsNotFiltered() {
    orvalen_test::TWindows windows;
    windows.ShowMainWindow();
    QPushButton* button = windows.form1->btnCalcular;
    button->setEnabled(false);
    QLineEdit* entry = windows.form1->EditDiagonalDisplay2;
    entry->clear();
    QMimeData data;
    // Typed, this text would end as "42", since the point and the x are refused; the entry holding
    // all four characters shows that the drop went round the filter.
    data.setText(QStringLiteral("4.2x"));
    const QPointF centre = entry->rect().center();
    // The three drag events are sent by hand in the order a real drag has: enter, move, drop. They
    // keep only a pointer to the data, which must therefore outlive them all.
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(entry, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(entry, &move);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(entry, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(entry->text(), QString("4.2x"));
    QVERIFY(button->isEnabled());
}

ORVALEN_UI_TEST_MAIN(EntryKeysTest)
#include "entry_keys_test.moc"
