#include "components/application.h"
#include "window/form1.h"

int main() {
    Application.Initialize();
    Application.CreateForm(Form1);
    return Application.Run();
}
