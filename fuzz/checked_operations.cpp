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
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace fuzz {
namespace {

using animation::AnimationState;
using animation::testing::Call;
using Calls = std::vector<Call>;

constexpr int PanelCount = 5;

// Bit for bit, so that a NaN or a negative zero appearing where none was counts as a change.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Cleared rather than taken, so that the log keeps its room from one operation to the next.
void Forget(RecordingView& view) {
    view.Calls.clear();
}

// What the operation just run asked of the view; every panel it named is one of the five.
const Calls& CallsMade(const RecordingView& view) {
    for (const Call& call : view.Calls) {
        Require(call.What != Call::Kind::SetPanelText || (call.X >= 0 && call.X < PanelCount),
                "a panel number lies within 0 to 4");
    }
    return view.Calls;
}

std::ptrdiff_t CountOf(const Calls& calls, Call::Kind kind) {
    return std::ranges::count(calls, kind, &Call::What);
}

auto WriteTo(int panel) {
    return [panel](const Call& call) {
        return call.What == Call::Kind::SetPanelText && call.X == panel;
    };
}

std::ptrdiff_t WritesOf(const Calls& calls, int panel) {
    return std::ranges::count_if(calls, WriteTo(panel));
}

// The text of the panel's one write; none unless it was written exactly once.
std::optional<std::string_view> OnlyTextOf(const Calls& calls, int panel) {
    if (WritesOf(calls, panel) != 1) {
        return std::nullopt;
    }
    return std::ranges::find_if(calls, WriteTo(panel))->Text;
}

void RequireSpeedInRange(const AnimationState& state) {
    Require(state.Speed >= 1 && state.Speed <= 6, "the speed stays within 1 to 6");
}

// The prefix, then the number in plain decimal: a minus sign only when negative, no leading
// zeros, nothing after the digits. Formatted by printf, apart from the core's own way.
void RequirePanel(const Calls& calls, int panel, std::string_view prefix, std::int32_t number) {
    const std::optional<std::string_view> text = OnlyTextOf(calls, panel);
    Require(text.has_value(), "a tick writes each number panel once");
    std::array<char, 64> expected{};
    const int length = std::snprintf(expected.data(), expected.size(), "%.*s%" PRId32,
                                     static_cast<int>(prefix.size()), prefix.data(), number);
    Require(*text == std::string_view(expected.data(), static_cast<std::size_t>(length)),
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

void CheckedStart(AnimationState& state, RecordingView& view) {
    Forget(view);
    animation::StartAnimation(state, view);
    const Calls& calls = CallsMade(view);
    RequireSpeedInRange(state);
    Require(state.CurveKind == 0 && state.PenLeft == 0 && state.DriftX == 0,
            "start-up leaves the pen at the left with no curve");
    Require(Same(state.BaseY, animation::BaselineFor(view.Outer.Height)),
            "start-up puts the baseline above the middle");
    Require(view.Top == animation::Round(state.BaseY), "start-up puts the picture on the baseline");
    Require(OnlyTextOf(calls, animation::CreditPanel) == animation::CreditLine,
            "start-up writes the credit line");
}

void CheckedKey(AnimationState& state, char32_t character) {
    const AnimationState expected = Steered(state, character);
    animation::HandleKey(state, character);
    Require(state == expected, "only a, d, e, r, s and w steer, each in its own way");
    RequireSpeedInRange(state);
}

void CheckedSelect(AnimationState& state, RecordingView& view, std::int32_t kind) {
    const AnimationState before = state;
    Forget(view);
    animation::SelectCurve(state, view, kind);
    const Calls& calls = CallsMade(view);
    const animation::CurveEntry* curve = animation::FindCurve(kind);
    if (curve == nullptr) {
        Require(state == before && calls.empty(), "a curve number outside 1 to 4 is ignored");
        return;
    }
    AnimationState chosen = before;
    chosen.CurveKind = kind;
    Require(state == chosen, "a curve choice changes the curve only");
    Require(calls.size() == 2 && CountOf(calls, Call::Kind::StartTimer) == 1 &&
                OnlyTextOf(calls, animation::CaptionPanel) == curve->Caption,
            "a curve choice writes its caption and starts the timer");
}

void CheckedTick(AnimationState& state, RecordingView& view) {
    const AnimationState before = state;
    // Widened, since the picture may be anywhere in the 32-bit range.
    const bool wrapDue = std::int64_t{view.Left} + 100 > view.Outer.Width;
    Forget(view);
    animation::Tick(state, view);
    const Calls& calls = CallsMade(view);

    RequireSpeedInRange(state);
    Require(state.Speed == before.Speed && state.CurveKind == before.CurveKind,
            "a tick keeps speed and curve");
    Require(CountOf(calls, Call::Kind::FillClient) == (wrapDue ? 1 : 0),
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
        Require(CountOf(calls, Call::Kind::PlotDot) == 1 &&
                    *std::ranges::find(calls, Call::Kind::PlotDot, &Call::What) ==
                        animation::testing::Dot(animation::WrappingAdd(state.PenLeft, -2),
                                                animation::WrappingAdd(top, -2), curve->DotColour),
                "a tick plots one dot of the curve's colour at the pen's tip");
    } else {
        Require(CountOf(calls, Call::Kind::PlotDot) == 0 &&
                    CountOf(calls, Call::Kind::SetPictureLeft) == 0 &&
                    CountOf(calls, Call::Kind::SetPictureTop) == 0,
                "before a curve is chosen nothing is drawn");
    }
    RequirePanel(calls, animation::XPanel, animation::XPrefix, view.Left);
    RequirePanel(calls, animation::YPanel, animation::YPrefix, view.Top);
    RequirePanel(calls, animation::SpeedPanel, animation::SpeedPrefix, state.Speed);
    Require(WritesOf(calls, animation::CaptionPanel) == 0 &&
                WritesOf(calls, animation::CreditPanel) == 0,
            "a tick leaves caption and credit alone");
}

} // namespace fuzz
