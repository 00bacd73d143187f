// Runs the real main window on whatever display it is given for a set time, at a set speed and
// curve, and prints the tick rate, the time a tick and a repaint take, and the heap allocations
// of a tick. Usage: window_benchmark [--seconds N] [--speed 1..6] [--curve 1..4]
// On SIGUSR1 it prints the frames drawn so far (bench/frame_report.h), for bench/run.
#include "accessibility/accessible_factory.h"
#include "bench/frame_report.h"
#include "bench/window/report.h"
#include "bench/window/tick_recorder.h"
#include "bench/window/timing_application.h"
#include "desktop/desktop_identity.h"
#include "desktop/environment_defaults.h"
#include "platform/form_driver.h"
#include "platform/status_bar_driver.h"
#include "window/form1.h"

#include <QTimer>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// The first second is not measured: the window appears and is painted whole.
constexpr int WarmupMs = 1000;

std::optional<int> ParseNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

struct Option {
    std::string_view Name;
    int RunSettings::*Field;
    int Highest;
};

constexpr std::array<Option, 3> Options{{
    {"--seconds", &RunSettings::Seconds, 3600},
    {"--speed", &RunSettings::Speed, 6},
    {"--curve", &RunSettings::Curve, 4},
}};

std::optional<RunSettings> ParseSettings(int argc, char** argv) {
    if (argc % 2 == 0) {
        return std::nullopt;
    }
    RunSettings settings;
    for (int i = 1; i < argc; i += 2) {
        const auto option = std::find_if(Options.begin(), Options.end(),
                                         [&](const Option& o) { return o.Name == argv[i]; });
        if (option == Options.end()) {
            return std::nullopt;
        }
        const std::optional<int> value = ParseNumber(argv[i + 1], 1, option->Highest);
        if (!value) {
            return std::nullopt;
        }
        settings.*option->Field = *value;
    }
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<RunSettings> settings = ParseSettings(argc, argv);
    if (!settings) {
        std::fputs("usage: window_benchmark [--seconds 1..3600] [--speed 1..6] [--curve 1..4]\n",
                   stderr);
        return 2;
    }
    // The defaults graphpen sets for the libraries under the toolkit before it starts, as the
    // program does. The toolkit takes its platform from the environment, not from our options.
    SetEnvironmentDefaults();
    int toolkitArgc = 1;
    std::array<char*, 2> toolkitArgv{argv[0], nullptr};
    TimingApplication application(toolkitArgc, toolkitArgv.data());
    InstallAccessibleFactory();
    // graphpen's app id, which a compositor's window rules match, as the program claims it.
    ClaimDesktopIdentity();

    TForm1 form;
    Form1 = &form;
    TickRecorder ticks(form);
    application.Watch(form.Driver().viewport(), &form.StatusBar1->Driver());
    const FrameReport report([&application] { return application.ClientPaints(); });
    form.Create();
    form.Driver().show();
    const std::array<TMenuItem*, 4> items{form.fSinx1, form.ftgx1, form.f2SinxIsinxI1,
                                          form.fcosxcosxcosx1};
    TMenuItem* const item = items[static_cast<std::size_t>(settings->Curve - 1)];
    item->Click();
    for (int speed = 1; speed < settings->Speed; ++speed) {
        form.FormKeyPress(U'r');
    }

    QTimer::singleShot(WarmupMs, Qt::PreciseTimer, [&] {
        application.SetMeasuring(true);
        ticks.SetMeasuring(true);
    });
    QTimer::singleShot(WarmupMs + settings->Seconds * 1000, Qt::PreciseTimer, [&] {
        ticks.SetMeasuring(false);
        application.SetMeasuring(false);
        QApplication::quit();
    });
    application.exec();
    PrintReport(*settings, item->Caption(), ticks, application);
    return EXIT_SUCCESS;
}
