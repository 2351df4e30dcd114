// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The application's one failure handler and its error box, the application's title and the
// regional decimal separator.

#include "ui/error_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "drawing/picture.h"
#include "ui/decimal_separator.h"
#include "windows_fixture.h"

namespace {

// Fails while handling an event, as a run does when an entry cannot be converted.
class TFailingReceiver : public QObject {
public:
    explicit TFailingReceiver(std::string message) : m_message(std::move(message)) {}
    int handled = 0;

protected:
    // Only the User event fails; everything else takes QObject's normal path, so the receiver can
    // live in the event loop without throwing at unrelated events.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        // Counted before the throw, so the tally includes deliveries that failed.
        ++handled;
        throw std::runtime_error(m_message);
    }

private:
    std::string m_message;
};

}  // namespace

// Follows a failure from the place it is thrown to the box that shows it. Exceptions leave an
// event handler or a function given to RunHandler, and picture errors come in through a hook; the
// recorder collects the resulting messages and titles so that the tests can compare them. The
// helpers that shape a message, derive the title and choose the separator are checked by tables,
// and the box itself is built and, for the copy test, really shown.
class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void FinalPeriod_data();
    void FinalPeriod();
    void TitleFromProgramPath_data();
    void TitleFromProgramPath();
    void HandlerShowsTheMessageAndTheLoopGoesOn();
    void HandlersFailuresReachTheBoxWhateverTheirType();
    void BoxIsCriticalWithOneOkButton();
    void CtrlCCopiesTheBox();
    void PictureErrorsWaitForThePaintToEnd();
    void SeparatorFromDecimalPoint_data();
    void SeparatorFromDecimalPoint();
};

// In these rows the last character's code decides: up to and including '.' (0x2E) the message
// stays as it is, above it a period is added. An empty message stays empty.
void ErrorBoxTest::FinalPeriod_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("abc") << "abc"
                         << "abc.";
    QTest::newRow("x)") << "x)"
                        << "x)";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("a.") << "a."
                        << "a.";
    QTest::newRow("a blank") << "a "
                             << "a ";
    QTest::newRow("a-") << "a-"
                        << "a-";
    // The slash (0x2F) comes right after the period (0x2E) in ASCII, so this row and "a." pin the
    // boundary from both sides.
    QTest::newRow("a/") << "a/"
                        << "a/.";
    QTest::newRow("digit 7") << "7"
                             << "7.";
    QTest::newRow("colon") << "50:"
                           << "50:.";
    QTest::newRow("quote '") << "'x'"
                             << "'x'";
    QTest::newRow("a with acute") << QString::fromUtf8("\xc3\xa1")
                                  << QString::fromUtf8("\xc3\xa1.");
}

void ErrorBoxTest::FinalPeriod() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ui::WithFinalPeriod(message), shown);
}

// The rows take the last path component, cut it at its first dot and lower every letter but the
// first, which keeps its case: "ORVALEN.EXE" gives "Orvalen", while "orvalen" stays in lower case.
void ErrorBoxTest::TitleFromProgramPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("/usr/bin/orvalen") << "/usr/bin/orvalen"
                                      << "orvalen";
    QTest::newRow("C:/Tools/ORVALEN.EXE") << "C:/Tools/ORVALEN.EXE"
                                          << "Orvalen";
    // Dots in directory names do not count, and of several dots in the file name the first one
    // cuts: "Orv", not "Orv.x".
    QTest::newRow("/a.b/Orv.x.y") << "/a.b/Orv.x.y"
                                  << "Orv";
    QTest::newRow("/opt/OrValen") << "/opt/OrValen"
                                  << "Orvalen";
    // The first dot is also the first character, so nothing is left and the title is empty.
    QTest::newRow("/x/.hidden") << "/x/.hidden"
                                << "";
    QTest::newRow("/x/z") << "/x/z"
                          << "z";
}

void ErrorBoxTest::TitleFromProgramPath() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ui::ApplicationTitleFromPath(path), title);
}

void ErrorBoxTest::HandlerShowsTheMessageAndTheLoopGoesOn() {
    orvalen_test::TErrorRecorder errors;
    TFailingReceiver receiver("'abc' is not a valid floating point value");
    QEvent event(QEvent::User);
    // The exception must not come out of sendEvent, or it would end this test; the failed delivery
    // is reported as not handled instead.
    QCOMPARE(QCoreApplication::sendEvent(&receiver, &event), false);
    QCOMPARE(errors.messages, QStringList{"'abc' is not a valid floating point value."});
    QCOMPARE(errors.titles,
             QStringList{ui::ApplicationTitleFromPath(QCoreApplication::applicationFilePath())});
    QCOMPARE(ui::TApplication::Instance()->Title(), QCoreApplication::applicationName());

    // The loop carries on and the next failure is shown as well.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTRY_COMPARE(errors.messages.size(), 2);
    // Two events, two calls: a failed event is not delivered a second time.
    QCOMPARE(receiver.handled, 2);
}

// A handler's failure is stopped right outside it; what is not a std::exception carries no
// message of its own.
void ErrorBoxTest::HandlersFailuresReachTheBoxWhateverTheirType() {
    orvalen_test::TErrorRecorder errors;
    ui::RunHandler([] { throw std::runtime_error("Cannot open file /p/a.jpg"); });
    ui::RunHandler([] { throw 42; });
    // A handler that does not throw must add nothing, which is why the list below has two messages
    // for three calls.
    ui::RunHandler([] {});
    // The outer parentheses keep the preprocessor from splitting the braced list at its comma into
    // extra macro arguments.
    QCOMPARE(errors.messages, (QStringList{"Cannot open file /p/a.jpg.", "Unknown error."}));
}

void ErrorBoxTest::BoxIsCriticalWithOneOkButton() {
    const auto box = ui::CreateErrorBox(QStringLiteral("orvalen"), QStringLiteral("a."));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->windowTitle(), QString("orvalen"));
    QCOMPARE(box->text(), QString("a."));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
}

void ErrorBoxTest::CtrlCCopiesTheBox() {
    const auto box = ui::CreateErrorBox(QStringLiteral("orvalen"),
                                        QStringLiteral("'x' is not a valid floating point value."));
    box->show();
    // The key press relies on the box's focus, which is settled only once its window is active.
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    // A known text first, so that a copy that did nothing shows up as "before" rather than as some
    // leftover that happens to match.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The focus is normally on a child such as the button; if no child has it, the box itself gets
    // the key.
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.get(), Qt::Key_C,
                    Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied,
             ui::ErrorBoxClipboardText(QStringLiteral("orvalen"),
                                       QStringLiteral("'x' is not a valid floating point value.")));
    const QStringList lines = copied.split(u'\n');
    QCOMPARE(lines.value(1), QString("orvalen"));
    QCOMPARE(lines.value(3), QString("'x' is not a valid floating point value."));
    QVERIFY(lines.value(5).startsWith(QStringLiteral("OK")));
}

void ErrorBoxTest::PictureErrorsWaitForThePaintToEnd() {
    orvalen_test::TErrorRecorder errors;
    // The hook the application installed for pictures that fail when first drawn.
    const drawing::TPictureErrorHook hook = drawing::SetPictureErrorHook(nullptr);
    // Setting a hook is also how the current one is read, so it is put back at once; otherwise
    // later picture errors in this process would have no hook.
    drawing::SetPictureErrorHook(hook);
    QVERIFY(static_cast<bool>(hook));
    hook("JPEG error #53");
    // Nothing may be shown while the hook is still being called, since in real use that happens in
    // the middle of a paint. The message appears only when the event loop next runs.
    QCOMPARE(errors.messages, QStringList());
    QCoreApplication::processEvents();
    QCOMPARE(errors.messages, QStringList{"JPEG error #53."});
    // A second pass through the loop shows that the queued message was delivered once and not left
    // pending.
    QCoreApplication::processEvents();
    QCOMPARE(errors.messages.size(), 1);
}

// The separator is a single char, so the rows take the first character if it is printable ASCII
// and fall back to '.' otherwise, also for an empty text.
void ErrorBoxTest::SeparatorFromDecimalPoint_data() {
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<char>("separator");
    QTest::newRow("comma") << "," << ',';
    QTest::newRow("point") << "." << '.';
    QTest::newRow("empty") << "" << '.';
    QTest::newRow("Arabic U+066B") << QString(QChar(0x066B)) << '.';
    // U+00B7 would fit in one Latin-1 byte, yet it falls back as well: the limit is ASCII, not the
    // size of a char.
    QTest::newRow("middle dot U+00B7") << QString(QChar(0x00B7)) << '.';
    // Only the first character counts; what follows it is dropped.
    QTest::newRow("apostrophe and more") << "'x" << '\'';
    QTest::newRow("control character") << "\t" << '.';
    QTest::newRow("pt_BR locale") << QLocale(QLocale::Portuguese, QLocale::Brazil).decimalPoint()
                                  << ',';
    QTest::newRow("en_US locale") << QLocale(QLocale::English, QLocale::UnitedStates).decimalPoint()
                                  << '.';
    QTest::newRow("ar_EG locale") << QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint() << '.';
}

void ErrorBoxTest::SeparatorFromDecimalPoint() {
    QFETCH(QString, decimalPoint);
    QFETCH(char, separator);
    QCOMPARE(ui::SeparatorFromDecimalPoint(decimalPoint), separator);
}

// The moc file included after this line holds the meta-object code of the Q_OBJECT class above;
// because that class is defined in a .cpp file, leaving the include out breaks the link.
ORVALEN_UI_TEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
