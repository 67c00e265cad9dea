#!/usr/bin/env bash
# Installs the build into a scratch root, validates the desktop files, builds the Debian
# package, holds it to lintian, unpacks it, and starts the packaged executable under Xvfb: the
# splash shows, and the table's WM_CLASS is the one the desktop entry names.
#   check-package.sh BUILD_DIR APP_ID
set -euo pipefail
build_dir=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_tree() {
    local root=$1
    for path in usr/games/zarvo \
        usr/share/man/man6/zarvo.6.gz \
        usr/share/doc/zarvo/copyright \
        usr/share/doc/zarvo/changelog.gz \
        "usr/share/applications/$app_id.desktop" \
        "usr/share/metainfo/$app_id.metainfo.xml" \
        "usr/share/icons/hicolor/16x16/apps/$app_id.png" \
        "usr/share/icons/hicolor/32x32/apps/$app_id.png" \
        "usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
        [ -e "$root/$path" ] || fail "$root lacks $path"
    done
    [ -x "$root/usr/games/zarvo" ] || fail "$root/usr/games/zarvo is not executable"
}

echo "== cmake --install"
DESTDIR="$work/installed" cmake --install "$build_dir" --prefix /usr >/dev/null
expect_tree "$work/installed"
desktop-file-validate "$work/installed/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/installed/usr/share/metainfo/$app_id.metainfo.xml"

echo "== cpack -G DEB"
(cd "$build_dir" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ "$depends" == *libqt6widgets6* ]] || fail "Depends does not name the Qt widgets library"
[[ "$depends" == *libc6* ]] || fail "Depends does not come from dpkg-shlibdeps"

echo "== lintian"
# Errors and warnings fail the check; infos and pedantic notes are shown too, for the record.
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" ||
    fail "lintian found errors or warnings in the package"
echo "lintian passed"

dpkg-deb -x "$deb" "$work/unpacked"
expect_tree "$work/unpacked"

echo "== the packaged executable shows the splash, then the table with the entry's WM_CLASS"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
zarvo=
trap 'kill $zarvo "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

# Prints the id of the first visible window whose title matches, waiting up to five seconds.
await_window() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep . && return 0
        sleep 0.1
    done
    return 1
}

"$work/unpacked/usr/games/zarvo" &
zarvo=$!
await_window '^Zarvo$' >/dev/null || fail "no splash window appeared"
table=$(await_window '^Zarvo v\. ') || fail "no table window appeared"
wm_class=$(xprop -id "$table" WM_CLASS)
echo "$wm_class"
# A dock matches a window to its entry by the class, the second of WM_CLASS's two names.
wm_class_name=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
entry_class=$(sed -n 's/^StartupWMClass=//p' "$work/unpacked/usr/share/applications/$app_id.desktop")
[ -n "$entry_class" ] || fail "the desktop entry names no StartupWMClass"
[ "$wm_class_name" = "$entry_class" ] ||
    fail "the table's WM_CLASS class is '$wm_class_name', the desktop entry's StartupWMClass '$entry_class'"
echo "package checks passed"
