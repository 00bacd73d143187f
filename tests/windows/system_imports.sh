#!/usr/bin/env bash
# The Windows program is one file: its import table names only DLLs that Windows itself ships,
# none of the compiler's runtime (libstdc++, libgcc, winpthread) nor any other library.
# Usage: system_imports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
readonly Objdump=$1 Program=$2

# Windows' own DLLs that a desktop program of this kind may link, in lower case.
declare -A SystemDlls=()
for dll in kernel32 user32 gdi32 comctl32 msimg32 msvcrt advapi32 shell32 ole32 oleaut32 uxtheme \
    dwmapi shcore imm32 version winmm; do
    SystemDlls[$dll.dll]=1
done

mapfile -t imports < <("$Objdump" -p "$Program" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ ${#imports[@]} -gt 0 ] || { echo "system imports: $Program imports nothing" >&2; exit 1; }
status=0
for dll in "${imports[@]}"; do
    if [ -z "${SystemDlls[${dll,,}]:-}" ]; then
        echo "system imports: $Program imports $dll, which Windows does not ship" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] || exit 1
echo "system imports: ${imports[*]}"
