// A started animation at the design size, and ways to drive it.
#pragma once

#include "animation/operations.h"
#include "tests/fakes/recording_view.h"

#include <gtest/gtest.h>

#include <string_view>

namespace animation::testing {

class AnimationFixture : public ::testing::Test {
protected:
    AnimationFixture() {
        StartAnimation(State, View);
        View.TakeCalls();
    }

    void Choose(std::int32_t kind) {
        SelectCurve(State, View, kind);
        View.TakeCalls();
    }

    void Type(std::u32string_view characters) {
        for (const char32_t character : characters) {
            HandleKey(State, character);
        }
    }

    // Runs ticks until `count` have run since start-up; returns the calls of the last one.
    std::vector<Call> TickUntil(int count) {
        while (Ticks < count) {
            View.TakeCalls();
            Tick(State, View);
            ++Ticks;
        }
        return View.TakeCalls();
    }

    std::vector<Call> TickOnce() { return TickUntil(Ticks + 1); }

    AnimationState State;
    RecordingView View;
    int Ticks = 0;
};

// The calls of an ordinary tick: dot, picture move, then the three panels.
inline std::vector<Call> TickCalls(bool wiped, std::int32_t dotX, std::int32_t dotY, Colour colour,
                                   std::int32_t left, std::int32_t top, std::int32_t speed) {
    std::vector<Call> calls;
    if (wiped) {
        calls.push_back(Fill());
    }
    calls.push_back(Dot(dotX, dotY, colour));
    calls.push_back(MoveLeft(left));
    calls.push_back(MoveTop(top));
    calls.push_back(Panel(1, "X=" + std::to_string(left)));
    calls.push_back(Panel(2, "Y=" + std::to_string(top)));
    calls.push_back(Panel(3, "Скорость=" + std::to_string(speed)));
    return calls;
}

} // namespace animation::testing
