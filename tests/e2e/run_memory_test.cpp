// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Memory over many comparison runs: a thousand runs that go round every picture aspect and
// both highlighted displays, each followed by its paint, must not raise the process's peak
// resident size by more than a megabyte over what the first run left. Offscreen platform.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/sanitizer.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/main.h"
#include "ui/radio_group.h"

namespace {

constexpr int kRuns = 1000;
constexpr long kAllowedGrowthKb = 1024;

struct TMemory {
    long PeakKb = -1;      // VmHWM
    long ResidentKb = -1;  // VmRSS
};

TMemory ReadMemory() {
    TMemory memory;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") status >> memory.PeakKb;
        if (key == "VmRSS:") status >> memory.ResidentKb;
        status.ignore(1 << 10, '\n');
    }
    return memory;
}

// Clicks an option's item when it is not selected yet; a click on the selected item starts
// no run. Returns whether a run was started.
bool Choose(ui::TRadioGroup& group, int item) {
    if (group.ItemIndex() == item) return false;
    group.Button(item)->click();
    return true;
}

TEST(RunMemory, AThousandRunsOverAspectsAndHighlightsKeepThePeakWithinAMegabyte) {
    if (test_support::kUnderAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer's quarantine keeps freed memory resident";
    }
    if (ReadMemory().PeakKb < 0) GTEST_SKIP() << "no VmHWM in /proc/self/status";

    int argc = 1;
    char name[] = "run_memory_test";
    char* argv[] = {name, nullptr};
    ui::TApplication application(argc, argv);
    QTemporaryDir folder;
    ui::TForm1 form1;
    // No settings file beside it: the built-in picture.
    ui::TForm2 form2(form1, folder.filePath(QStringLiteral("orvalen")));
    form1.SetDrawingWindow(&form2);
    form1.show();
    form1.activateWindow();
    QCoreApplication::processEvents();

    form1.btnCalcular->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form2.isVisible());
    const TMemory afterOne = ReadMemory();

    int runs = 0;
    for (int i = 0; runs < kRuns; ++i) {
        // The aspect changes every time, the highlighted display every third time: all six
        // combinations in turn.
        if (Choose(*form2.rgpAspectoImagem, i % 3)) ++runs;
        QCoreApplication::processEvents();
        if (runs < kRuns && Choose(*form2.rgpDestacarDisplay, (i / 3) % 2)) ++runs;
        QCoreApplication::processEvents();
    }
    const TMemory afterAll = ReadMemory();

    std::printf("after one run: peak %ld kB, resident %ld kB\n", afterOne.PeakKb,
                afterOne.ResidentKb);
    std::printf("after %d more: peak %ld kB, resident %ld kB\n", runs, afterAll.PeakKb,
                afterAll.ResidentKb);
    std::printf("peak growth %ld kB, resident growth %ld kB\n", afterAll.PeakKb - afterOne.PeakKb,
                afterAll.ResidentKb - afterOne.ResidentKb);
    EXPECT_LE(afterAll.PeakKb - afterOne.PeakKb, kAllowedGrowthKb);
}

}  // namespace
