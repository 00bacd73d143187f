#include "animation/arithmetic.h"
#include "animation/curve_catalogue.h"
#include "animation/operations.h"
#include "animation_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace animation {
namespace {

using testing::AnimationFixture;
using testing::Fill;
using testing::Panel;
using testing::RecordingView;
using testing::TickCalls;

constexpr Colour Red = 0x0000FF;
constexpr Colour Purple = 0x800080;

struct DesignTick {
    int Number;
    bool Wiped;
    std::int32_t DotX, DotY;
    std::int32_t Left, Top;
    double ArgX;
};

class DesignSizeTick : public AnimationFixture, public ::testing::WithParamInterface<DesignTick> {};

// Curve 1 at speed 1 from start-up: the first steps, the last step before the edge, the two-tick
// wrap (wipe, dot at the right, then wipe again and jump left) and the resumed pass.
TEST_P(DesignSizeTick, ProducesDesignedCalls) {
    const DesignTick& expected = GetParam();
    Choose(1);

    const std::vector<testing::Call> calls = TickUntil(expected.Number);

    EXPECT_EQ(calls, TickCalls(expected.Wiped, expected.DotX, expected.DotY, Red, expected.Left,
                               expected.Top, 1));
    EXPECT_NEAR(State.ArgX, expected.ArgX, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Curve1Speed1, DesignSizeTick,
                         ::testing::Values(DesignTick{1, false, -1, 241, 1, 243, 0.03},
                                           DesignTick{2, false, -1, 241, 1, 243, 0.06},
                                           DesignTick{3, false, 0, 242, 2, 244, 0.09},
                                           DesignTick{1080, false, 646, 257, 648, 259, 32.40},
                                           DesignTick{1081, true, 647, 257, 649, 259, 1.0},
                                           DesignTick{1082, true, 19, 257, 21, 259, 1.0},
                                           DesignTick{1083, false, 19, 257, 21, 259, 1.03}),
                         [](const auto& info) {
                             return "Tick" + std::to_string(info.param.Number);
                         });

class TickTest : public AnimationFixture {};

// The designed pen heights, kept as reals between ticks.
TEST_F(TickTest, KeepsUnroundedPenHeight) {
    Choose(1);
    TickOnce();
    EXPECT_NEAR(State.PenY, 242.59991, 1e-5);
    TickOnce();
    EXPECT_NEAR(State.PenY, 243.19928, 1e-5);
    TickUntil(1081);
    EXPECT_NEAR(State.PenY, 258.82942, 1e-5);
}

// Keys pressed before the first curve set the pace in advance: three `r` make speed 4, so the
// first tick advances x by 0.12.
TEST_F(TickTest, SpeedSetBeforeFirstCurveActsOnFirstTick) {
    Type(U"rrr");
    Choose(1);

    const auto calls = TickOnce();

    EXPECT_DOUBLE_EQ(State.ArgX, 0.12);
    EXPECT_EQ(calls.back(), Panel(3, "Скорость=4"));
}

// Curve 2 after a wrap passes x = 1.57 close to pi/2: the pen goes tens of thousands of pixels
// below the window and the panel shows it.
TEST_F(TickTest, TangentAfterWrapReachesTensOfThousands) {
    Choose(2);
    TickUntil(1082); // the second tick of the wrap sets x to 1.0
    ASSERT_DOUBLE_EQ(State.ArgX, 1.0);

    TickUntil(1082 + 19);

    EXPECT_NEAR(State.ArgX, 1.57, 1e-12);
    EXPECT_EQ(View.Top, 25357);
}

// On the first pass from x = 0 the tangent throws the pen far down at 1.56 and far up at 1.59.
TEST_F(TickTest, TangentFirstPassSwingsBothWays) {
    Choose(2);
    TickUntil(52);
    EXPECT_NEAR(State.PenY - State.BaseY, 1852.4, 1.0);
    TickUntil(53);
    EXPECT_NEAR(State.PenY - State.BaseY, -1041.4, 1.0);
}

struct ResizeCase {
    const char* Name;
    int TicksBefore;
    RecordingView::Size Outer;
    double BaseY; // half the new outer height, less the lift
};

class WrapAfterResize : public AnimationFixture,
                        public ::testing::WithParamInterface<ResizeCase> {};

// The wrap test and the baseline follow the outer size at the moment of the tick: no wipe while
// the picture's left edge plus 100 stays within the new width, a wipe on the first tick past it,
// at once when the window shrank behind the pen.
TEST_P(WrapAfterResize, WrapsAtTheNewWidth) {
    const ResizeCase& resize = GetParam();
    Choose(1);
    TickUntil(resize.TicksBefore);
    View.Outer = resize.Outer;

    for (int tick = resize.TicksBefore + 1; View.Left + 100 <= resize.Outer.Width; ++tick) {
        const auto calls = TickUntil(tick);
        ASSERT_NE(calls.front(), Fill()) << "tick " << tick;
    }
    const auto wrapping = TickOnce();

    EXPECT_EQ(wrapping.front(), Fill());
    EXPECT_EQ(State.BaseY, resize.BaseY);
    EXPECT_EQ(State.ArgX, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Resizes, WrapAfterResize,
                         ::testing::Values(ResizeCase{"GrownWider", 1080, {1000, 800}, 370.0},
                                           ResizeCase{"ShrunkBehindThePen", 500, {300, 200}, 70.0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A run of the animation beside the fixture's, to compare with.
struct TwinRun {
    TwinRun() {
        StartAnimation(State, View);
        SelectCurve(State, View, 1);
    }
    void TickOnce() { Tick(State, View); }

    AnimationState State;
    RecordingView View;
};

// A nudge moves the pen for the rest of the pass, against a twin run without it; the wrap
// forgets it.
TEST_F(TickTest, NudgesLastUntilTheNextWrap) {
    TwinRun twin;
    Choose(1);
    for (int tick = 1; tick <= 10; ++tick) {
        TickUntil(tick);
        twin.TickOnce();
    }
    Type(U"d");
    TickOnce();
    twin.TickOnce();
    EXPECT_EQ(View.Left, twin.View.Left + 1);
    EXPECT_EQ(View.Top, twin.View.Top);

    Type(U"s");
    TickOnce();
    twin.TickOnce();
    EXPECT_EQ(State.NudgeX, 0);
    EXPECT_EQ(State.NudgeY, 0.0);
    EXPECT_EQ(View.Left, twin.View.Left + 1);
    EXPECT_EQ(View.Top, twin.View.Top + 1);

    while (Ticks < 1082) {
        TickOnce();
        twin.TickOnce();
    }

    EXPECT_EQ(View.Left, twin.View.Left);
    EXPECT_EQ(View.Top, twin.View.Top);
    EXPECT_EQ(State.DriftX, 0);
    EXPECT_EQ(State.BaseY, 242.0);
}

// Enough `a` presses take the pen off the left edge: negative X, a dot off the surface, no wrap.
TEST_F(TickTest, PenLeftOfWindowShowsNegativeX) {
    Choose(1);
    Type(U"rrrrr");
    for (int tick = 0; tick < 20; ++tick) {
        Type(U"a");
        TickOnce();
    }
    const auto calls = TickOnce();

    EXPECT_LT(View.Left, 0);
    EXPECT_NE(calls.front(), Fill());
    EXPECT_EQ(calls[3], Panel(1, "X=" + std::to_string(View.Left)));
}

// Choosing another curve mid-run changes only the formula and colour: the pen jumps vertically
// at the same x, nothing is reset and the old dots stay.
TEST_F(TickTest, CurveChangeMidRunJumpsToNewCurve) {
    Choose(1);
    TickUntil(300);
    const AnimationState before = State;

    SelectCurve(State, View, 4);
    EXPECT_EQ(View.TakeCalls(),
              (std::vector{Panel(0, "f=cos(x)*cos(x)-cos(x)"), testing::TimerStart()}));
    EXPECT_EQ(State.ArgX, before.ArgX);
    EXPECT_EQ(State.BaseY, before.BaseY);
    EXPECT_EQ(State.DriftX, before.DriftX);
    EXPECT_EQ(State.PenLeft, before.PenLeft);

    const auto calls = TickOnce();
    const std::int32_t top = Round(CurveCosCos(State.ArgX) + State.BaseY);
    EXPECT_EQ(calls, TickCalls(false, State.PenLeft - 2, top - 2, Purple, State.PenLeft, top, 1));
}

// Choosing the curve already drawn only rewrites its caption: the run goes on as if untouched.
TEST_F(TickTest, SameCurveAgainChangesNothing) {
    Choose(1);
    TickUntil(300);
    testing::RecordingView twinView = View;
    AnimationState twin = State;

    SelectCurve(State, View, 1);
    EXPECT_EQ(View.TakeCalls(), (std::vector{Panel(0, "f=Sin(x)"), testing::TimerStart()}));

    const auto calls = TickOnce();
    Tick(twin, twinView);
    EXPECT_EQ(calls, twinView.TakeCalls());
    EXPECT_EQ(State.PenY, twin.PenY);
}

// Before any curve is chosen a tick moves nothing and plots nothing, yet still writes panels.
TEST_F(TickTest, WithoutCurveOnlyPanelsAreWritten) {
    const auto calls = TickOnce();
    EXPECT_EQ(calls, (std::vector{Panel(1, "X=0"), Panel(2, "Y=242"), Panel(3, "Скорость=1")}));
}

} // namespace
} // namespace animation
