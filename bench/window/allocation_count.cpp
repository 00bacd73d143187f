// Qt allocates through malloc (strings, regions) as well as through operator new (events,
// private objects), so both are replaced. The replacements forward to glibc's own allocator,
// which keeps every block compatible with glibc's free. Only the counting thread's calls are
// counted: the toolkit's other threads allocate at the same time.
#include "bench/window/allocation_count.h"

#include <cstddef>
#include <cstdlib>
#include <new>

extern "C" {
// glibc's allocator under its own names, which it exports for replacements like these; the names
// are reserved because they are glibc's.
// NOLINTBEGIN(bugprone-reserved-identifier)
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
// NOLINTEND(bugprone-reserved-identifier)
}

namespace {

thread_local AllocationCount Counted;

void CountBlock() {
    ++Counted.Blocks;
}

} // namespace

extern "C" void* malloc(std::size_t size) noexcept {
    CountBlock();
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    CountBlock();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept {
    CountBlock();
    return __libc_realloc(block, size);
}

void* operator new(std::size_t size) {
    ++Counted.ByNew;
    // The block itself comes from malloc above, which counts it.
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

AllocationCount AllocationsSoFar() {
    return Counted;
}
