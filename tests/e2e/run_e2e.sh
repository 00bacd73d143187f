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

NowMilliseconds() {
    echo $(($(NowMicroseconds) / 1000))
}

# Shoot NAME: sets ShotFile and ShotTime, the middle of the capture in milliseconds.
Shoot() {
    local before after
    ShotFile=$WorkDir/$1.png
    before=$(NowMilliseconds)
    import -window root "$ShotFile"
    after=$(NowMilliseconds)
    ShotTime=$(((before + after) / 2))
}

# Check MODE: runs the checker on the latest shot and sets NewestX.
Check() {
    local summary name
    name=$(basename "$ShotFile")
    summary=$("$TrailCheck" "$1" "$ShotFile" "$ClientLeft" "$ClientTop" "$ClientWidth" \
        "$ClientHeight" "$OuterWidth" "$OuterHeight" 2>&1) || Fail "$name: $summary"
    Log "$name: $summary"
    NewestX=$(grep -o 'newest_x=[-0-9]*' <<<"$summary" | cut -d= -f2)
}

# The pen crosses about 38 px a second at speed 1 and 230 px at speed 6; the first wipe comes
# near x = 647. Both pairs of shots are taken well before it, and a wipe would show as the newest
# dot moving left.
CheckSpeedUp() {
    Shoot before1
    Check first-pass
    local x1=$NewestX t1=$ShotTime
    sleep 1
    Shoot before2
    Check first-pass
    local x2=$NewestX t2=$ShotTime

    Activate
    xdotool type --delay 30 rrrrr
    sleep 0.3
    Shoot after1
    Check on-curve
    local x3=$NewestX t3=$ShotTime
    sleep 0.5
    Shoot after2
    Check on-curve
    local x4=$NewestX t4=$ShotTime

    [ "$x2" -gt "$x1" ] || Fail "the pen did not advance at speed 1 ($x1 -> $x2)"
    [ "$x4" -gt "$x3" ] || Fail "the pen did not advance after rrrrr ($x3 -> $x4); a wipe?"
    local slow=$(((x2 - x1) * 1000 / (t2 - t1))) fast=$(((x4 - x3) * 1000 / (t4 - t3)))
    Log "pen advance: $slow px/s before rrrrr, $fast px/s after"
    # fast / slow >= 2.5, in integers
    [ $((fast * 2)) -ge $((slow * 5)) ] ||
        Fail "after rrrrr the pen advances $fast px/s, not 2.5 times the $slow px/s before"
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
    # About 190 ticks: a trail of well over a hundred dots.
    sleep 3
    CheckSpeedUp
    CloseGraphpen
    Log "PASS"
}

Main
