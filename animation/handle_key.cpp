#include "animation/constants.h"
#include "animation/operations.h"

namespace animation {

void HandleKey(AnimationState& state, char32_t character) {
    switch (character) {
    case U'a':
        state.NudgeX = -state.Speed;
        break;
    case U'd':
        state.NudgeX = state.Speed;
        break;
    case U'e':
        if (state.Speed != SlowestSpeed) {
            --state.Speed;
        }
        break;
    case U'r':
        if (state.Speed != FastestSpeed) {
            ++state.Speed;
        }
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
}

} // namespace animation
