// How a Qt program under bench/run tells how many frames it has drawn: on SIGUSR1 it prints
// "frames=N seconds=T", the frames so far and a monotonic time, as the comparisons do. Two
// reports around the measured window give the frame rate, and a window that drew nothing, on a
// compositor that stopped asking for frames, shows as none.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

class QSocketNotifier;

class FrameReport : public QObject {
public:
    // Make it once, after the application object; frames() counts the frames drawn so far.
    explicit FrameReport(std::function<std::uint64_t()> frames);
    ~FrameReport() override;
    FrameReport(const FrameReport&) = delete;
    FrameReport& operator=(const FrameReport&) = delete;

private:
    void Report();

    std::function<std::uint64_t()> Frames;
    QSocketNotifier* Notifier = nullptr;
};
