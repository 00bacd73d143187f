// Pixels at 96 dots per inch to a window's device pixels and back, and the system's metrics and
// fonts at a density. The per-monitor functions came with Windows 10; on an older system they
// are missing, and the system's one density, which the older functions speak, serves instead.
#pragma once

#include <windows.h>

inline constexpr UINT DesignDpi = 96;

inline int Scaled(int logical, UINT dpi) {
    return MulDiv(logical, static_cast<int>(dpi), DesignDpi);
}
inline int Unscaled(int device, UINT dpi) {
    return MulDiv(device, DesignDpi, static_cast<int>(dpi));
}

UINT WindowDpi(HWND window);
int MetricForDpi(int index, UINT dpi);

enum class TSystemFont { Status, Message };
// A new font, for the caller to delete.
HFONT CreateSystemFont(TSystemFont which, UINT dpi);
