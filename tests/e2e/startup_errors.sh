#!/usr/bin/env bash
# Started where no display can be used, graphpen says why in one line and exits with status 1;
# where it can start, the toolkit's warnings reach the user in the toolkit's own format, and
# what other code writes to the standard error meanwhile reaches it unchanged.
#
# Usage: startup_errors.sh GRAPHPEN
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Graphpen=$1
# No X server serves this display in a test run.
readonly Unserved=:199

# Expect STATUS PATTERN ENV...: the program, started with the environment changed by ENV (as for
# env(1)), exits with STATUS and says exactly one line that matches the extended regex PATTERN.
Expect() {
    local status=$1 pattern=$2
    shift 2
    ExpectOneLine "$status" "$pattern" env "$@" "$Graphpen"
}

# StartAndClose ENV...: started with the environment changed by ENV, the program shows its window
# and closes with status 0 on Alt+F4; what it said is in ProgramLog.
StartAndClose() {
    StartProgram "$WorkDir/graphpen.log" env "$@" "$Graphpen"
    WaitForWindow 10 Form1
    WaitUntilFramed 10
    CloseLikeUser 10
    [ "$ExitStatus" -eq 0 ] || Fail "with $*: exit status $ExitStatus after Alt+F4"
}

# ExpectStart LINE ENV...: StartAndClose ENV; what the program said keeps the toolkit's own
# format, with no stray prefix, and includes LINE at the start of a line when LINE is not empty.
ExpectStart() {
    local line=$1
    shift
    StartAndClose "$@"
    local said
    said=$(cat "$ProgramLog")
    if [ -n "$line" ]; then
        grep -qxF -- "$line" <<<"$said" || Fail "with $*: no line \"$line\" in:" "$said"
    fi
    if grep -q '^: ' <<<"$said"; then
        Fail "with $*: a message with a stray prefix:" "$said"
    fi
    Log "with $*: started${said:+, and said: $said}"
}

# GTK, loaded by Qt as it starts, writes straight to the standard error that each of these
# modules is missing: some 100 KB, more than a pipe holds.
readonly MissingModules=1500
readonly WaylandReport="Failed to create wl_display (No such file or directory)"

# What is written past Qt while it starts reaches the user whole and in its place: after Qt's
# report on the Wayland platform it tried first.
ExpectWritesInPlace() {
    local modules reports wayland gtk
    modules=$(seq -f 'nosuchmodule%g' 1 "$MissingModules" | paste -sd :)
    StartAndClose -u WAYLAND_DISPLAY "QT_QPA_PLATFORM=wayland;xcb" QT_QPA_PLATFORMTHEME=gtk3 \
        "GTK_MODULES=$modules"
    reports=$(grep -c '^Gtk-Message: [0-9:.]*: Failed to load module "nosuchmodule[0-9]*"$' \
        "$ProgramLog" || true)
    [ "$reports" -eq "$MissingModules" ] ||
        Fail "$reports of GTK's $MissingModules reports reached the user; the start of the log:" \
            "$(head -n 5 "$ProgramLog")"
    wayland=$(grep -n -m 1 -xF -- "$WaylandReport" "$ProgramLog" | cut -d : -f 1)
    gtk=$(grep -n -m 1 '^Gtk-Message: ' "$ProgramLog" | cut -d : -f 1)
    if [ -z "$wayland" ] || [ "$wayland" -gt "$gtk" ]; then
        Fail "GTK's reports do not follow Qt's on Wayland; the start of the log:" \
            "$(head -n 5 "$ProgramLog")"
    fi
    Log "GTK's $MissingModules reports reached the user whole, after Qt's on Wayland"
}

Main() {
    RequireTools "${XSessionTools[@]}"
    BeginSession e2e.startup-errors "${GRAPHPEN_E2E_KEEP:-0}"
    StartXSession 1280x1024x24
    Expect 1 'graphpen: cannot open a display; set DISPLAY or WAYLAND_DISPLAY' \
        -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    Expect 1 "graphpen: the xcb platform could not start: could not connect to display $Unserved" \
        -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$Unserved
    Expect 1 'graphpen: the wayland platform could not start: .+' \
        -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
    Expect 1 'graphpen: the Qt platform plugin "bogus" is not installed' QT_QPA_PLATFORM=bogus
    ExpectStart "" XDG_RUNTIME_DIR=/nonexistent
    # Qt tries Wayland first, says why it could not, then starts on X11.
    ExpectStart "$WaylandReport" -u WAYLAND_DISPLAY "QT_QPA_PLATFORM=wayland;xcb"
    ExpectWritesInPlace
    Log "PASS"
}

Main
