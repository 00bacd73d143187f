// The cost of one tick on its own, against a window that does nothing.
#include "animation/operations.h"

#include <benchmark/benchmark.h>

namespace {

class NullView : public animation::AnimationView {
public:
    std::int32_t OuterWidth() const override { return 747; }
    std::int32_t OuterHeight() const override { return 544; }
    std::int32_t ClientWidth() const override { return 739; }
    std::int32_t ClientHeight() const override { return 517; }
    std::int32_t PictureLeft() const override { return Left; }
    std::int32_t PictureTop() const override { return Top; }
    void SetPictureLeft(std::int32_t left) override { Left = left; }
    void SetPictureTop(std::int32_t top) override { Top = top; }
    void FillClient() override {}
    void PlotDot(std::int32_t, std::int32_t, animation::Colour) override {}
    void SetPanelText(int, std::string_view text) override {
        benchmark::DoNotOptimize(text.data());
    }
    void StartTimer() override {}

private:
    std::int32_t Left = 0;
    std::int32_t Top = 0;
};

void TickOfCurve(benchmark::State& run) {
    animation::AnimationState state;
    NullView view;
    animation::StartAnimation(state, view);
    animation::SelectCurve(state, view, static_cast<std::int32_t>(run.range(0)));
    for (auto _ : run) {
        animation::Tick(state, view);
    }
}

} // namespace

BENCHMARK(TickOfCurve)->DenseRange(1, 4);
BENCHMARK_MAIN();
