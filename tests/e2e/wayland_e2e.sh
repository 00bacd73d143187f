#!/usr/bin/env bash
# End-to-end test of the real program as a native Wayland client: weston runs nested in a
# private X server, and xdotool drives it there with the pointer over weston's window. The
# program must keep its outer size, draw the sine trail chosen from the popup menu, speed up
# with `r`, end with status 0 when its window's close button is pressed, and end with one line
# and status 1, no core dump, when the compositor goes away.
#
# Usage: wayland_e2e.sh GRAPHPEN TRAIL_CHECK FIND_CLIENT_AREA
# Set GRAPHPEN_E2E_KEEP=1 to keep the screenshots and logs; their folder is printed at the end.
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"
source "$(dirname "$0")/trail_steps.sh"

readonly Graphpen=$1
readonly TrailCheck=$2
readonly FindClientArea=$3

# The outer size, Qt's own decorations included, that the program asks the compositor for.
readonly OuterWidth=747
readonly OuterHeight=544
readonly AppId=io.github.graphpen.graphpen
readonly StatusBarHeight=19
readonly LostDisplayMessage="graphpen: the connection to the display was lost"
# Seconds for the X server, the compositor and the window to appear.
readonly StartTimeout=10

WorkDir=
XvfbPid=
WestonPid=
GraphpenPid=
Socket=
ClientLeft= ClientTop= ClientWidth= ClientHeight=

Fail() {
    echo "e2e: FAIL: $*" >&2
    exit 1
}

Log() {
    echo "e2e: $*"
}

RequireTools() {
    local tool
    local -A packages=([Xvfb]=xvfb [weston]=weston [xdotool]=xdotool [import]=imagemagick
        [xwininfo]=x11-utils)
    for tool in Xvfb weston xdotool import xwininfo; do
        command -v "$tool" >/dev/null ||
            Fail "$tool is missing; install the Debian package ${packages[$tool]}"
    done
}

Cleanup() {
    StopProcesses "$GraphpenPid" "$WestonPid" "$XvfbPid"
    if [ -n "$WorkDir" ]; then
        if [ "${GRAPHPEN_E2E_KEEP:-0}" = 1 ]; then
            echo "e2e: screenshots and logs kept in $WorkDir"
        else
            rm -rf "$WorkDir"
        fi
    fi
}

# A private environment: the user's own weston and Qt settings must not change the outcome,
# and the program must not fall back to X11.
PrepareEnvironment() {
    WorkDir=$(mktemp -d)
    mkdir -m 0700 "$WorkDir/runtime" "$WorkDir/config" "$WorkDir/cache"
    export XDG_RUNTIME_DIR=$WorkDir/runtime
    export XDG_CONFIG_HOME=$WorkDir/config
    export XDG_CACHE_HOME=$WorkDir/cache
    # New windows appear at once, so that the first screenshot that shows one shows it whole.
    printf '[shell]\nanimation=none\nstartup-animation=none\nclose-animation=none\n' \
        >"$WorkDir/weston.ini"
    # In a sanitizer build, LeakSanitizer would report the caches libdbus keeps until exit and
    # the protocol objects Qt's Wayland client and Mesa's EGL never destroy, and the exit status
    # would no longer be the program's. Those are found by their callers, which only the slow
    # unwinder sees.
    printf 'leak:libdbus-1.so\nleak:libQt6WaylandClient.so\nleak:libEGL_mesa.so\n' \
        >"$WorkDir/leak-suppressions"
    export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$WorkDir/leak-suppressions
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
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

CompositorReady() {
    [ -S "$XDG_RUNTIME_DIR/$Socket" ] && xdotool search --class '^Weston Compositor$' >/dev/null
}

# weston's x11 backend opens one X window, its output, at the X server's origin; with no window
# manager there, screen and output coordinates are the same.
StartCompositor() {
    Socket=graphpen-e2e-$$
    weston --backend=x11-backend.so --socket="$Socket" --use-pixman --debug \
        --width=1024 --height=768 --config="$WorkDir/weston.ini" \
        >"$WorkDir/weston.log" 2>&1 &
    WestonPid=$!
    Poll "$StartTimeout" CompositorReady ||
        Fail "weston did not start within $StartTimeout s; its log:" "$(cat "$WorkDir/weston.log")"
    Log "weston on $Socket"
}

# StartProgram LOG [ENVIRONMENT...]: on the compositor only, with no X display to fall back to.
StartProgram() {
    local log=$1
    shift
    env -u DISPLAY WAYLAND_DISPLAY="$Socket" QT_QPA_PLATFORM=wayland "$@" "$Graphpen" \
        >"$WorkDir/$log" 2>&1 &
    GraphpenPid=$!
}

# Sets ClientLeft, ClientTop, ClientWidth and ClientHeight from a screenshot.
WindowFound() {
    import -window root "$WorkDir/find.png" &&
        read -r ClientLeft ClientTop ClientWidth ClientHeight \
            < <("$FindClientArea" "$WorkDir/find.png" $((OuterWidth - 20)) "$StatusBarHeight")
}

# WaitForWindow LOG: fails when the program ends first.
WaitForWindow() {
    Poll "$StartTimeout" WindowFoundOrProgramStopped ||
        Fail "no window of the program on screen within $StartTimeout s; its log:" \
            "$(tail -n 20 "$WorkDir/$1")"
    if ! IsRunning "$GraphpenPid"; then
        local status=0
        wait "$GraphpenPid" || status=$?
        GraphpenPid=
        Fail "the program exited with status $status before showing its window; its log:" \
            "$(tail -n 20 "$WorkDir/$1")"
    fi
    Log "client area ${ClientWidth}x${ClientHeight} at $ClientLeft,$ClientTop"
}

WindowFoundOrProgramStopped() {
    WindowFound || ! IsRunning "$GraphpenPid"
}

# The program's own requests, as WAYLAND_DEBUG logs them: the window geometry it last asked
# for is its outer size, and its app id names its desktop entry.
CheckIdentityAndSize() {
    local log=$WorkDir/graphpen.log geometry
    grep -q "set_app_id(\"$AppId\")" "$log" ||
        Fail "the window's app id is not $AppId: $(grep -o 'set_app_id(.*)' "$log" || true)"
    geometry=$(grep -o 'set_window_geometry([-0-9, ]*)' "$log" | tail -n 1)
    [ "$geometry" = "set_window_geometry(0, 0, $OuterWidth, $OuterHeight)" ] ||
        Fail "the window asked for ${geometry:-no geometry}, ${OuterWidth}x$OuterHeight expected"
    Log "app id $AppId, $geometry"
}

PopupOpened() {
    [ "$(grep -c 'get_popup(new id xdg_popup' "$WorkDir/graphpen.log")" -gt "$PopupsBefore" ]
}

PopupClosed() {
    [ "$(grep -c 'xdg_popup@[0-9]*\.destroy()' "$WorkDir/graphpen.log")" -gt "$ClosedBefore" ]
}

# Right-click in the client area, then Down and Return pick the first item without depending
# on the menu's font or item height. The keys wait for the menu, which grabs the keyboard.
ChooseSine() {
    PopupsBefore=$(grep -c 'get_popup(new id xdg_popup' "$WorkDir/graphpen.log" || true)
    ClosedBefore=$(grep -c 'xdg_popup@[0-9]*\.destroy()' "$WorkDir/graphpen.log" || true)
    xdotool mousemove $((ClientLeft + 400)) $((ClientTop + 80)) click 3
    WaitFor 5 "the popup menu" PopupOpened
    xdotool key Down Return
    WaitFor 5 "the popup menu to close" PopupClosed
}

# weston gives the keyboard to the window under the pointer that was last clicked.
TypeIntoProgram() {
    xdotool type --delay 30 "$1"
}

# WaitForExit SECONDS: sets ExitStatus, or fails when the program is still running.
WaitForExit() {
    local tries=$(($1 * 10))
    while IsRunning "$GraphpenPid" && [ "$tries" -gt 0 ]; do
        tries=$((tries - 1))
        sleep 0.1
    done
    IsRunning "$GraphpenPid" && return 1
    ExitStatus=0
    wait "$GraphpenPid" || ExitStatus=$?
    GraphpenPid=
}

# The close button at the right end of the title bar that Qt draws around the client area:
# its frame is as wide on the left and right and at the bottom, the rest is the title bar.
CloseLikeUser() {
    local border=$(((OuterWidth - ClientWidth) / 2))
    local titleBar=$((OuterHeight - ClientHeight - border))
    xdotool mousemove $((ClientLeft + ClientWidth + border - 14)) $((ClientTop - titleBar / 2)) \
        click 1
    WaitForExit 5 || Fail "the program is still running 5 s after its close button was pressed"
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after closing"
    Log "closed with the window's close button, exit status 0"
}

# A compositor that crashes: the program says so in one line and ends with status 1.
CheckLostCompositor() {
    StartProgram lost.log
    WaitForWindow lost.log
    kill -KILL "$WestonPid"
    wait "$WestonPid" 2>/dev/null || true
    WestonPid=
    WaitForExit 5 || Fail "the program is still running 5 s after weston was killed"
    local output
    output=$(cat "$WorkDir/lost.log")
    [ "$ExitStatus" -eq 1 ] ||
        Fail "after weston was killed the program exited with status $ExitStatus, 1 expected;" \
            "its output: $output"
    [ "$output" = "$LostDisplayMessage" ] ||
        Fail "after weston was killed the program wrote '$output', not '$LostDisplayMessage'"
    Log "weston killed: exit status 1, '$output'"
}

Main() {
    RequireTools
    trap Cleanup EXIT
    # So that an interrupted run still ends its servers.
    trap 'exit 130' INT
    trap 'exit 143' TERM
    PrepareEnvironment
    StartXServer
    StartCompositor
    StartProgram graphpen.log WAYLAND_DEBUG=1
    WaitForWindow graphpen.log
    CheckIdentityAndSize
    ChooseSine
    # About 190 ticks: a trail of well over a hundred dots.
    sleep 3
    CheckSpeedUp
    CloseLikeUser
    CheckLostCompositor
    Log "PASS"
}

Main
