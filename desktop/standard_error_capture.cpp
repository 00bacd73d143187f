/*
 * Points descriptor 2 at a file in memory and hands out what arrives there in pieces. A duplicate
 * of the old descriptor is kept until Release puts it back; Memory at -1 means nothing is
 * captured.
 */
#include "desktop/standard_error_capture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

StandardErrorCapture::StandardErrorCapture() {
    Memory = memfd_create("graphpen-standard-error", MFD_CLOEXEC);
    if (Memory < 0) {
        return;
    }
    Original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (Original < 0 || dup2(Memory, STDERR_FILENO) < 0) {
        if (Original >= 0) {
            close(Original);
        }
        close(Memory);
        Memory = Original = -1;
    }
}

StandardErrorCapture::~StandardErrorCapture() {
    Release();
}

// Read with pread: descriptor 2 shares the memory file's offset, and moving it would make the
// next write overwrite what is already there.
QByteArray StandardErrorCapture::TakeWritten() {
    QByteArray written;
    struct stat file {};
    if (Memory < 0 || fstat(Memory, &file) != 0 || file.st_size <= Taken) {
        return written;
    }
    // With 100 bytes in the file and 60 taken, 40 are read from offset 60.
    written.resize(static_cast<qsizetype>(file.st_size - Taken));
    qsizetype got = 0;
    while (got < written.size()) {
        const ssize_t read = pread(Memory, written.data() + got,
                                   static_cast<size_t>(written.size() - got), Taken + got);
        if (read <= 0) {
            break;
        }
        got += read;
    }
    written.truncate(got);
    Taken += got;
    return written;
}

QByteArray StandardErrorCapture::Release() {
    if (Memory < 0) {
        return {};
    }
    // Restored before the last take, so that nothing written after that take is lost with the
    // file.
    dup2(Original, STDERR_FILENO);
    close(Original);
    QByteArray rest = TakeWritten();
    close(Memory);
    // Makes a later Release, such as the destructor's, do nothing.
    Memory = Original = -1;
    return rest;
}
