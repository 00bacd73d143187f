#!/usr/bin/env bash
# Each room of the program includes only the rooms below it, and no part (a header with its
# source) includes a part that includes it: the link graph alone would let a header of a lower
# room reach up, and two parts that know each other are one part in two files.
# Usage: room_includes.sh ROOT
set -euo pipefail
cd "$1"
# shellcheck source=project_files.sh
source tests/static/project_files.sh

# What a room may include of ours, as a pattern over the included path.
declare -A Allowed=(
    [animation]='^animation/'
    [platform]='^(platform/|animation/colour\.h$)'
    [accessibility]='^(accessibility/|platform/)'
    [desktop]='^desktop/'
    [window]='^(window/|desktop/|accessibility/|platform/|animation/)'
)

# Ours: an include in double quotes; "file.moc" and the like are the build's own.
OurIncludes() {
    sed -n 's/^#include "\([a-z_]*\/[^"]*\)"/\1/p' "$1"
}

failures=0
# By part: the path without .h or .cpp.
declare -A Includes=()
while IFS= read -r file; do
    room=${file%%/*}
    [ -n "${Allowed[$room]+set}" ] || continue
    while IFS= read -r included; do
        [ "${included%.h}" = "${file%.*}" ] || Includes[${file%.*}]+="${included%.h} "
        if ! grep -qE "${Allowed[$room]}" <<<"$included"; then
            echo "$file: includes $included, which $room/ may not include" >&2
            failures=$((failures + 1))
        fi
    done < <(OurIncludes "$file")
done < <(ProjectFiles '*.h' '*.cpp')

for part in "${!Includes[@]}"; do
    for included in ${Includes[$part]}; do
        # Each pair once, from the part that sorts first.
        if [[ $part < $included && " ${Includes[$included]-} " == *" $part "* ]]; then
            echo "$part and $included include each other" >&2
            failures=$((failures + 1))
        fi
    done
done

[ "$failures" -eq 0 ] || exit 1
echo "room includes: each part within its room's reach, and none includes one that includes it"
