#include "animation/arithmetic.h"
#include "animation/baseline.h"
#include "animation/constants.h"
#include "animation/operations.h"
#include "animation/status_texts.h"

namespace animation {

void StartAnimation(AnimationState& state, AnimationView& view) {
    const double baseline = BaselineFor(view.OuterHeight());
    view.SetPictureTop(Round(baseline));
    state.Speed = SlowestSpeed;
    view.SetPanelText(CreditPanel, CreditLine);
    state.PenLeft = 0;
    state.BaseY = baseline;
    state.DriftX = 0;
}

} // namespace animation
