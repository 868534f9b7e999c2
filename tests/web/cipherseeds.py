#!/usr/bin/env python3
"""Writes login-data cipher texts whose compressed payload is wrong in one way each.

Each file is a whole enciphered byte string (version 3, flags "compressed" and "check value",
a valid check value) around a payload in qCompress's form: the plain size as 4 bytes big-endian,
then a zlib stream made here with Python's zlib. Only the stream and its stated size differ:

    bomb-64mib            states 16 bytes, inflates to 64 MiB
    stated-over-limit     states one byte more than the limit, and inflates to it
    stream-shorter        states 200 bytes, inflates to 100
    stream-longer         states 100 bytes, inflates to 200
    stream-cut-off        states 100 bytes, the stream stops before its end
    bytes-after-stream    a valid stream followed by further bytes
    at-limit              valid: inflates to exactly the limit, "lumivex " repeated

The test of the cipher runs this into a folder of its own, and the fuzz target's seed corpus is
its output, written once with

    python3 tests/web/cipherseeds.py --out tests/data/stringcipher

The check value and the key bytes come from the local web service's own cipher.
"""

import argparse
import os
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from localservice.logindata import crc16_iso3309, key_bytes  # noqa: E402

TEST_KEY = "0123456789abcdef"
LIMIT = 1 << 20


def encipher_payload(payload, key):
    """The cipher text of a compressed payload given as stored, with a fixed random byte."""
    body = bytes([0x5A]) + crc16_iso3309(payload).to_bytes(2, "big") + payload
    kb = key_bytes(key)
    out = bytearray()
    prev = 0
    for i, byte in enumerate(body):
        prev = byte ^ kb[i % 8] ^ prev
        out.append(prev)
    return bytes([3, 0x03]) + bytes(out)


def compressed(stated, plain):
    return stated.to_bytes(4, "big") + zlib.compress(plain, 9)


def at_limit_text(limit):
    return (b"lumivex " * (limit // 8 + 1))[:limit]


def payloads(limit):
    filler = b"0123456789" * 20
    cut = zlib.compress(filler[:100], 9)
    return {
        "bomb-64mib": compressed(16, bytes(64 << 20)),
        "stated-over-limit": compressed(limit + 1, b"a" * (limit + 1)),
        "stream-shorter": compressed(200, filler[:100]),
        "stream-longer": compressed(100, filler),
        "stream-cut-off": (100).to_bytes(4, "big") + cut[: len(cut) // 2],
        "bytes-after-stream": compressed(100, filler[:100]) + b"tail",
        "at-limit": compressed(limit, at_limit_text(limit)),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder to write <name>.bin files into")
    parser.add_argument("--key", default=TEST_KEY, help="cipher key, 16 hexadecimal digits")
    parser.add_argument("--limit", type=int, default=LIMIT, help="the cipher's plain-size limit")
    args = parser.parse_args()
    key = int(args.key, 16)
    os.makedirs(args.out, exist_ok=True)
    for name, payload in payloads(args.limit).items():
        with open(os.path.join(args.out, name + ".bin"), "wb") as seed:
            seed.write(encipher_payload(payload, key))
    return 0


if __name__ == "__main__":
    sys.exit(main())
