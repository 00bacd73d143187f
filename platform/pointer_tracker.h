// Where the pointer is while it is over a window, from the window's own events: QCursor::pos()
// is where it last was over any of our windows on Wayland, where a client only learns of the
// pointer over its own surfaces.
#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QEvent;

class TPointerTracker {
public:
    // An Enter, Leave or MouseMove of the window, in its coordinates.
    void Follow(const QEvent& event);
    // A popup of ours closed.
    void PopupClosed();
    // Where the pointer is, if it is over the window; a move with a button held still reaches
    // the window after the pointer left it, hence the window's own rectangle.
    std::optional<QPoint> Within(const QRect& window) const;

private:
    std::optional<QPoint> Pointer;
    // On Wayland the toolkit makes up an Enter when a popup closes, at the last place the pointer
    // was over any of our windows; the compositor's own enter follows only if it is over the
    // window. Both reach the window as events the toolkit sends, not spontaneous ones: only
    // their order tells them apart.
    bool MadeUpEnterDue = false;
};
