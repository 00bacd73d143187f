#!/usr/bin/env bash
# The main window under a real window manager (openbox on a private Xvfb).
#   maximize: maximized, the window fills the screen and stays maximized, frame included, and
#     the wrap follows the new outer width; restored, it has its outer size of 747 x 544 again.
#   right-click-twice: a right click that comes within the double-click time of the previous
#     one opens the menu too, and the menu stays open.
#   menu-key: the Menu key opens the menu at the pointer while it is over the window, and at
#     the client area's corner once it is elsewhere on the screen, each time.
#   help-window: F1 opens the help window, which openbox does not frame, so no minimize or
#     maximize of openbox's is on it; a drag on its caption moves it, its close button closes
#     it, and so does Escape.
#
# Usage: window_states.sh maximize|right-click-twice|menu-key|help-window GRAPHPEN
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Mode=$1 Graphpen=$2
readonly ScreenWidth=1280 ScreenHeight=1024

IsMaximized() {
    xprop -id "$Wid" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ &&
        xprop -id "$Wid" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}

IsNormal() {
    ! xprop -id "$Wid" _NET_WM_STATE | grep -q _NET_WM_STATE_
}

# The number of dark pixels in the client area's columns from LEFT to RIGHT: the pen's body is
# dark, the dots are single pixels.
DarkPixels() {
    import -window root "$WorkDir/screen.png"
    convert "$WorkDir/screen.png" \
        -crop "$(($2 - $1))x$((ClientHeight - 19))+$((ClientLeft + $1))+$ClientTop" \
        -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}

# The pen, 90 px wide, shows beyond the outer width it had before: the wrap is further right.
PenBeyond() {
    [ "$(DarkPixels "$1" $((ClientWidth - 1)))" -gt 300 ]
}

FitsScreen() {
    MeasureWindow &&
        [ "$ClientLeft" -ge 0 ] && [ "$ClientTop" -ge 0 ] &&
        [ $((ClientLeft + ClientWidth)) -le "$ScreenWidth" ] &&
        [ $((ClientTop + ClientHeight)) -le "$ScreenHeight" ] &&
        [ $((ClientWidth + FrameWidth)) -eq "$ScreenWidth" ]
}

Maximize() {
    WaitFor 10 "the outer size of 747 x 544" HasOuterSize 747 544
    # Speed 6, so that a pass over the wide window takes a few seconds.
    Activate
    xdotool key --delay 40 r r r r r
    wmctrl -i -r "$Wid" -b add,maximized_vert,maximized_horz
    WaitFor 10 "the maximized state" IsMaximized
    WaitFor 10 "the window to fill the screen" FitsScreen
    import -window root "$WorkDir/maximized.png"
    WaitFor 30 "the pen beyond x = 760" PenBeyond 760
    # Openbox drops the state when a program resizes itself; by now the program has drawn many
    # ticks at the new width, so a resize of its own would have come.
    IsMaximized || Fail "the window lost its maximized state"
    FitsScreen || Fail "the maximized window does not fit the screen:" \
        "client ${ClientWidth}x$ClientHeight at $ClientLeft,$ClientTop, frame ${FrameWidth}x$FrameHeight"
    Log "maximized: ${ClientWidth}x$ClientHeight inside the frame, the pen went beyond x = 760"

    wmctrl -i -r "$Wid" -b remove,maximized_vert,maximized_horz
    WaitFor 10 "the normal state" IsNormal
    WaitFor 10 "the outer size of 747 x 544 after restoring" HasOuterSize 747 544
    import -window root "$WorkDir/restored.png"
    Log "restored to 747 x 544"
}

# A curve chosen from the menu with the keyboard, and a right click 0.2 s after the click that
# opened it: the two presses make a double click for the toolkit.
RightClickTwice() {
    MeasureWindow
    # Durations, not conditions: the second click must come within the double-click time of the
    # first, and the keys after the menu has grabbed the keyboard.
    xdotool mousemove $((ClientLeft + 300)) $((ClientTop + 200)) \
        click 3 sleep 0.1 key Down Return sleep 0.05 click 3
    WaitFor 3 "the menu after the second right click" PopupIsOpen
    # That the menu stays open shows only over a span of time.
    sleep 0.5
    PopupIsOpen || Fail "the menu closed at once after the second right click"
    import -window root "$WorkDir/second-menu.png"
    xdotool key Escape
    WaitFor 10 "the popup menu to close" PopupIsClosed
    Log "the second right click opened the menu, and it stayed open"
}

# Prints the position of the program's open popup on the screen.
PopupPosition() {
    local popup
    popup=$(xdotool search --onlyvisible --pid "$ProgramPid" | grep -vx "$Wid" | head -n 1)
    xwininfo -id "$popup" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd ' '
}

# MenuKeyOpensAt NAME X Y: the Menu key opens the menu at screen X,Y; Escape closes it again.
MenuKeyOpensAt() {
    local at
    xdotool key Menu
    WaitFor 3 "the menu from the Menu key, $1" PopupIsOpen
    import -window root "$WorkDir/menu-key-$1.png"
    at=$(PopupPosition)
    [ "$at" = "$2 $3" ] || Fail "the Menu key, $1, opened the menu at $at, $2 $3 expected"
    xdotool key Escape
    WaitFor 10 "the popup menu to close" PopupIsClosed
    Log "the Menu key, $1, opened the menu at $2,$3"
}

MenuKey() {
    MeasureWindow
    Activate
    local x=$((ClientLeft + 250)) y=$((ClientTop + 150))
    xdotool mousemove "$x" "$y"
    MenuKeyOpensAt pointer-over "$x" "$y"
    MenuKeyOpensAt pointer-still-over "$x" "$y"
    xdotool mousemove $((ScreenWidth - 10)) $((ScreenHeight - 10))
    # A menu that closes leaves the pointer where it is, elsewhere.
    MenuKeyOpensAt pointer-elsewhere "$ClientLeft" "$ClientTop"
    MenuKeyOpensAt pointer-still-elsewhere "$ClientLeft" "$ClientTop"
    MenuKeyOpensAt pointer-elsewhere-third-time "$ClientLeft" "$ClientTop"
}

HelpWid=

HelpWindowShown() {
    HelpWid=$(xdotool search --onlyvisible --pid "$ProgramPid" | grep -vx "$Wid" | head -n 1)
    [ -n "$HelpWid" ] && xprop -id "$HelpWid" _NET_FRAME_EXTENTS | grep -q '='
}

# WindowGeometry ID: prints "LEFT TOP WIDTH HEIGHT" of the window on the screen.
WindowGeometry() {
    xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p; s/^ *\(Width\|Height\): *//p' |
        paste -sd ' '
}

# HelpWindowAt LEFT TOP
HelpWindowAt() {
    local left top
    read -r left top _ < <(WindowGeometry "$HelpWid")
    [ "$left $top" = "$1 $2" ]
}

OpenHelp() {
    Activate
    xdotool key F1
    WaitFor 5 "the help window, managed by openbox" HelpWindowShown
}

HelpWindow() {
    local extents left top width
    OpenHelp
    import -window root "$WorkDir/help.png"
    extents=$(xprop -id "$HelpWid" _NET_FRAME_EXTENTS | sed 's/.*= *//')
    [ "$extents" = "0, 0, 0, 0" ] || Fail "openbox framed the help window ($extents), with" \
        "minimize and maximize on its title bar"
    read -r left top width _ < <(WindowGeometry "$HelpWid")
    # The steps of the drag are apart in time, as a hand's are, so that the toolkit sees a press,
    # moves and a release rather than one jump.
    xdotool mousemove $((left + 60)) $((top + 20)) mousedown 1 sleep 0.2 \
        mousemove_relative 40 30 sleep 0.2 mousemove_relative 40 30 sleep 0.2 mouseup 1
    WaitFor 5 "the help window to follow a drag on its caption" \
        HelpWindowAt $((left + 80)) $((top + 60))
    # The close button, 22 px square, ends the caption: the frame's line and the style's layout
    # margin of 9 px in from the window's top right corner.
    xdotool mousemove $((left + 80 + width - 21)) $((top + 60 + 21)) click 1
    WaitFor 5 "the close button to close the help window" PopupIsClosed
    OpenHelp
    xdotool key Escape
    WaitFor 5 "Escape to close the help window" PopupIsClosed
    Log "the help window: no frame of openbox's, moved by its caption, closed by its button and by" \
        "Escape"
}

Main() {
    RequireTools "${XSessionTools[@]}" wmctrl=wmctrl import=imagemagick convert=imagemagick
    BeginSession "e2e.window-states.$Mode" "${GRAPHPEN_E2E_KEEP:-0}"
    StartXSession ${ScreenWidth}x${ScreenHeight}x24
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow 10 Form1
    case $Mode in
    maximize)
        ChooseCurve 1
        Maximize
        ;;
    right-click-twice) RightClickTwice ;;
    menu-key) MenuKey ;;
    help-window) HelpWindow ;;
    *) Fail "unknown mode $Mode" ;;
    esac
    CloseLikeUser 10
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus"
    Log "PASS"
}

Main
