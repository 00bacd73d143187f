#!/usr/bin/env bash
# Environments that a desktop can produce but tests rarely do: each row starts the real program
# in one of them and checks that it ends cleanly or draws right.
#
# Usage: hostile_environments.sh ROW GRAPHPEN
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Row=$1 Graphpen=$2

Main() {
    RequireTools "${XSessionTools[@]}" import=imagemagick
    BeginSession "e2e.hostile.$Row" "${GRAPHPEN_E2E_KEEP:-0}"
    case $Row in
    *) Fail "unknown row $Row" ;;
    esac
    Log "PASS"
}

Main
