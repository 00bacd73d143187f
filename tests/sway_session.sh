# shellcheck shell=bash
# A private headless sway, a compositor that draws the frames of its windows itself, for the
# scripts that run a program on it as a native Wayland client; on top of tests/session.sh (which
# this sources). Sourced, not run.
#
#   source tests/sway_session.sh
#   BeginSession e2e.sway "${GRAPHPEN_E2E_KEEP:-0}"
#   RequireTools "${SwaySessionTools[@]}"
#   StartSwaySession "$WorkDir/sway.log" 1280x720 "$AppId"   # one headless output, AppId floats
#   StartSwayProgram "$WorkDir/graphpen.log" "$(RunnableBySwayUser "$Graphpen")"
#   WaitForSwayWindow 10 "$AppId"         # sets the window's figures, see MeasureSwayWindow
#   SwayType -s 300 -k Menu               # keys through a virtual keyboard
#   SwayScreenshot "$WorkDir/shot.png"
#   SwayMessage "[app_id=\"$AppId\"] kill"
#
# sway refuses to run as root, so when the script runs as root, sway and every program in its
# session run as the user nobody; otherwise as the script's own user.
#
# Globals it sets: SwayPid, SwayUser, SwayWaylandDisplay (the name of sway's Wayland socket),
# SwaySocket (its IPC socket), SwayUserCommand, ProgramPid, ProgramLog, and those of
# MeasureSwayWindow. It leaves the script's own environment alone, so that an X server the script
# runs at the same time keeps its clients: only what runs as the session's user goes without
# DISPLAY and QT_QPA_PLATFORM, so that Qt picks Wayland itself, as in a sway session, with no X
# server to fall back to.

# shellcheck source=session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# What sway does with a window of each app id StartSwaySession names, besides floating it; a
# script may set it before, as `border csd` asks the program to draw its own frame.
SwayWindowRule=
SwayPid=
SwayUser=
SwayRuntimeDir=
SwayHome=
SwayWaylandDisplay=
SwaySocket=
# The command that runs what follows it as the session's user, in the session's environment; run
# in the background, it keeps the process ID of what it runs, since env and setpriv each become
# the next command.
SwayUserCommand=()
ProgramPid=
ProgramLog=
SwayBorder=none DecoHeight=0
ClientLeft=0 ClientTop=0 ClientWidth=0 ClientHeight=0

# The tools every sway session needs, for the sourcing script's RequireTools.
# shellcheck disable=SC2034
readonly SwaySessionTools=(sway=sway swaymsg=sway grim=grim wtype=wtype jq=jq setpriv=util-linux)

# AsSwayUser COMMAND...: runs COMMAND as the session's user.
AsSwayUser() {
    "${SwayUserCommand[@]}" "$@"
}

# RunnableBySwayUser PROGRAM: prints the path of a copy of PROGRAM that the session's user can
# run; the build tree may lie in a folder closed to that user, as a clone in root's home is.
RunnableBySwayUser() {
    mkdir -p "$WorkDir/bin"
    install -m 0755 "$1" "$WorkDir/bin/"
    echo "$WorkDir/bin/$(basename "$1")"
}

# SwaySocketsReady: sway has made both its sockets and answers on its IPC socket; sets
# SwayWaylandDisplay and SwaySocket.
SwaySocketsReady() {
    local sockets=("$SwayRuntimeDir"/wayland-[0-9]* "$SwayRuntimeDir"/sway-ipc.*.sock)
    [ -S "${sockets[0]}" ] && [ -S "${sockets[-1]}" ] || return 1
    SwayWaylandDisplay=$(basename "${sockets[0]}")
    SwaySocket=${sockets[-1]}
    AsSwayUser env SWAYSOCK="$SwaySocket" swaymsg -t get_version
}

# StartSwaySession LOG WIDTHxHEIGHT [APP_ID...]: sway on its headless backend, drawing with
# pixman and without input devices, on one output of that size, with its output in LOG. Its
# windows would tile, at the output's size; those of the APP_IDs float, at the size they ask for.
# Once sway answers on both its sockets, what runs through SwayUserCommand is its client.
StartSwaySession() {
    local log=$1 size=$2 appId
    shift 2
    SwayUser=$(id -un)
    # The session's user passes through the work folder to its own folders, and reads the
    # config and the programs there.
    chmod 0711 "$WorkDir"
    SwayRuntimeDir=$WorkDir/sway-runtime
    SwayHome=$WorkDir/sway-home
    mkdir -m 0700 "$SwayRuntimeDir" "$SwayHome"
    mkdir -m 0700 "$SwayHome/config" "$SwayHome/cache"
    # A home, runtime, config and cache folder of the user's own, and no display but sway's.
    SwayUserCommand=(env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET
        HOME="$SwayHome" XDG_RUNTIME_DIR="$SwayRuntimeDir" XDG_CONFIG_HOME="$SwayHome/config"
        XDG_CACHE_HOME="$SwayHome/cache")
    if [ "$(id -u)" -eq 0 ]; then
        SwayUser=nobody
        chown -R nobody:nogroup "$SwayRuntimeDir" "$SwayHome"
        SwayUserCommand+=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    fi
    {
        printf '%s\n' 'xwayland disable' "output HEADLESS-1 resolution $size"
        for appId in "$@"; do
            printf 'for_window [app_id="%s"] floating enable%s\n' "$appId" \
                "${SwayWindowRule:+, $SwayWindowRule}"
        done
    } >"$WorkDir/sway.config"
    chmod 0644 "$WorkDir/sway.config"
    # Not through AsSwayUser: a function in the background runs in a subshell, whose process ID
    # is not sway's, and stopping that subshell left sway running.
    "${SwayUserCommand[@]}" env WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway --config "$WorkDir/sway.config" >"$log" 2>&1 &
    SwayPid=$!
    Started "$SwayPid" sway "$log"
    WaitFor 30 "sway to answer on its sockets" SwaySocketsReady
    SwayUserCommand+=(env WAYLAND_DISPLAY="$SwayWaylandDisplay" SWAYSOCK="$SwaySocket")
    Log "sway on $SwayWaylandDisplay as $SwayUser"
}

# PrepareSwaySanitizers: in a sanitizer build, LeakSanitizer would report the protocol objects
# Qt's Wayland client and Mesa's EGL never destroy, among them the activation token Qt's
# xdg-shell plugin asks sway for when a menu closes, and fontconfig's configuration, which only
# the toolkit's teardown frees and the program skips that on Wayland; the exit status would no
# longer be the program's. They are found by their callers, which only the slow unwinder sees.
# Its table of the suppressions used would break the program's silence.
PrepareSwaySanitizers() {
    printf 'leak:%s\n' libQt6WaylandClient.so libxdg-shell.so libEGL_mesa.so libfontconfig.so \
        >"$WorkDir/leak-suppressions"
    LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$WorkDir/leak-suppressions
    export LSAN_OPTIONS=$LSAN_OPTIONS:print_suppressions=0
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
}

# SwayMessage ARGUMENT...: swaymsg with those arguments, as the session's user.
SwayMessage() {
    AsSwayUser swaymsg "$@"
}

# CloseFromSway APP_ID: sway's kill asks the program's window to close, as its close binding does;
# the program must end with status 0 and say nothing.
CloseFromSway() {
    SwayMessage "[app_id=\"$1\"] kill" >/dev/null
    WaitForExit 5 "$ProgramPid" || Fail "the program is still running 5 s after sway closed it"
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after sway" \
        "closed it; it said:" "$(tail -n 40 "$ProgramLog")"
    [ ! -s "$ProgramLog" ] || Fail "the program said:" "$(cat "$ProgramLog")"
    Log "closed by sway: exit status 0, nothing said"
}

# SwayType ARGUMENT...: wtype with those arguments: keys from a virtual keyboard that the seat
# has from wtype's start to its end.
SwayType() {
    AsSwayUser wtype "$@"
}

# SwayScreenshot FILE: the whole output as a PNG.
SwayScreenshot() {
    AsSwayUser grim - >"$1"
}

# StartSwayProgram LOG COMMAND...: starts the program under test in the session, as its user,
# with its standard output and error in LOG; ProgramPid is the program's own.
StartSwayProgram() {
    ProgramLog=$1
    shift
    "${SwayUserCommand[@]}" "$@" >"$ProgramLog" 2>&1 &
    ProgramPid=$!
    Started "$ProgramPid" "the program" "$ProgramLog"
}

# MeasureSwayWindow APP_ID: from sway's tree, for the window of that app id, sets SwayBorder
# (normal: sway draws a title bar; csd: the program draws its own), DecoHeight, the height of
# sway's title bar, and ClientLeft, ClientTop, ClientWidth and ClientHeight, the program's
# surface on the output; false while there is no such window, or while sway still shows it
# without a border, as it does a new window for its first frames, until the decoration mode is
# settled.
MeasureSwayWindow() {
    local figures
    figures=$(SwayMessage -t get_tree | jq -r --arg id "$1" 'first(recurse(.nodes[]?,
        .floating_nodes[]?) | select(.app_id == $id)) | [.border, .deco_rect.height,
        .rect.x + .window_rect.x, .rect.y + .window_rect.y, .window_rect.width,
        .window_rect.height] | @tsv')
    [ -n "$figures" ] || return 1
    # shellcheck disable=SC2034 # for the sourcing script
    read -r SwayBorder DecoHeight ClientLeft ClientTop ClientWidth ClientHeight <<<"$figures"
    [ "$SwayBorder" != none ]
}

# WaitForSwayWindow SECONDS APP_ID: the window of that app id is shown with its border, and its
# figures are set.
WaitForSwayWindow() {
    WaitFor "$1" "a window of app id $2" MeasureSwayWindow "$2"
}
