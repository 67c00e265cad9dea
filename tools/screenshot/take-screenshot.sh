#!/usr/bin/env bash
# Remakes docs/table.png: starts the game under Xvfb, waits for the table, plays a come-out
# roll by keyboard through the project's X probe (built with the tests) and grabs the table
# window.
#   bash tools/screenshot/take-screenshot.sh build/release/ui/zarvo \
#       build/release/tests/x-server/zarvo_xprobe docs/table.png
set -euo pipefail
zarvo=$(realpath "$1")
probe=$(realpath "$2")
output=$(realpath -m "$3")

bash "$(dirname "${BASH_SOURCE[0]}")/../../tests/x-server/run-on-xvfb.sh" bash -c '
    set -euo pipefail
    probe=$2
    "$1" & pid=$!
    trap "kill $pid" EXIT
    table=
    for _ in $(seq 100); do
        table=$("$probe" find "Zarvo v. 1.0" 2>/dev/null) && break
        sleep 0.1
    done
    [ -n "$table" ] || { echo "the table did not show" >&2; exit 1; }
    # The focus starts in the bet box: replace the 0 with 20, take the pass side, roll.
    "$probe" await-focus "$table"
    "$probe" keys BackSpace 2 0 Tab space Return
    sleep 0.5
    import -window "$table" "$3"
' _ "$zarvo" "$probe" "$output"
echo "wrote $output"
