// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// One display of eight changed, from the key typed into its diagonal until the window is
// painted again: the comparison, the table's rows, the view's layout, and the painting of
// every part the change left to repaint (the view, the table's changed cells, the field).
// Then the same with only the view painted, and the comparison alone, for a share of each. Runs on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "planner/main_window.h"
#include "planner/scale_view.h"

namespace {

planner::TPlan EightDisplays() {
    planner::TPlan plan;
    const char* ratios[] = {"16:9", "3440x1440", "4:3", "16:10", "32:9", "2.39:1", "5:4", "3:2"};
    for (int i = 0; i < 8; ++i) {
        plan.Displays.push_back({"", std::to_string(20 + 7 * i), planner::DiagonalUnit::Inch,
                                 ratios[i], i == 1 ? "1800" : ""});
    }
    plan.Options.Distance.append("80cm");
    plan.Options.Bezels.append("5");
    plan.Options.Content.append("2.39:1");
    return plan;
}

struct TWindow {
    TWindow() {
        planner::TStartOptions start;
        start.Plan = EightDisplays();
        start.Scale = planner::ScaleMode::Fit;
        window = std::make_unique<planner::TPlannerWindow>(
            std::make_unique<QSettings>(folder.filePath(QStringLiteral("p.conf")),
                                        QSettings::IniFormat),
            start);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the window is not shown");
        diagonal = window->findChild<QLineEdit*>(QStringLiteral("diagonal"));
    }
    QTemporaryDir folder;
    std::unique_ptr<planner::TPlannerWindow> window;
    QLineEdit* diagonal = nullptr;
};

std::unique_ptr<TWindow> g_window;
TWindow& Window() {
    if (!g_window) g_window = std::make_unique<TWindow>();
    return *g_window;
}

// A digit typed and taken back in turn: "20" -> "205" -> "20".
void TypeOneKey(TWindow& w, bool& longer) {
    QTest::keyClick(w.diagonal, longer ? Qt::Key_Backspace : Qt::Key_5);
    longer = !longer;
}

// Types one key after another into the first display's diagonal, each followed by repaint.
template <typename Repaint>
void TypeKeys(benchmark::State& state, Repaint repaint) {
    TWindow& w = Window();
    bool longer = false;
    w.diagonal->setFocus();
    w.diagonal->end(false);
    for (auto _ : state) {
        TypeOneKey(w, longer);
        repaint(w);
    }
}

void BM_ChangeToRepaintedWindow(benchmark::State& state) {
    // The repaints the change asked for, as the event loop makes them.
    TypeKeys(state, [](TWindow&) { QCoreApplication::sendPostedEvents(); });
}
BENCHMARK(BM_ChangeToRepaintedWindow)->Unit(benchmark::kMicrosecond);

void BM_ChangeToRepaintedView(benchmark::State& state) {
    TypeKeys(state, [](TWindow& w) { w.window->View().repaint(); });
}
BENCHMARK(BM_ChangeToRepaintedView)->Unit(benchmark::kMicrosecond);

void BM_EvaluateEightDisplays(benchmark::State& state) {
    const planner::TPlan plan = EightDisplays();
    for (auto _ : state) benchmark::DoNotOptimize(planner::Evaluate(plan));
}
BENCHMARK(BM_EvaluateEightDisplays)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_window.reset();
    benchmark::Shutdown();
    return 0;
}
