// What a status panel's new text costs on every tick, and the share of it that goes to telling
// screen readers: the signal's own look for receivers while no assistive technology listens. Runs
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise; with a display, an accessibility
// bus and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 it also measures the paced news to a listener.
#include "accessibility/accessible_factory.h"
#include "platform/status_bar_driver.h"

#include <QAccessible>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// A bar of the main window's five panels, shown, in a plain window.
class Bar {
public:
    Bar() {
        Window.resize(739, 517);
        Status = new TStatusBarDriver(&Window);
        for (const int width : {300, 70, 70, 70, 50}) {
            Status->AddPanel().SetWidth(width);
        }
        Status->setGeometry(0, 498, 739, 19);
        Window.show();
        QApplication::processEvents();
    }
    TStatusBarDriver& Status1() { return *Status; }

private:
    QWidget Window;
    TStatusBarDriver* Status;
};

// The X panel as a tick rewrites it: a new number each time.
void PanelTextChange(benchmark::State& run) {
    Bar bar;
    const std::array<const char*, 2> texts{"X=303", "X=304"};
    std::size_t next = 0;
    for (auto _ : run) {
        bar.Status1().Panel(1).SetText(texts[next]);
        next ^= 1U;
    }
    run.SetLabel(QAccessible::isActive() ? "screen reader listening" : "no one listening");
}

// The news of the change alone, as the panel gives it after redrawing.
void PanelNewsAlone(benchmark::State& run) {
    Bar bar;
    for (auto _ : run) {
        emit bar.Status1().PanelTextChanged(1);
    }
    run.SetLabel(QAccessible::isActive() ? "screen reader listening" : "no one listening");
}

} // namespace

BENCHMARK(PanelTextChange);
BENCHMARK(PanelNewsAlone);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int toolkitArgc = 1;
    std::array<char*, 2> toolkitArgv{argv[0], nullptr};
    QApplication application(toolkitArgc, toolkitArgv.data());
    InstallAccessibleFactory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
