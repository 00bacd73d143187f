#!/usr/bin/env bash
# Started where no display can be used, graphpen ends with status 1 on one line that says why,
# in place of Qt's advice to reinstall it; what Qt and the libraries under it say reaches the
# user as they say it, before that line, and so does what the user switched on to see more. A
# warning that QT_FATAL_WARNINGS makes fatal is said before Qt aborts, as the user asked.
#
# Usage: startup_errors.sh PART GRAPHPEN, PART one of causes, diagnostics, fatal-warnings
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Part=$1 Graphpen=$2
# No X server serves this display in a test run.
readonly Unserved=:199

# Expect STATUS LAST EARLIER ENV...: the program, started with the environment changed by ENV
# (as for env(1)), ends within 20 s with STATUS; its last line matches the extended regex LAST,
# a line before it matches EARLIER unless that is empty, and Qt's advice to reinstall the
# program is not among them.
Expect() {
    local status=$1 last=$2 earlier=$3 said before
    shift 3
    # An abort the user asked for leaves no core file in the test's folder.
    RunSaying "$status" env "$@" "$Graphpen"
    said=$Said
    grep -Eqx -- "$last" <<<"${said##*$'\n'}" ||
        Fail "with $*: instead of a last line matching $last, it said:" "$said"
    # Not piped: grep -q stops reading at its match, and pipefail would count the writer's EPIPE.
    before=$(head -n -1 <<<"$said")
    if [ -n "$earlier" ] && ! grep -Eqx -- "$earlier" <<<"$before"; then
        Fail "with $*: no line matching $earlier before the last, in:" "$said"
    fi
    if grep -q 'Reinstalling the application' <<<"$said"; then
        Fail "with $*: Qt's advice to reinstall reached the user:" "$said"
    fi
    Log "with $*: $(wc -l <<<"$said") lines, the last: $(tail -n 1 <<<"$said")"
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

readonly CannotConnect="qt\.qpa\.xcb: could not connect to display"
readonly NoXcb='graphpen: the xcb platform could not start'
# For Qt's X11 platform, whatever the session chose.
readonly Xcb=(-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# Where no display can be used: the cause, after what Qt said on the way.
Causes() {
    StartXSession 1280x1024x24
    #      status last line                                                   earlier line
    Expect 1 'graphpen: cannot open a display; set DISPLAY or WAYLAND_DISPLAY' "$CannotConnect ?" \
        -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    Expect 1 "$NoXcb" "$CannotConnect $Unserved" "${Xcb[@]}" DISPLAY=$Unserved
    Expect 1 'graphpen: the wayland platform could not start' 'Failed to create wl_display .+' \
        -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
    Expect 1 'graphpen: the Qt platform plugin "bogus" is not installed' \
        'qt\.qpa\.plugin: Could not find the Qt platform plugin "bogus" in ""' QT_QPA_PLATFORM=bogus
    # With a list, the platform tried last names the cause.
    Expect 1 "$NoXcb" 'Failed to create wl_display .+' -u WAYLAND_DISPLAY \
        "QT_QPA_PLATFORM=wayland;xcb" DISPLAY=$Unserved
    ExpectStart "" XDG_RUNTIME_DIR=/nonexistent
    # Qt tries Wayland first, says why it could not, then starts on X11.
    ExpectStart "$WaylandReport" -u WAYLAND_DISPLAY "QT_QPA_PLATFORM=wayland;xcb"
    ExpectWritesInPlace
}

# What the user switched on to see why a start fails reaches them in full before the cause.
Diagnostics() {
    local missing='graphpen: the Qt platform plugin "nonexistent" is not installed'
    local plugins='qt\.core\.plugin\.factoryloader: .+' tries='qt\.qpa\.plugin: Attempting .+'
    Expect 1 "$missing" "$plugins" QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=nonexistent
    Expect 1 "$missing" "$tries" 'QT_LOGGING_RULES=qt.qpa.*=true' QT_QPA_PLATFORM=nonexistent
    Expect 1 "$NoXcb" "$plugins" "${Xcb[@]}" QT_DEBUG_PLUGINS=1 DISPLAY=$Unserved
    Expect 1 "$NoXcb" "$tries" "${Xcb[@]}" 'QT_LOGGING_RULES=qt.qpa.*=true' DISPLAY=$Unserved
}

# A warning that QT_FATAL_WARNINGS makes fatal: Qt's words, then Qt's abort (status 134), also
# where no display answers.
FatalWarnings() {
    local open=$WorkDir/runtime-0755
    mkdir -m 0755 "$open"
    StartXServer 1280x1024x24
    Expect 134 'Unknown scale factor rounding policy: bogus\. .+' '' QT_FATAL_WARNINGS=1 \
        QT_SCALE_FACTOR_ROUNDING_POLICY=bogus
    Expect 134 $'\tAvailable styles: .+' "QApplication: invalid style override 'bogus' passed, .+" \
        QT_FATAL_WARNINGS=1 QT_STYLE_OVERRIDE=bogus
    Expect 134 "QStandardPaths: wrong permissions on runtime directory $open, 0755 instead of 0700" \
        '' QT_FATAL_WARNINGS=1 XDG_RUNTIME_DIR="$open"
    Expect 134 "$CannotConnect $Unserved" '' "${Xcb[@]}" QT_FATAL_WARNINGS=1 DISPLAY=$Unserved
}

Main() {
    RequireTools "${XSessionTools[@]}"
    BeginSession "e2e.startup-errors.$Part" "${GRAPHPEN_E2E_KEEP:-0}"
    case $Part in
    causes) Causes ;;
    diagnostics) Diagnostics ;;
    fatal-warnings) FatalWarnings ;;
    *) Fail "unknown part $Part" ;;
    esac
    Log "PASS"
}

Main

