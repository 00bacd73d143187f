#!/usr/bin/env bash
# Faults a Windows program must survive, on the real graphpen.exe under Wine on a private X
# server with openbox, each in a Wine prefix of its own. What Wine does not deliver itself,
# form_messenger.exe sends the window from outside, as another program or the system would. One
# case a run:
#
#   end-session           asked whether the session may end, it says yes, and told it ends, the
#                         program ends at once with nothing of it left running: at rest, with the
#                         help open, with the popup menu open; told the session goes on after
#                         all, it draws on
#   wineboot-end-session  the same, the session ended by Wine's own wineboot --end-session
#   close-from-outside    WM_CLOSE posted by another program ends it with status 0, as a user's
#                         close does: at rest and drawing, with the help open, with the menu open
#   high-contrast         in a high-contrast theme (the system colours in the prefix's registry)
#                         the drawing stays white paper with every trail colour at least 3 : 1
#                         against it, and the status bar and the menu are in the theme's colours
#   narrow-and-huge       at 200 px wide and larger than the screen, no part of the status bar is
#                         inverted or reaches past the bar's end
#   density-change        WM_DPICHANGED to 144 dpi while it draws: the window takes the suggested
#                         rectangle, the bar 29 px and its parts 1.5 times, the dots drawn after
#                         it squares of 2 x 2 device pixels, the pen there; and back to 96 dpi
#
# Usage: windows_faults.sh CASE --program GRAPHPEN.exe --reader PANEL_READER.exe
#            --messenger FORM_MESSENGER.exe --prefix PREPARED [--density-check DENSITY_CHECK]
# PREPARED is a Wine prefix that is made if missing and copied for the run. Set
# GRAPHPEN_E2E_KEEP=1 to keep the screenshots and logs.
set -euo pipefail

# shellcheck source=../e2e/wine_session.sh
source "$(dirname "$0")/../e2e/wine_session.sh"

readonly Case=$1
shift
Graphpen='' Messenger='' PreparedPrefix='' DensityCheck=''
declare -A OptionVariables=([--program]=Graphpen [--reader]=PanelReader
    [--messenger]=Messenger [--prefix]=PreparedPrefix [--density-check]=DensityCheck)
ParseOptions "$@"

readonly BarHeight=19
Parts=

# Send COMMAND [ARGUMENT...]: form_messenger's command to the window Form1; its output in Sent.
Send() {
    Sent=$(timeout 30 wine "$Messenger" Form1 "$@" 2>&1) || Fail "form_messenger $*: $Sent"
}

# ProgramGone: no process of the run's prefix runs graphpen.exe any more.
ProgramGone() {
    local pid
    for pid in $(PrefixPids); do
        if grep -qz 'graphpen\.exe' "/proc/$pid/cmdline" 2>/dev/null; then
            return 1
        fi
    done
}

# ExpectEnded HOW: the program ended within five seconds of HOW with status 0, and nothing of it
# runs.
ExpectEnded() {
    WaitForExit 5 "$ProgramPid" || Fail "the program still runs 5 s after $1"
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after $1"
    Poll 5 ProgramGone || Fail "a process of graphpen.exe still runs after $1"
    Log "$1: ended with status 0, nothing of it left running"
}

# OpenWith STATE: the program in STATE: at-rest, drawing, help (F1's window open) or menu (the
# popup menu open).
OpenWith() {
    case $1 in
    at-rest) ;;
    drawing) ChooseCurve 1 ;;
    help)
        Activate
        xdotool key F1
        WaitFor 10 "the help window" HelpWindowNamed "graphpen help"
        ;;
    menu)
        xdotool mousemove $((ClientLeft + 200)) $((ClientTop + 150)) click 3
        WaitFor 10 "the popup menu" PopupIsOpen
        ;;
    esac
}

CaseEndSession() {
    StartXSession 1280x1024x24
    local state
    for state in at-rest help menu; do
        StartGraphpen
        OpenWith "$state"
        Send end-session yes
        [ "$Sent" = "query 1" ] || Fail "asked whether the session may end, it said: $Sent"
        ExpectEnded "the session's end ($state)"
    done
    # Another program refused, and the session goes on.
    StartGraphpen
    OpenWith drawing
    Send end-session no
    [ "$Sent" = "query 1" ] || Fail "asked whether the session may end, it said: $Sent"
    ReadPanels || Fail "the program no longer answers after the session went on: $Panels"
    local x
    x=$(PanelText 1 | sed 's/^X=//')
    WaitFor 10 "the pen to draw on past x = $x" XPanelAtLeast $((x + 1))
    Log "the session went on after all: the pen draws on from x = $x"
    Send close
    ExpectEnded "WM_CLOSE after the session went on"
}

CaseWinebootEndSession() {
    StartXSession 1280x1024x24
    StartGraphpen
    ChooseCurve 1
    timeout 30 wineboot --end-session >"$WorkDir/wineboot.log" 2>&1 ||
        Fail "wineboot --end-session failed: $(cat "$WorkDir/wineboot.log")"
    ExpectEnded "wineboot --end-session"
}

CaseCloseFromOutside() {
    StartXSession 1280x1024x24
    local state
    for state in at-rest drawing help menu; do
        StartGraphpen
        OpenWith "$state"
        Send close
        ExpectEnded "WM_CLOSE from another program ($state)"
    done
}

# ReadParts: Parts is what form_messenger says of the status bar's part rectangles.
ReadParts() {
    Send parts
    Parts=$Sent
}

# ExpectPartsWithinBar HOW: every part's rectangle of the latest Parts runs left to right and
# ends within the bar.
ExpectPartsWithinBar() {
    local bad
    bad=$(awk '$1 == "bar" { width = $2 }
        $1 == "part" && ($5 < $3 || $3 < 0 || $5 > width) { print "part " $2 ": " $3 " to " $5 }
        ' <<<"$Parts")
    [ -z "$bad" ] || Fail "$1: parts out of the bar:"$'\n'"$bad"$'\n'"$Parts"
    Log "$1: $(tr '\n' ' ' <<<"$Parts")"
}

# WindowSpans WIDTH HEIGHT: the window rectangle, read now, is at least that large.
WindowSpans() {
    ReadPanels || return 1
    local size
    read -ra size <<<"$(PanelValue window | cut -d' ' -f3-)"
    [ "${size[0]}" -ge "$1" ] && [ "${size[1]}" -ge "$2" ]
}

# WindowIs WIDTH HEIGHT: the window rectangle, read now, is that size.
WindowIs() {
    ReadPanels && [ "$(PanelValue window | cut -d' ' -f3-)" = "$1 $2" ]
}

# SizedTo CHECK WIDTH HEIGHT: the window is asked for that size until CHECK holds of it.
SizedTo() {
    Send resize "$2" "$3" && "$1" "$2" "$3"
}

# On a screen of 640 x 480 the window starts larger than the screen, at its own 747 x 544.
CaseNarrowAndHuge() {
    StartXSession 640x480x24
    StartGraphpen
    WaitFor 10 "a window larger than the 640 x 480 screen" WindowSpans 641 481
    ReadParts
    ExpectPartsWithinBar "a window of $(PanelValue window | cut -d' ' -f3- | tr ' ' x)"
    WaitFor 10 "a window 200 px wide" SizedTo WindowIs 200 400
    ReadParts
    ExpectPartsWithinBar "a window of 200 x 400"
    # The system keeps a window a program sizes within its largest tracking size, a little
    # larger than the screen.
    Send resize 2400 1600
    WaitFor 10 "a window larger than the screen again" WindowSpans 641 481
    ReadParts
    ExpectPartsWithinBar "a window of $(PanelValue window | cut -d' ' -f3- | tr ' ' x)"
}

# The "High Contrast Black" theme: the system colours as Windows sets them for it, by their names
# under HKCU\Control Panel\Colors.
declare -A HighContrast=([ButtonFace]="0 0 0" [ButtonText]="255 255 255" [Window]="0 0 0"
    [WindowText]="255 255 255" [Menu]="0 0 0" [MenuText]="255 255 255" [Hilight]="26 235 255"
    [HilightText]="0 0 0" [GrayText]="63 242 63" [ButtonHilight]="255 255 255"
    [ButtonShadow]="255 255 255" [ButtonDkShadow]="255 255 255" [ButtonLight]="255 255 255"
    [InfoWindow]="0 0 0" [InfoText]="255 255 255" [Scrollbar]="0 0 0" [ActiveTitle]="26 235 255"
    [TitleText]="0 0 0" [MenuBar]="0 0 0" [MenuHilight]="26 235 255" [Background]="0 0 0")

# Shoot NAME: a screenshot of the whole screen, in ShotFile.
Shoot() {
    ShotFile=$WorkDir/$1.png
    import -window root "$ShotFile"
}

# Hex "R G B": the colour as ImageMagick's #RRGGBB.
Hex() {
    local rgb
    read -ra rgb <<<"$1"
    printf '#%02X%02X%02X' "${rgb[@]}"
}

# PixelsOf COLOUR LEFT TOP WIDTH HEIGHT: how many of the latest shot's pixels in the rectangle
# are exactly COLOUR.
PixelsOf() {
    convert "$ShotFile" -crop "${4}x${5}+$2+$3" +repage \( +clone -fill "$1" -colorize 100 \) \
        -compose difference -composite -colorspace Gray -threshold 0 -negate \
        -format '%[fx:round(mean*w*h)]' info:
}

# ShareOf COLOUR LEFT TOP WIDTH HEIGHT: the share of them, in whole per cent.
ShareOf() {
    echo $(($(PixelsOf "$@") * 100 / ($4 * $5)))
}

# Contrast "R G B": the contrast of the colour against white, as WCAG defines it, to two places.
Contrast() {
    awk -v rgb="$1" 'function lin(c) {
            c /= 255
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4
        }
        BEGIN {
            split(rgb, c, " ")
            printf "%.2f", 1.05 / (0.2126 * lin(c[1]) + 0.7152 * lin(c[2]) + 0.0722 * lin(c[3]) + 0.05)
        }'
}

# The trail colours the curves are drawn in, as the core gives them: red, green, blue, purple.
readonly TrailColours=("255 0 0" "0 128 0" "0 0 255" "128 0 128")

CaseHighContrast() {
    StartXSession 1280x1024x24
    local name
    for name in "${!HighContrast[@]}"; do
        SetRegistryValue 'HKCU\Control Panel\Colors' "$name" REG_SZ "${HighContrast[$name]}"
    done
    # Windows draws the controls in the classic style, in the system colours, while a
    # high-contrast theme is on; Wine's own visual style would stay.
    SetRegistryValue 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' \
        ThemeActive REG_SZ 0
    StartGraphpen
    local curve colour ratio bar face text
    for curve in 1 2 3 4; do
        colour=${TrailColours[curve - 1]}
        ratio=$(Contrast "$colour")
        awk -v r="$ratio" 'BEGIN { exit r >= 3 ? 0 : 1 }' ||
            Fail "curve $curve's colour $colour has a contrast of $ratio : 1 on white"
        ChooseCurve "$curve"
        WaitFor 10 "dots of curve $curve" TrailColourShows "$(Hex "$colour")"
        Log "curve $curve: $(Hex "$colour") dots, $ratio : 1 against the white paper"
    done
    Shoot drawn
    local paper
    paper=$(ShareOf '#FFFFFF' "$ClientLeft" "$ClientTop" "$ClientWidth" $((ClientHeight - BarHeight)))
    [ "$paper" -ge 90 ] || Fail "only $paper % of the drawing is white paper"
    # The bar below its top edge and above its bottom one, left of the size grip.
    bar=("$ClientLeft" $((ClientTop + ClientHeight - BarHeight + 3)) $((ClientWidth - 30)) \
        $((BarHeight - 6)))
    face=$(ShareOf "$(Hex "${HighContrast[ButtonFace]}")" "${bar[@]}")
    text=$(ShareOf "$(Hex "${HighContrast[ButtonText]}")" "${bar[@]}")
    [ "$face" -ge 60 ] || Fail "only $face % of the status bar is the theme's button face"
    [ "$text" -ge 1 ] || Fail "no text of the status bar in the theme's button text"
    Log "white paper $paper %; the status bar $face % button face, $text % button text"
    xdotool mousemove $((ClientLeft + 200)) $((ClientTop + 150)) click 3
    WaitFor 10 "the popup menu" PopupIsOpen
    PopupWindow || Fail "no popup window"
    Shoot menu
    local menu
    menu=$(ShareOf "$(Hex "${HighContrast[Menu]}")" $((PopupLeft + 3)) $((PopupTop + 3)) 60 60)
    [ "$menu" -ge 50 ] || Fail "only $menu % of the menu is the theme's menu colour"
    Log "the menu $menu % in the theme's menu colour"
    xdotool key Escape
}

# TrailColourShows COLOUR: a fresh shot of the drawing area shows at least 20 pixels of COLOUR.
TrailColourShows() {
    Shoot trail
    [ "$(PixelsOf "$1" "$ClientLeft" "$ClientTop" "$ClientWidth" $((ClientHeight - BarHeight)))" \
        -ge 20 ]
}

# PenExtent BAR: the width and height of what the latest shot shows of the drawing area above a
# bar of BAR px but the white paper and the red dots: the pen.
PenExtent() {
    convert "$ShotFile" -crop "${ClientWidth}x$((ClientHeight - $1))+$ClientLeft+$ClientTop" \
        +repage -fill white -opaque '#FF0000' -trim -format '%w %h' info:
}

# ClearColumnFrom X HEIGHT: the first column from X on whose left neighbour holds no red pixel
# of the drawing area on the latest shot, so that a rectangle starting there cuts no dot.
ClearColumnFrom() {
    local x=$1
    while [ "$(PixelsOf '#FF0000' $((x - 1)) "$ClientTop" 1 "$2")" -gt 0 ]; do
        x=$((x + 1))
    done
    echo "$x"
}

CaseDensityChange() {
    StartXSession 1600x1200x24
    StartGraphpen
    ChooseCurve 1
    Activate
    xdotool type --delay 40 rr
    WaitFor 20 "the pen past x = 60" XPanelAtLeast 60
    Shoot before
    local window changedAt pen
    read -ra pen <<<"$(PenExtent "$BarHeight")"
    read -ra window <<<"$(PanelValue window)"
    Send dpi 144 "${window[0]}" "${window[1]}" $((window[0] + 1120)) $((window[1] + 816))
    ReadPanels || Fail "cannot read the status bar: $Panels"
    changedAt=$(PanelText 1 | sed 's/^X=//')
    Expect "the window rectangle" "$(PanelValue window)" "${window[0]} ${window[1]} 1120 816"
    Expect "the status bar's height" "$(PanelValue bar)" 29
    Expect "the parts' edges" "$(PanelValue edges)" "450 555 660 765 -1"
    WaitUntilFramed 10
    ExpectClientAsOnScreen
    Log "at 144 dpi from x = $changedAt: window $(PanelValue window), bar $(PanelValue bar)," \
        "edges $(PanelValue edges)"
    # The dots drawn from here on, right of where the pen was when the density changed.
    WaitFor 20 "the pen past x = $((changedAt + 150))" XPanelAtLeast $((changedAt + 150))
    Shoot screen
    local left
    left=$(ClearColumnFrom $((ClientLeft + (changedAt + 10) * 3 / 2)) $((ClientHeight - 29)))
    "$DensityCheck" "$ShotFile" "$left" "$ClientTop" $((ClientLeft + ClientWidth - left)) \
        $((ClientHeight - 29)) 2 ||
        Fail "after the change to 144 dpi the dots or the pen are wrong"
    ExpectNear "the pen's extent at 144 dpi" "$(PenExtent 29)" \
        "$((pen[0] * 3 / 2)) $((pen[1] * 3 / 2))" 2
    Log "the pen ${pen[0]} x ${pen[1]} px at 96 dpi, $(PenExtent 29 | tr ' ' x) at 144 dpi"
    Send dpi 96 "${window[0]}" "${window[1]}" $((window[0] + 747)) $((window[1] + 544))
    ReadPanels || Fail "cannot read the status bar: $Panels"
    Expect "the window rectangle back at 96 dpi" "$(PanelValue window)" \
        "${window[0]} ${window[1]} 747 544"
    Expect "the status bar's height back at 96 dpi" "$(PanelValue bar)" "$BarHeight"
    Expect "the parts' edges back at 96 dpi" "$(PanelValue edges)" "300 370 440 510 -1"
    Log "back at 96 dpi: window $(PanelValue window), bar $(PanelValue bar)"
}

Main() {
    local function
    case $Case in
    end-session) function=CaseEndSession ;;
    wineboot-end-session) function=CaseWinebootEndSession ;;
    close-from-outside) function=CaseCloseFromOutside ;;
    high-contrast) function=CaseHighContrast ;;
    narrow-and-huge) function=CaseNarrowAndHuge ;;
    density-change) function=CaseDensityChange ;;
    *) echo "unknown case $Case; see the usage at the top of $0" >&2 && exit 2 ;;
    esac
    BeginWineSession "e2e.windows.faults $Case" "$PreparedPrefix"
    RequireBuilt "$Graphpen" "$PanelReader" "$Messenger"
    RequireTools "${WineSessionTools[@]}" convert=imagemagick wineboot=wine
    InEnglish
    "$function"
    Log PASS
}

Main
