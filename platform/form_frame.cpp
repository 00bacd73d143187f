#include "platform/form_frame.h"

#include "platform/x11_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <xcb/xcb.h>

namespace {

// xcb allocates each reply with malloc and leaves it to the caller to free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// Asked for even if no client has named it yet, an atom exists from then on.
xcb_atom_t InternedAtom(xcb_connection_t* connection, const char* name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// An atom lasts as long as the X server, so each is asked for once.
xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = InternedAtom(connection, "_NET_FRAME_EXTENTS");
    return atom;
}

// The frame in device pixels: on X11 as the window manager states it, elsewhere unknown. The
// toolkit's own frame margins are rounded to whole pixels of the scaled layout, side by side,
// which at a scale such as 1.5 puts the outer size a device pixel or two off.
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

// On X11, true when no window manager runs on the window's screen: the window then never gets
// a frame. Elsewhere false, where the platform frames windows itself or reports no frame.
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

// EWMH's request for the frame a window manager will give a window not yet mapped; the answer
// comes as _NET_FRAME_EXTENTS on the window, which Follow hears.
void RequestFrameExtents(const QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    static const xcb_atom_t request = InternedAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = request;
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, message.window), nullptr));
    if (!geometry) {
        return;
    }
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

TFormFrame::TFormFrame(QWidget& window) : Window(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    Asking.setInterval(AskInterval);
    QObject::connect(&Asking, &QTimer::timeout, &Window, [this] { AskForFrame(); });
}

// Qt takes a new frame in when the window manager states it, and tells no one: a frame that
// changes without moving the window, such as none at all around a window at its place, is
// followed once Qt has handled the statement.
bool TFormFrame::nativeEventFilter(const QByteArray& eventType, void* message,
                                   qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    // The high bit marks an event that another client sent.
    if ((static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F) !=
        XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    // Asked for its id, a window without its platform window yet would be created.
    const QWindow* handle = Window.windowHandle();
    if (handle != nullptr && handle->handle() != nullptr &&
        notify->window == static_cast<xcb_window_t>(handle->winId()) &&
        notify->atom == FrameExtentsAtom(X11Connection())) {
        QMetaObject::invokeMethod(
            &Window, [this] { Follow(); }, Qt::QueuedConnection);
    }
    return false;
}

void TFormFrame::Shown() {
    DropWithoutWindowManager();
    Follow();
    if (!Reported && X11Connection() != nullptr && !Asking.isActive()) {
        AsksLeft = MostAsks;
        Asking.start();
    }
}

// A window mapped while openbox starts can wait, unmapped and unmanaged, until some event
// reaches openbox: it has the request and sleeps on it, for seconds or until another client
// appears. A request for the frame is such an event, and one openbox answers; it is asked until
// the window is on the screen or the frame is known, which the usual start does before the
// first ask.
void TFormFrame::AskForFrame() {
    const QWindow* handle = Window.windowHandle();
    if (handle == nullptr || handle->isExposed() || Reported || --AsksLeft < 0) {
        Asking.stop();
        return;
    }
    RequestFrameExtents(*handle);
}

// Shown with no window manager, the window gets no frame: it is its own outer size from then on.
// It is shown before it is mapped, so it appears at that size. Resized once created, it has its
// position stated as the client area's, which a window manager that starts later would keep,
// framing the window around it unmoved; stated again as the frame's, as the layout gives it,
// the frame goes there and the client area moves inside it, which Follow sees.
void TFormFrame::DropWithoutWindowManager() {
    QWindow* handle = Window.windowHandle();
    if (handle == nullptr || Reported || FrameSize.isNull() || !WindowManagerMissing(*handle)) {
        return;
    }
    FrameSize = QSize(0, 0);
    if (Window.windowState() == Qt::WindowNoState) {
        Window.resize(LaidOuter);
        handle->setFramePosition(Window.pos());
    }
}

// The outer size stays the laid-out one until the window system first reports the real frame,
// also from a window manager that starts after the window was shown without one, so the client
// area becomes what lies inside it; at a fractional scale the client size may have come back
// from the window system a pixel smaller, rounded, in the meantime. A maximized, full-screen or
// restored window then takes what the window manager gives it, whatever its frame.
void TFormFrame::Follow() {
    const QWindow* handle = Window.windowHandle();
    if (handle == nullptr) {
        return;
    }
    const QMargins margins = handle->frameMargins();
    const QSize reported(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (!Stated(reported, *handle) || (Reported && reported == FrameSize)) {
        return;
    }
    FrameSize = reported;
    if (!Reported && Window.windowState() == Qt::WindowNoState) {
        Window.resize(ClientWithin(LaidOuter, *handle));
    }
    Reported = true;
}

// Whether the window system has stated the frame Qt gives. Qt gives none before the first
// statement too, but a window goes without one when full screen, or when the window manager
// leaves it undecorated: after a first statement, or as the window manager's own word on X11,
// none is a frame like any other.
bool TFormFrame::Stated(QSize reported, const QWindow& handle) const {
    if (!reported.isNull() || Reported) {
        return true;
    }
    const std::optional<QMargins> device = DeviceFrameMargins(handle);
    return device && device->isNull();
}

// The client size whose device pixels, with the frame's, come nearest to the outer size scaled.
QSize TFormFrame::ClientWithin(QSize outer, const QWindow& handle) const {
    const std::optional<QMargins> device = DeviceFrameMargins(handle);
    const qreal ratio = Window.devicePixelRatioF();
    if (!device || ratio == 1) {
        return outer - FrameSize;
    }
    const auto fit = [ratio](int outerSide, int frameSide) {
        const qreal target = outerSide * ratio - frameSide;
        const int below = static_cast<int>(std::floor(target / ratio));
        const auto miss = [&](int client) { return std::abs(qRound(client * ratio) - target); };
        return miss(below + 1) < miss(below) ? below + 1 : below;
    };
    return {fit(outer.width(), device->left() + device->right()),
            fit(outer.height(), device->top() + device->bottom())};
}
