#!/usr/bin/env bash
# End-to-end test of the real program: on a private X server with openbox, pick "f=Sin(x)" from
# the popup menu, check the red trail on screenshots against the core, speed the pen up with
# `r`, and close the window like a user.
#
# Usage: run_e2e.sh GRAPHPEN TRAIL_CHECK
# Set GRAPHPEN_E2E_KEEP=1 to keep the screenshots and logs; their folder is printed at the end.
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"
source "$(dirname "$0")/trail_steps.sh"

readonly Graphpen=$1
readonly TrailCheck=$2

# The program keeps its outer size, frame included, whatever frame the window manager draws.
readonly OuterWidth=747
readonly OuterHeight=544
# Seconds for the X server, the window manager and the window to appear.
readonly StartTimeout=10

WorkDir=
XvfbPid=
OpenboxPid=
GraphpenPid=
Wid=

Fail() {
    echo "e2e: FAIL: $*" >&2
    exit 1
}

Log() {
    echo "e2e: $*"
}

RequireTools() {
    local tool
    local -A packages=([Xvfb]=xvfb [openbox]=openbox [xdotool]=xdotool [import]=imagemagick
        [xwininfo]=x11-utils [xprop]=x11-utils)
    for tool in Xvfb openbox xdotool import xwininfo xprop; do
        command -v "$tool" >/dev/null ||
            Fail "$tool is missing; install the Debian package ${packages[$tool]}"
    done
}

# Ends only the processes this script started, the program first, the X server last.
Cleanup() {
    StopProcesses "$GraphpenPid" "$OpenboxPid" "$XvfbPid"
    if [ -n "$WorkDir" ]; then
        if [ "${GRAPHPEN_E2E_KEEP:-0}" = 1 ]; then
            echo "e2e: screenshots and logs kept in $WorkDir"
        else
            rm -rf "$WorkDir"
        fi
    fi
}

# A private environment: the user's own openbox and Qt settings must not change the outcome.
PrepareEnvironment() {
    WorkDir=$(mktemp -d)
    mkdir -m 0700 "$WorkDir/runtime" "$WorkDir/config" "$WorkDir/cache"
    export XDG_RUNTIME_DIR=$WorkDir/runtime
    export XDG_CONFIG_HOME=$WorkDir/config
    export XDG_CACHE_HOME=$WorkDir/cache
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    # In a sanitizer build, LeakSanitizer would report the caches libdbus keeps until exit (Qt
    # on X11 loads it), and the exit status would no longer be the program's.
    echo 'leak:libdbus-1.so' >"$WorkDir/leak-suppressions"
    export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$WorkDir/leak-suppressions
}

StartXServer() {
    # Xvfb picks a free display itself and writes its number to the descriptor once it serves.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$WorkDir/display" >"$WorkDir/xvfb.log" 2>&1 &
    XvfbPid=$!
    WaitFor "$StartTimeout" "Xvfb to report its display" XServerReportedOrStopped
    IsRunning "$XvfbPid" || Fail "Xvfb stopped: $(cat "$WorkDir/xvfb.log")"
    export DISPLAY=:$(head -n 1 "$WorkDir/display")
    Log "X server on $DISPLAY"
}

# Sets ClientLeft, ClientTop, ClientWidth, ClientHeight and FrameWidth, FrameHeight. xdotool
# getwindowgeometry counts the frame's offset twice under openbox, so the absolute position
# comes from xwininfo.
MeasureWindow() {
    local info extents
    info=$(xwininfo -id "$Wid")
    ClientLeft=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    ClientTop=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    ClientWidth=$(sed -n 's/^ *Width: *//p' <<<"$info")
    ClientHeight=$(sed -n 's/^ *Height: *//p' <<<"$info")
    # "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    extents=$(xprop -id "$Wid" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    local left right top bottom
    IFS=, read -r left right top bottom <<<"$extents"
    FrameWidth=$((left + right))
    FrameHeight=$((top + bottom))
}

HasDesignedOuterSize() {
    MeasureWindow &&
        [ $((ClientWidth + FrameWidth)) -eq "$OuterWidth" ] &&
        [ $((ClientHeight + FrameHeight)) -eq "$OuterHeight" ]
}

StartProgram() {
    "$Graphpen" >"$WorkDir/graphpen.log" 2>&1 &
    GraphpenPid=$!
    Poll "$StartTimeout" WindowShownOrProgramStopped ||
        Fail "no window named Form1 within $StartTimeout s; program log:" \
            "$(cat "$WorkDir/graphpen.log")"
    if [ -z "$Wid" ]; then
        local status=0
        wait "$GraphpenPid" || status=$?
        GraphpenPid=
        Fail "the program exited with status $status before showing its window; its log:" \
            "$(cat "$WorkDir/graphpen.log")"
    fi
    # The program shrinks its client area once the window manager reports the real frame.
    if ! Poll 5 HasDesignedOuterSize; then
        MeasureWindow || true
        Fail "outer size $((ClientWidth + FrameWidth))x$((ClientHeight + FrameHeight))" \
            "(client ${ClientWidth}x${ClientHeight} + frame ${FrameWidth}x${FrameHeight})," \
            "${OuterWidth}x${OuterHeight} expected"
    fi
    Log "client area ${ClientWidth}x${ClientHeight} at $ClientLeft,$ClientTop," \
        "frame ${FrameWidth}x${FrameHeight}"
}

# Right-click in the client area, then Down and Return pick the first item without depending
# on the menu's font or item height. The keys wait for the menu, which grabs the keyboard.
ChooseSine() {
    xdotool mousemove $((ClientLeft + 400)) $((ClientTop + 80)) click 3
    WaitFor 5 "the popup menu" PopupIsOpen
    xdotool key Down Return
    WaitFor 5 "the popup menu to close" PopupIsClosed
}

TypeIntoProgram() {
    xdotool windowactivate --sync "$Wid"
    xdotool type --delay 30 "$1"
}

# Alt+F4 is openbox's default binding for closing the active window.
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
    [ "$status" -eq 0 ] || Fail "the program exited with status $status after Alt+F4"
    Log "closed with Alt+F4, exit status 0"
}

Main() {
    RequireTools
    trap Cleanup EXIT
    # So that an interrupted run still ends its X server.
    trap 'exit 130' INT
    trap 'exit 143' TERM
    PrepareEnvironment
    StartXServer
    StartWindowManager
    StartProgram
    ChooseSine
    # About 190 ticks: a trail of well over a hundred dots.
    sleep 3
    CheckSpeedUp
    CloseLikeUser
    Log "PASS"
}

Main
