// The four things that happen to the animation: start-up, a curve choice, a tick and a key.
#pragma once

#include "animation/animation_state.h"
#include "animation/animation_view.h"

#include <cstdint>

namespace animation {

// Once, when the window exists and before it is first shown.
void StartAnimation(AnimationState& state, AnimationView& view);

// The user picked curve 1 to 4 from the menu.
void SelectCurve(AnimationState& state, AnimationView& view, std::int32_t kind);

// One step of the pen along the chosen curve; allocates nothing.
void Tick(AnimationState& state, AnimationView& view);

// One typed character, after keyboard layout and shift; only six lowercase Latin letters act.
void HandleKey(AnimationState& state, char32_t character);

} // namespace animation
