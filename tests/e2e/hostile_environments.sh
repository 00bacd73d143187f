#!/usr/bin/env bash
# Environments that a desktop can produce but tests rarely do: each row starts the real program
# in one of them and checks that it ends cleanly or draws right.
#
# Usage: hostile_environments.sh ROW GRAPHPEN
set -euo pipefail

source "$(dirname "$0")/../x11_session.sh"

readonly Row=$1 Graphpen=$2

# An X server of 8 bits a pixel, on which Qt's X11 platform starts but cannot paint.
DepthEightRow() {
    StartXServer 1280x1024x8
    ExpectOneLine 1 "graphpen: the display's colour depth 8 is too low; 15 or more is needed" \
        "$Graphpen"
}

# The framebuffer platform where there is no framebuffer: it starts without a screen. It is
# pointed at a device that does not exist, also on a machine that has one.
NoScreensRow() {
    local device=$WorkDir/no-framebuffer
    ExpectOneLine 1 "graphpen: the linuxfb platform found no screen: Failed to open framebuffer \
$device \(No such file or directory\)" \
        env -u DISPLAY -u WAYLAND_DISPLAY "QT_QPA_PLATFORM=linuxfb:fb=$device" "$Graphpen"
}

# An X server that admits only the holders of its cookie, and a program that has none.
RefusedDisplayRow() {
    local cookies=$WorkDir/server-cookies none=$WorkDir/no-cookies
    : >"$cookies"
    : >"$none"
    # The server takes every cookie of its file, whatever display the entry names.
    xauth -q -f "$cookies" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    StartXServer 1280x1024x24 -auth "$cookies"
    ExpectOneLine 1 "graphpen: the xcb platform could not start: could not connect to display \
$DISPLAY \(Authorization required, but no authorization protocol specified\)" \
        env XAUTHORITY="$none" "$Graphpen"
}

Main() {
    RequireTools "${XSessionTools[@]}" import=imagemagick xauth=xauth
    BeginSession "e2e.hostile.$Row" "${GRAPHPEN_E2E_KEEP:-0}"
    case $Row in
    depth-8) DepthEightRow ;;
    no-screens) NoScreensRow ;;
    refused-display) RefusedDisplayRow ;;
    *) Fail "unknown row $Row" ;;
    esac
    Log "PASS"
}

Main
