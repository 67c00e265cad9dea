#!/usr/bin/env bash
# The zip and the folder the installer installs hold every notice of what zarvo.exe contains:
# the game's licence as it is in the source, the typeface's OFL text, Qt's LGPL-3 with the GPL-3
# it takes in, a notice for each library the Qt build bundles (its lib/libQt6Bundled*.a) and
# for each part of the toolchain's runtime the linker's map of zarvo.exe names, and SOURCES.txt,
# which names the exact Debian source of Qt and the game's source zip beside the packages. All
# are text files with Windows' line endings.
#   check-notices.sh ZIP INSTALLER_FOLDER QT_PREFIX LICENSE LINK_MAP SOURCE_ZIP
set -euo pipefail
zip=$1
installer_folder=$2
qt_prefix=$3
game_licence=$4
link_map=$5
source_zip=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
zip_folder=$(find "$work" -mindepth 1 -maxdepth 1 -type d)

# The name of each bundled library as its notice's title has it, from the archive's name.
mapfile -t bundled < <(find "$qt_prefix/lib" -maxdepth 1 -name 'libQt6Bundled*.a' -printf '%f\n' |
    sed -e 's/^libQt6Bundled//' -e 's/\.a$//' | sort)
[ ${#bundled[@]} -gt 0 ] || { echo "FAIL: $qt_prefix/lib holds no bundled libraries" >&2; exit 1; }

# The toolchain's parts linked in, each as "ARCHIVES|TITLE|TEXT": the archives' pattern in the
# map, the words of its notice's title and a line its licence text must hold.
archives=$(grep -o '^/[^(]*\.a(' "$link_map" | sort -u)
toolchain_parts=(
    '/lib\(win\)\?pthread\.a(|winpthreads|Neither the name of Lockless Inc.'
    '/lib\(mingw32\|mingwex\)\.a(|MinGW-w64 runtime|ZPL'
    '/lib\(stdc++\|gcc\|gcc_eh\)\.a(|GCC runtime|GCC RUNTIME LIBRARY EXCEPTION'
)
qt_source=$(cat "$qt_prefix/debian-source")

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
expect_licence() {
    local file=$1 title=$2 where=$3
    if ! { grep -q "$title" "$file" && grep -q 'Version 3, 29 June 2007' "$file"; } 2>/dev/null; then
        fail "$where's $(basename "$file") is no $title version 3"
    fi
}
check_folder() {
    local folder=$1 where=$2
    for file in LICENSE.txt LiberationSans-License.txt ThirdPartyNotices.txt Qt-LGPL-3.0.txt \
        Qt-GPL-3.0.txt SOURCES.txt; do
        [ -s "$folder/$file" ] || fail "$where has no $file"
    done
    for file in "$folder"/*.txt; do
        ! grep -qv $'\r$' "$file" || fail "$where's $(basename "$file") has lines without Windows' line ending"
    done
    cmp -s <(tr -d '\r' <"$folder/LICENSE.txt") "$game_licence" ||
        fail "$where's LICENSE.txt is not the game's LICENSE"
    grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$folder/LiberationSans-License.txt" &&
        ! grep -q '^Files:' "$folder/LiberationSans-License.txt" ||
        fail "$where's LiberationSans-License.txt is not the OFL's text"
    grep -qF "$qt_source" "$folder/SOURCES.txt" || fail "$where's SOURCES.txt does not name $qt_source"
    grep -qF "$(basename "$source_zip")" "$folder/SOURCES.txt" ||
        fail "$where's SOURCES.txt does not name $(basename "$source_zip")"
    grep -qF "Qt ${qt_source#* }" "$folder/ThirdPartyNotices.txt" ||
        fail "$where's ThirdPartyNotices.txt does not name Qt ${qt_source#* }"
    expect_licence "$folder/Qt-LGPL-3.0.txt" 'GNU LESSER GENERAL PUBLIC LICENSE' "$where"
    expect_licence "$folder/Qt-GPL-3.0.txt" 'GNU GENERAL PUBLIC LICENSE' "$where"
    # A notice's title is the line after a rule of equals signs.
    local titles
    titles=$(awk '{ sub(/\r$/, "") } previous ~ /^=+$/ { print } { previous = $0 }' \
        "$folder/ThirdPartyNotices.txt" 2>/dev/null)
    for library in "${bundled[@]}"; do
        grep -qi -- "$library" <<<"$titles" || fail "$where's ThirdPartyNotices.txt has no notice of the bundled $library"
    done
    local part pattern title text
    for part in "${toolchain_parts[@]}"; do
        IFS='|' read -r pattern title text <<<"$part"
        grep -q "$pattern" <<<"$archives" || continue
        { grep -q "$title" <<<"$titles" && grep -qF "$text" "$folder/ThirdPartyNotices.txt"; } ||
            fail "$where's ThirdPartyNotices.txt has no notice of $title, which zarvo.exe links in"
    done
}
source_files=$(unzip -Z1 "$source_zip")
grep -q '/setup/windows/build.sh$' <<<"$source_files" || fail "$source_zip holds no source of the game"
check_folder "$zip_folder" "the zip"
check_folder "$installer_folder" "the installer's folder"
[ "$failed" -eq 0 ] && echo "both hold every notice; bundled libraries noticed: ${bundled[*]}"
exit "$failed"
