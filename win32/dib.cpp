/*
 * Makes a bitmap whose pixels can be reached both through a pointer and through GDI. The
 * constructor selects the DIB section into its own memory DC, and the destructor undoes that in
 * reverse. Moving swaps the members, so each handle keeps one owner.
 */
#include "win32/dib.h"

#include <utility>

TDib::TDib(int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (Bitmap == nullptr) {
        return;
    }
    Memory = CreateCompatibleDC(nullptr);
    Previous = SelectObject(Memory, Bitmap);
    Bits = static_cast<std::uint32_t*>(bits);
    DibWidth = width;
    DibHeight = height;
}

TDib::~TDib() {
    if (Memory != nullptr) {
        // A bitmap cannot be deleted while a DC holds it, so the old one goes back first.
        SelectObject(Memory, Previous);
        DeleteDC(Memory);
    }
    if (Bitmap != nullptr) {
        DeleteObject(Bitmap);
    }
}

std::uint32_t* TDib::Row(int y) const {
    GdiFlush();
    // At 32 bits a row needs no padding, so rows lie exactly DibWidth pixels apart.
    return Bits + static_cast<std::ptrdiff_t>(y) * DibWidth;
}

void TDib::Fill(const RECT& rect, COLORREF colour) const {
    SetDCBrushColor(Memory, colour);
    FillRect(Memory, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void TDib::Swap(TDib& other) noexcept {
    std::swap(Memory, other.Memory);
    std::swap(Bitmap, other.Bitmap);
    std::swap(Previous, other.Previous);
    std::swap(Bits, other.Bits);
    std::swap(DibWidth, other.DibWidth);
    std::swap(DibHeight, other.DibHeight);
}
