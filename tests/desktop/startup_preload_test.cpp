// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Start-up steps run on a thread of their own, away from the caller's processor.

#include "desktop/startup_preload.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What a step saw of its own thread.
struct TStepView {
    std::thread::id Thread;
    cpu_set_t Allowed{};
    int Processor = -1;
};

TStepView LookAround() {
    TStepView view;
    view.Thread = std::this_thread::get_id();
    CPU_ZERO(&view.Allowed);
    sched_getaffinity(0, sizeof view.Allowed, &view.Allowed);
    view.Processor = sched_getcpu();
    return view;
}

// Restricts the calling thread to the given processors while it lives.
class TPinnedTo {
public:
    explicit TPinnedTo(const std::vector<int>& processors) {
        sched_getaffinity(0, sizeof m_saved, &m_saved);
        cpu_set_t set;
        CPU_ZERO(&set);
        for (const int p : processors) CPU_SET(p, &set);
        m_pinned = sched_setaffinity(0, sizeof set, &set) == 0;
    }
    ~TPinnedTo() { sched_setaffinity(0, sizeof m_saved, &m_saved); }
    bool Pinned() const { return m_pinned; }

private:
    cpu_set_t m_saved{};
    bool m_pinned = false;
};

std::vector<int> AllowedProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    std::vector<int> processors;
    for (int p = 0; p < CPU_SETSIZE; ++p) {
        if (CPU_ISSET(p, &set)) processors.push_back(p);
    }
    return processors;
}

TEST(Preload, TheStepIsDoneOnAnotherThreadWhenWaitReturns) {
    std::atomic<bool> done{false};
    std::thread::id stepThread;
    desktop::TPreload preload([&] {
        stepThread = std::this_thread::get_id();
        std::this_thread::sleep_for(50ms);
        done = true;
    });
    preload.Wait();
    EXPECT_TRUE(done);
    EXPECT_NE(stepThread, std::this_thread::get_id());
    preload.Wait();  // a second wait returns at once
}

TEST(Preload, TheDestructorWaitsForTheStep) {
    std::atomic<bool> done{false};
    {
        desktop::TPreload preload([&] {
            std::this_thread::sleep_for(50ms);
            done = true;
        });
    }
    EXPECT_TRUE(done);
}

// With two processors to choose from, the step's thread starts on the one the caller is not
// on, and may then use both again (what it starts is not held to one processor).
TEST(Preload, TheStepStartsOffTheCallersProcessorAndMayThenUseAll) {
    const std::vector<int> allowed = AllowedProcessors();
    if (allowed.size() < 2) GTEST_SKIP() << "one processor only";
    const std::vector<int> two{allowed.at(0), allowed.at(1)};
    const TPinnedTo pinned(two);
    ASSERT_TRUE(pinned.Pinned());
    const int callerBefore = sched_getcpu();
    TStepView step;
    desktop::TPreload preload([&step] { step = LookAround(); });
    preload.Wait();
    const int callerAfter = sched_getcpu();

    EXPECT_EQ(CPU_COUNT(&step.Allowed), 2);
    EXPECT_TRUE(CPU_ISSET(two.at(0), &step.Allowed));
    EXPECT_TRUE(CPU_ISSET(two.at(1), &step.Allowed));
    EXPECT_TRUE(preload.StartedOn() == two.at(0) || preload.StartedOn() == two.at(1));
    // On the other one of the two, unless the caller itself moved meanwhile.
    if (callerBefore == callerAfter) {
        EXPECT_NE(preload.StartedOn(), callerBefore);
    }
}

// With a single processor there is nowhere else to go: the step runs there all the same.
TEST(Preload, WithOneProcessorTheStepRunsBesideTheCaller) {
    const std::vector<int> allowed = AllowedProcessors();
    ASSERT_FALSE(allowed.empty());
    const TPinnedTo pinned({allowed.at(0)});
    ASSERT_TRUE(pinned.Pinned());
    TStepView step;
    desktop::TPreload preload([&step] { step = LookAround(); });
    preload.Wait();
    EXPECT_NE(step.Thread, std::this_thread::get_id());
    EXPECT_EQ(CPU_COUNT(&step.Allowed), 1);
    EXPECT_TRUE(CPU_ISSET(allowed.at(0), &step.Allowed));
    EXPECT_EQ(step.Processor, allowed.at(0));
    EXPECT_EQ(preload.StartedOn(), allowed.at(0));
}

}  // namespace
