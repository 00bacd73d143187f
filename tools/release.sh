#!/usr/bin/env bash
# Builds graphpen's packages into dist/: the Debian package from a Linux release tree, as the
# README's Install section builds it, and the Windows program's installer and portable archive
# from a cross build with the `windows` preset; then SHA256SUMS beside them.
#
# Usage: bash tools/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
# Besides the two builds' packages, what cpack's Debian generator runs: dpkg-shlibdeps and file.
EnsurePackages "${BuildPackages[@]}" "${WindowsPackages[@]}" dpkg-dev file

readonly Dist=dist
jobs=$(nproc)

# Package TREE GENERATORS: cpack in the build tree, its packages moved into dist/.
Package() {
    local tree=$1 generators=$2 out
    out=$tree/release-packages
    rm -rf "$out"
    (cd "$tree" && cpack -G "$generators" -B "$PWD/release-packages")
    find "$out" -maxdepth 1 -type f -name 'graphpen*' -exec mv -t "$Dist" {} +
    rm -rf "$out"
}

rm -rf "$Dist"
mkdir "$Dist"

cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/package -j "$jobs"
Package build/package DEB

cmake --preset windows -B build/package-windows -DBUILD_TESTING=OFF
cmake --build build/package-windows -j "$jobs"
Package build/package-windows "NSIS;ZIP"

(cd "$Dist" && sha256sum graphpen* >SHA256SUMS)
echo
echo "graphpen: the packages and their SHA-256 sums are in $PWD/$Dist:"
ls -l "$Dist"
