#!/usr/bin/env bash
# Every C++ source and header of the project is formatted as .clang-format says.
# Usage: clang_format.sh ROOT
set -euo pipefail
cd "$1"
# shellcheck source=project_files.sh
source tests/static/project_files.sh

mapfile -t files < <(ProjectFiles '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || { echo "clang-format: no C++ files found" >&2; exit 1; }
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "clang-format: run clang-format -i on the files above" >&2
    exit 1
fi
echo "clang-format: ${#files[@]} files formatted"
