#include "animation/arithmetic.h"
#include "animation/baseline.h"
#include "animation/constants.h"
#include "animation/curve_catalogue.h"
#include "animation/operations.h"
#include "animation/status_texts.h"

#include <array>
#include <charconv>
#include <string_view>

namespace animation {
namespace {

// The prefix and the number in plain decimal, built on the stack: the tick allocates nothing.
void WritePanel(AnimationView& view, int panel, std::string_view prefix, std::int32_t number) {
    std::array<char, 32> text{};
    char* const digits = text.data() + prefix.copy(text.data(), prefix.size());
    char* const end = std::to_chars(digits, text.data() + text.size(), number).ptr;
    view.SetPanelText(panel,
                      std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

} // namespace

void Tick(AnimationState& state, AnimationView& view) {
    state.DriftX = WrappingAdd(state.DriftX, state.NudgeX);
    state.ArgX = static_cast<double>(state.ArgX + state.Speed * StepPerSpeed);
    state.PenLeft = WrappingAdd(Round(state.ArgX * CurveScale), state.DriftX);
    state.BaseY += state.NudgeY;

    // Widened so that a picture pushed towards the integer limit still compares truthfully.
    if (std::int64_t{view.PictureLeft()} + WrapMargin > view.OuterWidth()) {
        view.FillClient();
        state.BaseY = BaselineFor(view.OuterHeight());
        state.DriftX = 0;
        state.ArgX = RestartArgX;
    }

    if (const CurveEntry* curve = FindCurve(state.CurveKind)) {
        state.PenY = curve->Function(state.ArgX) + state.BaseY;
        const std::int32_t penTop = Round(state.PenY);
        view.PlotDot(WrappingAdd(state.PenLeft, -DotOffset), WrappingAdd(penTop, -DotOffset),
                     curve->DotColour);
        view.SetPictureLeft(state.PenLeft);
        view.SetPictureTop(penTop);
    }

    state.NudgeY = 0.0;
    state.NudgeX = 0;

    WritePanel(view, XPanel, XPrefix, view.PictureLeft());
    WritePanel(view, YPanel, YPrefix, view.PictureTop());
    WritePanel(view, SpeedPanel, SpeedPrefix, state.Speed);
}

} // namespace animation
