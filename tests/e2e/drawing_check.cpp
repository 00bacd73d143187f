// Reads a screenshot of graphpen drawing curve 1 and checks what a user sees of its drawing
// area and of the status bar below it. Each check is named on the command line:
//   one-colour   the drawing area is one colour, the paper, apart from trail dots and one patch
//                no larger than the pen picture
//   light-paper  each of the four trail colours has a contrast of at least 3 to 1 (WCAG 2.1)
//                against the paper
//   dark-bar     the status bar's background is dark, as a dark theme makes it
//   trail        the pen's dark pixels and red dots are there
//   bar-painted  the status bar's background is not black, and every panel shows text
//   measure      prints "pen-left=L red=N": the pen's left edge in the drawing area (-1 when
//                none is found) and the number of red pixels, for the scripts' waits
//
// Usage: drawing_check SCREENSHOT LEFT TOP WIDTH HEIGHT SCALE CHECK...
// The rectangle is the client area in device pixels, status bar included; SCALE is the
// program's QT_SCALE_FACTOR.
#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The trail colours as the screen shows them.
constexpr QRgb Red = 0xFFFF0000;
constexpr std::array<QRgb, 4> TrailColours{Red, 0xFF008000, 0xFF0000FF, 0xFF800080};

// In the layout's pixels.
constexpr int BarHeight = 19;
constexpr std::array<int, 4> PanelEnds{300, 370, 440, 510};
constexpr int PictureWidth = 90;
constexpr int PictureHeight = 72;

// Darker than this is the pen's outline and grip, or a dark theme's bar; the bar is not black
// while brighter than the other.
constexpr int DarkBrightness = 100;
constexpr int BlackBrightness = 16;
// A pixel of text differs from the bar's background by at least this much brightness.
constexpr int InkContrast = 60;

int Brightness(QRgb pixel) {
    return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
}

bool IsTrail(QRgb pixel) {
    return std::find(TrailColours.begin(), TrailColours.end(), pixel) != TrailColours.end();
}

// The relative luminance of WCAG 2.1.
double Luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb one, QRgb other) {
    const double first = Luminance(one);
    const double second = Luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

class Screen {
    // First, as the members below are measured on it.
    QImage Image;

public:
    Screen(QImage image, QRect client, double scale)
        : Image(std::move(image)), Scale(scale),
          Drawing(QRect(client.topLeft(),
                        QSize(client.width(),
                              client.height() - static_cast<int>(std::ceil(BarHeight * scale)))) &
                  Image.rect()),
          Bar(QRect(client.left(),
                    client.bottom() + 1 - static_cast<int>(std::floor(BarHeight * scale)),
                    client.width(), static_cast<int>(std::floor(BarHeight * scale))) &
              Image.rect()),
          Paper(MostCommon(Drawing)), BarBackground(MostCommon(Bar)) {}

    bool Valid() const { return !Drawing.isEmpty() && !Bar.isEmpty(); }
    QRgb Pixel(QPoint at) const { return Image.pixel(at); }

    // Neither the paper nor a dot: the pen, or a stray colour.
    bool IsOther(QRgb pixel) const { return pixel != Paper && !IsTrail(pixel); }

    // The bounds of the largest 8-connected patch of other pixels: the pen, where one shows.
    QRect PenBounds() const {
        std::vector<bool> seen(static_cast<std::size_t>(Drawing.width() * Drawing.height()));
        const auto index = [this](QPoint at) {
            return static_cast<std::size_t>((at.y() - Drawing.top()) * Drawing.width() + at.x() -
                                            Drawing.left());
        };
        QRect largest;
        int largestCount = 0;
        ForEach(Drawing, [&](int x, int y, QRgb pixel) {
            if (!IsOther(pixel) || seen[index(QPoint(x, y))]) {
                return;
            }
            QRect bounds;
            int count = 0;
            std::vector<QPoint> pending{QPoint(x, y)};
            seen[index(pending.back())] = true;
            while (!pending.empty()) {
                const QPoint at = pending.back();
                pending.pop_back();
                bounds |= QRect(at, QSize(1, 1));
                ++count;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint next = at + QPoint(dx, dy);
                        if (Drawing.contains(next) && !seen[index(next)] &&
                            IsOther(Image.pixel(next))) {
                            seen[index(next)] = true;
                            pending.push_back(next);
                        }
                    }
                }
            }
            if (count > largestCount) {
                largest = bounds;
                largestCount = count;
            }
        });
        return largest;
    }

    // The first other pixel outside `kept`, if any.
    std::optional<QPoint> OtherOutside(const QRect& kept) const {
        std::optional<QPoint> found;
        ForEach(Drawing, [&](int x, int y, QRgb pixel) {
            if (!found && !kept.contains(x, y) && IsOther(pixel)) {
                found = QPoint(x, y);
            }
        });
        return found;
    }

    int Count(const QRect& area, const std::function<bool(QRgb)>& wanted) const {
        int count = 0;
        ForEach(area, [&](int, int, QRgb pixel) { count += wanted(pixel) ? 1 : 0; });
        return count;
    }

    // The n-th panel of the bar, inside its frame.
    QRect PanelInside(std::size_t index) const {
        const auto edge = [this](std::size_t end) {
            return Bar.left() + static_cast<int>(std::lround(PanelEnds[end] * Scale));
        };
        const int left = index == 0 ? Bar.left() : edge(index - 1);
        const int right = index == PanelEnds.size() ? Bar.right() + 1 : edge(index);
        return QRect(QPoint(left, Bar.top()), QPoint(right - 1, Bar.bottom()))
            .adjusted(3, 2, -3, -2);
    }

    double Scale;
    QRect Drawing;
    QRect Bar;
    QRgb Paper;
    QRgb BarBackground;

private:
    void ForEach(const QRect& area, const std::function<void(int, int, QRgb)>& visit) const {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                visit(x, y, Image.pixel(x, y));
            }
        }
    }

    QRgb MostCommon(const QRect& area) const {
        std::map<QRgb, int> counts;
        ForEach(area, [&](int, int, QRgb pixel) { ++counts[pixel]; });
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](auto a, auto b) { return a.second < b.second; });
        return most == counts.end() ? 0 : most->first;
    }
};

QString Hex(QRgb pixel) {
    return QString::number(pixel & 0xFFFFFF, 16).rightJustified(6, '0');
}

// Each check returns what is wrong, or nothing.
QString OneColour(const Screen& screen) {
    const QRect pen = screen.PenBounds();
    const QSize picture(static_cast<int>(std::ceil(PictureWidth * screen.Scale)) + 2,
                        static_cast<int>(std::ceil(PictureHeight * screen.Scale)) + 2);
    if (pen.width() > picture.width() || pen.height() > picture.height()) {
        return QString("besides the paper #%1 and the dots, one patch covers %2x%3 at %4,%5, more "
                       "than the pen's %6x%7")
            .arg(Hex(screen.Paper))
            .arg(pen.width())
            .arg(pen.height())
            .arg(pen.left())
            .arg(pen.top())
            .arg(picture.width())
            .arg(picture.height());
    }
    // The pen's faintest edge may touch its body only through the paper.
    if (const std::optional<QPoint> stray = screen.OtherOutside(pen.adjusted(-2, -2, 2, 2))) {
        return QString("#%1 at %2,%3, away from the pen at %4,%5, on the paper #%6")
            .arg(Hex(screen.Pixel(*stray)))
            .arg(stray->x())
            .arg(stray->y())
            .arg(pen.left())
            .arg(pen.top())
            .arg(Hex(screen.Paper));
    }
    return {};
}

QString LightPaper(const Screen& screen) {
    for (const QRgb colour : TrailColours) {
        const double contrast = Contrast(colour, screen.Paper);
        if (contrast < 3) {
            return QString("the trail colour #%1 has a contrast of %2 to 1 on the paper #%3")
                .arg(Hex(colour))
                .arg(contrast, 0, 'f', 1)
                .arg(Hex(screen.Paper));
        }
    }
    return {};
}

QString DarkBar(const Screen& screen) {
    if (Brightness(screen.BarBackground) >= DarkBrightness) {
        return QString("the status bar #%1 is not dark").arg(Hex(screen.BarBackground));
    }
    return {};
}

QString Trail(const Screen& screen) {
    const int red = screen.Count(screen.Drawing, [](QRgb pixel) { return pixel == Red; });
    const int pen = screen.Count(screen.Drawing, [&](QRgb pixel) {
        return pixel != screen.Paper && !IsTrail(pixel) && Brightness(pixel) < DarkBrightness;
    });
    if (red < 20 || pen < 20) {
        return QString("%1 red pixels and %2 dark pixels of the pen").arg(red).arg(pen);
    }
    return {};
}

QString BarPainted(const Screen& screen) {
    if (Brightness(screen.BarBackground) < BlackBrightness) {
        return QString("the status bar is black, #%1").arg(Hex(screen.BarBackground));
    }
    for (std::size_t i = 0; i <= PanelEnds.size(); ++i) {
        const int ink = screen.Count(screen.PanelInside(i), [&](QRgb pixel) {
            return std::abs(Brightness(pixel) - Brightness(screen.BarBackground)) >= InkContrast;
        });
        if (ink < 4) {
            return QString("panel %1 shows no text on #%2").arg(i).arg(Hex(screen.BarBackground));
        }
    }
    return {};
}

QString Measure(const Screen& screen) {
    const QRect pen = screen.PenBounds();
    std::cout << "pen-left=" << (pen.isEmpty() ? -1 : pen.left() - screen.Drawing.left())
              << " red=" << screen.Count(screen.Drawing, [](QRgb pixel) { return pixel == Red; })
              << '\n';
    return {};
}

struct Check {
    std::string_view Name;
    QString (*Run)(const Screen&);
};

constexpr std::array<Check, 6> Checks{{{"one-colour", OneColour},
                                       {"light-paper", LightPaper},
                                       {"dark-bar", DarkBar},
                                       {"trail", Trail},
                                       {"bar-painted", BarPainted},
                                       {"measure", Measure}}};

int Fail(const QString& message) {
    std::cout << "drawing_check: " << message.toStdString() << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 8) {
        return Fail("usage: drawing_check SCREENSHOT LEFT TOP WIDTH HEIGHT SCALE CHECK...");
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    if (shot.isNull()) {
        return Fail(QString("cannot read %1").arg(argv[1]));
    }
    const QRect client(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                       std::atoi(argv[5]));
    const Screen screen(shot.convertToFormat(QImage::Format_RGB32), client, std::atof(argv[6]));
    if (!screen.Valid()) {
        return Fail("the client area lies outside the screenshot");
    }
    int failed = 0;
    for (int i = 7; i < argc; ++i) {
        const std::string_view name(argv[i]);
        const auto check = std::find_if(Checks.begin(), Checks.end(),
                                        [&](const Check& known) { return known.Name == name; });
        if (check == Checks.end()) {
            return Fail(QString("unknown check %1").arg(argv[i]));
        }
        if (const QString wrong = check->Run(screen); !wrong.isEmpty()) {
            Fail(QString("%1: %2").arg(argv[i], wrong));
            ++failed;
        }
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
