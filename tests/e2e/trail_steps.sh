# shellcheck shell=bash
# The sourcing script sets the variables named below.
# shellcheck disable=SC2154
# Steps shared by the end-to-end tests that watch the sine trail on screenshots of the screen,
# on top of tests/x11_session.sh. Sourced, not run. The sourcing script defines TypeIntoProgram TEXT
# and sets TrailCheck, ClientLeft, ClientTop, ClientWidth, ClientHeight, OuterWidth and
# OuterHeight.

NowMilliseconds() {
    echo $(($(NowMicroseconds) / 1000))
}

# Shoot NAME: sets ShotFile and ShotTime, the middle of the capture in milliseconds.
Shoot() {
    local before after
    ShotFile=$WorkDir/$1.png
    before=$(NowMilliseconds)
    import -window root "$ShotFile"
    after=$(NowMilliseconds)
    ShotTime=$(((before + after) / 2))
}

# Check MODE: runs the checker on the latest shot and sets NewestX.
Check() {
    local summary name
    name=$(basename "$ShotFile")
    summary=$("$TrailCheck" "$1" "$ShotFile" "$ClientLeft" "$ClientTop" "$ClientWidth" \
        "$ClientHeight" "$OuterWidth" "$OuterHeight" 2>&1) || Fail "$name: $summary"
    Log "$name: $summary"
    NewestX=$(grep -o 'newest_x=[-0-9]*' <<<"$summary" | cut -d= -f2)
}

# WaitForTrail: the pen has left a trail of well over a hundred dots, about three seconds at
# speed 1, so that the first pass is checked on a long stretch of the curve.
WaitForTrail() {
    WaitFor 10 "a trail of 120 dots" TrailHasDots 120 "$ClientLeft" "$ClientTop" "$ClientWidth" \
        $((ClientHeight - 19))
}

# The pen crosses about 38 px a second at speed 1 and 230 px at speed 6; the first wipe comes
# near x = 647. Both pairs of shots are taken well before it, and a wipe would show as the newest
# dot moving left. The pauses between the shots of a pair are durations, not conditions: each
# pair measures a speed over that time.
CheckSpeedUp() {
    Shoot before1
    Check first-pass
    local x1=$NewestX t1=$ShotTime
    sleep 1
    Shoot before2
    Check first-pass
    local x2=$NewestX t2=$ShotTime

    local key
    for key in r r r r r; do
        ChangeSpeed TypeIntoProgram "$key"
    done
    Log "speed 6 on the speed panel"
    Shoot after1
    Check on-curve
    local x3=$NewestX t3=$ShotTime
    sleep 0.5
    Shoot after2
    Check on-curve
    local x4=$NewestX t4=$ShotTime

    [ "$x2" -gt "$x1" ] || Fail "the pen did not advance at speed 1 ($x1 -> $x2)"
    [ "$x4" -gt "$x3" ] || Fail "the pen did not advance after rrrrr ($x3 -> $x4); a wipe?"
    local slow=$(((x2 - x1) * 1000 / (t2 - t1))) fast=$(((x4 - x3) * 1000 / (t4 - t3)))
    Log "pen advance: $slow px/s before rrrrr, $fast px/s after"
    # fast / slow >= 2.5, in integers
    [ $((fast * 2)) -ge $((slow * 5)) ] ||
        Fail "after rrrrr the pen advances $fast px/s, not 2.5 times the $slow px/s before"
}
