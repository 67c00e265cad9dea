#!/usr/bin/env bash
# Checks that the run's own home folder is as empty as the run made it: every test has a home of
# its own in its session, so whatever lies here was written by the build or by a program that
# went round its test's session. Names each file found.
#   home-untouched.sh FOLDER
set -euo pipefail
home=${1:?usage: home-untouched.sh FOLDER}
written=$(cd "$home" && find . -mindepth 1 -printf '  %P\n' | sort)
if [ -n "$written" ]; then
    echo "FAIL: the run wrote into its home folder $home:" >&2
    echo "$written" >&2
    exit 1
fi
echo "the home folder is as it was"
