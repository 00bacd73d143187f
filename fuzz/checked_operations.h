// The four operations of the core, each followed by checks of what it promises.
#pragma once

#include "animation/animation_state.h"
#include "checking_view.h"

#include <cstdint>

namespace fuzz {

void CheckedStart(animation::AnimationState& state, CheckingView& view);
void CheckedKey(animation::AnimationState& state, char32_t character);
void CheckedSelect(animation::AnimationState& state, CheckingView& view, std::int32_t kind);
void CheckedTick(animation::AnimationState& state, CheckingView& view);

} // namespace fuzz
