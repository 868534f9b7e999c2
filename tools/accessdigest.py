#!/usr/bin/env python3
"""Prints the stored form of a service access code for the setting "service/accessDigest":
pbkdf2-sha256$iterations$salt$digest (salt and digest in hexadecimal).

    python3 tools/accessdigest.py CODE [--iterations N] [--salt HEX]

Without --salt a random 16-byte salt is drawn. The code is taken as typed, without blanks
around it (the program trims what is entered)."""

import argparse
import hashlib
import os
import sys


def make_digest(code, iterations, salt):
    digest = hashlib.pbkdf2_hmac("sha256", code.strip().encode("utf-8"), salt, iterations, 32)
    return "pbkdf2-sha256$%d$%s$%s" % (iterations, salt.hex(), digest.hex())


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("code")
    parser.add_argument("--iterations", type=int, default=20000)
    parser.add_argument("--salt", help="salt in hexadecimal (default: random)")
    args = parser.parse_args(argv)
    if not 1 <= args.iterations <= 1000000:
        parser.error("iterations must lie in 1..1000000")
    try:
        salt = bytes.fromhex(args.salt) if args.salt else os.urandom(16)
    except ValueError:
        parser.error("the salt is not hexadecimal")
    if not salt:
        parser.error("the salt is empty")
    print(make_digest(args.code, args.iterations, salt))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
