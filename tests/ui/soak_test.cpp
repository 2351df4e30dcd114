// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Ten thousand comparison runs in one pair of windows, as a long session makes them: the
// picture aspect, the highlighted display, centring and the entries change from run to run,
// and the configured pictures are a sound JPEG, a JPEG whose compressed data is damaged, a
// text file and files that are not there. Every run must leave the state the picture rules
// give, every failure must reach the error box, each once, and memory must not grow.

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <cstdio>
#include <map>
#include <string>
// libjpeg's message numbers, for the damaged file's.
#include <jerror.h>

#include "drawing/sample_picture.h"
#include "tests/support/jpeg_test_files.h"
#include "tests/support/process_memory.h"
#include "tests/support/sanitizer.h"
#include "ui/radio_group.h"
#include "windows_fixture.h"

namespace {

constexpr int kRuns = 10000;
// Resident memory is first read once the caches and the allocator have settled.
constexpr int kWarmUpRuns = 1000;
// What the allocator has handed out may grow by this much at most over the 9,000 runs after
// the warm-up (a leak of 240 bytes a run reaches it); the resident size, which also holds
// what the allocator keeps for reuse and the stacks of threads, by four times that.
constexpr long kMaximumGrowthKiB = 2048;
constexpr long kMaximumResidentGrowthKiB = 4 * kMaximumGrowthKiB;
// The drawing window is drawn after every tenth run: the pictures decode at their first draw.
constexpr int kRunsPerDraw = 10;
// The text file is there for one block of runs and gone for the next, and so on.
constexpr int kTextBlockRuns = 500;
// The damaged JPEG is there for this block only, with the 16:9 aspect held throughout, so
// that it is loaded once and drawn many times.
constexpr int kDamagedFirstRun = 6000;
constexpr int kDamagedLastRun = 6999;

constexpr int kAspect4x3 = 0;
constexpr int kAspect16x9 = 1;
constexpr int kAspect235 = 2;

const char* const kEntries1[] = {"29", "50", "32"};

const QString kTextError = QStringLiteral("Unknown picture file extension (.txt)");

QString DamagedError() {
    // A decoder error ends in a digit: the box adds its ".".
    return QStringLiteral("JPEG error #%1.").arg(JERR_BAD_PROGRESSION);
}

// Counts what the error box would show, by message, in constant memory.
class TErrorCounter {
public:
    TErrorCounter() {
        m_previous = ui::TApplication::Instance()->SetErrorPresenter(
            [this](const QString&, const QString& message) { ++m_counts[message]; });
    }
    ~TErrorCounter() { ui::TApplication::Instance()->SetErrorPresenter(m_previous); }

    int Count(const QString& message) const {
        const auto found = m_counts.find(message);
        return found == m_counts.end() ? 0 : found->second;
    }
    int Total() const {
        int total = 0;
        for (const auto& [message, count] : m_counts) total += count;
        return total;
    }
    QString Summary() const {
        QStringList lines;
        for (const auto& [message, count] : m_counts)
            lines.append(QString("%1 x %2").arg(count).arg(message));
        return lines.join(QStringLiteral("; "));
    }

private:
    ui::TErrorPresenter m_previous;
    std::map<QString, int> m_counts;
};

void SetFilePresent(const QString& path, const QByteArray& bytes, bool present) {
    if (present == QFile::exists(path)) return;
    if (!present) {
        QFile::remove(path);
        return;
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void TenThousandRunsReportEveryFailureAndKeepMemoryFlat();
};

void SoakTest::TenThousandRunsReportEveryFailureAndKeepMemoryFlat() {
    orvalen_test::TWindows windows(
        "[GERAL]\n"
        "ImagemStandard=$FOLDER/sound.jpg\n"
        "ImagemWide1=$FOLDER/damaged.jpg\n"
        "ImagemWide2=$FOLDER/sample.txt\n");
    const QString soundPath = windows.FilePath(QStringLiteral("sound.jpg"));
    const QString damagedPath = windows.FilePath(QStringLiteral("damaged.jpg"));
    const QString textPath = windows.FilePath(QStringLiteral("sample.txt"));
    const QByteArray damaged = orvalen_test::WithBadSecondScan(
        orvalen_test::MakeJpeg({.width = 64, .height = 48, .progressive = true}));
    const QByteArray text("not a picture");
    orvalen_test::WriteFile(soundPath.toStdString(),
                            orvalen_test::MakeJpeg({.width = 64, .height = 48}));
    const std::string paths[3] = {soundPath.toStdString(), damagedPath.toStdString(),
                                  textPath.toStdString()};

    windows.ShowMainWindow();
    ui::TForm1& form1 = *windows.form1;
    ui::TForm2& form2 = *windows.form2;
    TErrorCounter errors;
    // Drawn into one image all along, large enough for the widest window the entries give.
    QImage canvas(1400, 1100, QImage::Format_ARGB32_Premultiplied);

    std::string expectedAtual = drawing::kImagemAtualNone;
    int expectedTextErrors = 0;
    int damagedDraws = 0;
    orvalen_test::TProcessMemory afterWarmUp;
    for (int run = 0; run < kRuns; ++run) {
        const bool damagedBlock = run >= kDamagedFirstRun && run <= kDamagedLastRun;
        const bool textPresent = (run / kTextBlockRuns) % 2 == 0;
        SetFilePresent(textPath, text, textPresent);
        SetFilePresent(damagedPath, damaged, damagedBlock);

        const int aspect = damagedBlock ? kAspect16x9 : run % 3;
        form2.rgpAspectoImagem->SetItemIndex(aspect);
        form2.rgpDestacarDisplay->SetItemIndex((run / 3) % 2);
        form2.ChkCentralizar->setChecked((run / 6) % 2 == 0);
        form1.EditDiagonalDisplay1->setText(QString::fromLatin1(kEntries1[(run / 12) % 3]));
        ui::RunHandler([&form2] { form2.CalcularComparacao(); });

        // What the picture rules leave: a path equal to ImagemAtual loads nothing, one naming
        // no file shows the built-in picture, the text file fails and changes nothing.
        const std::string& path = paths[aspect];
        bool expectedVisible = true;
        if (path != expectedAtual) {
            if (!QFile::exists(QString::fromStdString(path))) {
                expectedAtual = drawing::kImagemAtualDefault;
            } else if (aspect == kAspect235) {
                ++expectedTextErrors;
                expectedVisible = false;
            } else {
                expectedAtual = path;
            }
        }
        if (form2.SamplePicture().ImagemAtual != expectedAtual) {
            QFAIL(qPrintable(QString("run %1: ImagemAtual is %2, expected %3")
                                 .arg(run)
                                 .arg(QString::fromStdString(form2.SamplePicture().ImagemAtual),
                                      QString::fromStdString(expectedAtual))));
        }
        if (form2.Model().Image1.Visible != expectedVisible) {
            QFAIL(qPrintable(QString("run %1: the picture is %2")
                                 .arg(run)
                                 .arg(expectedVisible ? "hidden" : "shown")));
        }
        if (form1.Memo1->document()->blockCount() != 11) {
            QFAIL(qPrintable(QString("run %1: the report has %2 lines")
                                 .arg(run)
                                 .arg(form1.Memo1->document()->blockCount())));
        }

        if (run % kRunsPerDraw == kRunsPerDraw - 1) {
            QPainter painter(&canvas);
            form2.render(&painter);
            painter.end();
            if (damagedBlock && expectedVisible) ++damagedDraws;
            // The decoder's failure reaches the box once the paint is over.
            QCoreApplication::processEvents();
        }
        if (run == kWarmUpRuns - 1) afterWarmUp = orvalen_test::ReadProcessMemory();
    }
    QCoreApplication::processEvents();
    const orvalen_test::TProcessMemory atEnd = orvalen_test::ReadProcessMemory();

    QVERIFY(damagedDraws > 1);
    QCOMPARE(errors.Count(kTextError), expectedTextErrors);
    QVERIFY(expectedTextErrors > 1000);
    // Loaded once and drawn many times, the damaged picture fails once, at its first draw.
    QCOMPARE(errors.Count(DamagedError()), 1);
    if (errors.Total() != expectedTextErrors + 1) QFAIL(qPrintable(errors.Summary()));

    std::printf(
        "runs %d, errors shown: %s; after %d runs: resident %ld kB, heap in use %ld kB; at the "
        "end: resident %ld kB, heap in use %ld kB\n",
        kRuns, qPrintable(errors.Summary()), kWarmUpRuns, afterWarmUp.ResidentKb,
        afterWarmUp.HeapInUseKb, atEnd.ResidentKb, atEnd.HeapInUseKb);
    if (orvalen_test::kUnderAddressSanitizer) {
        qInfo("built with AddressSanitizer: memory is not compared");
    } else {
        QVERIFY(afterWarmUp.ResidentKb > 0 && atEnd.ResidentKb > 0);
        QVERIFY2(atEnd.ResidentKb - afterWarmUp.ResidentKb < kMaximumResidentGrowthKiB,
                 qPrintable(QString("resident size grew by %1 kB")
                                .arg(atEnd.ResidentKb - afterWarmUp.ResidentKb)));
        if (afterWarmUp.HeapInUseKb >= 0) {
            QVERIFY2(atEnd.HeapInUseKb - afterWarmUp.HeapInUseKb < kMaximumGrowthKiB,
                     qPrintable(QString("heap in use grew by %1 kB")
                                    .arg(atEnd.HeapInUseKb - afterWarmUp.HeapInUseKb)));
        }
    }

    // The windows still answer: a run with the design's entries gives the design's report.
    form1.EditDiagonalDisplay1->setText(QStringLiteral("29"));
    form2.rgpAspectoImagem->SetItemIndex(kAspect4x3);
    orvalen_test::ClickIndicator(form1.RgpRatioDisplay1->Button(1));
    orvalen_test::ClickIndicator(form1.RgpRatioDisplay1->Button(0));
    QCOMPARE(orvalen_test::ReportLines(form1),
             orvalen_test::DefaultReport(ui::TApplication::Instance()->DecimalSeparator()));
}

ORVALEN_UI_TEST_MAIN(SoakTest)
#include "soak_test.moc"
