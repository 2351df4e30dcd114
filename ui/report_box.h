// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace ui {

// Makes the box hold exactly these lines, as when it is emptied and the lines are appended one
// by one: the caret at the start, nothing to undo (the lines are not the user's edits; what
// the user types afterwards is), the view at the last lines. A line the box already shows at
// its place is kept with its layout, so that a run that changes some lines lays out only
// those, and one that changes none lays out nothing. The box's lines keep their glyphs once
// laid out, so that painting them does not shape their text again.
void ShowLines(QPlainTextEdit& box, const QStringList& lines);

}  // namespace ui
