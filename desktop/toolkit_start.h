// The toolkit's start, or one line that says why no display can be used.
#pragma once

#include <QApplication>

#include <memory>

// Starts the toolkit with no command line, whose options such as -platform it would obey. Qt's
// messages go on as Qt says them; where no display can be used, the process ends with status 1
// after "graphpen: " and the cause below, in place of Qt's report, which advises reinstalling.
std::unique_ptr<QApplication> StartToolkit();

// The cause when the toolkit gave up with `fatal` after its plugin loader's last message
// `loaderSaid`; `displayChosen` when QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY is set.
QString StartupFailure(const QString& loaderSaid, const QString& fatal, bool displayChosen);
// The cause when `platform` found no screen (`depth` 0) or one it cannot paint on; else empty.
QString UnusableScreen(const QString& platform, int depth);
