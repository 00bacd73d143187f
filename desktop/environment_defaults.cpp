#include "desktop/environment_defaults.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// libdbus takes XDG_RUNTIME_DIR/bus as the session bus only when lstat finds there a socket this
// user owns; it falls back to starting a bus otherwise.
bool HasUserBus() {
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        return false;
    }
    const QByteArray path = qgetenv("XDG_RUNTIME_DIR") + "/bus";
    struct stat status {};
    return lstat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
           status.st_uid == getuid();
}

} // namespace

void SetEnvironmentDefaults() {
    // libdbus reads an empty address as none. "disabled:" fails the connection at once, and Qt
    // then goes on without the bus, saying nothing.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !HasUserBus()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}
