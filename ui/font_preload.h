// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <thread>

namespace ui {

// Reading the font configuration (dozens of XML files and the font caches) is the longest
// single step before the main window can paint its first text. Started before the
// application connects to the display, it runs on a thread of its own meanwhile; Wait()
// returns once it is done, and the font database then finds it loaded.
class TFontConfigurationPreload {
public:
    TFontConfigurationPreload();
    ~TFontConfigurationPreload();
    TFontConfigurationPreload(const TFontConfigurationPreload&) = delete;
    TFontConfigurationPreload& operator=(const TFontConfigurationPreload&) = delete;

    void Wait();

private:
    std::thread m_thread;
};

}  // namespace ui
