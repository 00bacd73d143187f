#include "platform/device_frame.h"

#include "platform/x11_connection.h"

#include <QWindow>

#include <array>
#include <cstring>

namespace {

// An atom lasts as long as the X server, so it is asked for once; asked for even if no client
// has named it yet, it exists from then on.
xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = [connection] {
        static constexpr char Name[] = "_NET_FRAME_EXTENTS";
        const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(Name), Name), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    return atom;
}

} // namespace

std::optional<QMargins> DeviceFrameMargins(const QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom,
                         XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    std::array<quint32, 4> extents{};
    std::memcpy(extents.data(), xcb_get_property_value(reply.get()), sizeof extents);
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}
