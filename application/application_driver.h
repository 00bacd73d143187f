// The application object over Qt: the toolkit, and the guard for the main window that the
// window system may take away.
#pragma once

#include "desktop/window_loss.h"

#include <QApplication>

#include <memory>
#include <optional>

class TApplicationDriver {
public:
    std::unique_ptr<QApplication> Toolkit;
    std::optional<WindowLossGuard> MainWindowGuard;
};
