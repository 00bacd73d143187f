#include "animation/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace animation {
namespace {

using Limits = std::numeric_limits<std::int32_t>;

struct RoundCase {
    long double Value;
    std::int32_t Expected;
};

class RoundTest : public ::testing::TestWithParam<RoundCase> {};

// Halves go to the even neighbour, and curve 2's huge values give a defined, saturated result.
TEST_P(RoundTest, GivesNearestWithHalvesToEvenAndSaturates) {
    EXPECT_EQ(Round(GetParam().Value), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTest,
    ::testing::Values(RoundCase{0.0L, 0}, RoundCase{0.6L, 1}, RoundCase{1.2L, 1},
                      RoundCase{0.5L, 0}, RoundCase{1.5L, 2}, RoundCase{2.5L, 2},
                      RoundCase{3.5L, 4}, RoundCase{-0.5L, 0}, RoundCase{-0.6L, -1},
                      RoundCase{-1.5L, -2}, RoundCase{-2.5L, -2}, RoundCase{242.59991L, 243},
                      RoundCase{-12.4L, -12}, RoundCase{2147483646.5L, Limits::max() - 1},
                      RoundCase{2147483647.4L, Limits::max()},
                      RoundCase{2147483647.5L, Limits::max()}, RoundCase{1e300L, Limits::max()},
                      RoundCase{-2147483648.4L, Limits::min()},
                      RoundCase{-2147483648.5L, Limits::min()}, RoundCase{-1e300L, Limits::min()},
                      RoundCase{HUGE_VALL, Limits::max()}, RoundCase{-HUGE_VALL, Limits::min()},
                      RoundCase{std::nanl(""), 0}));

// Sums of pixel positions wrap as two's complement instead of overflowing.
TEST(WrappingAdd, WrapsAtTheLimits) {
    EXPECT_EQ(WrappingAdd(2, -3), -1);
    EXPECT_EQ(WrappingAdd(Limits::max(), 1), Limits::min());
    EXPECT_EQ(WrappingAdd(Limits::min(), -2), Limits::max() - 1);
}

} // namespace
} // namespace animation
