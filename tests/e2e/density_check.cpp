// Reads a screenshot of graphpen drawing curve 1 at some scale and checks what a user sees of
// its density: every dot is a whole square of device pixels (no sliver of one, as when the
// toolkit scaled the drawing or repainted a dot's block only in part), and the pen is there.
// The drawing is white paper on every theme, so that a light rim around the pen, left from a
// background the picture was once painted on, cannot show on the screen; the widget test
// noLightFringeOnDarkBackground looks for it on a dark surface.
//
// Usage: density_check SCREENSHOT LEFT TOP WIDTH HEIGHT SIDE
// The rectangle is the drawing area above the status bar, in device pixels; SIDE is the side of
// a dot's square.
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdlib>
#include <iostream>
#include <map>

namespace {

constexpr QRgb Red = 0xFFFF0000;
// A trail of fewer red pixels means the pen hardly drew; a pen of fewer rim pixels is missing.
constexpr int FewestRedPixels = 100;
constexpr int FewestRimPixels = 100;

class Area {
public:
    Area(QImage image, QRect rect) : Image(std::move(image)), Rect(rect & Image.rect()) {}

    const QRect& Bounds() const { return Rect; }
    QRgb At(int x, int y) const { return Rect.contains(x, y) ? Image.pixel(x, y) : Background; }

    // The colour of most pixels.
    void FindBackground() {
        std::map<QRgb, int> counts;
        for (int y = Rect.top(); y <= Rect.bottom(); ++y) {
            for (int x = Rect.left(); x <= Rect.right(); ++x) {
                ++counts[Image.pixel(x, y)];
            }
        }
        for (const auto& [colour, count] : counts) {
            if (count > counts[Background]) {
                Background = colour;
            }
        }
    }

    bool IsPen(int x, int y) const {
        const QRgb pixel = At(x, y);
        return pixel != Red && pixel != Background;
    }

    bool NearPen(int x, int y, int reach) const {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (IsPen(x + dx, y + dy)) {
                    return true;
                }
            }
        }
        return false;
    }

    bool RedSquare(int left, int top, int side) const {
        for (int y = top; y < top + side; ++y) {
            for (int x = left; x < left + side; ++x) {
                if (At(x, y) != Red) {
                    return false;
                }
            }
        }
        return true;
    }

    // Whether some all-red square of the side holds the pixel.
    bool InRedSquare(int x, int y, int side) const {
        for (int top = y - side + 1; top <= y; ++top) {
            for (int left = x - side + 1; left <= x; ++left) {
                if (RedSquare(left, top, side)) {
                    return true;
                }
            }
        }
        return false;
    }

    QRgb Background = 0;

private:
    QImage Image;
    QRect Rect;
};

int Fail(const QString& message) {
    std::cout << "density_check: " << message.toStdString() << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        return Fail("usage: density_check SCREENSHOT LEFT TOP WIDTH HEIGHT SIDE");
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    if (shot.isNull()) {
        return Fail(QString("cannot read %1").arg(argv[1]));
    }
    const QRect rect(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                     std::atoi(argv[5]));
    const int side = std::atoi(argv[6]);
    Area area(shot.convertToFormat(QImage::Format_RGB32), rect);
    area.FindBackground();

    int red = 0;
    int slivers = 0;
    int rim = 0;
    const QRect& bounds = area.Bounds();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const QRgb pixel = area.At(x, y);
            if (pixel == Red) {
                ++red;
                // Where the pen lies over a dot, only part of its square shows.
                if (!area.NearPen(x, y, side) && !area.InRedSquare(x, y, side)) {
                    if (++slivers <= 5) {
                        std::cout << "density_check: red at " << x << "," << y
                                  << " is no whole square of " << side << '\n';
                    }
                }
            } else if (area.IsPen(x, y)) {
                const bool besideBackground =
                    area.At(x - 1, y) == area.Background || area.At(x + 1, y) == area.Background ||
                    area.At(x, y - 1) == area.Background || area.At(x, y + 1) == area.Background;
                rim += besideBackground ? 1 : 0;
            }
        }
    }
    std::cout << "density_check: " << red << " red pixels, " << slivers << " in slivers, " << rim
              << " rim pixels of the pen\n";
    if (red < FewestRedPixels) {
        return Fail("too short a trail");
    }
    if (rim < FewestRimPixels) {
        return Fail("no pen found");
    }
    return slivers == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
