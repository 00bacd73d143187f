#include "animation_fixture.h"

#include <gtest/gtest.h>

namespace animation {
namespace {

using testing::AnimationFixture;
using testing::Panel;
using testing::TimerStart;

class SelectCurveTest : public AnimationFixture {};

// A choice writes the caption, starts the timer and takes the curve, in that order.
TEST_F(SelectCurveTest, WritesCaptionThenStartsTimer) {
    const std::string_view captions[] = {"f=Sin(x)", "f=tg(x)", "f=Sin(x)+|sin(x)|",
                                         "f=cos(x)*cos(x)-cos(x)"};
    for (std::int32_t kind = 1; kind <= 4; ++kind) {
        SelectCurve(State, View, kind);
        EXPECT_EQ(View.TakeCalls(),
                  (std::vector{Panel(0, std::string(captions[kind - 1])), TimerStart()}));
        EXPECT_EQ(State.CurveKind, kind);
    }
}

// The first curve starts from x = 0 where start-up left it; its first tick uses 0.03 * Speed.
TEST_F(SelectCurveTest, FirstCurveStartsAtZero) {
    Choose(3);
    EXPECT_EQ(State.ArgX, 0.0);
    TickOnce();
    EXPECT_DOUBLE_EQ(State.ArgX, 0.03);
}

// Only the four menu items call this; any other number must leave everything untouched.
TEST_F(SelectCurveTest, IgnoresNumbersOutsideCatalogue) {
    for (const std::int32_t kind : {0, 5, -1}) {
        SelectCurve(State, View, kind);
    }
    EXPECT_TRUE(View.Calls.empty());
    EXPECT_EQ(State.CurveKind, 0);
}

} // namespace
} // namespace animation
