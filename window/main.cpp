#include "desktop/desktop_identity.h"
#include "window/application.h"
#include "window/form1.h"

int main() {
    Application.Initialize();
    ClaimDesktopIdentity();
    Application.CreateForm(Form1);
    return Application.Run();
}
