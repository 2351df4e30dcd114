// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

class QWidget;

namespace ui {

// A window of the program becomes active, in the design's sense, when the keyboard focus
// comes to it from the program's other window, and the main window once more when it first
// receives the focus at start-up. Coming back from another application, or from a message
// box, to the window that had the focus last is no activation.
//
// Called for each window activation Qt reports; answers whether the window's FormActivate
// handler runs.
bool BecomesActiveForm(QWidget* form);

// Makes a shown window the active one at once, as a focus change does on Windows: Qt's active
// window and keyboard focus move to it, and its WindowActivate (with the FormActivate that
// BecomesActiveForm allows) is handled, before this returns. The window system, which answers
// a request for the focus only later, is asked to follow; its report then finds the window
// active already and changes nothing, and until the user next presses a key or a mouse
// button its reports about other windows activate no form.
void ActivateWindowNow(QWidget& window);

}  // namespace ui
