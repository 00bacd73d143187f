#!/usr/bin/env bash
# The Windows program's packages under Wine, each case on a private X server with openbox in a
# Wine prefix of its own. One case a run:
#
#   build     cpack makes the installer and the archive of this version, and an installer of an
#             older one, into PACKAGES; the installer asks for no administrator rights
#   install   a silent install puts the program in the user's programs folder, a shortcut in the
#             user's Start menu and an entry among the installed apps with its name, publisher,
#             version, icon, size and uninstaller; the shortcut's target draws the sine; a silent
#             uninstall then leaves the prefix as it was before the install
#   upgrade   this version installed over the older one leaves one entry, one copy and one
#             shortcut, and none of the older one's files that this one lacks; its uninstall
#             leaves the prefix as it was before the first install
#   archive   the archive holds the program, the README and the licence in one folder, and the
#             program unpacked from it starts
#
# Usage: package_test.sh CASE --packages PACKAGES --version VERSION --prefix PREPARED
#            [--cpack CPACK --config CPACK_CONFIG] [--reader SHORTCUT_READER.exe]
# The build case needs --cpack and --config, the install and upgrade cases --reader. PREPARED is
# a Wine prefix that is made if missing and copied for the run. Set GRAPHPEN_E2E_KEEP=1 to keep
# the listings, the screenshots and the logs.
set -euo pipefail

# The sources nested in wine_session.sh are resolved from its folder too.
# shellcheck source-path=SCRIPTDIR/../windows/e2e
# shellcheck source=../windows/e2e/wine_session.sh
source "$(dirname "$0")/../windows/e2e/wine_session.sh"

readonly Case=$1
shift
Packages='' Version='' PreparedPrefix='' Cpack='' CpackConfig='' ShortcutReader=''
declare -A OptionVariables=([--packages]=Packages [--version]=Version [--prefix]=PreparedPrefix
    [--cpack]=Cpack [--config]=CpackConfig [--reader]=ShortcutReader)
ParseOptions "$@"

readonly OlderVersion=0.0.1 OlderOnlyFile=CHANGES.txt
readonly Publisher="The graphpen developers"
readonly UninstallKey='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\graphpen'
SourceDir=$(dirname "$0")/../..
readonly SourceDir
readonly BarHeight=19

# A shortcut must not reach the desktop's own menu outside the prefix.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

# BeginPackageSession: a Wine session of the run's own, whose menu entries, were Wine to make
# any, would stay in its work folder.
BeginPackageSession() {
    BeginWineSession package.Windows "$PreparedPrefix"
    export XDG_DATA_HOME=$WorkDir/data
    RequireTools "${WineSessionTools[@]}" winepath=wine iconv=libc-bin cmake=cmake
}

Installer() {
    echo "$Packages/$1/graphpen-$2-setup.exe"
}

Archive() {
    echo "$Packages/current/graphpen-$Version-windows-x64.zip"
}

# WindowsVariable NAME: the value of a Windows environment variable in the prefix.
WindowsVariable() {
    wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'
}

# UnixPath WINDOWS_PATH: where the prefix keeps it.
UnixPath() {
    winepath -u "$1" 2>/dev/null
}

# Sets the places a per-user install uses, in Windows' terms and, with Unix in the name, the
# prefix's.
FindUserFolders() {
    local localAppData appData
    localAppData=$(WindowsVariable LOCALAPPDATA)
    appData=$(WindowsVariable APPDATA)
    if [ -z "$localAppData" ] || [ -z "$appData" ]; then
        Fail "Wine names no user folders"
    fi
    InstallDir="$localAppData\\Programs\\graphpen"
    Shortcut="$appData\\Microsoft\\Windows\\Start Menu\\Programs\\graphpen.lnk"
    UnixInstallDir=$(UnixPath "$InstallDir")
    UnixShortcut=$(UnixPath "$Shortcut")
}

# Snapshot NAME: every file and folder of the prefix's drive C and the user's registry, to compare
# with another snapshot. Wine itself changes neither across an install, a run of the program and
# a restart, so every difference is the packages'.
Snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -print | LC_ALL=C sort) >"$WorkDir/$1.files"
    wine reg export HKCU "$WorkDir/$1.reg.utf16" /y >/dev/null 2>&1 ||
        Fail "could not export the user's registry"
    iconv -f UTF-16 -t UTF-8 "$WorkDir/$1.reg.utf16" | tr -d '\r' >"$WorkDir/$1.reg"
}

# SameAsSnapshot NAME: the prefix holds nothing that snapshot NAME lacks, nor lacks anything it
# held.
SameAsSnapshot() {
    Snapshot after
    local files registry
    files=$(diff "$WorkDir/$1.files" "$WorkDir/after.files") || true
    registry=$(diff "$WorkDir/$1.reg" "$WorkDir/after.reg") || true
    [ -z "$files" ] || Fail "the prefix's files differ from before the install:"$'\n'"$files"
    [ -z "$registry" ] ||
        Fail "the user's registry differs from before the install:"$'\n'"$registry"
    Log "the prefix's files and the user's registry are as before the install"
}

# Install INSTALLER: a silent install, as a deployment tool runs it.
Install() {
    RunSaying 0 wine "$1" /S
    Log "installed $(basename "$1") silently"
}

# The values of the installed apps' entry, by name, as ReadEntry read them last.
declare -A Entry=()
ReadEntry() {
    local listing name type value
    Entry=()
    listing=$(wine reg query "$UninstallKey" 2>/dev/null | tr -d '\r') || return 1
    while read -r name type value; do
        [[ "$type" == REG_* ]] && Entry[$name]=$value
    done <<<"$listing"
    [ ${#Entry[@]} -gt 0 ]
}

ExpectValue() {
    [ "${Entry[$1]:-}" = "$2" ] || Fail "the installed apps' entry has $1 '${Entry[$1]:-}'," \
        "'$2' expected"
}

# CheckEntry VERSION: the installed apps' entry as the apps list reads it.
CheckEntry() {
    ReadEntry || Fail "no entry under $UninstallKey"
    ExpectValue DisplayName graphpen
    ExpectValue Publisher "$Publisher"
    ExpectValue DisplayVersion "$1"
    ExpectValue DisplayIcon "$InstallDir\\graphpen.exe,0"
    ExpectValue InstallLocation "$InstallDir"
    ExpectValue UninstallString "\"$InstallDir\\Uninstall.exe\""
    ExpectValue QuietUninstallString "\"$InstallDir\\Uninstall.exe\" /S"
    ExpectValue Readme "$InstallDir\README.md"
    ExpectValue NoModify 0x1
    ExpectValue NoRepair 0x1
    # Today's date, or yesterday's when the day changed since the install.
    case ${Entry[InstallDate]:-} in
    "$(date +%Y%m%d)" | "$(date -d yesterday +%Y%m%d)") ;;
    *) Fail "the entry's InstallDate is '${Entry[InstallDate]:-}', not YYYYMMDD of today" ;;
    esac
    # In KiB, within one of what the folder's files hold.
    local size actual
    size=$(find "$UnixInstallDir" -type f -printf '%s\n' |
        awk '{ sum += $1 } END { print int(sum / 1024) }')
    actual=$((Entry[EstimatedSize]))
    if [ $((actual - size)) -gt 1 ] || [ $((size - actual)) -gt 1 ]; then
        Fail "the entry's EstimatedSize is $actual KiB, the folder holds $size KiB"
    fi
    # Per user: nothing under the machine's key.
    if wine reg query "${UninstallKey/HKCU/HKLM}" >/dev/null 2>&1; then
        Fail "the install wrote the machine's uninstall key"
    fi
    local listed
    listed=$(wine uninstaller --list 2>/dev/null | tr -d '\r' | grep -c '|||graphpen$') || true
    [ "$listed" -eq 1 ] || Fail "the installed apps list shows graphpen $listed times"
    Log "the installed apps list shows graphpen $1 by $Publisher, ${actual} KiB, its icon," \
        "uninstaller and silent uninstaller, neither to modify nor to repair"
}

# CheckInstalledFiles: the install folder holds the program, the README, the licence and the
# uninstaller, and the Start menu the shortcut, once each in the whole prefix.
CheckInstalledFiles() {
    local held expected
    held=$(cd "$UnixInstallDir" 2>/dev/null && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort) ||
        Fail "nothing at $InstallDir"
    expected=$(printf '%s\n' LICENSE README.md Uninstall.exe graphpen.exe)
    [ "$held" = "$expected" ] ||
        Fail "$InstallDir holds"$'\n'"$held"$'\n'"instead of"$'\n'"$expected"
    [ -f "$UnixShortcut" ] || Fail "no shortcut at $Shortcut"
    local copies shortcuts
    copies=$(find "$WINEPREFIX/drive_c" -iname graphpen.exe | wc -l)
    shortcuts=$(find "$WINEPREFIX/drive_c" -iname 'graphpen*.lnk' | wc -l)
    [ "$copies" -eq 1 ] || Fail "the prefix holds $copies copies of graphpen.exe"
    [ "$shortcuts" -eq 1 ] || Fail "the prefix holds $shortcuts shortcuts to graphpen"
    Log "one copy in $InstallDir, one shortcut at $Shortcut"
}

# ShortcutTarget: sets Target to the program the Start menu's shortcut starts, as the shell reads
# it, and checks that the shortcut shows the program's icon.
ShortcutTarget() {
    local said
    said=$(wine "$ShortcutReader" "$Shortcut" 2>"$WorkDir/shortcut_reader.log" | tr -d '\r') ||
        Fail "shortcut_reader could not read $Shortcut: $(cat "$WorkDir/shortcut_reader.log")"
    Target=$(sed -n 's/^target //p' <<<"$said")
    [ "$Target" = "$InstallDir\\graphpen.exe" ] ||
        Fail "the shortcut starts '$Target', $InstallDir\\graphpen.exe expected:"$'\n'"$said"
    local icon
    icon=$(sed -n 's/^icon //p' <<<"$said")
    [ "$icon" = "$InstallDir\\graphpen.exe,0" ] ||
        Fail "the shortcut's icon is '$icon', the program's first expected"
    grep -qx 'icon-found 1' <<<"$said" ||
        Fail "the shortcut's icon is not in $InstallDir\\graphpen.exe"
    Log "the shortcut starts $Target with its icon"
}

# DrawsSine PROGRAM: the program starts, f=Sin(x) from the right-click menu leaves red dots,
# and Alt+F4 ends it with status 0.
DrawsSine() {
    StartWineProgram "$1"
    WaitForWindow "$StartTimeout" Form1
    WaitUntilFramed 10
    ChooseCurve 1
    WaitFor 20 "the sine's red dots" TrailHasDots 20 "$ClientLeft" "$ClientTop" "$ClientWidth" \
        $((ClientHeight - BarHeight))
    Log "the program draws the sine: $(RedPixels "$ClientLeft" "$ClientTop" "$ClientWidth" \
        $((ClientHeight - BarHeight))) red pixels"
    CloseGraphpen
}

NothingInstalled() {
    ! wine reg query "$UninstallKey" >/dev/null 2>&1 && [ ! -e "$UnixInstallDir" ] &&
        [ ! -e "$UnixShortcut" ]
}

# Uninstall: the entry's silent uninstaller, as a deployment tool runs it. It hands over to a
# copy of itself and returns at once, so the wait is for what it removes.
Uninstall() {
    local quiet=${Entry[QuietUninstallString]}
    local program=${quiet#\"}
    program=${program%%\"*}
    RunSaying 0 wine "$program" /S
    WaitFor 30 "the uninstaller to remove the program, its entry and its shortcut" NothingInstalled
    Log "uninstalled silently"
}

WineHasEnded() {
    timeout 1 wineserver -w >/dev/null 2>&1
}

# Restart: every Wine process of the prefix ends, then Wine starts the prefix as Windows starts,
# which deletes what was left for the next start, such as the uninstaller's copy of itself.
Restart() {
    WaitFor 30 "Wine to end its processes" WineHasEnded
    timeout 60 wineboot -r >"$WorkDir/wineboot.log" 2>&1 ||
        Fail "wineboot -r failed: $(cat "$WorkDir/wineboot.log")"
    WaitFor 30 "Wine to end its processes after the restart" WineHasEnded
}

CaseBuild() {
    BeginSession package.Windows "${GRAPHPEN_E2E_KEEP:-0}"
    [ -x "$Cpack" ] || Fail "cpack is missing at '$Cpack'; install the Debian package cmake"
    RequireTools makensis=nsis
    rm -rf "$Packages"
    "$Cpack" --config "$CpackConfig" -G "NSIS;ZIP" -B "$Packages/current" \
        >"$WorkDir/cpack.log" 2>&1 || Fail "cpack failed; its log:" "$(cat "$WorkDir/cpack.log")"
    # The older version also carries a file that this one lacks, which must not outlive it.
    mkdir "$WorkDir/older-only"
    echo "what changed in $OlderVersion" >"$WorkDir/older-only/$OlderOnlyFile"
    "$Cpack" --config "$CpackConfig" -G NSIS -D CPACK_PACKAGE_VERSION=$OlderVersion \
        -D "CPACK_INSTALLED_DIRECTORIES=$WorkDir/older-only;." \
        -B "$Packages/older" >>"$WorkDir/cpack.log" 2>&1 ||
        Fail "cpack failed for version $OlderVersion; its log:" "$(cat "$WorkDir/cpack.log")"
    local package
    for package in "$(Installer current "$Version")" "$(Archive)" \
        "$(Installer older $OlderVersion)"; do
        [ -f "$package" ] || Fail "cpack wrote no $package; its log:" "$(cat "$WorkDir/cpack.log")"
        Log "built $(basename "$package"), $(stat -c %s "$package") bytes"
    done
    # Windows shows no elevation prompt only for a program whose manifest asks for none.
    grep -aq 'requestedExecutionLevel level="asInvoker"' "$(Installer current "$Version")" ||
        Fail "the installer's manifest asks for more than the user's rights"
}

CaseInstall() {
    BeginPackageSession
    StartXSession 1280x1024x24
    FindUserFolders
    Snapshot before
    Install "$(Installer current "$Version")"
    CheckInstalledFiles
    CheckEntry "$Version"
    ShortcutTarget
    DrawsSine "$Target"
    Uninstall
    Restart
    SameAsSnapshot before
}

CaseUpgrade() {
    BeginPackageSession
    StartXSession 1280x1024x24
    FindUserFolders
    Snapshot before
    Install "$(Installer older $OlderVersion)"
    CheckEntry $OlderVersion
    [ -f "$UnixInstallDir/$OlderOnlyFile" ] ||
        Fail "the older version did not install its $OlderOnlyFile"
    Install "$(Installer current "$Version")"
    CheckInstalledFiles
    CheckEntry "$Version"
    Uninstall
    Restart
    SameAsSnapshot before
}

CaseArchive() {
    BeginPackageSession
    local folder=graphpen-$Version-windows-x64 held expected
    mkdir "$WorkDir/unpacked"
    (cd "$WorkDir/unpacked" && cmake -E tar xf "$(Archive)") || Fail "cannot unpack $(Archive)"
    held=$(cd "$WorkDir/unpacked" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
    expected=$(printf '%s\n' "$folder" "$folder/LICENSE" "$folder/README.md" "$folder/graphpen.exe")
    [ "$held" = "$expected" ] ||
        Fail "the archive holds"$'\n'"$held"$'\n'"instead of"$'\n'"$expected"
    local document
    for document in README.md LICENSE; do
        cmp -s "$SourceDir/$document" "$WorkDir/unpacked/$folder/$document" ||
            Fail "the archive's $document is not the repository's"
    done
    StartXSession 1280x1024x24
    StartWineProgram "$WorkDir/unpacked/$folder/graphpen.exe"
    WaitForWindow "$StartTimeout" Form1
    Log "the unpacked program shows its window Form1"
    CloseGraphpen
}

case $Case in
build) CaseBuild ;;
install) CaseInstall ;;
upgrade) CaseUpgrade ;;
archive) CaseArchive ;;
*) Fail "unknown case '$Case'; see the usage at the top of $0" ;;
esac
Log PASS
