#!/usr/bin/env python3
"""A local stand-in for Lumivex's web service, for tests and for newcomers without an account.

It answers JSON-RPC 2.0 requests at /rqx/rpc.php the way the real service does: every request
carries "logindata" (login, password digest and the software word, enciphered with the key the
program shares with the service), which is deciphered here with an implementation of the cipher
of our own, so that it also checks the program's. Experiment files and report data are served by
HTTP GET at /rqx/expget.php and /rqx/expreport.php.

Usage:
    python3 tools/webservice.py --data DIR [--port 0] [--host 127.0.0.1] [--key HEX]
                                [--max-body BYTES] [--request-timeout SECONDS]
                                [--max-clients N] [--queue-wait SECONDS] [--capture FILE]
    python3 tools/webservice.py --key HEX --encipher TEXT      (prints the Base64 cipher text)
    python3 tools/webservice.py --key HEX --decipher BASE64    (prints the text; exit 1 if invalid)

The first line printed is the service's address ("http://127.0.0.1:PORT"). SIGTERM and SIGINT
stop it cleanly. Faults of the service itself are logged on stderr; clients only hear that one
happened.

Hostile clients are held to limits (each an option, so that tests can make them small):
- a request body longer than --max-body is refused with 413 before any of it is read; a
  Content-Length that is missing, negative or no plain decimal number is refused with 400;
- a request has --request-timeout seconds in all to arrive (headers and body), else it is answered
  408 and the connection closed; every connection carries one request;
- at most --max-clients requests are served at once; a further connection waits in the listen
  queue while the service waits up to --queue-wait seconds for a free slot, then hears 503;
- compressed login data is inflated only up to the plain size the program's cipher allows.

Accounts live in DIR/service.sqlite and survive a restart; one demo account is
created on first start (login "demo", password "demo"). Files to download are read from
DIR/files/<login>/<experiment id>.lvd and .json; a calculation (exp_calcExp) writes the
experiment's .lvd there, with the card's person and stand-in values (and an environment run's
area and intensity series). Cards and experiments
belong to one account: an id of another account's is answered as one that does not exist
(errorcode 3, or 404 for a download); the card and label list methods (cards_*, labels_*) refuse it with code 6 instead,
as they do a label of the other label set. The demo account starts with a few cards and labels,
and a few calculated experiments of each card whose files are written at every start that
finds them missing. The login names the account's own card for cards_findCard, which the
program's card table looks for after a login.
Sort columns come from an allow-list and label filters are read as integers: no request text
becomes SQL.

The news feed is served at /news/rss: DIR/feed.xml when there is one (tests put fixtures there),
else a few stand-in items. The update list that the login names ("urls"/"update", with the
platform word after it) is served below /update/: DIR/update.txt when there is one (for example
"1", then "7.0.0.0=<patch address>"), else "0", no updates. Shared content (share_put) is served at the link the call answers,
/share/<id>: the decoded picture (PNG) or document (PDF), to anyone who has the link.

The WebSocket relay at "/" joins a camera's computer with remote clients. A connection whose
query holds "device" (its chip id; "login" and the camera's image-processing settings follow) is
that camera's side. Clients send JSON text messages: "list" (answered with the cameras:
{"command": "list", "value": {chip id: login}}), "getparams" (the settings the camera's side
announced, answered under the request's "id"), "setparams" (passed on to the camera, answered by
the relay with a receipt under "id") and "send" (passed on to the camera under an integer
"resourceId" of the relay's; the camera's "answer" with that "resourceId" goes back to the client
under the client's "id"). A message to a camera that is not connected is answered at once
without a value. Messages over 1 MiB close the connection; at most 64 relay connections are open.

Tests may script answers the service never gives by itself: DIR/answers.json maps a method name
to the result it then returns (after the login check), e.g. {"exp_startExperiment":
{"errorcode": 6}}.

Other parts of the program add the methods they call with the @rpc_method decorator. Values this
service "calculates" are plain stand-ins derived from the uploaded data, never real results.

Python standard library only.
"""

import argparse
import base64
import collections
import datetime
import hashlib
import http.server
import io
import json
import math
import os
import random
import re
import signal
import socket
import sqlite3
import struct
import sys
import threading
import time
import traceback
import tempfile
import urllib.parse
import xml.sax.saxutils
import zlib

SOFTWARE_WORD = "lumivex"
# The program's default key (the default of the setting "web/cipherKey"; see StringCipher::defaultKeyText).
DEFAULT_KEY = "4c756d6976657821"
DEMO_LOGIN = "demo"
DEMO_PASSWORD = "demo"
# The largest deciphered text the program's cipher accepts (StringCipher::maxPlainSize).
MAX_PLAIN_SIZE = 1 << 20

# What a hostile client may hold (see the module text; each has an option).
Limits = collections.namedtuple("Limits", "max_body request_timeout max_clients queue_wait")
# The largest upload of the program is an offline experiment: Base64 PNG pictures of its
# fingers, 20 of them for a before-and-after scan, each at most about 141 KB for the cameras'
# 370 x 285 grey frames, so about 2.8 MB. 32 MiB leaves room for ten times that, and for a single
# picture of the largest frame the device layer takes (4096 x 4096, 22.4 MB in Base64).
DEFAULT_LIMITS = Limits(max_body=32 << 20, request_timeout=60.0, max_clients=16, queue_wait=10.0)

# The error codes JSON-RPC 2.0 defines.
PARSE_ERROR = -32700
INVALID_REQUEST = -32600
METHOD_NOT_FOUND = -32601
INVALID_PARAMS = -32602
INTERNAL_ERROR = -32603

# "errorcode" values of the service's result objects.
ERR_OK = 0
ERR_UNKNOWN_LOGIN = 1
ERR_WRONG_PASSWORD = 2


# --- the login-data cipher ------------------------------------------------------------------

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


# --- storage --------------------------------------------------------------------------------

class Store:
    """The accounts and whatever the methods keep, in one SQLite file."""

    def __init__(self, folder):
        os.makedirs(folder, exist_ok=True)
        self.folder = folder
        self.lock = threading.Lock()
        self.db = sqlite3.connect(os.path.join(folder, "service.sqlite"), check_same_thread=False)
        self.db.row_factory = sqlite3.Row
        with self.lock, self.db:
            self.db.execute(
                "CREATE TABLE IF NOT EXISTS accounts ("
                " login TEXT PRIMARY KEY, password TEXT NOT NULL, fname TEXT, lname TEXT,"
                " sex INTEGER, birthday TEXT, account TEXT, sentexpcount INTEGER DEFAULT 0,"
                " functions TEXT)")
            self.db.execute(
                "CREATE TABLE IF NOT EXISTS data_versions (name TEXT PRIMARY KEY,"
                " version INTEGER NOT NULL)")
        if self.account(DEMO_LOGIN) is None:
            self.add_account(DEMO_LOGIN, DEMO_PASSWORD, fname="Demo", lname="User", sex=1,
                             birthday="1980-01-01", account="Demo account")
        with self.lock, self.db:
            for name in ("lvd", "qv"):
                self.db.execute("INSERT OR IGNORE INTO data_versions VALUES (?, 1)", (name,))

    def execute(self, sql, args=()):
        with self.lock, self.db:
            return self.db.execute(sql, args).fetchall()

    def add_account(self, login, password, fname="", lname="", sex=0, birthday="",
                    account="", functions=None):
        self.execute(
            "INSERT OR REPLACE INTO accounts"
            " (login, password, fname, lname, sex, birthday, account, sentexpcount, functions)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)",
            (login, password_digest(password), fname, lname, sex, birthday, account,
             json.dumps(functions) if functions is not None else None))

    def account(self, login):
        rows = self.execute("SELECT * FROM accounts WHERE login = ?", (login,))
        return rows[0] if rows else None

    def data_versions(self):
        return {row["name"]: row["version"]
                for row in self.execute("SELECT name, version FROM data_versions")}

    def file_path(self, login, exp_id, suffix):
        safe_login = hashlib.sha1(login.encode("utf-8")).hexdigest() \
            if not login.isalnum() else login
        return os.path.join(self.folder, "files", safe_login, "%d.%s" % (exp_id, suffix))


# --- methods --------------------------------------------------------------------------------

METHODS = {}


def rpc_method(name):
    """Registers a method: fn(service, account_row, params) -> result."""
    def register(fn):
        METHODS[name] = fn
        return fn
    return register


class RpcError(Exception):
    def __init__(self, code, message):
        super().__init__(message)
        self.code = code
        self.message = message


def default_functions(base_url):
    return {
        "scan": {
            "calibration": True, "environment": True, "environment_name": "Environment",
            "full_scan": True, "full_scan_name": "Full Scan", "one_finger": True,
            "one_finger_name": "One Finger", "stress_test": True,
            "stress_test_name": "Stress Scan", "environment_skip_time": 180000,
            "one_finger_min_images": 4,
        },
        # Every view of the full-scan results and comparison windows, with the account's names
        # of two of them.
        "view": {
            "fingers": True, "efield": True, "efield_sectors": True, "chakras": True,
            "chakras_description": True, "analysis": True, "analysis_name": "Analysis",
            "analysis_header": "Energy Scan Analysis", "export_to_csv": True,
            "organs_balance": True, "organs_energy": True, "yin_yang": True,
            "vertebras": True, "vertebras_name": "Vertebrae", "teeth": True, "doshas": True,
            "lifestyle": True, "enneagram": True, "biorthytms": True, "products": True,
            "products2": True, "report": True, "diagram": True, "neurodynamic": True,
            "analysis_balance": True,
        },
        "database": {"can_edit": True, "can_edit_environment": True},
        "urls": {
            "account": base_url + "/accounts/",
            "site": base_url + "/",
            "site_name": "local web service",
            "help": base_url + "/help/",
            "update": base_url + "/update/lumivex",
        },
    }


@rpc_method("user_getInfo")
def user_get_info(service, account, params):
    functions = json.loads(account["functions"]) if account["functions"] \
        else default_functions(service.base_url)
    return {
        "errorcode": ERR_OK,
        "fname": account["fname"] or "",
        "lname": account["lname"] or "",
        "sex": account["sex"] or 0,
        "birthday": account["birthday"] or "",
        "account": account["account"] or "",
        "sentexpcount": account["sentexpcount"] or 0,
        "functions": functions,
        "data_res_versions": service.store.data_versions(),
    }


# --- scanning, calibration, upload and sharing ---------------------------------------------
# Every "calculated" value below is a stand-in derived from what was sent, never a real result.

ERR_NOT_FOUND = 3
ERR_BAD_DATA = 4


INT_MIN, INT_MAX = -(1 << 31), (1 << 31) - 1


def int_param(params, name):
    """A whole number the program sends as a C++ int (ids, counts, coordinates, times in
    seconds): JSON's NaN, Infinity, fractions and anything outside 32 bits are invalid."""
    value = params.get(name)
    if isinstance(value, bool) or not isinstance(value, (int, float)) \
            or (isinstance(value, float) and not (math.isfinite(value) and value.is_integer())) \
            or not INT_MIN <= value <= INT_MAX:
        raise RpcError(INVALID_PARAMS, "%s must be a 32-bit integer" % name)
    return int(value)


def text_param(params, name):
    value = params.get(name, "")
    if not isinstance(value, str):
        raise RpcError(INVALID_PARAMS, "%s must be text" % name)
    try:
        value.encode("utf-8")  # JSON may carry lone surrogates, which no text can store
    except UnicodeEncodeError:
        raise RpcError(INVALID_PARAMS, "%s must be text" % name)
    return value


def ensure_scan_tables(store, demo_experiments=True):
    with store.lock, store.db:
        store.db.execute(
            "CREATE TABLE IF NOT EXISTS cards (id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, fname TEXT NOT NULL)")
        store.db.execute(
            "CREATE TABLE IF NOT EXISTS experiments (id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, cardid INTEGER, exptype INTEGER, comments TEXT, chipid TEXT,"
            " created INTEGER, explength INTEGER, expdata TEXT, fields TEXT,"
            " calculated INTEGER DEFAULT 0)")
        store.db.execute(
            "CREATE TABLE IF NOT EXISTS fingers (expid INTEGER NOT NULL, num INTEGER NOT NULL,"
            " cx INTEGER, cy INTEGER, width INTEGER, height INTEGER, adddata TEXT,"
            " ellipse TEXT, PRIMARY KEY (expid, num))")
        store.db.execute(
            "CREATE TABLE IF NOT EXISTS calibrations (id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, chipid TEXT, data TEXT NOT NULL)")
        # When a chip was seen: "start" for each experiment begun or uploaded with it,
        # "calibration" for each calibration stored for it (epoch seconds).
        store.db.execute(
            "CREATE TABLE IF NOT EXISTS device_events (login TEXT NOT NULL, chipid TEXT NOT NULL,"
            " kind TEXT NOT NULL, at INTEGER NOT NULL)")
        store.db.execute(
            "CREATE TABLE IF NOT EXISTS shares (id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, title TEXT, type TEXT, emailaddress TEXT, image TEXT)")
        if not store.db.execute("SELECT id FROM cards WHERE login = ?", (DEMO_LOGIN,)).fetchall():
            store.db.execute("INSERT INTO cards (login, fname) VALUES (?, 'Demo User')",
                             (DEMO_LOGIN,))
        # The fields of a card, added to a store made before the card lists existed.
        columns = {row[1] for row in store.db.execute("PRAGMA table_info(cards)")}
        for column, kind in (("sex", "INTEGER NOT NULL DEFAULT 0"),
                             ("birthday", "TEXT NOT NULL DEFAULT ''"),
                             ("comments", "TEXT NOT NULL DEFAULT ''"),
                             ("label", "INTEGER NOT NULL DEFAULT 0")):
            if column not in columns:
                store.db.execute("ALTER TABLE cards ADD COLUMN %s %s" % (column, kind))
        # The fields of an experiment that its lists show and edit, added to a store made
        # before the experiment lists existed: "listdata" is the experiment's own data text
        # ("expdata" of the lists; "expdata" of the table keeps the uploaded run).
        columns = {row[1] for row in store.db.execute("PRAGMA table_info(experiments)")}
        for column, kind in (("listdata", "TEXT NOT NULL DEFAULT ''"),
                             ("label", "INTEGER NOT NULL DEFAULT 0")):
            if column not in columns:
                store.db.execute("ALTER TABLE experiments ADD COLUMN %s %s" % (column, kind))
        # Scans other users sent: the receiving login, the experiment and who sent it.
        store.db.execute(
            "CREATE TABLE IF NOT EXISTS received (login TEXT NOT NULL, expid INTEGER NOT NULL,"
            " fromlogin TEXT NOT NULL, PRIMARY KEY (login, expid))")
        fresh = not store.db.execute(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'labels'").fetchall()
        store.db.execute(
            "CREATE TABLE IF NOT EXISTS labels (id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, isexp INTEGER NOT NULL, name TEXT NOT NULL,"
            " color INTEGER NOT NULL)")
        if fresh:
            # Something to look at in the demo account's lists, once.
            labels = {}
            for name, color in (("Family", 0x2E7D32), ("Clients", 0x1565C0),
                                ("Follow-up", 0xF9A825)):
                labels[name] = store.db.execute(
                    "INSERT INTO labels (login, isexp, name, color) VALUES (?, 0, ?, ?)",
                    (DEMO_LOGIN, name, color)).lastrowid
            store.db.execute("INSERT INTO labels (login, isexp, name, color) VALUES (?, 1, ?, ?)",
                             (DEMO_LOGIN, "Before training", 0xC62828))
            for name, sex, birthday, label in (
                    ("Anna Berg", 1, "1984-05-17", labels["Family"]),
                    ("Karl Ek", 0, "1979-11-02", labels["Clients"]),
                    ("Mira Holm", 1, "", labels["Follow-up"]),
                    ("Otto Lind", 0, "1990-01-30", 0)):
                card = store.db.execute(
                    "INSERT INTO cards (login, fname, sex, birthday, comments, label)"
                    " VALUES (?, ?, ?, ?, '', ?)",
                    (DEMO_LOGIN, name, sex, birthday, label)).lastrowid
                # A few experiments of each card, a day apart, for the experiment lists.
                experiments = ((2, 754), (1, 600), (4, 1260)) if demo_experiments else ()
                for n, (exp_type, length) in enumerate(experiments):
                    store.db.execute(
                        "INSERT INTO experiments (login, cardid, exptype, comments, chipid,"
                        " created, explength, expdata, calculated) VALUES (?, ?, ?, '', '', ?,"
                        " ?, '', 1)", (DEMO_LOGIN, card, exp_type,
                                       1700000000 + card * 86400 * 3 + n * 86400, length))
    # The demo account's calculated experiments open like any calculated one, also those of a
    # store seeded before their files were written.
    for experiment in store.execute("SELECT * FROM experiments WHERE login = ? AND calculated = 1",
                                    (DEMO_LOGIN,)):
        if not os.path.exists(store.file_path(DEMO_LOGIN, experiment["id"], "lvd")):
            write_calculated_file(store, DEMO_LOGIN, experiment)


def note_device_event(db, login, chip_id, kind, at=None):
    """Records that a chip was used; inside the caller's transaction."""
    if chip_id:
        db.execute("INSERT INTO device_events (login, chipid, kind, at) VALUES (?, ?, ?, ?)",
                   (login, chip_id, kind, int(at if at else time.time())))


def own_experiment(service, account, exp_id):
    rows = service.store.execute("SELECT * FROM experiments WHERE id = ? AND login = ?",
                                 (exp_id, account["login"]))
    return rows[0] if rows else None


def own_card(service, account, card_id):
    """Whether the card exists and belongs to the account; another account's card is answered
    like one that does not exist."""
    return bool(service.store.execute("SELECT id FROM cards WHERE id = ? AND login = ?",
                                      (card_id, account["login"])))


def png_size(data):
    """Width and height from a PNG's header, or None."""
    if len(data) < 24 or data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


# --- cards and labels -----------------------------------------------------------------------
# Another account's card or label is refused with its own code; so is a label of the other set.

ERR_NOT_OWNED = 6

# The columns a list may be sorted by, by the names the program sends.
CARD_ORDER_COLUMNS = {"id": "id", "name": "fname", "sex": "sex", "birthday": "birthday",
                      "label": "label", "sexname": "sex", "birthdaystring": "birthday",
                      "labelname": "label"}
# At most this many ids in a label filter, and rows in one page.
MAX_FILTER_IDS = 1000
MAX_PAGE_ROWS = 1000000


def order_clause(params, columns=None, default="id"):
    """ORDER BY of "orderfield" ("column|order", order 1 descending), from the allow-list only;
    ties and an empty field keep the default order."""
    columns = CARD_ORDER_COLUMNS if columns is None else columns
    field = text_param(params, "orderfield")
    if not field:
        return " ORDER BY " + default
    column, _, order = field.partition("|")
    if column not in columns or order not in ("", "0", "1"):
        raise RpcError(INVALID_PARAMS, "orderfield names no sortable column")
    return " ORDER BY %s %s, %s" % (columns[column], "DESC" if order == "1" else "ASC", default)


def label_filter(params, name="qlabelfilter"):
    """The label ids of the filter parameter ("-1" for all), each read as an integer."""
    text = text_param(params, name).strip()
    if not text:
        return None
    parts = text.split(",")
    if len(parts) > MAX_FILTER_IDS:
        raise RpcError(INVALID_PARAMS, "%s holds too many ids" % name)
    try:
        ids = [int(part.strip(), 10) for part in parts]
    except ValueError:
        raise RpcError(INVALID_PARAMS, "%s must list integers" % name)
    if -1 in ids:
        return None
    return ids


def like_pattern(text):
    """A LIKE pattern (escape character "\\") that finds the text anywhere, wildcards taken
    literally."""
    return "%" + text.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_") + "%"


def card_record(row):
    return {"id": row["id"], "name": row["fname"], "sex": row["sex"],
            "birthday": row["birthday"], "comments": row["comments"], "label": row["label"]}


def account_cards(service, account, params, where="", args=()):
    return service.store.execute(
        "SELECT * FROM cards WHERE login = ?" + where + order_clause(params),
        (account["login"],) + tuple(args))


@rpc_method("cards_getCards")
def cards_get_cards(service, account, params):
    start = int_param(params, "frompos")
    limit = int_param(params, "limit")
    if start < 0 or limit < 1:
        raise RpcError(INVALID_PARAMS, "frompos and limit must make a page")
    limit = min(limit, MAX_PAGE_ROWS)
    where, args = "", []
    text = text_param(params, "qfilter")
    if text:
        where += " AND fname LIKE ? ESCAPE '\\'"
        args.append(like_pattern(text))
    labels = label_filter(params)
    if labels is not None:
        where += " AND label IN (%s)" % ",".join("?" * len(labels))
        args.extend(labels)
    text_param(params, "adddata")
    rows = account_cards(service, account, params, where, args)
    names = service.store.execute("SELECT fname FROM cards WHERE login = ?", (account["login"],))
    letters = sorted({row["fname"].strip()[:1].upper() for row in names if row["fname"].strip()})
    return {"errorcode": ERR_OK, "total": len(rows),
            "cardslist": [card_record(row) for row in rows[start:start + limit]],
            "alphabet": "".join(letters)}


@rpc_method("cards_getCard")
def cards_get_card(service, account, params):
    card_id = int_param(params, "id")
    rows = service.store.execute("SELECT * FROM cards WHERE id = ? AND login = ?",
                                 (card_id, account["login"]))
    if not rows:
        return {"errorcode": ERR_NOT_OWNED, "total": 0, "cardslist": []}
    return {"errorcode": ERR_OK, "total": 1, "cardslist": [card_record(rows[0])]}


@rpc_method("cards_findCard")
def cards_find_card(service, account, params):
    """The first card that "fname" designates: "###" + letter + "***" the first whose name
    starts with it, "###" + id + "+++" that card, any other text the card of exactly that name,
    and the account's login (which the card table looks for after a login) the account's own
    card, its oldest; "pagenum" is its page (from 0) in the list as "orderfield" sorts it."""
    wanted = text_param(params, "fname")
    page_size = int_param(params, "pagesize") if "pagesize" in params else 0
    rows = account_cards(service, account, params)
    found = None
    if len(wanted) == 7 and wanted.startswith("###") and wanted.endswith("***"):
        letter = wanted[3].upper()
        found = next((i for i, row in enumerate(rows)
                      if row["fname"].strip().upper().startswith(letter)), None)
    elif len(wanted) > 6 and wanted.startswith("###") and wanted.endswith("+++"):
        try:
            card_id = int(wanted[3:-3], 10)
        except ValueError:
            card_id = None
        found = next((i for i, row in enumerate(rows) if row["id"] == card_id), None)
    else:
        found = next((i for i, row in enumerate(rows) if row["fname"] == wanted), None)
        if found is None and wanted == account["login"] and rows:
            own = min(row["id"] for row in rows)
            found = next(i for i, row in enumerate(rows) if row["id"] == own)
    if found is None:
        return {"errorcode": ERR_NOT_FOUND}
    return {"errorcode": ERR_OK, "retid": rows[found]["id"],
            "pagenum": found // page_size if page_size > 0 else 0}


def own_label(service, account, label_id, isexp):
    return bool(service.store.execute(
        "SELECT id FROM labels WHERE id = ? AND login = ? AND isexp = ?",
        (label_id, account["login"], 1 if isexp else 0)))


def card_fields(service, account, params, whole):
    """The columns a card's "fieldsarray" sets, checked; whole: every field must be there."""
    fields = params.get("fieldsarray")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fieldsarray must be an object")
    values = {}
    if "name" in fields or whole:
        name = text_param(fields, "name").strip()
        if not name:
            raise RpcError(INVALID_PARAMS, "a card needs a name")
        values["fname"] = name
    if "sex" in fields or whole:
        values["sex"] = int_param(fields, "sex") if "sex" in fields else 0
    if "birthday" in fields or whole:
        birthday = text_param(fields, "birthday")
        if birthday in ("", "0000-00-00"):
            birthday = ""
        else:
            if not re.fullmatch(r"[0-9]{4}-[0-9]{2}-[0-9]{2}", birthday):
                raise RpcError(INVALID_PARAMS, "birthday must be yyyy-MM-dd or empty")
            try:
                datetime.datetime.strptime(birthday, "%Y-%m-%d")
            except ValueError:
                raise RpcError(INVALID_PARAMS, "birthday must be a real date")
        values["birthday"] = birthday
    if "comments" in fields or whole:
        values["comments"] = text_param(fields, "comments")
    if "label" in fields or whole:
        label = int_param(fields, "label") if "label" in fields else 0
        if label != 0 and not own_label(service, account, label, False):
            return None
        values["label"] = label
    return values


@rpc_method("cards_addCard")
def cards_add_card(service, account, params):
    values = card_fields(service, account, params, True)
    if values is None:
        return ERR_NOT_OWNED
    names = sorted(values)
    service.store.execute(
        "INSERT INTO cards (login, %s) VALUES (?, %s)" % (", ".join(names),
                                                          ", ".join("?" * len(names))),
        (account["login"],) + tuple(values[name] for name in names))
    return ERR_OK


@rpc_method("cards_editCard")
def cards_edit_card(service, account, params):
    fields = params.get("fieldsarray")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fieldsarray must be an object")
    card_id = int_param(fields, "id")
    if not own_card(service, account, card_id):
        return ERR_NOT_OWNED
    values = card_fields(service, account, params, False)
    if values is None:
        return ERR_NOT_OWNED
    if values:
        names = sorted(values)  # column names from card_fields only, never from the request
        service.store.execute(
            "UPDATE cards SET %s WHERE id = ? AND login = ?"
            % ", ".join("%s = ?" % name for name in names),
            tuple(values[name] for name in names) + (card_id, account["login"]))
    return ERR_OK


@rpc_method("cards_deleteCard")
def cards_delete_card(service, account, params):
    card_id = int_param(params, "id")
    if not own_card(service, account, card_id):
        return ERR_NOT_OWNED
    service.store.execute("DELETE FROM cards WHERE id = ? AND login = ?",
                          (card_id, account["login"]))
    return ERR_OK


def bool_param(params, name):
    value = params.get(name, False)
    if not isinstance(value, bool):
        raise RpcError(INVALID_PARAMS, "%s must be true or false" % name)
    return value


def label_fields(params):
    fields = params.get("fieldsarray")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fieldsarray must be an object")
    name = text_param(fields, "name").strip()
    if not name:
        raise RpcError(INVALID_PARAMS, "a label needs a name")
    # The program writes the opaque ARGB value as a signed number; the RGB part is the colour.
    return fields, name, int_param(fields, "color") & 0xFFFFFF


@rpc_method("labels_getLabels")
def labels_get_labels(service, account, params):
    isexp = bool_param(params, "isexp")
    rows = service.store.execute(
        "SELECT id, name, color FROM labels WHERE login = ? AND isexp = ? ORDER BY name, id",
        (account["login"], 1 if isexp else 0))
    return {"errorcode": ERR_OK, "total": len(rows),
            "labellist": [{"id": row["id"], "name": row["name"], "color": row["color"]}
                          for row in rows]}


@rpc_method("labels_addLabel")
def labels_add_label(service, account, params):
    isexp = bool_param(params, "isexp")
    _, name, color = label_fields(params)
    service.store.execute("INSERT INTO labels (login, isexp, name, color) VALUES (?, ?, ?, ?)",
                          (account["login"], 1 if isexp else 0, name, color))
    return ERR_OK


@rpc_method("labels_editLabel")
def labels_edit_label(service, account, params):
    isexp = bool_param(params, "isexp")
    fields, name, color = label_fields(params)
    label_id = int_param(fields, "id")
    if not own_label(service, account, label_id, isexp):
        return ERR_NOT_OWNED
    service.store.execute("UPDATE labels SET name = ?, color = ? WHERE id = ? AND login = ?",
                          (name, color, label_id, account["login"]))
    return ERR_OK


@rpc_method("labels_deleteLabel")
def labels_delete_label(service, account, params):
    isexp = bool_param(params, "isexp")
    label_id = int_param(params, "id")
    if not own_label(service, account, label_id, isexp):
        return ERR_NOT_OWNED
    with service.store.lock, service.store.db:
        service.store.db.execute("DELETE FROM labels WHERE id = ? AND login = ?",
                                 (label_id, account["login"]))
        if not isexp:
            # Cards keep no label that is gone.
            service.store.db.execute("UPDATE cards SET label = 0 WHERE label = ? AND login = ?",
                                     (label_id, account["login"]))
    return ERR_OK


@rpc_method("exp_startExperiment")
def exp_start_experiment(service, account, params):
    card_id = int_param(params, "cardid")
    exp_type = int_param(params, "exptype")
    comments = text_param(params, "comments")
    chip_id = text_param(params, "chipid")
    if not own_card(service, account, card_id):
        return {"errorcode": ERR_NOT_FOUND}
    with service.store.lock, service.store.db:
        cursor = service.store.db.execute(
            "INSERT INTO experiments (login, cardid, exptype, comments, chipid, created)"
            " VALUES (?, ?, ?, ?, ?, ?)",
            (account["login"], card_id, exp_type, comments, chip_id, int(time.time())))
        note_device_event(service.store.db, account["login"], chip_id, "start")
    return {"errorcode": ERR_OK, "retid": cursor.lastrowid}


@rpc_method("exp_postNewFinger")
def exp_post_new_finger(service, account, params):
    exp_id = int_param(params, "expid")
    num = int_param(params, "expfinger")
    int_param(params, "exptype")
    cx, cy = int_param(params, "expcx"), int_param(params, "expcy")
    picture_text = text_param(params, "exppic")
    add_data = text_param(params, "adddata")
    if own_experiment(service, account, exp_id) is None:
        return {"errorcode": ERR_NOT_FOUND, "outputstr": ""}
    try:
        picture = base64.b64decode(picture_text.encode("latin-1"), validate=True)
    except (ValueError, UnicodeEncodeError):
        picture = b""
    size = png_size(picture)
    if size is None:
        return {"errorcode": ERR_BAD_DATA, "outputstr": ""}
    # Stand-in ellipse: centred where the program said, a quarter of the picture wide and high,
    # upright.
    ellipse = "Ellipse|%d|%d|%g|%g|%.5f" % (cx, cy, size[0] / 4, size[1] / 4, 4.71239)
    service.store.execute(
        "INSERT OR REPLACE INTO fingers VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        (exp_id, num, cx, cy, size[0], size[1], add_data, ellipse))
    return {"errorcode": ERR_OK, "outputstr": ellipse}


def experiment_int_call(service, account, params):
    exp_id = int_param(params, "expid")
    return exp_id, own_experiment(service, account, exp_id)


@rpc_method("exp_updateExpComments")
def exp_update_comments(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    comments = text_param(params, "comments")
    if experiment is None:
        return ERR_NOT_FOUND
    service.store.execute("UPDATE experiments SET comments = ? WHERE id = ?", (comments, exp_id))
    return ERR_OK


@rpc_method("exp_calcExp")
def exp_calc_exp(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    if experiment is None:
        return ERR_NOT_FOUND
    # Nothing to calculate without a finger (or the uploaded data of a whole run).
    if not experiment["expdata"] and not service.store.execute(
            "SELECT num FROM fingers WHERE expid = ?", (exp_id,)):
        return ERR_BAD_DATA
    write_calculated_file(service.store, account["login"], experiment)
    service.store.execute("UPDATE experiments SET calculated = 1 WHERE id = ?", (exp_id,))
    return ERR_OK


# The top tag of each kind's results in a data file: the program tells the kind by it.
RESULT_TAGS = {1: "plotdata", 2: "energy", 4: "params", 8: "fingerlist"}
# Stand-in values written into a calculated experiment's file.
RESULT_VALUES = ("Energy", "Stress", "Balance")


# A stand-in environment run has one point per this many seconds of its length, and at most
# this many points.
STAND_IN_STEP = 10
MAX_STAND_IN_POINTS = 720


def series_text(points):
    """A value series as the program stores one, in Base64: the number of points (big-endian),
    then per point its value (double), a null label and its time in epoch seconds."""
    data = bytearray(struct.pack(">I", len(points)))
    for value, at in points:
        data += struct.pack(">dIi", value, 0xFFFFFFFF, at)
    return base64.b64encode(bytes(data)).decode("ascii")


def environment_series(experiment):
    """The area and intensity series of an environment run: its uploaded measurements
    ("time;area;intensity"), or for a run without them stand-in values over its length."""
    area, intensity = [], []
    for entry in (experiment["expdata"] or "").split(ENTRY_SPLITTER):
        fields = entry.split(";")
        if len(fields) != 3 or fields[0] == "lbl":
            continue
        try:
            at, area_value, intensity_value = int(fields[0]), float(fields[1]), float(fields[2])
        except ValueError:
            continue
        if 0 <= at < 2 ** 31:
            area.append((area_value, at))
            intensity.append((intensity_value, at))
    if area:
        return area, intensity
    start = experiment["created"] or int(time.time())
    generator = random.Random("%s|series" % experiment["id"])
    count = max(2, min(MAX_STAND_IN_POINTS, (experiment["explength"] or 0) // STAND_IN_STEP + 1))
    for n in range(count):
        at = start + n * STAND_IN_STEP
        area.append((float(round(generator.uniform(4000.0, 6000.0))), at))
        intensity.append((round(generator.uniform(80.0, 120.0), 2), at))
    return area, intensity


def iso_time(seconds):
    return datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc).strftime(
        "%Y-%m-%dT%H:%M:%SZ")


def write_calculated_file(store, login, experiment):
    """Writes the data file that the download serves for a calculated experiment: the card's
    person, the experiment's times and comments, and stand-in values (stand_in_value) under the
    kind's result tag. Written to a temporary file and renamed, so that a download never reads
    half a file."""
    card = store.execute("SELECT * FROM cards WHERE id = ? AND login = ?",
                         (experiment["cardid"], login))
    person = card[0] if card else None
    created = experiment["created"] or int(time.time())
    modified = max(created, int(time.time()))

    def leaf(name, value, indent):
        return "%s<%s value=%s/>" % (" " * indent, name, xml.sax.saxutils.quoteattr(str(value)))

    lines = ["<lumivex>", "    <userinfo>",
             leaf("name", person["fname"] if person else "", 8),
             leaf("sex", person["sex"] if person else 0, 8),
             leaf("birthday", person["birthday"] if person else "", 8),
             "    </userinfo>", "    <expinfo>",
             leaf("comments", experiment["comments"] or "", 8),
             leaf("created", iso_time(created), 8),
             leaf("modified", iso_time(modified), 8),
             leaf("offline", 0, 8),
             "    </expinfo>"]
    tag = RESULT_TAGS.get(experiment["exptype"])
    if tag == "energy":
        lines += ["    <energy>", "        <params>", "            <common>"]
        lines += [leaf(name, stand_in_value(experiment, "energy/params/common/" + name), 16)
                  for name in RESULT_VALUES]
        lines += ["            </common>", "        </params>", "    </energy>"]
    elif tag:
        lines += ["    <%s>" % tag, "        <common>"]
        lines += [leaf(name, stand_in_value(experiment, tag + "/common/" + name), 12)
                  for name in RESULT_VALUES]
        lines += ["        </common>"]
        if tag == "plotdata":
            area, intensity = environment_series(experiment)
            lines += [leaf("plots", series_text(area), 8), leaf("plote", series_text(intensity), 8)]
        lines += ["    </%s>" % tag]
    lines.append("</lumivex>")
    path = store.file_path(login, experiment["id"], "lvd")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=os.path.dirname(path), suffix=".part")
    try:
        with os.fdopen(handle, "w", encoding="utf-8") as output:
            output.write("\n".join(lines) + "\n")
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


@rpc_method("exp_removeFinger")
def exp_remove_finger(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    num = int_param(params, "num")
    if experiment is None or not service.store.execute(
            "SELECT num FROM fingers WHERE expid = ? AND num = ?", (exp_id, num)):
        return ERR_NOT_FOUND
    service.store.execute("DELETE FROM fingers WHERE expid = ? AND num = ?", (exp_id, num))
    return ERR_OK


@rpc_method("exp_recalcFingers")
def exp_recalc_fingers(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    num = int_param(params, "fingernum")
    ellipse = text_param(params, "ellipse")
    if experiment is None or not service.store.execute(
            "SELECT num FROM fingers WHERE expid = ? AND num = ?", (exp_id, num)):
        return ERR_NOT_FOUND
    service.store.execute("UPDATE fingers SET ellipse = ? WHERE expid = ? AND num = ?",
                          (ellipse, exp_id, num))
    return ERR_OK


ERR_UNREADABLE = 5
ENTRY_SPLITTER = "!expdatasplitter!"
FIELD_SPLITTER = "!expdatasplitter_int!"
# The kinds whose uploaded run is a set of finger pictures.
FINGER_SCAN_TYPES = (2, 4, 5, 8)


def readable_run(exp_type, data):
    """Whether the uploaded run can be read: for a finger scan every entry is a finger number,
    the ellipse centre, a PNG picture in Base64 and a text; other kinds need some data."""
    if not data:
        return False
    if exp_type not in FINGER_SCAN_TYPES:
        return True
    entries = [entry for entry in data.split(ENTRY_SPLITTER) if entry]
    if not entries:
        return False
    for entry in entries:
        fields = entry.split(FIELD_SPLITTER)
        if len(fields) < 4:
            return False
        try:
            int(fields[0], 10)
            float(fields[1])
            float(fields[2])
            picture = base64.b64decode(fields[3].encode("ascii"), validate=True)
        except (ValueError, UnicodeEncodeError):
            return False
        if png_size(picture) is None:
            return False
    return True


def card_of_person(db, login, fields):
    """The account's card of the uploaded person (card id -1: the experiment was taken offline),
    found by name or made; inside the caller's transaction."""
    name = fields.get("name", "")
    sex = fields.get("sex", 0)
    birthday = fields.get("birthday", "")
    if not isinstance(name, str) or not isinstance(birthday, str) \
            or isinstance(sex, bool) or not isinstance(sex, int):
        raise RpcError(INVALID_PARAMS, "fieldsarray holds no person")
    name = name.strip() or "Offline"
    row = db.execute("SELECT id FROM cards WHERE login = ? AND fname = ? ORDER BY id",
                     (login, name)).fetchone()
    if row:
        return row[0]
    return db.execute(
        "INSERT INTO cards (login, fname, sex, birthday, comments, label) VALUES (?, ?, ?, ?,"
        " '', 0)", (login, name, sex, "" if birthday == "0000-00-00" else birthday)).lastrowid


@rpc_method("exp_uploadExperiment")
def exp_upload_experiment(service, account, params):
    fields = params.get("fieldsarray")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fieldsarray must be an object")
    row = [account["login"], int_param(params, "cardid"), int_param(params, "exptype"),
           text_param(params, "comments"), text_param(params, "chipid"),
           int_param(params, "created"), int_param(params, "explength"),
           text_param(params, "expdata"), json.dumps(fields)]
    if row[1] != -1 and not own_card(service, account, row[1]):
        return ERR_NOT_FOUND
    if not readable_run(row[2], row[7]):
        return ERR_UNREADABLE
    with service.store.lock, service.store.db:
        if row[1] == -1:
            row[1] = card_of_person(service.store.db, row[0], fields)
        service.store.db.execute(
            "INSERT INTO experiments (login, cardid, exptype, comments, chipid, created,"
            " explength, expdata, fields) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", row)
        # An experiment taken offline was begun when it says it was.
        note_device_event(service.store.db, row[0], row[4], "start", row[5] if row[5] > 0 else None)
    return ERR_OK


# --- experiment lists -----------------------------------------------------------------------

# The columns an experiment list may be sorted by, by the names the program sends.
EXP_ORDER_COLUMNS = {"id": "e.id", "dt": "e.created", "createdlength": "e.created",
                     "name": "c.fname", "fromlogin": "fromlogin"}
YMD_FILTER = re.compile(r"^(\d{4})\|(\d{2})\|(\d{2})\|([+-])(\d{2}):(\d{2})$")


def ymd_range(params):
    """The span of "ymdfilter" ("YYYY|MM|DD|+hh:mm": a year with month and day 0, a month with
    day 0, or a day, in the local time of that offset) as epoch seconds [start, end); None for
    an empty filter."""
    text = text_param(params, "ymdfilter")
    if not text:
        return None
    match = YMD_FILTER.match(text)
    if not match:
        raise RpcError(INVALID_PARAMS, "ymdfilter must read YYYY|MM|DD|+hh:mm")
    year, month, day = int(match.group(1)), int(match.group(2)), int(match.group(3))
    minutes = int(match.group(5)) * 60 + int(match.group(6))
    offset = datetime.timedelta(minutes=-minutes if match.group(4) == "-" else minutes)
    try:
        zone = datetime.timezone(offset)
        if month == 0:
            if day != 0:
                raise ValueError("a day without a month")
            start = datetime.datetime(year, 1, 1, tzinfo=zone)
            end = datetime.datetime(year + 1, 1, 1, tzinfo=zone) if year < 9999 else None
        elif day == 0:
            start = datetime.datetime(year, month, 1, tzinfo=zone)
            end = datetime.datetime(year + month // 12, month % 12 + 1, 1, tzinfo=zone)
        else:
            start = datetime.datetime(year, month, day, tzinfo=zone)
            end = start + datetime.timedelta(days=1)
    except (ValueError, OverflowError):
        raise RpcError(INVALID_PARAMS, "ymdfilter names no date")
    return int(start.timestamp()), int(end.timestamp()) if end else INT_MAX + 1


def exp_record(row, person):
    record = {"id": row["id"], "exptype": row["exptype"], "dt": row["created"] or 0,
              "length": row["explength"] or 0, "comments": row["comments"] or "",
              "expdata": row["listdata"], "label": row["label"]}
    if person:
        record.update({"cardid": row["cardid"], "name": row["fname"] or "",
                       "sex": row["sex"] or 0, "birthday": row["birthday"] or "",
                       "fromlogin": row["fromlogin"]})
    return record


def exp_list(service, account, params, where, args, person, received=False):
    """A page of the account's experiments (or of those sent to it) with the filters every
    experiment list takes."""
    # The list pages ask for a page; the value series asks for the whole list (no or a zero limit).
    start = int_param(params, "frompos") if "frompos" in params else 0
    limit = int_param(params, "limit") if "limit" in params else 0
    if start < 0:
        raise RpcError(INVALID_PARAMS, "frompos must not be negative")
    limit = MAX_PAGE_ROWS if limit <= 0 else min(limit, MAX_PAGE_ROWS)
    where, args = list(where), list(args)
    types = exp_types_of(params)
    if types is not None:
        where.append("e.exptype IN (%s)" % ",".join("?" * len(types)))
        args.extend(types)
    # One day, month or year ("YYYY|MM|DD|+hh:mm"), or a span of days
    # ("YYYY|MM|DD|YYYY|MM|DD|+hh:mm").
    span = ymd_span(params) if YMD_RANGE.match(text_param(params, "ymdfilter")) else ymd_range(params)
    if span is not None:
        where.append("e.created >= ? AND e.created < ?")
        args.extend(span)
    labels = label_filter(params, "labelfilter")
    if labels is not None:
        where.append("e.label IN (%s)" % ",".join("?" * len(labels)))
        args.extend(labels)
    if received:
        source = ("FROM received r JOIN experiments e ON e.id = r.expid"
                  " LEFT JOIN cards c ON c.id = e.cardid")
        fromlogin = "r.fromlogin"
    else:
        source = "FROM experiments e LEFT JOIN cards c ON c.id = e.cardid"
        fromlogin = "''"
    rows = service.store.execute(
        "SELECT e.*, c.fname, c.sex, c.birthday, %s AS fromlogin %s WHERE %s%s"
        % (fromlogin, source, " AND ".join(where),
           order_clause(params, EXP_ORDER_COLUMNS, "e.id")), args)
    return {"errorcode": ERR_OK, "total": len(rows),
            "explist": [exp_record(row, person) for row in rows[start:start + limit]]}


def name_filter(params, where, args):
    text = text_param(params, "qfilter")
    text_param(params, "adddata")
    if text:
        where.append("c.fname LIKE ? ESCAPE '\\'")
        args.append(like_pattern(text))


@rpc_method("exp_getExpList")
def exp_get_exp_list(service, account, params):
    card_id = int_param(params, "cardid")
    if not own_card(service, account, card_id):
        return {"errorcode": ERR_NOT_FOUND, "total": 0, "explist": []}
    return exp_list(service, account, params, ["e.login = ?", "e.cardid = ?"],
                    [account["login"], card_id], False)


@rpc_method("exp_getLastExpList")
def exp_get_last_exp_list(service, account, params):
    where, args = ["e.login = ?"], [account["login"]]
    name_filter(params, where, args)
    return exp_list(service, account, params, where, args, True)


@rpc_method("exp_getReceivedExpList")
def exp_get_received_exp_list(service, account, params):
    where, args = ["r.login = ?"], [account["login"]]
    name_filter(params, where, args)
    return exp_list(service, account, params, where, args, True, received=True)


def set_exp_label(service, account, label_id):
    """A label of the account's experiment labels, or 0; anything else is refused."""
    if label_id != 0 and not service.store.execute(
            "SELECT id FROM labels WHERE id = ? AND login = ? AND isexp = 1",
            (label_id, account["login"])):
        raise RpcError(INVALID_PARAMS, "label names no experiment label of the account")
    return label_id


@rpc_method("exp_editExp")
def exp_edit_exp(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    comments = text_param(params, "comments")
    data = text_param(params, "expdata")
    if experiment is None:
        return ERR_NOT_FOUND
    service.store.execute("UPDATE experiments SET comments = ?, listdata = ? WHERE id = ?",
                          (comments, data, exp_id))
    return ERR_OK


@rpc_method("exp_editExpFields")
def exp_edit_exp_fields(service, account, params):
    """Changes the fields named in "fields" (with the experiment's "id"): "comments", "expdata"
    and "label"; others the list keeps for itself are passed over."""
    fields = params.get("fields")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fields must be an object")
    exp_id = int_param(fields, "id")
    changes = []
    if "comments" in fields:
        changes.append(("comments", text_param(fields, "comments")))
    if "expdata" in fields:
        changes.append(("listdata", text_param(fields, "expdata")))
    if "label" in fields:
        changes.append(("label", set_exp_label(service, account, int_param(fields, "label"))))
    if own_experiment(service, account, exp_id) is None:
        return ERR_NOT_FOUND
    for column, value in changes:  # the column names come from the list above only
        service.store.execute("UPDATE experiments SET %s = ? WHERE id = ?" % column,
                              (value, exp_id))
    return ERR_OK


@rpc_method("exp_deleteExp")
def exp_delete_exp(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    if experiment is None:
        return ERR_NOT_FOUND
    with service.store.lock, service.store.db:
        service.store.db.execute("DELETE FROM fingers WHERE expid = ?", (exp_id,))
        service.store.db.execute("DELETE FROM received WHERE expid = ?", (exp_id,))
        service.store.db.execute("DELETE FROM experiments WHERE id = ?", (exp_id,))
    return ERR_OK


ERR_UNKNOWN_RECEIVER = 10
ERR_ALREADY_SENT = 20


@rpc_method("exp_sendExp")
def exp_send_exp(service, account, params):
    """Sends one of the account's experiments to another user, who then lists it among the
    received scans with the sender's login: 10 for a login that is no other account, 20 when it
    was sent there before."""
    exp_id, experiment = experiment_int_call(service, account, params)
    receiver = text_param(params, "sendlogin").strip()
    if experiment is None:
        return ERR_NOT_FOUND
    if receiver == account["login"] or service.store.account(receiver) is None:
        return ERR_UNKNOWN_RECEIVER
    with service.store.lock, service.store.db:
        if service.store.db.execute("SELECT expid FROM received WHERE login = ? AND expid = ?",
                                    (receiver, exp_id)).fetchone():
            return ERR_ALREADY_SENT
        service.store.db.execute("INSERT INTO received (login, expid, fromlogin) VALUES (?, ?, ?)",
                                 (receiver, exp_id, account["login"]))
    return ERR_OK


@rpc_method("exp_moveExp")
def exp_move_exp(service, account, params):
    """Moves an experiment of the account to another card of the account: ids come from a
    clipboard any program can fill, so both must be the account's own."""
    exp_id, experiment = experiment_int_call(service, account, params)
    card_id = int_param(params, "destcardid")
    if experiment is None or not own_card(service, account, card_id):
        return ERR_NOT_FOUND
    service.store.execute("UPDATE experiments SET cardid = ? WHERE id = ?", (card_id, exp_id))
    return ERR_OK


@rpc_method("cal_calibrationParams")
def cal_calibration_params(service, account, params):
    """The tuning values for a chip: DIR/calibration_params.json may hold them, by chip id
    ("*" for every chip); without one the program's own values stand."""
    chip_id = text_param(params, "chipid")
    result = {"errorcode": ERR_OK}
    try:
        with open(os.path.join(service.store.folder, "calibration_params.json"), "rb") as handle:
            table = json.loads(handle.read().decode("utf-8"))
    except (OSError, ValueError):
        table = {}
    values = table.get(chip_id, table.get("*", {})) if isinstance(table, dict) else {}
    if isinstance(values, dict):
        result.update(values)
    result["errorcode"] = ERR_OK
    return result


CALIBRATION_FIELDS = ("chipid", "calvalue", "multiplier", "devicetype", "testobjectarea")


@rpc_method("cal_setCalibration")
def cal_set_calibration(service, account, params):
    record = {name: params.get(name) for name in CALIBRATION_FIELDS}
    if not all(isinstance(value, str) and value for value in record.values()):
        return ERR_BAD_DATA
    try:
        multiplier = float(record["multiplier"])
        float(record["calvalue"])
        float(record["testobjectarea"])
    except ValueError:
        return ERR_BAD_DATA
    if not 0 < multiplier < 1000:
        return ERR_BAD_DATA
    with service.store.lock, service.store.db:
        service.store.db.execute(
            "INSERT INTO calibrations (login, chipid, data) VALUES (?, ?, ?)",
            (account["login"], record["chipid"], json.dumps(record)))
        note_device_event(service.store.db, account["login"], record["chipid"], "calibration")
    return ERR_OK


@rpc_method("dev_getDeviceInfo")
def dev_get_device_info(service, account, params):
    """The service's record of a chip, made up from what this service stored for it under the
    account: first and last experiment start and last calibration (epoch seconds, 0 for none),
    the experiments and the finger pictures taken with it."""
    chip_id = text_param(params, "chipid")
    if not chip_id:
        return {"errorcode": ERR_BAD_DATA}
    login = account["login"]

    def one(sql, *args):
        value = service.store.execute(sql, (login, chip_id) + args)[0][0]
        return int(value) if value is not None else 0

    starts = "SELECT %s(at) FROM device_events WHERE login = ? AND chipid = ? AND kind = ?"
    return {"errorcode": ERR_OK, "deviceinfo": {
        "firststart": one(starts % "MIN", "start"),
        "laststart": one(starts % "MAX", "start"),
        "lastcalibration": one(starts % "MAX", "calibration"),
        "expcount": one("SELECT COUNT(*) FROM experiments WHERE login = ? AND chipid = ?"),
        "scancount": one("SELECT COUNT(*) FROM fingers JOIN experiments"
                         " ON fingers.expid = experiments.id"
                         " WHERE experiments.login = ? AND experiments.chipid = ?"),
    }}


@rpc_method("share_put")
def share_put(service, account, params):
    title = text_param(params, "title")
    image = text_param(params, "image")
    kind = text_param(params, "type")
    if not image:
        return {"errorcode": ERR_BAD_DATA}
    with service.store.lock, service.store.db:
        cursor = service.store.db.execute(
            "INSERT INTO shares (login, title, type, emailaddress, image) VALUES (?, ?, ?, ?, ?)",
            (account["login"], title, kind, text_param(params, "emailaddress"), image))
    return {"errorcode": ERR_OK, "url": "%s/share/%d" % (service.base_url, cursor.lastrowid)}


# --- value series of a card's experiments ---------------------------------------------------

# The experiment list of the value series: "typefilter" packs the types two decimal digits each
# above 2000 (types 2 and 4: 2402 or 2204), a number below 2000 names one type and -1 or none all;
# "ymdfilter" is a range of whole days "yyyy|MM|dd|yyyy|MM|dd|+hh:mm", both days included, in the
# local time of the offset.
YMD_RANGE = re.compile(r"^(\d{4})\|(\d{2})\|(\d{2})\|(\d{4})\|(\d{2})\|(\d{2})\|([+-])(\d{2}):(\d{2})$")
# At most this many ids and value paths in one "exp_getParams".
MAX_PARAM_IDS = 1000
MAX_PARAM_PATHS = 100


def exp_types_of(params):
    if "typefilter" not in params:
        return None
    value = int_param(params, "typefilter")
    if value == -1:
        return None
    if 0 <= value < 2000:
        return [value]
    if value < 2000:
        raise RpcError(INVALID_PARAMS, "typefilter names no type")
    types, rest = [], value - 2000
    while rest > 0:
        types.append(rest % 100)
        rest //= 100
    return types


def ymd_span(params):
    """Epoch seconds from the first day's start to the end of the last day, or None."""
    text = text_param(params, "ymdfilter")
    if not text:
        return None
    match = YMD_RANGE.match(text)
    if not match:
        raise RpcError(INVALID_PARAMS, "ymdfilter must read yyyy|MM|dd|yyyy|MM|dd|+hh:mm")
    numbers = [int(match.group(i)) for i in range(1, 7)]
    minutes = int(match.group(8)) * 60 + int(match.group(9))
    zone = datetime.timezone(datetime.timedelta(
        minutes=-minutes if match.group(7) == "-" else minutes))
    try:
        begin = datetime.datetime(*numbers[:3], tzinfo=zone)
        end = datetime.datetime(*numbers[3:], tzinfo=zone) + datetime.timedelta(days=1)
    except (ValueError, OverflowError):
        raise RpcError(INVALID_PARAMS, "ymdfilter names no date")
    return int(begin.timestamp()), int(end.timestamp())


def stand_in_value(experiment, path):
    """Not a calculation: a fixed number per uploaded experiment and value path, drawn from the
    experiment's uploaded data (its id when it has none), so that the same question always gets
    the same answer. Asymmetries lie between -4 and 4, other values between 0 and 10."""
    seed = "%s|%s" % (experiment["expdata"] or experiment["id"], path)
    generator = random.Random(seed)
    if "Asymmetry" in path:
        return round(generator.uniform(-4.0, 4.0), 2)
    return round(generator.uniform(0.0, 10.0), 2)


@rpc_method("exp_getParams")
def exp_get_params(service, account, params):
    """Chosen values of the account's experiments: "idlist" (ids joined by ",") and "params"
    (value paths joined by "|||"); "values" maps each owned id to its values by path. The values
    are stand-ins (stand_in_value), never real results."""
    id_text = text_param(params, "idlist").strip()
    path_text = text_param(params, "params")
    id_parts = id_text.split(",") if id_text else []
    paths = [path for path in path_text.split("|||") if path] if path_text else []
    if len(id_parts) > MAX_PARAM_IDS or len(paths) > MAX_PARAM_PATHS:
        raise RpcError(INVALID_PARAMS, "too many ids or value paths")
    try:
        ids = [int(part.strip(), 10) for part in id_parts]
    except ValueError:
        raise RpcError(INVALID_PARAMS, "idlist must list integers")
    values = {}
    for exp_id in ids:
        experiment = own_experiment(service, account, exp_id)
        if experiment is not None:
            values[str(exp_id)] = {path: stand_in_value(experiment, path) for path in paths}
    return {"errorcode": ERR_OK, "values": values}


# --- HTTP -----------------------------------------------------------------------------------

class Service:
    def __init__(self, store, key, capture=None):
        self.store = store
        self.key = key
        self.base_url = ""
        # Test hook: every request's method and parameters (without the login data) are appended
        # to this file as one JSON line each.
        self.capture = capture
        self.capture_lock = threading.Lock()
        self.relay = Relay()

    def check_login(self, params):
        """The account row of the request's login data, or an "errorcode" result."""
        text = params.get("logindata")
        if not isinstance(text, str):
            raise RpcError(INVALID_PARAMS, "logindata missing")
        plain = decipher_text(text, self.key)
        if plain is None:
            raise RpcError(INVALID_PARAMS, "logindata does not decipher")
        parts = plain.split("|||")
        if len(parts) != 3 or parts[2] != SOFTWARE_WORD:
            raise RpcError(INVALID_PARAMS, "logindata is malformed")
        login, digest = parts[0], parts[1]
        account = self.store.account(login)
        if account is None:
            return None, {"errorcode": ERR_UNKNOWN_LOGIN}
        if account["password"] != digest.lower():
            return None, {"errorcode": ERR_WRONG_PASSWORD}
        return account, None

    def call(self, message):
        if not isinstance(message, dict) or message.get("jsonrpc") != "2.0" \
                or not isinstance(message.get("method"), str):
            raise RpcError(INVALID_REQUEST, "Invalid Request")
        params = message.get("params", {})
        if not isinstance(params, dict):
            raise RpcError(INVALID_PARAMS, "named parameters expected")
        if self.capture:
            self.note_request(message["method"], params)
        method = METHODS.get(message["method"])
        if method is None:
            raise RpcError(METHOD_NOT_FOUND, "Method not found")
        account, failure = self.check_login(params)
        if failure is not None:
            return failure
        scripted = self.scripted_answer(message["method"])
        if scripted is not None:
            return scripted
        return method(self, account, params)

    def note_request(self, method, params):
        shown = {name: value for name, value in params.items() if name != "logindata"}
        line = json.dumps({"method": method, "params": shown}) + "\n"
        with self.capture_lock, open(self.capture, "a", encoding="utf-8") as handle:
            handle.write(line)

    def scripted_answer(self, method):
        """Test hook: DIR/answers.json may name methods and the result each is to give in
        place of its own (for answers the service never gives by itself)."""
        try:
            with open(os.path.join(self.store.folder, "answers.json"), "rb") as handle:
                table = json.loads(handle.read().decode("utf-8"))
        except (OSError, ValueError):
            return None
        return table.get(method) if isinstance(table, dict) else None


def valid_request_id(value):
    """JSON-RPC ids are text, numbers or null; a non-finite number would not even be JSON."""
    if value is None or isinstance(value, str):
        return True
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        return False
    return not isinstance(value, float) or math.isfinite(value)


# --- news feed and shared content -----------------------------------------------------------

def stand_in_feed(base_url):
    """A few items of news in place of the maker's feed, dated from the service's start."""
    now = datetime.datetime.now(datetime.timezone.utc)
    items = []
    for number, (title, text) in enumerate((
            ("Welcome to Lumivex", "<p>This is the local service's news feed.</p>"),
            ("Local service", "<p>Put a <b>feed.xml</b> into the service's data folder to "
                              "show news of your own.</p>")), start=1):
        date = (now - datetime.timedelta(days=number)).strftime("%a, %d %b %Y %H:%M:%S +0000")
        items.append(
            "<item><title>%s</title><link>%s/news/%d</link><guid>local-news-%d</guid>"
            "<pubDate>%s</pubDate><description><![CDATA[%s]]></description></item>"
            % (title, base_url, number, number, date, text))
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel>"
            "<title>Lumivex news</title><link>%s</link><description>Local service</description>"
            "%s</channel></rss>" % (base_url, "".join(items))).encode("utf-8")


def update_list(service):
    try:
        with open(os.path.join(service.store.folder, "update.txt"), "rb") as handle:
            return handle.read()
    except OSError:
        return b"0\n"


def feed_document(service):
    try:
        with open(os.path.join(service.store.folder, "feed.xml"), "rb") as handle:
            return handle.read()
    except OSError:
        return stand_in_feed(service.base_url)


SHARE_PATH = re.compile(r"/share/([0-9]{1,18})")


def shared_content(service, share_id):
    """The stored content of a share and its type, or None."""
    with service.store.lock:
        row = service.store.db.execute("SELECT type, image FROM shares WHERE id = ?",
                                       (share_id,)).fetchone()
    if row is None:
        return None
    try:
        body = base64.b64decode(row[1], validate=False)
    except ValueError:
        return None
    return body, "application/pdf" if row[0] == "pdf" else "image/png"


# --- WebSocket relay ------------------------------------------------------------------------

WEBSOCKET_GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
MAX_RELAY_MESSAGE = 1 << 20
MAX_RELAY_CONNECTIONS = 64


class RelayClosed(Exception):
    pass


class RelayConnection:
    """One WebSocket connection: frames read by its own thread, written under a lock by any."""

    def __init__(self, sock, reader):
        self.sock = sock
        self.reader = reader
        self.send_lock = threading.Lock()

    def read_exactly(self, count):
        data = self.reader.read(count)
        if data is None or len(data) != count:
            raise RelayClosed()
        return data

    def send_frame(self, opcode, payload):
        header = bytearray([0x80 | opcode])
        if len(payload) < 126:
            header.append(len(payload))
        elif len(payload) < 1 << 16:
            header.append(126)
            header += len(payload).to_bytes(2, "big")
        else:
            header.append(127)
            header += len(payload).to_bytes(8, "big")
        with self.send_lock:
            try:
                self.sock.sendall(bytes(header) + payload)
            except OSError:
                pass

    def send_json(self, message):
        self.send_frame(0x1, json.dumps(message, separators=(",", ":")).encode("utf-8"))

    def receive_text(self):
        """The next whole text message; RelayClosed at a close, an error or an oversized one."""
        message = bytearray()
        while True:
            first, second = self.read_exactly(2)
            opcode = first & 0x0F
            length = second & 0x7F
            if length == 126:
                length = int.from_bytes(self.read_exactly(2), "big")
            elif length == 127:
                length = int.from_bytes(self.read_exactly(8), "big")
            if not second & 0x80 or length > MAX_RELAY_MESSAGE \
                    or len(message) + length > MAX_RELAY_MESSAGE:
                self.close(1009 if second & 0x80 else 1002)
                raise RelayClosed()
            mask = self.read_exactly(4)
            payload = bytes(b ^ mask[i % 4] for i, b in enumerate(self.read_exactly(length)))
            if opcode == 0x8:
                self.close(1000)
                raise RelayClosed()
            if opcode == 0x9:
                self.send_frame(0xA, payload)
                continue
            if opcode == 0xA:
                continue
            message += payload
            if first & 0x80:
                if opcode in (0x1, 0x0):
                    return message.decode("utf-8", errors="replace")
                message = bytearray()  # binary messages mean nothing to the relay

    def close(self, code):
        self.send_frame(0x8, code.to_bytes(2, "big"))


def query_value(text):
    """A setting's value from a query: a number when it reads as one, else the text."""
    for kind in (int, float):
        try:
            value = kind(text)
        except ValueError:
            continue
        if isinstance(value, float) and not math.isfinite(value):
            break
        return value
    return text


class Relay:
    """The cameras and the requests passed on to them, shared by every connection's thread."""

    def __init__(self):
        self.lock = threading.Lock()
        self.cameras = {}  # chip id -> (connection, login, settings)
        self.pending = {}  # resource id -> (client connection, client's id)
        self.next_resource = 0
        self.connections = 0

    def enter(self):
        with self.lock:
            if self.connections >= MAX_RELAY_CONNECTIONS:
                return False
            self.connections += 1
            return True

    def leave(self, connection):
        with self.lock:
            self.connections -= 1
            for chip, entry in list(self.cameras.items()):
                if entry[0] is connection:
                    del self.cameras[chip]
            for resource_id, (client, _) in list(self.pending.items()):
                if client is connection:
                    del self.pending[resource_id]

    def serve(self, connection, query):
        chip = query.get("device", [""])[0]
        if chip:
            settings = {key: query_value(values[0]) for key, values in query.items()
                        if key not in ("device", "login")}
            with self.lock:
                self.cameras[chip] = (connection, query.get("login", [""])[0], settings)
        try:
            while True:
                text = connection.receive_text()
                try:
                    message = json.loads(text)
                except (ValueError, RecursionError):
                    continue
                if isinstance(message, dict):
                    if chip:
                        self.from_camera(message)
                    else:
                        self.from_client(connection, message)
        except (RelayClosed, OSError):
            pass
        finally:
            self.leave(connection)

    def from_camera(self, message):
        if message.get("command") != "answer":
            return
        resource_id = message.get("resourceId")
        with self.lock:
            target = self.pending.pop(resource_id, None) \
                if isinstance(resource_id, int) and not isinstance(resource_id, bool) else None
        if target is None:
            return
        client, client_id = target
        answer = {"command": "answer", "id": client_id}
        for key in ("value", "bytes"):
            if key in message:
                answer[key] = message[key]
        client.send_json(answer)

    def from_client(self, connection, message):
        command = message.get("command")
        client_id = message.get("id")
        if command == "list":
            with self.lock:
                cameras = {chip: entry[1] for chip, entry in self.cameras.items()}
            connection.send_json({"command": "list", "value": cameras})
            return
        if command not in ("getparams", "setparams", "send"):
            return
        with self.lock:
            camera = self.cameras.get(message.get("device"))
            if camera is None:
                target = None
            elif command == "getparams":
                target = dict(camera[2])
            elif command == "setparams":
                params = message.get("params")
                if isinstance(params, dict):
                    camera[2].update(params)
                target = params if isinstance(params, dict) else {}
            else:
                self.next_resource += 1
                resource_id = self.next_resource
                self.pending[resource_id] = (connection, client_id)
                target = resource_id
        if camera is None:
            connection.send_json({"command": "answer", "id": client_id})
        elif command == "getparams":
            connection.send_json({"command": "getparams", "id": client_id, "value": target})
        elif command == "setparams":
            camera[0].send_json({"command": "setparams", "params": target})
            connection.send_json({"command": "answer", "id": client_id, "value": True})
        else:
            camera[0].send_json({"command": "send", "action": message.get("action"),
                                 "value": message.get("value"), "resourceId": target})


class DeadlineReader(io.RawIOBase):
    """The socket's input, each read waiting only for what is left of the request's time, so
    that a client dripping one byte at a time cannot stretch a request past it."""

    def __init__(self, sock, seconds):
        super().__init__()
        self.sock = sock
        self.deadline = time.monotonic() + seconds
        self.received = 0
        self.timed_out = False

    def readable(self):
        return True

    def readinto(self, buffer):
        if self.deadline is None:  # a relay connection: it stays as long as its peer wants
            self.sock.settimeout(None)
            count = self.sock.recv_into(buffer)
            self.received += count
            return count
        remaining = self.deadline - time.monotonic()
        if remaining <= 0:
            self.timed_out = True
            raise TimeoutError("request timed out")
        self.sock.settimeout(remaining)
        try:
            count = self.sock.recv_into(buffer)
        except TimeoutError:
            self.timed_out = True
            raise
        self.received += count
        return count


CONTENT_LENGTH = re.compile(r"[0-9]+")


def make_handler(service, limits, log):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):  # quiet: tests read stdout
            pass

        def setup(self):
            super().setup()
            self.rfile.close()
            self.reader = DeadlineReader(self.connection, limits.request_timeout)
            self.rfile = io.BufferedReader(self.reader)
            self.answered = False
            # What an answer needs when the request line never arrived whole.
            self.requestline = ""
            self.request_version = "HTTP/1.1"

        def handle_one_request(self):
            # One request per connection: a slot is held by a request, never by an idle client.
            super().handle_one_request()
            self.close_connection = True
            if self.reader.timed_out and not self.answered and self.reader.received:
                self.refuse(408, b"request timed out\n")

        def send_body(self, status, body, content_type):
            self.answered = True
            self.connection.settimeout(limits.request_timeout)
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body)
            self.wfile.flush()
            self.close_connection = True

        def refuse(self, status, message):
            """Answers a request whose body is not read, then lets what the client already
            sent drain away for a moment (discarded), so that closing the connection does not
            reset it before the client has read the answer."""
            try:
                self.send_body(status, message, "text/plain")
                self.connection.shutdown(socket.SHUT_WR)
                drain(self.connection, min(2.0, limits.request_timeout), 1 << 20)
            except OSError:
                pass

        def send_json(self, payload):
            self.send_body(200, json.dumps(payload).encode("utf-8"), "application/json")

        def body_length(self):
            """The length of the body to read, or None once the request has been refused."""
            if hasattr(self, "checked_length"):
                return self.checked_length
            self.checked_length = None
            # Plain decimal digits only (no sign, no exponent), one value however often given;
            # bodies in chunks are not taken.
            values = [v.strip() for v in self.headers.get_all("Content-Length") or []]
            if self.headers.get("Transfer-Encoding") is not None or not values \
                    or not all(CONTENT_LENGTH.fullmatch(v) for v in values) \
                    or len({v.lstrip("0") for v in values}) != 1:
                self.refuse(400, b"bad or missing Content-Length\n")
                return None
            value = values[0].lstrip("0") or "0"
            if len(value) > 18 or int(value) > limits.max_body:
                self.refuse(413, b"request too large\n")
                return None
            self.checked_length = int(value)
            return self.checked_length

        def handle_expect_100(self):
            # Refuse before the client sends a body that would be refused.
            if self.command == "POST" and self.body_length() is None:
                return False
            return super().handle_expect_100()

        def do_POST(self):
            path = urllib.parse.urlsplit(self.path).path
            length = self.body_length()
            if length is None:
                return
            if path != "/rqx/rpc.php":
                self.refuse(404, b"not found\n")
                return
            raw = self.rfile.read(length)
            if len(raw) != length:  # the client went away
                return
            request_id = None
            try:
                try:
                    message = json.loads(raw.decode("utf-8"))
                except (ValueError, UnicodeDecodeError, RecursionError):
                    raise RpcError(PARSE_ERROR, "Parse error")
                if isinstance(message, dict):
                    if not valid_request_id(message.get("id")):
                        raise RpcError(INVALID_REQUEST, "Invalid Request")
                    request_id = message.get("id")
                result = service.call(message)
                reply = {"jsonrpc": "2.0", "id": request_id, "result": result}
            except RpcError as error:
                reply = {"jsonrpc": "2.0", "id": request_id,
                         "error": {"code": error.code, "message": error.message}}
            except Exception:  # a fault of ours: the client hears that much, the log the rest
                method = message.get("method") if isinstance(message, dict) else None
                log.write("internal error in %r:\n%s" % (method, traceback.format_exc()))
                log.flush()
                reply = {"jsonrpc": "2.0", "id": request_id,
                         "error": {"code": INTERNAL_ERROR, "message": "Internal error"}}
            self.send_json(reply)

        def relay(self, query):
            key = self.headers.get("Sec-WebSocket-Key", "")
            if self.headers.get("Upgrade", "").lower() != "websocket" or not key:
                self.send_body(400, b"WebSocket expected", "text/plain")
                return
            if not service.relay.enter():
                self.send_body(503, b"busy", "text/plain")
                return
            connection = RelayConnection(self.connection, self.rfile)
            try:
                accept = base64.b64encode(hashlib.sha1(
                    (key.strip() + WEBSOCKET_GUID).encode("ascii", "replace")).digest())
                self.answered = True
                self.send_response(101)
                self.send_header("Upgrade", "websocket")
                self.send_header("Connection", "Upgrade")
                self.send_header("Sec-WebSocket-Accept", accept.decode("ascii"))
                self.end_headers()
                self.wfile.flush()
                # A relay connection is no request: it leaves its request slot to others.
                self.server.release_slot()
                self.reader.deadline = None
            except BaseException:
                service.relay.leave(connection)
                raise
            service.relay.serve(connection, query)

        def do_GET(self):
            parts = urllib.parse.urlsplit(self.path)
            if parts.path == "/":
                self.relay(urllib.parse.parse_qs(parts.query))
                return
            if parts.path == "/news/rss":
                self.send_body(200, feed_document(service), "application/rss+xml")
                return
            if parts.path.startswith("/update/"):
                self.send_body(200, update_list(service), "text/plain")
                return
            share = SHARE_PATH.fullmatch(parts.path)
            if share:
                content = shared_content(service, int(share.group(1)))
                if content is None:
                    self.send_body(404, b"no such share", "text/plain")
                else:
                    self.send_body(200, content[0], content[1])
                return
            suffix = {"/rqx/expget.php": "lvd", "/rqx/expreport.php": "json"}.get(parts.path)
            if suffix is None:
                self.send_body(404, b"not found", "text/plain")
                return
            query = urllib.parse.parse_qs(parts.query)
            login = query.get("login", [""])[0]
            digest = query.get("pass", [""])[0]
            try:
                exp_id = int_param({"expid": int(query.get("expid", [""])[0])}, "expid")
            except (ValueError, RpcError):
                self.send_body(400, b"bad experiment id", "text/plain")
                return
            account = service.store.account(login)
            if account is None or account["password"] != digest.lower():
                self.send_body(403, b"access denied", "text/plain")
                return
            # Each account's files lie in a folder of its own: no other account's can be named.
            path = service.store.file_path(login, exp_id, suffix)
            try:
                with open(path, "rb") as handle:
                    body = handle.read()
            except OSError:
                self.send_body(404, b"no such experiment", "text/plain")
                return
            self.send_body(200, body, "application/octet-stream")

    return Handler


def drain(sock, seconds, most):
    """Reads and discards what a client still sends, for a bounded time and amount."""
    deadline = time.monotonic() + seconds
    while most > 0:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            return
        sock.settimeout(remaining)
        chunk = sock.recv(min(most, 65536))
        if not chunk:
            return
        most -= len(chunk)


BUSY_ANSWER = (b"HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\n"
               b"Content-Length: 5\r\nRetry-After: 1\r\nConnection: close\r\n\r\nbusy\n")


class Server(http.server.ThreadingHTTPServer):
    """A thread per request, at most limits.max_clients at once. The thread that accepts
    connections waits up to limits.queue_wait for a free slot (further connections wait in the
    listen queue meanwhile) and answers 503 when none comes free."""

    daemon_threads = True
    # A stop does not wait for requests still arriving (they may take their whole time-out).
    block_on_close = False
    request_queue_size = 128

    def __init__(self, address, service, limits, log):
        self.service = service
        self.log = log
        self.limits = limits
        self.slots = threading.BoundedSemaphore(limits.max_clients)
        self.held = threading.local()
        self.stopping = threading.Event()
        super().__init__(address, make_handler(service, limits, log))

    def wait_for_slot(self):
        deadline = time.monotonic() + self.limits.queue_wait
        while not self.stopping.is_set():
            remaining = deadline - time.monotonic()
            # In short steps, so that a stop is not held up by a wait.
            if self.slots.acquire(timeout=min(max(remaining, 0), 0.2)):
                return True
            if remaining <= 0:
                return False
        return False

    def process_request(self, request, client_address):
        if not self.wait_for_slot():
            self.refuse_busy(request)
            return
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.slots.release()
            raise

    def process_request_thread(self, request, client_address):
        self.held.slot = True
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.release_slot()

    def release_slot(self):
        """Gives the calling request thread's slot back, once."""
        if getattr(self.held, "slot", False):
            self.held.slot = False
            self.slots.release()

    def refuse_busy(self, request):
        """Answers 503 without a thread: nothing here may wait long, so what already arrived of
        the request is discarded without waiting for more."""
        try:
            request.settimeout(1.0)
            request.sendall(BUSY_ANSWER)
            request.setblocking(False)
            for _ in range(16):
                if not request.recv(65536):
                    break
        except OSError:
            pass
        self.shutdown_request(request)

    def handle_error(self, request, client_address):
        error = sys.exc_info()[1]
        if isinstance(error, OSError):  # the client went away or stalled: nothing to report
            return
        self.log.write("error while serving a request:\n%s" % traceback.format_exc())
        self.log.flush()

    def stop(self):
        self.stopping.set()
        self.shutdown()


def make_server(folder, host, port, key, limits, log=sys.stderr, capture=None,
                demo_experiments=True):
    """The service on a bound socket, its address in service.base_url; serve_forever() runs
    it, stop() (from another thread) ends it."""
    store = Store(folder)
    ensure_scan_tables(store, demo_experiments)
    service = Service(store, key, capture)
    server = Server((host, port), service, limits, log)
    host, port = server.server_address[:2]
    service.base_url = "http://%s:%d" % (host, port)
    return server


def positive(kind):
    def convert(text):
        value = kind(text)
        if not value > 0 or (isinstance(value, float) and not math.isfinite(value)):
            raise argparse.ArgumentTypeError("must be a positive number")
        return value
    return convert


def main():
    parser = argparse.ArgumentParser(description="Local Lumivex web service")
    parser.add_argument("--data", help="folder of the service's data")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--key", default=DEFAULT_KEY, help="cipher key, 16 hex digits")
    parser.add_argument("--max-body", type=positive(int), default=DEFAULT_LIMITS.max_body,
                        help="largest request body in bytes (default %(default)s)")
    parser.add_argument("--request-timeout", type=positive(float),
                        default=DEFAULT_LIMITS.request_timeout,
                        help="seconds a request may take to arrive (default %(default)s)")
    parser.add_argument("--max-clients", type=positive(int), default=DEFAULT_LIMITS.max_clients,
                        help="requests served at once (default %(default)s)")
    parser.add_argument("--queue-wait", type=positive(float), default=DEFAULT_LIMITS.queue_wait,
                        help="seconds a further request waits for a free slot before it is "
                             "answered 503 (default %(default)s)")
    parser.add_argument("--capture", metavar="FILE",
                        help="append every request's method and parameters, without the login "
                             "data, to FILE as JSON lines (for tests)")
    parser.add_argument("--no-demo-experiments", action="store_true",
                        help="give the demo account's cards no experiments in a new store (for "
                             "tests that count the experiments' ids from 1)")
    parser.add_argument("--encipher", metavar="TEXT")
    parser.add_argument("--decipher", metavar="BASE64")
    args = parser.parse_args()
    key = int(args.key, 16)

    if args.encipher is not None:
        print(encipher_text(args.encipher, key))
        return 0
    if args.decipher is not None:
        text = decipher_text(args.decipher, key)
        if text is None:
            print("invalid cipher text", file=sys.stderr)
            return 1
        sys.stdout.write(text)
        return 0
    if not args.data:
        parser.error("--data is required to run the service")

    limits = Limits(args.max_body, args.request_timeout, args.max_clients, args.queue_wait)
    server = make_server(args.data, args.host, args.port, key, limits, capture=args.capture,
                         demo_experiments=not args.no_demo_experiments)

    def stop(signum, frame):
        threading.Thread(target=server.stop, daemon=True).start()

    # Before the address is announced: whoever starts the service may stop it right after.
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    print(server.service.base_url, flush=True)
    try:
        server.serve_forever()
    finally:
        server.server_close()
        server.service.store.db.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
