#!/usr/bin/env bash
# End-to-end tests of the real graphpen.exe under Wine on a private X server with openbox, each
# in a Wine prefix of its own, with the checks of the X11 tests where they apply. What the
# status bar shows is read from outside the program by panel_reader.exe, as an assistive tool
# reads the common control; the trail is read off screenshots. One case a run:
#
#   start-state   the window's place and size in Windows' terms, the panels' edges and texts,
#                 the pen at rest on a plain window, the English hints and help; closing ends it
#                 with status 0
#   draws-sine    the sine's dots against the core's replay, and rrrrr speeds the pen up
#   keys          r to speed 6 and no further, d and s, a and w before the first tick (one nudge
#                 each however often typed), e
#   typed-keys    dead keys and Compose make other characters than their base letter, and
#                 Alt and Ctrl chords are shortcuts: none of them steers
#   wrap          at speed 6 the first pass is wiped and the pen starts over at the left
#   menu          by a right click, and by the Menu key and Shift+F10 at the pointer while it
#                 is over the window, else at the client area's corner; each item picks its
#                 curve, Escape none
#   resize        a resized window keeps its client area in step on both sides, shows a vertical
#                 scroll bar while the pen reaches below the bar's top, whose down arrow scrolls
#                 the dots up, and which goes again when the window is large enough
#   covering      the trail survives another window lying over it
#   tick-rate     64 ticks a second, by the X panel over five seconds
#   density-144   at 144 dpi (Wine's LogPixels) the layout is 1.5 times, every dot a whole
#                 square of 2 x 2 device pixels, the pen there
#   russian       with LANG=ru_RU.UTF-8 the hints and the help are Russian; the pen goes on
#                 drawing while the help shows
#
# Usage: windows_e2e.sh CASE --program GRAPHPEN.exe --reader PANEL_READER.exe --prefix PREPARED
#            [--trail-check TRAIL_CHECK] [--density-check DENSITY_CHECK]
# PREPARED is a Wine prefix that is made if missing and copied for the run. Set
# GRAPHPEN_E2E_KEEP=1 to keep the screenshots and logs.
set -euo pipefail

# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
# shellcheck source=../../e2e/trail_steps.sh
source "$(dirname "$0")/../../e2e/trail_steps.sh"

readonly Case=$1
shift
Graphpen='' PreparedPrefix='' TrailCheck='' DensityCheck=''
declare -A OptionVariables=([--program]=Graphpen [--reader]=PanelReader
    [--prefix]=PreparedPrefix [--trail-check]=TrailCheck [--density-check]=DensityCheck)
ParseOptions "$@"

# The layout at 96 dpi: the window rectangle, as Windows gives a form's Width and Height, and
# the right edges of the status bar's parts.
readonly OuterWidth=747 OuterHeight=544 FormLeft=125 FormTop=103
readonly BarHeight=19 PanelEdges="300 370 440 510 -1"
readonly CreditLine="Программа команды graphpen"
readonly Curves=("f=Sin(x)" "f=tg(x)" "f=Sin(x)+|sin(x)|" "f=cos(x)*cos(x)-cos(x)")

TypeIntoProgram() {
    Activate
    xdotool type --delay 40 "$1"
}

# PickFromOpenMenu N: the menu is open; Down N times and Return pick the N-th item, which panel 0
# then names.
PickFromOpenMenu() {
    local downs=() i
    for ((i = 0; i < $1; ++i)); do
        downs+=(Down)
    done
    xdotool key --delay 60 "${downs[@]}" Return
    WaitFor 10 "the popup menu to close" PopupIsClosed
    WaitFor 10 "panel 0 to name ${Curves[$1 - 1]}" PanelShows 0 "${Curves[$1 - 1]}"
}

# ExpectMenuAt X Y HOW: the menu opened by HOW has its top-left corner at X, Y on the screen.
ExpectMenuAt() {
    WaitFor 10 "the popup menu after $3" PopupIsOpen
    PopupWindow || Fail "no popup window after $3"
    if ! Near "$PopupLeft" "$1" 2 || ! Near "$PopupTop" "$2" 2; then
        Fail "after $3 the menu opened at $PopupLeft,$PopupTop, not at $1,$2"
    fi
    Log "$3: menu at $PopupLeft,$PopupTop"
}

# ExpectHelp TITLE: F1 shows the help window named TITLE, and Escape closes it again; while it
# shows, a pen that draws goes on drawing.
ExpectHelp() {
    Activate
    xdotool key F1
    WaitFor 10 "a help window named $1" HelpWindowNamed "$1"
    ReadPanels || Fail "cannot read the status bar: $Panels"
    local x
    x=$(PanelText 1)
    if [ -n "$x" ]; then
        WaitFor 5 "the pen to go on drawing behind the help" PanelShowsNot 1 "$x"
    fi
    xdotool key Escape
    WaitFor 10 "the help window to close on Escape" PopupIsClosed
    Log "F1 shows \"$1\", Escape closes it"
}

# ExpectTip N PREFIX: panel N's tip starts with PREFIX.
ExpectTip() {
    local tip
    tip=$(PanelText "$1" tip)
    [[ $tip == "$2"* ]] || Fail "panel $1's tip is \"$tip\", one starting \"$2\" expected"
}

CaseStartState() {
    StartXSession 1280x1024x24
    StartGraphpen
    Expect "the window rectangle" "$(PanelValue window)" "$FormLeft $FormTop $OuterWidth $OuterHeight"
    ExpectClientAsOnScreen
    Expect "the status bar's height" "$(PanelValue bar)" "$BarHeight"
    Expect "the parts' edges" "$(PanelValue edges)" "$PanelEdges"
    local panel
    for panel in 0 1 2 3; do
        Expect "panel $panel at start" "$(PanelText $panel)" ""
    done
    Expect "panel 4" "$(PanelText 4)" "$CreditLine"
    Expect "the scroll bars" "$(PanelValue scroll)" "0 0"
    ExpectTip 0 "Right-click the drawing"
    ExpectTip 1 "a: pen left, d: right"
    ExpectTip 2 "w: pen up, s: down"
    ExpectTip 3 "e: slower, r: faster"
    Log "window $(PanelValue window), client $(PanelValue client), bar $(PanelValue bar)," \
        "edges $(PanelValue edges), credit line, English hints"
    # The pen rests at (0, 242) on a plain window.
    Shoot at-rest
    local red dark
    red=$(RedPixels "$ClientLeft" "$ClientTop" "$ClientWidth" $((ClientHeight - BarHeight)))
    [ "$red" -eq 0 ] || Fail "$red red pixels before any curve was chosen"
    dark=$(convert "$ShotFile" -crop "90x72+$ClientLeft+$((ClientTop + 242))" +repage \
        -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)
    [ "$dark" -ge 50 ] || Fail "no pen at (0, 242): $dark dark pixels there"
    Log "the pen rests at (0, 242), no dots"
    ExpectHelp "graphpen help"
    CloseGraphpen
}

CaseDrawsSine() {
    StartXSession 1280x1024x24
    StartGraphpen
    ChooseCurve 1
    WaitFor 10 "panel 0 to name f=Sin(x)" PanelShows 0 "f=Sin(x)"
    MeasureWindow
    WaitForTrail
    CheckSpeedUp
    CloseGraphpen
}

# Nudged DRIFT LIFT: the latest X and Y panels show a tick of the first pass at speed 6 with
# the pen DRIFT pixels right and LIFT pixels down of the curve; the X panel alone tells the
# drift, since 3.6 px a tick leaves each of -6, 0 and +6 its own residues of X modulo 18.
Nudged() {
    local x y
    x=$(PanelText 1 | sed 's/^X=//')
    y=$(PanelText 2 | sed 's/^Y=//')
    awk -v x="$x" -v y="$y" -v drift="$1" -v lift="$2" 'BEGIN {
        for (tick = 1; tick <= 400; ++tick) {
            arg = 0.18 * tick
            if (int(20 * arg + 0.5) + drift == x && int(20 * sin(arg) + 242 + lift + 0.5) == y)
                exit 0
        }
        exit 1
    }'
}

# NudgeRun KEYS DRIFT LIFT: KEYS typed before the first curve, then f=Sin(x) at speed 6 draws
# with that drift and lift. The window is widened first, so that the first pass, which the
# panels must be read in, lasts five seconds rather than three.
NudgeRun() {
    StartGraphpen
    ResizeTo 1250 "$ClientHeight"
    TypeIntoProgram "$1"
    ChooseCurve 1
    ReadPanels || Fail "cannot read the status bar: $Panels"
    Expect "the speed panel after $1" "$(PanelText 3)" "Скорость=6"
    Nudged "$2" "$3" ||
        Fail "after \"$1\" the panels show $(PanelText 1) $(PanelText 2), not the pen $2 px" \
            "right and $3 px down of the sine"
    ! Nudged 0 0 || Fail "after \"$1\" the panels show the pen where no key had moved it"
    Log "\"$1\": $(PanelText 1) $(PanelText 2), the pen $2 px right and $3 px down"
}

# SpeedIs N: the speed panel, read now, shows speed N.
SpeedIs() {
    PanelShows 3 "Скорость=$1"
}

# Press KEYS: a list of xdotool key names.
Press() {
    # shellcheck disable=SC2086 # a list of key names
    xdotool key --delay 40 $1
}

CaseTypedKeys() {
    StartXSession 1280x1024x24
    # The US international layout's dead keys, and Compose on the right Super key.
    setxkbmap us -variant intl -option compose:rwin
    StartGraphpen
    ChooseCurve 1
    Activate
    Press "r r"
    WaitFor 10 "speed 3" SpeedIs 3
    # No Super chord: Windows keeps the Windows key's chords for the desktop, and Wine, which has
    # no such desktop, types the letter.
    local cases=("dead_acute e" "dead_grave e" "dead_circumflex e" "dead_acute r"
        "Multi_key apostrophe e" "alt+r" "alt+e" "ctrl+r" "ctrl+e")
    local keys
    for keys in "${cases[@]}"; do
        # A plain r after the case, which the program handles after it: speed 4, not 5 or 3.
        Press "$keys"
        Press r
        Poll 5 SpeedIs 4 || Fail "\"$keys\" and r left $(PanelText 3), not Скорость=4"
        Press e
        WaitFor 5 "speed 3 after e" SpeedIs 3
        Log "\"$keys\" changed nothing"
    done
    CloseGraphpen
}

CaseKeys() {
    StartXSession 1280x1024x24
    NudgeRun rrrrrrdds 6 6
    ChangeSpeed TypeIntoProgram e
    Expect "the speed panel after e" "$(PanelText 3)" "Скорость=5"
    Log "e: Скорость=5"
    CloseGraphpen
    NudgeRun rrrrraww -6 -6
    CloseGraphpen
}

# XPanel: the X panel's number, read now.
XPanel() {
    ReadPanels || Fail "cannot read the status bar: $Panels"
    PanelText 1 | sed 's/^X=//'
}

# ShotRedPixels LEFT TOP WIDTH HEIGHT: RedPixels on the latest shot.
ShotRedPixels() {
    convert "$ShotFile" -crop "${3}x${4}+$1+$2" +repage -fill black +opaque red -fill white \
        -opaque red -colorspace Gray -format '%[fx:round(mean*w*h)]' info:
}

XPanelBelow() {
    ReadPanels && [ "$(PanelText 1 | sed 's/^X=//')" -lt "$1" ]
}

CaseWrap() {
    StartXSession 1280x1024x24
    StartGraphpen
    ChooseCurve 1
    TypeIntoProgram rrrrr
    WaitFor 30 "the pen past x = 400" XPanelAtLeast 400
    local before
    before=$(RedPixels "$ClientLeft" "$ClientTop" "$ClientWidth" $((ClientHeight - BarHeight)))
    WaitFor 30 "the wrap, after which the pen starts over at the left" XPanelBelow 200
    WaitFor 30 "the new pass past x = 250" XPanelAtLeast 250
    local earlier later
    earlier=$(XPanel)
    Shoot wrapped
    later=$(XPanel)
    [ "$later" -lt 600 ] || Fail "the pen reached x = $later, close to the next wrap, by the shot"
    # The wipe left no dot right of the pen, and the new pass has dots left of it.
    local right left
    right=$(ShotRedPixels $((ClientLeft + later + 1)) "$ClientTop" $((ClientWidth - later - 1)) \
        $((ClientHeight - BarHeight)))
    left=$(ShotRedPixels "$ClientLeft" "$ClientTop" "$earlier" $((ClientHeight - BarHeight)))
    [ "$right" -eq 0 ] || Fail "$right red pixels right of the pen at x = $later after the wrap"
    [ "$left" -ge $((earlier / 5)) ] || Fail "only $left red pixels left of x = $earlier"
    Log "wrapped: $before red pixels at x = 400 of the first pass; at x = $earlier to $later" \
        "of the new one, $left left of the pen and none right of it"
    CloseGraphpen
}

# OpenAndDismiss KEY X Y PLACE_X PLACE_Y: with the pointer at X, Y, KEY opens the menu at
# PLACE_X, PLACE_Y, and Escape closes it with no curve picked.
OpenAndDismiss() {
    ReadPanels || Fail "cannot read the status bar: $Panels"
    local caption
    caption=$(PanelText 0)
    xdotool mousemove "$2" "$3"
    Activate
    xdotool key "$1"
    ExpectMenuAt "$4" "$5" "$1 with the pointer at $2,$3"
    xdotool key Escape
    WaitFor 10 "the popup menu to close on Escape" PopupIsClosed
    ReadPanels || Fail "cannot read the status bar: $Panels"
    Expect "panel 0 after Escape" "$(PanelText 0)" "$caption"
}

CaseMenu() {
    StartXSession 1280x1024x24
    StartGraphpen
    local x=$((ClientLeft + 200)) y=$((ClientTop + 150))
    xdotool mousemove "$x" "$y" click 3
    ExpectMenuAt "$x" "$y" "a right click"
    PickFromOpenMenu 2
    x=$((ClientLeft + 400)) y=$((ClientTop + 300))
    xdotool mousemove "$x" "$y"
    Activate
    xdotool key Menu
    ExpectMenuAt "$x" "$y" "the Menu key"
    PickFromOpenMenu 3
    xdotool mousemove 1200 1000
    Activate
    xdotool key shift+F10
    ExpectMenuAt "$ClientLeft" "$ClientTop" "Shift+F10 with the pointer outside"
    PickFromOpenMenu 4
    OpenAndDismiss Menu 1200 1000 "$ClientLeft" "$ClientTop"
    OpenAndDismiss shift+F10 $((ClientLeft + 300)) $((ClientTop + 100)) \
        $((ClientLeft + 300)) $((ClientTop + 100))
    xdotool mousemove $((ClientLeft + 100)) $((ClientTop + 100)) click 3
    WaitFor 10 "the popup menu" PopupIsOpen
    PickFromOpenMenu 1
    CloseGraphpen
}

# Resized WIDTH HEIGHT: the window's client area on the X server has that size: Windows' client
# area, and a scroll bar where it shows one.
Resized() {
    MeasureWindow && [ "$ClientWidth" -eq "$1" ] && [ "$ClientHeight" -eq "$2" ]
}

# ResizeTo WIDTH HEIGHT: the window is made that size on the X server, as a user's drag of the
# frame would.
ResizeTo() {
    xdotool windowsize "$Wid" "$1" "$2"
    Poll 10 Resized "$1" "$2" ||
        Fail "the window is ${ClientWidth}x$ClientHeight on the X server, $1x$2 expected"
}

# RedPixelList SHOT LEFT TOP WIDTH HEIGHT: "x y" of each red pixel of SHOT in the rectangle.
RedPixelList() {
    convert "$1" -crop "${4}x${5}+$2+$3" +repage txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\): .*#FF0000.*/\1 \2/p'
}

# DotsScrolledUp EARLIER: on a fresh shot of the drawing area, the red pixels of the shot
# EARLIER lie some pixels higher (at least nine in ten of those still in view, and fewer than
# half where they were), and Scrolled is by how many.
DotsScrolledUp() {
    Shoot scrolled
    local area=("$ClientLeft" "$ClientTop" "$ClientWidth" $((ClientHeight - BarHeight)))
    Scrolled=$(awk 'FNR == 1 { ++file } file == 1 { old[++count] = $0 } file == 2 { now[$0] = 1 }
        END {
            for (shift = 0; shift <= 100; ++shift) {
                matched = 0; seen = 0
                for (i = 1; i <= count; ++i) {
                    split(old[i], at, " ")
                    if (at[2] - shift < 0) continue
                    ++seen
                    matched += ((at[1] " " at[2] - shift) in now)
                }
                share = seen ? matched / seen : 0
                if (shift == 0) still = share
                if (shift > 0 && share > best) { best = share; bestShift = shift }
            }
            if (best >= 0.9 && still < 0.5) print bestShift
        }' <(RedPixelList "$1" "${area[@]}") <(RedPixelList "$ShotFile" "${area[@]}"))
    [ -n "$Scrolled" ]
}

ScrollBarsAre() {
    ReadPanels && [ "$(PanelValue scroll)" = "$1" ]
}

CaseResize() {
    StartXSession 1280x1024x24
    StartGraphpen
    local width=$ClientWidth height=$ClientHeight
    ChooseCurve 1
    # The pen's bottom and the bar need at least 242 - 20 + 72 + 19 = 313 px.
    ResizeTo 600 250
    WaitFor 10 "a vertical scroll bar only" ScrollBarsAre "0 1"
    local client
    read -ra client <<<"$(PanelValue client)"
    if [ "${client[0]}" -ge 600 ] || [ "${client[1]}" -ne 250 ]; then
        Fail "with a vertical scroll bar on 600 x 250 the client area is ${client[*]}"
    fi
    Log "600 x 250: a vertical scroll bar, the client area ${client[*]}"
    # A click on the scroll bar's down arrow scrolls the dots up with the content; the sine's
    # dots come into view above the bar once it swings up, about two seconds in.
    WaitFor 10 "dots above the bar" TrailHasDots 30 "$ClientLeft" "$ClientTop" "$ClientWidth" \
        $((ClientHeight - BarHeight))
    Shoot before-scroll
    xdotool mousemove $((ClientLeft + ClientWidth - 5)) $((ClientTop + ClientHeight - 5)) click 1
    WaitFor 10 "the dots to scroll up" DotsScrolledUp "$ShotFile"
    Log "a click on the down arrow scrolled the dots up by $Scrolled px"
    ResizeTo "$width" "$height"
    WaitFor 10 "the scroll bar to go" ScrollBarsAre "0 0"
    Expect "the client area" "$(PanelValue client)" "$width $height"
    Expect "the window rectangle's size" "$(PanelValue window | cut -d' ' -f3-)" \
        "$OuterWidth $OuterHeight"
    Log "$width x $height again: no scroll bar, window $(PanelValue window)"
    CloseGraphpen
}

# xmessage names no process of its own on its window.
CoverShown() {
    xdotool search --onlyvisible --name '^xmessage$' >/dev/null
}

CaseCovering() {
    StartXSession 1280x1024x24
    StartGraphpen
    ChooseCurve 1
    WaitForTrail
    local shown hidden
    shown=$(RedPixels "$ClientLeft" "$ClientTop" "$ClientWidth" $((ClientHeight - BarHeight)))
    # Over the trail and the pen, for a second, then gone.
    xmessage -geometry "300x200+$((ClientLeft + 20))+$((ClientTop + 150))" cover \
        >"$WorkDir/xmessage.log" 2>&1 &
    local cover=$!
    Started "$cover" xmessage "$WorkDir/xmessage.log"
    WaitFor 10 "the covering window" CoverShown
    sleep 1
    hidden=$(RedPixels "$ClientLeft" "$ClientTop" "$ClientWidth" $((ClientHeight - BarHeight)))
    [ "$hidden" -lt "$shown" ] || Fail "the covering window hid no dot ($shown, then $hidden)"
    StopProcesses "$cover"
    Shoot uncovered
    Check first-pass
    Log "the trail survived being covered ($shown red pixels before, $hidden while covered)"
    CloseGraphpen
}

# MeasureTickRate: Rate is the ticks a second over five seconds at speed 1, by the X panel, and
# Measured says how it was found.
MeasureTickRate() {
    ReadPanelsOver 5000 || Fail "cannot read the status bar: $Panels"
    local earlier later elapsed
    earlier=$(PanelText 1 earlier | sed 's/^X=//')
    later=$(PanelText 1 later | sed 's/^X=//')
    elapsed=$(PanelValue elapsed)
    # 0.6 px a tick; the X panel's rounding leaves less than 0.4 ticks a second.
    Rate=$(awk -v a="$earlier" -v b="$later" -v ms="$elapsed" \
        'BEGIN { printf "%.1f", (b - a) / 0.6 / ms * 1000 }')
    Measured="$Rate ticks a second (X=$earlier to X=$later in $elapsed ms)"
}

CaseTickRate() {
    StartXSession 1280x1024x24
    StartGraphpen
    ChooseCurve 1
    sleep 1
    # A loaded machine may stall the program now and then, and the ticks a stall loses never
    # come back; a wrong pace fails every try.
    local try tries=()
    for try in 1 2 3; do
        MeasureTickRate
        tries+=("$Measured")
        if awk -v rate="$Rate" 'BEGIN { exit (rate >= 63 && rate <= 65) ? 0 : 1 }'; then
            Log "$Measured"
            CloseGraphpen
            return
        fi
        Log "try $try: $Measured"
    done
    Fail "64 +- 1 ticks a second expected: ${tries[*]}"
}

CaseDensity144() {
    StartXSession 1600x1200x24
    SetRegistryValue 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD 144
    StartGraphpen
    ExpectNear "the window rectangle's size" "$(PanelValue window | cut -d' ' -f3-)" \
        "1120 816" 1
    ExpectClientAsOnScreen
    ExpectNear "the status bar's height" "$(PanelValue bar)" 28 1
    ExpectNear "the parts' edges" "$(PanelValue edges)" "450 555 660 765 -1" 1
    local bar
    bar=$(PanelValue bar)
    Log "at 144 dpi: window $(PanelValue window), bar $bar, edges $(PanelValue edges)"
    ChooseCurve 1
    TypeIntoProgram rr
    WaitFor 20 "a trail of 180 dots" TrailHasDots $((180 * 4)) "$ClientLeft" "$ClientTop" \
        "$ClientWidth" $((ClientHeight - bar))
    import -window root "$WorkDir/screen.png"
    "$DensityCheck" "$WorkDir/screen.png" "$ClientLeft" "$ClientTop" "$ClientWidth" \
        $((ClientHeight - bar)) 2 || Fail "at 144 dpi the dots or the pen are wrong"
    CloseGraphpen
}

CaseRussian() {
    StartXSession 1280x1024x24
    # Wine takes the interface language from the C library's locale, made here for the run.
    mkdir "$WorkDir/locale"
    localedef -i ru_RU -f UTF-8 "$WorkDir/locale/ru_RU.UTF-8" ||
        Fail "cannot make the ru_RU.UTF-8 locale; install the Debian package locales"
    export LOCPATH=$WorkDir/locale LANG=ru_RU.UTF-8
    StartGraphpen
    ChooseCurve 1
    ExpectTip 0 "Щелчок правой кнопкой"
    ExpectTip 1 "a: перо влево, d: вправо"
    ExpectTip 2 "w: перо вверх, s: вниз"
    ExpectTip 3 "e: медленнее, r: быстрее"
    Expect "panel 4" "$(PanelText 4)" "$CreditLine"
    Log "Russian hints: $(PanelText 3 tip)"
    ExpectHelp "Справка graphpen"
    CloseGraphpen
}

Main() {
    local function
    case $Case in
    start-state) function=CaseStartState ;;
    draws-sine) function=CaseDrawsSine ;;
    keys) function=CaseKeys ;;
    typed-keys) function=CaseTypedKeys ;;
    wrap) function=CaseWrap ;;
    menu) function=CaseMenu ;;
    resize) function=CaseResize ;;
    covering) function=CaseCovering ;;
    tick-rate) function=CaseTickRate ;;
    density-144) function=CaseDensity144 ;;
    russian) function=CaseRussian ;;
    *) echo "unknown case $Case; see the usage at the top of $0" >&2 && exit 2 ;;
    esac
    BeginWineSession "e2e.windows $Case" "$PreparedPrefix"
    RequireBuilt "$Graphpen" "$PanelReader"
    RequireTools "${WineSessionTools[@]}" convert=imagemagick xmessage=x11-utils \
        setxkbmap=x11-xkb-utils localedef=libc-bin
    InEnglish
    "$function"
    Log PASS
}

Main
