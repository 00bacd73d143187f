#include "win32/canvas_driver.h"

#include "components/canvas.h"
#include "components/dot_square.h"

#include <algorithm>
#include <cmath>

namespace {

// A COLORREF, 0x00BBGGRR, as a DIB's pixel, 0x00RRGGBB.
std::uint32_t DibPixel(TColor colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// The part of `wanted` on the surface; false where none is.
bool OnSurface(const RECT& wanted, const TDib& surface, RECT& part) {
    const RECT all{0, 0, surface.Width(), surface.Height()};
    return IntersectRect(&part, &wanted, &all) != FALSE;
}

} // namespace

void TCanvas::SetPixel(int x, int y, TColor colour) {
    Self.SetPixel(x, y, colour);
}

void TCanvas::FillRect(const TRect& rect) {
    Self.FillRect(rect);
}

void TCanvasDriver::SetPixel(int x, int y, TColor colour) {
    const TRect square = DotSquare(x, y, Ratio);
    RECT block;
    if (!OnSurface({square.Left, square.Top, square.Right(), square.Bottom()}, Backing, block)) {
        return;
    }
    const std::uint32_t pixel = DibPixel(colour);
    for (int row = block.top; row < block.bottom; ++row) {
        std::fill(Backing.Row(row) + block.left, Backing.Row(row) + block.right, pixel);
    }
    Invalidate(&block);
}

// Outward to whole device pixels, so that a wipe of the client area covers its last one.
void TCanvasDriver::FillRect(const TRect& rect) {
    const auto outward = [this](int edge, double (*round)(double)) {
        return static_cast<LONG>(round(edge * Ratio));
    };
    RECT device;
    if (OnSurface({outward(rect.Left, std::floor), outward(rect.Top, std::floor),
                   outward(rect.Right(), std::ceil), outward(rect.Bottom(), std::ceil)},
                  Backing, device)) {
        Backing.Fill(device, Background);
        Invalidate(&device);
    }
}

void TCanvasDriver::SetBackground(TColor colour) {
    Background = colour;
    Backing.Fill({0, 0, Backing.Width(), Backing.Height()}, Background);
    Invalidate(nullptr);
}

void TCanvasDriver::Resize(int width, int height) {
    if (width != Backing.Width() || height != Backing.Height()) {
        Rebuild(width, height, Ratio, 0, 0);
    }
}

void TCanvasDriver::FollowRatio(double ratio) {
    if (ratio != Ratio) {
        Rebuild(Backing.Width(), Backing.Height(), ratio, 0, 0);
    }
}

void TCanvasDriver::Scroll(int dx, int dy) {
    Rebuild(Backing.Width(), Backing.Height(), Ratio, static_cast<int>(std::lround(dx * Ratio)),
            static_cast<int>(std::lround(dy * Ratio)));
    Invalidate(nullptr);
}

// At another density the dots drawn so far are scaled, pixel by pixel without smoothing; new
// ones come in the new density's squares.
void TCanvasDriver::Rebuild(int width, int height, double ratio, int dx, int dy) {
    TDib rebuilt(width, height);
    if (!rebuilt.Empty()) {
        rebuilt.Fill({0, 0, width, height}, Background);
        if (!Backing.Empty()) {
            const double scale = ratio / Ratio;
            SetStretchBltMode(rebuilt.Dc(), COLORONCOLOR);
            StretchBlt(rebuilt.Dc(), dx, dy, static_cast<int>(std::lround(Backing.Width() * scale)),
                       static_cast<int>(std::lround(Backing.Height() * scale)), Backing.Dc(), 0, 0,
                       Backing.Width(), Backing.Height(), SRCCOPY);
        }
    }
    Backing = std::move(rebuilt);
    Ratio = ratio;
}

// Before the window exists there is nothing to repaint; a null window would be every window.
void TCanvasDriver::Invalidate(const RECT* device) const {
    if (Window != nullptr) {
        InvalidateRect(Window, device, FALSE);
    }
}
