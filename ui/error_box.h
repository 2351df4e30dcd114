// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace ui {

// The error box ends a message with a "." unless it is empty or its last character is a "."
// or any character coded below it (")", a blank...):
//   "abc" -> "abc.", "x)" -> "x)", "" -> "", "a." -> "a.", "a " -> "a ", "50:" -> "50:."
QString WithFinalPeriod(const QString& message);

// The application's title: the program file's name without its folder and without
// everything from its first dot on, every character after the first in lower case:
//   "/usr/bin/orvalen" -> "orvalen", "C:/Tools/ORVALEN.EXE" -> "Orvalen",
//   "/a.b/Orv.x.y" -> "Orv".
QString ApplicationTitleFromPath(const QString& programPath);

// What Ctrl+C in the error box puts on the clipboard, laid out as Windows does for its
// message boxes: the title, the message and the button between rules of hyphens.
QString ErrorBoxClipboardText(const QString& title, const QString& message);

// A critical message box with one OK button, modal to all the program's windows, that copies
// itself with Ctrl+C (and Ctrl+Insert). The message is shown as given. Given an owner, the
// box is that window's transient: window managers give the focus back to the owner when it
// closes.
std::unique_ptr<QMessageBox> CreateErrorBox(const QString& title, const QString& message,
                                            QWidget* owner = nullptr);

// Opens the box and waits until it is closed; the window that was active before the box is
// the active window again then, as after a message box on Windows.
void ShowErrorBox(const QString& title, const QString& message);

}  // namespace ui
