// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// One comparison run on the default entries, from the click until every element is up to
// date: the report, the rectangles, the drawing window's size, the captions and the picture
// box. Painting is left out: what the run posts is handled between two clicks, outside the
// timing. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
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

// "Calcular" disables itself after a run; typing in an entry would enable it again.
void BM_CalcularClick(benchmark::State& state) {
    TWindows& w = Windows();
    for (auto _ : state) {
        state.PauseTiming();
        w.form1.btnCalcular->setEnabled(true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w.form1.btnCalcular->click();
    }
}
BENCHMARK(BM_CalcularClick)->Unit(benchmark::kMicrosecond);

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
