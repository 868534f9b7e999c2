"""JSON-RPC 2.0 as the program speaks it: the method registry, the checks of parameters, the login
that every request carries, and the service object that answers requests.

Other parts of the service add the methods they answer with the @rpc_method decorator; a method
is fn(service, account_row, params) -> result."""

import json
import math
import os
import re
import threading
import traceback

from . import logindata
from .store import storage_failure

METHODS = {}


def rpc_method(name):
    """Registers a method: fn(service, account_row, params) -> result."""
    def register(fn):
        METHODS[name] = fn
        return fn
    return register


# The error codes JSON-RPC 2.0 defines.
PARSE_ERROR = -32700
INVALID_REQUEST = -32600
METHOD_NOT_FOUND = -32601
INVALID_PARAMS = -32602
INTERNAL_ERROR = -32603
# Of the codes JSON-RPC 2.0 leaves to the server: what was sent could not be stored (a full disk,
# a read-only data folder).
STORAGE_ERROR = -32000

# "errorcode" values of the service's result objects.
ERR_OK = 0
ERR_UNKNOWN_LOGIN = 1
ERR_WRONG_PASSWORD = 2
ERR_NOT_FOUND = 3
ERR_BAD_DATA = 4
ERR_UNREADABLE = 5
ERR_NOT_OWNED = 6
ERR_CALCULATION_FAILED = 7
ERR_UNKNOWN_RECEIVER = 10
ERR_ALREADY_SENT = 20


class RpcError(Exception):
    def __init__(self, code, message):
        super().__init__(message)
        self.code = code
        self.message = message


INT_MIN, INT_MAX = -(1 << 31), (1 << 31) - 1
# A whole number written in decimal: an optional sign and ASCII digits, nothing else.
DECIMAL_TEXT = re.compile(r"[+-]?[0-9]+")


def fits_int(value):
    """Whether a number is whole and fits a C++ int (32 bits); no truth value, no NaN, no
    infinity. Every number a client sends is held to this before it is used or stored."""
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        return False
    if isinstance(value, float) and not (math.isfinite(value) and value.is_integer()):
        return False
    return INT_MIN <= value <= INT_MAX


def finite_within_int(value):
    """Whether a measure (a real number: a coordinate, a length, an energy) is finite and within
    the range of a C++ int, as the whole numbers a client sends are held to."""
    return math.isfinite(value) and INT_MIN <= value <= INT_MAX


def checked_int(value, name):
    """A client's whole number, as a JSON number or (in lists the program joins into text) as
    decimal text: anything else, and anything outside 32 bits, is an invalid parameter."""
    if isinstance(value, str):
        text = value.strip()
        # Bounded before it is converted: no digit string of any length reaches int().
        if not DECIMAL_TEXT.fullmatch(text) or len(text.lstrip("+-").lstrip("0")) > 10:
            raise RpcError(INVALID_PARAMS, "%s must hold 32-bit integers" % name)
        value = int(text, 10)
    if not fits_int(value):
        raise RpcError(INVALID_PARAMS, "%s must be a 32-bit integer" % name)
    return int(value)


def int_param(params, name):
    """A whole number the program sends as a C++ int (ids, counts, coordinates, times in
    seconds): JSON's NaN, Infinity, fractions and anything outside 32 bits are invalid."""
    value = params.get(name)
    if isinstance(value, str):  # a number it is, never text
        raise RpcError(INVALID_PARAMS, "%s must be a 32-bit integer" % name)
    return checked_int(value, name)


def text_param(params, name):
    value = params.get(name, "")
    if not isinstance(value, str):
        raise RpcError(INVALID_PARAMS, "%s must be text" % name)
    try:
        value.encode("utf-8")  # JSON may carry lone surrogates, which no text can store
    except UnicodeEncodeError:
        raise RpcError(INVALID_PARAMS, "%s must be text" % name)
    return value


def bool_param(params, name):
    value = params.get(name, False)
    if not isinstance(value, bool):
        raise RpcError(INVALID_PARAMS, "%s must be true or false" % name)
    return value


def valid_request_id(value):
    """JSON-RPC ids are text, numbers or null; a non-finite number would not even be JSON."""
    if value is None or isinstance(value, str):
        return True
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        return False
    return not isinstance(value, float) or math.isfinite(value)


class Service:
    """What the service answers: JSON-RPC requests, downloads and the relay, over one store."""

    rpc_path = "/rqx/rpc.php"

    def __init__(self, store, key, capture=None, log=None, calculations=None):
        self.store = store
        self.key = key
        self.base_url = ""
        self.log = log
        # Test hook: every request's method and parameters (without the login data) are appended
        # to this file as one JSON line each.
        self.capture = capture
        self.capture_lock = threading.Lock()
        self.calculations = calculations
        from . import relay
        self.relay = relay.Relay()
        from .collation import Collations
        self.collations = Collations()

    def check_login(self, params):
        """The account row of the request's login data, or an "errorcode" result."""
        text = params.get("logindata")
        if not isinstance(text, str):
            raise RpcError(INVALID_PARAMS, "logindata missing")
        plain = logindata.decipher_text(text, self.key)
        if plain is None:
            raise RpcError(INVALID_PARAMS, "logindata does not decipher")
        parts = plain.split("|||")
        if len(parts) != 3 or parts[2] != logindata.SOFTWARE_WORD:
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

    def answer_rpc(self, raw):
        """The JSON-RPC reply (bytes) to a request body. A fault of the service itself is
        logged with its details; the client hears only that one happened."""
        request_id = None
        message = None
        try:
            try:
                message = json.loads(raw.decode("utf-8"))
            except (ValueError, UnicodeDecodeError, RecursionError):
                raise RpcError(PARSE_ERROR, "Parse error")
            if isinstance(message, dict):
                if not valid_request_id(message.get("id")):
                    raise RpcError(INVALID_REQUEST, "Invalid Request")
                request_id = message.get("id")
            reply = {"jsonrpc": "2.0", "id": request_id, "result": self.call(message)}
        except RpcError as error:
            reply = {"jsonrpc": "2.0", "id": request_id,
                     "error": {"code": error.code, "message": error.message}}
        except Exception as error:
            method = message.get("method") if isinstance(message, dict) else None
            # The disk's failure is no fault of the service: the caller hears what it is, the
            # log has one line of it.
            reason = storage_failure(error, self.store.folder)
            if reason is not None:
                self.write_log("%r could not store what it was sent: %s" % (method, reason))
                error_object = {"code": STORAGE_ERROR,
                                "message": "The service could not store this: %s" % reason}
            else:
                self.write_log("internal error in %r:\n%s" % (method, traceback.format_exc()))
                error_object = {"code": INTERNAL_ERROR, "message": "Internal error"}
            reply = {"jsonrpc": "2.0", "id": request_id, "error": error_object}
        return json.dumps(reply).encode("utf-8")

    def write_log(self, text):
        if self.log is not None:
            self.log.write(text.rstrip("\n") + "\n")
            self.log.flush()

    def get(self, path, query):
        """The answer to a GET of the path (an httpserver.Answer), or None for no such page."""
        from . import content
        return content.answer(self, path, query)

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
