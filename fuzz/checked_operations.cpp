#include "checked_operations.h"

#include "animation/arithmetic.h"
#include "animation/baseline.h"
#include "animation/curve_catalogue.h"
#include "animation/operations.h"
#include "animation/status_texts.h"
#include "require.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <string_view>

namespace fuzz {
namespace {

using animation::AnimationState;

// Bit for bit, so that a NaN or a negative zero appearing where none was counts as a change.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Same(const AnimationState& a, const AnimationState& b) {
    return a.CurveKind == b.CurveKind && a.PenLeft == b.PenLeft && a.DriftX == b.DriftX &&
           a.NudgeX == b.NudgeX && a.Speed == b.Speed && Same(a.ArgX, b.ArgX) &&
           Same(a.PenY, b.PenY) && Same(a.BaseY, b.BaseY) && Same(a.NudgeY, b.NudgeY);
}

void RequireSpeedInRange(const AnimationState& state) {
    Require(state.Speed >= 1 && state.Speed <= 6, "the speed stays within 1 to 6");
}

// The prefix, then the number in plain decimal: a minus sign only when negative, no leading
// zeros, nothing after the digits. Formatted by printf, apart from the core's own way.
void RequirePanel(const CheckingView& view, int panel, std::string_view prefix,
                  std::int32_t number) {
    Require(view.PanelWrites[static_cast<std::size_t>(panel)] == 1,
            "a tick writes each number panel once");
    std::array<char, 64> expected{};
    const int length = std::snprintf(expected.data(), expected.size(), "%.*s%" PRId32,
                                     static_cast<int>(prefix.size()), prefix.data(), number);
    Require(view.PanelTexts[static_cast<std::size_t>(panel)] ==
                std::string_view(expected.data(), static_cast<std::size_t>(length)),
            "a number panel shows its prefix and the decimal of its number");
}

// What one of the six steering letters does to a state; any other character changes nothing.
AnimationState Steered(AnimationState state, char32_t character) {
    switch (character) {
    case U'a':
        state.NudgeX = -state.Speed;
        break;
    case U'd':
        state.NudgeX = state.Speed;
        break;
    case U'e':
        state.Speed = std::max(state.Speed - 1, 1);
        break;
    case U'r':
        state.Speed = std::min(state.Speed + 1, 6);
        break;
    case U's':
        state.NudgeY = state.Speed;
        break;
    case U'w':
        state.NudgeY = -state.Speed;
        break;
    default:
        break;
    }
    return state;
}

} // namespace

void CheckedStart(AnimationState& state, CheckingView& view) {
    view.Forget();
    animation::StartAnimation(state, view);
    RequireSpeedInRange(state);
    Require(state.CurveKind == 0 && state.PenLeft == 0 && state.DriftX == 0,
            "start-up leaves the pen at the left with no curve");
    Require(Same(state.BaseY, animation::BaselineFor(view.Outer.Height)),
            "start-up puts the baseline above the middle");
    Require(view.Top == animation::Round(state.BaseY), "start-up puts the picture on the baseline");
    Require(view.PanelWrites[animation::CreditPanel] == 1 &&
                view.PanelTexts[animation::CreditPanel] == animation::CreditLine,
            "start-up writes the credit line");
}

void CheckedKey(AnimationState& state, char32_t character) {
    const AnimationState expected = Steered(state, character);
    animation::HandleKey(state, character);
    Require(Same(state, expected), "only a, d, e, r, s and w steer, each in its own way");
    RequireSpeedInRange(state);
}

void CheckedSelect(AnimationState& state, CheckingView& view, std::int32_t kind) {
    const AnimationState before = state;
    view.Forget();
    animation::SelectCurve(state, view, kind);
    const animation::CurveEntry* curve = animation::FindCurve(kind);
    if (curve == nullptr) {
        Require(Same(state, before) && view.Calls == 0, "a curve number outside 1 to 4 is ignored");
        return;
    }
    AnimationState chosen = before;
    chosen.CurveKind = kind;
    Require(Same(state, chosen), "a curve choice changes the curve only");
    Require(view.Calls == 2 && view.TimerStarts == 1 &&
                view.PanelWrites[animation::CaptionPanel] == 1 &&
                view.PanelTexts[animation::CaptionPanel] == curve->Caption,
            "a curve choice writes its caption and starts the timer");
}

void CheckedTick(AnimationState& state, CheckingView& view) {
    const AnimationState before = state;
    // Widened, since the picture may be anywhere in the 32-bit range.
    const bool wrapDue = std::int64_t{view.Left} + 100 > view.Outer.Width;
    view.Forget();
    animation::Tick(state, view);

    RequireSpeedInRange(state);
    Require(state.Speed == before.Speed && state.CurveKind == before.CurveKind,
            "a tick keeps speed and curve");
    Require(view.Fills == (wrapDue ? 1 : 0),
            "a tick wipes exactly when the picture's left edge + 100 exceeds the outer width");
    if (wrapDue) {
        Require(state.ArgX == 1.0 && state.DriftX == 0, "a wipe restarts x at 1 with no drift");
        Require(Same(state.BaseY, animation::BaselineFor(view.Outer.Height)),
                "a wipe puts the baseline back above the middle");
    } else {
        Require(state.ArgX > before.ArgX, "x grows on every tick without a wipe");
        Require(state.DriftX == animation::WrappingAdd(before.DriftX, before.NudgeX),
                "the drift takes up the waiting nudge");
    }
    Require(state.NudgeX == 0 && Same(state.NudgeY, 0.0), "a nudge acts on one tick only");

    if (const animation::CurveEntry* curve = animation::FindCurve(state.CurveKind)) {
        const std::int32_t top = animation::Round(state.PenY);
        Require(view.Left == state.PenLeft && view.Top == top,
                "after a tick the picture is at (PenLeft, Round(PenY))");
        Require(view.Dots == 1 && view.LatestDot.X == animation::WrappingAdd(state.PenLeft, -2) &&
                    view.LatestDot.Y == animation::WrappingAdd(top, -2) &&
                    view.LatestDot.DotColour == curve->DotColour,
                "a tick plots one dot of the curve's colour at the pen's tip");
    } else {
        Require(view.Dots == 0 && view.Moves == 0, "before a curve is chosen nothing is drawn");
    }
    RequirePanel(view, animation::XPanel, animation::XPrefix, view.Left);
    RequirePanel(view, animation::YPanel, animation::YPrefix, view.Top);
    RequirePanel(view, animation::SpeedPanel, animation::SpeedPrefix, state.Speed);
    Require(view.PanelWrites[animation::CaptionPanel] == 0 &&
                view.PanelWrites[animation::CreditPanel] == 0,
            "a tick leaves caption and credit alone");
}

} // namespace fuzz
