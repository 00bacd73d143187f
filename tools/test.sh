#!/usr/bin/env bash
# Builds graphpen and runs every test twice: optimised, then under AddressSanitizer and
# UndefinedBehaviorSanitizer, which stop at their first report.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
EnsurePackages "${BuildPackages[@]}" "${TestPackages[@]}"

jobs=$(nproc)
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

RunTests() {
    local name=$1
    shift
    cmake -S . -B "build/$name" "$@"
    cmake --build "build/$name" -j "$jobs"
    ctest --test-dir "build/$name" --output-on-failure -j "$jobs"
}

RunTests release -DCMAKE_BUILD_TYPE=Release
RunTests sanitize -DCMAKE_BUILD_TYPE=Debug -DGRAPHPEN_SANITIZE=ON
