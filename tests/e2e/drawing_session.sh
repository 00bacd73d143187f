# shellcheck shell=bash
# Reading graphpen's drawing off the screen with drawing_check, for the scripts that source this
# after tests/x11_session.sh. Sourced, not run.
#
#   DrawingCheck=path/to/drawing_check DrawingScale=1
#   WaitFor 30 "the pen past x = 300" PenPast 300
#   CheckDrawing before-wipe one-colour light-paper
#
# The client area is the one MeasureWindow measured last.

# WorkDir and the client area are tests/x11_session.sh's, sourced before this.
# shellcheck disable=SC2154

DrawingCheck=
DrawingScale=1
PenLeft=-1

# ShotOfScreen NAME: a screenshot of the whole screen as NAME.png in the work folder.
ShotOfScreen() {
    import -window root "$WorkDir/$1.png"
}

# MeasurePen: PenLeft is the pen's left edge in the drawing area on a fresh screenshot, -1 when
# none shows.
MeasurePen() {
    ShotOfScreen measured
    PenLeft=$("$DrawingCheck" "$WorkDir/measured.png" "$ClientLeft" "$ClientTop" "$ClientWidth" \
        "$ClientHeight" "$DrawingScale" measure | sed -n 's/^pen-left=\(-\{0,1\}[0-9]*\) .*/\1/p')
    [ -n "$PenLeft" ] || PenLeft=-1
}

# PenPast X: the pen's left edge is right of X device pixels.
PenPast() {
    MeasurePen
    [ "$PenLeft" -gt "$1" ]
}

# PenBack X: the pen shows, its left edge left of X device pixels.
PenBack() {
    MeasurePen
    [ "$PenLeft" -ge 0 ] && [ "$PenLeft" -lt "$1" ]
}

# DrawingHolds CHECK...: every named check holds on a fresh screenshot.
DrawingHolds() {
    ShotOfScreen measured
    "$DrawingCheck" "$WorkDir/measured.png" "$ClientLeft" "$ClientTop" "$ClientWidth" \
        "$ClientHeight" "$DrawingScale" "$@" >/dev/null
}

# CheckDrawing NAME CHECK...: a screenshot NAME.png on which every named check of drawing_check
# holds; fails naming what does not.
CheckDrawing() {
    local name=$1 result
    shift
    ShotOfScreen "$name"
    result=$("$DrawingCheck" "$WorkDir/$name.png" "$ClientLeft" "$ClientTop" "$ClientWidth" \
        "$ClientHeight" "$DrawingScale" "$@") ||
        Fail "$name: $result (the screenshot $name.png stays with GRAPHPEN_E2E_KEEP=1)"
    Log "$name: $*: right"
}
