// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <functional>
#include <thread>

namespace ui {

// A step of the start-up that the main thread will need done, run meanwhile on a thread of its
// own; Wait() returns once it is done (the destructor waits too). A step that cannot be
// started here is left to whoever needs it first, as it would be without this.
class TPreload {
public:
    explicit TPreload(std::function<void()> step);
    ~TPreload();
    TPreload(const TPreload&) = delete;
    TPreload& operator=(const TPreload&) = delete;

    void Wait();

private:
    std::thread m_thread;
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

}  // namespace ui
