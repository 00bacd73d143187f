#include "desktop/display_loss.h"

#include <QString>
#include <QtGlobal>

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
bool ReportsLostConnection(const QString& text) {
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection broke"));
}

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (Guarding && ReportsLostConnection(text)) {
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

LostDisplayGuard::LostDisplayGuard() {
    [[maybe_unused]] static const int registered = std::atexit(EndOnExit);
    Forward = qInstallMessageHandler(FilterMessage);
    Guarding = true;
}

LostDisplayGuard::~LostDisplayGuard() {
    Guarding = false;
    qInstallMessageHandler(Forward);
}
