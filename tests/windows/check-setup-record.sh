#!/usr/bin/env bash
# The installer carries a version record, whose publisher, product name and version are those of
# zarvo.exe's record and of the uninstall entry. The uninstaller it writes shares the record but
# for its description, which install_under_wine.py reads.
#   check-setup-record.sh SETUP.exe PROGRAM.exe PUBLISHER
set -euo pipefail
setup=$1
program=$2
publisher=$3

source "$(dirname "${BASH_SOURCE[0]}")/version-record.sh"

failed=0
for key in CompanyName ProductName ProductVersion FileVersion LegalCopyright; do
    in_setup=$(record_value "$setup" "$key")
    in_program=$(record_value "$program" "$key")
    if [ -z "$in_setup" ]; then
        echo "FAIL: the installer's version record has no $key" >&2
        failed=1
    elif [ "$in_setup" != "$in_program" ]; then
        echo "FAIL: the installer's $key is '$in_setup', zarvo.exe's '$in_program'" >&2
        failed=1
    else
        echo "$key: $in_setup"
    fi
done
company=$(record_value "$setup" CompanyName)
if [ "$company" != "$publisher" ]; then
    echo "FAIL: the installer's CompanyName '$company' is not the uninstall entry's publisher '$publisher'" >&2
    failed=1
fi
exit "$failed"
