# shellcheck shell=bash
# Private Wine prefixes for graphpen's Windows program: made once with wineboot and kept, copied
# for a run that must start from a prefix of its own, and the processes of one found and ended.
# Sourced, not run; never touches the user's ~/.wine.

# No Wine debug channels on the programs' output; no Mono or Gecko to install.
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='

# InPrefixWithoutDisplay PREFIX COMMAND...: COMMAND with WINEPREFIX set and no display named.
InPrefixWithoutDisplay() {
    WINEPREFIX=$1 env -u DISPLAY -u WAYLAND_DISPLAY "${@:2}"
}

# MakeWinePrefix PREFIX: makes the prefix unless it is made already; under a lock, since CTest
# starts many tests at the same moment. It counts as made once its wineserver has written the
# registry and ended. wineboot runs without any display, which it would show its window on. A
# program that crashes in it ends with Wine's backtrace on its standard error, instead of
# waiting in Wine's crash dialog for a user.
MakeWinePrefix() {
    local prefix lock
    prefix=$(realpath -m "$1")
    mkdir -p "$(dirname "$prefix")"
    exec {lock}>"$prefix.lock"
    flock "$lock"
    if [ ! -e "$prefix/made" ]; then
        rm -rf "$prefix"
        if ! { InPrefixWithoutDisplay "$prefix" wineboot -i &&
            InPrefixWithoutDisplay "$prefix" wine reg add 'HKCU\Software\Wine\WineDbg' \
                /v ShowCrashDialog /t REG_DWORD /d 0 /f &&
            InPrefixWithoutDisplay "$prefix" wineserver -w; } >"$prefix.log" 2>&1; then
            cat "$prefix.log" >&2
            echo "Wine prefix $prefix could not be made; its log is above" >&2
            exec {lock}>&-
            return 1
        fi
        # The user folders Wine links into the home folder become folders of the prefix.
        local folder
        for folder in "$prefix"/drive_c/users/*/*; do
            if [ -L "$folder" ]; then
                rm "$folder"
                mkdir "$folder"
            fi
        done
        touch "$prefix/made"
    fi
    exec {lock}>&-
}

# CopyWinePrefix MADE COPY: a prefix of its own for one run. Wine's own program files, which
# nothing writes after wineboot, are hard links into MADE; the registry and every other file
# are copies.
CopyWinePrefix() {
    local made=$1 copy=$2
    if ! cp -al "$made" "$copy" 2>/dev/null; then
        rm -rf "$copy"
        cp -a "$made" "$copy"
        return
    fi
    (cd "$made" && find . -type f ! -iname '*.dll' ! -iname '*.exe' ! -iname '*.drv' \
        ! -iname '*.sys' ! -iname '*.nls' -print0 |
        xargs -0 cp -p --remove-destination --parents -t "$copy")
}

# PrefixPids: the processes of the prefix WINEPREFIX names, which all carry it in their
# environment.
PrefixPids() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        if grep -qzx "WINEPREFIX=$WINEPREFIX" "$environ" 2>/dev/null; then
            echo "$pid"
        fi
    done
}

# EndWinePrefix: the wineserver of the prefix WINEPREFIX names ends every Wine process of it,
# a program's included, and the services Wine started for it.
EndWinePrefix() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    timeout 10 wineserver -k >/dev/null 2>&1 || true
    timeout 10 wineserver -w >/dev/null 2>&1 || true
}
