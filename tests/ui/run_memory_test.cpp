// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Memory over many comparison runs: a thousand runs that go round every picture aspect and
// both highlighted displays, each followed by its paint, must not raise the process's peak
// resident size by more than a megabyte over what the first run left. Offscreen platform.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <string>

#include "tests/support/process_memory.h"
#include "tests/support/sanitizer.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/main.h"
#include "ui/radio_group.h"
#include "windows_fixture.h"

namespace {

constexpr int kRuns = 1000;
constexpr long kAllowedGrowthKb = 1024;

// Clicks an option's item when it is not selected yet; a click on the selected item starts
// no run. Returns whether a run was started.
bool Choose(ui::TRadioGroup& group, int item) {
    if (group.ItemIndex() == item) return false;
    group.Button(item)->click();
    return true;
}

TEST(RunMemory, AThousandRunsOverAspectsAndHighlightsKeepThePeakWithinAMegabyte) {
    if (orvalen_test::kUnderAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer's quarantine keeps freed memory resident";
    }
    if (orvalen_test::ReadProcessMemory().PeakKb < 0)
        GTEST_SKIP() << "no VmHWM in /proc/self/status";

    int argc = 1;
    char name[] = "run_memory_test";
    char* argv[] = {name, nullptr};
    ui::TApplication application(argc, argv);
    // No settings file beside the windows: the built-in picture.
    orvalen_test::TWindows windows;
    ui::TForm1& form1 = *windows.form1;
    ui::TForm2& form2 = *windows.form2;
    form1.show();
    form1.activateWindow();
    QCoreApplication::processEvents();

    form1.btnCalcular->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form2.isVisible());
    const orvalen_test::TProcessMemory afterOne = orvalen_test::ReadProcessMemory();

    int runs = 0;
    for (int i = 0; runs < kRuns; ++i) {
        // The aspect changes every time, the highlighted display every third time: all six
        // combinations in turn.
        if (Choose(*form2.rgpAspectoImagem, i % 3)) ++runs;
        QCoreApplication::processEvents();
        if (runs < kRuns && Choose(*form2.rgpDestacarDisplay, (i / 3) % 2)) ++runs;
        QCoreApplication::processEvents();
    }
    const orvalen_test::TProcessMemory afterAll = orvalen_test::ReadProcessMemory();

    std::printf("after one run: peak %ld kB, resident %ld kB\n", afterOne.PeakKb,
                afterOne.ResidentKb);
    std::printf("after %d more: peak %ld kB, resident %ld kB\n", runs, afterAll.PeakKb,
                afterAll.ResidentKb);
    std::printf("peak growth %ld kB, resident growth %ld kB\n", afterAll.PeakKb - afterOne.PeakKb,
                afterAll.ResidentKb - afterOne.ResidentKb);
    EXPECT_LE(afterAll.PeakKb - afterOne.PeakKb, kAllowedGrowthKb);
}

}  // namespace
