# shellcheck shell=bash
# Sourced: the values of a Windows executable's version record.
#   record_value FILE.exe KEY

# A version record's texts are UTF-16 pairs of key and value, which strings prints one a line.
record_value() {
    strings -el "$1" | awk -v key="$2" 'found { print; exit } $0 == key { found = 1 }'
}
