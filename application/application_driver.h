// The application object over Qt: the toolkit, and the guard for the main window that the
// window system may take away.
#pragma once

#include "desktop/window_loss.h"

#include <QApplication>

#include <memory>
#include <optional>

class TFormDriver;

class TApplicationDriver {
public:
    // The main window claims the desktop's icon once its first frame is on the screen: finding
    // it held that frame back (the figure is in docs/performance.md).
    static void ClaimIconAfterFirstFrame(TFormDriver& window);

    std::unique_ptr<QApplication> Toolkit;
    std::optional<WindowLossGuard> MainWindowGuard;
};
