// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/key_filter.h"

namespace ui {

namespace {

// Keys that produce no character on Windows: editing, navigation, focus and modifier keys.
bool ProducesNoCharacter(int key) {
    switch (key) {
        case Qt::Key_Delete:
        case Qt::Key_Insert:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Menu:
        case Qt::Key_Clear:
        case Qt::Key_Pause:
        case Qt::Key_Print:
        case Qt::Key_SysReq:
            return true;
        default:
            return key >= Qt::Key_F1 && key <= Qt::Key_F35;
    }
}

// Keys Windows turns into a control character even when Qt gives them no text.
bool ProducesControlCharacter(int key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            // Ctrl+A .. Ctrl+Z give the characters 1 to 26.
            return (modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z;
    }
}

bool IsEntryCharacter(QChar c) { return (c >= u'0' && c <= u'9') || c == u','; }

}  // namespace

bool EntryKeepsKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (ProducesNoCharacter(key)) return true;
    if (text.isEmpty() && !ProducesControlCharacter(key, modifiers)) return true;
    // A character: only a plain digit or comma gets through. With Ctrl or Alt held a digit
    // produces no character on Windows and does nothing in an entry.
    const bool commandModifier =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !commandModifier && text.size() == 1 && IsEntryCharacter(text.front());
}

}  // namespace ui
