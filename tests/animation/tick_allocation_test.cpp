// Counts every heap allocation, so that a tick can be shown to make none.
#include "animation/operations.h"
#include "measure/allocation_count.h"
#include "tests/fakes/recording_view.h"

#include <gtest/gtest.h>

namespace animation {
namespace {

// The tick runs 64 times a second for as long as the program is open; it builds its status
// texts on the stack, through wraps and with every curve.
TEST(TickAllocation, AllocatesNothing) {
    AnimationState state;
    testing::RecordingView view;
    view.Logging = false;
    StartAnimation(state, view);

    const AllocationCount before = AllocationsSoFar();
    for (std::int32_t kind = 1; kind <= 4; ++kind) {
        SelectCurve(state, view, kind);
        HandleKey(state, U'r');
        for (int tick = 0; tick < 2000; ++tick) {
            Tick(state, view);
        }
    }
    const AllocationCount allocations = AllocationsSoFar() - before;

    EXPECT_EQ(allocations.ByNew, 0u);
    EXPECT_EQ(allocations.Blocks, 0u);
    EXPECT_GT(view.Fills, 0);
}

} // namespace
} // namespace animation

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
