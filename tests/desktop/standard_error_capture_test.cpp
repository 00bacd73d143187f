// What is written straight to the standard error while the toolkit starts must reach the user
// unchanged when the start succeeds: nothing lost or reordered, and no writer blocked, however
// much it writes.
#include "desktop/standard_error_capture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// The standard error goes to a file of the test's own, so that what reaches "the user" can be
// read back.
class StandardErrorCaptureTest : public testing::Test {
protected:
    void SetUp() override {
        UserFile = std::tmpfile();
        ASSERT_NE(UserFile, nullptr);
        Saved = dup(STDERR_FILENO);
        ASSERT_GE(Saved, 0);
        ASSERT_GE(dup2(fileno(UserFile), STDERR_FILENO), 0);
    }

    void TearDown() override {
        dup2(Saved, STDERR_FILENO);
        close(Saved);
        std::fclose(UserFile);
    }

    static void WriteToStandardError(const std::string& text) {
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t wrote = write(STDERR_FILENO, text.data() + done, text.size() - done);
            ASSERT_GT(wrote, 0);
            done += static_cast<std::size_t>(wrote);
        }
    }

    std::string ReachedUser() const {
        std::string text;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t got = pread(fileno(UserFile), buffer, sizeof buffer, at);
            if (got <= 0) {
                return text;
            }
            text.append(buffer, static_cast<std::size_t>(got));
            at += got;
        }
    }

    static std::string Text(const QByteArray& bytes) { return bytes.toStdString(); }

    std::FILE* UserFile = nullptr;
    int Saved = -1;
};

// More than a pipe holds (64 KiB on Linux), with bytes no text encoding would keep.
std::string Lot() {
    std::string text;
    constexpr std::size_t Size = std::size_t{1} << 20;
    for (int i = 0; text.size() < Size; ++i) {
        text += "line " + std::to_string(i) + " \xff\xfe\n";
    }
    return text;
}

TEST_F(StandardErrorCaptureTest, HoldsALotWithoutBlockingAndGivesItBackWhole) {
    StandardErrorCapture capture;
    const std::string lot = Lot();
    WriteToStandardError(lot);
    EXPECT_EQ(Text(capture.TakeWritten()), lot);
    EXPECT_EQ(ReachedUser(), "");
}

// Each take gives what came since the one before, and the writes after a take go after the
// earlier ones rather than over them.
TEST_F(StandardErrorCaptureTest, TakesInTheOrderWritten) {
    StandardErrorCapture capture;
    WriteToStandardError("Authorization required\n\n");
    EXPECT_EQ(Text(capture.TakeWritten()), "Authorization required\n\n");
    EXPECT_EQ(Text(capture.TakeWritten()), "");
    WriteToStandardError("second\n");
    WriteToStandardError("third\n");
    EXPECT_EQ(Text(capture.TakeWritten()), "second\nthird\n");
    WriteToStandardError("rest");
    EXPECT_EQ(Text(capture.Release()), "rest");
}

TEST_F(StandardErrorCaptureTest, ReleaseGivesTheStandardErrorBack) {
    {
        StandardErrorCapture capture;
        WriteToStandardError("held\n");
        EXPECT_EQ(Text(capture.Release()), "held\n");
        WriteToStandardError("after release\n");
        EXPECT_EQ(Text(capture.Release()), "");
    }
    {
        StandardErrorCapture dropped;
        WriteToStandardError("dropped\n");
    }
    WriteToStandardError("after the end\n");
    EXPECT_EQ(ReachedUser(), "after release\nafter the end\n");
}

} // namespace
