#include "picture/coverage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace picture {

namespace {

// Rows sampled in each pixel; across a row, coverage is exact.
constexpr int SubRows = 16;
constexpr float SubRowWeight = 1.0f / SubRows;

struct Edge {
    double Top;
    double Bottom;
    double XAtTop;
    double Slope; // the change of x per pixel down
    int Winding;
};

struct Crossing {
    double X;
    int Winding;
};

// Within [low, high], NaN at low: the crossings sort and clip without surprises, and no pixel
// index made of it overflows.
double Bounded(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

int PixelIndex(double value, int low, int high) {
    return static_cast<int>(Bounded(value, low, high));
}

bool Finite(const Polygon& polygon) {
    return std::all_of(polygon.begin(), polygon.end(), [](Point point) {
        return std::isfinite(point.X) && std::isfinite(point.Y);
    });
}

struct Bounds {
    double Left = std::numeric_limits<double>::infinity();
    double Top = std::numeric_limits<double>::infinity();
    double Right = -std::numeric_limits<double>::infinity();
    double Bottom = -std::numeric_limits<double>::infinity();

    void Include(Point point) {
        Left = std::min(Left, point.X);
        Top = std::min(Top, point.Y);
        Right = std::max(Right, point.X);
        Bottom = std::max(Bottom, point.Y);
    }
};

// One sub-row's coverage added to a row of the mask: the partly covered pixels at once, the
// whole ones as differences that the row sums up when it is done.
class RowCoverage {
public:
    explicit RowCoverage(int width) : Width(width), Whole(static_cast<std::size_t>(width) + 1) {}

    void Start(float* values) {
        Values = values;
        std::fill(Whole.begin(), Whole.end(), 0.0f);
    }

    // From x to end, in the mask's own coordinates.
    void AddSpan(double x, double end) {
        x = std::max(x, 0.0);
        end = std::min(end, double(Width));
        if (!(x < end)) {
            return;
        }
        const int first = static_cast<int>(x);
        const int last = static_cast<int>(end);
        if (first == last) {
            Values[first] += static_cast<float>(end - x) * SubRowWeight;
            return;
        }
        Values[first] += static_cast<float>(first + 1 - x) * SubRowWeight;
        Whole[static_cast<std::size_t>(first) + 1] += SubRowWeight;
        Whole[static_cast<std::size_t>(last)] -= SubRowWeight;
        if (last < Width) {
            Values[last] += static_cast<float>(end - last) * SubRowWeight;
        }
    }

    void Finish() {
        float whole = 0;
        for (int x = 0; x < Width; ++x) {
            whole += Whole[static_cast<std::size_t>(x)];
            Values[x] = std::clamp(Values[x] + whole, 0.0f, 1.0f);
        }
    }

private:
    int Width;
    std::vector<float> Whole;
    float* Values = nullptr;
};

} // namespace

Mask Covered(const std::vector<Polygon>& polygons, int width, int height) {
    std::vector<Edge> edges;
    Bounds bounds;
    for (const Polygon& polygon : polygons) {
        if (polygon.size() < 3 || !Finite(polygon)) {
            continue;
        }
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point from = polygon[i];
            const Point to = polygon[(i + 1) % polygon.size()];
            bounds.Include(from);
            if (from.Y == to.Y) {
                continue;
            }
            const Point top = from.Y < to.Y ? from : to;
            const Point bottom = from.Y < to.Y ? to : from;
            edges.push_back({top.Y, bottom.Y, top.X, (bottom.X - top.X) / (bottom.Y - top.Y),
                             from.Y < to.Y ? 1 : -1});
        }
    }
    if (edges.empty()) {
        return {};
    }

    Mask mask;
    mask.Left = PixelIndex(std::floor(bounds.Left), 0, width);
    mask.Top = PixelIndex(std::floor(bounds.Top), 0, height);
    mask.Width = PixelIndex(std::ceil(bounds.Right), 0, width) - mask.Left;
    mask.Height = PixelIndex(std::ceil(bounds.Bottom), 0, height) - mask.Top;
    if (mask.Width <= 0 || mask.Height <= 0) {
        return {};
    }
    mask.Values.assign(static_cast<std::size_t>(mask.Width) * static_cast<std::size_t>(mask.Height),
                       0.0f);

    RowCoverage row(mask.Width);
    std::vector<const Edge*> rowEdges;
    std::vector<Crossing> crossings;
    for (int y = 0; y < mask.Height; ++y) {
        const double rowTop = mask.Top + y;
        rowEdges.clear();
        for (const Edge& edge : edges) {
            if (edge.Top < rowTop + 1 && edge.Bottom > rowTop) {
                rowEdges.push_back(&edge);
            }
        }
        row.Start(&mask.Values[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.Width)]);
        for (int sub = 0; sub < SubRows; ++sub) {
            const double sampleY = rowTop + (sub + 0.5) / SubRows;
            crossings.clear();
            for (const Edge* edge : rowEdges) {
                if (edge->Top <= sampleY && sampleY < edge->Bottom) {
                    const double x = edge->XAtTop + (sampleY - edge->Top) * edge->Slope;
                    crossings.push_back(
                        {Bounded(x - mask.Left, -1, mask.Width + 1), edge->Winding});
                }
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.X < b.X; });
            int winding = 0;
            double spanStart = 0;
            for (const Crossing& crossing : crossings) {
                const int before = winding;
                winding += crossing.Winding;
                if (before == 0 && winding != 0) {
                    spanStart = crossing.X;
                } else if (before != 0 && winding == 0) {
                    row.AddSpan(spanStart, crossing.X);
                }
            }
        }
        row.Finish();
    }
    return mask;
}

} // namespace picture
