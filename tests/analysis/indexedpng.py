#!/usr/bin/env python3
"""Reads an 8-bit indexed PNG with the standard library only, checking every chunk's CRC, and prints
what the tests check: width, height, the alpha of palette entry 0, the number of non-zero pixels,
then the index at each "x,y" given on the command line. With --digest before the path it prints
instead, on the second line, the SHA-256 of the decoded picture: the index rows, top to bottom,
followed by the palette as red, green, blue and alpha bytes per entry."""
import hashlib
import struct
import sys
import zlib


def read(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos = 8
    idat = b''
    palette = b''
    alphas = b''
    last = None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack('>I', data[pos + 8 + length:pos + 12 + length])
        assert zlib.crc32(kind + body) == crc, 'bad CRC in ' + kind.decode('latin-1')
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour == 3, 'not 8-bit indexed'
        elif kind == b'PLTE':
            palette = body
        elif kind == b'tRNS':
            alphas = body
        elif kind == b'IDAT':
            idat += body
        last = kind
        pos += 12 + length
    assert last == b'IEND', 'no end chunk'
    raw = zlib.decompress(idat)
    assert len(raw) == height * (width + 1), 'wrong amount of pixel data'
    rows = []
    previous = bytearray(width)
    for y in range(height):
        line = raw[y * (width + 1):(y + 1) * (width + 1)]
        kind, row = line[0], bytearray(line[1:])
        assert kind <= 4, 'unknown filter'
        for x in range(width if kind else 0):
            left = row[x - 1] if x else 0
            up = previous[x]
            corner = previous[x - 1] if x else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[x] = (row[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(row)
        previous = row
    rgba = bytearray()
    for i in range(len(palette) // 3):
        rgba += palette[3 * i:3 * i + 3] + bytes([alphas[i] if i < len(alphas) else 255])
    return width, height, alphas[0] if alphas else None, rows, rgba


args = sys.argv[1:]
digest = args[:1] == ['--digest']
if digest:
    args = args[1:]
width, height, alpha, rows, rgba = read(args[0])
print(width, height, alpha, sum(1 for row in rows for v in row if v))
if digest:
    print(hashlib.sha256(b''.join(rows) + rgba).hexdigest())
for point in args[1:]:
    x, y = map(int, point.split(','))
    print(rows[y][x])
