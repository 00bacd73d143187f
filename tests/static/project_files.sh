# shellcheck shell=bash
# ProjectFiles PATTERN...: the project's files whose paths match one of the git pathspecs, one a
# line, relative to the current folder (the project's root). Files not committed yet count too,
# so that a check sees a new file before its commit; what .gitignore leaves out (build/) does not.
ProjectFiles() {
    git ls-files --cached --others --exclude-standard -- "$@" | sort -u |
        while IFS= read -r file; do
            [ ! -f "$file" ] || echo "$file"
        done
}
