#!/usr/bin/env python3
"""Prints, as a JSON list of [key, shown] pairs, the tab order that config.ini (argument 1) holds
under the section of argument 2 ("viewFullScan" or "viewCompare"), key "tabs": the Base64 text of a
Qt data stream (version 17) with a 32-bit count, then per tab a UTF-16 string and a one-byte flag,
read independently of Qt."""

import base64
import json
import re
import struct
import sys

text = open(sys.argv[1], encoding="utf-8").read()
section = re.search(r"^\[" + re.escape(sys.argv[2]) + r"\]\n(.*?)(?:^\[|\Z)", text, re.M | re.S)
value = re.search(r"^tabs=\"?@ByteArray\(([^)]*)\)", section.group(1), re.M).group(1)
data = base64.b64decode(value)
count, = struct.unpack(">i", data[:4])
pos = 4
out = []
for _ in range(count):
    size, = struct.unpack(">I", data[pos:pos + 4])
    pos += 4
    key = data[pos:pos + size].decode("utf-16-be")
    pos += size
    out.append([key, data[pos] != 0])
    pos += 1
assert pos == len(data), "bytes left over"
print(json.dumps(out))
