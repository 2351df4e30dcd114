// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "desktop/startup_preload.h"

#include <sched.h>

#include <QApplication>
#include <utility>

#include "desktop/desktop_integration.h"

#ifdef ORVALEN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef ORVALEN_HAVE_DBUS
#include <QDBusConnection>
#endif

namespace desktop {

namespace {

// The processors the calling thread may use except the one it is on; false when there is no
// other (or the system does not say).
bool OtherProcessors(const cpu_set_t& allowed, cpu_set_t& others) {
    others = allowed;
    const int current = sched_getcpu();
    if (current < 0 || current >= CPU_SETSIZE || !CPU_ISSET(current, &others)) return false;
    CPU_CLR(current, &others);
    return CPU_COUNT(&others) > 0;
}

bool StartThread(pthread_t& thread, const cpu_set_t* processors, void* (*run)(void*),
                 void* argument) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    // Should the set be refused, the thread starts wherever the scheduler puts it.
    if (processors != nullptr) {
        pthread_attr_setaffinity_np(&attributes, sizeof *processors, processors);
    }
    bool started = pthread_create(&thread, &attributes, run, argument) == 0;
    if (!started) started = pthread_create(&thread, nullptr, run, argument) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

}  // namespace

TPreload::TPreload(std::function<void()> step) : m_step(std::move(step)) {
    CPU_ZERO(&m_processors);
    cpu_set_t others;
    m_restrict = sched_getaffinity(0, sizeof m_processors, &m_processors) == 0 &&
                 OtherProcessors(m_processors, others);
    m_running = StartThread(m_thread, m_restrict ? &others : nullptr, &TPreload::Run, this);
    if (!m_running) m_step();
}

TPreload::~TPreload() { Wait(); }

void TPreload::Wait() {
    if (!m_running) return;
    pthread_join(m_thread, nullptr);
    m_running = false;
}

void* TPreload::Run(void* preload) {
    auto& self = *static_cast<TPreload*>(preload);
    self.m_startedOn = sched_getcpu();
    // Already on another processor, the thread stays there unless the scheduler moves it.
    if (self.m_restrict) sched_setaffinity(0, sizeof self.m_processors, &self.m_processors);
    self.m_step();
    return nullptr;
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

TBusAndIconPreload::TBusAndIconPreload()
    : m_preload([this] {
          ConnectSessionBus();
          m_icon = ProgramIconImages();
      }) {}

void TBusAndIconPreload::ApplyIcon() {
    m_preload.Wait();
    QApplication::setWindowIcon(ProgramIcon(m_icon));
}

}  // namespace desktop
