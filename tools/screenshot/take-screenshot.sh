#!/usr/bin/env bash
# Remakes docs/table.png: starts the game under Xvfb, waits for the table, plays a come-out
# roll by keyboard and grabs the table window.
#   bash tools/screenshot/take-screenshot.sh build/release/ui/zarvo docs/table.png
set -euo pipefail
zarvo=$(realpath "$1")
output=$(realpath -m "$2")

bash "$(dirname "${BASH_SOURCE[0]}")/../../tests/x-server/run-on-xvfb.sh" bash -c '
    set -euo pipefail
    "$1" & pid=$!
    trap "kill $pid" EXIT
    table=
    for _ in $(seq 100); do
        table=$(xdotool search --onlyvisible --name "^Zarvo v\. 1\.0$" 2>/dev/null | head -n1) && [ -n "$table" ] && break
        sleep 0.1
    done
    [ -n "$table" ] || { echo "the table did not show" >&2; exit 1; }
    # The focus starts in the bet box: replace the 0 with 20, take the pass side, roll.
    xdotool key --window "$table" BackSpace type --window "$table" 20
    xdotool key --window "$table" Tab space Return
    sleep 0.5
    import -window "$table" "$2"
' _ "$zarvo" "$output"
echo "wrote $output"
