// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/report_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace ui {

namespace {

// Replaces the box's text, block by block, by the lines. The new text of a block goes in
// after the old before the old goes, so that a caret at the block's start stays there.
void ReplaceText(QTextDocument& document, const QStringList& lines) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    const int kept = std::min(static_cast<int>(lines.size()), document.blockCount());
    for (int i = 0; i < kept; ++i) {
        const QTextBlock block = document.findBlockByNumber(i);
        const QString text = block.text();
        if (text == lines.at(i)) continue;
        const int start = block.position();
        const int end = start + static_cast<int>(text.size());
        cursor.setPosition(end);
        cursor.insertText(lines.at(i));
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (lines.size() < document.blockCount()) {
        // The blocks after the last line go, with the line break before them.
        const int end = lines.isEmpty() ? 0
                                        : document.findBlockByNumber(kept - 1).position() +
                                              static_cast<int>(lines.at(kept - 1).size());
        cursor.setPosition(end);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else if (lines.size() > kept) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QLatin1Char('\n') + lines.mid(kept).join(QLatin1Char('\n')));
    }
    // Every block, the new ones included, keeps its glyphs from the layout the edit's end
    // brings on, so that painting it does not shape its text again.
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
    }
    cursor.endEditBlock();
}

}  // namespace

void ShowLines(QPlainTextEdit& box, const QStringList& lines) {
    QTextDocument* document = box.document();
    // Turning undo off also forgets what there was to undo.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    ReplaceText(*document, lines);
    if (box.textCursor().position() != 0 || box.textCursor().hasSelection()) {
        box.setTextCursor(QTextCursor(document));
    }
    QScrollBar* bar = box.verticalScrollBar();
    bar->setValue(bar->maximum());
    document->setUndoRedoEnabled(undo);
}

}  // namespace ui
