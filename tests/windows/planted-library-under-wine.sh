#!/usr/bin/env bash
# Runs a copy of zarvo.exe from a folder of its own (a Downloads folder) beside a planted
# library under the name of every system library the program names that is not one of
# Windows' known DLLs, which Windows would look for in the program's folder first. Wine is told
# to take such a library from the program's folder, as Windows does, and its trace of loaded
# libraries must name none of them by the time the table shows. Under Wine the known DLLs the
# program imports bring a few of them (version.dll) before its first instruction, which no
# program can change and Windows, where known DLLs need only known DLLs, does not do: what the
# program loads when asked only for its version is left to Wine's builtin.
#   planted-library-under-wine.sh ZARVO_EXE PLANTED_LIBRARY OBJDUMP
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

exe=$1 planted=$2 objdump=$3
scratch=$(mktemp -d)
trap 'stop_wine; rm -rf "$scratch"' EXIT

# Windows 10's known DLLs, which it loads from the system folder whatever lies beside a
# program, and the API sets, which it resolves without a file.
known=(advapi32 clbcatq combase comdlg32 coml2 difxapi gdi32 gdiplus imagehlp imm32 kernel32
    msctf msvcrt normaliz nsi ntdll ole32 oleaut32 psapi rpcrt4 sechost setupapi shcore shell32
    shlwapi user32 wldap32 ws2_32)
is_known() { [[ " ${known[*]} " == *" $1 "* || $1 == api-ms-* ]]; }

# What loads with the program, before any of its code runs, must all be known.
for library in $("$objdump" -p "$exe" | sed -n 's/^\tDLL Name: //p' | tr A-Z a-z); do
    is_known "${library%.dll}" ||
        fail "zarvo.exe loads $library at start, before it can keep the search to the system folder"
done

# Every other library the program names, to be loaded later: delay-loaded ones and those the
# toolkit loads by name.
planted_names=()
for library in $( (strings -a "$exe"; strings -a -el "$exe") | grep -ioE '[a-z0-9_-]+\.dll' |
    tr A-Z a-z | sort -u); do
    is_known "${library%.dll}" || planted_names+=("${library%.dll}")
done

downloads=$scratch/Downloads
mkdir "$downloads"
cp "$exe" "$downloads/zarvo.exe"
for name in "${planted_names[@]}"; do
    cp "$planted" "$downloads/$name.dll"
done
# The planted libraries a program of that folder loaded, by Wine's trace of its loads.
taken_from_downloads() {
    { grep -io 'Downloads\\\\[^"]*\.dll" .*: native' "$1" || true; } |
        sed 's/^Downloads\\\\//; s/\.dll".*//' | tr A-Z a-z | sort -u
}
# Runs the copy, Wine taking these planted libraries from its folder (n,b).
#   run_in_downloads TRACE_FILE ARGUMENTS NAME...
run_in_downloads() {
    local trace=$1 arguments=$2 names
    shift 2
    names=$(IFS=,; echo "$*")
    # shellcheck disable=SC2086 # the arguments are words
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$names=n,b" WINEDEBUG=+loaddll \
        "$wine" "$downloads/zarvo.exe" $arguments 2>"$trace" >/dev/null
}

run_in_downloads "$scratch/at-start" --version "${planted_names[@]}"
wine_runtime=$(taken_from_downloads "$scratch/at-start")
checked=()
for name in "${planted_names[@]}"; do
    grep -qx "$name" <<<"$wine_runtime" || checked+=("$name")
done
[[ " ${checked[*]} " == *" winmm "* ]] || fail "winmm.dll, which the toolkit uses, is not checked"

run_in_downloads "$scratch/playing" "" "${checked[@]}" &
table_shown=yes
wait_until 120 window_shown "$(layout_title zarvo1)" || table_shown=no
stop_wine

taken=$(taken_from_downloads "$scratch/playing")
[ -z "$taken" ] || fail "the copy in Downloads loaded libraries planted beside it:" $taken
[ "$table_shown" = yes ] || fail "no table within 120 s beside the planted libraries"
echo "PASS: none of ${checked[*]} taken from the program's folder" \
    "(its known DLLs bring" $wine_runtime "under Wine)"
