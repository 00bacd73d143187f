// What the toolkit says while it starts, and what other code writes straight to the standard
// error meanwhile: held back, then either replayed as it was said, or turned into one line that
// names the cause when no platform could start or the one that started cannot show the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>
#include <vector>

struct StartupMessage {
    QtMsgType Type;
    // None for a message that named no category, so that it is replayed without one.
    std::optional<std::string> Category;
    QString Text;
    // What went straight to the standard error just before it, byte for byte.
    QByteArray Written = {};
};

// The variables that choose and reach the display, as the program found them.
struct DisplayEnvironment {
    QString Platform;       // QT_QPA_PLATFORM
    QString X11Display;     // DISPLAY
    QString WaylandDisplay; // WAYLAND_DISPLAY

    static DisplayEnvironment Current();
};

// The line for the user, without a newline, when the toolkit gave up after saying messages.
QString StartupFailureLine(const std::vector<StartupMessage>& messages,
                           const DisplayEnvironment& environment);

// The fewest bits a pixel that the toolkit paints with: below them Qt's X11 platform starts, but
// no painter on a window or pixmap begins.
constexpr int MinimumColourDepth = 15;

// The line for the user, without a newline, when the platform started but cannot show the
// program: it found no screen (`depth` none), or the main screen has fewer than
// MinimumColourDepth bits a pixel. Empty when it can show it.
QString UnusableScreenLine(const QString& platform, std::optional<int> depth,
                           const std::vector<StartupMessage>& messages);

// From the first call until ReplayStartupMessages, the toolkit's messages and what is written to
// the standard error are held; if the toolkit gives up meanwhile, the process ends with
// StartupFailureLine and status 1.
void HoldStartupMessages();
// Once the toolkit has started, while its messages are held: ends the process with
// UnusableScreenLine and status 1 when its platform cannot show the program.
void RequireUsableScreen();
// Says the held messages the way the toolkit would have said them, with what was written to the
// standard error in its place among them, and stops holding.
void ReplayStartupMessages();
