#!/usr/bin/env bash
# Installs the build into a scratch root, validates the desktop files, builds the Debian
# package, unpacks it, and starts the packaged executable under Xvfb until the splash shows.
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
    for path in usr/bin/zarvo \
        "usr/share/applications/$app_id.desktop" \
        "usr/share/metainfo/$app_id.metainfo.xml" \
        "usr/share/icons/hicolor/16x16/apps/$app_id.png" \
        "usr/share/icons/hicolor/32x32/apps/$app_id.png" \
        "usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
        [ -e "$root/$path" ] || fail "$root lacks $path"
    done
    [ -x "$root/usr/bin/zarvo" ] || fail "$root/usr/bin/zarvo is not executable"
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
[[ "$depends" == *fonts-liberation* ]] || fail "Depends does not name the windows' font"
dpkg-deb -x "$deb" "$work/unpacked"
expect_tree "$work/unpacked"

echo "== the packaged executable shows the splash"
bash "$(dirname "${BASH_SOURCE[0]}")/../x-server/run-on-xvfb.sh" bash -c '
    "$1" & pid=$!
    for _ in $(seq 50); do
        if xdotool search --onlyvisible --name "^Zarvo$" >/dev/null 2>&1; then
            kill "$pid"
            exit 0
        fi
        sleep 0.1
    done
    kill "$pid"
    exit 1
' _ "$work/unpacked/usr/bin/zarvo" || fail "no splash window appeared"
echo "package checks passed"
