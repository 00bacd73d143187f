// Counts every heap allocation of the process, so that a tick can be shown to make none.
#include "animation/operations.h"
#include "tests/fakes/recording_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
std::size_t AllocationCount = 0;
}

void* operator new(std::size_t size) {
    ++AllocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace animation {
namespace {

// The tick runs 64 times a second for as long as the program is open; it builds its status
// texts on the stack, through wraps and with every curve.
TEST(TickAllocation, AllocatesNothing) {
    AnimationState state;
    testing::RecordingView view;
    view.Logging = false;
    StartAnimation(state, view);

    const std::size_t before = AllocationCount;
    for (std::int32_t kind = 1; kind <= 4; ++kind) {
        SelectCurve(state, view, kind);
        HandleKey(state, U'r');
        for (int tick = 0; tick < 2000; ++tick) {
            Tick(state, view);
        }
    }
    const std::size_t allocations = AllocationCount - before;

    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(view.Fills, 0);
}

} // namespace
} // namespace animation

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
