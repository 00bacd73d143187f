#!/usr/bin/env bash
# Environments that a desktop can produce but tests rarely do: each row starts the real program
# in one of them and checks that it ends cleanly or draws right.
#
# Usage: hostile_environments.sh ROW GRAPHPEN
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"
# shellcheck source=drawing_session.sh
source "$(dirname "$0")/drawing_session.sh"

readonly Row=$1 Graphpen=$2
readonly OuterWidth=747 OuterHeight=544

# The unframed window measured as it is: its client area is its whole size.
HasUnframedSize() {
    MeasureWindow || true
    [ "$ClientWidth" -eq "$1" ] && [ "$ClientHeight" -eq "$2" ]
}

# Prints the rightmost column of window Wid's client area, above the status bar, that holds a
# dark pixel: the right end of the pen, which runs ahead of its dots.
PenRightEnd() {
    local box width left
    import -window "$Wid" "$WorkDir/window.png"
    box=$(convert "$WorkDir/window.png" -crop "${ClientWidth}x$((ClientHeight - 19))+0+0" \
        -colorspace Gray -threshold 50% -negate -format '%@' info:)
    IFS='x+' read -r width _ left _ <<<"$box"
    echo $((left + width - 1))
}

Furthest=0 Step=0 LastEnd=0

# Keeps in Furthest the right end of the pen furthest right so far, with its shot, and in Step
# how far it had come since the shot before; true once the pen, having come beyond x = 700, is
# back at the left.
PenWrapped() {
    local end
    end=$(PenRightEnd)
    if [ "$end" -gt "$Furthest" ]; then
        Furthest=$end
        Step=$((end - LastEnd))
        cp "$WorkDir/window.png" "$WorkDir/furthest.png"
    fi
    LastEnd=$end
    [ "$Furthest" -gt 700 ] && [ "$end" -lt 300 ]
}

# No window manager: the window is its own outer size, and the pen wraps where a window that
# wide wraps it. A window manager that starts later frames it, and the outer size stays.
NoWindowManager() {
    StartXServer 1280x1024x24
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow 10 Form1
    if ! Poll 5 HasUnframedSize "$OuterWidth" "$OuterHeight"; then
        Fail "with no window manager the window is ${ClientWidth}x$ClientHeight," \
            "${OuterWidth}x$OuterHeight expected"
    fi
    ChooseCurve 1
    # The pen's left edge goes up to 649 in a window 747 wide, 8 px less or more in one 8 px
    # narrower or wider, and its right end lies 85 px right of it, at 734. At speed 1 it crosses
    # about 38 px a second, a few pixels between two shots: the last shot before the wrap finds
    # it within one such step, and a pixel, of its furthest.
    WaitFor 60 "the pen to pass x = 700 and wrap" PenWrapped
    if [ "$Furthest" -gt 734 ] || [ $((734 - Furthest)) -gt $((Step + 1)) ]; then
        Fail "the pen's right end reached x = $Furthest, $Step px after the shot before, and" \
            "wrapped; up to 734 expected"
    fi
    Log "unframed ${ClientWidth}x$ClientHeight; the pen's right end reached x = $Furthest" \
        "($Step px since the shot before) and wrapped"

    StartWindowManager
    WaitFor 10 "the window manager to frame the window" MeasureWindow
    WaitFor 10 "the outer size of ${OuterWidth}x$OuterHeight with the frame" \
        HasOuterSize "$OuterWidth" "$OuterHeight"
    import -window root "$WorkDir/framed.png"
    Log "framed later: client ${ClientWidth}x$ClientHeight, frame ${FrameWidth}x$FrameHeight"
}

# Another client destroys the main window after the menu and the help window have come and
# gone, whose windows Qt destroys itself as they close: the program ends with one line and
# status 1.
WindowClose() {
    local expected="graphpen: the window was destroyed by another program" said
    StartXSession 1280x1024x24
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow 10 Form1
    WaitUntilFramed 10
    ChooseCurve 1
    Activate
    xdotool key F1
    WaitFor 10 "the help window" PopupIsOpen
    xdotool key Escape
    WaitFor 10 "the help window to close" PopupIsClosed
    xdotool windowclose "$Wid"
    WaitForExit 10 "$ProgramPid" ||
        Fail "the program still runs 10 s after its window was destroyed"
    said=$(cat "$ProgramLog")
    [ "$ExitStatus" -eq 1 ] ||
        Fail "exit status $ExitStatus, 1 expected (above 128: a signal); the program said:" "$said"
    [ "$said" = "$expected" ] || Fail "the program said, instead of one line:" "$said"
    import -window root "$WorkDir/destroyed.png"
    Log "status 1 and \"$said\""
}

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
}

# An X server of 8 bits a pixel, on which Qt's X11 platform starts but cannot paint.
DepthEightRow() {
    StartXServer 1280x1024x8
    ExpectOneLine 1 "graphpen: the display's colour depth 8 is too low; 15 or more is needed" \
        "$Graphpen"
}

# ExpectSaid STATUS TEXT COMMAND...: COMMAND ends within 20 s with STATUS after saying, on
# standard output and error together, exactly TEXT: the reasons as their writers put them, then
# the program's line in place of Qt's advice to reinstall it.
ExpectSaid() {
    local expected=$2
    RunSaying "$1" "${@:3}"
    [ "$Said" = "$expected" ] || Fail "${*:3}: instead of:" "$expected" "it said:" "$Said"
    Log "${*:3}: $Said"
}

# The framebuffer platform where there is no framebuffer: it starts without a screen. It is
# pointed at a device that does not exist, also on a machine that has one.
NoScreensRow() {
    local device=$WorkDir/no-framebuffer
    ExpectSaid 1 "Failed to open framebuffer $device (No such file or directory)
linuxfb: Failed to initialize screen
no screens available, assuming 24-bit color
graphpen: the linuxfb platform found no screen" \
        env -u DISPLAY -u WAYLAND_DISPLAY "QT_QPA_PLATFORM=linuxfb:fb=$device" "$Graphpen"
}

# An X server that admits only the holders of its cookie, and a program that has none: Xlib's
# reason, then Qt's, stand above the program's line.
RefusedDisplayRow() {
    local cookies=$WorkDir/server-cookies none=$WorkDir/no-cookies
    : >"$cookies"
    : >"$none"
    # The server takes every cookie of its file, whatever display the entry names.
    xauth -q -f "$cookies" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    StartXServer 1280x1024x24 -auth "$cookies"
    ExpectSaid 1 "Authorization required, but no authorization protocol specified

qt.qpa.xcb: could not connect to display $DISPLAY
qt.qpa.plugin: Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.
graphpen: the xcb platform could not start" env XAUTHORITY="$none" "$Graphpen"
}

# scale-F: at QT_SCALE_FACTOR=F, below 1, the pen and its red dots show and leave nothing else
# behind, and the status bar shows its background and every panel's text. DRAWING_CHECK names
# the drawing_check program.
ScaleRow() {
    [ -n "${DRAWING_CHECK:-}" ] || Fail "DRAWING_CHECK names no drawing_check program"
    DrawingCheck=$DRAWING_CHECK DrawingScale=$1
    StartXSession 1280x1024x24
    export QT_SCALE_FACTOR=$1
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow 10 Form1
    WaitUntilFramed 10
    ChooseCurve 1
    Activate
    xdotool key --delay 40 r r
    local past
    past=$(awk -v s="$1" 'BEGIN { print int(300 * s) }')
    Poll 30 PenPast "$past" ||
        Fail "at scale $1 no pen got past x = $past in 30 s (last seen at $PenLeft)"
    CheckDrawing "scale-$1" trail bar-painted one-colour
    CloseLikeUser 5
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after Alt+F4"
}

Main() {
    RequireTools "${XSessionTools[@]}" import=imagemagick convert=imagemagick xauth=xauth
    BeginSession "e2e.hostile.$Row" "${GRAPHPEN_E2E_KEEP:-0}"
    case $Row in
    no-session-bus) NoSessionBus ;;
    depth-8) DepthEightRow ;;
    no-screens) NoScreensRow ;;
    refused-display) RefusedDisplayRow ;;
    no-window-manager) NoWindowManager ;;
    windowclose) WindowClose ;;
    scale-*) ScaleRow "${Row#scale-}" ;;
    *) Fail "unknown row $Row" ;;
    esac
    Log "PASS"
}

Main
