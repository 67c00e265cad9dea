#!/usr/bin/env bash
# Writes the game's source as a zip: the commit checked out, with the changes to its files not
# yet committed.
#   source-zip.sh ZIP TOP_FOLDER
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
# git stash create makes a commit of the uncommitted changes, and makes none, ending with status
# 1 then, when the files differ from the index by their times only.
commit=$(git stash create) || commit=
git archive --format=zip --prefix="$2/" -o "$1" "${commit:-HEAD}"
