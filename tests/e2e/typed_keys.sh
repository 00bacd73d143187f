#!/usr/bin/env bash
# On a real X server with the US international layout, only typed characters steer: dead-key
# and Compose sequences make other characters than their base letter, and Alt or Super chords
# are shortcuts. Each case is judged by the speed panel, which must look exactly as before it.
#
# Usage: typed_keys.sh GRAPHPEN
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Graphpen=$1
# Press KEYS: sends a case, a list of xdotool key names.
Press() {
    # shellcheck disable=SC2086 # a list of key names
    xdotool key --delay 40 $1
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
    ChangeSpeed Press r
    ChangeSpeed Press r
    local atThree
    atThree=$(SpeedPanel)

    local cases=("dead_acute e" "dead_grave e" "dead_circumflex e" "dead_acute r"
        "Multi_key apostrophe e" "alt+r" "alt+e" "super+r")
    local keys
    for keys in "${cases[@]}"; do
        Press "$keys"
        # A plain r and e after the case, which the program handles after it: the panel that
        # comes back to speed 3 shows that the case changed nothing.
        Press r
        Poll 2 PanelIsNot "$atThree" || Fail "\"$keys\" lowered the speed, or r did nothing"
        Press e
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
