// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/activation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#ifdef ORVALEN_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#endif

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

// Qt asks an X11 window manager for the focus as an application does (source 1 of
// _NET_ACTIVE_WINDOW), with the time of the last input it saw. Managers that prevent focus
// stealing refuse that request once they have handed the focus elsewhere after that input:
// xfwm4 gives it to the window under the pointer when the error box closes. Every activation
// the program asks for is the direct result of the user's action (a click on "Calcular", the
// error box's OK, the drawing window's close button), which EWMH lets a client say with
// source 2.
void AskForTheFocusOnTheUsersBehalf(QWidget& window) {
#ifdef ORVALEN_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        !window.testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    const auto nativeWindow = static_cast<xcb_window_t>(window.winId());
    static constexpr char kName[] = "_NET_ACTIVE_WINDOW";
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 0, sizeof kName - 1, kName);
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, nativeWindow);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &std::free);
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, geometryCookie, nullptr), &std::free);
    if (!atom || !geometry) return;
    constexpr std::uint32_t kSourceUserAction = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = nativeWindow;
    message.type = atom->atom;
    message.data.data32[0] = kSourceUserAction;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
#else
    (void)window;
#endif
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
    AskForTheFocusOnTheUsersBehalf(window);
}

}  // namespace ui
