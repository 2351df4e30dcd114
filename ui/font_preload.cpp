// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/font_preload.h"

#include <system_error>

#ifdef ORVALEN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ui {

TFontConfigurationPreload::TFontConfigurationPreload() {
#ifdef ORVALEN_HAVE_FONTCONFIG
    try {
        // Loading the configuration is safe on any thread; a failure here only means the
        // font database loads it itself later, as it would without this.
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
#endif
}

TFontConfigurationPreload::~TFontConfigurationPreload() { Wait(); }

void TFontConfigurationPreload::Wait() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace ui
