#include "desktop/destroyed_window.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>

DestroyedWindowGuard::DestroyedWindowGuard(const QWidget& window) : Window(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyedWindowGuard::~DestroyedWindowGuard() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// The toolkit forgets a native window's id as it destroys the window itself, as at exit, so a
// report of the id it still holds comes from another client.
bool DestroyedWindowGuard::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // With the top bit set, another client sent the event: no proof that the window is gone.
    if (event->response_type != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    const WId current = Window.internalWinId();
    if (current == 0 || destroyed->window != current) {
        return false;
    }
    std::fputs("graphpen: the window was destroyed by another program\n", stderr);
    QCoreApplication::exit(1);
    return true;
}
