// What the toolkit says while it starts: held back, then either replayed as it was said, or
// turned into one line that names the cause when no platform could start.
#pragma once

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

// From the first call until ReplayStartupMessages, the toolkit's messages are held; if it gives
// up meanwhile, the process ends with StartupFailureLine and status 1.
void HoldStartupMessages();
// Says the held messages the way the toolkit would have said them, and stops holding.
void ReplayStartupMessages();
