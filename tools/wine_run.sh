#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix, which is made on first use and then
# kept: the cross build's CMAKE_CROSSCOMPILING_EMULATOR, called by its test discovery and by
# CTest, and the way tools/start_windows.sh starts the program.
#
# Usage: wine_run.sh PREFIX PROGRAM.exe [ARGUMENT...]
# The prefix's making is logged in PREFIX.log; the program's output is its own.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: wine_run.sh PREFIX PROGRAM.exe [ARGUMENT...]" >&2; exit 2; }
# shellcheck source=wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"
MakeWinePrefix "$1"
WINEPREFIX=$(realpath -m "$1")
export WINEPREFIX
shift
exec wine "$@"
