/*
 * Brings the program up and down in a fixed order: Initialize, CreateForm, then Run, which needs
 * the form to exist.
 */
#include "window/application.h"

#include "accessibility/accessible_factory.h"
#include "desktop/desktop_identity.h"
#include "desktop/environment_defaults.h"
#include "desktop/toolkit_start.h"

TApplication Application;

void TApplication::Initialize() {
    SetEnvironmentDefaults();
    Toolkit = StartToolkit();
    InstallAccessibleFactory();
    ClaimDesktopIdentity();
}

void TApplication::CreateForm(TForm1*& reference) {
    reference = &MainForm.emplace();
    // The caller's pointer is set first, so that code run by the creation event can already use
    // it.
    reference->Create();
}

int TApplication::Run() {
    MainWindowGuard.emplace(*MainForm);
    MainForm->show();
    const int status = QApplication::exec();
    // In reverse order of making: the guard refers to the form, and widgets must go before their
    // QApplication.
    MainWindowGuard.reset();
    MainForm.reset();
    Toolkit.reset();
    return status;
}
