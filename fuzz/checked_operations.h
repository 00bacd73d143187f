// The four operations of the core, each followed by checks of what it promises.
#pragma once

#include "animation/animation_state.h"
#include "tests/fakes/recording_view.h"

#include <cstdint>

namespace fuzz {

using animation::testing::RecordingView;

void CheckedStart(animation::AnimationState& state, RecordingView& view);
void CheckedKey(animation::AnimationState& state, char32_t character);
void CheckedSelect(animation::AnimationState& state, RecordingView& view, std::int32_t kind);
void CheckedTick(animation::AnimationState& state, RecordingView& view);

} // namespace fuzz
