// When no platform can start, the user reads one line that names the platform and the reason
// the toolkit gave, not the toolkit's long report nor a wrong guess such as "no display".
#include "desktop/startup_messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string Plugin = "qt.qpa.plugin";
const QString Gave =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: xcb.";

struct FailureCase {
    const char* Name;
    DisplayEnvironment Environment;
    std::vector<StartupMessage> Messages;
    QString Line;
};

class StartupFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailureTest, NamesTheCause) {
    const FailureCase& failure = GetParam();
    EXPECT_EQ(StartupFailureLine(failure.Messages, failure.Environment).toStdString(),
              failure.Line.toStdString());
}

const DisplayEnvironment X11At199{"", ":199", ""};

// The messages are those Qt 6.4 says in each situation, in their order.
INSTANTIATE_TEST_SUITE_P(
    Environments, StartupFailureTest,
    testing::Values(
        FailureCase{"NoDisplayAtAll",
                    {"", "", ""},
                    {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display "},
                     {QtInfoMsg, Plugin,
                      "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                      "found."},
                     {QtFatalMsg, "default", Gave}},
                    "graphpen: cannot open a display; set DISPLAY or WAYLAND_DISPLAY"},
        FailureCase{"X11DisplayNotServed",
                    X11At199,
                    {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display :199"},
                     {QtInfoMsg, Plugin,
                      "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                      "found."},
                     {QtFatalMsg, "default", Gave}},
                    "graphpen: the xcb platform could not start: could not connect to display "
                    ":199"},
        FailureCase{"NoCompositor",
                    {"wayland", ":0", ""},
                    {{QtCriticalMsg, std::nullopt,
                      "Failed to create wl_display (No such file or directory)"},
                     {QtInfoMsg, Plugin,
                      "Could not load the Qt platform plugin \"wayland\" in \"\" even though it "
                      "was found."},
                     {QtFatalMsg, "default", Gave}},
                    "graphpen: the wayland platform could not start: Failed to create wl_display "
                    "(No such file or directory)"},
        FailureCase{
            "UnknownPlugin",
            {"bogus", ":0", ""},
            {{QtWarningMsg, Plugin, "Could not find the Qt platform plugin \"bogus\" in \"\""},
             {QtFatalMsg, "default", Gave}},
            "graphpen: the Qt platform plugin \"bogus\" is not installed"},
        FailureCase{
            "WaylandPluginMissing",
            {"", "", "wayland-0"},
            {{QtWarningMsg, Plugin, "Could not find the Qt platform plugin \"wayland\" in \"\""},
             {QtFatalMsg, "default", Gave}},
            "graphpen: the Qt platform plugin \"wayland\" is not installed; install the "
            "Debian package qt6-wayland"},
        // With a list, the platform tried last is the one the user has to see to.
        FailureCase{"ListOfPlatformsAllFailing",
                    {"wayland;xcb", ":199", ""},
                    {{QtCriticalMsg, std::nullopt, "Failed to create wl_display (Broken pipe)"},
                     {QtInfoMsg, Plugin,
                      "Could not load the Qt platform plugin \"wayland\" in \"\" even though it "
                      "was found."},
                     {QtWarningMsg, "qt.qpa.xcb", "could not connect to display :199"},
                     {QtInfoMsg, Plugin,
                      "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                      "found."},
                     {QtFatalMsg, "default", Gave}},
                    "graphpen: the xcb platform could not start: could not connect to display "
                    ":199"},
        // Xlib writes the server's refusal straight to the standard error, then Qt reports
        // only that it could not connect.
        FailureCase{"DisplayRefusedTheConnection",
                    {"xcb", ":1", ""},
                    {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display :1",
                      "Authorization required, but no authorization protocol specified\n\n"},
                     {QtInfoMsg, Plugin,
                      "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                      "found."},
                     {QtFatalMsg, "default", Gave}},
                    "graphpen: the xcb platform could not start: could not connect to display :1 "
                    "(Authorization required, but no authorization protocol specified)"},
        // Only what came just before the platform's reason is the server's; later writes and
        // blank ones say nothing about it.
        FailureCase{"WrittenElsewhereIsNotTheReason",
                    X11At199,
                    {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display :199", "\n\n"},
                     {QtInfoMsg, Plugin,
                      "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                      "found.",
                      "unrelated\n"},
                     {QtFatalMsg, "default", Gave, "also unrelated\n"}},
                    "graphpen: the xcb platform could not start: could not connect to display "
                    ":199"},
        FailureCase{"PlatformGaveNoReason",
                    X11At199,
                    {{QtInfoMsg, Plugin,
                      "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                      "found."},
                     {QtFatalMsg, "default", Gave}},
                    "graphpen: the xcb platform could not start"},
        FailureCase{"UnrecognisedReport",
                    X11At199,
                    {{QtFatalMsg, "default", "Something else went wrong.\nDetails follow."}},
                    "graphpen: no Qt platform could start: Something else went wrong."}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.Name; });

// A platform that starts but cannot show the window must end the same way, not abort later or
// crash in the first paint.
struct ScreenCase {
    const char* Name;
    QString Platform;
    std::optional<int> Depth;
    std::vector<StartupMessage> Messages;
    QString Line;
};

class UnusableScreenTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(UnusableScreenTest, NamesTheCauseOrNothing) {
    const ScreenCase& screen = GetParam();
    EXPECT_EQ(UnusableScreenLine(screen.Platform, screen.Depth, screen.Messages).toStdString(),
              screen.Line.toStdString());
}

const StartupMessage LinuxFbSummary{QtWarningMsg, "default",
                                    "linuxfb: Failed to initialize screen"};
const StartupMessage NoScreens{QtWarningMsg, "default",
                               "no screens available, assuming 24-bit color"};

// The messages are those Qt 6.4 says while its constructor runs.
INSTANTIATE_TEST_SUITE_P(
    Screens, UnusableScreenTest,
    testing::Values(
        ScreenCase{"FramebufferDeviceMissing",
                   "linuxfb",
                   std::nullopt,
                   {{QtCriticalMsg, std::nullopt,
                     "Failed to open framebuffer /dev/nonexistent-fb (No such file or directory)"},
                    LinuxFbSummary,
                    NoScreens},
                   "graphpen: the linuxfb platform found no screen: Failed to open framebuffer "
                   "/dev/nonexistent-fb (No such file or directory)"},
        // What came before the platform's own report is not its reason.
        ScreenCase{"NoFramebufferAtAll",
                   "linuxfb",
                   std::nullopt,
                   {{QtWarningMsg, "default",
                     "QStandardPaths: wrong permissions on runtime directory /tmp, 0777 instead "
                     "of 0700"},
                    {QtWarningMsg, "default",
                     "Unable to figure out framebuffer device. Specify it manually."},
                    LinuxFbSummary,
                    NoScreens},
                   "graphpen: the linuxfb platform found no screen: Unable to figure out "
                   "framebuffer device. Specify it manually."},
        ScreenCase{"OnlyThePlatformsSummary",
                   "linuxfb",
                   std::nullopt,
                   {LinuxFbSummary, NoScreens},
                   "graphpen: the linuxfb platform found no screen: Failed to initialize screen"},
        ScreenCase{"PlatformSaidNothing",
                   "vnc",
                   std::nullopt,
                   {NoScreens},
                   "graphpen: the vnc platform found no screen"},
        ScreenCase{"EightBitDisplay",
                   "xcb",
                   8,
                   {},
                   "graphpen: the display's colour depth 8 is too low; 15 or more is needed"},
        ScreenCase{"FifteenBitDisplay", "xcb", 15, {}, ""},
        ScreenCase{"TrueColourDisplay", "xcb", 24, {}, ""}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.Name; });

} // namespace
