#include "animation/operations.h"
#include "tests/fakes/recording_view.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace animation {
namespace {

// A million ticks with random keys, curve changes and resizes: the speed never leaves 1 to 6,
// every tick whose picture has passed the limit wipes and restarts x, no other tick wipes, and
// (under the sanitizers) no arithmetic goes undefined, curve 2's poles included.
TEST(LongRun, KeepsInvariantsOverAMillionTicks) {
    AnimationState state;
    testing::RecordingView view;
    view.Logging = false;
    StartAnimation(state, view);
    SelectCurve(state, view, 1);

    std::mt19937 random(20261222);
    constexpr std::array<char32_t, 10> Keys{U'a', U'd', U'e', U'r', U's',
                                            U'w', U'A', U'ф', U' ', U'r'};
    for (int tick = 0; tick < 1'000'000; ++tick) {
        const unsigned event = random() % 64;
        if (event < 8) {
            HandleKey(state, Keys[random() % Keys.size()]);
        } else if (event == 8) {
            SelectCurve(state, view, static_cast<std::int32_t>(random() % 4 + 1));
        } else if (event == 9 && random() % 64 == 0) {
            view.Outer = {static_cast<std::int32_t>(random() % 3000),
                          static_cast<std::int32_t>(random() % 2000)};
        }
        ASSERT_GE(state.Speed, 1);
        ASSERT_LE(state.Speed, 6);

        const bool mustWrap = std::int64_t{view.Left} + 100 > view.Outer.Width;
        view.Fills = 0;
        Tick(state, view);
        ASSERT_EQ(view.Fills, mustWrap ? 1 : 0) << "tick " << tick;
        if (mustWrap) {
            ASSERT_EQ(state.ArgX, 1.0);
            ASSERT_EQ(state.DriftX, 0);
        }
        ASSERT_EQ(view.Left, state.PenLeft);
    }
}

} // namespace
} // namespace animation
