#include "animation/operations.h"
#include "animation/status_texts.h"
#include "tests/fakes/recording_view.h"

#include <gtest/gtest.h>

namespace animation {
namespace {

using testing::MoveTop;
using testing::Panel;
using testing::RecordingView;

// Start-up sets the pen's height and the credit line, and leaves the rest for the first choice.
TEST(StartAnimation, PlacesPenAtDesignBaselineAndWritesCredit) {
    AnimationState state;
    RecordingView view;

    StartAnimation(state, view);

    EXPECT_EQ(view.TakeCalls(),
              (std::vector{MoveTop(242), Panel(CreditPanel, std::string(CreditLine))}));
    EXPECT_EQ(view.Left, 0);
    EXPECT_EQ(state.CurveKind, 0);
    EXPECT_EQ(state.PenLeft, 0);
    EXPECT_EQ(state.DriftX, 0);
    EXPECT_EQ(state.NudgeX, 0);
    EXPECT_EQ(state.Speed, 1);
    EXPECT_EQ(state.ArgX, 0.0);
    EXPECT_EQ(state.PenY, 0.0);
    EXPECT_EQ(state.BaseY, 242.0);
    EXPECT_EQ(state.NudgeY, 0.0);
}

// The baseline is kept as a real; only the picture's edge is rounded, a half to even.
TEST(StartAnimation, KeepsOddHeightBaselineUnrounded) {
    AnimationState state;
    RecordingView view;
    view.Outer.Height = 545; // 272.5 - 30 = 242.5

    StartAnimation(state, view);

    EXPECT_EQ(state.BaseY, 242.5);
    EXPECT_EQ(view.Top, 242);
}

// Keys typed before start-up are not lost: start-up does not touch the pending nudges.
TEST(StartAnimation, LeavesPendingNudgesAlone) {
    AnimationState state;
    state.NudgeX = -3;
    state.NudgeY = 4.0;
    RecordingView view;

    StartAnimation(state, view);

    EXPECT_EQ(state.NudgeX, -3);
    EXPECT_EQ(state.NudgeY, 4.0);
}

} // namespace
} // namespace animation
