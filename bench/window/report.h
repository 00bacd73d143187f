// Prints what the window benchmark measured as a small table.
#pragma once

#include <string_view>

class TickRecorder;
class TimingApplication;

struct RunSettings {
    int Seconds = 10;
    int Speed = 1;
    int Curve = 1;
};

void PrintReport(const RunSettings& settings, std::string_view curveCaption,
                 const TickRecorder& ticks, const TimingApplication& application);
