#!/usr/bin/env python3
"""Prints, as a JSON list, the read news GUIDs that config.ini (argument 1) holds in "feed/guids":
the Base64 text of a Qt data stream with a 32-bit count and UTF-16 strings, read independently of
Qt (the INI file quotes a value that holds "=")."""

import base64
import json
import re
import struct
import sys

text = open(sys.argv[1], encoding="utf-8").read()
data = base64.b64decode(re.search(r"^guids=\"?@ByteArray\(([^)]*)\)", text, re.M).group(1))
count, = struct.unpack(">I", data[:4])
pos = 4
out = []
for _ in range(count):
    size, = struct.unpack(">I", data[pos:pos + 4])
    pos += 4
    out.append(data[pos:pos + size].decode("utf-16-be"))
    pos += size
assert pos == len(data), "bytes left over"
print(json.dumps(out))
