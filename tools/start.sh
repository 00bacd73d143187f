#!/usr/bin/env bash
# Builds graphpen and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
EnsurePackages "${BuildPackages[@]}"

cmake -S . -B build/app -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/app -j "$(nproc)" --target graphpen
exec build/app/window/graphpen
