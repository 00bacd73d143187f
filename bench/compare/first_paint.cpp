// Starts a program and tells how long it took until its window of the given name was mapped,
// and until that window first showed more than one colour: a window system or toolkit filling
// the background paints one colour, the program's first real frame paints more. Any drawing
// on the screen is watched through the DAMAGE extension on the root window; each one is
// followed by a look at the window's pixels. Run the X server with -br so the empty screen is
// one colour too.
// Usage: first_paint NAME PROGRAM [ARGUMENT...]
// Prints "pid=P mapped_ms=M painted_ms=F" once both are known (-1 for one not reached within
// a minute), then waits for the program and exits with its status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr double GiveUpMs = 60'000.0;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The window may go away between an event and our request about it.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

struct Watch {
    Display* Server = nullptr;
    std::string_view Name;
    Window Target = 0;
    double MappedMs = -1.0;
    double PaintedMs = -1.0;
};

bool HasName(Display* server, Window window, std::string_view name) {
    char* fetched = nullptr;
    const bool same = XFetchName(server, window, &fetched) != 0 && fetched != nullptr &&
                      std::string_view(fetched) == name;
    if (fetched != nullptr) {
        XFree(fetched);
    }
    return same;
}

bool IsShown(Display* server, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(server, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

bool ShowsTwoColours(Display* server, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(server, window, &attributes) == 0) {
        return false;
    }
    XImage* image = XGetImage(server, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long first = XGetPixel(image, 0, 0);
    bool differs = false;
    for (int y = 0; y < image->height && !differs; ++y) {
        for (int x = 0; x < image->width && !differs; ++x) {
            differs = XGetPixel(image, x, y) != first;
        }
    }
    XDestroyImage(image);
    return differs;
}

// A new top-level window, or a change of its name: is it the one watched for?
void Consider(Watch& watch, Window window, double startMs) {
    if (watch.Target != 0 || !HasName(watch.Server, window, watch.Name)) {
        return;
    }
    watch.Target = window;
    if (IsShown(watch.Server, window)) {
        watch.MappedMs = NowMs() - startMs;
    }
}

void Handle(Watch& watch, const XEvent& event, int damageEvents, double startMs) {
    if (event.type == CreateNotify) {
        XSelectInput(watch.Server, event.xcreatewindow.window,
                     StructureNotifyMask | PropertyChangeMask);
        Consider(watch, event.xcreatewindow.window, startMs);
    } else if (event.type == PropertyNotify && event.xproperty.atom == XA_WM_NAME) {
        Consider(watch, event.xproperty.window, startMs);
    } else if (event.type == MapNotify && event.xmap.window == watch.Target && watch.MappedMs < 0) {
        watch.MappedMs = NowMs() - startMs;
    } else if (event.type == damageEvents + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        XDamageSubtract(watch.Server, damage.damage, None, None);
        if (watch.MappedMs >= 0 && ShowsTwoColours(watch.Server, watch.Target)) {
            watch.PaintedMs = NowMs() - startMs;
        }
    }
}

pid_t Launch(char** command) {
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror("first_paint: cannot start the program");
        _exit(127);
    }
    return child;
}

int ExitStatus(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return 1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: first_paint NAME PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    Watch watch;
    watch.Name = argv[1];
    watch.Server = XOpenDisplay(nullptr);
    int damageEvents = 0;
    int damageErrors = 0;
    if (watch.Server == nullptr ||
        !XDamageQueryExtension(watch.Server, &damageEvents, &damageErrors)) {
        std::fputs("first_paint: no display with the DAMAGE extension\n", stderr);
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    const Window root = DefaultRootWindow(watch.Server);
    XSelectInput(watch.Server, root, SubstructureNotifyMask);
    XDamageCreate(watch.Server, root, XDamageReportNonEmpty);
    XSync(watch.Server, False);

    const double startMs = NowMs();
    const pid_t child = Launch(argv + 2);
    pollfd connection{ConnectionNumber(watch.Server), POLLIN, 0};
    while (watch.PaintedMs < 0 && NowMs() - startMs < GiveUpMs &&
           waitpid(child, nullptr, WNOHANG) == 0) {
        while (XPending(watch.Server) > 0 && watch.PaintedMs < 0) {
            XEvent event;
            XNextEvent(watch.Server, &event);
            Handle(watch, event, damageEvents, startMs);
        }
        poll(&connection, 1, 10);
    }
    std::printf("pid=%d mapped_ms=%.1f painted_ms=%.1f\n", static_cast<int>(child), watch.MappedMs,
                watch.PaintedMs);
    std::fflush(stdout);
    XCloseDisplay(watch.Server);
    return ExitStatus(child);
}
