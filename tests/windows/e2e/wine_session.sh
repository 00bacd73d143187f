# shellcheck shell=bash
# The Windows program under Wine on a private X server with openbox, in a Wine prefix of the
# run's own, for the scripts of this folder; on top of tests/x11_session.sh (which this sources).
# Sourced, not run.
#
#   source tests/windows/e2e/wine_session.sh
#   BeginWineSession e2e.windows "$PreparedPrefix"   # copies it into the work folder
#   StartXSession 1280x1024x24
#   StartWineProgram "$Graphpen"                     # graphpen.exe under Wine
#   WaitForWindow 30 Form1
#   ReadPanels && PanelText 3                        # what the status bar shows
#
# PanelReader must name tests/windows/panel_reader.exe of the cross build, and Graphpen the
# program for StartGraphpen. Globals it sets: WINEPREFIX, Panels, PopupLeft, PopupTop, and those
# of tests/x11_session.sh.

# shellcheck source=../../x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../x11_session.sh"
# shellcheck source=../../../tools/wine_prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/wine_prefix.sh"

# shellcheck disable=SC2034 # for the sourcing script's RequireTools
readonly WineSessionTools=("${XSessionTools[@]}" wine=wine wineserver=wine
    import=imagemagick)
# Wine takes a few seconds to start in a fresh prefix, more on a loaded machine.
readonly StartTimeout=60
PanelReader=
Panels=
# For the sourcing script, set by PopupWindow.
# shellcheck disable=SC2034
PopupLeft='' PopupTop=''

# BeginWineSession TAG PREPARED: BeginSession, then a prefix of the run's own in the work folder,
# copied from PREPARED, which is made first if need be. Wine's processes of that prefix end with
# the session.
BeginWineSession() {
    BeginSession "$1" "${GRAPHPEN_E2E_KEEP:-0}"
    trap 'EndWinePrefix; EndSession' EXIT
    MakeWinePrefix "$2" || Fail "no Wine prefix to copy"
    CopyWinePrefix "$2" "$WorkDir/wine"
    export WINEPREFIX=$WorkDir/wine
}

# RequireBuilt FILE...: the programs of the cross build that the case runs are there.
RequireBuilt() {
    local file
    for file in "$@"; do
        [ -f "$file" ] || Fail "no $file; build it with: cmake --build --preset windows"
    done
}

# InEnglish: the program speaks English, unless a case asks for another language.
InEnglish() {
    export LANG=C.UTF-8
    unset LC_ALL LC_MESSAGES LANGUAGE
}

# SetRegistryValue KEY NAME TYPE DATA: a value in the run's registry, before the program starts.
SetRegistryValue() {
    wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >"$WorkDir/reg.log" 2>&1 ||
        Fail "could not set $1\\$2: $(cat "$WorkDir/reg.log")"
}

# StartWineProgram PROGRAM.exe [ARGUMENT...]: the program under Wine, its output in graphpen.log;
# ProgramPid is Wine's process for it, which owns its X windows.
StartWineProgram() {
    StartProgram "$WorkDir/graphpen.log" wine "$@"
}

# StartGraphpen: Graphpen under Wine, its window Form1 framed and its status bar answering
# panel_reader.
StartGraphpen() {
    # shellcheck disable=SC2154 # set by the sourcing script
    StartWineProgram "$Graphpen"
    WaitForWindow "$StartTimeout" Form1
    WaitUntilFramed 10
    WaitFor 10 "the status bar to answer panel_reader" ReadPanels
}

# CloseGraphpen: Alt+F4 ends the program with status 0.
CloseGraphpen() {
    CloseLikeUser 10
    [ "$ExitStatus" -eq 0 ] || Fail "the program exited with status $ExitStatus after Alt+F4"
    Log "closed with Alt+F4, exit status 0"
}

# ReadPanels: Panels is what panel_reader says of the window Form1; false when it cannot read it.
ReadPanels() {
    Panels=$(timeout 30 wine "$PanelReader" Form1 2>&1)
}

# ReadPanelsOver MILLISECONDS: ReadPanels, with the panels read twice that long apart.
ReadPanelsOver() {
    Panels=$(timeout 60 wine "$PanelReader" Form1 "$1" 2>&1)
}

# PanelText N [TAG]: the text of panel N in the latest Panels (TAG panel, earlier, later or tip).
PanelText() {
    sed -n "s/^${2:-panel} $1 //p" <<<"$Panels"
}

# PanelValue NAME: the rest of the line of Panels that starts with NAME (window, client, bar,
# edges, elapsed).
PanelValue() {
    sed -n "s/^$1 //p" <<<"$Panels"
}

PanelShows() {
    ReadPanels && [ "$(PanelText "$1")" = "$2" ]
}

PanelShowsNot() {
    ReadPanels && [ "$(PanelText "$1")" != "$2" ]
}

# XPanelAtLeast X: the X panel, read now, shows at least X.
XPanelAtLeast() {
    ReadPanels && [ "$(PanelText 1 | sed 's/^X=//')" -ge "$1" ]
}

# Expect WHAT ACTUAL EXPECTED
Expect() {
    [ "$2" = "$3" ] || Fail "$1 is \"$2\", \"$3\" expected; panel_reader said:"$'\n'"$Panels"
}

# Near ACTUAL EXPECTED TOLERANCE: whole numbers within TOLERANCE of each other.
Near() {
    local difference=$(($1 - $2))
    [ "${difference#-}" -le "$3" ]
}

# ExpectNear WHAT "A B ..." "E F ..." TOLERANCE: each number within TOLERANCE of its expected.
ExpectNear() {
    local actual expected i
    read -ra actual <<<"$2"
    read -ra expected <<<"$3"
    [ ${#actual[@]} -eq ${#expected[@]} ] || Fail "$1 is \"$2\", \"$3\" expected"
    for i in "${!expected[@]}"; do
        Near "${actual[i]}" "${expected[i]}" "$4" ||
            Fail "$1 is \"$2\", \"$3\" expected to within $4"
    done
}

# The client area panel_reader reports is the X window's, which openbox frames.
ExpectClientAsOnScreen() {
    MeasureWindow || Fail "the window lost its frame"
    Expect "the client area" "$(PanelValue client)" "$ClientWidth $ClientHeight"
}

# ChangeSpeed COMMAND...: as in tests/x11_session.sh, but the speed panel is read as text.
ChangeSpeed() {
    ReadPanels || Fail "cannot read the status bar: $Panels"
    local before
    before=$(PanelText 3)
    "$@"
    WaitFor 10 "the speed panel to change from $before after $*" PanelShowsNot 3 "$before"
}

# HelpWindowNamed TITLE: the program shows a window of that name.
HelpWindowNamed() {
    xdotool search --onlyvisible --pid "$ProgramPid" --name "^$1\$" >/dev/null
}

# PopupWindow: the visible window of the program that is not the main one, its geometry in
# PopupLeft and PopupTop.
PopupWindow() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$ProgramPid" 2>/dev/null); do
        [ "$window" != "$Wid" ] || continue
        local info
        info=$(xwininfo -id "$window")
        # shellcheck disable=SC2034 # read by the sourcing script
        PopupLeft=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
        # shellcheck disable=SC2034
        PopupTop=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
        return 0
    done
    return 1
}
