# The fuzz target and the checks it runs, relative to this folder: built under libFuzzer by the
# fuzz project, and with the corpus replay driver by the main build's tests.
set(FuzzTargetSources
    animation_fuzzer.cpp
    checked_operations.cpp
)
