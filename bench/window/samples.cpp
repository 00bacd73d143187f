#include "bench/window/samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

double Samples::Quantile(double fraction) const {
    if (Values.empty()) {
        return 0.0;
    }
    std::vector<double> sorted = Values;
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index),
                     sorted.end());
    return sorted[index];
}

double Samples::Sum() const {
    return std::accumulate(Values.begin(), Values.end(), 0.0);
}
