#include "win32/application_driver.h"

#include "components/application.h"
#include "win32/form_driver.h"

#include <windows.h>

#include <commctrl.h>

TApplication Application;

TApplication::TApplication() : Self(std::make_unique<TApplicationDriver>()) {}
TApplication::~TApplication() = default;

// Windows has a desktop wherever a program of this kind starts; only the status bar's and the
// tooltips' classes can fail to register, and without them the window cannot be made.
void TApplication::Initialize() {
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    if (!InitCommonControlsEx(&controls)) {
        MessageBoxW(nullptr, L"The common controls could not be initialised.", L"graphpen",
                    MB_ICONERROR | MB_OK);
        ExitProcess(1);
    }
}

int TApplication::Run() {
    if (MainForm == nullptr) {
        return 1;
    }
    MainForm->Driver().Show();
    const int status = Self->RunMessageLoop();
    MainForm.reset();
    return status;
}

int TApplicationDriver::RunMessageLoop() {
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : 1;
}
