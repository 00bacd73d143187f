# The core's Google Test suite, shared by the Linux build and the Windows one, which runs it
# under Wine; relative to this folder.
set(CoreTestSources
    curve_test.cpp
    every_character_test.cpp
    handle_key_test.cpp
    long_run_test.cpp
    round_test.cpp
    select_curve_test.cpp
    start_animation_test.cpp
    tick_test.cpp
)
