#!/usr/bin/env python3
"""A local stand-in for Lumivex's web service, for tests and for newcomers without an account.

It answers JSON-RPC 2.0 requests at /rqx/rpc.php the way the real service does: every request
carries "logindata" (login, password digest and the software word, enciphered with the key the
program shares with the service), which is deciphered here with an implementation of the cipher
of our own, so that it also checks the program's. Experiment files and report data are served by
HTTP GET at /rqx/expget.php and /rqx/expreport.php.

Usage:
    python3 tools/webservice.py --data DIR [--port 0] [--host 127.0.0.1] [--key HEX]
    python3 tools/webservice.py --key HEX --encipher TEXT      (prints the Base64 cipher text)
    python3 tools/webservice.py --key HEX --decipher BASE64    (prints the text; exit 1 if invalid)

The first line printed is the service's address ("http://127.0.0.1:PORT"). SIGTERM and SIGINT
stop it cleanly. Accounts live in DIR/service.sqlite and survive a restart; one demo account is
created on first start (login "demo", password "demo"). Files to download are read from
DIR/files/<login>/<experiment id>.lvd and .json.

Other parts of the program add the methods they call with the @rpc_method decorator. Values this
service "calculates" are plain stand-ins derived from the uploaded data, never real results.

Python standard library only.
"""

import argparse
import base64
import hashlib
import http.server
import json
import os
import random
import signal
import sqlite3
import sys
import threading
import urllib.parse
import zlib

SOFTWARE_WORD = "lumivex"
# The program's default key (a documented placeholder; see StringCipher::defaultKeyText).
DEFAULT_KEY = "4c756d6976657821"
DEMO_LOGIN = "demo"
DEMO_PASSWORD = "demo"
MAX_PLAIN_SIZE = 1 << 20
MAX_REQUEST_SIZE = 64 << 20

# Error codes of the JSON-RPC 2.0 specification.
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

def crc16_iso3309(data):
    """CRC-16 of ISO 3309 (reflected polynomial 0x8408, start 0xffff, result inverted)."""
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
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
        if len(payload) < 4:
            return None
        length = int.from_bytes(payload[:4], "big")
        if length > MAX_PLAIN_SIZE:
            return None
        try:
            payload = zlib.decompress(payload[4:])
        except zlib.error:
            return None
        if len(payload) != length:
            return None
    return payload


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
        "view": {"fingers": True, "efield": True, "chakras": True, "analysis": True},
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


# --- HTTP -----------------------------------------------------------------------------------

class Service:
    def __init__(self, store, key):
        self.store = store
        self.key = key
        self.base_url = ""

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
        method = METHODS.get(message["method"])
        if method is None:
            raise RpcError(METHOD_NOT_FOUND, "Method not found")
        account, failure = self.check_login(params)
        if failure is not None:
            return failure
        return method(self, account, params)


def make_handler(service):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):  # quiet: tests read stdout
            pass

        def send_body(self, status, body, content_type):
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def send_json(self, payload):
            self.send_body(200, json.dumps(payload).encode("utf-8"), "application/json")

        def do_POST(self):
            path = urllib.parse.urlsplit(self.path).path
            length = int(self.headers.get("Content-Length") or 0)
            if length < 0 or length > MAX_REQUEST_SIZE:
                self.send_body(413, b"request too large", "text/plain")
                self.close_connection = True
                return
            raw = self.rfile.read(length)
            if path != "/rqx/rpc.php":
                self.send_body(404, b"not found", "text/plain")
                return
            request_id = None
            try:
                try:
                    message = json.loads(raw.decode("utf-8"))
                except (ValueError, UnicodeDecodeError):
                    raise RpcError(PARSE_ERROR, "Parse error")
                if isinstance(message, dict):
                    request_id = message.get("id")
                result = service.call(message)
                self.send_json({"jsonrpc": "2.0", "id": request_id, "result": result})
            except RpcError as error:
                self.send_json({"jsonrpc": "2.0", "id": request_id,
                                "error": {"code": error.code, "message": error.message}})
            except Exception as error:  # a fault of ours must still answer
                self.send_json({"jsonrpc": "2.0", "id": request_id,
                                "error": {"code": INTERNAL_ERROR, "message": str(error)}})

        def do_GET(self):
            parts = urllib.parse.urlsplit(self.path)
            suffix = {"/rqx/expget.php": "lvd", "/rqx/expreport.php": "json"}.get(parts.path)
            if suffix is None:
                self.send_body(404, b"not found", "text/plain")
                return
            query = urllib.parse.parse_qs(parts.query)
            login = query.get("login", [""])[0]
            digest = query.get("pass", [""])[0]
            try:
                exp_id = int(query.get("expid", [""])[0])
            except ValueError:
                self.send_body(400, b"bad experiment id", "text/plain")
                return
            account = service.store.account(login)
            if account is None or account["password"] != digest.lower():
                self.send_body(403, b"access denied", "text/plain")
                return
            path = service.store.file_path(login, exp_id, suffix)
            try:
                with open(path, "rb") as handle:
                    body = handle.read()
            except OSError:
                self.send_body(404, b"no such experiment", "text/plain")
                return
            self.send_body(200, body, "application/octet-stream")

    return Handler


def main():
    parser = argparse.ArgumentParser(description="Local Lumivex web service")
    parser.add_argument("--data", help="folder of the service's data")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--key", default=DEFAULT_KEY, help="cipher key, 16 hex digits")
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

    service = Service(Store(args.data), key)
    server = http.server.ThreadingHTTPServer((args.host, args.port), make_handler(service))
    server.daemon_threads = True
    host, port = server.server_address[:2]
    service.base_url = "http://%s:%d" % (host, port)
    print(service.base_url, flush=True)

    def stop(signum, frame):
        threading.Thread(target=server.shutdown, daemon=True).start()

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    try:
        server.serve_forever()
    finally:
        server.server_close()
        service.store.db.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
