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
# PanelReader must name tests/windows/panel_reader.exe of the cross build. Globals it sets:
# WINEPREFIX, Panels, PopupLeft, PopupTop, and those of tests/x11_session.sh.

# shellcheck source=../../x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../x11_session.sh"
# shellcheck source=../../../tools/wine_prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/wine_prefix.sh"

# shellcheck disable=SC2034 # for the sourcing script's RequireTools
readonly WineSessionTools=("${XSessionTools[@]}" wine=wine wineserver=wine
    import=imagemagick)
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
    trap 'EndWine; EndSession' EXIT
    MakeWinePrefix "$2" || Fail "no Wine prefix to copy"
    CopyWinePrefix "$2" "$WorkDir/wine"
    export WINEPREFIX=$WorkDir/wine
}

# EndWine: the prefix's wineserver ends every Wine process of the run, the program's included,
# and the services Wine started for it.
EndWine() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    timeout 10 wineserver -k >/dev/null 2>&1 || true
    timeout 10 wineserver -w >/dev/null 2>&1 || true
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

# ChangeSpeed COMMAND...: as in tests/x11_session.sh, but the speed panel is read as text.
ChangeSpeed() {
    ReadPanels || Fail "cannot read the status bar: $Panels"
    local before
    before=$(PanelText 3)
    "$@"
    WaitFor 10 "the speed panel to change from $before after $*" PanelShowsNot 3 "$before"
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
