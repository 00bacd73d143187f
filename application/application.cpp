#include "components/application.h"

#include "accessibility/accessible_factory.h"
#include "application/application_driver.h"
#include "desktop/desktop_identity.h"
#include "desktop/environment_defaults.h"
#include "desktop/toolkit_end.h"
#include "desktop/toolkit_start.h"
#include "platform/form_driver.h"

#include <utility>

TApplication Application;

void TApplicationDriver::ClaimIconAfterFirstFrame(TFormDriver& window) {
    window.OnFirstFrame = ClaimWindowIcon;
}

TApplication::TApplication() : Self(std::make_unique<TApplicationDriver>()) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    SetEnvironmentDefaults();
    Self->Toolkit = StartToolkit();
    InstallAccessibleFactory();
    ClaimDesktopIdentity();
}

int TApplication::Run() {
    TFormDriver& window = MainForm->Driver();
    TApplicationDriver::ClaimIconAfterFirstFrame(window);
    Self->MainWindowGuard.emplace(window);
    window.show();
    const int status = QApplication::exec();
    Self->MainWindowGuard.reset();
    MainForm.reset();
    EndToolkit(std::move(Self->Toolkit), status);
    return status;
}
