#!/usr/bin/env bash
# Every test of the build carries one of the labels that `ctest -L` selects by, so that the quick
# loop and the full command between them run everything.
# Usage: every_test_labelled.sh CTEST BUILD_DIR
set -euo pipefail
readonly Ctest=$1 BuildDir=$2

unlabelled=$("$Ctest" --test-dir "$BuildDir" -N -LE '^(unit|widget|e2e|script|soak|package|static)$' |
    sed -n 's/^ *Test *#[0-9]*: //p')
if [ -n "$unlabelled" ]; then
    echo "tests without a label of unit, widget, e2e, script, soak, package or static:" >&2
    echo "$unlabelled" >&2
    exit 1
fi
echo "every test carries a label"
