#include "platform/pointer_tracker.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>

#include <utility>

// The made-up Enter, when due, is the first pointer event after the popup closed: the toolkit
// queues it as the popup goes, and whatever the compositor says comes after it.
void TPointerTracker::Follow(const QEvent& event) {
    const bool madeUp = std::exchange(MadeUpEnterDue, false);
    switch (event.type()) {
    case QEvent::Enter:
        if (!madeUp) {
            Pointer = static_cast<const QEnterEvent&>(event).position().toPoint();
        }
        break;
    case QEvent::MouseMove:
        Pointer = static_cast<const QMouseEvent&>(event).position().toPoint();
        break;
    default:
        Pointer.reset();
        break;
    }
}

void TPointerTracker::PopupClosed() {
    MadeUpEnterDue = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

std::optional<QPoint> TPointerTracker::Within(const QRect& window) const {
    if (Pointer && window.contains(*Pointer)) {
        return Pointer;
    }
    return std::nullopt;
}
