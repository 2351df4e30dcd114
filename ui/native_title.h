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

// Sends what the program has asked of the X server so far (a window's painted pixels among
// it) without waiting for the event loop to do so before it next waits for events. Does
// nothing on other platforms.
void SendPendingRequests();

}  // namespace ui
