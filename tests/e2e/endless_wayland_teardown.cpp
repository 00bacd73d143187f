// Preloaded into the program, makes the toolkit's Wayland teardown never end, as Qt 6.4's
// sometimes does on a loaded machine: closing the connection waits for ever. A program that
// still ends when its window is closed does not depend on that teardown.
#include <unistd.h>

struct wl_display;

extern "C" void wl_display_disconnect(wl_display* /*display*/) {
    for (;;) {
        pause();
    }
}
