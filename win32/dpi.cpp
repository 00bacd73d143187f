/*
 * Answers density questions through per-monitor functions looked up in user32.dll at run time, so
 * the program still starts where they are missing. Each lookup is made once and kept in a static;
 * a null result selects the fallback, which scales the system's own value from SystemDpi() to the
 * density asked for.
 */
#include "win32/dpi.h"

namespace {

// GCC takes a function pointer of no arguments as one that any other may be cast through.
template <class Function> Function User32(const char* name) {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

UINT SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const UINT dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace

UINT WindowDpi(HWND window) {
    static const auto forWindow = User32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    return forWindow != nullptr ? forWindow(window) : SystemDpi();
}

int MetricForDpi(int index, UINT dpi) {
    static const auto forDpi = User32<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    // With a system density of 96, a 17-pixel scroll bar asked for at 144 gives 17 * 144 / 96 =
    // 25.5, which MulDiv rounds to 26.
    return forDpi != nullptr ? forDpi(index, dpi)
                             : MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), SystemDpi());
}

HFONT CreateSystemFont(TSystemFont which, UINT dpi) {
    static const auto forDpi =
        User32<BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT)>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    LOGFONTW& font = which == TSystemFont::Status ? metrics.lfStatusFont : metrics.lfMessageFont;
    if (forDpi != nullptr) {
        forDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
    } else {
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
        // A negative height, which means character height, keeps its sign: -12 at 96 becomes -18
        // at 144.
        font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), SystemDpi());
    }
    return CreateFontIndirectW(&font);
}
