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

}  // namespace ui
