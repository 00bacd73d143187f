#include "animation/curve_catalogue.h"
#include "animation/operations.h"
#include "animation/status_texts.h"

namespace animation {

void SelectCurve(AnimationState& state, AnimationView& view, std::int32_t kind) {
    const CurveEntry* curve = FindCurve(kind);
    if (curve == nullptr) {
        return;
    }
    view.SetPanelText(CaptionPanel, curve->Caption);
    view.StartTimer();
    state.CurveKind = kind;
}

} // namespace animation
