// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/activation.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// The program's window that had the focus last (null before the first activation, or once
// that window is gone).
QPointer<QWidget>& LastActiveForm() {
    static QPointer<QWidget> form;
    return form;
}

}  // namespace

bool BecomesActiveForm(QWidget* form) {
    QPointer<QWidget>& last = LastActiveForm();
    if (last == form) return false;
    last = form;
    return true;
}

void ActivateWindowNow(QWidget& window) {
    QApplication::setActiveWindow(&window);
    window.activateWindow();
}

}  // namespace ui
