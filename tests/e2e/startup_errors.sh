#!/usr/bin/env bash
# Started where no display can be used, graphpen says why in one line and exits with status 1;
# where it can start, the toolkit's warnings reach the user in the toolkit's own format.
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
    local status=$1 pattern=$2 said actual=0
    shift 2
    said=$(timeout 20 env "$@" "$Graphpen" 2>&1) || actual=$?
    [ "$actual" -eq "$status" ] ||
        Fail "with $*: exit status $actual, $status expected; the program said:" "$said"
    if [ "$(wc -l <<<"$said")" -ne 1 ] || ! grep -Eqx -- "$pattern" <<<"$said"; then
        Fail "with $*: the program said, instead of one line matching $pattern:" "$said"
    fi
    Log "with $*: $said"
}

# ExpectStart LINE ENV...: started with the environment changed by ENV, the program shows its
# window and closes with status 0; what it said keeps the toolkit's own format, with no stray
# prefix, and includes LINE at the start of a line when LINE is not empty.
ExpectStart() {
    local line=$1
    shift
    StartProgram "$WorkDir/graphpen.log" env "$@" "$Graphpen"
    WaitForWindow 10 Form1
    WaitUntilFramed 10
    CloseLikeUser 10
    [ "$ExitStatus" -eq 0 ] || Fail "with $*: exit status $ExitStatus after Alt+F4"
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
    ExpectStart "Failed to create wl_display (No such file or directory)" \
        -u WAYLAND_DISPLAY "QT_QPA_PLATFORM=wayland;xcb"
    Log "PASS"
}

Main
