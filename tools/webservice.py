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

Tests may script answers the service never gives by itself: DIR/answers.json maps a method name
to the result it then returns (after the login check), e.g. {"exp_startExperiment":
{"errorcode": 6}}.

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
# The program's default key (the default of the setting "web/cipherKey"; see StringCipher::defaultKeyText).
DEFAULT_KEY = "4c756d6976657821"
DEMO_LOGIN = "demo"
DEMO_PASSWORD = "demo"
MAX_PLAIN_SIZE = 1 << 20
MAX_REQUEST_SIZE = 64 << 20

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


# --- scanning, calibration, upload and sharing ---------------------------------------------
# Every "calculated" value below is a stand-in derived from what was sent, never a real result.

ERR_NOT_FOUND = 3
ERR_BAD_DATA = 4


def int_param(params, name):
    value = params.get(name)
    if isinstance(value, bool) or not isinstance(value, (int, float)) or value != int(value):
        raise RpcError(INVALID_PARAMS, "%s must be an integer" % name)
    return int(value)


def text_param(params, name):
    value = params.get(name, "")
    if not isinstance(value, str):
        raise RpcError(INVALID_PARAMS, "%s must be text" % name)
    return value


def ensure_scan_tables(store):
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
        store.db.execute(
            "CREATE TABLE IF NOT EXISTS shares (id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " login TEXT NOT NULL, title TEXT, type TEXT, emailaddress TEXT, image TEXT)")
        if not store.db.execute("SELECT id FROM cards WHERE login = ?", (DEMO_LOGIN,)).fetchall():
            store.db.execute("INSERT INTO cards (login, fname) VALUES (?, 'Demo User')",
                             (DEMO_LOGIN,))


def own_experiment(service, account, exp_id):
    rows = service.store.execute("SELECT * FROM experiments WHERE id = ? AND login = ?",
                                 (exp_id, account["login"]))
    return rows[0] if rows else None


def png_size(data):
    """Width and height from a PNG's header, or None."""
    if len(data) < 24 or data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


@rpc_method("cards_findCard")
def cards_find_card(service, account, params):
    name = text_param(params, "fname")
    rows = service.store.execute(
        "SELECT id FROM cards WHERE login = ? AND fname = ? ORDER BY id LIMIT 1",
        (account["login"], name))
    if not rows:
        return {"errorcode": ERR_NOT_FOUND}
    return {"errorcode": ERR_OK, "retid": rows[0]["id"]}


@rpc_method("exp_startExperiment")
def exp_start_experiment(service, account, params):
    card_id = int_param(params, "cardid")
    exp_type = int_param(params, "exptype")
    comments = text_param(params, "comments")
    chip_id = text_param(params, "chipid")
    if not service.store.execute("SELECT id FROM cards WHERE id = ? AND login = ?",
                                 (card_id, account["login"])):
        return {"errorcode": ERR_NOT_FOUND}
    with service.store.lock, service.store.db:
        cursor = service.store.db.execute(
            "INSERT INTO experiments (login, cardid, exptype, comments, chipid) VALUES (?, ?, ?, ?, ?)",
            (account["login"], card_id, exp_type, comments, chip_id))
    return {"errorcode": ERR_OK, "retid": cursor.lastrowid}


@rpc_method("exp_postNewFinger")
def exp_post_new_finger(service, account, params):
    exp_id = int_param(params, "expid")
    num = int_param(params, "expfinger")
    int_param(params, "exptype")
    cx, cy = int_param(params, "expcx"), int_param(params, "expcy")
    try:
        picture = base64.b64decode(text_param(params, "exppic").encode("latin-1"), validate=True)
    except (ValueError, UnicodeEncodeError):
        picture = b""
    size = png_size(picture)
    if own_experiment(service, account, exp_id) is None:
        return {"errorcode": ERR_NOT_FOUND, "outputstr": ""}
    if size is None:
        return {"errorcode": ERR_BAD_DATA, "outputstr": ""}
    # Stand-in ellipse: centred where the program said, a quarter of the picture wide and high,
    # upright.
    ellipse = "Ellipse|%d|%d|%g|%g|%.5f" % (cx, cy, size[0] / 4, size[1] / 4, 4.71239)
    service.store.execute(
        "INSERT OR REPLACE INTO fingers VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        (exp_id, num, cx, cy, size[0], size[1], text_param(params, "adddata"), ellipse))
    return {"errorcode": ERR_OK, "outputstr": ellipse}


def experiment_int_call(service, account, params):
    exp_id = int_param(params, "expid")
    return exp_id, own_experiment(service, account, exp_id)


@rpc_method("exp_updateExpComments")
def exp_update_comments(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    if experiment is None:
        return ERR_NOT_FOUND
    service.store.execute("UPDATE experiments SET comments = ? WHERE id = ?",
                          (text_param(params, "comments"), exp_id))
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
    service.store.execute("UPDATE experiments SET calculated = 1 WHERE id = ?", (exp_id,))
    return ERR_OK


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


@rpc_method("exp_uploadExperiment")
def exp_upload_experiment(service, account, params):
    fields = params.get("fieldsarray")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fieldsarray must be an object")
    data = text_param(params, "expdata")
    if not data:
        return ERR_BAD_DATA
    service.store.execute(
        "INSERT INTO experiments (login, cardid, exptype, comments, chipid, created, explength,"
        " expdata, fields) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        (account["login"], int_param(params, "cardid"), int_param(params, "exptype"),
         text_param(params, "comments"), text_param(params, "chipid"),
         int_param(params, "created"), int_param(params, "explength"), data,
         json.dumps(fields)))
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
    service.store.execute("INSERT INTO calibrations (login, chipid, data) VALUES (?, ?, ?)",
                          (account["login"], record["chipid"], json.dumps(record)))
    return ERR_OK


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
        scripted = self.scripted_answer(message["method"])
        if scripted is not None:
            return scripted
        return method(self, account, params)

    def scripted_answer(self, method):
        """Test hook: DIR/answers.json may name methods and the result each is to give in
        place of its own (for answers the service never gives by itself)."""
        try:
            with open(os.path.join(self.store.folder, "answers.json"), "rb") as handle:
                table = json.loads(handle.read().decode("utf-8"))
        except (OSError, ValueError):
            return None
        return table.get(method) if isinstance(table, dict) else None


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

    store = Store(args.data)
    ensure_scan_tables(store)
    service = Service(store, key)
    server = http.server.ThreadingHTTPServer((args.host, args.port), make_handler(service))
    server.daemon_threads = True
    host, port = server.server_address[:2]
    service.base_url = "http://%s:%d" % (host, port)

    def stop(signum, frame):
        threading.Thread(target=server.shutdown, daemon=True).start()

    # The address is announced only once a stop request ends the service cleanly: whoever
    # started it may ask for that as soon as it knows the address.
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    print(service.base_url, flush=True)
    try:
        server.serve_forever()
    finally:
        server.server_close()
        service.store.db.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
