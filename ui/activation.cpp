// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/activation.h"

#include <QApplication>
#include <QEvent>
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

// Between the program's own activation of a window (ActivateWindowNow) and the user's next
// press of a key or a mouse button, the window system's reports about the program's other
// windows are its answers to what came before the request, not the user's doing: when the
// error box closes, a window manager hands the focus to a window of its choice (openbox to
// the main window, as it passes over tool windows) before the drawing window's request
// takes effect. Such reports activate no form. At the press the window the window system
// then leaves active is the user's, and becomes active in the design's sense if it was not
// the last one (as when the window manager did not follow the request).
class TPendingActivation : public QObject {
public:
    using QObject::QObject;

    QPointer<QWidget> Window;

    void Start(QWidget& window) {
        Window = &window;
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::KeyPress) {
            return false;
        }
        Window = nullptr;
        qApp->removeEventFilter(this);
        if (QWidget* active = QApplication::activeWindow(); active && active != LastActiveForm()) {
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(active, &activate);
        }
        return false;
    }
};

// One for the application, gone with it.
TPendingActivation& PendingActivation() {
    static QPointer<TPendingActivation> pending;
    if (!pending) pending = new TPendingActivation(qApp);
    return *pending;
}

}  // namespace

bool BecomesActiveForm(QWidget* form) {
    const TPendingActivation& pending = PendingActivation();
    if (pending.Window && pending.Window != form) return false;
    QPointer<QWidget>& last = LastActiveForm();
    if (last == form) return false;
    last = form;
    return true;
}

void ActivateWindowNow(QWidget& window) {
    PendingActivation().Start(window);
    QApplication::setActiveWindow(&window);
    window.activateWindow();
}

}  // namespace ui
