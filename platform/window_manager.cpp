#include "platform/window_manager.h"

#include "platform/x11_connection.h"

#include <QWindow>

// A window manager is the one client that redirects the root window's substructure, which it
// needs to take over every map request; the hints a window manager may leave on the root, such
// as _NET_SUPPORTING_WM_CHECK, can outlive it, and not every window manager sets them.
bool WindowManagerMissing(const QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return false;
    }
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window.winId())),
        nullptr));
    if (!geometry) {
        return false;
    }
    const ReplyPointer<xcb_get_window_attributes_reply_t> root(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, geometry->root), nullptr));
    return root && (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) == 0;
}
