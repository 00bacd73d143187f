// Stops the run at the first broken promise, so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline void Require(bool holds, std::string_view promise) {
    if (!holds) {
        std::fprintf(stderr, "animation_fuzzer: broken: %.*s\n", static_cast<int>(promise.size()),
                     promise.data());
        std::abort();
    }
}

} // namespace fuzz
