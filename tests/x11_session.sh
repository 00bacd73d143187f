# Helpers for the tests that drive the real program on a private X server with openbox.
# Sourced, not run. The sourcing script defines Fail, and sets WorkDir, XvfbPid,
# OpenboxPid, GraphpenPid, Wid and StartTimeout.

IsRunning() {
    kill -0 "$1" 2>/dev/null
}

# StopProcesses PID...: ends those of the given processes that still run, in that order.
StopProcesses() {
    local pid
    for pid in "$@"; do
        if [ -n "$pid" ] && IsRunning "$pid"; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}

# Poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; fails after SECONDS,
# however long COMMAND itself takes.
Poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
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
