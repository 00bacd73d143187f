# shellcheck shell=bash
# ProjectFiles PATTERN...: the project's files whose paths match one of the patterns ('*.cpp',
# or '.' for all), one a line, relative to the current folder (the project's root). In a git
# checkout, files not committed yet count too, so that a check sees a new file before its
# commit, and what .gitignore leaves out (build/) does not; outside one, every file but those
# under build/.
ProjectFiles() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard -- "$@" | sort -u |
            while IFS= read -r file; do
                [ ! -f "$file" ] || echo "$file"
            done
        return
    fi
    local file pattern
    find . -path ./build -prune -o -type f -print | sed 's|^\./||' | sort |
        while IFS= read -r file; do
            for pattern in "$@"; do
                # shellcheck disable=SC2053
                if [ "$pattern" = . ] || [[ $file == $pattern ]]; then
                    echo "$file"
                    break
                fi
            done
        done
}
