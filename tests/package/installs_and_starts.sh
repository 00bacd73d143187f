#!/usr/bin/env bash
# Builds the Debian package of a build tree, unpacks it into a private root, checks what it
# installs and what it depends on, holds it to lintian and its manual page to groff, and starts
# the installed program on Qt's offscreen platform.
#
# Usage: installs_and_starts.sh CPACK CPACK_CONFIG
# Set GRAPHPEN_PACKAGE_KEEP=1 to keep the package, its unpacked root and the logs.
set -euo pipefail

# shellcheck source=../session.sh
source "$(dirname "$0")/../session.sh"

readonly Cpack=$1
readonly CpackConfig=$2

# Packages that the program needs at run time but that no linker records in the binary.
readonly RuntimePackages=(fonts-dejavu-core)
# The Qt 6 libraries the binary links, as Debian names their packages.
readonly QtPackages=(libqt6core6 libqt6gui6 libqt6widgets6)
# The installed program must still be running after this many seconds.
readonly RunSeconds=2

ProgramPid=
Package=
Root=

RequirePackagingTools() {
    [ -x "$Cpack" ] || Fail "cpack is missing at '$Cpack'; install the Debian package cmake"
    RequireTools dpkg-deb=dpkg dpkg-shlibdeps=dpkg-dev desktop-file-validate=desktop-file-utils \
        appstreamcli=appstream file=file lintian=lintian groff=groff-base
    [ -f "$CpackConfig" ] || Fail "no CPack configuration at $CpackConfig"
}

# Sets Package to the one .deb that cpack wrote.
BuildPackage() {
    mkdir "$WorkDir/out"
    "$Cpack" -G DEB --config "$CpackConfig" -B "$WorkDir/out" >"$WorkDir/cpack.log" 2>&1 ||
        Fail "cpack failed; its log:" "$(cat "$WorkDir/cpack.log")"
    local debs=("$WorkDir"/out/*.deb)
    { [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ]; } ||
        Fail "cpack did not write exactly one .deb; its log:" "$(cat "$WorkDir/cpack.log")"
    Package=${debs[0]}
    Log "built $(basename "$Package")"
}

Field() {
    dpkg-deb -f "$Package" "$1"
}

# apt-get install ./NAME_VERSION_ARCH.deb is how the README installs it.
CheckControl() {
    local name version arch expected
    name=$(Field Package)
    version=$(Field Version)
    arch=$(Field Architecture)
    [ "$name" = graphpen ] || Fail "the package is called '$name', not graphpen"
    expected=${name}_${version}_${arch}.deb
    [ "$(basename "$Package")" = "$expected" ] ||
        Fail "the package file is $(basename "$Package"), $expected expected"
    [ "$arch" = "$(dpkg --print-architecture)" ] ||
        Fail "architecture '$arch', $(dpkg --print-architecture) expected"
}

# Prints the package names in the Depends field, one a line, without versions.
DependedOnNames() {
    Field Depends | sed -e 's/[,|]/\n/g' | sed -e 's/(.*)//' -e 's/^ *//' -e 's/ *$//' | sed '/^$/d'
}

CheckDepends() {
    local depends names wanted
    depends=$(Field Depends)
    names=$(DependedOnNames)
    for wanted in "${QtPackages[@]}" "${RuntimePackages[@]}"; do
        grep -qx -- "$wanted" <<<"$names" ||
            Fail "Depends does not mention $wanted: $depends"
    done
    Log "Depends: $depends"
    # Without it Qt runs on XWayland under a Wayland desktop.
    [ "$(Field Recommends)" = qt6-wayland ] ||
        Fail "Recommends is '$(Field Recommends)', qt6-wayland expected"
}

Unpack() {
    Root=$WorkDir/root
    dpkg-deb -x "$Package" "$Root"
}

# Value KEY FILE: the value of an unlocalised key of a desktop entry.
DesktopValue() {
    sed -n "s/^$1=//p" "$2" | head -n 1
}

# FileType FILE: what `file` makes of it, without the name.
FileType() {
    file -b "$1"
}

RequireFile() {
    [ -f "$Root/$1" ] || Fail "the package does not install /$1"
}

# The desktop entry is found through the AppStream metadata's launchable, and the binary and
# the icons through the desktop entry, so a name that does not match anywhere shows here.
CheckInstalledFiles() {
    local metainfos=("$Root"/usr/share/metainfo/*.metainfo.xml)
    { [ ${#metainfos[@]} -eq 1 ] && [ -f "${metainfos[0]}" ]; } ||
        Fail "the package does not install exactly one /usr/share/metainfo/*.metainfo.xml"
    local metainfo=${metainfos[0]}
    appstreamcli validate --no-net "$metainfo" >"$WorkDir/appstream.log" 2>&1 ||
        Fail "appstreamcli rejects $(basename "$metainfo"):" "$(cat "$WorkDir/appstream.log")"

    local id launchable
    id=$(sed -n 's|^ *<id>\(.*\)</id>.*|\1|p' "$metainfo")
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] ||
        Fail "the metadata file $(basename "$metainfo") does not carry its id '$id'"
    [ "$launchable" = "$id.desktop" ] ||
        Fail "the metadata launches '$launchable', not the desktop entry of its id '$id'"

    local desktop=usr/share/applications/$launchable
    RequireFile "$desktop"
    desktop-file-validate "$Root/$desktop" >"$WorkDir/desktop.log" 2>&1 ||
        Fail "desktop-file-validate rejects $launchable:" "$(cat "$WorkDir/desktop.log")"

    local exec icon
    exec=$(DesktopValue Exec "$Root/$desktop")
    exec=${exec%% *}
    icon=$(DesktopValue Icon "$Root/$desktop")
    [ "$exec" = graphpen ] || Fail "the desktop entry starts '$exec', not graphpen"
    # The program gives its windows the class of its own name on X11.
    [ "$(DesktopValue StartupWMClass "$Root/$desktop")" = "$exec" ] ||
        Fail "the desktop entry's StartupWMClass is not $exec"
    RequireFile "usr/bin/$exec"
    [ -x "$Root/usr/bin/$exec" ] || Fail "/usr/bin/$exec is not executable"
    [[ $(FileType "$Root/usr/bin/$exec") == ELF* ]] ||
        Fail "/usr/bin/$exec is not a program: $(FileType "$Root/usr/bin/$exec")"

    local svg=usr/share/icons/hicolor/scalable/apps/$icon.svg
    local png=usr/share/icons/hicolor/48x48/apps/$icon.png
    RequireFile "$svg"
    RequireFile "$png"
    [[ $(FileType "$Root/$svg") == SVG* ]] ||
        Fail "/$svg is not an SVG image: $(FileType "$Root/$svg")"
    [[ $(FileType "$Root/$png") == "PNG image data, 48 x 48,"* ]] ||
        Fail "/$png is not a 48x48 PNG image: $(FileType "$Root/$png")"
    Log "installs /usr/bin/$exec, $launchable, icon $icon (SVG and 48x48 PNG), $(basename "$metainfo")"
}

# Any error or warning of lintian's fails; its notes for the curious (info, pedantic) do not.
CheckLintian() {
    local status=0
    lintian --fail-on error,warning "$Package" >"$WorkDir/lintian.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ] || grep -q '^[EW]: ' "$WorkDir/lintian.log"; then
        Fail "lintian reports (status $status):" "$(cat "$WorkDir/lintian.log")"
    fi
    Log "lintian: no errors, no warnings"
}

# The manual page as installed, rendered with every warning on; and the changelog's latest entry
# is the package's version, so that the two cannot drift apart.
CheckDocuments() {
    local page=usr/share/man/man1/graphpen.1.gz
    RequireFile "$page"
    gzip -dc "$Root/$page" >"$WorkDir/graphpen.1"
    groff -man -ww -z "$WorkDir/graphpen.1" >"$WorkDir/groff.log" 2>&1 ||
        Fail "groff fails on /$page:" "$(cat "$WorkDir/groff.log")"
    [ ! -s "$WorkDir/groff.log" ] || Fail "groff warns on /$page:" "$(cat "$WorkDir/groff.log")"

    local changelog=usr/share/doc/graphpen/changelog.gz latest
    RequireFile "$changelog"
    RequireFile usr/share/doc/graphpen/copyright
    latest=$(gzip -dc "$Root/$changelog" | sed -n '1s/^graphpen (\([^)]*\)).*/\1/p')
    [ "$latest" = "$(Field Version)" ] ||
        Fail "the changelog's latest entry is '$latest', the package $(Field Version)"
    Log "the manual page renders without a warning; the changelog ends at version $latest"
}

# Starts the unpacked binary with the system's Qt; it must keep running until it is ended.
CheckStarts() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$Root/usr/bin/graphpen" \
        >"$WorkDir/graphpen.log" 2>&1 &
    ProgramPid=$!
    Started "$ProgramPid" "the installed program" "$WorkDir/graphpen.log"
    if WaitForExit "$RunSeconds" "$ProgramPid"; then
        Fail "the installed program exited with status $ExitStatus on its own; its log:" \
            "$(cat "$WorkDir/graphpen.log")"
    fi
    StopProcesses "$ProgramPid"
    Log "the installed program ran $RunSeconds s offscreen until it was ended"
}

Main() {
    BeginSession package "${GRAPHPEN_PACKAGE_KEEP:-0}"
    RequirePackagingTools
    BuildPackage
    CheckControl
    CheckDepends
    Unpack
    CheckInstalledFiles
    CheckDocuments
    CheckLintian
    CheckStarts
    Log "PASS"
}

Main
