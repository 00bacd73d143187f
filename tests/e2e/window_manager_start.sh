#!/usr/bin/env bash
# The program started together with its window manager, as a session's autostart does: openbox
# launched on a new X server, the program a moment later while openbox is still starting. Each
# of ten starts must have the window on the screen within 2 s: openbox, which gets the window's
# map request as it starts, may sleep on it until some other event reaches it, and the window
# stayed unmapped for as long as nothing else happened on the display.
#
# Usage: window_manager_start.sh GRAPHPEN
# Set GRAPHPEN_E2E_KEEP=1 to keep the logs; their folder is printed at the end.
set -euo pipefail

# shellcheck source=../x11_session.sh
source "$(dirname "$0")/../x11_session.sh"

readonly Graphpen=$1
readonly Starts=10
# After launching openbox: within its start, before it announces itself.
readonly ProgramDelay=0.01
readonly MapTimeout=2

# Only asks the X server, so that the look itself sends openbox no event that would wake it.
FormMapped() {
    local id
    for id in $(xdotool search --pid "$ProgramPid" --name '^Form1$' 2>/dev/null); do
        xwininfo -id "$id" | grep -q IsViewable && return 0
    done
    return 1
}

Main() {
    BeginSession e2e.window-manager-start "${GRAPHPEN_E2E_KEEP:-0}"
    RequireTools "${XSessionTools[@]}"
    local start unmapped=0 times=()
    for ((start = 1; start <= Starts; ++start)); do
        StartXServer 1280x1024x24
        openbox --sm-disable >"$WorkDir/openbox-$start.log" 2>&1 &
        OpenboxPid=$!
        Started "$OpenboxPid" openbox "$WorkDir/openbox-$start.log"
        sleep "$ProgramDelay"
        local began
        began=$(NowMicroseconds)
        StartProgram "$WorkDir/graphpen-$start.log" "$Graphpen"
        if Poll "$MapTimeout" FormMapped; then
            times+=("$((($(NowMicroseconds) - began) / 1000)) ms")
        else
            times+=(never)
            unmapped=$((unmapped + 1))
        fi
        StopProcesses "$ProgramPid" "$OpenboxPid" "$XvfbPid"
    done
    local summary
    summary=$(IFS=,; echo "${times[*]}")
    [ "$unmapped" -eq 0 ] ||
        Fail "$unmapped of $Starts windows were not on the screen within $MapTimeout s: $summary"
    Log "$Starts starts together with openbox, each window on the screen: $summary"
    Log "PASS"
}

Main
