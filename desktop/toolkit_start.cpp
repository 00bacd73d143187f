#include "desktop/toolkit_start.h"

#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

std::mutex Noting;
QtMessageHandler Forward = nullptr;
QString LoaderSaid;

[[noreturn]] void EndStart(const QString& cause) {
    std::fprintf(stderr, "graphpen: %s\n", qPrintable(cause));
    // The toolkit may be half built: nothing of it can be torn down safely.
    std::_Exit(1);
}

// A warning made fatal by QT_FATAL_WARNINGS goes on too, and Qt aborts after it as asked, also
// for a display with no server: who asks for that wants the stop where Qt warned.
void NoteMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(Noting);
    if (type == QtFatalMsg) {
        EndStart(StartupFailure(LoaderSaid, text,
                                !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
                                    !qEnvironmentVariableIsEmpty("DISPLAY") ||
                                    !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")));
    }
    if (qstrcmp(context.category, "qt.qpa.plugin") == 0) {
        LoaderSaid = text;
    }
    Forward(type, context, text);
}

} // namespace

std::unique_ptr<QApplication> StartToolkit() {
    // Qt keeps them for the application's whole life.
    static int argumentCount = 1;
    static char name[] = "graphpen";
    static char* arguments[] = {name, nullptr};
    Forward = qInstallMessageHandler(NoteMessage);
    auto toolkit = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(Forward);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (const QString cause = UnusableScreen(toolkit->platformName(), screen ? screen->depth() : 0);
        !cause.isEmpty()) {
        EndStart(cause);
    }
    return toolkit;
}

QString StartupFailure(const QString& loaderSaid, const QString& fatal, bool displayChosen) {
    if (!displayChosen) {
        return QStringLiteral("cannot open a display; set DISPLAY or WAYLAND_DISPLAY");
    }
    const QString plugin = loaderSaid.section(QLatin1Char('"'), 1, 1);
    if (loaderSaid.startsWith(QLatin1String("Could not load the Qt platform plugin"))) {
        return QStringLiteral("the %1 platform could not start").arg(plugin);
    }
    if (!loaderSaid.startsWith(QLatin1String("Could not find the Qt platform plugin"))) {
        return QStringLiteral("no Qt platform could start: ") +
               fatal.section(QLatin1Char('\n'), 0, 0);
    }
    const bool wayland = plugin.startsWith(QLatin1String("wayland"));
    return QStringLiteral("the Qt platform plugin \"%1\" is not installed%2")
        .arg(plugin, wayland ? QStringLiteral("; install the Debian package qt6-wayland") : "");
}

QString UnusableScreen(const QString& platform, int depth) {
    if (depth == 0) {
        return QStringLiteral("the %1 platform found no screen").arg(platform);
    }
    // Below 15 bits a pixel Qt's X11 platform starts, but no painter on a window or pixmap begins.
    if (depth < 15) {
        return QStringLiteral("the display's colour depth %1 is too low; 15 or more is needed")
            .arg(depth);
    }
    return {};
}
