# shellcheck shell=bash
# A private X server with openbox for the scripts that drive a real window, on top of
# tests/session.sh (which this sources). Sourced, not run.
#
#   source tests/x11_session.sh
#   BeginSession e2e "${GRAPHPEN_E2E_KEEP:-0}"
#   StartXSession 1280x1024x24            # Xvfb on a display of its own, then openbox
#   StartProgram "$WorkDir/graphpen.log" "$Graphpen"
#   WaitForWindow 10 Form1                # sets Wid
#   ChooseCurve 1                         # f=Sin(x) from the right-click menu
#   CloseLikeUser 5 && [ "$ExitStatus" -eq 0 ]
#
# Globals it sets: DISPLAY, XvfbPid, OpenboxPid, ProgramPid, ProgramLog, Wid, and those of
# MeasureWindow.

# shellcheck source=session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

XvfbPid=
OpenboxPid=
ProgramPid=
ProgramLog=
Wid=
ClientLeft=0 ClientTop=0 ClientWidth=0 ClientHeight=0 FrameWidth=0 FrameHeight=0

# The tools every X session needs, for the sourcing script's RequireTools.
# shellcheck disable=SC2034
readonly XSessionTools=(Xvfb=xvfb openbox=openbox xdotool=xdotool xprop=x11-utils
    xwininfo=x11-utils)

DisplayReported() {
    grep -q '[0-9]' "$WorkDir/display"
}

# StartXServer SCREEN [XVFB_OPTION...]: Xvfb with a screen of SCREEN (WxHxDEPTH) on a free
# display; exports DISPLAY, and points Qt at it rather than at any Wayland compositor.
StartXServer() {
    local screen=$1
    shift
    # Xvfb picks a free display itself and writes its number to the descriptor once it serves.
    # Without -noreset it resets whenever its last client leaves, and a reset drops the clients
    # still connecting: an xprop of a wait that ended while openbox connected left openbox
    # without a display.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" \
        3>"$WorkDir/display" >"$WorkDir/xvfb.log" 2>&1 &
    XvfbPid=$!
    Started "$XvfbPid" Xvfb "$WorkDir/xvfb.log"
    WaitFor 30 "Xvfb to report its display" DisplayReported
    DISPLAY=:$(head -n 1 "$WorkDir/display")
    export DISPLAY
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    # In a sanitizer build, LeakSanitizer would report the caches libdbus keeps until exit (Qt
    # on X11 loads it), and the exit status would no longer be the program's. So would the
    # blocks that glib leaves when GTK, under Qt's gtk3 theme, finds no session bus.
    printf 'leak:libdbus-1.so\nleak:libglib-2.0.so\n' >"$WorkDir/leak-suppressions"
    export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$WorkDir/leak-suppressions
}

WindowManagerReady() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

StartWindowManager() {
    openbox --sm-disable >"$WorkDir/openbox.log" 2>&1 &
    OpenboxPid=$!
    Started "$OpenboxPid" openbox "$WorkDir/openbox.log"
    WaitFor 30 "openbox to manage the screen" WindowManagerReady
}

# StartXSession SCREEN [XVFB_OPTION...]: StartXServer, then StartWindowManager.
StartXSession() {
    StartXServer "$@"
    StartWindowManager
    Log "X server with openbox on $DISPLAY"
}

# StartProgram LOG COMMAND...: starts the program under test with its output in LOG.
StartProgram() {
    ProgramLog=$1
    shift
    "$@" >"$ProgramLog" 2>&1 &
    ProgramPid=$!
    Started "$ProgramPid" "the program" "$ProgramLog"
}

ProgramWindowShown() {
    Wid=$(xdotool search --onlyvisible --pid "$ProgramPid" --name "^$1\$" | head -n 1)
    [ -n "$Wid" ]
}

# WaitForWindow SECONDS NAME: sets Wid to the program's visible window called NAME.
WaitForWindow() {
    WaitFor "$1" "a window named $2" ProgramWindowShown "$2"
}

# MeasureWindow: sets ClientLeft, ClientTop, ClientWidth and ClientHeight of window Wid, and
# FrameWidth and FrameHeight once the window manager has framed it (false before). xdotool
# getwindowgeometry counts the frame's offset twice under openbox, so the position comes from
# xwininfo.
MeasureWindow() {
    local info extents left right top bottom
    info=$(xwininfo -id "$Wid")
    ClientLeft=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    ClientTop=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    ClientWidth=$(sed -n 's/^ *Width: *//p' <<<"$info")
    ClientHeight=$(sed -n 's/^ *Height: *//p' <<<"$info")
    # "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    extents=$(xprop -id "$Wid" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    FrameWidth=$((left + right))
    FrameHeight=$((top + bottom))
}

# WaitUntilFramed SECONDS: window Wid has its window manager's frame, so that keys and clicks
# reach it as a user's would.
WaitUntilFramed() {
    WaitFor "$1" "the window manager to frame the window" MeasureWindow
}

# HasOuterSize WIDTH HEIGHT: window Wid, frame included, has that size.
HasOuterSize() {
    MeasureWindow &&
        [ $((ClientWidth + FrameWidth)) -eq "$1" ] && [ $((ClientHeight + FrameHeight)) -eq "$2" ]
}

# RedPixels LEFT TOP WIDTH HEIGHT: how many pure red pixels, the trail's dots, the screen shows in
# that rectangle.
RedPixels() {
    import -window root png:- |
        convert - -crop "${3}x${4}+$1+$2" +repage -fill black +opaque red -fill white -opaque red \
            -colorspace Gray -format '%[fx:round(mean*w*h)]' info:
}

# TrailHasDots COUNT LEFT TOP WIDTH HEIGHT: the pen has left at least COUNT red pixels there.
TrailHasDots() {
    [ "$(RedPixels "${@:2}")" -ge "$1" ]
}

# The speed panel's inside at scale 1, in client coordinates: the panels end at 300, 370, 440 and
# 510, and the bar of 19 px lies at the bottom of the client area.
readonly SpeedPanelLeft=442 SpeedPanelWidth=66 SpeedPanelHeight=15 SpeedPanelAbove=17

# Prints a fingerprint of the speed panel of the client area measured last, as it is on screen.
SpeedPanel() {
    import -window root -crop "${SpeedPanelWidth}x${SpeedPanelHeight}+$((ClientLeft + SpeedPanelLeft))+$((
        ClientTop + ClientHeight - SpeedPanelAbove))" rgb:- | md5sum
}

PanelIs() {
    [ "$(SpeedPanel)" = "$1" ]
}

PanelIsNot() {
    [ "$(SpeedPanel)" != "$1" ]
}

# ChangeSpeed COMMAND...: runs COMMAND, which sends one speed key, and waits until the speed panel
# shows the new speed, so that the program has acted on the key.
ChangeSpeed() {
    local before
    before=$(SpeedPanel)
    "$@"
    WaitFor 5 "the speed panel to change after $*" PanelIsNot "$before"
}

VisibleWindowCount() {
    xdotool search --onlyvisible --pid "$ProgramPid" 2>/dev/null | wc -l
}

PopupIsOpen() {
    [ "$(VisibleWindowCount)" -ge 2 ]
}

PopupIsClosed() {
    [ "$(VisibleWindowCount)" -eq 1 ]
}

# Activate: window Wid gets the keyboard.
Activate() {
    timeout 10 xdotool windowactivate --sync "$Wid" >/dev/null 2>&1 ||
        Fail "the window could not be activated"
}

# ChooseCurve N: a right click in the middle of window Wid, then N times Down and Return, which
# does not depend on the menu's font or item height; the keys wait for the menu, which grabs the
# keyboard. A click that opens no menu is logged and made once more.
ChooseCurve() {
    local downs=() i
    for ((i = 0; i < $1; ++i)); do
        downs+=(Down)
    done
    MeasureWindow || true
    xdotool mousemove $((ClientLeft + ClientWidth / 2)) $((ClientTop + ClientHeight / 2)) click 3
    if ! Poll 3 PopupIsOpen; then
        Log "a right click at $((ClientWidth / 2)),$((ClientHeight / 2)) opened no menu in 3 s;" \
            "clicking again"
        xdotool click 3
        WaitFor 10 "the popup menu" PopupIsOpen
    fi
    xdotool key "${downs[@]}" Return
    WaitFor 10 "the popup menu to close" PopupIsClosed
}

# CloseLikeUser SECONDS: Alt+F4, openbox's default binding for closing the active window; the
# program must end within SECONDS, and ExitStatus is then its status.
CloseLikeUser() {
    Activate
    xdotool key alt+F4
    WaitForExit "$1" "$ProgramPid" ||
        Fail "the program is still running $1 s after Alt+F4; its log ends:" \
            "$(tail -n 40 "$ProgramLog")"
}
