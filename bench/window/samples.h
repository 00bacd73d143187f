// A series of measurements and its order statistics.
#pragma once

#include <cstddef>
#include <vector>

class Samples {
public:
    void Add(double value) { Values.push_back(value); }
    std::size_t Count() const { return Values.size(); }
    // The value below which the given fraction of the samples lies (nearest rank); 0 if empty.
    double Quantile(double fraction) const;
    double Median() const { return Quantile(0.5); }
    double Sum() const;

private:
    std::vector<double> Values;
};
