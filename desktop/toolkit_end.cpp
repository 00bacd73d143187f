#include "desktop/toolkit_end.h"

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

void EndToolkit(std::unique_ptr<QApplication> toolkit, int status) {
    if (!toolkit->platformName().startsWith(QLatin1String("wayland"))) {
        toolkit.reset();
        return;
    }
    // Qt 6.4's Wayland plugin stops its two event threads in its teardown. When the main thread
    // has just prepared a read for the first and that thread sees the stop before it polls, it
    // leaves without cancelling the read, and the second waits for that read for ever: on a
    // loaded machine one close in five never ended. Nothing of ours needs the teardown, and the
    // compositor frees the window once the connection closes.
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    // _Exit skips the leak check that would run at exit.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}
