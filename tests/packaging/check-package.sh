#!/usr/bin/env bash
# Installs the build into a scratch root, validates the desktop files, builds the Debian
# package, holds it to lintian, unpacks it, holds both trees' programs to absolute library
# search paths (check-library-paths.sh), has both trees' programs on a headless Weston load the
# caption bar plugin they were installed with, and starts the packaged executable under Xvfb:
# the splash shows, and the table's WM_CLASS, read with the project's X probe, is the one the
# desktop entry names.
#   ZARVO_X_PROBE=... check-package.sh BUILD_DIR APP_ID
set -euo pipefail
build_dir=$1
app_id=$2
: "${ZARVO_X_PROBE:?the path of zarvo_xprobe}"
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

# The program of the tree, natively on Wayland, loads the caption bar plugin of the same tree,
# as Qt's own log of the libraries it loads says.
expect_caption_bar() {
    local root=$1 status=0
    # A log of each tree's own, so that one tree's run never reads as the other's.
    local log=$root.caption-bar.log
    QT_QPA_PLATFORM=wayland QT_LOGGING_RULES=qt.core.library.debug=true \
        bash "$(dirname "${BASH_SOURCE[0]}")/../desktop/with-weston.sh" bash -c '
        "$1" 2>"$2" & pid=$!
        # Up to 30 seconds: a machine busy with other builds starts Weston and the program slowly.
        for _ in $(seq 300); do
            grep -qs "libzarvo_caption_bar.so\" loaded library" "$2" && break
            sleep 0.1
        done
        kill "$pid"
        wait "$pid" || true
    ' _ "$root/usr/games/zarvo" "$log" || status=$?
    [ "$status" -eq 0 ] || fail "Weston did not run $root/usr/games/zarvo (status $status)"
    grep -q "\"$root/usr/lib/zarvo/[^\"]*libzarvo_caption_bar.so\" loaded library" "$log" ||
        fail "$root/usr/games/zarvo did not load its caption bar on Wayland; it said:"$'\n'"$(grep -v "checking directory path\|looking at\|metadata" "$log")"
}

echo "== cmake --install"
DESTDIR="$work/installed" cmake --install "$build_dir" --prefix /usr >/dev/null
expect_tree "$work/installed"
bash "$(dirname "${BASH_SOURCE[0]}")/check-library-paths.sh" "$work/installed"
expect_caption_bar "$work/installed"
desktop-file-validate "$work/installed/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/installed/usr/share/metainfo/$app_id.metainfo.xml"

echo "== cpack -G DEB"
(cd "$build_dir" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ "$depends" == *libqt6widgets6* ]] || fail "Depends does not name the Qt widgets library"
[[ "$depends" == *libc6* ]] || fail "Depends does not come from dpkg-shlibdeps"
[[ "$depends" == *fonts-liberation* ]] || fail "Depends does not name the windows' font"

echo "== lintian"
# Errors and warnings fail the check; infos and pedantic notes are shown too, for the record.
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" ||
    fail "lintian found errors or warnings in the package"
echo "lintian passed"

dpkg-deb -x "$deb" "$work/unpacked"
expect_tree "$work/unpacked"
bash "$(dirname "${BASH_SOURCE[0]}")/check-library-paths.sh" "$work/unpacked"
expect_caption_bar "$work/unpacked"

echo "== the packaged executable shows the splash, then the table with the entry's WM_CLASS"
entry_class=$(sed -n 's/^StartupWMClass=//p' "$work/unpacked/usr/share/applications/$app_id.desktop")
[ -n "$entry_class" ] || fail "the desktop entry names no StartupWMClass"
wm_class=$(bash "$(dirname "${BASH_SOURCE[0]}")/../x-server/run-on-xvfb.sh" bash -c '
    "$1" & pid=$!
    trap "kill $pid" EXIT
    # The id of the viewable window titled exactly so, waited for up to five seconds.
    await_window() {
        for _ in $(seq 50); do
            "$ZARVO_X_PROBE" find "$1" 2>/dev/null && return 0
            sleep 0.1
        done
        echo "no window titled $1 appeared" >&2
        return 1
    }
    await_window Zarvo >/dev/null || exit 1
    table=$(await_window "Zarvo v. 1.0") || exit 1
    "$ZARVO_X_PROBE" class "$table"
' _ "$work/unpacked/usr/games/zarvo") || fail "the packaged executable did not show the splash and the table"
echo "WM_CLASS: ${wm_class//$'\n'/, }"
# A dock matches a window to its entry by the class, the second of WM_CLASS's two names.
wm_class_name=$(sed -n 2p <<<"$wm_class")
[ "$wm_class_name" = "$entry_class" ] ||
    fail "the table's WM_CLASS class is '$wm_class_name', the desktop entry's StartupWMClass '$entry_class'"
echo "package checks passed"
