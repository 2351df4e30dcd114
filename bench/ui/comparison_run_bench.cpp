// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// One comparison run, from the click until every element is up to date: the report, the
// rectangles, the drawing window's size, the captions and the picture box. Painting is left
// out unless a benchmark says otherwise: what the run posts is handled between two clicks,
// outside the timing. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageLogContext>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/main.h"
#include "ui/radio_group.h"

namespace {

// Both windows as the program builds them, beside no settings file: the built-in picture.
struct TWindows {
    TWindows() : form1(), form2(form1, folder.filePath(QStringLiteral("orvalen"))) {
        form1.SetDrawingWindow(&form2);
        form1.show();
        form1.activateWindow();
        QCoreApplication::processEvents();
    }
    QTemporaryDir folder;
    ui::TForm1 form1;
    ui::TForm2 form2;
};

// Built once the application object exists, and gone before it is.
std::unique_ptr<TWindows> g_windows;

TWindows& Windows() {
    if (!g_windows) g_windows = std::make_unique<TWindows>();
    return *g_windows;
}

// "Calcular", on the same entries (changed 0: the report's lines stay as they are), after a
// new display 1 (changed 1: its lines change) or after two new displays (changed 2: every
// line changes), each entry going back and forth between two diagonals. With painted 1 the
// timing goes on until the windows are painted, layout of the new lines included.
void BM_CalcularClick(benchmark::State& state) {
    TWindows& w = Windows();
    const auto changed = state.range(0);
    const bool painted = state.range(1) == 1;
    bool other = false;
    for (auto _ : state) {
        state.PauseTiming();
        other = !other;
        if (changed >= 1) {
            w.form1.EditDiagonalDisplay1->setText(other ? QStringLiteral("30")
                                                        : QStringLiteral("29"));
        }
        if (changed == 2) {
            w.form1.EditDiagonalDisplay2->setText(other ? QStringLiteral("43")
                                                        : QStringLiteral("42"));
        }
        // Typing in an entry enables "Calcular" again, which disables itself after a run.
        w.form1.btnCalcular->setEnabled(true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w.form1.btnCalcular->click();
        if (painted) QCoreApplication::processEvents();
    }
    w.form1.EditDiagonalDisplay1->setText(QStringLiteral("29"));
    w.form1.EditDiagonalDisplay2->setText(QStringLiteral("42"));
}
BENCHMARK(BM_CalcularClick)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"changed", "painted"})
    ->Unit(benchmark::kMicrosecond);

// A run started from the drawing window's picture aspect, switching between 4:3 and 16:9 so
// that each run fits the picture anew.
void BM_AspectOptionClick(benchmark::State& state) {
    TWindows& w = Windows();
    int item = 0;
    for (auto _ : state) {
        state.PauseTiming();
        item = 1 - item;
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w.form2.rgpAspectoImagem->Button(item)->click();
    }
}
BENCHMARK(BM_AspectOptionClick)->Unit(benchmark::kMicrosecond);

// The offscreen platform cannot raise a window and says so on every run; nothing else is
// dropped.
void DropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.contains(QStringLiteral("does not support raise()"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropRaiseWarnings);
    benchmark::Initialize(&argc, argv);
    ui::TApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_windows.reset();
    benchmark::Shutdown();
    return 0;
}
