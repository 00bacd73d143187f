// A rendered picture: device pixels, premultiplied 0xAARRGGBB, rows from the top. In memory
// this is Qt's ARGB32_Premultiplied and the top-down 32-bit DIB that Windows' AlphaBlend takes.
#pragma once

#include <cstdint>
#include <vector>

namespace picture {

struct Pixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Argb;
};

} // namespace picture
