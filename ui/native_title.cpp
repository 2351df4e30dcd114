// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/native_title.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef ORVALEN_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace ui {

#ifdef ORVALEN_HAVE_XCB
namespace {

// Works on the X connection Qt already holds, so its requests join the same output queue as Qt's
// own. ClearNativeWindowTitle gets its atoms from TitleAtoms, which asks the server through
// InternAtom, a blocking round trip, only when the connection differs from the cached one. Built
// without ORVALEN_HAVE_XCB, both public functions do nothing.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name, int length) {
    // xcb allocates the reply with malloc and leaves it to the caller, hence std::free as the
    // deleter.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The two atoms, interned once per connection (there is one for the program's run).
struct TTitleAtoms {
    xcb_connection_t* Connection = nullptr;
    xcb_atom_t NetWmName = XCB_ATOM_NONE;
    xcb_atom_t Utf8String = XCB_ATOM_NONE;
};

const TTitleAtoms& TitleAtoms(xcb_connection_t* connection) {
    static TTitleAtoms atoms;
    if (atoms.Connection != connection) {
        static constexpr char kNetWmName[] = "_NET_WM_NAME";
        static constexpr char kUtf8String[] = "UTF8_STRING";
        // Recorded whatever the lookups return, so a failed one stays XCB_ATOM_NONE and is not
        // repeated on this connection.
        atoms.Connection = connection;
        // The protocol takes the name's length without the terminating null: sizeof gives 13 here,
        // so 12 is sent.
        atoms.NetWmName = InternAtom(connection, kNetWmName, sizeof kNetWmName - 1);
        atoms.Utf8String = InternAtom(connection, kUtf8String, sizeof kUtf8String - 1);
    }
    return atoms;
}

}  // namespace
#endif

void ClearNativeWindowTitle(const QWidget& window) {
#ifdef ORVALEN_HAVE_XCB
    // Asking for winId() would create the native window; only one that exists is changed.
    if (!window.testAttribute(Qt::WA_WState_Created) || !window.isWindow()) return;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null when Qt runs on another platform plugin, such as Wayland.
    if (x11 == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    if (connection == nullptr) return;
    const TTitleAtoms& atoms = TitleAtoms(connection);
    if (atoms.NetWmName == XCB_ATOM_NONE || atoms.Utf8String == XCB_ATOM_NONE) return;
    const auto nativeWindow = static_cast<xcb_window_t>(window.winId());
    // Replacing with zero 8-bit elements leaves the property present but empty; no data is read,
    // so the pointer may be null.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, nativeWindow, atoms.NetWmName,
                        atoms.Utf8String, 8, 0, nullptr);
    // xcb only queues the change; the flush hands it to the server now.
    xcb_flush(connection);
#else
    (void)window;
#endif
}

void SendPendingRequests() {
#ifdef ORVALEN_HAVE_XCB
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_flush(x11->connection());
#endif
}

}  // namespace ui
