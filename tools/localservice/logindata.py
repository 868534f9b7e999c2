"""The login data every request carries: login, password digest and the software word,
enciphered with the key the program shares with the service. The cipher is implemented here on
its own, so that the service also checks the program's implementation."""

import base64
import hashlib
import random
import zlib

SOFTWARE_WORD = "lumivex"
# The program's default key (the default of the setting "web/cipherKey").
DEFAULT_KEY = "4c756d6976657821"
# The largest deciphered text the program's cipher accepts.
MAX_PLAIN_SIZE = 1 << 20


def _crc_table():
    table = []
    for value in range(256):
        crc = value
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
        table.append(crc)
    return table


CRC_TABLE = _crc_table()


def crc16_iso3309(data):
    """CRC-16 of ISO 3309 (reflected polynomial 0x8408, start 0xffff, result inverted)."""
    crc = 0xFFFF
    table = CRC_TABLE
    for byte in data:
        crc = (crc >> 8) ^ table[(crc ^ byte) & 0xFF]
    return (~crc) & 0xFFFF


def key_bytes(key):
    return [(key >> (8 * i)) & 0xFF for i in range(8)]


def encipher(plain, key):
    kb = key_bytes(key)
    flags = 0x02
    payload = plain
    compressed = len(plain).to_bytes(4, "big") + zlib.compress(plain, 9)
    if len(compressed) < len(plain):
        payload = compressed
        flags |= 0x01
    check = crc16_iso3309(payload)
    body = bytes([random.SystemRandom().randrange(256)]) + check.to_bytes(2, "big") + payload
    out = bytearray()
    prev = 0
    for i, byte in enumerate(body):
        value = byte ^ kb[i % 8] ^ prev
        out.append(value)
        prev = value
    return bytes([3, flags]) + bytes(out)


def decipher(cipher, key):
    """The plain bytes, or None when the input is no valid cipher text."""
    if len(cipher) < 3 or cipher[0] != 3:
        return None
    kb = key_bytes(key)
    flags = cipher[1]
    plain = bytearray()
    prev = 0
    for i, byte in enumerate(cipher[2:]):
        plain.append(byte ^ prev ^ kb[i % 8])
        prev = byte
    plain = bytes(plain[1:])
    if flags & 0x02:
        if len(plain) < 2:
            return None
        stored = int.from_bytes(plain[:2], "big")
        payload = plain[2:]
        if crc16_iso3309(payload) != stored:
            return None
    elif flags & 0x04:
        if len(plain) < 20:
            return None
        payload = plain[20:]
        if hashlib.sha1(payload).digest() != plain[:20]:
            return None
    else:
        payload = plain
    if flags & 0x01:
        return bounded_inflate(payload)
    return payload


def bounded_inflate(payload):
    """The plain bytes of Qt's compressed form (the plain length, 4 bytes big-endian, then a
    zlib stream), or None. The stream is inflated no further than one byte past the stated
    length, itself at most MAX_PLAIN_SIZE, so a forged stream costs no more memory than an
    honest one; one that is longer or shorter than stated, or cut short, is refused."""
    if len(payload) < 4:
        return None
    length = int.from_bytes(payload[:4], "big")
    if length > MAX_PLAIN_SIZE:
        return None
    inflater = zlib.decompressobj()
    try:
        plain = inflater.decompress(payload[4:], length + 1)
    except zlib.error:
        return None
    if len(plain) != length or not inflater.eof:
        return None
    return plain


def decipher_text(text, key):
    try:
        raw = base64.b64decode(text.encode("latin-1"), validate=True)
    except (ValueError, UnicodeEncodeError):
        return None
    plain = decipher(raw, key)
    if plain is None:
        return None
    try:
        return plain.decode("utf-8")
    except UnicodeDecodeError:
        return None


def encipher_text(text, key):
    return base64.b64encode(encipher(text.encode("utf-8"), key)).decode("latin-1")


def password_digest(password):
    return hashlib.md5(password.strip().encode("utf-8")).hexdigest()
