#!/usr/bin/env bash
# End-to-end test of the real program as a native Wayland client: weston runs nested in a
# private X server, and xdotool drives it there with the pointer over weston's window. The
# program must keep its outer size, draw the sine trail chosen from the popup menu, speed up
# with `r`, open the menu from the Menu key at the pointer over its window and at the client
# area's corner with the pointer elsewhere, end with status 0 when its window's close button is pressed, and end with one line
# and status 1, no core dump, when the compositor goes away.
#
# Usage: wayland_e2e.sh GRAPHPEN TRAIL_CHECK FIND_CLIENT_AREA
# Set GRAPHPEN_E2E_KEEP=1 to keep the screenshots and logs; their folder is printed at the end.
set -euo pipefail

# shellcheck source=../x11_session.sh
source "$(dirname "$0")/../x11_session.sh"
# shellcheck source=trail_steps.sh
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
# weston's output, the one X window of its x11 backend.
readonly OutputWidth=1024 OutputHeight=768
# Seconds for the compositor and the window to appear.
readonly StartTimeout=10

WestonPid=
Socket=
PopupsOpened=0
PopupsClosed=0

# New windows appear at once, so that the first screenshot that shows one shows it whole. In a
# sanitizer build, LeakSanitizer would also report the protocol objects Qt's Wayland client and
# Mesa's EGL never destroy, and fontconfig's configuration, which only the toolkit's teardown
# frees and the program skips that on Wayland; the exit status would no longer be the program's.
# They are found by their callers, which only the slow unwinder sees.
PrepareCompositorSession() {
    printf '[shell]\nanimation=none\nstartup-animation=none\nclose-animation=none\n' \
        >"$WorkDir/weston.ini"
    printf 'leak:%s\n' libQt6WaylandClient.so libEGL_mesa.so libfontconfig.so \
        >>"$WorkDir/leak-suppressions"
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
}

CompositorReady() {
    [ -S "$XDG_RUNTIME_DIR/$Socket" ] && xdotool search --class '^Weston Compositor$'
}

# weston's x11 backend opens one X window, its output, at the X server's origin; with no window
# manager there, screen and output coordinates are the same.
StartCompositor() {
    Socket=graphpen-e2e-$$
    weston --backend=x11-backend.so --socket="$Socket" --use-pixman --debug \
        --width=$OutputWidth --height=$OutputHeight --config="$WorkDir/weston.ini" \
        >"$WorkDir/weston.log" 2>&1 &
    WestonPid=$!
    Started "$WestonPid" weston "$WorkDir/weston.log"
    WaitFor "$StartTimeout" "weston to start" CompositorReady
    Log "weston on $Socket in the X server on $DISPLAY"
}

# StartOnCompositor LOG [ENVIRONMENT...]: with no X display to fall back to.
StartOnCompositor() {
    local log=$1
    shift
    StartProgram "$WorkDir/$log" env -u DISPLAY WAYLAND_DISPLAY="$Socket" \
        QT_QPA_PLATFORM=wayland "$@" "$Graphpen"
}

# Sets ClientLeft, ClientTop, ClientWidth and ClientHeight from a screenshot: weston places a
# new window where it likes.
WindowFound() {
    import -window root "$WorkDir/find.png" &&
        read -r ClientLeft ClientTop ClientWidth ClientHeight \
            < <("$FindClientArea" "$WorkDir/find.png" $((OuterWidth - 20)) "$StatusBarHeight")
}

WaitForProgramWindow() {
    WaitFor "$StartTimeout" "a window of the program on screen" WindowFound
    Log "client area ${ClientWidth}x${ClientHeight} at $ClientLeft,$ClientTop"
}

# The program's own requests, as WAYLAND_DEBUG logs them: the window geometry it last asked
# for is its outer size, and its app id names its desktop entry.
CheckIdentityAndSize() {
    local geometry
    grep -q "set_app_id(\"$AppId\")" "$ProgramLog" ||
        Fail "the window's app id is not $AppId: $(grep -o 'set_app_id(.*)' "$ProgramLog" || true)"
    geometry=$(grep -o 'set_window_geometry([-0-9, ]*)' "$ProgramLog" | tail -n 1)
    [ "$geometry" = "set_window_geometry(0, 0, $OuterWidth, $OuterHeight)" ] ||
        Fail "the window asked for ${geometry:-no geometry}, ${OuterWidth}x$OuterHeight expected"
    Log "app id $AppId, $geometry"
}

CountPopups() {
    PopupsOpened=$(grep -c 'get_popup(new id xdg_popup' "$ProgramLog" || true)
    PopupsClosed=$(grep -c 'xdg_popup@[0-9]*\.destroy()' "$ProgramLog" || true)
}

PopupOpened() {
    [ "$(grep -c 'get_popup(new id xdg_popup' "$ProgramLog")" -gt "$PopupsOpened" ]
}

PopupClosed() {
    [ "$(grep -c 'xdg_popup@[0-9]*\.destroy()' "$ProgramLog")" -gt "$PopupsClosed" ]
}

# The pointer event the program last had from the compositor, as WAYLAND_DEBUG logs it.
LastPointerEvent() {
    grep -Eo 'wl_pointer@[0-9]+\.(enter|leave|motion)\(.*' "$ProgramLog" | tail -n 1
}

# PointerOver X Y: the program last heard of the pointer at X,Y of its surface.
PointerOver() {
    [[ "$(LastPointerEvent)" =~ \.(enter|motion)\(.*\ $1\.0+,\ $2\.0+\)$ ]]
}

PointerAway() {
    [[ "$(LastPointerEvent)" == *.leave\(* ]]
}

# MovePointer X Y: from outside weston's window back in to X,Y, then one pixel on; weston
# sometimes misses the first motion in its window and keeps the pointer where it was.
MovePointer() {
    xdotool mousemove 1100 900 mousemove "$1" "$2" mousemove_relative 1 1
}

# PointAt X Y: the pointer ends one pixel right of and below X,Y, and the program knows it is
# there, or that it is away from its window. A move that weston missed is logged and made once
# more.
PointAt() {
    local border=$(((OuterWidth - ClientWidth) / 2))
    local titleBar=$((OuterHeight - ClientHeight - border))
    local x=$(($1 + 1 - ClientLeft + border)) y=$(($2 + 1 - ClientTop + titleBar))
    local arrived=(PointerOver "$x" "$y")
    if ((x < 0 || y < 0 || x >= OuterWidth || y >= OuterHeight)); then
        arrived=(PointerAway)
    fi
    MovePointer "$1" "$2"
    if ! Poll 2 "${arrived[@]}"; then
        Log "the pointer did not reach $1,$2 in 2 s (the program last had $(LastPointerEvent));" \
            "moving it again"
        MovePointer "$1" "$2"
        WaitFor 5 "the pointer at $1,$2" "${arrived[@]}"
    fi
}

# Right-click in the client area, then Down and Return pick the first item without depending
# on the menu's font or item height. The keys wait for the menu, which grabs the keyboard. A
# click that opens no menu is logged and made once more.
ChooseSine() {
    CountPopups
    PointAt $((ClientLeft + 400)) $((ClientTop + 80))
    xdotool click 3
    if ! Poll 3 PopupOpened; then
        Log "a right click opened no menu in 3 s; clicking again"
        PointAt $((ClientLeft + 420)) $((ClientTop + 90))
        xdotool click 3
        WaitFor 5 "the popup menu" PopupOpened
    fi
    xdotool key Down Return
    WaitFor 5 "the popup menu to close" PopupClosed
}

# The anchor of the popup the program last asked for, in its window's coordinates: Qt's
# decorations lie around the client area, so the client area's corner is at the frame's size.
LastPopupAnchor() {
    grep -o 'xdg_positioner@[0-9]*\.set_anchor_rect([-0-9]*, [-0-9]*' "$ProgramLog" | tail -n 1 |
        sed 's/.*(//; s/, / /'
}

# MenuKeyOpensAt NAME X Y: the Menu key opens the menu with its anchor at client X,Y; Escape
# closes it again.
MenuKeyOpensAt() {
    local border=$(((OuterWidth - ClientWidth) / 2))
    local titleBar=$((OuterHeight - ClientHeight - border))
    local expected="$(($2 + border)) $(($3 + titleBar))" anchor
    CountPopups
    xdotool key Menu
    WaitFor 5 "the popup menu from the Menu key, $1" PopupOpened
    # Only for the screenshot kept for a reader, which the check does not read: a pause for
    # weston to show the menu, whose drawing the log does not tell.
    sleep 0.3
    import -window root "$WorkDir/menu-key-$1.png"
    anchor=$(LastPopupAnchor)
    [ "$anchor" = "$expected" ] || Fail "the Menu key, $1, opened the menu at ${anchor:-no anchor}" \
        "in the window, $expected expected (client $2,$3)"
    xdotool key Escape
    WaitFor 5 "the popup menu to close after Escape" PopupClosed
    Log "the Menu key, $1, opened the menu at client $2,$3"
}

# The pointer over the window, then beside it on weston's output, on the side with more room;
# the keyboard stays with the program. Off weston's X window the keys would go elsewhere, since
# nothing there manages the X keyboard focus.
CheckMenuKey() {
    local x=250 y=150 besideX=5
    [ "$ClientLeft" -gt $((OutputWidth - ClientLeft - ClientWidth)) ] || besideX=$((OutputWidth - 6))
    PointAt $((ClientLeft + x)) $((ClientTop + y))
    # PointAt ends with a step of one pixel.
    MenuKeyOpensAt pointer-over $((x + 1)) $((y + 1))
    MenuKeyOpensAt pointer-still-over $((x + 1)) $((y + 1))
    PointAt "$besideX" $((ClientTop + y))
    # A menu that closes leaves the pointer where the compositor last put it, beside.
    MenuKeyOpensAt pointer-beside 0 0
    MenuKeyOpensAt pointer-still-beside 0 0
    MenuKeyOpensAt pointer-beside-third-time 0 0
    # Elsewhere than before: Qt drops a motion to where it last saw the pointer move, here the
    # first place.
    PointAt $((ClientLeft + x + 40)) $((ClientTop + y + 30))
    MenuKeyOpensAt pointer-over-again $((x + 41)) $((y + 31))
}

# weston gives the keyboard to the window that was last clicked.
TypeIntoProgram() {
    xdotool type --delay 30 "$1"
}

# The close button at the right end of the title bar that Qt draws around the client area:
# its frame is as wide on the left and right and at the bottom, the rest is the title bar.
CloseWithButton() {
    local border=$(((OuterWidth - ClientWidth) / 2))
    local titleBar=$((OuterHeight - ClientHeight - border))
    PointAt $((ClientLeft + ClientWidth + border - 14)) $((ClientTop - titleBar / 2))
    xdotool click 1
    WaitForExit 5 "$ProgramPid" ||
        Fail "the program is still running 5 s after its close button was pressed"
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after closing;" \
        "its log ends:" "$(grep -v '^\[' "$ProgramLog" | tail -n 40)"
    Log "closed with the window's close button, exit status 0"
}

# CountOf PATTERN: the program's requests and events so far that match.
CountOf() {
    grep -c "$1" "$ProgramLog" || true
}

# MoreOf PATTERN COUNT
MoreOf() {
    [ "$(CountOf "$1")" -gt "$2" ]
}

HelpLeft=0 HelpTop=0 HelpRight=0 HelpBottom=0

# HelpPlaced: sets HelpLeft, HelpTop, HelpRight and HelpBottom, decoration included, from where
# weston's scene graph shows the help window; false while it is not on the screen. weston places
# a new window where it likes.
HelpPlaced() {
    local position
    position=$(WAYLAND_DISPLAY=$Socket timeout 5 weston-debug scene-graph 2>/dev/null |
        grep -A 1 "top-level window 'graphpen help'" |
        sed -n 's/.*position: (\([-0-9]*\), \([-0-9]*\)) -> (\([-0-9]*\), \([-0-9]*\)).*/\1 \2 \3 \4/p')
    [ -n "$position" ] && read -r HelpLeft HelpTop HelpRight HelpBottom <<<"$position"
}

HelpGone() {
    ! HelpPlaced
}

# HelpWidthIs WIDTH, HelpMaximized, HelpNarrowerThan WIDTH: as the scene graph shows it.
HelpWidthIs() {
    HelpPlaced && [ $((HelpRight - HelpLeft)) -eq "$1" ]
}

HelpMaximized() {
    HelpPlaced && [ "$HelpLeft $HelpRight $HelpBottom" = "0 $OutputWidth $OutputHeight" ]
}

HelpNarrowerThan() {
    HelpPlaced && [ $((HelpRight - HelpLeft)) -lt "$1" ]
}

# ClickHelpButton N: the Nth button from the right of the title bar that Qt draws around the
# help window, 18 px wide and 5 px apart, 8 px in from the right and in the middle of the 30 px
# bar. MovePointer ends one pixel right of and below the place it is given.
ClickHelpButton() {
    MovePointer $((HelpRight - 18 - 23 * $1)) $((HelpTop + 14))
    xdotool click 1
}

# A click on the drawing, which the program ignores, gives it the keyboard.
FocusMainWindow() {
    PointAt $((ClientLeft + 200)) $((ClientTop + 100))
    xdotool click 1
}

# F1 opens the help window in the decoration Qt draws on a compositor that draws none, with its
# title, and the pen draws on while it is open. Each button of the decoration works: maximize
# fills weston's output below its panel and restores, a drag on the corner resizes, minimize
# hides it until the main window is clicked, close closes it; Escape closes it too.
CheckHelpWindow() {
    local created destroyed surface commits width
    RequireTools weston-debug=weston
    created=$(CountOf 'get_toplevel(new id')
    FocusMainWindow
    xdotool key F1
    WaitFor 5 "the help window from F1" MoreOf 'get_toplevel(new id' "$created"
    grep -q 'set_title("graphpen help")' "$ProgramLog" || Fail "the help window has no title"
    WaitFor 5 "the help window on weston's output" HelpPlaced
    # Only for the screenshot kept for a reader, as with the menu.
    sleep 0.3
    import -window root "$WorkDir/help.png"
    # The main window's surface is the first; a tick that moves the pen commits it.
    surface=$(grep -o 'get_xdg_surface(new id xdg_surface@[0-9]*, wl_surface@[0-9]*' "$ProgramLog" |
        head -n 1 | sed 's/.*wl_surface@//')
    commits=$(CountOf "wl_surface@$surface\.commit()")
    WaitFor 5 "the pen to draw on while the help window is open" \
        MoreOf "wl_surface@$surface\.commit()" $((commits + 30))

    width=$((HelpRight - HelpLeft))
    ClickHelpButton 1
    WaitFor 5 "the maximize button to maximize the help window" HelpMaximized
    sleep 0.3
    import -window root "$WorkDir/help-maximized.png"
    ClickHelpButton 1
    WaitFor 5 "the maximize button to restore the help window's width of $width" \
        HelpWidthIs "$width"

    # The corner, pulled left in steps apart in time, as a hand's are.
    MovePointer $((HelpRight - 2)) $((HelpBottom - 2))
    xdotool mousedown 1 sleep 0.2 mousemove_relative -- -100 20 sleep 0.2 \
        mousemove_relative -- -100 20 sleep 0.2 mouseup 1
    WaitFor 5 "a drag on the corner to make the help window narrower" \
        HelpNarrowerThan $((width - 150))
    sleep 0.3
    import -window root "$WorkDir/help-resized.png"

    ClickHelpButton 2
    WaitFor 5 "the minimize button to hide the help window" HelpGone
    FocusMainWindow
    WaitFor 5 "the help window to come back with the main window" HelpPlaced

    destroyed=$(CountOf 'xdg_toplevel@[0-9]*\.destroy()')
    ClickHelpButton 0
    WaitFor 5 "the close button to close the help window" \
        MoreOf 'xdg_toplevel@[0-9]*\.destroy()' "$destroyed"
    FocusMainWindow
    xdotool key F1
    WaitFor 5 "the help window from F1 again" HelpPlaced
    xdotool key Escape
    WaitFor 5 "Escape to close the help window" HelpGone
    Log "the help window: Qt's decoration and title; the pen drew on; maximize, a drag on the" \
        "corner, minimize and close each did their job, and Escape closed it"
}

# A compositor that crashes: the program says so in one line and ends with status 1.
CheckLostCompositor() {
    StartOnCompositor lost.log
    WaitForProgramWindow
    kill -KILL "$WestonPid"
    Reap "$WestonPid"
    WaitForExit 5 "$ProgramPid" || Fail "the program is still running 5 s after weston was killed"
    local said
    said=$(cat "$ProgramLog")
    [ "$ExitStatus" -eq 1 ] ||
        Fail "after weston was killed the program exited with status $ExitStatus, 1 expected" \
            "(above 128: a signal); it said:" "$said"
    [ "$said" = "$LostDisplayMessage" ] ||
        Fail "after weston was killed the program said, instead of one line:" "$said"
    Log "weston killed: exit status 1, \"$said\""
}

Main() {
    BeginSession e2e.wayland "${GRAPHPEN_E2E_KEEP:-0}"
    RequireTools Xvfb=xvfb weston=weston xdotool=xdotool import=imagemagick
    StartXServer 1280x1024x24
    PrepareCompositorSession
    StartCompositor
    StartOnCompositor graphpen.log WAYLAND_DEBUG=1
    WaitForProgramWindow
    CheckIdentityAndSize
    ChooseSine
    WaitForTrail
    CheckSpeedUp
    CheckMenuKey
    CheckHelpWindow
    CloseWithButton
    CheckLostCompositor
    Log "PASS"
}

Main
