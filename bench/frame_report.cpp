/*
 * Turns SIGUSR1 into a line on stdout. The signal handler writes one byte to a pipe, a socket
 * notifier on the read end wakes the event loop, and the report is printed from there, outside
 * signal context. The pipe is file-wide because a handler receives no object.
 */
#include "bench/frame_report.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

// The handler may only write to a descriptor; the event loop reads it and reports.
int SignalPipe[2] = {-1, -1};

void NoteSignal(int) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &byte, 1);
}

} // namespace

FrameReport::FrameReport(std::function<std::uint64_t()> frames) : Frames(std::move(frames)) {
    if (pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("frame report: pipe2");
        return;
    }
    Notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, [this] { Report(); });
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
}

FrameReport::~FrameReport() {
    // The handler goes before the pipe ends close, so it cannot write to a closed descriptor.
    signal(SIGUSR1, SIG_DFL);
    for (int& end : SignalPipe) {
        if (end >= 0) {
            close(end);
            end = -1;
        }
    }
}

void FrameReport::Report() {
    char bytes[16];
    // Draining the non-blocking pipe folds signals that arrived together into one line.
    while (read(SignalPipe[0], bytes, sizeof bytes) > 0) {
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("frames=%llu seconds=%.3f\n", static_cast<unsigned long long>(Frames()),
                std::chrono::duration<double>(now).count());
    std::fflush(stdout);
}
