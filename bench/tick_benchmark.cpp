// The cost of one tick on its own, against a fake window that only keeps the picture's place.
#include "animation/operations.h"
#include "tests/fakes/recording_view.h"

#include <benchmark/benchmark.h>

namespace {

void TickOfCurve(benchmark::State& run) {
    animation::AnimationState state;
    animation::testing::RecordingView view;
    view.Logging = false;
    animation::StartAnimation(state, view);
    animation::SelectCurve(state, view, static_cast<std::int32_t>(run.range(0)));
    for (auto _ : run) {
        animation::Tick(state, view);
    }
}

} // namespace

BENCHMARK(TickOfCurve)->DenseRange(1, 4);
BENCHMARK_MAIN();
