#!/usr/bin/env bash
# The installer carries a version record (the uninstaller it writes shares its header), whose
# publisher, product name and version are those of zarvo.exe's record and of the uninstall entry.
#   check-setup-record.sh SETUP.exe PROGRAM.exe PUBLISHER
set -euo pipefail
setup=$1
program=$2
publisher=$3

# A version record's texts are UTF-16 pairs of key and value, which strings prints one a line.
record_value() {
    strings -el "$1" | awk -v key="$2" 'found { print; exit } $0 == key { found = 1 }'
}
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
