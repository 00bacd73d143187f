# shellcheck shell=bash
# The Debian packages graphpen needs, and a way to install the missing ones. Sourced, not run.

# The lists are read by the scripts that source this.
# shellcheck disable=SC2034
BuildPackages=(cmake g++ make pkg-config qt6-base-dev libxcb1-dev libwayland-dev fonts-dejavu-core)
TestPackages=(lintian gdb groff-base clang-format clang-tidy shellcheck libgtest-dev libbenchmark-dev xvfb xauth openbox xdotool imagemagick x11-utils x11-xkb-utils wmctrl desktop-file-utils appstream dpkg-dev file libx11-dev libxdamage-dev clang libclang-rt-14-dev weston qt6-wayland dbus-x11 at-spi2-core python3-pyatspi qt6-gtk-platformtheme sway grim wtype jq locales)
# The Windows program: cross-built with mingw-w64 (the POSIX thread model) by the `windows`
# preset, which builds with Ninja, its icon with ImageMagick, its installer with NSIS and its
# tests with GoogleTest's sources, and run under 64-bit Wine. Its tests under Wine also make a
# Russian locale from the sources in locales.
WindowsPackages=(g++-mingw-w64-x86-64-posix ninja-build googletest wine wine64 imagemagick nsis)

# Installs those of the given packages that are not installed yet; apt-get update runs only
# when something is missing.
EnsurePackages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local asRoot=()
    if [ "$(id -u)" -ne 0 ]; then
        asRoot=(sudo)
    fi
    echo "graphpen: installing ${missing[*]}" >&2
    "${asRoot[@]}" apt-get update
    "${asRoot[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
