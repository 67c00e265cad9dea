#!/usr/bin/env bash
# The zip and the folder the installer installs hold every notice of what zarvo.exe contains:
# the game's licence as it is in the source, the typeface's, Qt's LGPL-3 with the GPL-3 it
# takes in, and a notice for each library the Qt build bundles (its lib/libQt6Bundled*.a).
#   check-notices.sh ZIP INSTALLER_FOLDER QT_PREFIX LICENSE
set -euo pipefail
zip=$1
installer_folder=$2
qt_prefix=$3
game_licence=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
zip_folder=$(find "$work" -mindepth 1 -maxdepth 1 -type d)

# The name of each bundled library as its notice's title has it, from the archive's name.
mapfile -t bundled < <(find "$qt_prefix/lib" -maxdepth 1 -name 'libQt6Bundled*.a' -printf '%f\n' |
    sed -e 's/^libQt6Bundled//' -e 's/\.a$//' | sort)
[ ${#bundled[@]} -gt 0 ] || { echo "FAIL: $qt_prefix/lib holds no bundled libraries" >&2; exit 1; }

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
        Qt-GPL-3.0.txt; do
        [ -s "$folder/$file" ] || fail "$where has no $file"
    done
    cmp -s "$folder/LICENSE.txt" "$game_licence" || fail "$where's LICENSE.txt is not the game's LICENSE"
    expect_licence "$folder/Qt-LGPL-3.0.txt" 'GNU LESSER GENERAL PUBLIC LICENSE' "$where"
    expect_licence "$folder/Qt-GPL-3.0.txt" 'GNU GENERAL PUBLIC LICENSE' "$where"
    # A notice's title is the line after a rule of equals signs.
    local titles
    titles=$(awk 'previous ~ /^=+$/ { print } { previous = $0 }' "$folder/ThirdPartyNotices.txt" 2>/dev/null)
    for library in "${bundled[@]}"; do
        grep -qi -- "$library" <<<"$titles" || fail "$where's ThirdPartyNotices.txt has no notice of the bundled $library"
    done
}
check_folder "$zip_folder" "the zip"
check_folder "$installer_folder" "the installer's folder"
[ "$failed" -eq 0 ] && echo "both hold every notice; bundled libraries noticed: ${bundled[*]}"
exit "$failed"
