// The pen picture both back ends show: its tip marks the dot being drawn, so the tip must
// cover the picture's corner at every density, and a denser screen must show the same pen.
#include "pixel_access.h"
#include "window/pen_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int Width = 90;
constexpr int Height = 72;
constexpr double Ratios[] = {1.0, 1.25, 1.5, 2.0};

// The pen's writing tip sits on the top-left pixel, so that pixel is fully covered; the
// corners the pen lies away from are clear, so the trail shows there.
TEST(PenPicture, TipCoversTheTopLeftPixelAndTheFarCornersAreClear) {
    for (double ratio : Ratios) {
        SCOPED_TRACE(ratio);
        const picture::Pixels pixels = PenPicture().Rendered(Width, Height, ratio);
        ASSERT_EQ(pixels.Width, static_cast<int>(std::ceil(Width * ratio)));
        EXPECT_EQ(PixelAt(pixels, 0, 0).Alpha, 255);
        EXPECT_EQ(PixelAt(pixels, 0, pixels.Height - 1).Alpha, 0) << "bottom left";
        EXPECT_EQ(PixelAt(pixels, pixels.Width - 1, 0).Alpha, 0) << "top right";
    }
}

// Antialiased, as Wine's GDI+ would not draw it: the pen's rim has partly covered pixels.
TEST(PenPicture, EdgesArePartlyCovered) {
    const picture::Pixels pixels = PenPicture().Rendered(Width, Height, 1);
    int partly = 0;
    for (std::uint32_t argb : pixels.Argb) {
        const std::uint32_t alpha = argb >> 24;
        partly += alpha > 0 && alpha < 255 ? 1 : 0;
    }
    // The rim runs about twice the pen's length of 109 pixels.
    EXPECT_GT(partly, 150);
}

// At 2x the pen has the 1x shape: each 2 x 2 block, averaged, is close to the 1x pixel.
TEST(PenPicture, DoubleDensityHasTheSameShape) {
    const picture::Pixels single = PenPicture().Rendered(Width, Height, 1);
    const picture::Pixels twice = PenPicture().Rendered(Width, Height, 2);
    ASSERT_EQ(twice.Width, 2 * Width);
    ASSERT_EQ(twice.Height, 2 * Height);
    int largest = 0;
    long total = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Channels one = PixelAt(single, x, y);
            const Channels blocks[] = {
                PixelAt(twice, 2 * x, 2 * y), PixelAt(twice, 2 * x + 1, 2 * y),
                PixelAt(twice, 2 * x, 2 * y + 1), PixelAt(twice, 2 * x + 1, 2 * y + 1)};
            const auto averaged = [&blocks](int Channels::*channel) {
                int sum = 0;
                for (const Channels& block : blocks) {
                    sum += block.*channel;
                }
                return (sum + 2) / 4;
            };
            for (int Channels::*channel :
                 {&Channels::Alpha, &Channels::Red, &Channels::Green, &Channels::Blue}) {
                const int difference = std::abs(averaged(channel) - one.*channel);
                largest = std::max(largest, difference);
                total += difference;
            }
        }
    }
    EXPECT_LE(largest, 40);
    EXPECT_LT(double(total) / (Width * Height * 4), 1.0);
}

} // namespace
