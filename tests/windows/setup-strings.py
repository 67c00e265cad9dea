#!/usr/bin/env python3
"""Prints the texts of an NSIS installer's script header, one a line: the header is packed
with LZMA behind the installer's first header, and a Unicode installer keeps its texts in
UTF-16.
    setup-strings.py SETUP.exe"""
import lzma
import re
import struct
import sys

data = open(sys.argv[1], 'rb').read()
# The first header: flags, the signature, the unpacked size of the script header and the size
# of everything that follows; then the packed header's size, its top bit set.
signature = data.find(b'\xef\xbe\xad\xdeNullsoftInst')
if signature < 4:
    sys.exit(f'{sys.argv[1]}: no NSIS first header')
header_size, = struct.unpack_from('<I', data, signature + 16)
packed_size, = struct.unpack_from('<I', data, signature + 24)
packed = data[signature + 28:signature + 28 + (packed_size & 0x7fffffff)]
# An LZMA stream without its end: the properties byte and the dictionary size, then the data.
properties = packed[0]
dictionary_size, = struct.unpack_from('<I', packed, 1)
unpacker = lzma.LZMADecompressor(lzma.FORMAT_RAW, filters=[{
    'id': lzma.FILTER_LZMA1, 'dict_size': dictionary_size, 'lc': properties % 9,
    'lp': properties // 9 % 5, 'pb': properties // 45}])
header = unpacker.decompress(packed[5:], max_length=header_size)
for text in re.findall(r'[\x20-\x7e]{4,}', header.decode('utf-16-le', errors='replace')):
    print(text)
