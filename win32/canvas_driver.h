// The form's drawing surface: a DIB section at the screen's device pixels behind the client
// area, so that what is drawn survives the window being covered; each write invalidates only
// the device pixels it changed, and the form's paint copies them.
#pragma once

#include "components/colours.h"
#include "components/rect.h"
#include "win32/dib.h"

#include <windows.h>

class TCanvasDriver {
public:
    void SetWindow(HWND window) { Window = window; }
    void SetPixel(int x, int y, TColor colour);
    void FillRect(const TRect& rect);
    // Sets the background and clears the surface to it.
    void SetBackground(TColor colour);

    // A new size in device pixels, a new density, a scroll by (dx, dy) pixels: what is drawn is
    // kept as far as it stays in view, and what comes into view shows the background.
    void Resize(int width, int height);
    void FollowRatio(double ratio);
    void Scroll(int dx, int dy);

    const TDib& Surface() const { return Backing; }

private:
    void Rebuild(int width, int height, double ratio, int dx, int dy);
    // All of it where `device` is null.
    void Invalidate(const RECT* device) const;

    HWND Window = nullptr;
    TDib Backing;
    double Ratio = 1;
    TColor Background = clBtnHighlight;
};
