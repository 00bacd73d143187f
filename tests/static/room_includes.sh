#!/usr/bin/env bash
# Each room of the program includes only the rooms below it, and no part (a header with its
# source) includes a part that includes it: the link graph alone would let a header of a lower
# room reach up, and two parts that know each other are one part in two files. Each back end
# includes no header of the other's toolkit, and the rooms both programs share (the core, the
# pictures, the components' interface and the form) neither toolkit's.
# Usage: room_includes.sh ROOT
set -euo pipefail
cd "$1"
# shellcheck source=project_files.sh
source tests/static/project_files.sh

# What a room may include of ours, as a pattern over the included path.
readonly Interface='components/|picture/|animation/colour\.h$'
declare -A Allowed=(
    [animation]='^animation/'
    [picture]='^picture/'
    [components]="^(${Interface})"
    [platform]="^(platform/|${Interface})"
    [accessibility]="^(accessibility/|platform/|${Interface})"
    [desktop]='^desktop/'
    [application]='^(application/|platform/|accessibility/|desktop/|components/|picture/|animation/)'
    [win32]="^(win32/|${Interface})"
    [window]='^(window/|components/|picture/|animation/)'
)

# The toolkits' headers, as patterns over an included path: Qt's, and the Windows SDK's, whose
# names are written in any case.
readonly QtHeaders='^(Q[A-Za-z0-9_]*|qt[a-z0-9_]*|qpa)(/|$)|^(Q[A-Za-z0-9_/]*|qt[a-z0-9_]*)\.h$'
readonly Win32Headers='^(windows|windowsx|commctrl|commdlg|shellapi|shlobj|shlwapi|shellscalingapi|uxtheme|dwmapi|objbase|ole2|oleacc|olectl|gdiplus|richedit|mmsystem|uiautomation[a-z]*|win[a-z0-9]*)\.h$'
# The toolkits whose headers a room may not include.
declare -A Foreign=(
    [animation]='Qt Win32'
    [picture]='Qt Win32'
    [components]='Qt Win32'
    [platform]=Win32
    [accessibility]=Win32
    [desktop]=Win32
    [application]=Win32
    [win32]=Qt
    [window]='Qt Win32'
)

# ToolkitHeaders TOOLKIT: of the paths on standard input, those of TOOLKIT's headers.
ToolkitHeaders() {
    case $1 in
    Qt) grep -E "$QtHeaders" ;;
    Win32) grep -iE "$Win32Headers" ;;
    esac
}

# Ours: an include in double quotes; "file.moc" and the like are the build's own.
OurIncludes() {
    sed -n 's/^#include "\([a-z0-9_]*\/[^"]*\)"/\1/p' "$1"
}

# Every included path, in angle brackets or quotes, however the line is spaced.
AllIncludes() {
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\([^>"]*\)[>"].*/\1/p' "$1"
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
    for toolkit in ${Foreign[$room]}; do
        while IFS= read -r included; do
            echo "$file: includes <$included>, a $toolkit header, which $room/ may not include" >&2
            failures=$((failures + 1))
        done < <(AllIncludes "$file" | ToolkitHeaders "$toolkit")
    done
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
echo "room includes: each part within its room's reach and of its own toolkit, and none" \
    "includes one that includes it"
