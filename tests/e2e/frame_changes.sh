#!/usr/bin/env bash
# The main window when openbox gives it no frame at all, which is a frame like any other: the
# outer size the program steers by is then its client area's, as on screen.
#   full-screen: decorated first, then full screen: after the wipe the sine runs on the baseline
#     of a window 1024 px high, and the window leaves full screen at 747 x 544 again.
#   undecorated: openbox's rule leaves the window without decoration or border: it is 747 x 544
#     by itself, and maximized it draws on the baseline of a window as high as the screen.
#
# Usage: frame_changes.sh full-screen|undecorated GRAPHPEN TRAIL_CHECK
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Mode=$1 Graphpen=$2 TrailCheck=$3
readonly ScreenWidth=1280 ScreenHeight=1024
readonly OuterWidth=747 OuterHeight=544
# The trail of start-up lies within 20 px of the row 242 of a window 544 high, that of a window
# 1024 high within 20 px of the row 482: a row between the two tells them apart.
readonly BetweenBaselines=360
# The dot of the first step after a wipe at speed 6 lies in this column.
readonly FirstStepColumn=22

# Openbox's installed configuration with an application rule for the program, no decoration and
# no border either, written to the session's private config folder, which openbox reads as the
# user's.
LeaveUndecorated() {
    local folder installed=
    local -a folders
    IFS=: read -ra folders <<<"${XDG_CONFIG_DIRS:-/etc/xdg}"
    for folder in "${folders[@]}"; do
        [ -n "$installed" ] || [ ! -f "$folder/openbox/rc.xml" ] || installed=$folder/openbox/rc.xml
    done
    [ -n "$installed" ] || Fail "openbox's rc.xml is in none of ${XDG_CONFIG_DIRS:-/etc/xdg}"
    mkdir -p "$XDG_CONFIG_HOME/openbox"
    sed -e 's|<applications>|&<application class="graphpen"><decor>no</decor></application>|' \
        -e 's|<keepBorder>yes</keepBorder>|<keepBorder>no</keepBorder>|' \
        "$installed" >"$XDG_CONFIG_HOME/openbox/rc.xml"
    grep -q '<decor>no</decor>' "$XDG_CONFIG_HOME/openbox/rc.xml" ||
        Fail "$installed has no applications section to put the rule in"
}

HasState() {
    xprop -id "$Wid" _NET_WM_STATE | grep -qi "$1"
}

FillsScreen() {
    MeasureWindow &&
        [ "$ClientLeft $ClientTop" = "0 0" ] &&
        [ "${ClientWidth}x$ClientHeight" = "${ScreenWidth}x$ScreenHeight" ]
}

# RedPixelsIn SHOT TOP HEIGHT: the pure red pixels, the dots, across the client area in those rows.
RedPixelsIn() {
    convert "$1" -crop "${ClientWidth}x$3+$ClientLeft+$((ClientTop + $2))" +repage \
        -fill black +opaque red -fill white -opaque red -colorspace Gray \
        -format '%[fx:round(mean*w*h)]' info:
}

# The wipe has come, and the pen has left a long trail since, all of it below the old one.
WipedOntoNewBaseline() {
    import -window root "$WorkDir/screen.png"
    [ "$(RedPixelsIn "$WorkDir/screen.png" 0 "$BetweenBaselines")" -eq 0 ] &&
        [ "$(RedPixelsIn "$WorkDir/screen.png" "$BetweenBaselines" \
            $((ClientHeight - 19 - BetweenBaselines)))" -ge 120 ]
}

# DrawsAtScreenSize NAME STATE: with openbox's STATE set, the window fills the screen; at speed
# 6, so that the pen comes to the wipe within seconds, every dot after the wipe lies on the sine
# of a window with the screen's outer size, for a frame of nothing.
DrawsAtScreenSize() {
    local summary key
    ChooseCurve 1
    Activate
    for key in r r r r r; do
        ChangeSpeed xdotool type "$key"
    done
    wmctrl -i -r "$Wid" -b "add,$2"
    WaitFor 10 "the window to be $1" HasState "_NET_WM_STATE_${2%%,*}"
    WaitFor 10 "the window to fill the screen" FillsScreen
    WaitFor 30 "the wipe and a trail of 120 dots below row $BetweenBaselines" WipedOntoNewBaseline
    # The wipe takes two ticks, and the second plots its dot at the height of x = 1 in the column
    # of the next step, x = 1.18 at speed 6: that one dot lies off the curve by design, so the
    # columns up to that step's are blanked before the check.
    import -window root "$WorkDir/after-wipe.png"
    convert "$WorkDir/after-wipe.png" -fill white \
        -draw "rectangle $ClientLeft,$ClientTop $((ClientLeft + FirstStepColumn)),$((
            ClientTop + ClientHeight - 1))" "$WorkDir/after-wipe.png"
    summary=$("$TrailCheck" on-curve "$WorkDir/after-wipe.png" "$ClientLeft" "$ClientTop" \
        "$ClientWidth" "$ClientHeight" "$ScreenWidth" "$ScreenHeight" 2>&1) ||
        Fail "$1, after the wipe: $summary"
    Log "$1, ${ClientWidth}x$ClientHeight with a frame of ${FrameWidth}x$FrameHeight: $summary"
}

FullScreen() {
    WaitFor 10 "the outer size of ${OuterWidth}x$OuterHeight" \
        HasOuterSize "$OuterWidth" "$OuterHeight"
    DrawsAtScreenSize "full screen" fullscreen
    wmctrl -i -r "$Wid" -b remove,fullscreen
    WaitFor 10 "the outer size of ${OuterWidth}x$OuterHeight after full screen" \
        HasOuterSize "$OuterWidth" "$OuterHeight"
    Log "left full screen at ${OuterWidth}x$OuterHeight, frame ${FrameWidth}x$FrameHeight"
}

Undecorated() {
    WaitUntilFramed 10
    if ! Poll 5 HasOuterSize "$OuterWidth" "$OuterHeight"; then
        Fail "undecorated, the window is ${ClientWidth}x$ClientHeight with a frame of" \
            "${FrameWidth}x$FrameHeight, ${OuterWidth}x$OuterHeight expected"
    fi
    Log "undecorated: ${ClientWidth}x$ClientHeight, frame ${FrameWidth}x$FrameHeight"
    DrawsAtScreenSize maximized maximized_vert,maximized_horz
}

Main() {
    RequireTools "${XSessionTools[@]}" wmctrl=wmctrl import=imagemagick convert=imagemagick
    BeginSession "e2e.frame-changes.$Mode" "${GRAPHPEN_E2E_KEEP:-0}"
    [ "$Mode" != undecorated ] || LeaveUndecorated
    StartXSession ${ScreenWidth}x${ScreenHeight}x24
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow 10 Form1
    case $Mode in
    full-screen) FullScreen ;;
    undecorated) Undecorated ;;
    *) Fail "unknown mode $Mode" ;;
    esac
    CloseLikeUser 10
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus"
    Log "PASS"
}

Main
