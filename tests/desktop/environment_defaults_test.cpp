// With no session bus to join, the program must not let libdbus start one (a daemon that stays
// behind); with a bus the user set or runs in XDG_RUNTIME_DIR, screen readers must still reach
// it, so the address is left as libdbus would find it.
#include "desktop/environment_defaults.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr const char* Address = "DBUS_SESSION_BUS_ADDRESS";
constexpr const char* RuntimeDir = "XDG_RUNTIME_DIR";

// What XDG_RUNTIME_DIR holds as "bus"; None: the variable is unset.
enum class RuntimeBus { None, Nothing, Socket, File, LinkToSocket };

struct BusCase {
    const char* Name;
    std::optional<std::string> UserAddress; // unset when none
    RuntimeBus Bus;
    std::optional<std::string> Expected; // the address the toolkit then reads; none: unset
};

// A socket that listens at PATH, as a user bus does, for as long as it lives.
class ListeningSocket {
public:
    explicit ListeningSocket(const QByteArray& path) : Descriptor(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        Bound =
            Descriptor >= 0 &&
            bind(Descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
            listen(Descriptor, 1) == 0;
    }
    ~ListeningSocket() {
        if (Descriptor >= 0) {
            close(Descriptor);
        }
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool Bound = false;

private:
    int Descriptor;
};

class EnvironmentDefaultsTest : public testing::TestWithParam<BusCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        SavedAddress = Saved(Address);
        SavedRuntimeDir = Saved(RuntimeDir);
    }
    void TearDown() override {
        Restore(Address, SavedAddress);
        Restore(RuntimeDir, SavedRuntimeDir);
    }

    // Fills the runtime folder as the case says and points XDG_RUNTIME_DIR at it.
    void PrepareRuntimeDir(RuntimeBus bus) {
        const QByteArray folder = QFile::encodeName(Folder.path());
        const QByteArray busPath = folder + "/bus";
        const QByteArray socketPath = folder + "/socket";
        switch (bus) {
        case RuntimeBus::None:
            qunsetenv(RuntimeDir);
            return;
        case RuntimeBus::Nothing:
            break;
        case RuntimeBus::Socket:
            Socket.emplace(busPath);
            ASSERT_TRUE(Socket->Bound);
            break;
        case RuntimeBus::File: {
            QFile file(QFile::decodeName(busPath));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            break;
        }
        case RuntimeBus::LinkToSocket:
            Socket.emplace(socketPath);
            ASSERT_TRUE(Socket->Bound);
            ASSERT_EQ(symlink(socketPath.constData(), busPath.constData()), 0);
            break;
        }
        qputenv(RuntimeDir, folder);
    }

    std::optional<ListeningSocket> Socket;

private:
    static std::optional<QByteArray> Saved(const char* name) {
        if (!qEnvironmentVariableIsSet(name)) {
            return std::nullopt;
        }
        return qgetenv(name);
    }
    static void Restore(const char* name, const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }

    QTemporaryDir Folder;
    std::optional<QByteArray> SavedAddress;
    std::optional<QByteArray> SavedRuntimeDir;
};

TEST_P(EnvironmentDefaultsTest, SessionBusAddress) {
    const BusCase& bus = GetParam();
    PrepareRuntimeDir(bus.Bus);
    if (bus.UserAddress) {
        qputenv(Address, QByteArray::fromStdString(*bus.UserAddress));
    } else {
        qunsetenv(Address);
    }
    SetEnvironmentDefaults();
    const std::optional<std::string> address = qEnvironmentVariableIsSet(Address)
                                                   ? std::optional(qgetenv(Address).toStdString())
                                                   : std::nullopt;
    EXPECT_EQ(address, bus.Expected);
}

const std::string Disabled = "disabled:";

INSTANTIATE_TEST_SUITE_P(
    Buses, EnvironmentDefaultsTest,
    testing::Values(
        BusCase{"NoAddressNoRuntimeDir", std::nullopt, RuntimeBus::None, Disabled},
        BusCase{"NoAddressNothingInRuntimeDir", std::nullopt, RuntimeBus::Nothing, Disabled},
        // libdbus reads an empty address as none and would start a bus.
        BusCase{"EmptyAddress", "", RuntimeBus::Nothing, Disabled},
        BusCase{"NoAddressUserBus", std::nullopt, RuntimeBus::Socket, std::nullopt},
        BusCase{"NoAddressFileNamedBus", std::nullopt, RuntimeBus::File, Disabled},
        // libdbus does not follow a link there, and would start a bus.
        BusCase{"NoAddressLinkToSocket", std::nullopt, RuntimeBus::LinkToSocket, Disabled},
        BusCase{"UserAddress", "unix:path=/run/graphpen-test-bus", RuntimeBus::Nothing,
                "unix:path=/run/graphpen-test-bus"},
        BusCase{"UserAddressBesideUserBus", "unix:path=/run/graphpen-test-bus", RuntimeBus::Socket,
                "unix:path=/run/graphpen-test-bus"},
        // Starting a bus is then the user's own choice.
        BusCase{"UserAutolaunch", "autolaunch:", RuntimeBus::None, "autolaunch:"}),
    [](const testing::TestParamInfo<BusCase>& info) { return info.param.Name; });

} // namespace
