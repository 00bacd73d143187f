#!/usr/bin/env bash
# On a real X server with the US international layout, only typed characters steer: dead-key
# and Compose sequences make other characters than their base letter, and Alt or Super chords
# are shortcuts. Each case is judged by the speed panel, which must look exactly as before it.
#
# Usage: typed_keys.sh GRAPHPEN
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Graphpen=$1
# The speed panel's inside, in client coordinates: the panels end at 300, 370, 440 and 510, and
# the bar of 19 px lies at the bottom of the client area.
readonly PanelLeft=442 PanelWidth=66 PanelHeight=15 PanelAbove=17

# Prints a fingerprint of the speed panel as it is on screen now.
SpeedPanel() {
    import -window root -crop "${PanelWidth}x${PanelHeight}+$((ClientLeft + PanelLeft))+$((
        ClientTop + ClientHeight - PanelAbove))" rgb:- | md5sum
}

PanelIs() {
    [ "$(SpeedPanel)" = "$1" ]
}

PanelIsNot() {
    [ "$(SpeedPanel)" != "$1" ]
}

# Sends the keys, then gives the next ticks time to show a changed speed.
Press() {
    # shellcheck disable=SC2086 # a case is a list of xdotool key names
    xdotool key --delay 40 $1
    sleep 0.3
}

Main() {
    RequireTools "${XSessionTools[@]}" setxkbmap=x11-xkb-utils import=imagemagick
    BeginSession e2e.typed-keys "${GRAPHPEN_E2E_KEEP:-0}"
    StartXSession 1280x1024x24
    # Compose on the right Super key, so that no key has to be mapped while the test types.
    setxkbmap us -variant intl -option compose:rwin
    # Compose sequences come from the locale's table.
    export LC_ALL=C.UTF-8
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow 10 Form1
    # The client area settles once the frame is known; the panel is found from it.
    WaitFor 10 "the designed outer size" HasOuterSize 747 544
    ChooseCurve 1
    Activate
    Press "r r"
    local atThree
    atThree=$(SpeedPanel)

    local cases=("dead_acute e" "dead_grave e" "dead_circumflex e" "dead_acute r"
        "Multi_key apostrophe e" "alt+r" "alt+e" "super+r")
    local keys
    for keys in "${cases[@]}"; do
        Press "$keys"
        Poll 2 PanelIs "$atThree" || Fail "\"$keys\" changed the speed"
        Log "\"$keys\" changed nothing"
    done
    Press r
    Poll 2 PanelIsNot "$atThree" || Fail "a plain r did not change the speed"
    Press e
    Poll 2 PanelIs "$atThree" || Fail "a plain e did not bring the speed back"
    Log "plain r and e act"
    CloseLikeUser 10
    [ "$ExitStatus" -eq 0 ] || Fail "exit status $ExitStatus after Alt+F4"
    Log "PASS"
}

Main
