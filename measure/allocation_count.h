// Counts the heap allocations the calling thread makes; the difference of two readings is what
// happened in between, so readings can nest.
#pragma once

#include <cstdint>

struct AllocationCount {
    std::uint64_t Blocks = 0; // every allocation, C and C++ alike
    std::uint64_t ByNew = 0;  // those of them made through operator new
};

AllocationCount AllocationsSoFar();

inline AllocationCount operator-(const AllocationCount& later, const AllocationCount& earlier) {
    return {later.Blocks - earlier.Blocks, later.ByNew - earlier.ByNew};
}
