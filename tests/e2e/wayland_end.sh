#!/usr/bin/env bash
# End-to-end test of the program's end on a Wayland compositor (headless sway) whose connection
# the toolkit cannot tear down: with a library preloaded that makes closing the connection wait
# for ever, the program must still end with status 0, saying nothing, when sway closes it.
#
# Usage: wayland_end.sh GRAPHPEN ENDLESS_TEARDOWN_LIBRARY
# Set GRAPHPEN_E2E_KEEP=1 to keep the logs; their folder is printed at the end.
set -euo pipefail

# shellcheck source=../sway_session.sh
source "$(dirname "$0")/../sway_session.sh"

readonly Graphpen=$1
readonly EndlessTeardown=$2

readonly AppId=io.github.graphpen.graphpen
readonly StartTimeout=10

Main() {
    BeginSession e2e.wayland-end "${GRAPHPEN_E2E_KEEP:-0}"
    RequireTools "${SwaySessionTools[@]}"
    PrepareSwaySanitizers
    # AddressSanitizer's runtime would refuse to come after the preloaded library.
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
    StartSwaySession "$WorkDir/sway.log" 1280x720 "$AppId"
    StartSwayProgram "$WorkDir/graphpen.log" env LD_PRELOAD="$(RunnableBySwayUser \
        "$EndlessTeardown")" "$(RunnableBySwayUser "$Graphpen")"
    WaitForSwayWindow "$StartTimeout" "$AppId"
    CloseFromSway "$AppId"
    Log "PASS"
}

Main
