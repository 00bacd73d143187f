#include "platform/lost_display.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

std::atomic<QtMessageHandler> Previous{nullptr};

// What Qt's Wayland client reports when the compositor closed the connection or died, before
// it exits by itself; it may say so from its event thread and from the main thread at once.
bool ReportsLostDisplay(const QString& text) {
    return text.startsWith(QLatin1String("The Wayland connection broke"));
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (ReportsLostDisplay(text)) {
        // The first thread to get here speaks and ends the process; any other waits for that.
        static std::mutex Ending;
        Ending.lock();
        std::fputs("graphpen: the connection to the display was lost\n", stderr);
        std::_Exit(1);
    }
    if (const QtMessageHandler previous = Previous.load()) {
        previous(type, context, text);
    }
}

} // namespace

void EndWhenDisplayIsLost() {
    Previous.store(qInstallMessageHandler(HandleMessage));
}
