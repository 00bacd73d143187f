#!/usr/bin/env bash
# The waits of tests/session.sh say why they end: a process the script started that ends fails
# every wait at once, any failure shows the status and the end of the log of such a process, and
# a wait that times out shows what each running one is doing. Each case runs as a script of its
# own, in which Worker is a child that writes 30 numbered lines to its log and then ends or runs
# on.
#
# Usage: waits_test.sh
set -euo pipefail

Session=$(cd "$(dirname "$0")/.." && pwd)/session.sh
readonly Session
# Longer than any case takes when it passes; a wait that should end early and does not shows
# as a timeout in the output, and a case that hangs ends after twice as long with status 124.
readonly Long=60

# The start of every case, run with the path of tests/session.sh as $1.
# shellcheck disable=SC2016 # expanded in the case's script
readonly Prelude='
source "$1"
BeginSession case
# StartWorker [STATUS]: the worker writes its log, then ends after 0.2 s with STATUS, or runs on
# without one.
StartWorker() {
    local end="exec sleep infinity"
    [ $# -eq 0 ] || end="sleep 0.2; exit $1"
    bash -c "seq 30 | sed \"s/^/line /\"; $end" >"$WorkDir/worker.log" 2>&1 &
    Worker=$!
    Started "$Worker" worker "$WorkDir/worker.log"
}
LogWritten() {
    grep -q "line 30" "$WorkDir/worker.log"
}
'

Failures=0

# Expect NAME STATUS SCRIPT PATTERN...: SCRIPT, after the prelude, ends with STATUS, and its output
# matches every extended regular expression PATTERN, or with a leading ! does not.
Expect() {
    local name=$1 expected=$2 script=$3 output status=0 pattern problems=()
    shift 3
    output=$(timeout $((2 * Long)) bash -c "set -euo pipefail; $Prelude $script" case "$Session" 2>&1) ||
        status=$?
    [ "$status" -eq "$expected" ] || problems+=("status $status, $expected expected")
    for pattern in "$@"; do
        if [[ $pattern == '!'* ]]; then
            ! grep -Eq -- "${pattern#!}" <<<"$output" || problems+=("output matches ${pattern#!}")
        else
            grep -Eq -- "$pattern" <<<"$output" || problems+=("output does not match $pattern")
        fi
    done
    if [ ${#problems[@]} -eq 0 ]; then
        echo "ok: $name"
        return 0
    fi
    Failures=$((Failures + 1))
    echo "FAIL: $name:" >&2
    printf '  %s\n' "${problems[@]}" >&2
    echo "  its output:" >&2
    local lines
    mapfile -t lines <<<"$output"
    printf '    %s\n' "${lines[@]}" >&2
}

Expect "WaitFor ends when a started process ends" 1 \
    "StartWorker 3; WaitFor $Long 'the sky' false" \
    'FAIL: worker ended while waiting for the sky$' \
    '^  worker \(pid [0-9]+\) ended with status 3; its log worker.log ends:$' \
    '^      line 11$' '^      line 30$' '!line 10$' '!timed out'
Expect "Poll ends the script too" 1 \
    "StartWorker 3; Poll $Long false; echo polled" \
    'FAIL: worker ended while waiting for false$' '!polled'
Expect "WaitForExit waits for its own process" 0 \
    "StartWorker 3; WaitForExit $Long \"\$Worker\"; echo \"status \$ExitStatus\"" \
    '^status 3$'
Expect "WaitForExit still depends on the others" 1 \
    "StartWorker 4; sleep $Long & Started \$! sleeper; WaitForExit $Long \$!" \
    'FAIL: worker ended while waiting for sleeper to end$' '^  worker \(pid [0-9]+\) ended with status 4;'
Expect "a stopped process fails no wait" 0 \
    "StartWorker; StopProcesses \"\$Worker\"; Poll 1 false || echo 'timed out'" \
    '^timed out$'
Expect "StopProcesses asks again when the first request is lost" 0 \
    "bash -c 'trap \"trap - TERM\" TERM; echo ready >\"\$1\"; while :; do sleep 0.05; done' \\
        worker \"\$WorkDir/ready\" &
    Started \$! worker
    WaitFor $Long 'the worker' test -s \"\$WorkDir/ready\"
    StopProcesses \$!; echo stopped" \
    '^stopped$'
Expect "a timeout shows what every running process does" 1 \
    "StartWorker; WaitFor $Long 'its log' LogWritten; WaitFor 1 'the sky' false" \
    'FAIL: timed out after 1 s waiting for the sky$' \
    '^  worker \(pid [0-9]+\) is in state [RS] after [0-9]+ ms of CPU; its log worker.log ends:$' \
    '^      line 30$'
Expect "any failure names a process that was killed" 1 \
    "StartWorker; WaitFor $Long 'its log' LogWritten; kill -KILL \"\$Worker\"
    until ! IsRunning \"\$Worker\"; do sleep 0.05; done; Fail 'a check'" \
    'FAIL: a check$' \
    '^  worker \(pid [0-9]+\) ended with status 137 \(signal 9\); its log worker.log ends:$'
# The orphan's parent never reaps it, so that it stays a zombie, as a process does whose parent
# reaps late.
Expect "a process that is no child, left a zombie, ends without a status" 1 \
    "bash -c 'sleep 0.2 & echo \$! >\"\$1\"; exec sleep infinity' parent \"\$WorkDir/orphan\" &
    Started \$! parent
    WaitFor $Long 'the orphan' test -s \"\$WorkDir/orphan\"
    Started \"\$(cat \"\$WorkDir/orphan\")\" orphan
    WaitFor $Long 'the sky' false" \
    'FAIL: orphan ended while waiting for the sky$' '^  orphan \(pid [0-9]+\) has ended; it keeps no log$'

[ "$Failures" -eq 0 ] || { echo "waits: $Failures cases failed" >&2; exit 1; }
echo "waits: PASS"
