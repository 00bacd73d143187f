// The application object: starts the toolkit, holds the main form, runs the message loop.
#pragma once

#include "desktop/window_loss.h"
#include "window/form1.h"

#include <QApplication>

#include <memory>
#include <optional>

class TApplication {
public:
    // Starts the toolkit, after the defaults of environment_defaults.h, or ends the process with
    // one line and status 1 where no display can be used (toolkit_start.h).
    void Initialize();

    // Builds the main form from its layout and fires its creation event.
    void CreateForm(TForm1*& reference);

    // Shows the main form that CreateForm built and dispatches events until it is closed, or
    // destroyed by another program; returns the exit status. Everything is torn down before it
    // returns, so that exit handlers find nothing to destroy.
    int Run();

private:
    std::unique_ptr<QApplication> Toolkit;
    std::optional<TForm1> MainForm;
    std::optional<WindowLossGuard> MainWindowGuard;
};

extern TApplication Application;
