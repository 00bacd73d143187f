# shellcheck shell=bash
# What the test and benchmark scripts share: messages, a private work folder, the processes they
# start and stop, polling with a deadline, and option parsing. Sourced, not run.
#
# A script calls BeginSession first. Every process it starts in the background it hands to
# Started; EndSession, run at exit, stops those still running, latest first, and nothing else.
# Until then every wait depends on them: one that ends unasked fails the wait at once. Every
# failure shows the status and the end of the log of those that ended, and a wait that times out
# also shows what each of the others is doing.

# Once only: a script may source two helpers that each source this, and a second pass would
# redefine the readonly settings and forget the processes already started.
[ -z "${SessionSourced:-}" ] || return 0
readonly SessionSourced=1

# The prefix of the messages, and whether the work folder stays after the end (1) or goes.
SessionTag=session
SessionKeep=0
WorkDir=
# The processes this script started and has not yet stopped or reaped, in order of start, and
# the name and log of each, by process ID.
SessionPids=()
declare -gA ProcessNames=() ProcessLogs=()
# How many lines of a process's log a failure shows.
readonly LogTailLines=20
# Set by ReadStat and DescribeEnd.
Stat=()
End=
# Set by Reap and WaitForExit, for the sourcing script.
# shellcheck disable=SC2034
ExitStatus=

# Fail MESSAGE...: ends the script with MESSAGE and, for each process it started that has ended
# without being stopped, its status and the end of its log: a check that fails because the
# program or its display died says so.
Fail() {
    local message="$SessionTag: FAIL: $*" pid
    for pid in "${SessionPids[@]}"; do
        if ! IsRunning "$pid"; then
            DescribeEnd "$pid"
            message+=$'\n'"  ${ProcessNames[$pid]} (pid $pid) $End; $(LogTail "$pid" "  ")"
        fi
    done
    echo "$message" >&2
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

# ReadStat PID: sets Stat to the fields of /proc/PID/stat after the command name, which may hold
# spaces: the state first, utime and stime the 12th and 13th; false once the process is gone.
ReadStat() {
    local line
    [ -n "$1" ] && { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
    read -ra Stat <<<"${line##*) }"
}

# IsRunning PID: the process exists and is no zombie. One that is not a child of this shell
# stays a zombie until its parent reaps it, which may be seconds later or never.
IsRunning() {
    ReadStat "$1" && [ "${Stat[0]}" != Z ]
}

# Started PID [NAME [LOG]]: a process this script started, to be stopped at the end if still
# running, and which every wait depends on until then. NAME and LOG are what a failed wait shows.
Started() {
    SessionPids+=("$1")
    ProcessNames[$1]=${2:-process $1}
    ProcessLogs[$1]=${3:-}
}

# Forget PID: the process is gone and reaped; its number may soon belong to someone else.
Forget() {
    local kept=() pid
    for pid in "${SessionPids[@]}"; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    SessionPids=("${kept[@]}")
    unset "ProcessNames[$1]" "ProcessLogs[$1]"
}

# StopProcess PID: asks the process to end, again each second while it runs, since a child
# asked right after its start may lose the signal, and ends it for good after 5 s; then reaps it.
StopProcess() {
    local tick=0
    while IsRunning "$1"; do
        if [ "$tick" -eq 100 ]; then
            kill -KILL "$1" 2>/dev/null || true
        elif [ $((tick % 20)) -eq 0 ]; then
            kill "$1" 2>/dev/null || true
        fi
        tick=$((tick + 1))
        sleep 0.05
    done
    wait "$1" 2>/dev/null || true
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
    Await "$1" "$2" "${ProcessNames[$2]:-process $2} to end" NotRunning "$2" || return 1
    Reap "$2"
}

NotRunning() {
    ! IsRunning "$1"
}

# RunSaying STATUS COMMAND...: runs COMMAND for at most 20 s, leaving no core file, and sets Said
# to what it wrote on standard output and error together; fails unless it ended with STATUS.
RunSaying() {
    local status=$1 actual=0
    shift
    Said=$(ulimit -c 0 && timeout 20 "$@" 2>&1) || actual=$?
    [ "$actual" -eq "$status" ] ||
        Fail "$*: exit status $actual, $status expected; it said:" "$Said"
}

# ExpectOneLine STATUS PATTERN COMMAND...: COMMAND ends within 20 s with STATUS and says, on
# standard output and error together, exactly one line, which matches the extended regex PATTERN.
ExpectOneLine() {
    local pattern=$2
    RunSaying "$1" "${@:3}"
    if [ "$(wc -l <<<"$Said")" -ne 1 ] || ! grep -Eqx -- "$pattern" <<<"$Said"; then
        Fail "${*:3}: instead of one line matching $pattern, it said:" "$Said"
    fi
    Log "${*:3}: $Said"
}

NowMicroseconds() {
    echo "${EPOCHREALTIME/./}"
}

# Poll SECONDS COMMAND...: runs COMMAND every 0.05 s until it succeeds; false after SECONDS (a
# whole number), however long COMMAND itself takes.
Poll() {
    Await "$1" "" "${*:2}" "${@:2}"
}

# WaitFor SECONDS WHAT COMMAND...: Poll, failing the script with WHAT in the message and what
# each started process is doing.
WaitFor() {
    Await "$1" "" "$2" "${@:3}" || Fail "timed out after $1 s waiting for $2$(DescribeRunning)"
}

# Await SECONDS EXEMPT WHAT COMMAND...: Poll, failing the script at once when a started process
# other than EXEMPT ends, since what it waits for may then never come.
Await() {
    local deadline=$(($(NowMicroseconds) + $1 * 1000000)) exempt=$2 what=$3
    shift 3
    until "$@" >/dev/null 2>&1; do
        RequireStartedRunning "$exempt" "$what"
        [ "$(NowMicroseconds)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# RequireStartedRunning EXEMPT WHAT: fails the script when a process it started, other than
# EXEMPT, has ended without being stopped.
RequireStartedRunning() {
    local pid
    for pid in "${SessionPids[@]}"; do
        if [ "$pid" != "$1" ] && ! IsRunning "$pid"; then
            Fail "${ProcessNames[$pid]} ended while waiting for $2"
        fi
    done
}

# DescribeEnd PID: sets End to how the ended process ended. Only this shell can collect the status
# of its own child, so it runs here and not in a command substitution.
DescribeEnd() {
    local child status=0
    # Sets child only for a child of this shell, and unsets it otherwise.
    wait -p child "$1" 2>/dev/null || status=$?
    if [ -z "${child:-}" ]; then
        End="has ended"
    elif [ "$status" -gt 128 ]; then
        End="ended with status $status (signal $((status - 128)))"
    else
        End="ended with status $status"
    fi
}

# DescribeRunning: a line for each started process that runs, with its state and the end of its
# log, for a wait that timed out.
DescribeRunning() {
    local pid
    for pid in "${SessionPids[@]}"; do
        if IsRunning "$pid"; then
            printf '\n  %s (pid %s) %s; %s%s' "${ProcessNames[$pid]}" "$pid" "$(ProcessState "$pid")" \
                "$(LogTail "$pid" "  ")" "$(ThreadsWaiting "$pid")"
        fi
    done
}

# ThreadsWaiting PID: for a process that may be stuck, a line for each thread with its state and
# the kernel function it sleeps in (a lock, a poll, a pipe), then, where gdb is installed, the
# call stacks of all threads: what a hang that a loaded machine shows only rarely needs.
ThreadsWaiting() {
    local task
    for task in /proc/"$1"/task/*; do
        printf '\n    thread %s %s: state %s, waits in %s' "${task##*/}" "$(cat "$task/comm" 2>/dev/null)" \
            "$(sed 's/.*) //; s/ .*//' "$task/stat" 2>/dev/null)" "$(cat "$task/wchan" 2>/dev/null)"
    done
    if command -v gdb >/dev/null; then
        timeout 30 gdb -p "$1" -batch -ex 'thread apply all bt' 2>/dev/null |
            grep -E '^(Thread|#)' | while IFS= read -r line; do printf '\n      %s' "$line"; done
    fi
}

# ProcessState PID: whether the running process runs, sleeps or is stopped, and the CPU time it
# has had.
ProcessState() {
    local ticksPerSecond
    ticksPerSecond=$(getconf CLK_TCK)
    if ReadStat "$1"; then
        echo "is in state ${Stat[0]} after $(((Stat[11] + Stat[12]) * 1000 / ticksPerSecond)) ms of CPU"
    else
        echo "has just ended"
    fi
}

# LogTail PID INDENT: the last lines of the process's log, each indented by INDENT and four
# spaces, or why there are none.
LogTail() {
    local log=${ProcessLogs[$1]}
    if [ -z "$log" ]; then
        echo "it keeps no log"
    elif [ ! -s "$log" ]; then
        echo "its log $(basename "$log") is empty"
    else
        echo "its log $(basename "$log") ends:"
        tail -n "$LogTailLines" "$log" | sed "s/^/$2    /"
    fi
}
