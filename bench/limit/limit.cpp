// The per-tick drawing of graphpen at speed 1 on the sine, written directly against Xlib: one
// dot into a backing pixmap and onto the window, the masked pen picture moved without flicker,
// and the changed status texts redrawn, 64 times a second. No toolkit can draw the same for
// less, so this is the floor the program is compared with.
// Usage: limit_benchmark [--seconds N]; without it, it runs until it is ended.
#include "animation/arithmetic.h"
#include "animation/baseline.h"
#include "animation/constants.h"
#include "animation/curve_catalogue.h"
#include "animation/status_texts.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int Width = 747;
constexpr int Height = 544;
constexpr int StatusHeight = 19;
constexpr int DrawHeight = Height - StatusHeight;
constexpr int PenWidth = 90;
constexpr int PenHeight = 72;
constexpr long PeriodNs = 1'000'000'000L / 64;

// The path of graphpen's sine at speed 1, from the core's own numbers.
constexpr auto StepX = static_cast<double>(animation::StepPerSpeed * animation::SlowestSpeed);
constexpr double BaseY = animation::BaselineFor(Height);

// Where the three changing texts stand, as graphpen's panels 1 to 3.
constexpr std::array<int, 3> PanelLefts{300, 370, 440};
constexpr int PanelWidth = 70;

struct Scene {
    Display* Server = nullptr;
    Window Surface = 0;
    Pixmap Backing = 0; // everything drawn so far, without the pen
    Pixmap Scratch = 0; // where the pen's old and new places are put together
    Pixmap Pen = 0;
    Pixmap PenMask = 0;
    GC Copy = nullptr;
    GC PenCopy = nullptr; // clipped to the pen's mask
    GC Dot = nullptr;
    GC Background = nullptr;
    GC StatusBackground = nullptr;
    GC Text = nullptr;
    int PenLeft = 0;
    int PenTop = 0;
    std::array<std::string, 3> Texts;
};

unsigned long Colour(Display* server, const char* name) {
    XColor colour;
    XColor exact;
    XAllocNamedColor(server, DefaultColormap(server, DefaultScreen(server)), name, &colour, &exact);
    return colour.pixel;
}

GC FilledGc(Scene& scene, Drawable drawable, const char* colour) {
    XGCValues values;
    values.foreground = Colour(scene.Server, colour);
    values.graphics_exposures = False;
    return XCreateGC(scene.Server, drawable, GCForeground | GCGraphicsExposures, &values);
}

// A pen lying on the picture's diagonal, its tip at the top left; the mask keeps its outline.
void MakePen(Scene& scene) {
    const int depth = DefaultDepth(scene.Server, DefaultScreen(scene.Server));
    scene.Pen = XCreatePixmap(scene.Server, scene.Surface, PenWidth, PenHeight,
                              static_cast<unsigned>(depth));
    scene.PenMask = XCreatePixmap(scene.Server, scene.Surface, PenWidth, PenHeight, 1);
    std::array<XPoint, 4> outline{{{1, 1}, {8, 2}, {89, 66}, {83, 71}}};
    const GC body = FilledGc(scene, scene.Pen, "royal blue");
    XFillRectangle(scene.Server, scene.Pen, body, 0, 0, PenWidth, PenHeight);
    XGCValues values;
    values.foreground = 0;
    const GC mask = XCreateGC(scene.Server, scene.PenMask, GCForeground, &values);
    XFillRectangle(scene.Server, scene.PenMask, mask, 0, 0, PenWidth, PenHeight);
    XSetForeground(scene.Server, mask, 1);
    XFillPolygon(scene.Server, scene.PenMask, mask, outline.data(),
                 static_cast<int>(outline.size()), Convex, CoordModeOrigin);
    XFreeGC(scene.Server, mask);
    XFreeGC(scene.Server, body);
    // The mask is set once; a tick moves only its origin.
    XSetClipMask(scene.Server, scene.PenCopy, scene.PenMask);
}

void OpenScene(Scene& scene) {
    scene.Server = XOpenDisplay(nullptr);
    if (scene.Server == nullptr) {
        std::fputs("limit_benchmark: cannot open the display\n", stderr);
        std::exit(1);
    }
    Display* server = scene.Server;
    const int screen = DefaultScreen(server);
    XSetWindowAttributes attributes;
    // No background: the server paints nothing itself, so the first paint is ours.
    attributes.background_pixmap = None;
    attributes.event_mask = ExposureMask;
    scene.Surface = XCreateWindow(server, RootWindow(server, screen), 125, 103, Width, Height, 0,
                                  CopyFromParent, InputOutput, CopyFromParent,
                                  CWBackPixmap | CWEventMask, &attributes);
    XStoreName(server, scene.Surface, "limit");
    const auto depth = static_cast<unsigned>(DefaultDepth(server, screen));
    scene.Backing = XCreatePixmap(server, scene.Surface, Width, DrawHeight, depth);
    scene.Scratch = XCreatePixmap(server, scene.Surface, 2 * PenWidth, 2 * PenHeight, depth);
    scene.Copy = FilledGc(scene, scene.Surface, "black");
    scene.PenCopy = FilledGc(scene, scene.Surface, "black");
    scene.Dot = FilledGc(scene, scene.Surface, "red");
    scene.Background = FilledGc(scene, scene.Surface, "white");
    scene.StatusBackground = FilledGc(scene, scene.Surface, "gray85");
    scene.Text = FilledGc(scene, scene.Surface, "black");
    MakePen(scene);
    XFillRectangle(server, scene.Backing, scene.Background, 0, 0, Width, DrawHeight);
    XMapWindow(server, scene.Surface);
}

// The pen's old and new places together, from the backing pixmap with the pen on top.
void MovePen(Scene& scene, int left, int top) {
    const int unionLeft = std::min(left, scene.PenLeft);
    const int unionTop = std::min(top, scene.PenTop);
    const auto unionWidth =
        static_cast<unsigned>(std::max(left, scene.PenLeft) + PenWidth - unionLeft);
    const auto unionHeight =
        static_cast<unsigned>(std::max(top, scene.PenTop) + PenHeight - unionTop);
    Display* server = scene.Server;
    if (unionWidth > 2 * PenWidth || unionHeight > 2 * PenHeight) {
        XCopyArea(server, scene.Backing, scene.Surface, scene.Copy, scene.PenLeft, scene.PenTop,
                  PenWidth, PenHeight, scene.PenLeft, scene.PenTop);
        XSetClipOrigin(server, scene.PenCopy, left, top);
        XCopyArea(server, scene.Pen, scene.Surface, scene.PenCopy, 0, 0, PenWidth, PenHeight, left,
                  top);
    } else {
        XCopyArea(server, scene.Backing, scene.Scratch, scene.Copy, unionLeft, unionTop, unionWidth,
                  unionHeight, 0, 0);
        XSetClipOrigin(server, scene.PenCopy, left - unionLeft, top - unionTop);
        XCopyArea(server, scene.Pen, scene.Scratch, scene.PenCopy, 0, 0, PenWidth, PenHeight,
                  left - unionLeft, top - unionTop);
        XCopyArea(server, scene.Scratch, scene.Surface, scene.Copy, 0, 0, unionWidth, unionHeight,
                  unionLeft, unionTop);
    }
    scene.PenLeft = left;
    scene.PenTop = top;
}

void DrawText(Scene& scene, std::size_t panel, std::string text) {
    const int left = PanelLefts[panel];
    XFillRectangle(scene.Server, scene.Surface, scene.StatusBackground, left + 1, DrawHeight + 1,
                   PanelWidth - 2, StatusHeight - 2);
    XDrawString(scene.Server, scene.Surface, scene.Text, left + 4, Height - 5, text.data(),
                static_cast<int>(text.size()));
    scene.Texts[panel] = std::move(text);
}

// Only the texts that changed are drawn again, as graphpen's status bar does.
void SetText(Scene& scene, std::size_t panel, std::string_view prefix, int number) {
    std::array<char, 32> text{};
    char* const digits = text.data() + prefix.copy(text.data(), prefix.size());
    char* const end = std::to_chars(digits, text.data() + text.size(), number).ptr;
    const std::string_view shown(text.data(), static_cast<std::size_t>(end - text.data()));
    if (shown != scene.Texts[panel]) {
        DrawText(scene, panel, std::string(shown));
    }
}

void RedrawAll(Scene& scene) {
    XCopyArea(scene.Server, scene.Backing, scene.Surface, scene.Copy, 0, 0, Width, DrawHeight, 0,
              0);
    XFillRectangle(scene.Server, scene.Surface, scene.StatusBackground, 0, DrawHeight, Width,
                   StatusHeight);
    for (std::size_t panel = 0; panel < scene.Texts.size(); ++panel) {
        DrawText(scene, panel, scene.Texts[panel]);
    }
    MovePen(scene, scene.PenLeft, scene.PenTop);
}

void HandleEvents(Scene& scene) {
    while (XPending(scene.Server) > 0) {
        XEvent event;
        XNextEvent(scene.Server, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            RedrawAll(scene);
        }
    }
}

void Tick(Scene& scene, double& x) {
    x += StepX;
    if (animation::Round(x * animation::CurveScale) + animation::WrapMargin > Width) {
        x = animation::RestartArgX;
        XFillRectangle(scene.Server, scene.Backing, scene.Background, 0, 0, Width, DrawHeight);
        XCopyArea(scene.Server, scene.Backing, scene.Surface, scene.Copy, 0, 0, Width, DrawHeight,
                  0, 0);
    }
    const int left = animation::Round(x * animation::CurveScale);
    const int top = animation::Round(BaseY + animation::CurveSin(x));
    constexpr int DotOffset = animation::DotOffset;
    XDrawPoint(scene.Server, scene.Backing, scene.Dot, left - DotOffset, top - DotOffset);
    XCopyArea(scene.Server, scene.Backing, scene.Surface, scene.Copy, left - DotOffset,
              top - DotOffset, 1, 1, left - DotOffset, top - DotOffset);
    MovePen(scene, left, top);
    SetText(scene, 0, animation::XPrefix, left);
    SetText(scene, 1, animation::YPrefix, top);
    // The core X fonts have no Cyrillic, so the speed's prefix is in Latin letters.
    SetText(scene, 2, "Speed=", animation::SlowestSpeed);
    XFlush(scene.Server);
}

void Advance(timespec& due) {
    due.tv_nsec += PeriodNs;
    if (due.tv_nsec >= 1'000'000'000L) {
        due.tv_nsec -= 1'000'000'000L;
        ++due.tv_sec;
    }
}

long TickLimit(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--seconds") {
        long seconds = 0;
        const std::string_view text = argv[2];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error == std::errc() && end == text.data() + text.size() && seconds > 0) {
            return seconds * 64;
        }
    }
    if (argc != 1) {
        std::fputs("usage: limit_benchmark [--seconds N]\n", stderr);
        std::exit(2);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const long ticks = TickLimit(argc, argv);
    Scene scene;
    OpenScene(scene);
    double x = 0.0;
    timespec due{};
    clock_gettime(CLOCK_MONOTONIC, &due);
    for (long tick = 0; ticks < 0 || tick < ticks; ++tick) {
        Advance(due);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
        HandleEvents(scene);
        Tick(scene, x);
    }
    XCloseDisplay(scene.Server);
    return EXIT_SUCCESS;
}
