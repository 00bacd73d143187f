# Helpers for the tests that drive the real program on a private X server with openbox.
# Sourced, not run. The sourcing script defines Fail and Poll, and sets WorkDir, XvfbPid,
# OpenboxPid, GraphpenPid, Wid and StartTimeout.

IsRunning() {
    kill -0 "$1" 2>/dev/null
}

# WaitFor SECONDS WHAT COMMAND...
WaitFor() {
    local seconds=$1 what=$2
    shift 2
    Poll "$seconds" "$@" || Fail "timed out after $seconds s waiting for $what"
}

XServerReportedOrStopped() {
    grep -q '[0-9]' "$WorkDir/display" || ! IsRunning "$XvfbPid"
}

WindowManagerReady() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

StartWindowManager() {
    openbox --sm-disable >"$WorkDir/openbox.log" 2>&1 &
    OpenboxPid=$!
    WaitFor "$StartTimeout" "openbox to manage the screen" WindowManagerReady
}

VisibleWindowCount() {
    xdotool search --onlyvisible --pid "$GraphpenPid" 2>/dev/null | wc -l
}

PopupIsOpen() {
    [ "$(VisibleWindowCount)" -ge 2 ]
}

PopupIsClosed() {
    [ "$(VisibleWindowCount)" -eq 1 ]
}

WindowShownOrProgramStopped() {
    Wid=$(xdotool search --onlyvisible --name '^Form1$' | head -n 1)
    [ -n "$Wid" ] || ! IsRunning "$GraphpenPid"
}
