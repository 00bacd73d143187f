// Qt's decorations are left out only where the program will start on Wayland and the compositor
// offers to draw the frame: elsewhere they are all the frame the window gets. An X11 start must
// not even connect to a compositor, a socket handed to Qt must stay Qt's, and a value the user
// chose stays.
#include "desktop/environment_defaults.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>
#include <wayland-server.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace {

constexpr const char* Decorations = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
constexpr const char* SocketName = "graphpen-test";

// Protocol objects whose names are all a registry shows.
constexpr wl_interface Compositor{"wl_compositor", 1, 0, nullptr, 0, nullptr};
constexpr wl_interface DecorationManager{"zxdg_decoration_manager_v1", 1, 0, nullptr, 0, nullptr};

struct ClientCount {
    wl_listener Listener{};
    std::atomic<int> Clients = 0;
};

// A compositor in a thread of its own that lists a compositor and, if told, the decoration
// manager; it counts the clients that connect.
class FakeCompositor {
public:
    explicit FakeCompositor(bool offersDecorations) {
        // Also where libwayland looks when WAYLAND_DISPLAY is unset.
        Added = wl_display_add_socket(Display, SocketName) == 0 &&
                wl_display_add_socket(Display, "wayland-0") == 0;
        wl_global_create(Display, &Compositor, 1, nullptr, nullptr);
        if (offersDecorations) {
            wl_global_create(Display, &DecorationManager, 1, nullptr, nullptr);
        }
        Connected.Listener.notify = [](wl_listener* listener, void*) {
            ClientCount* count = wl_container_of(listener, count, Listener);
            ++count->Clients;
        };
        wl_display_add_client_created_listener(Display, &Connected.Listener);
        Loop = std::thread([this] {
            while (!Stopping) {
                wl_display_flush_clients(Display);
                wl_event_loop_dispatch(wl_display_get_event_loop(Display), 10);
            }
        });
    }
    ~FakeCompositor() {
        Stopping = true;
        Loop.join();
        wl_display_destroy(Display);
    }
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    int Clients() const { return Connected.Clients; }

    bool Added = false;

private:
    wl_display* Display = wl_display_create();
    ClientCount Connected;
    std::atomic<bool> Stopping = false;
    std::thread Loop;
};

// Where WAYLAND_DISPLAY points.
enum class Target { Unset, Empty, Fake, Nobody };

struct DecorationCase {
    const char* Name;
    std::optional<std::string> Platform; // QT_QPA_PLATFORM; none: unset
    Target Points;
    bool HandedSocket; // WAYLAND_SOCKET set
    std::optional<std::string> UserValue;
    bool Offered;
    std::optional<std::string> Expected; // the value Qt then reads; none: unset
    bool Connects;
};

void PrintTo(const DecorationCase& row, std::ostream* stream) {
    *stream << row.Name;
}

std::optional<std::string> Variable(const char* name) {
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name).toStdString())
                                           : std::nullopt;
}

void SetVariable(const char* name, const std::optional<std::string>& value) {
    if (value) {
        qputenv(name, QByteArray::fromStdString(*value));
    } else {
        qunsetenv(name);
    }
}

class CompositorDecorationsTest : public testing::TestWithParam<DecorationCase> {
protected:
    void SetUp() override {
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                 "XDG_RUNTIME_DIR", Decorations}) {
            Saved[name] = Variable(name);
        }
        ASSERT_TRUE(RuntimeDir.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(RuntimeDir.path()));
    }
    void TearDown() override {
        for (const auto& [name, value] : Saved) {
            SetVariable(name, value);
        }
    }

private:
    QTemporaryDir RuntimeDir;
    std::map<const char*, std::optional<std::string>> Saved;
};

TEST_P(CompositorDecorationsTest, DecorationsVariable) {
    const DecorationCase& row = GetParam();
    const FakeCompositor compositor(row.Offered);
    ASSERT_TRUE(compositor.Added);
    SetVariable("QT_QPA_PLATFORM", row.Platform);
    const std::map<Target, std::optional<std::string>> displays{
        {Target::Unset, std::nullopt},
        {Target::Empty, ""},
        {Target::Fake, SocketName},
        {Target::Nobody, "graphpen-test-nobody"}};
    SetVariable("WAYLAND_DISPLAY", displays.at(row.Points));
    // A descriptor that is no socket: a connection that took it would unset the variable, then
    // fail.
    const int handed = open("/dev/null", O_RDWR | O_CLOEXEC);
    ASSERT_GE(handed, 0);
    const std::optional<std::string> socket =
        row.HandedSocket ? std::optional(std::to_string(handed)) : std::nullopt;
    SetVariable("WAYLAND_SOCKET", socket);
    SetVariable(Decorations, row.UserValue);

    LeaveDecorationsToCompositor();

    EXPECT_EQ(Variable(Decorations), row.Expected);
    EXPECT_EQ(compositor.Clients() > 0, row.Connects);
    const std::optional<std::string> left = Variable("WAYLAND_SOCKET");
    EXPECT_EQ(left, socket);
    // A connection that took the descriptor has closed it already.
    if (left == socket) {
        close(handed);
    }
}

const std::string Disabled = "1";

INSTANTIATE_TEST_SUITE_P(
    Environments, CompositorDecorationsTest,
    testing::Values(
        // Qt picks Wayland itself where WAYLAND_DISPLAY is set.
        DecorationCase{"DefaultPlatformOffered", std::nullopt, Target::Fake, false, std::nullopt,
                       true, Disabled, true},
        // weston and GNOME: Qt's decorations are the frame.
        DecorationCase{"DefaultPlatformNotOffered", std::nullopt, Target::Fake, false, std::nullopt,
                       false, std::nullopt, true},
        DecorationCase{"EmptyPlatformOffered", "", Target::Fake, false, std::nullopt, true,
                       Disabled, true},
        DecorationCase{"WaylandOffered", "wayland", Target::Fake, false, std::nullopt, true,
                       Disabled, true},
        DecorationCase{"WaylandThenXcbOffered", "wayland;xcb", Target::Fake, false, std::nullopt,
                       true, Disabled, true},
        DecorationCase{"XcbOffered", "xcb", Target::Fake, false, std::nullopt, true, std::nullopt,
                       false},
        DecorationCase{"XcbThenWaylandOffered", "xcb;wayland", Target::Fake, false, std::nullopt,
                       true, std::nullopt, false},
        DecorationCase{"NoWaylandDisplay", std::nullopt, Target::Unset, false, std::nullopt, true,
                       std::nullopt, false},
        DecorationCase{"EmptyWaylandDisplay", "wayland", Target::Empty, false, std::nullopt, true,
                       std::nullopt, false},
        DecorationCase{"NoCompositorThere", "wayland", Target::Nobody, false, std::nullopt, true,
                       std::nullopt, false},
        DecorationCase{"HandedSocket", "wayland", Target::Fake, true, std::nullopt, true,
                       std::nullopt, false},
        DecorationCase{"UserKeepsDecorations", "wayland", Target::Fake, false, "0", true, "0",
                       false},
        DecorationCase{"UserDisablesThem", "wayland", Target::Fake, false, "1", false, "1", false}),
    [](const testing::TestParamInfo<DecorationCase>& info) { return info.param.Name; });

} // namespace
