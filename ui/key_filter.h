// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QString>
#include <Qt>

namespace ui {

// The diagonal entries see every character the keyboard produces and keep only the digits
// and the comma. As on Windows, control characters count as characters too: Backspace,
// Enter, Escape and Ctrl+letter (so Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z and Ctrl+A do nothing),
// while keys that produce no character there (Delete, the arrows, Home, End, Insert with its
// Shift+Insert paste and Ctrl+Insert copy, Tab) reach the entry as usual. The key decides, not
// only the text: X11 gives Delete the text "\x7f" and Tab "\t".
//   '2' -> kept, 'a' -> discarded, '.' -> discarded, ',' -> kept,
//   Backspace -> discarded, Ctrl+V -> discarded, Delete -> kept, Shift+Insert -> kept.
bool EntryKeepsKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace ui
