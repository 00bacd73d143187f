#!/usr/bin/env bash
# End-to-end test of the real program on sway told to let the window draw its own frame
# (`border csd`), as a user's rule may: sway then draws none, so the program must draw Qt's, a
# title bar above the client area, at the outer size the program takes itself to have, as on
# weston, and end with status 0, saying nothing, when sway closes it.
#
# Usage: sway_client_frame.sh GRAPHPEN FIND_CLIENT_AREA
# Set GRAPHPEN_E2E_KEEP=1 to keep the screenshot and logs; their folder is printed at the end.
set -euo pipefail

# shellcheck source=../sway_session.sh
source "$(dirname "$0")/../sway_session.sh"

readonly Graphpen=$1
readonly FindClientArea=$2

readonly AppId=io.github.graphpen.graphpen
# The client area the program lays out at scale 1, within the outer size it keeps.
readonly ClientAreaWidth=739
readonly OuterWidth=747 OuterHeight=544
readonly StatusBarHeight=19
# Seconds for sway and the window to appear, and for Qt's frame to follow sway's answer.
readonly StartTimeout=10
# A title bar holds a title and buttons: more colours than a plain strip of a frame.
readonly TitleBarColours=3
# Set by ClientAreaFramed.
FoundLeft=0 FoundTop=0 FoundWidth=0 FoundHeight=0

# The program's own white client area on the screenshot, framed alike left, right and below
# within its surface, which is all sway's tree knows of it.
ClientAreaFramed() {
    SwayScreenshot "$WorkDir/shot.png"
    read -r FoundLeft FoundTop FoundWidth FoundHeight < <("$FindClientArea" "$WorkDir/shot.png" \
        $((ClientAreaWidth - 20)) "$StatusBarHeight")
    local left=$((FoundLeft - ClientLeft)) right=$((ClientLeft + ClientWidth - FoundLeft - FoundWidth))
    local bottom=$((ClientTop + ClientHeight - FoundTop - FoundHeight))
    [ "$left" -gt 0 ] && [ "$right" -eq "$left" ] && [ "$bottom" -eq "$left" ]
}

# The outer size is reached once Qt has drawn its frame and resized for it. Sway's figures of
# the "client" are those of the program's whole surface, Qt's frame included.
FramedAtOuterSize() {
    MeasureSwayWindow "$AppId" && [ "$ClientWidth" -eq "$OuterWidth" ] &&
        [ "$ClientHeight" -eq "$OuterHeight" ]
}

CheckFrame() {
    if [ "$SwayBorder" != csd ] || [ "$DecoHeight" -ne 0 ]; then
        Fail "sway was to leave the frame to the program: border $SwayBorder," \
            "its title bar $DecoHeight px high"
    fi
    Poll "$StartTimeout" FramedAtOuterSize ||
        Fail "the window is ${ClientWidth}x$ClientHeight with its frame," \
            "${OuterWidth}x$OuterHeight expected"
    Poll "$StartTimeout" ClientAreaFramed ||
        Fail "the client area on the screen is ${FoundWidth}x$FoundHeight at" \
            "$FoundLeft,$FoundTop, framed alike on three sides within" \
            "${ClientWidth}x$ClientHeight at $ClientLeft,$ClientTop expected"
    local border=$((FoundLeft - ClientLeft)) titleBar=$((FoundTop - ClientTop)) colours
    [ "$titleBar" -gt "$border" ] || Fail "no title bar above the client area at $FoundLeft,$FoundTop"
    colours=$(convert "$WorkDir/shot.png" -crop "${FoundWidth}x$titleBar+$FoundLeft+$ClientTop" \
        +repage -format %k info:)
    [ "$colours" -ge "$TitleBarColours" ] ||
        Fail "the $titleBar px above the client area hold $colours colours: no title bar"
    Log "Qt's title bar of $titleBar px ($colours colours) above a client area of" \
        "${FoundWidth}x$FoundHeight, ${ClientWidth}x$ClientHeight in all"
}

Main() {
    BeginSession e2e.sway-client-frame "${GRAPHPEN_E2E_KEEP:-0}"
    RequireTools "${SwaySessionTools[@]}" convert=imagemagick
    PrepareSwaySanitizers
    SwayWindowRule="border csd"
    StartSwaySession "$WorkDir/sway.log" 1280x720 "$AppId"
    StartSwayProgram "$WorkDir/graphpen.log" "$(RunnableBySwayUser "$Graphpen")"
    WaitForSwayWindow "$StartTimeout" "$AppId"
    CheckFrame
    CloseFromSway "$AppId"
    Log "PASS"
}

Main
