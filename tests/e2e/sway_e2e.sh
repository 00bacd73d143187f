#!/usr/bin/env bash
# End-to-end test of the real program on sway, a compositor that draws the frame itself: the
# program must leave the frame to sway (a title bar of sway's, a client area of the size it asks
# for), draw the sine trail chosen from the popup menu, stay within its memory, say nothing, and
# end with status 0 when sway closes it.
#
# Usage: sway_e2e.sh GRAPHPEN TRAIL_CHECK PEAK_RSS_MIB
# PEAK_RSS_MIB bounds the program's peak resident memory; "unbounded" leaves it unchecked, for
# a sanitizer build, whose shadow memory outweighs the program. Set GRAPHPEN_E2E_KEEP=1 to keep
# the screenshots and logs; their folder is printed at the end.
set -euo pipefail

# shellcheck source=../sway_session.sh
source "$(dirname "$0")/../sway_session.sh"

readonly Graphpen=$1
readonly TrailCheck=$2
readonly PeakRssMiB=$3

readonly AppId=io.github.graphpen.graphpen
# The client area the program asks for at scale 1, and the outer size it takes itself to have.
readonly ClientAreaWidth=739 ClientAreaHeight=517
readonly OuterWidth=747 OuterHeight=544
# Seconds for sway and the window to appear.
readonly StartTimeout=10
# What the trail checker said last.
Summary=

# Sway's own title bar above a client area of the size the program asks for: Qt drew no frame
# of its own inside sway's.
CheckFrame() {
    if [ "$SwayBorder" != normal ] || [ "$DecoHeight" -le 0 ]; then
        Fail "sway draws no title bar: border $SwayBorder, title bar $DecoHeight px high"
    fi
    if [ "$ClientWidth" -ne "$ClientAreaWidth" ] ||
        [ "$ClientHeight" -ne "$ClientAreaHeight" ]; then
        Fail "the client area is ${ClientWidth}x$ClientHeight," \
            "${ClientAreaWidth}x$ClientAreaHeight expected"
    fi
    Log "sway's title bar of $DecoHeight px above a client area of ${ClientWidth}x$ClientHeight" \
        "at $ClientLeft,$ClientTop"
}

# TrailChecked SHOT: a screenshot shows the first pass of the sine trail as the core predicts
# it; Summary is what the checker said.
TrailChecked() {
    SwayScreenshot "$WorkDir/$1.png"
    Summary=$("$TrailCheck" first-pass "$WorkDir/$1.png" "$ClientLeft" "$ClientTop" \
        "$ClientWidth" "$ClientHeight" "$OuterWidth" "$OuterHeight" 2>&1)
}

# The Menu key, then Down and Return, which do not depend on the menu's font or item height.
# The pauses are wtype's, between keys of one virtual keyboard: the seat gains the keyboard as
# wtype starts, and a key sent before the program has asked for it is lost; the menu takes the
# keys once it has been mapped with its grab. A choice that starts no trail is logged and made
# once more, with longer pauses.
ChooseSine() {
    local pause
    for pause in 300 1000; do
        SwayType -s "$pause" -k Menu -s "$pause" -k Down -k Return
        if Poll 10 TrailChecked trail; then
            Log "trail.png: $Summary"
            return
        fi
        Log "no trail 10 s after the Menu key, Down and Return with pauses of $pause ms: $Summary"
    done
    Fail "trail.png: $Summary"
}

CheckPeakMemory() {
    local peak
    peak=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$ProgramPid/status")
    if [ "$PeakRssMiB" = unbounded ]; then
        Log "peak RSS $((peak / 1024)) MiB, not bounded in this build"
        return
    fi
    [ "$peak" -le $((PeakRssMiB * 1024)) ] ||
        Fail "peak RSS $((peak / 1024)) MiB ($peak kB), at most $PeakRssMiB MiB expected"
    Log "peak RSS $((peak / 1024)) MiB, at most $PeakRssMiB MiB"
}

Main() {
    BeginSession e2e.sway "${GRAPHPEN_E2E_KEEP:-0}"
    RequireTools "${SwaySessionTools[@]}"
    PrepareSwaySanitizers
    StartSwaySession "$WorkDir/sway.log" 1280x720 "$AppId"
    StartSwayProgram "$WorkDir/graphpen.log" "$(RunnableBySwayUser "$Graphpen")"
    WaitForSwayWindow "$StartTimeout" "$AppId"
    CheckFrame
    ChooseSine
    CheckPeakMemory
    CloseFromSway "$AppId"
    Log "PASS"
}

Main
