// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/startup_preload.h"

#include <system_error>
#include <utility>

#ifdef ORVALEN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef ORVALEN_HAVE_DBUS
#include <QDBusConnection>
#endif

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace ui {

namespace {

// A new thread tends to start on its parent's processor and to be moved to an idle one only
// after several milliseconds, sharing the processor with the main thread meanwhile: the main
// thread is then no further on than if it had done the step itself. The thread is sent to the
// processors the main thread is not on, when there are any; the scheduler chooses among them.
void MoveOffCurrentProcessor([[maybe_unused]] std::thread& thread) {
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    const int current = sched_getcpu();
    if (current < 0 || current >= CPU_SETSIZE || !CPU_ISSET(current, &allowed)) return;
    CPU_CLR(current, &allowed);
    if (CPU_COUNT(&allowed) == 0) return;
    // Should this fail, the thread stays where the scheduler put it.
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
#endif
}

}  // namespace

TPreload::TPreload(std::function<void()> step) {
    try {
        m_thread = std::thread(std::move(step));
        MoveOffCurrentProcessor(m_thread);
    } catch (const std::system_error&) {
    }
}

TPreload::~TPreload() { Wait(); }

void TPreload::Wait() {
    if (m_thread.joinable()) m_thread.join();
}

void LoadFontConfiguration() {
#ifdef ORVALEN_HAVE_FONTCONFIG
    // Safe on any thread.
    FcInit();
#endif
}

void ConnectSessionBus() {
#ifdef ORVALEN_HAVE_DBUS
    // Any thread may ask for the session bus; the first to ask opens it and the others wait
    // for it. Without a bus this fails as it would on the main thread, and the bridge then
    // stays off as it would have.
    QDBusConnection::sessionBus();
#endif
}

}  // namespace ui
