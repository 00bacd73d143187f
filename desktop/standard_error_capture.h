// What is written straight to the standard error (descriptor 2) while a capture lives, past Qt's
// message handler: Xlib, for one, says there why a display refused the connection. It goes to a
// file in memory, which, unlike a pipe, never fills up and blocks the writer, however much is
// written, and loses nothing.
#pragma once

#include <QByteArray>

class StandardErrorCapture {
public:
    // Starts capturing. Where no file in memory can be made, or there is no standard error to
    // give back later, nothing is captured and the standard error stays as it is.
    StandardErrorCapture();
    // Gives the standard error back; what was not taken is dropped.
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // What was written since the last take, byte for byte.
    QByteArray TakeWritten();
    // Gives the standard error back and returns what was written since the last take.
    QByteArray Release();

private:
    int Memory = -1;
    int Original = -1;
    qint64 Taken = 0;
};
