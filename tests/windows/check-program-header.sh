#!/usr/bin/env bash
# Reads the PE header and the resource table of the Windows program: it is of the width it was
# built for, the oldest Windows it claims is the one Qt 6 and the manifest name, it carries no
# build time, it keeps ASLR (with high-entropy addresses when 64-bit) and DEP, it is
# large-address-aware when 32-bit, its stack protector is linked in, and the manifest is among
# its resources.
#   check-program-header.sh OBJDUMP PROGRAM.exe 32|64
set -euo pipefail
objdump=$1
program=$2
bits=$3
header=$("$objdump" -p "$program")

failed=0
expect_field() {
    local name=$1 expected=$2 actual
    actual=$(awk -v name="$name" '$1 == name { $1 = ""; sub(/^[ \t]+/, ""); print; exit }' <<<"$header")
    if [ "$actual" = "$expected" ]; then
        echo "$name: $actual"
    else
        echo "FAIL: $name is '$actual', not '$expected'" >&2
        failed=1
    fi
}
case $bits in
32) expect_field Magic "010b (PE32)" ;;
64) expect_field Magic "020b (PE32+)" ;;
*) echo "usage: check-program-header.sh OBJDUMP PROGRAM.exe 32|64" >&2; exit 2 ;;
esac
expect_field MajorOSystemVersion 10
expect_field MinorOSystemVersion 0
expect_field MajorSubsystemVersion 10
expect_field MinorSubsystemVersion 0
expect_field Subsystem "00000002 (Windows GUI)"
# A linker that stamps the build time makes every build differ.
expect_field Time/Date "Thu Jan 1 00:00:00 1970"

# A 32-bit program may use the 4 GB a 64-bit Windows gives it.
if [ "$bits" = 32 ] && ! grep -qE "^[[:space:]]+large address aware\$" <<<"$header"; then
    echo "FAIL: the 32-bit program is not large-address-aware" >&2
    failed=1
fi
# A 32-bit program has no high-entropy addresses to ask for.
flags=(DYNAMIC_BASE NX_COMPAT)
[ "$bits" = 32 ] || flags+=(HIGH_ENTROPY_VA)
for flag in "${flags[@]}"; do
    if grep -qE "^[[:space:]]+$flag\$" <<<"$header"; then
        echo "DllCharacteristics: $flag"
    else
        echo "FAIL: DllCharacteristics lacks $flag" >&2
        failed=1
    fi
done
# The program is stripped, so the stack protector is seen by the message of the libssp handler
# it calls, which is linked in only when the code calls it.
if ! grep -qaF '*** stack smashing detected ***' "$program"; then
    echo "FAIL: the program has no stack protector" >&2
    failed=1
fi
# The resource types are listed by number; 0x18 is RT_MANIFEST.
if ! sed -n '/Resource Directory section/,$p' <<<"$header" | grep -qE '^0[0-9a-f]+ {3}Entry: ID: 0x000018,'; then
    echo "FAIL: the program has no manifest resource" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && echo "the header and the resources say what the program needs"
exit "$failed"
