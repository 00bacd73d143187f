// The per-tick drawing of graphpen at speed 1 on the sine, in a bare Win32 window: a DIB section
// behind the client area, one dot into it with its pixel invalidated, the pen picture's old and
// new places invalidated, the changed status texts drawn into it, on graphpen's 1/64 s schedule
// through SetTimer; each paint copies the invalid part and blends the pen over it. No common
// control and no scroll bars: the floor graphpen.exe is compared with, as limit_benchmark is
// the Linux program's. It runs with graphpen.exe's manifest.
// Usage: win32_floor [--seconds N] [--compose] [--status-bar]
//   --seconds N   ends after N seconds of ticks and says "ticks=T paints=P seconds=S"
//   --compose     puts each paint together in a second DIB first and copies that to the window,
//                 as graphpen.exe does, instead of drawing straight into the window's DC
//   --status-bar  shows the texts in the status bar common control, as graphpen.exe does, each
//                 changed text given with SB_SETTEXT, instead of drawing them itself
#include "animation/arithmetic.h"
#include "animation/baseline.h"
#include "animation/constants.h"
#include "animation/curve_catalogue.h"
#include "animation/status_texts.h"
#include "components/timer_schedule.h"
#include "window/pen_picture.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int OuterWidth = animation::DesignOuterWidth;
constexpr int OuterHeight = animation::DesignOuterHeight;
constexpr int StatusHeight = 19;
// Step, baseline and the wrap test in Tick() come from the outer window size, not from the client
// area, so the curve does not depend on how wide the frame's borders are.
constexpr auto StepX = static_cast<double>(animation::StepPerSpeed * animation::SlowestSpeed);
constexpr double BaseY = animation::BaselineFor(OuterHeight);
constexpr UINT_PTR TimerId = 1;

// The right edges of graphpen's five status panels; the last reaches the bar's end.
constexpr std::array<int, 4> PanelEdges{300, 370, 440, 510};
constexpr std::size_t PanelCount = PanelEdges.size() + 1;

// A bitmap, the memory DC it is selected into and a pointer to its pixels. Bits belongs to the
// bitmap and is dead once FreeDib() has run. A 32-bit row needs no padding, so pixel (x, y) is
// Bits[y * Width + x].
struct Dib {
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    std::uint32_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
};

// A 32-bit top-down DIB section selected into a memory DC of its own.
Dib MakeDib(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // The negative height puts the top row first in memory, which the index arithmetic in Tick()
    // and the straight copy in MakePen() rely on.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    Dib dib;
    void* bits = nullptr;
    dib.Bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib.Bitmap == nullptr) {
        std::fputs("win32_floor: no room for a DIB section\n", stderr);
        std::exit(1);
    }
    dib.Dc = CreateCompatibleDC(nullptr);
    SelectObject(dib.Dc, dib.Bitmap);
    dib.Bits = static_cast<std::uint32_t*>(bits);
    dib.Width = width;
    dib.Height = height;
    return dib;
}

// The DC is deleted first, because a bitmap cannot be deleted while it is selected into one.
// Resetting the struct makes a second call, or a call on a Dib never made, do nothing.
void FreeDib(Dib& dib) {
    if (dib.Dc != nullptr) {
        DeleteDC(dib.Dc);
        DeleteObject(dib.Bitmap);
    }
    dib = {};
}

std::wstring Wide(std::string_view text) {
    // UTF-16 never needs more units than UTF-8 has bytes, so the byte count is room enough; the
    // string is then cut to the length really written. A failed conversion returns 0 and gives an
    // empty string.
    std::wstring wide(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(std::max(0, length)));
    return wide;
}

// All the state of the run. Tick() changes the backing picture and the pen's place and invalidates
// what they touched; Paint() only reads them. The pen is never drawn into Backing, so moving it
// needs no repair of the dots beneath.
struct Scene {
    HWND Window = nullptr;
    Dib Backing; // the client area: the dots on white, the status bar below
    Dib Composed;
    Dib Pen; // graphpen's pen picture, premultiplied
    HFONT Font = nullptr;
    HWND Bar = nullptr;
    bool Compose = false;
    std::array<std::wstring, PanelCount> Texts;
    int PenLeft = 0;
    int PenTop = animation::Round(BaseY);
    double ArgX = 0.0;
    std::chrono::steady_clock::time_point Started;
    // The first tick is due one period after Started, not at once.
    std::int64_t DueNs = timer_schedule::ResolutionNs;
    long Ticks = 0;
    // Ticks counts up from 1, so -1 is never met and the program runs until its window is closed.
    long TickLimit = -1;
    long Paints = 0;
};

Scene TheScene;

// Each panel starts where the one before it ends: panel 1 spans 300 to 370, and panel 4 runs from
// 510 to the client area's right side.
RECT PanelRect(const Scene& scene, std::size_t panel) {
    const int top = scene.Backing.Height - StatusHeight;
    const int left = panel == 0 ? 0 : PanelEdges[panel - 1];
    const int right = panel < PanelEdges.size() ? PanelEdges[panel] : scene.Backing.Width;
    return {left, top, right, scene.Backing.Height};
}

RECT PenRect(const Scene& scene) {
    return {scene.PenLeft, scene.PenTop, scene.PenLeft + scene.Pen.Width,
            scene.PenTop + scene.Pen.Height};
}

// Shows the stored text of one panel, either through the common control or by drawing it into
// Backing and invalidating it for the next paint.
void DrawPanel(Scene& scene, std::size_t panel) {
    if (scene.Bar != nullptr) {
        // A leading tab tells the status bar control to centre the text. SendMessageW returns only
        // after the control has handled the message, so a local string is enough.
        const std::wstring centred = L"\t" + scene.Texts[panel];
        SendMessageW(scene.Bar, SB_SETTEXTW, panel, reinterpret_cast<LPARAM>(centred.c_str()));
        return;
    }
    RECT inside = PanelRect(scene, panel);
    // One pixel is left on each side so that filling the panel does not wipe out the sunken edge
    // that Build() drew.
    InflateRect(&inside, -1, -1);
    FillRect(scene.Backing.Dc, &inside, GetSysColorBrush(COLOR_BTNFACE));
    DrawTextW(scene.Backing.Dc, scene.Texts[panel].c_str(),
              static_cast<int>(scene.Texts[panel].size()), &inside,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    InvalidateRect(scene.Window, &inside, FALSE);
}

// Only a text that changed is drawn again, as graphpen's status bar does.
void SetText(Scene& scene, std::size_t panel, std::string_view prefix, int number) {
    std::array<char, 32> text{};
    char* const digits = text.data() + prefix.copy(text.data(), prefix.size());
    char* const end = std::to_chars(digits, text.data() + text.size(), number).ptr;
    // to_chars writes no terminating zero, so the length is taken from the end pointer it returns.
    std::wstring shown = Wide({text.data(), static_cast<std::size_t>(end - text.data())});
    if (shown != scene.Texts[panel]) {
        scene.Texts[panel] = std::move(shown);
        DrawPanel(scene, panel);
    }
}

// Wipes the dots but stops above the status strip, whose texts would otherwise be lost at every
// wrap.
void ClearCanvas(Scene& scene) {
    const RECT canvas{0, 0, scene.Backing.Width, scene.Backing.Height - StatusHeight};
    FillRect(scene.Backing.Dc, &canvas, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    InvalidateRect(scene.Window, &canvas, FALSE);
}

// The whole client area anew, at its present size.
void Build(Scene& scene) {
    // Runs once before the window is shown and again whenever the client size changes. The dots
    // drawn so far are not carried over; the panel texts are, as they are kept in the scene.
    RECT client;
    GetClientRect(scene.Window, &client);
    FreeDib(scene.Backing);
    FreeDib(scene.Composed);
    // A client area can shrink to nothing, and a DIB section of zero width or height cannot be
    // made, so each side is at least 1.
    scene.Backing = MakeDib(std::max<int>(1, client.right), std::max<int>(1, client.bottom));
    if (scene.Compose) {
        scene.Composed = MakeDib(scene.Backing.Width, scene.Backing.Height);
    }
    // These settings live in the DC, which is new after every resize, so they must be selected
    // again before DrawPanel() draws any text.
    SelectObject(scene.Backing.Dc, scene.Font);
    SetBkMode(scene.Backing.Dc, TRANSPARENT);
    SetTextColor(scene.Backing.Dc, GetSysColor(COLOR_BTNTEXT));
    const RECT bar{0, scene.Backing.Height - StatusHeight, scene.Backing.Width,
                   scene.Backing.Height};
    FillRect(scene.Backing.Dc, &bar, GetSysColorBrush(COLOR_BTNFACE));
    if (scene.Bar != nullptr) {
        // The control is created with CCS_NORESIZE and CCS_NOPARENTALIGN, so it does not place
        // itself and gets its position and size here.
        MoveWindow(scene.Bar, 0, bar.top, scene.Backing.Width, StatusHeight, TRUE);
        std::array<int, PanelCount> edges{};
        std::copy(PanelEdges.begin(), PanelEdges.end(), edges.begin());
        // An edge of -1 extends the last part to the right end of the bar.
        edges.back() = -1;
        SendMessageW(scene.Bar, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    }
    for (std::size_t panel = 0; panel < PanelCount; ++panel) {
        RECT edge = PanelRect(scene, panel);
        DrawEdge(scene.Backing.Dc, &edge, BDR_SUNKENOUTER, BF_RECT);
        DrawPanel(scene, panel);
    }
    ClearCanvas(scene);
}

void MakePen(Scene& scene) {
    // The DIB takes its size from the rendered picture, so the pixels can be copied in one run,
    // row after row.
    const picture::Pixels pixels = PenPicture().Rendered(90, 72, 1.0);
    scene.Pen = MakeDib(pixels.Width, pixels.Height);
    std::copy(pixels.Argb.begin(), pixels.Argb.end(), scene.Pen.Bits);
}

void Paint(Scene& scene) {
    ++scene.Paints;
    PAINTSTRUCT paint;
    const HDC window = BeginPaint(scene.Window, &paint);
    // The rectangle bounds everything invalidated since the last paint, so it can also span
    // untouched pixels between the pen and a status text. BeginPaint clips the window's DC to the
    // invalid region itself.
    const RECT& dirty = paint.rcPaint;
    const int width = dirty.right - dirty.left;
    const int height = dirty.bottom - dirty.top;
    const HDC target = scene.Compose ? scene.Composed.Dc : window;
    BitBlt(target, dirty.left, dirty.top, width, height, scene.Backing.Dc, dirty.left, dirty.top,
           SRCCOPY);
    const RECT placed = PenRect(scene);
    RECT part;
    // Only the overlap is blended, since AlphaBlend fails if the source rectangle reaches outside
    // its bitmap. With the pen at -20 and the dirty part starting at 0, part.left is 0 and the
    // source starts at column 20.
    if (IntersectRect(&part, &placed, &dirty)) {
        // AC_SRC_ALPHA uses the alpha of each pixel and expects premultiplied colours; 255 adds no
        // further transparency.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(target, part.left, part.top, part.right - part.left, part.bottom - part.top,
                   scene.Pen.Dc, part.left - placed.left, part.top - placed.top,
                   part.right - part.left, part.bottom - part.top, blend);
    }
    if (scene.Compose) {
        BitBlt(window, dirty.left, dirty.top, width, height, scene.Composed.Dc, dirty.left,
               dirty.top, SRCCOPY);
    }
    EndPaint(scene.Window, &paint);
}

std::int64_t NowNs(const Scene& scene) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() -
                                                                scene.Started)
        .count();
}

// As graphpen's timer: whole multiples of 1/64 s from the start, each wait rounded to SetTimer's
// milliseconds.
void Arm(Scene& scene) {
    // SetTimer repeats by itself, but using the same id replaces the running timer, so each tick
    // sets its own wait. A due time already reached gives no positive wait and falls back to the
    // shortest one.
    const int wait = timer_schedule::WaitMs(scene.DueNs, NowNs(scene));
    SetTimer(scene.Window, TimerId, static_cast<UINT>(wait > 0 ? wait : USER_TIMER_MINIMUM),
             nullptr);
}

// Moves the curve one step on, marks what changed and arms the next tick. It paints nothing into
// the window itself; that is left to WM_PAINT.
void Tick(Scene& scene) {
    scene.DueNs =
        timer_schedule::NextDueNs(scene.DueNs, NowNs(scene), timer_schedule::ResolutionNs);
    scene.ArgX += StepX;
    if (animation::Round(scene.ArgX * animation::CurveScale) + animation::WrapMargin > OuterWidth) {
        scene.ArgX = animation::RestartArgX;
        ClearCanvas(scene);
    }
    // The old place must be read before PenLeft and PenTop change; otherwise it would not be
    // invalidated and the old pen would stay on the screen.
    const RECT before = PenRect(scene);
    scene.PenLeft = animation::Round(scene.ArgX * animation::CurveScale);
    scene.PenTop = animation::Round(BaseY + animation::CurveSin(scene.ArgX));
    const int dotX = scene.PenLeft - animation::DotOffset;
    const int dotY = scene.PenTop - animation::DotOffset;
    // The pixel is written straight to memory, so a dot left of, above or beyond the canvas must
    // be skipped; the lower bound also keeps dots out of the status strip.
    if (dotX >= 0 && dotY >= 0 && dotX < scene.Backing.Width &&
        dotY < scene.Backing.Height - StatusHeight) {
        // GDI may still hold batched drawing for this bitmap, such as the fill from ClearCanvas(),
        // which could otherwise land on top of the dot.
        GdiFlush();
        scene.Backing.Bits[static_cast<std::ptrdiff_t>(dotY) * scene.Backing.Width + dotX] =
            0x00FF0000;
        const RECT dot{dotX, dotY, dotX + 1, dotY + 1};
        InvalidateRect(scene.Window, &dot, FALSE);
    }
    const RECT after = PenRect(scene);
    InvalidateRect(scene.Window, &before, FALSE);
    InvalidateRect(scene.Window, &after, FALSE);
    SetText(scene, animation::XPanel, animation::XPrefix, scene.PenLeft);
    SetText(scene, animation::YPanel, animation::YPrefix, scene.PenTop);
    // The speed never changes, so after the first tick this compares equal and costs no drawing.
    SetText(scene, animation::SpeedPanel, animation::SpeedPrefix, animation::SlowestSpeed);
    // The last tick ends the run without arming another: destroying the window sends WM_DESTROY,
    // which posts the quit message that ends the loop in main().
    if (++scene.Ticks == scene.TickLimit) {
        DestroyWindow(scene.Window);
        return;
    }
    Arm(scene);
}

// The window procedure is handed no scene, hence the global one.
LRESULT CALLBACK HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Scene& scene = TheScene;
    switch (message) {
    case WM_SIZE:
        // WM_SIZE messages that come before the first Build() find no backing DC and are ignored.
        // Minimising is ignored too, so the dots survive it, and so is a size that has not
        // changed.
        if (wParam != SIZE_MINIMIZED && scene.Backing.Dc != nullptr &&
            (LOWORD(lParam) != scene.Backing.Width || HIWORD(lParam) != scene.Backing.Height)) {
            Build(scene);
        }
        return 0;
    case WM_ERASEBKGND:
        // Reporting the background as erased keeps the system from filling it; Paint() copies the
        // whole dirty rectangle anyway.
        return 1;
    case WM_PAINT:
        Paint(scene);
        return 0;
    case WM_TIMER:
        Tick(scene);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Whether the status bar common control shows the texts.
bool ReadOptions(Scene& scene, int argc, char** argv) {
    bool statusBar = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--compose" || option == "--status-bar") {
            (option == "--compose" ? scene.Compose : statusBar) = true;
            continue;
        }
        long seconds = 0;
        // Takes the next argument as the number. A missing, zero, negative or partly numeric value
        // such as "10x" falls through to the usage message and exit code 2; "--seconds 10" gives
        // 640 ticks.
        if (option == "--seconds" && i + 1 < argc) {
            const std::string_view text = argv[++i];
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), seconds);
            if (error == std::errc() && end == text.data() + text.size() && seconds > 0) {
                scene.TickLimit = seconds * 64;
                continue;
            }
        }
        std::fputs("usage: win32_floor [--seconds N] [--compose] [--status-bar]\n", stderr);
        std::exit(2);
    }
    return statusBar;
}

} // namespace

int main(int argc, char** argv) {
    Scene& scene = TheScene;
    const bool statusBar = ReadOptions(scene, argc, argv);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = HandleMessage;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"win32_floor";
    RegisterClassW(&windowClass);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    // The system's own status bar font, used both for texts drawn here and for the common control.
    scene.Font = CreateFontIndirectW(&metrics.lfStatusFont);
    MakePen(scene);
    scene.Window = CreateWindowExW(0, windowClass.lpszClassName, L"win32-floor",
                                   WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 125, 103, OuterWidth,
                                   OuterHeight, nullptr, nullptr, instance, nullptr);
    // The control must exist before Build(), which lays out its parts and sends it the texts.
    // WS_CLIPCHILDREN on the parent keeps Paint() from drawing over it.
    if (statusBar) {
        const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        scene.Bar = CreateWindowExW(0, STATUSCLASSNAMEW, L"",
                                    WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_NORESIZE |
                                        CCS_NOPARENTALIGN,
                                    0, 0, 0, 0, scene.Window, nullptr, instance, nullptr);
        SendMessageW(scene.Bar, WM_SETFONT, reinterpret_cast<WPARAM>(scene.Font), FALSE);
    }
    // These two texts are not touched by Tick(), so they are stored before Build() draws all the
    // panels.
    scene.Texts[animation::CaptionPanel] = L"f=Sin(x)";
    scene.Texts[animation::CreditPanel] = Wide(animation::CreditLine);
    Build(scene);
    ShowWindow(scene.Window, SW_SHOWDEFAULT);
    // Forces the first paint now, before the clock starts, so start-up is not part of the measured
    // seconds. That paint is still counted in Paints.
    UpdateWindow(scene.Window);
    scene.Started = std::chrono::steady_clock::now();
    // Started must be set first, because the wait is worked out from the time since then.
    Arm(scene);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    const double seconds = static_cast<double>(NowNs(scene)) / 1e9;
    std::printf("ticks=%ld paints=%ld seconds=%.2f\n", scene.Ticks, scene.Paints, seconds);
    return EXIT_SUCCESS;
}
