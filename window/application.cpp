#include "window/application.h"

#include "accessibility/accessible_factory.h"
#include "desktop/environment_defaults.h"
#include "desktop/startup_messages.h"

TApplication Application;

namespace {

// The toolkit reads options such as -platform or -stylesheet from its arguments: it gets the
// program's name only.
int ArgumentCount = 1;
char ProgramName[] = "graphpen";
char* Arguments[] = {ProgramName, nullptr};

} // namespace

void TApplication::Initialize() {
    SetEnvironmentDefaults();
    HoldStartupMessages();
    Toolkit = std::make_unique<QApplication>(ArgumentCount, Arguments);
    InstallAccessibleFactory();
    RequireUsableScreen();
    ReplayStartupMessages();
    DisplayGuard = std::make_unique<LostDisplayGuard>();
}

int TApplication::Run() {
    if (!Forms.empty()) {
        Forms.front()->show();
        MainWindowGuard = std::make_unique<DestroyedWindowGuard>(*Forms.front());
    }
    const int status = QApplication::exec();
    MainWindowGuard.reset();
    Forms.clear();
    DisplayGuard.reset();
    Toolkit.reset();
    return status;
}
