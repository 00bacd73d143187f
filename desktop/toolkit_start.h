// The toolkit's start, or one line that says why no display can be used.
#pragma once

#include <QApplication>

#include <memory>

// Starts the toolkit without the command line, whose -platform and such it would obey. Where no
// display can be used, "graphpen: " and the cause below, and status 1, end the process in place
// of Qt's report, which advises reinstalling.
std::unique_ptr<QApplication> StartToolkit();

// The cause when the toolkit gave up with `fatal` after its plugin loader's last message
// `loaderSaid`; `displayChosen` when QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY is set.
QString StartupFailure(const QString& loaderSaid, const QString& fatal, bool displayChosen);
// The cause when `platform` found no screen (`depth` 0) or one it cannot paint on; else empty.
QString UnusableScreen(const QString& platform, int depth);
