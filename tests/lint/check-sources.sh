#!/usr/bin/env bash
# Holds the tracked sources to the project's format, the tracked shell scripts to the warnings
# of ShellCheck, and the tracked Python to those of flake8 (with the project's .flake8).
#   check-sources.sh SOURCE_DIR
# Only tracked files are checked, so what a developer keeps beside them does not count. A tree
# that is no git checkout (an unpacked source archive) has no list of tracked files: the check
# is skipped there with exit status 77.
set -euo pipefail

source_dir=$1
cd "$source_dir"

if [ ! -e .git ]; then
    echo "SKIP: $source_dir is no git checkout, so there is no list of tracked files"
    exit 77
fi
for tool in git clang-format shellcheck flake8; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (setup/debian-packages.txt lists it)" >&2
        exit 1
    }
done
git rev-parse --is-inside-work-tree >/dev/null || {
    echo "FAIL: git cannot read the checkout $source_dir" >&2
    exit 1
}

failed=0

# The configured header (*.h.in) is left out: its @VALUES@ are no C++; so are Qt's own headers,
# kept as they stand in Qt's source.
mapfile -d '' -t cpp_files < <(git ls-files -z -- '*.cpp' '*.h' ':!ui/platform/linux/qtwayland/')
if ! clang-format --dry-run --Werror "${cpp_files[@]}"; then
    echo "FAIL: the files above drift from .clang-format; clang-format -i fixes them" >&2
    failed=1
fi

# Shell scripts by name, and the scripts without one by their first line.
scripts=()
while IFS= read -r -d '' file; do
    if [[ $file == *.sh ]] || head -n 1 -- "$file" | grep -Eq '^#!.*\b(ba)?sh\b'; then
        scripts+=("$file")
    fi
done < <(git ls-files -z)
# Sourced scripts are followed from the folder of the script that sources them.
if ! shellcheck -S warning -x -P SCRIPTDIR "${scripts[@]}"; then
    echo "FAIL: shellcheck warns of the scripts above" >&2
    failed=1
fi

mapfile -d '' -t python_files < <(git ls-files -z -- '*.py')
if ! flake8 "${python_files[@]}"; then
    echo "FAIL: flake8 warns of the Python above" >&2
    failed=1
fi

[ "$failed" -eq 0 ] &&
    echo "${#cpp_files[@]} C++ files formatted, ${#scripts[@]} scripts and ${#python_files[@]} Python files clean"
exit "$failed"
