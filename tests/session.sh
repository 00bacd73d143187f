# shellcheck shell=bash
# What the test and benchmark scripts share: messages, a private work folder, the processes they
# start and stop, polling with a deadline, and option parsing. Sourced, not run.
#
# A script calls BeginSession first. Every process it starts in the background it hands to
# Started; EndSession, run at exit, stops those still running, latest first, and nothing else.

# The prefix of the messages, and whether the work folder stays after the end (1) or goes.
SessionTag=session
SessionKeep=0
WorkDir=
# The processes this script started and has not yet stopped or reaped, in order of start.
SessionPids=()
# Set by Reap and WaitForExit, for the sourcing script.
# shellcheck disable=SC2034
ExitStatus=

Fail() {
    echo "$SessionTag: FAIL: $*" >&2
    exit 1
}

Log() {
    echo "$SessionTag: $*"
}

# RequireTools TOOL=PACKAGE...: fails naming the Debian package of the first missing tool.
RequireTools() {
    local pair
    for pair in "$@"; do
        command -v "${pair%%=*}" >/dev/null ||
            Fail "${pair%%=*} is missing; install the Debian package ${pair#*=}"
    done
}

# ParseOptions "$@": every argument is "--NAME VALUE", and NAME must be a key of the script's
# associative array OptionVariables, whose value names the variable that VALUE goes into.
ParseOptions() {
    while [ $# -gt 0 ]; do
        [ -n "${OptionVariables[$1]:-}" ] || Fail "unknown option $1; see the usage at the top of $0"
        [ $# -ge 2 ] || Fail "option $1 needs a value"
        printf -v "${OptionVariables[$1]}" %s "$2"
        shift 2
    done
}

# BeginSession TAG [KEEP]: messages start with "TAG: ", and KEEP 1 keeps the work folder. Makes
# WorkDir with private runtime, config and cache folders, so that no setting of the user's
# changes the outcome, and makes sure EndSession runs however the script ends.
BeginSession() {
    SessionTag=$1
    SessionKeep=${2:-0}
    trap EndSession EXIT
    # So that an interrupted run still ends what it started.
    trap 'exit 130' INT
    trap 'exit 143' TERM
    WorkDir=$(mktemp -d)
    mkdir -m 0700 "$WorkDir/runtime" "$WorkDir/config" "$WorkDir/cache"
    export XDG_RUNTIME_DIR=$WorkDir/runtime
    export XDG_CONFIG_HOME=$WorkDir/config
    export XDG_CACHE_HOME=$WorkDir/cache
}

EndSession() {
    local i
    for ((i = ${#SessionPids[@]} - 1; i >= 0; --i)); do
        StopProcess "${SessionPids[i]}"
    done
    SessionPids=()
    [ -n "$WorkDir" ] || return 0
    if [ "$SessionKeep" = 1 ]; then
        echo "$SessionTag: work folder kept in $WorkDir"
    else
        rm -rf "$WorkDir"
    fi
}

IsRunning() {
    [ -n "$1" ] && kill -0 "$1" 2>/dev/null
}

# Started PID: a process this script started, to be stopped at the end if still running.
Started() {
    SessionPids+=("$1")
}

# Forget PID: the process is gone and reaped; its number may soon belong to someone else.
Forget() {
    local kept=() pid
    for pid in "${SessionPids[@]}"; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    SessionPids=("${kept[@]}")
}

StopProcess() {
    if IsRunning "$1"; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}

# StopProcesses PID...: ends those of the given processes that still run, in that order.
StopProcesses() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        StopProcess "$pid"
        Forget "$pid"
    done
}

# Reap PID: waits for a child that has ended or is ending and sets ExitStatus.
Reap() {
    ExitStatus=0
    # shellcheck disable=SC2034
    wait "$1" || ExitStatus=$?
    Forget "$1"
}

# WaitForExit SECONDS PID: true once the child has ended, with ExitStatus set; false if it still
# runs after SECONDS.
WaitForExit() {
    Poll "$1" NotRunning "$2" || return 1
    Reap "$2"
}

NotRunning() {
    ! IsRunning "$1"
}

# ExpectOneLine STATUS PATTERN COMMAND...: COMMAND ends within 20 s with STATUS and says, on
# standard output and error together, exactly one line, which matches the extended regex PATTERN.
ExpectOneLine() {
    local status=$1 pattern=$2 said actual=0
    shift 2
    said=$(timeout 20 "$@" 2>&1) || actual=$?
    [ "$actual" -eq "$status" ] ||
        Fail "$*: exit status $actual, $status expected; it said:" "$said"
    if [ "$(wc -l <<<"$said")" -ne 1 ] || ! grep -Eqx -- "$pattern" <<<"$said"; then
        Fail "$*: instead of one line matching $pattern, it said:" "$said"
    fi
    Log "$*: $said"
}

NowMicroseconds() {
    echo "${EPOCHREALTIME/./}"
}

# Poll SECONDS COMMAND...: runs COMMAND every 0.05 s until it succeeds; fails after SECONDS
# (a whole number), however long COMMAND itself takes.
Poll() {
    local deadline=$(($(NowMicroseconds) + $1 * 1000000))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$(NowMicroseconds)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# WaitFor SECONDS WHAT COMMAND...: Poll, failing the script with WHAT in the message.
WaitFor() {
    local seconds=$1 what=$2
    shift 2
    Poll "$seconds" "$@" || Fail "timed out after $seconds s waiting for $what"
}
