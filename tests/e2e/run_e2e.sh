#!/usr/bin/env bash
# End-to-end test of the real program: on a private X server with openbox, pick "f=Sin(x)" from
# the popup menu, check the red trail on screenshots against the core, speed the pen up with
# `r`, and close the window like a user.
#
# Usage: run_e2e.sh GRAPHPEN TRAIL_CHECK
# Set GRAPHPEN_E2E_KEEP=1 to keep the screenshots and logs; their folder is printed at the end.
set -euo pipefail

# shellcheck source=../x11_session.sh
source "$(dirname "$0")/../x11_session.sh"
# shellcheck source=trail_steps.sh
source "$(dirname "$0")/trail_steps.sh"

readonly Graphpen=$1
readonly TrailCheck=$2

# The program keeps its outer size, frame included, whatever frame the window manager draws.
readonly OuterWidth=747
readonly OuterHeight=544
# Seconds for the window to appear.
readonly StartTimeout=10

StartGraphpen() {
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow "$StartTimeout" Form1
    # The program shrinks its client area once the window manager reports the real frame.
    if ! Poll 5 HasOuterSize "$OuterWidth" "$OuterHeight"; then
        MeasureWindow || true
        Fail "outer size $((ClientWidth + FrameWidth))x$((ClientHeight + FrameHeight))" \
            "(client ${ClientWidth}x${ClientHeight} + frame ${FrameWidth}x${FrameHeight})," \
            "${OuterWidth}x${OuterHeight} expected"
    fi
    Log "client area ${ClientWidth}x${ClientHeight} at $ClientLeft,$ClientTop," \
        "frame ${FrameWidth}x${FrameHeight}"
}

TypeIntoProgram() {
    Activate
    xdotool type --delay 30 "$1"
}

CloseGraphpen() {
    CloseLikeUser 5
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after Alt+F4"
    Log "closed with Alt+F4, exit status 0"
}

Main() {
    BeginSession e2e "${GRAPHPEN_E2E_KEEP:-0}"
    RequireTools "${XSessionTools[@]}" import=imagemagick
    StartXSession 1280x1024x24
    StartGraphpen
    ChooseCurve 1
    WaitForTrail
    CheckSpeedUp
    CloseGraphpen
    Log "PASS"
}

Main
