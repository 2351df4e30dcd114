// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/frame_placement.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#ifdef ORVALEN_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace ui {

namespace {

// Enough for every manager seen to settle (each answers a request with at most three
// reports, some of them about an earlier request), few enough that a manager which keeps
// the window elsewhere is not asked for ever.
constexpr int kRequestsPerTarget = 12;

#ifdef ORVALEN_HAVE_XCB
// The X server's and the window manager's reports about a window: each ConfigureNotify
// (Qt sends a move or resize event only when the geometry it knows changes, so the answer to
// a request it believes fulfilled already would go unseen), and each change of
// _NET_FRAME_EXTENTS, the frame margins a manager writes when it frames the window, which may
// come after its last report of the geometry. This filter tells the window's placement, once
// Qt itself has handled the event.
class TWindowReportFilter : public QAbstractNativeEventFilter {
public:
    static TWindowReportFilter& Instance() {
        static TWindowReportFilter filter;
        return filter;
    }

    void Watch(xcb_window_t window, TFramePlacement* placement) {
        if (!m_installed) {
            QCoreApplication::instance()->installNativeEventFilter(this);
            m_installed = true;
        }
        m_placements.insert(window, placement);
    }
    void Forget(TFramePlacement* placement) {
        for (auto it = m_placements.begin(); it != m_placements.end();) {
            it = it.value() == placement ? m_placements.erase(it) : std::next(it);
        }
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (event->response_type & 0x7f) {
            case XCB_CONFIGURE_NOTIFY:
                window = static_cast<const xcb_configure_notify_event_t*>(message)->window;
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
                if (property->atom == FrameExtentsAtom()) window = property->window;
                break;
            }
            default:
                break;
        }
        const auto found = m_placements.constFind(window);
        if (found == m_placements.constEnd()) return false;
        QPointer<TFramePlacement> placement = found.value();
        QMetaObject::invokeMethod(
            placement,
            [placement] {
                if (placement) placement->Reported();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    xcb_atom_t FrameExtentsAtom() {
        if (m_atom != XCB_ATOM_NONE) return m_atom;
        const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr || x11->connection() == nullptr) return XCB_ATOM_NONE;
        static constexpr char kName[] = "_NET_FRAME_EXTENTS";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(x11->connection(),
                                  xcb_intern_atom(x11->connection(), 0, sizeof kName - 1, kName),
                                  nullptr),
            &std::free);
        if (reply) m_atom = reply->atom;
        return m_atom;
    }

    QHash<xcb_window_t, TFramePlacement*> m_placements;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
    bool m_installed = false;
};

// Qt's offscreen platform answers for the X11 interface too, without a connection.
bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The client area on the screen as the X server has it now, once it has carried out every
// request sent before (Qt's own geometry is the last request or the last report, whichever
// came later). Null when the server cannot tell.
QRect ServerClientRect(xcb_window_t window) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return {};
    xcb_connection_t* connection = x11->connection();
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, window);
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, geometryCookie, nullptr), &std::free);
    if (!geometry) return {};
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0),
            nullptr),
        &std::free);
    if (!place) return {};
    return {place->dst_x, place->dst_y, geometry->width, geometry->height};
}
#endif

}  // namespace

QSize ClientSizeForFrame(QSize outer, QMargins frame, QSize content) {
    const int width = std::max(outer.width() - frame.left() - frame.right(), content.width());
    const int height = std::max(outer.height() - frame.top() - frame.bottom(), content.height());
    return {std::max(width, 1), std::max(height, 1)};
}

QSize DesktopSize(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->virtualSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QSize LargestClientSize(QSize desktop, QMargins frame) {
    return {std::max(desktop.width() - frame.left() - frame.right(), 1),
            std::max(desktop.height() - frame.top() - frame.bottom(), 1)};
}

TFramePlacement::TFramePlacement(QWidget& window, QSize clientSize)
    : QObject(&window), m_window(window), m_clientSize(clientSize) {
    m_window.installEventFilter(this);
}

TFramePlacement::~TFramePlacement() {
#ifdef ORVALEN_HAVE_XCB
    TWindowReportFilter::Instance().Forget(this);
#endif
}

QMargins TFramePlacement::FrameMargins() const {
    if (const QWindow* window = m_window.windowHandle();
        window && !window->frameMargins().isNull()) {
        return window->frameMargins();
    }
    return m_estimate ? m_estimate() : QMargins();
}

QSize TFramePlacement::ClientSize(QMargins margins) const {
    if (!m_hasOuterSize) return m_clientSize;
    // No window is larger than the desktop, as no window can be on Windows, which keeps a
    // window within its maximum tracking size: a display larger than the screens is drawn
    // at its scale and shows its top-left part, and its window never asks the window system
    // for a backing store of gigabytes (a 32767-pixel square one holds 4 GiB).
    return ClientSizeForFrame(m_outerSize, margins, m_content)
        .boundedTo(LargestClientSize(DesktopSize(m_window), margins));
}

void TFramePlacement::PlaceFrame(QPoint topLeft) {
    m_frameTopLeft = topLeft;
    m_requestsLeft = kRequestsPerTarget;
    Apply();
}

void TFramePlacement::ExpectFrame(QPoint topLeft) {
    m_frameTopLeft = topLeft;
    m_requestsLeft = kRequestsPerTarget;
}

void TFramePlacement::SizeFrame(QSize outer, QSize content) {
    // A frame no longer being placed stays where it is now, the user's place included.
    if (m_requestsLeft == 0) {
        const QMargins margins = FrameMargins();
        m_frameTopLeft = m_window.geometry().topLeft() - QPoint(margins.left(), margins.top());
    }
    m_outerSize = outer;
    m_content = content;
    m_hasOuterSize = true;
    m_requestsLeft = kRequestsPerTarget;
    Apply();
}

void TFramePlacement::Apply() {
    const QMargins margins = FrameMargins();
    const QRect target(m_frameTopLeft + QPoint(margins.left(), margins.top()), ClientSize(margins));
    // The window stands there already by the window system's last report, under its own
    // frame: nothing is asked, and no report would come.
    if (InPlace(target, margins)) {
        m_requestsLeft = 0;
        return;
    }
    m_applying = true;
    // Qt asks for the client area; with no frame known yet it lies at the frame's place, and
    // the report of the frame's arrival asks again.
    m_window.setFixedSize(target.size());
    m_window.setGeometry(target);
    m_applying = false;
    // A window system that answers at once (an X server without a window manager, which
    // reports nothing when nothing changed; Qt's offscreen platform) has placed it now. A
    // window manager leaves the window as it was until it answers, with a report.
    if (InPlace(target, margins)) m_requestsLeft = 0;
    WatchReports();
}

bool TFramePlacement::InPlace(const QRect& target, QMargins margins) const {
    const QWindow* window = m_window.windowHandle();
    if (window == nullptr || !m_window.isVisible() || window->frameMargins() != margins) {
        return false;
    }
#ifdef ORVALEN_HAVE_XCB
    if (OnX11()) return ServerClientRect(static_cast<xcb_window_t>(m_window.winId())) == target;
#endif
    return window->geometry() == target && m_window.geometry() == target;
}

void TFramePlacement::WatchReports() {
    // Asking for winId() would create the native window; only one that exists is watched.
    if (!m_window.testAttribute(Qt::WA_WState_Created)) return;
#ifdef ORVALEN_HAVE_XCB
    if (OnX11()) {
        TWindowReportFilter::Instance().Watch(static_cast<xcb_window_t>(m_window.winId()), this);
        return;
    }
#endif
    // Elsewhere the window's geometry changes when the window system reports it.
    QWindow* window = m_window.windowHandle();
    if (window == nullptr || window == m_watchedWindow) return;
    m_watchedWindow = window;
    for (auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged,
                         &QWindow::heightChanged}) {
        connect(window, changed, this, &TFramePlacement::Reported, Qt::QueuedConnection);
    }
}

void TFramePlacement::Reported() {
    const QWindow* window = m_window.windowHandle();
    if (m_applying || m_requestsLeft == 0 || !m_window.isVisible() || window == nullptr) return;
    const QMargins margins = FrameMargins();
    const QRect target(m_frameTopLeft + QPoint(margins.left(), margins.top()), ClientSize(margins));
    // The window system's geometry, as last reported (the widget's own is the last request).
    if (window->geometry() == target) {
        m_requestsLeft = 0;
        return;
    }
    --m_requestsLeft;
    Apply();
}

bool TFramePlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window) {
        switch (event->type()) {
            case QEvent::WinIdChange:
            case QEvent::Show:
                WatchReports();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
