#!/usr/bin/env bash
# The drawing surface on GTK's dark Adwaita, as a user sees it: on a private X server with
# openbox, graphpen draws "f=Sin(x)" at speed 6 through its first wipe and is then maximized.
# Before the wipe, after it, and with the strips the maximize adds, the drawing area is one
# colour apart from the pen and the dots, every trail colour has a contrast of at least 3 to 1
# against it, and the status bar keeps the dark theme.
#
# Usage: drawing_surface.sh GRAPHPEN DRAWING_CHECK
# Set GRAPHPEN_E2E_KEEP=1 to keep the screenshots and logs; their folder is printed at the end.
set -euo pipefail

# shellcheck source=../x11_session.sh
source "$(dirname "$0")/../x11_session.sh"
# shellcheck source=drawing_session.sh
source "$(dirname "$0")/drawing_session.sh"

readonly Graphpen=$1
DrawingCheck=$2
readonly Checks=(one-colour light-paper dark-bar)

IsMaximized() {
    xprop -id "$Wid" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ &&
        xprop -id "$Wid" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}

# The window manager has given the window the screen's width.
Widened() {
    MeasureWindow && [ $((ClientWidth + FrameWidth)) -eq 1280 ]
}

Main() {
    BeginSession "e2e drawing surface" "${GRAPHPEN_E2E_KEEP:-0}"
    RequireTools "${XSessionTools[@]}" import=imagemagick wmctrl=wmctrl
    StartXSession 1280x1024x24
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow 10 Form1
    WaitUntilFramed 10
    ChooseCurve 1
    Activate
    xdotool key --delay 40 r r r r r

    WaitFor 30 "the pen past x = 300" PenPast 300
    CheckDrawing before-wipe "${Checks[@]}"
    WaitFor 30 "the wipe, after which the pen starts over at the left" PenBack 200
    CheckDrawing after-wipe "${Checks[@]}"

    wmctrl -i -r "$Wid" -b add,maximized_vert,maximized_horz
    WaitFor 10 "the maximized state" IsMaximized
    WaitFor 10 "the window to take the screen's width" Widened
    # The bar is painted at the new bottom in the same paint as the strips the maximize adds.
    WaitFor 10 "the status bar at the maximized window's bottom" DrawingHolds bar-painted
    CheckDrawing maximized "${Checks[@]}"

    CloseLikeUser 5
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after Alt+F4"
    Log "PASS"
}

Main
