// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;
class QWindow;

namespace ui {

// The client size a window needs under a frame with these margins: the designed outer size
// less the frame where that still holds the content, otherwise the content's size. A frame
// thicker than the one the outer sizes were designed for (a title bar of 41 pixels where
// the design left room for a thin tool-window frame) grows the window by what is missing
// instead of cutting the content off.
//   ClientSizeForFrame({935, 605}, {0, 41, 0, 0}, {925, 565}) is 935 x 565 (kwin's Breeze)
//   ClientSizeForFrame({935, 605}, {1, 20, 1, 1}, {925, 565}) is 933 x 584 (openbox)
QSize ClientSizeForFrame(QSize outer, QMargins frame, QSize content);

// The size of the desktop the window is on: all its screens together.
QSize DesktopSize(const QWidget& window);
// The largest client area whose frame fits on a desktop of that size (never below 1 x 1).
QSize LargestClientSize(QSize desktop, QMargins frame);

// Places a top-level window by its frame, the outer bounds the program's rules speak of,
// under whatever frame the window manager gives it and whenever that frame arrives.
//
// Qt asks for the client area's place and size, and a window manager answers a request in
// its own time, with reports that may still describe an earlier request; the frame's margins
// are known only once the manager has framed the window, which it may do after the first
// request (kwin, mutter). So a placement is a target, not a call: the client rectangle is
// asked for from the frame's margins as known now, and each report of the window's geometry
// or frame that does not match the target asks again, with the margins then known, until a
// report matches. From then on the window's place is the user's: a drag is left alone.
class TFramePlacement : public QObject {
public:
    // The window's client size while no outer size is asked for.
    TFramePlacement(QWidget& window, QSize clientSize);
    ~TFramePlacement() override;

    // The frame's top-left corner on the screen.
    void PlaceFrame(QPoint topLeft);
    // The same target for a window that Qt itself places before it is first shown (a move()
    // of a window not yet shown is the frame's place): the reports after showing check it.
    void ExpectFrame(QPoint topLeft);
    // The frame's outer size, with the content that the client area must hold whatever the
    // frame: see ClientSizeForFrame. The frame stays where it is, or where it is being placed.
    void SizeFrame(QSize outer, QSize content);

    // Until the window is framed, the margins of this one's frame are the best estimate (the
    // program's windows get the same frame from one manager, or nearly).
    void SetFrameEstimate(std::function<QMargins()> estimate) { m_estimate = std::move(estimate); }

    // The margins the window's frame has, or the estimate until it has one.
    QMargins FrameMargins() const;

    // Called when the window's geometry or frame was reported: compares with the target.
    void Reported();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();
    void WatchReports();
    // Whether the window system reports the window at target, under the frame margins given.
    bool InPlace(const QRect& target, QMargins margins) const;
    QSize ClientSize(QMargins margins) const;

    QWidget& m_window;
    std::function<QMargins()> m_estimate;
    QPoint m_frameTopLeft;
    QSize m_clientSize;
    QSize m_outerSize;
    QSize m_content;
    bool m_hasOuterSize = false;
    // Requests left before the target is given up (a manager that will not place the window
    // where asked must not be asked for ever); zero once a report matched.
    int m_requestsLeft = 0;
    bool m_applying = false;
    QWindow* m_watchedWindow = nullptr;
};

}  // namespace ui
