#!/usr/bin/env bash
# Every shell script of the project passes shellcheck: those ending in .sh, and those without
# the extension that start with a shell's #! line.
# Usage: shellcheck.sh ROOT
set -euo pipefail
cd "$1"
# shellcheck source=project_files.sh
source tests/static/project_files.sh

IsShellScript() {
    case $1 in
    *.sh) return 0 ;;
    esac
    head -n 1 "$1" | grep -qE '^#!.*\b(ba)?sh\b'
}

scripts=()
while IFS= read -r file; do
    if IsShellScript "$file"; then
        scripts+=("$file")
    fi
done < <(ProjectFiles .)
[ ${#scripts[@]} -gt 0 ] || { echo "shellcheck: no shell scripts found" >&2; exit 1; }
shellcheck "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
