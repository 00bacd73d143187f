#include "desktop/window_loss.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

std::atomic<bool> Guarding = false;
std::atomic<QtMessageHandler> Forward = nullptr;

// On Wayland more than one thread may notice the loss at once: the first one tells the user
// and ends the process, the others wait for that end.
[[noreturn]] void EndForLostDisplay() {
    static std::mutex ending;
    ending.lock();
    std::fputs("graphpen: the connection to the display was lost\n", stderr);
    std::_Exit(1);
}

// Qt says this just before it ends the process; ending here first keeps the user's terminal to
// one line, also on the X11 path where Xlib would print its own report next.
void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (Guarding && (text.startsWith(QLatin1String("The X11 connection broke")) ||
                     text.startsWith(QLatin1String("The Wayland connection broke")))) {
        EndForLostDisplay();
    }
    if (const QtMessageHandler forward = Forward) {
        forward(type, context, text);
    }
}

// Registered after the toolkit started, so it runs before the exit handlers that would destroy
// what the event loop still uses. The program itself never calls exit while it is guarded.
void EndOnExit() {
    if (Guarding) {
        EndForLostDisplay();
    }
}

} // namespace

WindowLossGuard::WindowLossGuard(const QWidget& window) : Window(window) {
    [[maybe_unused]] static const int registered = std::atexit(EndOnExit);
    Forward = qInstallMessageHandler(FilterMessage);
    Guarding = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLossGuard::~WindowLossGuard() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    Guarding = false;
    qInstallMessageHandler(Forward);
}

// The toolkit forgets a native window's id as it destroys the window itself, as at exit, so a
// report of the id it still holds comes from another client. With the top bit set, another
// client sent the event: no proof that the window is gone.
bool WindowLossGuard::nativeEventFilter(const QByteArray& eventType, void* message,
                                        qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t" ||
        static_cast<const xcb_generic_event_t*>(message)->response_type != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const WId current = Window.internalWinId();
    if (current == 0 ||
        static_cast<const xcb_destroy_notify_event_t*>(message)->window != current) {
        return false;
    }
    std::fputs("graphpen: the window was destroyed by another program\n", stderr);
    QCoreApplication::exit(1);
    return true;
}
