#include "desktop/environment_defaults.h"

#include <QByteArray>
#include <QtGlobal>

#include <wayland-client.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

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

// Debian's Qt 6.4 tries Wayland first whenever WAYLAND_DISPLAY is set, whatever XDG_SESSION_TYPE
// says, unless QT_QPA_PLATFORM names the plugins to try; an X11 start asks nothing. A socket that
// WAYLAND_SOCKET hands to Qt stays Qt's.
bool StartsOnWayland() {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        return false;
    }
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    return platforms.isEmpty() || platforms.startsWith("wayland");
}

// One registry round trip on a connection of our own, closed before Qt opens its own; a
// compositor that does not answer would hold up Qt's start as long.
bool OffersServerSideDecorations() {
    wl_display* const display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return false;
    }
    static constexpr wl_registry_listener Listener{
        .global =
            [](void* offered, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
                *static_cast<bool*>(offered) |=
                    std::strcmp(interface, "zxdg_decoration_manager_v1") == 0;
            },
        .global_remove = [](void*, wl_registry*, std::uint32_t) {}};
    bool offered = false;
    wl_registry* const registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &Listener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

} // namespace

void SetEnvironmentDefaults() {
    // libdbus reads an empty address as none. "disabled:" fails the connection at once, and Qt
    // then goes on without the bus, saying nothing.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !HasUserBus()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    LeaveDecorationsToCompositor();
}

void LeaveDecorationsToCompositor() {
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") && StartsOnWayland() &&
        OffersServerSideDecorations()) {
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    }
}
