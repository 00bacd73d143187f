#!/usr/bin/env bash
# Environments that a desktop can produce but tests rarely do: each row starts the real program
# in one of them and checks that it ends cleanly or draws right.
#
# Usage: hostile_environments.sh ROW GRAPHPEN
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"
# shellcheck source=drawing_session.sh
source "$(dirname "$0")/drawing_session.sh"

readonly Row=$1 Graphpen=$2

# scale-F: at QT_SCALE_FACTOR=F, below 1, the pen and its red dots show and leave nothing else
# behind, and the status bar shows its background and every panel's text. DRAWING_CHECK names
# the drawing_check program.
ScaleRow() {
    [ -n "${DRAWING_CHECK:-}" ] || Fail "DRAWING_CHECK names no drawing_check program"
    DrawingCheck=$DRAWING_CHECK DrawingScale=$1
    StartXSession 1280x1024x24
    export QT_SCALE_FACTOR=$1
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow 10 Form1
    WaitUntilFramed 10
    ChooseCurve 1
    Activate
    xdotool key --delay 40 r r
    local past
    past=$(awk -v s="$1" 'BEGIN { print int(300 * s) }')
    Poll 30 PenPast "$past" ||
        Fail "at scale $1 no pen got past x = $past in 30 s (last seen at $PenLeft)"
    CheckDrawing "scale-$1" trail bar-painted one-colour
    CloseLikeUser 5
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after Alt+F4"
}

Main() {
    RequireTools "${XSessionTools[@]}" import=imagemagick
    BeginSession "e2e.hostile.$Row" "${GRAPHPEN_E2E_KEEP:-0}"
    case $Row in
    scale-*) ScaleRow "${Row#scale-}" ;;
    *) Fail "unknown row $Row" ;;
    esac
    Log "PASS"
}

Main
