// The application object: starts the platform's toolkit, holds the main form, runs the message
// loop.
#pragma once

#include "components/form.h"

#include <memory>

class TApplicationDriver;

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Starts the toolkit, or ends the process with a message and status 1 where no display can
    // be used.
    void Initialize();

    // Builds the main form from its layout and fires its creation event.
    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        MainForm = std::move(form);
        reference->Create();
    }

    // Shows the main form and dispatches events until it is closed, or destroyed by another
    // program; returns the exit status. Everything is torn down before it returns, so that exit
    // handlers find nothing to destroy.
    int Run();

private:
    std::unique_ptr<TApplicationDriver> Self;
    std::unique_ptr<TForm> MainForm;
};

extern TApplication Application;
