// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

class QWidget;

namespace ui {

// Qt's xcb backend writes the application's name into _NET_WM_NAME when a window's title is
// empty (WM_NAME stays empty), so a window manager would show "orvalen" where the design has
// no title. On X11 this empties _NET_WM_NAME of the window's native window, when it has one;
// on other platforms, and before the native window exists, it does nothing.
void ClearNativeWindowTitle(const QWidget& window);

}  // namespace ui
