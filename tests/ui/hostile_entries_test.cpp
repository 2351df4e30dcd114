// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Texts pasted into the diagonal entries, where the key filter does not reach: numbers at and
// beyond the ends of the number ranges, the limits of what can be drawn, texts that are no
// numbers, blanks that are not spaces and digits that are not ASCII. Each run stops or goes
// on as the conversion and the figures decide, the error box shows the right message, and the
// windows answer the next run as usual.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>

#include "windows_fixture.h"

namespace {

const QString kSeparatorLine = QStringLiteral("------------------------------");

// Texts are written with a comma separator; a run with a point separator gets points.
QString WithSeparator(QString text) {
    return text.replace(u',', QChar::fromLatin1(ui::TApplication::Instance()->DecimalSeparator()));
}

QStringList WithSeparator(QStringList lines) {
    for (QString& line : lines) line = WithSeparator(line);
    return lines;
}

// Display 1's five lines for 29 at 4:3, display 2's five for 42 at 16:9.
QStringList DefaultDisplay1() { return orvalen_test::DefaultReport(',').mid(0, 5); }
QStringList DefaultDisplay2() { return orvalen_test::DefaultReport(',').mid(6, 5); }

QString ConversionFailure(const QString& text) {
    return QStringLiteral("'%1' is not a valid floating point value.").arg(text);
}

const QString kOverflow = QStringLiteral("Floating point overflow.");
const QString kInvalidOperation = QStringLiteral("Invalid floating point operation.");
const QString kTooLarge = QStringLiteral("Diagonal too large: the limit is 85899345 inches.");

// Pastes the text over the entry's whole text, as Shift+Insert does.
void PasteInto(QLineEdit* entry, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    entry->setFocus(Qt::OtherFocusReason);
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Insert, Qt::ShiftModifier);
}

// Draws the drawing window as the screen would get it, so that whatever a run left there is
// painted, picture included.
void DrawDrawingWindow(ui::TForm2& form2) {
    QImage canvas(1200, 900, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    form2.render(&painter);
    painter.end();
    QCoreApplication::processEvents();
}

}  // namespace

class HostileEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void PastedEntries_data();
    void PastedEntries();
};

void HostileEntriesTest::PastedEntries_data() {
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("text");
    // Empty when the run goes through.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("report");
    // Display 1's rectangle after a whole run; left out where the run fails.
    QTest::addColumn<QSize>("shape1");

    const QStringList afterDisplay1 = DefaultDisplay1() << kSeparatorLine;
    const QString nines(10000, u'9');
    const QString tinyFraction =
        QStringLiteral("0,") + QString(9998, u'0') + QStringLiteral("1");  // 10,000 digits

    // Ends of the extended range the conversion works in.
    QTest::newRow("1E4932: converts, times 25 overflows")
        << 1 << "1E4932" << kOverflow << QStringList{} << QSize();
    QTest::newRow("1E4933: beyond the extended range")
        << 1 << "1E4933" << ConversionFailure("1E4933") << QStringList{} << QSize();
    QTest::newRow("1E-4951: underflows to 0")
        << 1 << "1E-4951" << QString()
        << (QStringList{"Diagonal Display1: 0 mm", kSeparatorLine} + DefaultDisplay2())
        << QSize(193, 161);
    QTest::newRow("-0") << 1 << "-0" << QString()
                        << (QStringList{"Diagonal Display1: 0 mm", kSeparatorLine} +
                            DefaultDisplay2())
                        << QSize(193, 161);
    QTest::newRow("10,000 nines") << 1 << nines << ConversionFailure(nines) << QStringList{}
                                  << QSize();
    QTest::newRow("10,000 digits of a tiny fraction")
        << 1 << tinyFraction << QString()
        << (QStringList{"Diagonal Display1: 0 mm", kSeparatorLine} + DefaultDisplay2())
        << QSize(193, 161);

    // Texts of other programs' number formats.
    for (const char* text : {"NaN", "INF", "-Inf", "nan", "Infinity"}) {
        QTest::newRow(text) << 1 << text << ConversionFailure(text) << QStringList{} << QSize();
    }

    // Only the blank 0x20 is a space, and only ASCII digits are digits.
    const QString tab29 = QStringLiteral("\t29");
    const QString nbsp29 = QStringLiteral("\u00A029\u00A0");
    const QString zwsp29 = QStringLiteral("\u200B29\u200B");
    const QString arabic29 = QStringLiteral("\u0662\u0669");
    QTest::newRow("tab before 29")
        << 1 << tab29 << ConversionFailure(tab29) << QStringList{} << QSize();
    QTest::newRow("29 and a tab") << 2 << "29\t" << ConversionFailure("29\t") << afterDisplay1
                                  << QSize();
    QTest::newRow("no-break spaces around 29")
        << 1 << nbsp29 << ConversionFailure(nbsp29) << QStringList{} << QSize();
    QTest::newRow("blanks around 29")
        << 1 << "  29  " << QString() << orvalen_test::DefaultReport(',') << QSize(580, 435);
    QTest::newRow("zero-width spaces around 29")
        << 1 << zwsp29 << ConversionFailure(zwsp29) << QStringList{} << QSize();
    QTest::newRow("Arabic-Indic 29")
        << 2 << arabic29 << ConversionFailure(arabic29) << afterDisplay1 << QSize();

    // 2^31 mm, 85899345.92 inches, is the first diagonal the window geometry cannot draw.
    QTest::newRow("85899345,91: the largest that draws")
        << 1 << "85899345,91" << QString()
        << (QStringList{"Diagonal Display1: 2147483647,75 mm",
                        "Largura Display1: 1717986918,66667 mm", "Altura Display1: 1288490189 mm",
                        "Dois lado a lado teriam diagonal de: 3,6696217E9 mm (1,4678487E8\")",
                        "Quatro em tile teriam diagonal de: 4,2949673E9 mm (1,7179869E8\")",
                        kSeparatorLine} +
            DefaultDisplay2())
        << QSize(1717986918, 1288490189);
    QTest::newRow("85899345,92: too large for display 1")
        << 1 << "85899345,92" << kTooLarge << QStringList{"Diagonal Display1: 2147483648 mm"}
        << QSize();
    QTest::newRow("85899345,92: too large for display 2")
        << 2 << "85899345,92" << kTooLarge
        << (afterDisplay1 + QStringList{"Diagonal Display2: 2147483648 mm"}) << QSize();

    // 2^63 mm, 368934881474191032.32 inches: from there the diagonal cannot be truncated. Just
    // below it the diagonal rounds to a double under 2^63, just above it to 2^63.
    QTest::newRow("368934881474191000: below 2^63 mm, too large")
        << 1 << "368934881474191000" << kTooLarge
        << QStringList{"Diagonal Display1: 9,22337203685477E18 mm"} << QSize();
    QTest::newRow("368934881474191033: 2^63 mm")
        << 1 << "368934881474191033" << kInvalidOperation
        << QStringList{"Diagonal Display1: 9,22337203685478E18 mm"} << QSize();
    QTest::newRow("368934881474191033 for display 2: its line comes first")
        << 2 << "368934881474191033" << kInvalidOperation
        << (afterDisplay1 + QStringList{"Diagonal Display2: 9,22337203685478E18 mm"}) << QSize();
    QTest::newRow("-368934881474191100: below -2^63 mm")
        << 1 << "-368934881474191100" << kInvalidOperation
        << QStringList{"Diagonal Display1: -9,22337203685478E18 mm"} << QSize();
    QTest::newRow("-1E18") << 1 << "-1E18" << kInvalidOperation
                           << QStringList{"Diagonal Display1: -2,5E19 mm"} << QSize();
    QTest::newRow("-1E9: negative, nothing to draw")
        << 1 << "-1E9" << QString()
        << (QStringList{"Diagonal Display1: -25000000000 mm", kSeparatorLine} + DefaultDisplay2())
        << QSize(193, 161);

    // The squared diagonal overflows from about 5.4E152 inches, the diagonal itself from
    // about 7.2E306: display 1 writes its line before squaring, display 2 after.
    QTest::newRow("1E153 for display 1: squared overflows after its line")
        << 1 << "1E153" << kOverflow << QStringList{"Diagonal Display1: 2,5E154 mm"} << QSize();
    QTest::newRow("1E153 for display 2: squared overflows before its line")
        << 2 << "1E153" << kOverflow << afterDisplay1 << QSize();
    QTest::newRow("1E307 for display 1: the diagonal overflows")
        << 1 << "1E307" << kOverflow << QStringList{} << QSize();
    QTest::newRow("1E307 for display 2") << 2 << "1E307" << kOverflow << afterDisplay1 << QSize();
}

void HostileEntriesTest::PastedEntries() {
    QFETCH(int, display);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QStringList, report);
    QFETCH(QSize, shape1);
    orvalen_test::TWindows windows;
    windows.ShowMainWindow();
    ui::TForm1& form1 = *windows.form1;
    QLineEdit* entry = display == 1 ? form1.EditDiagonalDisplay1 : form1.EditDiagonalDisplay2;
    const QString pasted = WithSeparator(text);
    PasteInto(entry, pasted);
    // The paste is taken whole: no key filter, no clean-up.
    QCOMPARE(entry->text(), pasted);
    QVERIFY(form1.btnCalcular->isEnabled());

    orvalen_test::TErrorRecorder errors;
    QTest::mouseClick(form1.btnCalcular, Qt::LeftButton);
    DrawDrawingWindow(*windows.form2);
    const QStringList expectedMessages =
        message.isEmpty() ? QStringList{} : QStringList{WithSeparator(message)};
    QCOMPARE(errors.messages, expectedMessages);
    QCOMPARE(orvalen_test::ReportLines(form1), WithSeparator(report));
    // A failed run leaves the button enabled, a whole one disables it.
    QCOMPARE(form1.btnCalcular->isEnabled(), !message.isEmpty());
    const drawing::TDrawingModel& model = windows.form2->Model();
    if (shape1.isValid()) {
        QCOMPARE(QSize(model.ShapeDisplay1.Width, model.ShapeDisplay1.Height), shape1);
    }
    QCOMPARE(model.Image1.Visible, message.isEmpty());
    // However large the displays, the drawing window fits on the desktop (the test screen's
    // 1280 x 1024), and at its scale shows their top-left part.
    const QSize frame = windows.form2->frameGeometry().size();
    QVERIFY2(frame.width() <= 1280 && frame.height() <= 1024,
             qPrintable(QStringLiteral("frame %1 x %2").arg(frame.width()).arg(frame.height())));

    // The windows answer as usual: good entries give the design's report.
    PasteInto(entry, display == 1 ? QStringLiteral("29") : QStringLiteral("42"));
    QTest::mouseClick(form1.btnCalcular, Qt::LeftButton);
    DrawDrawingWindow(*windows.form2);
    QCOMPARE(errors.messages, expectedMessages);
    QCOMPARE(orvalen_test::ReportLines(form1),
             orvalen_test::DefaultReport(ui::TApplication::Instance()->DecimalSeparator()));
    QVERIFY(!form1.btnCalcular->isEnabled());
    QVERIFY(windows.form2->Model().Image1.Visible);
}

ORVALEN_UI_TEST_MAIN(HostileEntriesTest)
#include "hostile_entries_test.moc"
