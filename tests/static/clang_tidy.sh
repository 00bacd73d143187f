#!/usr/bin/env bash
# clang-tidy with the project's .clang-tidy over every C++ source the build compiles, as the
# build's compile_commands.json lists them; files the build generates (moc) are left out.
# Usage: clang_tidy.sh ROOT BUILD_DIR JOBS
set -euo pipefail
readonly Root=$1 BuildDir=$2 Jobs=$3

database=$BuildDir/compile_commands.json
[ -f "$database" ] || { echo "clang-tidy: no $database; configure the build first" >&2; exit 1; }

# CMake writes one "file" entry a line.
mapfile -t sources < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" |
    grep -v "^$BuildDir/" | grep "^$Root/" | sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "clang-tidy: no sources in $database" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0' "${sources[@]}" |
    xargs -0 -n 4 -P "$Jobs" clang-tidy --quiet -p "$BuildDir" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -q 'warning:\|error:' "$log"; then
    cat "$log" >&2
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} sources clean"
