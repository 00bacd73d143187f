#!/usr/bin/env bash
# The display goes away while graphpen draws: the program ends with one line and status 1, with
# no signal, no core dump and no sanitizer report.
#
# Usage: lost_display.sh kill-server|windowkill GRAPHPEN
#   kill-server  the X server ends under the program
#   windowkill   the X server closes the program's connection, as xkill does
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Way=$1
readonly Graphpen=$2
readonly Expected="graphpen: the connection to the display was lost"

Main() {
    RequireTools "${XSessionTools[@]}"
    BeginSession "e2e.lost-display.$Way" "${GRAPHPEN_E2E_KEEP:-0}"
    StartXSession 1280x1024x24
    StartProgram "$WorkDir/graphpen.log" "$Graphpen"
    WaitForWindow 10 Form1
    WaitUntilFramed 10
    ChooseCurve 1
    # The pen is drawing, so that the loss comes in the middle of ticks and repaints.
    WaitFor 10 "the pen to draw" TrailHasDots 20 "$ClientLeft" "$ClientTop" "$ClientWidth" \
        $((ClientHeight - 19))
    case $Way in
    kill-server) StopProcesses "$OpenboxPid" "$XvfbPid" ;;
    windowkill) xdotool windowkill "$Wid" ;;
    *) Fail "unknown way $Way" ;;
    esac
    WaitForExit 10 "$ProgramPid" || Fail "the program still runs 10 s after the display went away"
    local said
    said=$(cat "$ProgramLog")
    [ "$ExitStatus" -eq 1 ] ||
        Fail "exit status $ExitStatus, 1 expected (above 128: a signal); the program said:" "$said"
    [ "$said" = "$Expected" ] || Fail "the program said, instead of one line:" "$said"
    Log "PASS: status 1 and \"$said\""
}

Main
