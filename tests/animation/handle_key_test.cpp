#include "animation_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace animation {
namespace {

using testing::AnimationFixture;

struct KeyCase {
    std::u32string Typed;
    std::int32_t StartSpeed;
    std::int32_t Speed;
    std::int32_t NudgeX;
    double NudgeY;
};

class SteeringTest : public AnimationFixture {};

class KeyTest : public AnimationFixture, public ::testing::WithParamInterface<KeyCase> {};

// Exactly six lowercase Latin letters steer; speed stays within 1 to 6; nudges are assignments
// that carry the speed of the moment they are typed.
TEST_P(KeyTest, ChangesStateAsDesigned) {
    const KeyCase& key = GetParam();
    State.Speed = key.StartSpeed;

    Type(key.Typed);

    EXPECT_EQ(State.Speed, key.Speed);
    EXPECT_EQ(State.NudgeX, key.NudgeX);
    EXPECT_EQ(State.NudgeY, key.NudgeY);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(
        KeyCase{U"a", 3, 3, -3, 0.0}, KeyCase{U"d", 3, 3, 3, 0.0}, KeyCase{U"e", 3, 2, 0, 0.0},
        KeyCase{U"r", 3, 4, 0, 0.0}, KeyCase{U"s", 3, 3, 0, 3.0}, KeyCase{U"w", 3, 3, 0, -3.0},
        // the limits
        KeyCase{U"e", 1, 1, 0, 0.0}, KeyCase{U"r", 6, 6, 0, 0.0},
        KeyCase{U"eeeeeeee", 6, 1, 0, 0.0}, KeyCase{U"rrrrrrrr", 1, 6, 0, 0.0},
        // assignments, not sums; the last key of a direction wins
        KeyCase{U"aaa", 2, 2, -2, 0.0}, KeyCase{U"ad", 2, 2, 2, 0.0}, KeyCase{U"sw", 2, 2, 0, -2.0},
        KeyCase{U"wsdw", 4, 4, 4, -4.0},
        // a nudge keeps the speed it was typed at
        KeyCase{U"arr", 2, 4, -2, 0.0}, KeyCase{U"se", 5, 4, 0, 5.0},
        // Caps Lock, a Russian layout on the same keys, and other characters do nothing
        KeyCase{U"ADERSW", 3, 3, 0, 0.0}, KeyCase{U"фвукыц", 3, 3, 0, 0.0},
        KeyCase{U"ФВУКЫЦ", 3, 3, 0, 0.0},
        KeyCase{std::u32string{U'\0', U' ', U'\r', U'\x1b', U'x', U'1', U'\U0010FFFF', U'\uFF41'},
                3, 3, 0, 0.0}));

// A nudge acts on one tick only, and carries the speed level of its key even when the level
// changes before the tick.
TEST_F(SteeringTest, NudgeActsOnceWithSpeedOfItsKey) {
    Choose(1);
    TickUntil(10);
    Type(U"rra"); // speed 3, then the nudge
    Type(U"e");   // speed 2 before the tick

    TickOnce();
    EXPECT_EQ(State.DriftX, -3);
    TickOnce();
    EXPECT_EQ(State.DriftX, -3);
}

// Holding `a` down subtracts the speed on every tick that follows an auto-repeated character.
TEST_F(SteeringTest, HeldKeySubtractsSpeedEveryTick) {
    Choose(1);
    Type(U"rr");
    for (int tick = 0; tick < 5; ++tick) {
        Type(U"a");
        TickOnce();
    }
    EXPECT_EQ(State.DriftX, -15);
}

} // namespace
} // namespace animation
