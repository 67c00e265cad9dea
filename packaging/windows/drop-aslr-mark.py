#!/usr/bin/env python3
"""Takes the ASLR marks (dynamic base, high-entropy addresses) off a Windows program whose
relocations are stripped, as those of NSIS's stubs are: Windows cannot move such a program, so
the marks claim what it does not do. The header lies in the first 512 bytes, which the CRC-32
that NSIS checks its installer and uninstaller against leaves out.
    drop-aslr-mark.py PROGRAM.exe"""
import struct
import sys

RELOCATIONS_STRIPPED = 0x0001
DYNAMIC_BASE = 0x0040
HIGH_ENTROPY_VA = 0x0020

path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
header = struct.unpack_from('<I', data, 0x3C)[0]
if data[header:header + 4] != b'PE\0\0':
    sys.exit(f'{path} is no PE file')
characteristics = struct.unpack_from('<H', data, header + 22)[0]
# DllCharacteristics stands at the same place in the optional header of both widths.
flags_offset = header + 24 + 70
if flags_offset + 2 > 512:
    sys.exit(f'{path}: the header reaches into what the CRC covers')
if characteristics & RELOCATIONS_STRIPPED:
    flags = struct.unpack_from('<H', data, flags_offset)[0]
    struct.pack_into('<H', data, flags_offset, flags & ~(DYNAMIC_BASE | HIGH_ENTROPY_VA))
    open(path, 'wb').write(data)
