#include "platform/x11_window.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The request is checked, so that the error of a window that is gone comes back to this call
// instead of to Qt's handler, which would report it.
bool DestroyedOnX11(const QWidget& widget) {
    xcb_connection_t* connection = X11Connection();
    const WId id = widget.internalWinId();
    if (connection == nullptr || id == 0) {
        return false;
    }
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, static_cast<xcb_window_t>(id)), &error);
    const bool gone = error != nullptr && error->error_code == XCB_WINDOW;
    std::free(reply);
    std::free(error);
    return gone;
}

bool TellsDestroyed(const QByteArray& eventType, const void* message, const QWidget& widget) {
    if (eventType != "xcb_generic_event_t" ||
        static_cast<const xcb_generic_event_t*>(message)->response_type != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const WId id = widget.internalWinId();
    return id != 0 && static_cast<const xcb_destroy_notify_event_t*>(message)->window == id;
}
