// Counts the heap allocations the calling thread makes between a start and a stop.
#pragma once

#include <cstdint>

struct AllocationCount {
    std::uint64_t Blocks = 0; // every allocation, C and C++ alike
    std::uint64_t ByNew = 0;  // those of them made through operator new
};

void StartCountingAllocations();
AllocationCount StopCountingAllocations();
