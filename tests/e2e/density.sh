#!/usr/bin/env bash
# The trail and the pen at a scale, on a dark desktop theme, as a user sees them: on a private
# X server with openbox, the program runs with QT_SCALE_FACTOR=SCALE and GTK's dark Adwaita,
# draws "f=Sin(x)" at speed 3, and a screenshot shows every dot as a whole square of device
# pixels, and the pen. The outer size, frame included, is the layout's 747 x 544 scaled, to
# within the device pixel that the toolkit's whole scaled pixels allow.
#
# Usage: density.sh SCALE GRAPHPEN DENSITY_CHECK
# Set GRAPHPEN_E2E_KEEP=1 to keep the screenshot and logs; their folder is printed at the end.
set -euo pipefail

# shellcheck source=../x11_session.sh
source "$(dirname "$0")/../x11_session.sh"

readonly Scale=$1 Graphpen=$2 DensityCheck=$3

Main() {
    BeginSession "e2e density $Scale" "${GRAPHPEN_E2E_KEEP:-0}"
    RequireTools "${XSessionTools[@]}" import=imagemagick
    StartXSession 1600x1200x24
    export QT_SCALE_FACTOR=$Scale QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow 10 Form1
    ChooseCurve 1
    Activate
    xdotool type --delay 50 rr
    MeasureWindow || Fail "the window has no frame"
    local side bar
    side=$(awk -v s="$Scale" 'BEGIN { r = int(s + 0.5); print (r < 1 ? 1 : r) }')
    bar=$(awk -v s="$Scale" 'BEGIN { print int(19 * s + 0.999) }')
    # About three seconds at speed 3: enough dots for a sliver of one to show.
    WaitFor 10 "a trail of 180 dots" TrailHasDots $((180 * side * side)) "$ClientLeft" \
        "$ClientTop" "$ClientWidth" $((ClientHeight - bar))
    import -window root "$WorkDir/screen.png"
    local outer
    for outer in "$((ClientWidth + FrameWidth)) 747" "$((ClientHeight + FrameHeight)) 544"; do
        # shellcheck disable=SC2086 # two numbers
        awk -v s="$Scale" 'function abs(v) { return v < 0 ? -v : v }
            { exit abs($1 - $2 * s) <= 1 ? 0 : 1 }' <<<"$outer" ||
            Fail "at scale $Scale the outer size $((ClientWidth + FrameWidth))x$((ClientHeight + FrameHeight))" \
                "is not 747x544 scaled (client ${ClientWidth}x$ClientHeight, frame ${FrameWidth}x$FrameHeight)"
    done
    Log "outer size $((ClientWidth + FrameWidth))x$((ClientHeight + FrameHeight)) at scale $Scale"
    "$DensityCheck" "$WorkDir/screen.png" "$ClientLeft" "$ClientTop" "$ClientWidth" \
        $((ClientHeight - bar)) "$side" ||
        Fail "at scale $Scale the screenshot in $WorkDir/screen.png fails; program log:" \
            "$(cat "$WorkDir/graphpen.log")"
    CloseLikeUser 5
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after Alt+F4"
    Log "PASS"
}

Main
