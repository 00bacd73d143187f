#!/usr/bin/env bash
# The program as a screen reader meets it: on a private X server with openbox, a private
# session bus and accessibility bus, the program runs with Qt's AT-SPI bridge on, and
# screen_reader.py reads the status panels, hears their changes and presses a menu item.
#
# Usage: screen_reader_test.sh GRAPHPEN SCREEN_READER_PY
# Set GRAPHPEN_E2E_KEEP=1 to keep the logs; their folder is printed at the end.
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Graphpen=$1
readonly ScreenReader=$2
readonly BusLauncher=/usr/libexec/at-spi-bus-launcher
# Debian's own Python, which python3-pyatspi is installed for.
readonly Python=/usr/bin/python3
readonly StartTimeout=10

WorkDir=
XvfbPid=
OpenboxPid=
GraphpenPid=
SessionBusPid=
BusLauncherPid=
Wid=

Fail() {
    echo "screen reader: FAIL: $*" >&2
    exit 1
}

Log() {
    echo "screen reader: $*"
}

RequireTools() {
    local tool
    local -A packages=([Xvfb]=xvfb [openbox]=openbox [xdotool]=xdotool [xprop]=x11-utils
        [dbus-launch]=dbus-x11 [dbus-send]=dbus)
    for tool in Xvfb openbox xdotool xprop dbus-launch dbus-send; do
        command -v "$tool" >/dev/null ||
            Fail "$tool is missing; install the Debian package ${packages[$tool]}"
    done
    [ -x "$BusLauncher" ] || Fail "$BusLauncher is missing; install the Debian package at-spi2-core"
    "$Python" -c 'import pyatspi' 2>/dev/null ||
        Fail "$Python cannot import pyatspi; install the Debian package python3-pyatspi"
}

# The session bus last: the accessibility bus and the program hang on it.
Cleanup() {
    StopProcesses "$GraphpenPid" "$BusLauncherPid" "$SessionBusPid" "$OpenboxPid" "$XvfbPid"
    if [ -n "$WorkDir" ]; then
        if [ "${GRAPHPEN_E2E_KEEP:-0}" = 1 ]; then
            echo "screen reader: logs kept in $WorkDir"
        else
            rm -rf "$WorkDir"
        fi
    fi
}

PrepareEnvironment() {
    WorkDir=$(mktemp -d)
    mkdir -m 0700 "$WorkDir/runtime" "$WorkDir/config" "$WorkDir/cache"
    export XDG_RUNTIME_DIR=$WorkDir/runtime
    export XDG_CONFIG_HOME=$WorkDir/config
    export XDG_CACHE_HOME=$WorkDir/cache
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    # In a sanitizer build, LeakSanitizer would report the caches libdbus keeps until exit.
    echo 'leak:libdbus-1.so' >"$WorkDir/leak-suppressions"
    export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$WorkDir/leak-suppressions
}

StartXServer() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$WorkDir/display" >"$WorkDir/xvfb.log" 2>&1 &
    XvfbPid=$!
    WaitFor "$StartTimeout" "Xvfb to report its display" XServerReportedOrStopped
    IsRunning "$XvfbPid" || Fail "Xvfb stopped: $(cat "$WorkDir/xvfb.log")"
    export DISPLAY=:$(head -n 1 "$WorkDir/display")
}

AccessibilityBusReady() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
}

# A session bus of this test's own, and on it the accessibility bus that screen readers and
# programs find there.
StartBuses() {
    local variables
    variables=$(dbus-launch --sh-syntax) || Fail "dbus-launch failed"
    eval "$variables"
    SessionBusPid=$DBUS_SESSION_BUS_PID
    export DBUS_SESSION_BUS_ADDRESS
    "$BusLauncher" --launch-immediately >"$WorkDir/bus-launcher.log" 2>&1 &
    BusLauncherPid=$!
    Poll "$StartTimeout" AccessibilityBusReady ||
        Fail "no accessibility bus within $StartTimeout s:" "$(cat "$WorkDir/bus-launcher.log")"
    Log "session bus and accessibility bus up"
}

StartProgram() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$Graphpen" >"$WorkDir/graphpen.log" 2>&1 &
    GraphpenPid=$!
    Poll "$StartTimeout" WindowShownOrProgramStopped ||
        Fail "no window named Form1 within $StartTimeout s:" "$(cat "$WorkDir/graphpen.log")"
    IsRunning "$GraphpenPid" ||
        Fail "the program stopped before showing its window:" "$(cat "$WorkDir/graphpen.log")"
}

# Alt+F4 is openbox's binding for closing the active window.
CloseLikeUser() {
    xdotool windowactivate --sync "$Wid" key alt+F4
    local tries=50
    while IsRunning "$GraphpenPid" && [ "$tries" -gt 0 ]; do
        tries=$((tries - 1))
        sleep 0.1
    done
    IsRunning "$GraphpenPid" && Fail "the program is still running 5 s after Alt+F4"
    local status=0
    wait "$GraphpenPid" || status=$?
    GraphpenPid=
    [ "$status" -eq 0 ] ||
        Fail "the program exited with status $status after Alt+F4:" "$(cat "$WorkDir/graphpen.log")"
}

Main() {
    RequireTools
    trap Cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    PrepareEnvironment
    StartXServer
    StartWindowManager
    StartBuses
    StartProgram
    "$Python" "$ScreenReader" || Fail "the screen reader's checks failed"
    CloseLikeUser
    Log "PASS"
}

Main
