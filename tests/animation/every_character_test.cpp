#include "animation/operations.h"
#include "tests/fakes/recording_view.h"

#include <gtest/gtest.h>

#include <string>

namespace animation {
namespace {

// A few more than the six show a fault and keep its report short.
constexpr std::size_t ReportLimit = 32;

// The characters from `first` to `last` that change a started state running curve 1 at
// speed 3, where both `e` and `r` can act; each is sent to its own copy of that state.
std::u32string ActingCharacters(char32_t first, char32_t last) {
    AnimationState started;
    testing::RecordingView view;
    StartAnimation(started, view);
    SelectCurve(started, view, 1);
    HandleKey(started, U'r');
    HandleKey(started, U'r');
    Tick(started, view);

    std::u32string acting;
    for (char32_t character = first;; ++character) {
        AnimationState state = started;
        HandleKey(state, character);
        if (state != started) {
            acting += character;
        }
        if (character == last || acting.size() == ReportLimit) {
            return acting;
        }
    }
}

// Of the whole Basic Multilingual Plane, surrogate values and noncharacters included, exactly
// the six steering letters act.
TEST(EveryCharacter, OnlySixOfTheBasicPlaneAct) {
    EXPECT_EQ(ActingCharacters(U'\0', 0xFFFF), U"adersw");
}

// The other planes, and values no code point has that a char32_t can still carry, do nothing.
TEST(EveryCharacter, NoneBeyondTheBasicPlaneActs) {
    EXPECT_EQ(ActingCharacters(0x10000, 0x10FFFF), U"");
    EXPECT_EQ(ActingCharacters(0x110000, 0x11FFFF), U"");
    EXPECT_EQ(ActingCharacters(0xFFFF0000, 0xFFFFFFFF), U"");
}

} // namespace
} // namespace animation
