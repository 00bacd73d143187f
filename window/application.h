// The application object: starts the toolkit, holds the forms, runs the message loop.
#pragma once

#include "desktop/destroyed_window.h"
#include "desktop/display_loss.h"
#include "platform/form.h"

#include <QApplication>

#include <memory>
#include <vector>

class TApplication {
public:
    // Starts the toolkit with no command line, after the defaults of environment_defaults.h. When
    // no display can be used, or the one found cannot show the program, it prints one line that
    // says why on standard error and ends the process with status 1.
    void Initialize();

    // Builds a form from its layout and fires its creation event; the first one is the main form.
    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Forms.push_back(std::move(form));
        reference->Create();
    }

    // Shows the main form and dispatches events until it is closed, or destroyed by another
    // program; returns the exit status. Everything is torn down before it returns, so that exit
    // handlers find nothing to destroy.
    int Run();

private:
    std::unique_ptr<QApplication> Toolkit;
    std::unique_ptr<LostDisplayGuard> DisplayGuard;
    std::unique_ptr<DestroyedWindowGuard> MainWindowGuard;
    std::vector<std::unique_ptr<TForm>> Forms;
};

extern TApplication Application;
