// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <pthread.h>
#include <sched.h>

#include <QImage>
#include <QList>
#include <functional>

namespace desktop {

// A step of the start-up that the main thread will need done, run meanwhile on a thread of its
// own; Wait() returns once it is done (the destructor waits too). A step whose thread cannot be
// started runs at once on the calling thread instead.
//
// A new thread tends to start on its parent's processor and to be moved to an idle one only
// after several milliseconds, sharing the processor with the main thread meanwhile: the main
// thread would then be no further on than if it had done the step itself. The thread is
// therefore started on the processors the caller is not on, when it may use any other; the
// scheduler chooses among them. Once started it may use every processor again, so that the
// threads and processes it starts (the session bus's thread, a bus it launches) are not held
// to that set.
class TPreload {
public:
    explicit TPreload(std::function<void()> step);
    ~TPreload();
    TPreload(const TPreload&) = delete;
    TPreload& operator=(const TPreload&) = delete;

    void Wait();
    // The processor the step's thread started on, once Wait() has returned; -1 when the system
    // does not say, or when the step ran on the caller.
    int StartedOn() const { return m_startedOn; }

private:
    static void* Run(void* preload);

    std::function<void()> m_step;
    cpu_set_t m_processors{};
    bool m_restrict = false;
    int m_startedOn = -1;
    pthread_t m_thread{};
    bool m_running = false;
};

// Reading the font configuration (dozens of XML files and the font caches) is the longest
// single step before the main window can paint its first text. Started before the
// application connects to the display, the font database then finds it loaded.
void LoadFontConfiguration();

// The screen-reader bridge connects to the session bus when the first control's text is set,
// and the main thread waits for the connection there. Started once the application object
// exists, the connection is made while the main thread loads the font database; the bridge
// then finds it open.
void ConnectSessionBus();

// Once the application object exists: the session bus connects and the program's icon is
// decoded while the windows are built; ApplyIcon() waits for both and puts the icon on the
// application, before its windows are first shown.
class TBusAndIconPreload {
public:
    TBusAndIconPreload();
    void ApplyIcon();

private:
    QList<QImage> m_icon;
    TPreload m_preload;  // after m_icon, which its step fills
};

}  // namespace desktop
