// Reads a screenshot of graphpen drawing curve 1 and checks the red trail in its client area
// against the core: replayed from start-up for the first pass, or against the curve itself once
// the speed has changed. Prints one line whose newest_x=N the end-to-end script reads.
#include "animation/arithmetic.h"
#include "animation/baseline.h"
#include "animation/constants.h"
#include "animation/curve_catalogue.h"
#include "animation/operations.h"
#include "tests/fakes/recording_view.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

using animation::testing::Call;
using Point = std::pair<std::int32_t, std::int32_t>;

constexpr std::int32_t SineKind = 1;
constexpr std::int32_t StatusBarHeight = 19;
// A trail shorter than this means the pen hardly moved, or its dots were lost.
constexpr std::size_t FewestDots = 60;
// How far right of and below its top-left corner the pen's dark tip may be found; the lower
// of two dots in one column may be the newer.
constexpr int TipReach = 5;

// The dots of the first pass that land on the drawing surface, each with the latest tick that
// plotted it, and the number of ticks up to the first wipe.
struct ReplayedPass {
    std::map<Point, int> Dots;
    int Ticks = 0;
};

struct Arguments {
    bool FirstPass = false;
    QString Shot;
    std::int32_t ClientLeft = 0, ClientTop = 0, ClientWidth = 0, ClientHeight = 0;
    std::int32_t OuterWidth = 0, OuterHeight = 0;
};

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "trail_check: " << message << '\n';
    std::exit(1);
}

Arguments ParseArguments(int argc, char** argv) {
    if (argc != 9) {
        Fail("usage: trail_check first-pass|on-curve SHOT.png CLIENT_LEFT CLIENT_TOP CLIENT_WIDTH "
             "CLIENT_HEIGHT OUTER_WIDTH OUTER_HEIGHT");
    }
    const std::string_view mode = argv[1];
    if (mode != "first-pass" && mode != "on-curve") {
        Fail("unknown mode " + std::string(mode));
    }
    Arguments arguments;
    arguments.FirstPass = mode == "first-pass";
    arguments.Shot = QString::fromLocal8Bit(argv[2]);
    std::int32_t* const numbers[] = {&arguments.ClientLeft,  &arguments.ClientTop,
                                     &arguments.ClientWidth, &arguments.ClientHeight,
                                     &arguments.OuterWidth,  &arguments.OuterHeight};
    for (int index = 0; index < 6; ++index) {
        const std::string_view text = argv[index + 3];
        const char* const last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data(), last, *numbers[index]);
        if (error != std::errc() || end != last) {
            Fail("not a whole number: " + std::string(text));
        }
    }
    return arguments;
}

// The pure red pixels of the client area above the status bar, in client coordinates.
std::set<Point> FindRedPixels(const QImage& shot, const Arguments& arguments) {
    std::set<Point> red;
    for (std::int32_t y = 0; y < arguments.ClientHeight - StatusBarHeight; ++y) {
        for (std::int32_t x = 0; x < arguments.ClientWidth; ++x) {
            if (shot.pixel(arguments.ClientLeft + x, arguments.ClientTop + y) == qRgb(255, 0, 0)) {
                red.emplace(x, y);
            }
        }
    }
    return red;
}

// The dots curve 1 leaves from start-up until the first wipe, at speed 1, in a window of the
// measured sizes.
ReplayedPass ReplayFirstPass(const Arguments& arguments) {
    animation::testing::RecordingView view;
    view.Outer = {arguments.OuterWidth, arguments.OuterHeight};
    view.Client = {arguments.ClientWidth, arguments.ClientHeight};
    animation::AnimationState state;
    animation::StartAnimation(state, view);
    animation::SelectCurve(state, view, SineKind);
    view.TakeCalls();
    ReplayedPass pass;
    for (;;) {
        ++pass.Ticks;
        animation::Tick(state, view);
        for (const Call& call : view.TakeCalls()) {
            if (call.What == Call::Kind::FillClient) {
                return pass;
            }
            if (call.What == Call::Kind::PlotDot && call.X >= 0 && call.Y >= 0 &&
                call.X < arguments.ClientWidth && call.Y < arguments.ClientHeight) {
                pass.Dots[{call.X, call.Y}] = pass.Ticks;
            }
        }
    }
}

// Whether some x of the curve that puts a dot in column x also puts it in row y, whatever the
// speed: the column fixes x to within half a pixel.
bool LiesOnCurve(const Point& dot, std::int32_t outerHeight) {
    const double baseline = animation::BaselineFor(outerHeight);
    const double scale = static_cast<double>(animation::CurveScale);
    const auto function = animation::FindCurve(SineKind)->Function;
    constexpr int Samples = 64;
    for (int sample = 0; sample <= Samples; ++sample) {
        const double column = dot.first + animation::DotOffset - 0.5 + sample / double{Samples};
        const std::int32_t row = animation::Round(function(column / scale) + baseline);
        if (row - animation::DotOffset == dot.second) {
            return true;
        }
    }
    return false;
}

// The pen's top-left corner is its tip, two pixels right of and below the newest dot.
bool PenStandsAt(const QImage& shot, const Arguments& arguments, const Point& newest) {
    for (int down = animation::DotOffset; down <= animation::DotOffset + TipReach; ++down) {
        for (int right = animation::DotOffset; right <= animation::DotOffset + TipReach; ++right) {
            const QPoint place(arguments.ClientLeft + newest.first + right,
                               arguments.ClientTop + newest.second + down);
            if (!shot.valid(place)) {
                continue;
            }
            const QRgb pixel = shot.pixel(place);
            if (pixel != qRgb(255, 255, 255) && pixel != qRgb(255, 0, 0)) {
                return true;
            }
        }
    }
    return false;
}

std::string Describe(const Point& dot) {
    return "(" + std::to_string(dot.first) + ", " + std::to_string(dot.second) + ")";
}

struct Finding {
    Point Newest;
    std::string Summary;
};

// Every red pixel is a dot of the first pass, and no dot older than the newest one is missing.
Finding CheckFirstPass(const std::set<Point>& red, const Arguments& arguments) {
    const ReplayedPass replay = ReplayFirstPass(arguments);
    std::optional<std::pair<int, Point>> newest;
    for (const Point& pixel : red) {
        const auto found = replay.Dots.find(pixel);
        if (found == replay.Dots.end()) {
            Fail("red pixel at " + Describe(pixel) + " is no dot of the predicted trail");
        }
        if (!newest || found->second > newest->first) {
            newest = {found->second, pixel};
        }
    }
    // Older dots lie left of the pen, so the picture never hides them; the status bar would.
    const std::int32_t visibleHeight = arguments.ClientHeight - StatusBarHeight;
    for (const auto& [dot, tick] : replay.Dots) {
        if (tick < newest->first && dot.second < visibleHeight && !red.contains(dot)) {
            Fail("dot " + Describe(dot) + " of tick " + std::to_string(tick) +
                 " is missing from the trail");
        }
    }
    // The last tick replayed is the one that wipes.
    return {newest->second, "on the predicted first pass up to tick " +
                                std::to_string(newest->first) + " of " +
                                std::to_string(replay.Ticks - 1)};
}

// Every red pixel lies on the curve; the rightmost is the newest as long as no wipe came.
Finding CheckOnCurve(const std::set<Point>& red, const Arguments& arguments) {
    Point newest = *red.begin();
    for (const Point& pixel : red) {
        if (!LiesOnCurve(pixel, arguments.OuterHeight)) {
            Fail("red pixel at " + Describe(pixel) + " lies off the curve f=Sin(x)");
        }
        if (pixel.first > newest.first) {
            newest = pixel;
        }
    }
    return {newest, "on the curve"};
}

} // namespace

int main(int argc, char** argv) {
    const Arguments arguments = ParseArguments(argc, argv);
    QImage shot(arguments.Shot);
    if (shot.isNull()) {
        Fail("cannot read " + arguments.Shot.toStdString());
    }
    if (!shot.rect().contains(QRect(arguments.ClientLeft, arguments.ClientTop,
                                    arguments.ClientWidth, arguments.ClientHeight))) {
        Fail("the client area lies outside the screenshot");
    }
    const std::set<Point> red = FindRedPixels(shot, arguments);
    if (red.size() <= FewestDots) {
        Fail("only " + std::to_string(red.size()) + " red pixels, more than " +
             std::to_string(FewestDots) + " expected");
    }
    const Finding finding =
        arguments.FirstPass ? CheckFirstPass(red, arguments) : CheckOnCurve(red, arguments);
    if (!PenStandsAt(shot, arguments, finding.Newest)) {
        Fail("no pen just right of and below the newest dot " + Describe(finding.Newest));
    }
    std::cout << "trail_check: " << red.size() << " red pixels, all " << finding.Summary
              << "; newest_x=" << finding.Newest.first << " newest_y=" << finding.Newest.second
              << ", pen at its tip\n";
    return 0;
}
