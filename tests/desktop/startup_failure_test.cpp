// When no platform can start, or the one that started cannot show the program, the user reads
// one line that names the cause, not Qt's advice to reinstall nor a wrong guess such as "no
// display". Qt's own messages reach the user as Qt says them, so the line needs no reason.
#include "desktop/toolkit_start.h"

#include <gtest/gtest.h>

namespace {

const QString Gave =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: xcb.";

struct FailureCase {
    const char* Name;
    bool DisplayChosen;
    // What the plugin loader said last, as Qt 6.4 says it.
    QString LoaderSaid;
    QString Fatal;
    QString Cause;
};

class StartupFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailureTest, NamesTheCause) {
    const FailureCase& failure = GetParam();
    EXPECT_EQ(
        StartupFailure(failure.LoaderSaid, failure.Fatal, failure.DisplayChosen).toStdString(),
        failure.Cause.toStdString());
}

const QString XcbNotLoaded =
    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.";

INSTANTIATE_TEST_SUITE_P(
    Environments, StartupFailureTest,
    testing::Values(
        // Qt tries X11, which finds no display to connect to.
        FailureCase{"NoDisplayAtAll", false, XcbNotLoaded, Gave,
                    "cannot open a display; set DISPLAY or WAYLAND_DISPLAY"},
        FailureCase{"DisplayNotServed", true, XcbNotLoaded, Gave,
                    "the xcb platform could not start"},
        FailureCase{"NoCompositor", true,
                    "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was "
                    "found.",
                    Gave, "the wayland platform could not start"},
        FailureCase{"UnknownPlugin", true,
                    "Could not find the Qt platform plugin \"bogus\" in \"\"", Gave,
                    "the Qt platform plugin \"bogus\" is not installed"},
        FailureCase{"WaylandPluginMissing", true,
                    "Could not find the Qt platform plugin \"wayland\" in \"\"", Gave,
                    "the Qt platform plugin \"wayland\" is not installed; install the Debian "
                    "package qt6-wayland"},
        // With its messages switched on, the loader says first what it will try.
        FailureCase{"LoaderSaidOnlyWhatItTries", true,
                    "Attempting to load Qt platform plugin \"xcb\" with arguments QList()", Gave,
                    "no Qt platform could start: This application failed to start because no Qt "
                    "platform plugin could be initialized. Reinstalling the application may fix "
                    "this problem."},
        FailureCase{"UnrecognisedReport", true, "", "Something else went wrong.\nDetails follow.",
                    "no Qt platform could start: Something else went wrong."}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.Name; });

// A platform that starts but cannot show the window must end the same way, not abort later or
// crash in the first paint.
struct ScreenCase {
    const char* Name;
    QString Platform;
    // 0: no screen.
    int Depth;
    QString Cause;
};

class UnusableScreenTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(UnusableScreenTest, NamesTheCauseOrNothing) {
    const ScreenCase& screen = GetParam();
    EXPECT_EQ(UnusableScreen(screen.Platform, screen.Depth).toStdString(),
              screen.Cause.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, UnusableScreenTest,
    testing::Values(ScreenCase{"NoFramebuffer", "linuxfb", 0,
                               "the linuxfb platform found no screen"},
                    ScreenCase{"EightBitDisplay", "xcb", 8,
                               "the display's colour depth 8 is too low; 15 or more is needed"},
                    ScreenCase{"FourteenBitDisplay", "xcb", 14,
                               "the display's colour depth 14 is too low; 15 or more is needed"},
                    ScreenCase{"FifteenBitDisplay", "xcb", 15, ""},
                    ScreenCase{"TrueColourDisplay", "xcb", 24, ""}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.Name; });

} // namespace
