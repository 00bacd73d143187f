// Reading a rendered picture's pixels by channel.
#pragma once

#include "picture/pixels.h"

#include <cstddef>
#include <cstdint>

struct Channels {
    int Alpha;
    int Red;
    int Green;
    int Blue;
};

// Keep x within 0 to Width - 1: at() checks only the whole buffer, so in a 4-wide picture (4, 0)
// reads pixel (0, 1).
inline Channels PixelAt(const picture::Pixels& pixels, int x, int y) {
    const std::uint32_t argb =
        pixels.Argb.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.Width) +
                       static_cast<std::size_t>(x));
    // Channels come back as stored, still premultiplied: 0x80000080 gives alpha 128 and blue 128,
    // not 255.
    return {int(argb >> 24), int(argb >> 16 & 0xff), int(argb >> 8 & 0xff), int(argb & 0xff)};
}
