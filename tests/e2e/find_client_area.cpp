// Finds graphpen's client area on a screenshot where nothing says where the window is, as on
// a Wayland desktop: before any curve is drawn it is the one plain white rectangle on the
// screen, framed by decorations, with the status bar at its bottom. Prints
// "LEFT TOP WIDTH HEIGHT".
#include <QColor>
#include <QImage>
#include <QString>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "find_client_area: " << message << '\n';
    std::exit(1);
}

int WholeNumber(std::string_view text) {
    int value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last || value <= 0) {
        Fail("not a positive whole number: " + std::string(text));
    }
    return value;
}

bool IsWhite(const QImage& shot, int x, int y) {
    return shot.pixel(x, y) == qRgb(255, 255, 255);
}

struct Run {
    int Left;
    int Width;
};

// The widest run of white pixels in row y.
Run WidestWhiteRun(const QImage& shot, int y) {
    Run widest{0, 0};
    int x = 0;
    while (x < shot.width()) {
        if (!IsWhite(shot, x, y)) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < shot.width() && IsWhite(shot, x, y)) {
            ++x;
        }
        if (x - left > widest.Width) {
            widest = {left, x - left};
        }
    }
    return widest;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        Fail("usage: find_client_area SHOT.png NARROWEST_WIDTH STATUS_BAR_HEIGHT");
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    if (shot.isNull()) {
        Fail(std::string("cannot read ") + argv[1]);
    }
    const int narrowest = WholeNumber(argv[2]);
    const int statusBarHeight = WholeNumber(argv[3]);

    // The client area's top row is white from edge to edge: the pen stands lower down.
    std::optional<Run> top;
    int topY = 0;
    for (int y = 0; y < shot.height() && !top; ++y) {
        if (const Run run = WidestWhiteRun(shot, y); run.Width >= narrowest) {
            top = run;
            topY = y;
        }
    }
    if (!top) {
        Fail("no white row of " + std::to_string(narrowest) + " pixels or more");
    }
    // Down the right edge, away from the pen at the left, to the status bar.
    const int column = top->Left + top->Width - 1;
    int bottomY = topY;
    while (bottomY + 1 < shot.height() && IsWhite(shot, column, bottomY + 1)) {
        ++bottomY;
    }
    const int height = bottomY - topY + 1 + statusBarHeight;
    if (topY + height > shot.height()) {
        Fail("the status bar would reach below the screen");
    }
    std::cout << top->Left << ' ' << topY << ' ' << top->Width << ' ' << height << '\n';
    return 0;
}
