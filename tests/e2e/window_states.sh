#!/usr/bin/env bash
# The main window under a real window manager (openbox on a private Xvfb).
#   maximize: maximized, the window fills the screen and stays maximized, frame included, and
#     the wrap follows the new outer width; restored, it has its outer size of 747 x 544 again.
#   right-click-twice: a right click that comes within the double-click time of the previous
#     one opens the menu too, and the menu stays open.
#   menu-key: the Menu key opens the menu at the pointer while it is over the window, and at
#     the client area's corner once it is elsewhere on the screen, each time.
#   help-window: F1 opens the help window in openbox's frame with its title, and the pen draws
#     on while it is open. Each button of the frame works: maximize fills the screen and
#     restores, a drag on the frame's corner resizes, minimize hides it with the main window
#     (openbox keeps a window with the one it belongs to) until the main window is activated,
#     the window menu button opens openbox's menu, close closes; Escape closes it too.
#   help-destroyed: once another program has destroyed the help window, as `xdotool
#     windowclose` does, F1 shows the help again, and the program says nothing about it.
#   help-pressed-quickly: F1 six times 10 ms apart opens one help window, which no later press
#     takes off the screen again: no window is unmapped or destroyed on the way.
#   menu-destroyed: once another program has destroyed the open menu, the Menu key opens it
#     again, and so does the first right click, from which a curve is chosen; the program says
#     nothing about it.
#
# Usage: window_states.sh maximize|right-click-twice|menu-key|help-window|help-destroyed|
#   help-pressed-quickly|menu-destroyed GRAPHPEN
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
HelpLeft=0 HelpTop=0 HelpWidth=0 HelpHeight=0
# openbox's frame around the help window: its edges on the screen and its title bar's height.
FrameLeft=0 FrameRight=0 FrameTop=0 FrameBottom=0 TitleHeight=0

HelpWindowShown() {
    HelpWid=$(xdotool search --onlyvisible --pid "$ProgramPid" | grep -vx "$Wid" | head -n 1)
    [ -n "$HelpWid" ] && xprop -id "$HelpWid" _NET_FRAME_EXTENTS | grep -q '='
}

# WindowGeometry ID: prints "LEFT TOP WIDTH HEIGHT" of the window on the screen.
WindowGeometry() {
    xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p; s/^ *\(Width\|Height\): *//p' |
        paste -sd ' '
}

# MeasureHelp: the help window's geometry and its frame's.
MeasureHelp() {
    local left right top bottom
    read -r HelpLeft HelpTop HelpWidth HelpHeight < <(WindowGeometry "$HelpWid")
    IFS=', ' read -r left right top bottom < <(xprop -id "$HelpWid" _NET_FRAME_EXTENTS |
        sed 's/.*= *//')
    FrameLeft=$((HelpLeft - left)) FrameRight=$((HelpLeft + HelpWidth + right))
    FrameTop=$((HelpTop - top)) FrameBottom=$((HelpTop + HelpHeight + bottom))
    TitleHeight=$top
}

# ClickFrame X Y: a click on the help window's frame. A duration, not a condition: openbox takes
# two presses on one frame within its double-click time of 500 ms for a double click, which
# does not press a button.
ClickFrame() {
    sleep 0.6
    xdotool mousemove "$1" "$2" click 1
}

# ClickTitleButton N: the Nth button from the right of the help window's title bar, in
# openbox's default layout and theme: buttons 16 px apart, the first centred 11 px in.
ClickTitleButton() {
    ClickFrame $((FrameRight - 11 - 16 * $1)) $((FrameTop + TitleHeight / 2))
}

HelpHasState() {
    xprop -id "$HelpWid" "$1" | grep -q "$2"
}

HelpHasNoState() {
    ! xprop -id "$HelpWid" _NET_WM_STATE | grep -q _NET_WM_STATE_
}

# HelpSizeIs WIDTH HEIGHT
HelpSizeIs() {
    local width height
    read -r _ _ width height < <(WindowGeometry "$HelpWid")
    [ "$width $height" = "$1 $2" ]
}

HelpFillsScreenWidth() {
    MeasureHelp && [ $((FrameRight - FrameLeft)) -eq "$ScreenWidth" ]
}

HelpNarrowerThan() {
    local width
    read -r _ _ width _ < <(WindowGeometry "$HelpWid")
    [ "$width" -lt "$1" ]
}

# Prints the windows on the screen, by id, one a line.
MappedWindows() {
    local id
    for id in $(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*'); do
        if xwininfo -id "$id" | grep -q IsViewable; then
            echo "$id"
        fi
    done
}

# WindowCountIs COUNT
WindowCountIs() {
    [ "$(MappedWindows | wc -l)" -eq "$1" ]
}

# A fingerprint of the X panel on the screen, the client area measured last: it changes with
# every tick that moves the pen.
XPanel() {
    import -window root -crop "66x${SpeedPanelHeight}+$((ClientLeft + 302))+$((
        ClientTop + ClientHeight - SpeedPanelAbove))" rgb:- | md5sum
}

XPanelIsNot() {
    [ "$(XPanel)" != "$1" ]
}

# OpenHelp [WHAT]: F1, and the help window that openbox manages; WHAT says which one.
OpenHelp() {
    Activate
    xdotool key F1
    WaitFor 5 "${1:-the help window}, managed by openbox" HelpWindowShown
}

HelpWindow() {
    local title before width height windows
    MeasureWindow
    ChooseCurve 1
    OpenHelp
    MeasureHelp
    import -window root "$WorkDir/help.png"
    title=$(xdotool getwindowname "$HelpWid")
    { [ "$TitleHeight" -gt 5 ] && [ "$title" = "graphpen help" ]; } ||
        Fail "openbox framed the help window \"$title\" with a title bar of $TitleHeight px"
    before=$(XPanel)
    WaitFor 5 "the pen to move on while the help window is open" XPanelIsNot "$before"

    width=$HelpWidth height=$HelpHeight
    ClickTitleButton 1
    WaitFor 5 "the maximize button to maximize the help window" \
        HelpHasState _NET_WM_STATE _NET_WM_STATE_MAXIMIZED_HORZ
    WaitFor 5 "the maximized help window to fill the screen's width" HelpFillsScreenWidth
    import -window root "$WorkDir/help-maximized.png"
    ClickTitleButton 1
    WaitFor 5 "the maximize button to restore the help window" HelpHasNoState
    WaitFor 5 "the help window's size of ${width}x$height again" HelpSizeIs "$width" "$height"
    MeasureHelp

    # The corner's grip, pulled left and down in steps apart in time, as a hand's are.
    xdotool mousemove $((FrameRight - 3)) $((FrameBottom - 2)) mousedown 1 sleep 0.2 \
        mousemove_relative -- -100 40 sleep 0.2 mousemove_relative -- -100 40 sleep 0.2 mouseup 1
    WaitFor 5 "a drag on the frame's corner to make the help window narrower" \
        HelpNarrowerThan $((width - 150))
    import -window root "$WorkDir/help-resized.png"
    MeasureHelp

    ClickTitleButton 2
    WaitFor 5 "the minimize button to hide the help window" HelpHasState WM_STATE Iconic
    Activate
    WaitFor 5 "the help window to come back with the main window" HelpHasState WM_STATE Normal

    windows=$(MappedWindows | wc -l)
    ClickFrame $((FrameLeft + 11)) $((FrameTop + TitleHeight / 2))
    WaitFor 5 "the window menu button to open openbox's menu" WindowCountIs $((windows + 1))
    import -window root "$WorkDir/help-window-menu.png"
    xdotool key Escape
    WaitFor 5 "Escape to close openbox's menu" WindowCountIs "$windows"

    ClickTitleButton 0
    WaitFor 5 "the close button to close the help window" PopupIsClosed
    OpenHelp
    xdotool key Escape
    WaitFor 5 "Escape to close the help window" PopupIsClosed
    Log "the help window: openbox's frame and title; the pen drew on; maximize, a drag on the" \
        "corner, minimize, the window menu and close each did their job, and Escape closed it"
}

HelpDestroyed() {
    local destroyed
    OpenHelp
    destroyed=$HelpWid
    xdotool windowclose "$HelpWid"
    WaitFor 5 "the destroyed help window to go" PopupIsClosed
    OpenHelp "the help window after another program destroyed the first"
    [ "$HelpWid" != "$destroyed" ] || Fail "F1 showed the destroyed window $destroyed"
    import -window root "$WorkDir/help-again.png"
    xdotool key Escape
    WaitFor 5 "Escape to close the new help window" PopupIsClosed
    [ ! -s "$ProgramLog" ] || Fail "the program said:" "$(cat "$ProgramLog")"
    Log "F1 showed the help again after another program destroyed it"
}

# The events of the root window's children: every window the program makes and openbox frames,
# while it lasts. Sets RootEvents, the log.
RootEvents=
WatchRootWindows() {
    RootEvents=$WorkDir/root-events.log
    xev -root -event substructure >"$RootEvents" 2>&1 &
    Started $! xev "$RootEvents"
    # A duration: xev says nothing once it listens.
    sleep 0.5
}

# RootEventCount TYPE: how many events of TYPE the root window's children had.
RootEventCount() {
    grep -c "^$1 event" "$RootEvents" || true
}

HelpPressedQuickly() {
    local unmapped destroyed
    Activate
    WatchRootWindows
    xdotool key --delay 10 F1 F1 F1 F1 F1 F1
    WaitFor 5 "the help window, managed by openbox" HelpWindowShown
    # A duration: a window unmapped after it was shown would be unmapped within it.
    sleep 1
    unmapped=$(RootEventCount UnmapNotify) destroyed=$(RootEventCount DestroyNotify)
    if [ "$unmapped" -ne 0 ] || [ "$destroyed" -ne 0 ]; then
        Fail "six quick F1 presses unmapped $unmapped windows and destroyed $destroyed:" \
            "$(grep -A1 -E '^(Create|Unmap|Destroy|Map)Notify' "$RootEvents")"
    fi
    [ "$(xdotool search --name '^graphpen help$' | wc -l)" -eq 1 ] ||
        Fail "six quick F1 presses left more than one help window"
    xdotool key Escape
    WaitFor 5 "Escape to close the help window" PopupIsClosed
    Log "six F1 presses 10 ms apart: one help window, nothing unmapped or destroyed"
}

# RightClickOpensMenu WHAT: one right click in the client area opens the menu, with no second
# try.
RightClickOpensMenu() {
    xdotool mousemove $((ClientLeft + 250)) $((ClientTop + 150)) click 3
    WaitFor 3 "$1" PopupIsOpen
}

MenuDestroyed() {
    local menu
    MeasureWindow
    RightClickOpensMenu "the popup menu"
    menu=$(xdotool search --onlyvisible --pid "$ProgramPid" | grep -vx "$Wid" | head -n 1)
    xdotool windowclose "$menu"
    WaitFor 5 "the destroyed menu to go" PopupIsClosed
    Activate
    xdotool key Menu
    WaitFor 3 "the Menu key to open the menu after another program destroyed it" PopupIsOpen
    xdotool key Escape
    WaitFor 5 "Escape to close the menu" PopupIsClosed
    RightClickOpensMenu "a right click to open the menu after another program destroyed it"
    xdotool key Down Return
    WaitFor 5 "the popup menu to close" PopupIsClosed
    WaitFor 10 "the trail of the curve chosen" TrailHasDots 20 "$ClientLeft" "$ClientTop" \
        "$ClientWidth" "$ClientHeight"
    [ ! -s "$ProgramLog" ] || Fail "the program said:" "$(cat "$ProgramLog")"
    Log "after another program destroyed the menu, the Menu key and a right click opened it," \
        "and a curve was chosen from it"
}

Main() {
    RequireTools "${XSessionTools[@]}" wmctrl=wmctrl import=imagemagick convert=imagemagick \
        xev=x11-utils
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
    help-destroyed) HelpDestroyed ;;
    help-pressed-quickly) HelpPressedQuickly ;;
    menu-destroyed) MenuDestroyed ;;
    *) Fail "unknown mode $Mode" ;;
    esac
    CloseLikeUser 10
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus"
    Log "PASS"
}

Main
