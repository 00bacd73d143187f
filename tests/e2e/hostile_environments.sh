#!/usr/bin/env bash
# Environments that a desktop can produce but tests rarely do: each row starts the real program
# in one of them and checks that it ends cleanly or draws right.
#
# Usage: hostile_environments.sh ROW GRAPHPEN
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Row=$1 Graphpen=$2

# ProcessesWithHome HOME: the processes whose environment has that home folder, which for a
# private one are the program and what it started, however they were detached from it.
ProcessesWithHome() {
    local process
    for process in /proc/[0-9]*; do
        if grep -qzxF "HOME=$1" "$process/environ" 2>/dev/null; then
            echo "${process#/proc/}"
        fi
    done
}

NoProcessWithHome() {
    [ -z "$(ProcessesWithHome "$1")" ]
}

# NothingLeftBehind HOME: once the program has ended, nothing it started runs on and nothing was
# written in its home folder. What runs on is stopped at the end, found by the home it has.
NothingLeftBehind() {
    local home=$1 pid left=()
    if ! Poll 5 NoProcessWithHome "$home"; then
        for pid in $(ProcessesWithHome "$home"); do
            left+=("$pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null || true)")
            Started "$pid"
        done
        Fail "5 s after the program ended, what it started still runs:" "${left[@]}"
    fi
    [ -z "$(ls -A "$home")" ] ||
        Fail "the program wrote under its home folder:" "$(cd "$home" && find . -mindepth 1)"
}

# no-session-bus: no DBUS_SESSION_BUS_ADDRESS and no user bus in XDG_RUNTIME_DIR (the session's
# private one), as under su or on a bare X session. libdbus would start a bus of its own for the
# accessibility bridge, a daemon that outlives the program and a file under its home.
NoSessionBus() {
    local home=$WorkDir/home
    mkdir "$home"
    StartXSession 1280x1024x24
    StartProgram "$WorkDir/graphpen.log" env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" "$Graphpen"
    WaitForWindow 10 Form1
    # The status panels change, and the accessibility bridge tells of it.
    ChooseCurve 1
    CloseLikeUser 5
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after Alt+F4;" \
        "its log:" "$(cat "$ProgramLog")"
    [ ! -s "$ProgramLog" ] || Fail "the program said:" "$(cat "$ProgramLog")"
    NothingLeftBehind "$home"
    Log "no bus started, nothing written under the home folder"
# An X server of 8 bits a pixel, on which Qt's X11 platform starts but cannot paint.
DepthEightRow() {
    StartXServer 1280x1024x8
    ExpectOneLine 1 "graphpen: the display's colour depth 8 is too low; 15 or more is needed" \
        "$Graphpen"
}

# The framebuffer platform where there is no framebuffer: it starts without a screen. It is
# pointed at a device that does not exist, also on a machine that has one.
NoScreensRow() {
    local device=$WorkDir/no-framebuffer
    ExpectOneLine 1 "graphpen: the linuxfb platform found no screen: Failed to open framebuffer \
$device \(No such file or directory\)" \
        env -u DISPLAY -u WAYLAND_DISPLAY "QT_QPA_PLATFORM=linuxfb:fb=$device" "$Graphpen"
}

# An X server that admits only the holders of its cookie, and a program that has none.
RefusedDisplayRow() {
    local cookies=$WorkDir/server-cookies none=$WorkDir/no-cookies
    : >"$cookies"
    : >"$none"
    # The server takes every cookie of its file, whatever display the entry names.
    xauth -q -f "$cookies" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    StartXServer 1280x1024x24 -auth "$cookies"
    ExpectOneLine 1 "graphpen: the xcb platform could not start: could not connect to display \
$DISPLAY \(Authorization required, but no authorization protocol specified\)" \
        env XAUTHORITY="$none" "$Graphpen"
}

Main() {
    RequireTools "${XSessionTools[@]}" import=imagemagick xauth=xauth
    BeginSession "e2e.hostile.$Row" "${GRAPHPEN_E2E_KEEP:-0}"
    case $Row in
    no-session-bus) NoSessionBus ;;
    depth-8) DepthEightRow ;;
    no-screens) NoScreensRow ;;
    refused-display) RefusedDisplayRow ;;
    *) Fail "unknown row $Row" ;;
    esac
    Log "PASS"
}

Main
