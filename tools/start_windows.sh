#!/usr/bin/env bash
# Builds the Windows program with the `windows` preset (mingw-w64) and starts it under Wine, in a
# Wine prefix of the build's own (build/windows/wine-prefix), never ~/.wine; on the display of
# the session it is started from.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
EnsurePackages "${BuildPackages[@]}" "${WindowsPackages[@]}"
cmake --preset windows >/dev/null
cmake --build --preset windows --target graphpen
exec tools/wine_run.sh build/windows/wine-prefix build/windows/window/graphpen.exe "$@"
