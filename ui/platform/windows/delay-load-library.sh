#!/usr/bin/env bash
# Makes a delay-load import library of a Windows system library from MinGW's import library of
# it: the same functions, whose library Windows loads at the first call to one of them, not
# when the program starts.
#   delay-load-library.sh NM DLLTOOL 32|64 IMPORT_LIBRARY OUTPUT
set -euo pipefail
nm=$1 dlltool=$2 bits=$3 import_library=$4 output=$5
definitions=$output.def
{
    echo "LIBRARY $("$dlltool" --identify "$import_library")"
    echo EXPORTS
    # Each function's import symbol is __imp_ and its name; 32-bit names carry one more
    # underscore in front and their stack size behind (@8), which the library's names lack.
    prefix=__imp_
    [ "$bits" = 64 ] || prefix=__imp__
    "$nm" -g --defined-only "$import_library" | sed -n "s/^[0-9a-f]* I $prefix//p"
} >"$definitions"
# dlltool names its symbols after the output's path: from the output's folder, by its name alone,
# they are the same wherever the tree is.
cd "$(dirname "$output")"
"$dlltool" --kill-at --input-def "$(basename "$definitions")" --output-delaylib "$(basename "$output")"
