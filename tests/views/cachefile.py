#!/usr/bin/env python3
"""Writes and reads the experiment value cache file with struct alone, independently of Qt.

    cachefile.py encode FILE JSON   writes the hash given as {"id": {"key": value}} (numbers are
                                    written as doubles, true/false as bools, texts, lists, maps)
    cachefile.py decode FILE        prints the file's hash as JSON, keys sorted

The file: u32 count, then per entry i32 id, u32 count, then pairs of a string (u32 byte length,
UTF-16BE) and a variant (u32 type, u8 null flag, value), all big-endian.
"""
import json
import struct
import sys

DOUBLE, BOOL, STRING, LIST, MAP = 6, 1, 10, 9, 8


def string(text):
    data = text.encode("utf-16-be")
    return struct.pack(">I", len(data)) + data


def variant(value):
    if isinstance(value, bool):
        return struct.pack(">IbB", BOOL, 0, 1 if value else 0)
    if isinstance(value, (int, float)):
        return struct.pack(">Ibd", DOUBLE, 0, float(value))
    if isinstance(value, str):
        return struct.pack(">Ib", STRING, 0) + string(value)
    if isinstance(value, list):
        return struct.pack(">IbI", LIST, 0, len(value)) + b"".join(variant(v) for v in value)
    return struct.pack(">Ib", MAP, 0) + value_map(value)


def value_map(values):
    return struct.pack(">I", len(values)) + b"".join(
        string(key) + variant(value) for key, value in values.items())


def encode(path, table):
    data = struct.pack(">I", len(table))
    for key, values in table.items():
        data += struct.pack(">i", int(key)) + value_map(values)
    with open(path, "wb") as handle:
        handle.write(data)


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, fmt):
        values = struct.unpack_from(fmt, self.data, self.pos)
        self.pos += struct.calcsize(fmt)
        return values[0] if len(values) == 1 else values

    def string(self):
        length = self.take(">I")
        text = self.data[self.pos:self.pos + length].decode("utf-16-be")
        self.pos += length
        return text

    def variant(self):
        kind, _ = self.take(">Ib")
        if kind == DOUBLE:
            return self.take(">d")
        if kind == BOOL:
            return self.take(">B") != 0
        if kind == STRING:
            return self.string()
        if kind == LIST:
            return [self.variant() for _ in range(self.take(">I"))]
        if kind == MAP:
            return self.value_map()
        raise ValueError("type %d" % kind)

    def value_map(self):
        return {self.string(): self.variant() for _ in range(self.take(">I"))}


def decode(path):
    with open(path, "rb") as handle:
        reader = Reader(handle.read())
    table = {}
    for _ in range(reader.take(">I")):
        key = reader.take(">i")
        table[str(key)] = reader.value_map()
    if reader.pos != len(reader.data):
        raise ValueError("trailing bytes")
    print(json.dumps(table, sort_keys=True))


if __name__ == "__main__":
    if sys.argv[1] == "encode":
        encode(sys.argv[2], json.loads(sys.argv[3]))
    else:
        decode(sys.argv[2])
