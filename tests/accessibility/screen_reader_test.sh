#!/usr/bin/env bash
# The program as a screen reader meets it: on a private X server with openbox, a private
# session bus and accessibility bus, the program runs with Qt's AT-SPI bridge on, and
# screen_reader.py reads the status panels, hears their changes and presses a menu item.
# BUS says how the program finds the session bus: session-address, from DBUS_SESSION_BUS_ADDRESS
# (the default); user-bus, with that variable unset, as the user bus in XDG_RUNTIME_DIR that
# systemd's user session runs.
#
# Usage: screen_reader_test.sh GRAPHPEN SCREEN_READER_PY [BUS]
# Set GRAPHPEN_E2E_KEEP=1 to keep the logs; their folder is printed at the end.
set -euo pipefail

# shellcheck source=../x11_session.sh
source "$(dirname "$0")/../x11_session.sh"

readonly Graphpen=$1
readonly ScreenReader=$2
readonly Bus=${3:-session-address}
readonly BusLauncher=/usr/libexec/at-spi-bus-launcher
# Debian's own Python, which python3-pyatspi is installed for.
readonly Python=/usr/bin/python3
readonly StartTimeout=10

RequireAccessibilityTools() {
    RequireTools "${XSessionTools[@]}" dbus-launch=dbus-x11 dbus-send=dbus
    [ -x "$BusLauncher" ] ||
        Fail "$BusLauncher is missing; install the Debian package at-spi2-core"
    "$Python" -c 'import pyatspi' 2>/dev/null ||
        Fail "$Python cannot import pyatspi; install the Debian package python3-pyatspi"
}

# The launcher owns its name and serves the address. The name is asked of the bus itself first:
# a call to the unowned name would have the bus start a second launcher, which could take the
# name and end this one.
AccessibilityBusReady() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true' &&
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
}

StartSessionBus() {
    local variables
    variables=$(dbus-launch --sh-syntax) || Fail "dbus-launch failed"
    eval "$variables"
    Started "$DBUS_SESSION_BUS_PID" "the session bus"
    export DBUS_SESSION_BUS_ADDRESS
}

UserBusReady() {
    [ -S "$XDG_RUNTIME_DIR/bus" ]
}

# At the place libdbus looks when DBUS_SESSION_BUS_ADDRESS is unset; the screen reader's side is
# given the address.
StartUserBus() {
    dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        >"$WorkDir/user-bus.log" 2>&1 &
    Started $! "the user bus" "$WorkDir/user-bus.log"
    WaitFor "$StartTimeout" "the user bus" UserBusReady
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
}

# A session bus of this test's own, and on it the accessibility bus that screen readers and
# programs find there. The session bus is stopped last: the others hang on it.
StartBuses() {
    case $Bus in
    session-address) StartSessionBus ;;
    user-bus) StartUserBus ;;
    *) Fail "unknown bus $Bus" ;;
    esac
    "$BusLauncher" --launch-immediately >"$WorkDir/bus-launcher.log" 2>&1 &
    Started $! at-spi-bus-launcher "$WorkDir/bus-launcher.log"
    WaitFor "$StartTimeout" "the accessibility bus" AccessibilityBusReady
    Log "session bus ($Bus) and accessibility bus up"
}

Main() {
    BeginSession screen-reader "${GRAPHPEN_E2E_KEEP:-0}"
    RequireAccessibilityTools
    StartXSession 1280x1024x24
    StartBuses
    local program=(env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$Graphpen")
    [ "$Bus" != user-bus ] || program=(env -u DBUS_SESSION_BUS_ADDRESS "${program[@]:1}")
    StartProgram "$WorkDir/graphpen.log" "${program[@]}"
    WaitForWindow "$StartTimeout" Form1
    "$Python" "$ScreenReader" || Fail "the screen reader's checks failed; the program's log:" \
        "$(cat "$ProgramLog")"
    CloseLikeUser 5
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after Alt+F4;" \
        "its log:" "$(cat "$ProgramLog")"
    Log "PASS"
}

Main
