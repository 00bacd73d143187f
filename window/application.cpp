#include "window/application.h"

#include "accessibility/accessible_factory.h"
#include "desktop/environment_defaults.h"
#include "desktop/toolkit_start.h"

TApplication Application;

void TApplication::Initialize() {
    SetEnvironmentDefaults();
    Toolkit = StartToolkit();
    InstallAccessibleFactory();
    DisplayGuard.emplace();
}

void TApplication::CreateForm(TForm1*& reference) {
    reference = &MainForm.emplace();
    reference->Create();
}

int TApplication::Run() {
    MainForm->show();
    MainWindowGuard.emplace(*MainForm);
    const int status = QApplication::exec();
    MainWindowGuard.reset();
    MainForm.reset();
    DisplayGuard.reset();
    Toolkit.reset();
    return status;
}
