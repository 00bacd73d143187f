#include "bench/window/report.h"

#include "bench/window/tick_recorder.h"
#include "bench/window/timing_application.h"

#include <QGuiApplication>
#include <QMetaEnum>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

void PrintHeading() {
    std::printf("%-32s %6s %9s %9s %9s %9s %9s %8s\n", "", "count", "median", "p99", "max",
                "CPU med", "CPU p99", "per tick");
}

void PrintRow(const char* name, const Samples& wall, const Samples* cpu, double ticks) {
    std::printf("%-32s %6zu %9.3f %9.3f %9.3f", name, wall.Count(), wall.Median(),
                wall.Quantile(0.99), wall.Quantile(1.0));
    if (cpu != nullptr) {
        std::printf(" %9.3f %9.3f", cpu->Median(), cpu->Quantile(0.99));
    } else {
        std::printf(" %9s %9s", "", "");
    }
    std::printf(" %8.2f\n", static_cast<double>(wall.Count()) / ticks);
}

void PrintRow(const char* name, const Timing& timing, double ticks) {
    PrintRow(name, timing.WallUs, &timing.CpuUs, ticks);
}

// The event types delivered most often, as a count per tick.
void PrintEventCounts(const TimingApplication& application, double ticks) {
    std::vector<std::pair<std::uint64_t, QEvent::Type>> byCount;
    for (const auto& [type, count] : application.EventCounts()) {
        byCount.emplace_back(count, type);
    }
    std::sort(byCount.rbegin(), byCount.rend());
    constexpr std::size_t Shown = 8;
    const QMetaEnum names = QMetaEnum::fromType<QEvent::Type>();
    std::printf("events per tick:");
    for (std::size_t i = 0; i < std::min(Shown, byCount.size()); ++i) {
        const char* name = names.valueToKey(byCount[i].second);
        std::printf(" %s %.2f", name != nullptr ? name : "(user)",
                    static_cast<double>(byCount[i].first) / ticks);
    }
    std::printf("\n");
}

} // namespace

void PrintReport(const RunSettings& settings, std::string_view curveCaption,
                 const TickRecorder& ticks, const TimingApplication& application) {
    const double tickCount = std::max<double>(1.0, static_cast<double>(ticks.Ticks()));
    const PaintTimes& paints = application.Times();
    const Span measured = ticks.Measured();
    const std::string platform = QGuiApplication::platformName().toStdString();
    std::printf("window_benchmark: platform %s, curve %d (%.*s), speed %d, %.2f s measured;"
                " times in us unless said\n",
                platform.c_str(), settings.Curve, static_cast<int>(curveCaption.size()),
                curveCaption.data(), settings.Speed, measured.WallUs / 1e6);
    PrintHeading();
    PrintRow("tick interval (ms)", ticks.IntervalsMs(), nullptr, tickCount);
    PrintRow("Timer1Timer", ticks.Durations(), tickCount);
    PrintRow("timer event, re-arm included", paints.TimerEvents, tickCount);
    PrintRow("frame: repaint and flush", paints.Frames, tickCount);
    PrintRow("  paint form", paints.Form, tickCount);
    PrintRow("  paint status bar", paints.StatusBar, tickCount);
    PrintRow("  paint other widgets", paints.Other, tickCount);
    PrintRow("  rest: regions, flush", paints.FrameRests, tickCount);

    const Samples& intervals = ticks.IntervalsMs();
    const double ticksPerSecond =
        intervals.Count() == 0 ? 0.0
                               : 1e3 * static_cast<double>(intervals.Count()) / intervals.Sum();
    std::printf("ticks per second %.2f\n", ticksPerSecond);
    std::printf("CPU per tick: timer events and frames %.1f us, whole process %.1f us"
                " (%.2f%% of one core)\n",
                (paints.TimerEvents.CpuUs.Sum() + paints.Frames.CpuUs.Sum()) / tickCount,
                measured.CpuUs / tickCount, 100.0 * measured.CpuUs / measured.WallUs);
    std::printf("heap allocations per tick in Timer1Timer: %.2f (through operator new: %.2f)\n",
                static_cast<double>(ticks.Allocations()) / tickCount,
                static_cast<double>(ticks.AllocationsByNew()) / tickCount);
    std::printf("heap allocations per tick, timer events and frames: %.2f\n",
                static_cast<double>(application.WholeTickAllocations()) / tickCount);
    PrintEventCounts(application, tickCount);
}
