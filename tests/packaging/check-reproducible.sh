#!/usr/bin/env bash
# Builds what ships twice, from two copies of the clone at different paths, one after the other,
# with different umask, locale and time zone, and holds the two to be the same bit for bit: the
# Debian package (from the play preset) and the Windows program, installer and zip. On a
# difference diffoscope shows where. The Qt for Windows comes from the cache the Windows build
# keeps.
#   bash tests/packaging/check-reproducible.sh JOBS
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

jobs=${1:?usage: check-reproducible.sh JOBS}
work=$PWD/build/reproducible
rm -rf "$work"
mkdir -p "$work"

artifacts=(
    build/play/zarvo_1.0.0_amd64.deb
    build/windows/zarvo.exe
    build/windows/zarvo-1.0.0-win64.exe
    build/windows/zarvo-1.0.0-win64.zip
)

# Both copies are of the commit checked out now, whatever is committed meanwhile; the builds
# take their time from it.
commit=$(git rev-parse HEAD)
build_copy() {
    local copy=$1 mask=$2 locale=$3 zone=$4
    git clone --quiet --no-hardlinks --no-checkout "$PWD" "$copy"
    git -C "$copy" checkout --quiet --detach "$commit"
    echo "== building in $copy (umask $mask, LC_ALL=$locale, TZ=$zone)"
    (
        cd "$copy"
        umask "$mask"
        export LC_ALL=$locale TZ=$zone
        unset SOURCE_DATE_EPOCH
        # Only what the package holds is built; cpack's install then builds nothing more.
        if ! {
            cmake --preset play -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON &&
                cmake --build build/play -j "$jobs" --target zarvo zarvo_hicolor_icons \
                    zarvo_compressed_documents &&
                (cd build/play && cpack -G DEB)
        } >build-play.log 2>&1; then
            tail -n 40 build-play.log >&2
            exit 1
        fi
        bash setup/windows/build.sh "$jobs" >build-windows.log 2>&1 ||
            { tail -n 40 build-windows.log >&2; exit 1; }
    )
}

first=$work/one/zarvo
second=$work/second-copy-at-a-longer-path/zarvo
build_copy "$first" 022 C.UTF-8 UTC
build_copy "$second" 077 POSIX Pacific/Kiritimati

status=0
for artifact in "${artifacts[@]}"; do
    sums=$(sha256sum "$first/$artifact" "$second/$artifact" | cut -d ' ' -f 1)
    if [ "$(sed -n 1p <<<"$sums")" = "$(sed -n 2p <<<"$sums")" ]; then
        echo "same     $(sed -n 1p <<<"$sums")  $artifact"
    else
        echo "DIFFERS  ${sums//$'\n'/ }  $artifact"
        status=1
    fi
done
if [ "$status" -ne 0 ]; then
    for artifact in "${artifacts[@]}"; do
        cmp -s "$first/$artifact" "$second/$artifact" && continue
        echo "== diffoscope $artifact"
        # The disassembly of a 20 MB program takes minutes and says less than the sections do.
        diffoscope --text - --no-progress --exclude-command '^objdump .*--disassemble' \
            "$first/$artifact" "$second/$artifact" | head -n 200 || true
    done
    echo "FAIL: the two builds differ" >&2
    exit 1
fi
rm -rf "$work"
echo "both builds are the same bit for bit"
