#!/usr/bin/env bash
# Builds graphpen and runs every test twice: optimised, then under AddressSanitizer and
# UndefinedBehaviorSanitizer, which stop at their first report. Before them it cross-builds the
# Windows program and runs its core tests under Wine; the optimised build runs the Windows
# program's end-to-end tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
EnsurePackages "${BuildPackages[@]}" "${TestPackages[@]}" "${WindowsPackages[@]}"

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


# A minute of libFuzzer on the core, built with clang in a project of its own, on a copy of the
# seed corpus so that the corpus in the repository stays as it is. An input that breaks a check
# is kept in build/fuzz/ and the command fails.
RunFuzzer() {
    CC=clang CXX=clang++ cmake -S fuzz -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build/fuzz -j "$jobs"
    local corpus log status=0
    corpus=$(mktemp -d)
    log=$(mktemp)
    cp fuzz/corpus/* "$corpus"
    build/fuzz/animation_fuzzer -max_total_time=60 -artifact_prefix=build/fuzz/ "$corpus" \
        >"$log" 2>&1 || status=$?
    local runs coverage inputs
    runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$log")
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
    inputs=$(find "$corpus" -type f | wc -l)
    rm -rf "$corpus"
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log" >&2
        rm -f "$log"
        echo "fuzz: FAIL: animation_fuzzer exited with status $status; its input is in build/fuzz/" >&2
        return 1
    fi
    rm -f "$log"
    echo "fuzz: ${runs}, ${coverage}, corpus grew to $inputs inputs, no findings"
}

# The Windows program, cross-built with the `windows` preset into build/windows, and the tests
# that run in its build, each under Wine.
RunWindowsTests() {
    cmake --preset windows
    cmake --build --preset windows -j "$jobs"
    ctest --preset windows -j "$jobs"
}

# The fuzzer first, so that the command ends with CTest's summary.
RunFuzzer
RunWindowsTests
RunTests release -DCMAKE_BUILD_TYPE=Release -DGRAPHPEN_WINDOWS_BUILD=build/windows
RunTests sanitize -DCMAKE_BUILD_TYPE=Debug -DGRAPHPEN_SANITIZE=ON
