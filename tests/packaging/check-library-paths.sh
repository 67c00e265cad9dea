#!/usr/bin/env bash
# Holds every ELF file under the folders given to a library search path (RUNPATH and RPATH) of
# absolute folders only: an empty entry means the current folder, and a relative one a folder
# wherever the program is started from, where anyone could plant a library for it to load.
# Entries that start with $ORIGIN, the program's own folder, are allowed.
#   check-library-paths.sh FOLDER...
set -euo pipefail

failed=0
checked=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    checked=$((checked + 1))
    # readelf prints each as: (RUNPATH) Library runpath: [a:b:c]
    while IFS= read -r path; do
        # The ':' added keeps a trailing empty entry, which read -a would drop.
        IFS=: read -r -a entries <<<"$path:"
        bad=()
        for entry in "${entries[@]}"; do
            case $entry in
            /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
            *) bad+=("'$entry'") ;;
            esac
        done
        if [ "${#bad[@]}" -gt 0 ]; then
            echo "FAIL: $file searches ${bad[*]} for libraries: its path is '$path'" >&2
            failed=1
        fi
    done < <(readelf -d "$file" | sed -n 's/.*(R[UN]*PATH).*path: \[\(.*\)\]$/\1/p')
done < <(find "$@" -type f \( -perm -u+x -o -name '*.so*' \) -print0)

[ "$checked" -gt 0 ] || {
    echo "FAIL: no ELF file under $*" >&2
    exit 1
}
[ "$failed" -eq 0 ] || exit 1
echo "the library search paths of $checked ELF files hold absolute folders only"
