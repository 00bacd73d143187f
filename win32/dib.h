// A 32-bit top-down DIB section in a memory DC of its own: pixels the program writes directly
// and GDI copies and blends.
#pragma once

#include <windows.h>

#include <cstdint>

class TDib {
public:
    TDib() = default;
    // Empty where the size is not positive or the system has no room.
    TDib(int width, int height);
    ~TDib();
    TDib(TDib&& other) noexcept { Swap(other); }
    TDib& operator=(TDib&& other) noexcept {
        Swap(other);
        return *this;
    }

    bool Empty() const { return Memory == nullptr; }
    int Width() const { return DibWidth; }
    int Height() const { return DibHeight; }
    HDC Dc() const { return Memory; }
    // A row of 0x00RRGGBB (or premultiplied 0xAARRGGBB) pixels, after GDI's pending drawing.
    std::uint32_t* Row(int y) const;
    void Fill(const RECT& rect, COLORREF colour) const;

private:
    void Swap(TDib& other) noexcept;

    HDC Memory = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Previous = nullptr;
    std::uint32_t* Bits = nullptr;
    int DibWidth = 0;
    int DibHeight = 0;
};
