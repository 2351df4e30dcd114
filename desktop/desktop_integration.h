// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

namespace desktop {

// What the programs share with the desktop: the window system they ask Qt for and their icon.

// The platforms the program asks Qt for, in order. On a Wayland desktop Qt would otherwise
// take native Wayland, where no program can place its own windows: the drawing window would
// not open below the main window and would carry the program's name as its title. Through
// XWayland both hold; a session with no X server at all still gets native Wayland.
inline constexpr const char* kPreferredPlatforms = "xcb;wayland";

// Asks for kPreferredPlatforms unless the user chose a platform in QT_QPA_PLATFORM (an empty
// value is no choice, as for Qt). Must run before the application object is constructed.
void PreferX11Platform();

// The program's icon at the sizes window managers ask for, from PNG files carried in the
// program, so that every window has an icon without Qt's SVG plug-in. The pictures can be
// decoded on any thread; the icon is made of them on the main thread.
QList<QImage> ProgramIconImages();
QIcon ProgramIcon(const QList<QImage>& images = ProgramIconImages());

}  // namespace desktop
