#!/usr/bin/env python3
"""Gives the uninstaller that makensis writes a description of its own: makensis copies the
installer's version record into it, whose FileDescription calls it the setup. The new text
takes the old one's place in the record, so it must not be longer; the checksum the
uninstaller checks itself against is made again.
    describe-uninstaller.py UNINSTALLER.exe SETUP_DESCRIPTION UNINSTALLER_DESCRIPTION"""
import struct
import sys
import zlib

path, old, new = sys.argv[1:]
if len(new) > len(old):
    sys.exit(f'"{new}" is longer than "{old}", whose place in the version record it takes')
data = open(path, 'rb').read()
key = data.find('FileDescription\0'.encode('utf-16-le'))
value = (old + '\0').encode('utf-16-le')
start = data.find(value, key)
if key < 0 or start < 0:
    sys.exit(f'{path}: the version record has no FileDescription "{old}"')
data = data[:start] + new.ljust(len(old) + 1, '\0').encode('utf-16-le') + data[start + len(value):]
# NSIS's CRC-32 covers everything after the first 512 bytes and stands in the last four.
data = data[:-4] + struct.pack('<I', zlib.crc32(data[512:-4]))
open(path, 'wb').write(data)
