#!/usr/bin/env bash
# Soak of the real program on a private X server with openbox. After a curve is chosen from the
# menu and the speed set to 6, it is given for MINUTES, at random: typed characters (the six
# steering letters and others), curve choices through the right-click menu, resizes from 1x1 to
# 3000x2000, minimising and restoring, and another window covering it. Between two of these the
# window goes back to its first size and its memory is sampled, once a second. At the end a
# right click must still open the menu and a choice still change the colour of the dots, and
# Alt+F4 must end the program with status 0 and no sanitizer report. docs/reliability.md tells
# why memory is read at one size and what the limits allow for.
#
# Usage: soak.sh MINUTES GRAPHPEN
# GRAPHPEN_SOAK_SEED=N repeats the random choices of an earlier run; every run prints its seed.
# GRAPHPEN_SOAK_KEEP=1 keeps the logs, the memory samples and the screenshots; their folder is
# printed at the end.
set -euo pipefail

# shellcheck source=../x11_session.sh
source "$(dirname "$0")/../x11_session.sh"

if [ $# -ne 2 ] || ! [[ $1 =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 MINUTES GRAPHPEN (MINUTES a whole number from 1)" >&2
    exit 2
fi
readonly Minutes=$1
readonly Graphpen=$2

# Room for the largest window with its frame.
readonly Screen=3200x2200x24
readonly LargestWidth=3000
readonly LargestHeight=2000
# Seconds for the X server, the window manager, the window or a menu to appear.
readonly StartTimeout=10
# Samples of the first seconds are left out: the program is still loading fonts and code.
readonly WarmUpSeconds=10
readonly FlatLimitKiB=1024
# AddressSanitizer keeps freed blocks this long on purpose, to see a use after free; the soak
# names its size, ASan's own default, so that the memory bound below is known.
readonly QuarantineMiB=256
# The backing image of a client area at the largest size, 4 bytes a pixel.
readonly LargestCanvasKiB=$((LargestWidth * LargestHeight * 4 / 1024))
# Room for ASan's own books: the stack traces it keeps and the size classes its allocator
# has touched, which grow by about 2 MiB per hundred resizes.
readonly SanitizerBooksKiB=$((16 * 1024))
# What the quarantine and two canvases at the largest size may hold under ASan: the blocks
# themselves and their shadow, one byte for every eight.
readonly SanitizerHeldKiB=$(((QuarantineMiB * 1024 + 2 * LargestCanvasKiB) * 9 / 8))
# Dot colours on screen, as ImageMagick names them: curve 1 and curve 2.
readonly SineRed='#FF0000'
readonly TangentGreen='#008000'
# Printable and steering characters typed at random; the steering letters come twice as often.
readonly TypedCharacters=(a d e r s w a d e r s w x q A D E R S W 1 0 ' ' . ф ж é ß € ✓)
readonly NamedKeys=(Return Tab Escape BackSpace)

CoverPid=
Sanitized=0
ReferenceWidth=
ReferenceHeight=
LastSample=0
SoakStart=0
# Set by SummariseMemory and ReportMemory.
Count=0 First=0 Last=0 Lowest=0 Highest=0 Spread=0 MemoryLimit=0
# Set by CountDotColours.
Red=0 Green=0
# The latest random event, written next to each memory sample.
LastEvent=start
ReferenceSharedKiB=0
declare -A Sent=([characters]=0 [keys]=0 [menu]=0 [resizes]=0 [minimised]=0 [covers]=0
    [renewals]=0 [window-manager]=0)

RequireProgramRunning() {
    IsRunning "$ProgramPid" ||
        Fail "the program stopped during the soak; its log ends:" \
            "$(tail -n 40 "$ProgramLog")"
}

PrepareEnvironment() {
    # So that xdotool types the non-Latin characters as themselves.
    export LC_ALL=C.UTF-8
    SeedRandom
}

SeedRandom() {
    local seed=${GRAPHPEN_SOAK_SEED:-$((($$ << 15) ^ RANDOM))}
    RANDOM=$seed
    Log "seed $seed"
}

StartGraphpen() {
    # glibc raises its threshold for giving a block a mapping of its own to the size of the
    # largest one freed so far; later canvases then come from the heap, whose freed top it keeps
    # up to twice that threshold, and the resident size jumps by tens of MiB while the bytes in
    # use stay put. Pinned at its default, every canvas goes back to the system when freed.
    StartProgram "$WorkDir/graphpen.log" env GLIBC_TUNABLES=glibc.malloc.mmap_threshold=131072 \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=$QuarantineMiB "$Graphpen"
    WaitForWindow "$StartTimeout" Form1
    WaitFor 5 "the window to take its designed outer size" HasOuterSize 747 544
    ReferenceWidth=$ClientWidth
    ReferenceHeight=$ClientHeight
    if grep -q 'libasan' "/proc/$ProgramPid/maps"; then
        Sanitized=1
    fi
    Log "client area ${ReferenceWidth}x${ReferenceHeight}, sanitizer build: $Sanitized"
}

# ChooseMenuItem N: the curve of the Nth menu item, counted.
ChooseMenuItem() {
    ChooseCurve "$1"
    Sent[menu]=$((Sent[menu] + 1))
}

# Typed into the active window: a few characters, now and then a named key.
TypeSomething() {
    local count=$((RANDOM % 6 + 1)) text='' i
    for ((i = 0; i < count; ++i)); do
        text+=${TypedCharacters[RANDOM % ${#TypedCharacters[@]}]}
    done
    xdotool type --delay 15 -- "$text"
    Sent[characters]=$((Sent[characters] + count))
    if [ $((RANDOM % 4)) -eq 0 ]; then
        xdotool key "${NamedKeys[RANDOM % ${#NamedKeys[@]}]}"
        Sent[keys]=$((Sent[keys] + 1))
    fi
}

# One time in five the smallest size, one in five the largest, else anything between.
Resize() {
    local width height pick=$((RANDOM % 5))
    if [ "$pick" -eq 0 ]; then
        width=1 height=1
    elif [ "$pick" -eq 1 ]; then
        width=$LargestWidth height=$LargestHeight
    else
        width=$((RANDOM % LargestWidth + 1)) height=$((RANDOM % LargestHeight + 1))
    fi
    xdotool windowsize "$Wid" "$width" "$height"
    LastEvent=resize-${width}x$height
    Sent[resizes]=$((Sent[resizes] + 1))
    # A few ticks at that size: at the smallest the pen wraps on every tick.
    sleep 0.3
}

IsMinimised() {
    xprop -id "$Wid" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN
}

MinimiseAndRestore() {
    xdotool windowminimize "$Wid"
    WaitFor "$StartTimeout" "the window to be minimised" IsMinimised
    sleep 0.3
    Activate
    Sent[minimised]=$((Sent[minimised] + 1))
}

CoverShown() {
    xdotool search --onlyvisible --name '^graphpen-soak-cover$'
}

# Another client's window over the client area, then gone: the program repaints what it hid.
CoverAndUncover() {
    MeasureWindow
    xmessage -title graphpen-soak-cover -buttons '' \
        -geometry "$((ClientWidth * 3 / 4 + 1))x$((ClientHeight * 3 / 4 + 1))+$ClientLeft+$ClientTop" \
        'covering graphpen' >/dev/null 2>&1 &
    CoverPid=$!
    Started "$CoverPid" "the covering xmessage"
    WaitFor "$StartTimeout" "the covering window" CoverShown
    sleep 0.3
    StopProcesses "$CoverPid"
    Sent[covers]=$((Sent[covers] + 1))
}

HasState() {
    xprop -id "$Wid" _NET_WM_STATE | grep -q "_NET_WM_STATE_$1"
}

LacksState() {
    ! HasState "$1"
}

# STATE...: on, a few ticks, and off again, through the window manager.
ToggleState() {
    local property=$1 state=$2
    wmctrl -i -r "$Wid" -b "add,$property"
    WaitFor "$StartTimeout" "the window to be $property" HasState "$state"
    sleep 0.3
    wmctrl -i -r "$Wid" -b "remove,$property"
    WaitFor "$StartTimeout" "the window to leave $property" LacksState "$state"
}

# Openbox has taken the window on again: it is mapped in its frame.
Framed() {
    xprop -id "$Wid" WM_STATE | grep -q 'window state: Normal' && MeasureWindow
}

# Maximize and restore, full screen on and off, or the window manager ended and started again,
# which takes the frame away and gives it back.
WindowManagerOperation() {
    local pick=$((RANDOM % 3))
    if [ "$pick" -eq 0 ]; then
        LastEvent=maximize
        ToggleState maximized_vert,maximized_horz MAXIMIZED_VERT
    elif [ "$pick" -eq 1 ]; then
        LastEvent=fullscreen
        ToggleState fullscreen FULLSCREEN
    else
        LastEvent=window-manager-restart
        StopProcesses "$OpenboxPid"
        # What the old openbox left behind would pass for the new one being ready.
        xprop -root -remove _NET_SUPPORTING_WM_CHECK
        xprop -id "$Wid" -remove _NET_FRAME_EXTENTS
        StartWindowManager
        WaitFor "$StartTimeout" "openbox to frame the window again" Framed
    fi
    Activate
    Sent[window-manager]=$((Sent[window-manager] + 1))
}

RandomEvent() {
    local pick=$((RANDOM % 100))
    if [ "$pick" -lt 40 ]; then
        LastEvent=typing
        TypeSomething
    elif [ "$pick" -lt 55 ]; then
        LastEvent=menu
        ChooseMenuItem $((RANDOM % 4 + 1))
    elif [ "$pick" -lt 75 ]; then
        Resize
    elif [ "$pick" -lt 82 ]; then
        WindowManagerOperation
    elif [ "$pick" -lt 90 ]; then
        LastEvent=minimise
        MinimiseAndRestore
    else
        LastEvent=cover
        CoverAndUncover
    fi
}

HasReferenceSize() {
    MeasureWindow
    [ "$ClientWidth" -eq "$ReferenceWidth" ] && [ "$ClientHeight" -eq "$ReferenceHeight" ]
}

SharedKiB() {
    awk '$1 == "RssShmem:" { print $2 }' "/proc/$ProgramPid/status"
}

SharedAtMost() {
    [ "$(SharedKiB)" -le "$1" ]
}

BackToReference() {
    Activate
    xdotool windowsize "$Wid" "$ReferenceWidth" "$ReferenceHeight"
    WaitFor "$StartTimeout" "the window to take its first size again" HasReferenceSize
    RenewBackingStore
}

# The program's shared memory is the backing stores of its window and its menu. Qt keeps a
# window's while the window needs at least half of it, so after a resize to less than twice the
# first area the window goes on holding the larger one, up to 1.5 MiB more. A detour through
# 1x1 makes Qt create one of the first size again, so that every sample sees the same.
RenewBackingStore() {
    SharedAtMost "$ReferenceSharedKiB" && return 0
    xdotool windowsize "$Wid" 1 1
    WaitFor "$StartTimeout" "the backing store to shrink with the window" \
        SharedAtMost $((ReferenceSharedKiB / 2))
    xdotool windowsize "$Wid" "$ReferenceWidth" "$ReferenceHeight"
    WaitFor "$StartTimeout" "the window to take its first size again" HasReferenceSize
    WaitFor "$StartTimeout" "a backing store of the first size" SharedAtMost "$ReferenceSharedKiB"
    Sent[renewals]=$((Sent[renewals] + 1))
}

# The resident size in KiB, then its parts (heap, files, shared memory) for reading a kept
# series, all from one reading of the status file.
MemoryReading() {
    local reading
    reading=$(awk '$1 == "VmRSS:" { resident = $2 }
        $1 ~ /^Rss(Anon|File|Shmem):$/ { parts = parts " " $1 $2 }
        END { if (resident != "") print resident parts }' "/proc/$ProgramPid/status")
    [ -n "$reading" ] || Fail "no VmRSS in /proc/$ProgramPid/status"
    echo "$reading"
}

# Once a second at most. Without a sanitizer, only once the resident size holds still for a
# quarter of a second (for at most 2 s): the repaint after the window was uncovered or resized
# holds an image of the window for a moment. Under AddressSanitizer there is nothing to wait
# for: the resident size climbs steadily while the quarantine fills with what ticks free.
SampleMemory() {
    local wait=$((LastSample + 1000000 - $(NowMicroseconds))) reading next tries=8
    if [ "$wait" -gt 0 ]; then
        sleep "$((wait / 1000000)).$(printf '%06d' $((wait % 1000000)))"
    fi
    reading=$(MemoryReading)
    while [ "$Sanitized" -eq 0 ] && [ "$tries" -gt 0 ]; do
        sleep 0.25
        next=$(MemoryReading)
        [ "${next%% *}" != "${reading%% *}" ] || break
        reading=$next
        tries=$((tries - 1))
    done
    LastSample=$(NowMicroseconds)
    echo "$((SECONDS - SoakStart)) $reading after:$LastEvent" >>"$WorkDir/memory"
}

Soak() {
    # The menu has been open once: both backing stores are there, the window's of its first size.
    ReferenceSharedKiB=$(SharedKiB)
    SoakStart=$SECONDS
    local end=$((SECONDS + Minutes * 60))
    : >"$WorkDir/memory"
    while [ "$SECONDS" -lt "$end" ]; do
        RandomEvent
        RequireProgramRunning
        BackToReference
        SampleMemory
    done
    Log "events: ${Sent[characters]} characters, ${Sent[keys]} named keys," \
        "${Sent[menu]} menu choices, ${Sent[resizes]} resizes, ${Sent[minimised]} minimise" \
        "and restore, ${Sent[window-manager]} window manager operations," \
        "${Sent[covers]} covering windows; ${Sent[renewals]} detours through 1x1" \
        "to renew the backing store"
}

# Sets Red and Green: how many pixels of the client area have exactly the colour of curve 1's
# dots and of curve 2's.
CountDotColours() {
    local shot=$WorkDir/final.png
    import -window "$Wid" "$shot"
    read -r Red Green < <(convert "$shot" -format %c histogram:info:- |
        awk -v red="$SineRed" -v green="$TangentGreen" '
            toupper($0) ~ " " red " " { r += $1 }
            toupper($0) ~ " " green " " { g += $1 }
            END { print r + 0, g + 0 }')
}

OnlySineShown() {
    CountDotColours
    [ "$Red" -gt 0 ] && [ "$Green" -eq 0 ]
}

GreenShown() {
    CountDotColours
    [ "$Green" -ge 10 ]
}

# Sine at speed 6 until a wipe at this size has cleared every earlier dot and put the baseline
# back in view (a wipe while the window was tiny left it above the top), then f=tg(x): its
# green dots must appear.
CheckMenuStillWorks() {
    ChooseCurve 1
    Activate
    xdotool type --delay 30 rrrrr
    WaitFor 30 "red dots of f=Sin(x) alone after a wipe" OnlySineShown
    ChooseCurve 2
    WaitFor 10 "green dots of f=tg(x) after choosing it" GreenShown
    Log "after the soak the menu still works: f=Sin(x) drew red, f=tg(x) then green"
}

# Sets the globals First, Last, Lowest, Highest and Count over the samples after the warm-up.
SummariseMemory() {
    read -r Count First Last Lowest Highest < <(awk -v from="$WarmUpSeconds" '
        $1 >= from {
            if (n == 0) { first = $2; low = $2; high = $2 }
            n++; last = $2
            if ($2 < low) low = $2
            if ($2 > high) high = $2
        }
        END { print n + 0, first + 0, last + 0, low + 0, high + 0 }' "$WorkDir/memory")
    [ "$Count" -gt 0 ] || Fail "no memory sample after the first $WarmUpSeconds s"
}

# Without a sanitizer the resident size must hold within 1 MiB. With AddressSanitizer it cannot:
# freed blocks stay resident in its quarantine until it is full, and then enter and leave it a
# canvas at a time; the bound is what the quarantine, two canvases at the largest size, their
# shadow and ASan's books may take on top of the lowest sample.
ReportMemory() {
    SummariseMemory
    Spread=$((Highest - Lowest))
    MemoryLimit=$FlatLimitKiB
    if [ "$Sanitized" -eq 1 ]; then
        MemoryLimit=$((SanitizerHeldKiB + SanitizerBooksKiB))
    fi
    Log "resident size over $Count samples after ${WarmUpSeconds} s: first $First KiB," \
        "last $Last KiB, lowest $Lowest KiB, highest $Highest KiB, spread $Spread KiB" \
        "(limit $MemoryLimit KiB)"
}

RequireFlatMemory() {
    [ "$Spread" -le "$MemoryLimit" ] ||
        Fail "the resident size spread over $Spread KiB, more than $MemoryLimit KiB"
}

# A sanitizer build takes a while to check for leaks at exit.
CloseGraphpen() {
    CloseLikeUser 30
    if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: [A-Za-z]*Sanitizer' \
        "$ProgramLog"; then
        Fail "sanitizer report in the program's output:" "$(cat "$ProgramLog")"
    fi
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after Alt+F4;" \
        "its log:" "$(tail -n 40 "$ProgramLog")"
    Log "closed with Alt+F4, exit status 0, no sanitizer report"
}

Main() {
    BeginSession soak "${GRAPHPEN_SOAK_KEEP:-0}"
    RequireTools "${XSessionTools[@]}" import=imagemagick convert=imagemagick xmessage=x11-utils \
        wmctrl=wmctrl
    PrepareEnvironment
    StartXSession "$Screen"
    StartGraphpen
    ChooseMenuItem $((RANDOM % 4 + 1))
    Activate
    xdotool type --delay 30 rrrrr
    LastSample=$(NowMicroseconds)
    Soak
    ReportMemory
    CheckMenuStillWorks
    BackToReference
    WaitFor "$StartTimeout" "the outer size of 747 x 544 at the first client size" \
        HasOuterSize 747 544
    Log "at the first client size the outer size is 747 x 544 again"
    CloseGraphpen
    RequireFlatMemory
    Log "PASS"
}

Main
