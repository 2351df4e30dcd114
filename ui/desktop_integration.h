// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

namespace ui {

// The classic windows' own part of the desktop integration; the platform choice and the icon,
// which the planner shares, are in desktop/desktop_integration.h.

// Screen readers take a top-level widget for a plain pane; the program's two windows are
// announced as windows. Installs its accessibility factory once, whoever calls it first.
void AnnounceFormsAsWindows();

}  // namespace ui
