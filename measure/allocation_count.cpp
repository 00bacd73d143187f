// Libraries allocate through malloc (Qt's strings, regions) as well as through operator new
// (events, private objects), so both are counted. The replacements forward to glibc's own
// allocator, which keeps every block compatible with glibc's free. Only the counting thread's
// calls are counted: a toolkit's other threads allocate at the same time.
#include "measure/allocation_count.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

thread_local AllocationCount Counted;

void CountBlock() {
    ++Counted.Blocks;
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer owns malloc, so it cannot be replaced; it reports every block it hands out to
// hooks instead. Declared here since Debian's g++ installs no sanitizer headers; the name is
// reserved because it is the sanitizer's.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void* block, std::size_t size),
    void (*free_hook)(const volatile void* block));

namespace {

void CountHookedBlock(const volatile void*, std::size_t) {
    CountBlock();
}

// The sanitizer takes the hooks as a pair only.
void IgnoreFree(const volatile void*) {}

[[maybe_unused]] const int HooksInstalled =
    __sanitizer_install_malloc_and_free_hooks(CountHookedBlock, IgnoreFree);

} // namespace
#else
extern "C" {
// glibc's allocator under its own names, which it exports for replacements like these; the names
// are reserved because they are glibc's.
// NOLINTBEGIN(bugprone-reserved-identifier)
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
// NOLINTEND(bugprone-reserved-identifier)
}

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
#endif

void* operator new(std::size_t size) {
    ++Counted.ByNew;
    // The block itself comes from malloc, which counts it.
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
