"""What the tests of the local web service share: a service process on 127.0.0.1 on a free port
with a data folder of its own, stopped by SIGTERM at the end; raw HTTP exchanges with it; the
login data and JSON-RPC requests the program sends; and finger pictures of a glow ring for the
calculations. Nothing here waits a fixed time for the service: waits are bounded by socket
time-outs and end on what the service answers."""

import base64
import json
import os
import resource
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "webservice.py")
sys.path.insert(0, os.path.dirname(SCRIPT))
from localservice import content, logindata  # noqa: E402

KEY = "0123456789abcdef"
# Generous: a loaded machine must not turn an answer into a time-out.
WAIT = 60
# How long a download may keep hearing that its experiment is still being calculated: the
# program's command is sanitized in the tests, and a loaded machine runs several at once.
CALCULATION_PATIENCE = 1200
# The calculation command the build made (the test's environment names it).
CALCULATOR = os.environ.get("LUMIVEX_CALCULATOR", "")


class Service:
    """One service process; options are passed through to the script. Its data folder is one of
    its own, or the one given (which the caller cleans up)."""

    def __init__(self, *options, address_space=None, before_start=None, data=None):
        self.dir = tempfile.TemporaryDirectory()
        self.folder = data or self.dir.name
        if before_start:
            before_start(self.folder)

        def limit():
            if address_space:
                resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))

        # glibc reserves address space for each thread's allocation arena; with few of them the
        # ceiling bounds the service's data, not how many threads it happens to run.
        environment = dict(os.environ, MALLOC_ARENA_MAX="2")
        self.log = open(os.path.join(self.dir.name, "service.log"), "w+")
        # The program's calculation command of the build, and the demo experiments calculated
        # only when asked for: most tests never open them.
        calculation = ["--calculator", CALCULATOR] if CALCULATOR else []
        if "--seed-now" in options:
            options = tuple(option for option in options if option != "--seed-now")
        else:
            calculation.append("--seed-on-demand")
        self.process = subprocess.Popen(
            [sys.executable, SCRIPT, "--data", self.folder, "--port", "0", "--key", KEY]
            + calculation + list(options),
            stdout=subprocess.PIPE, stderr=self.log, preexec_fn=limit, env=environment)
        line = self.process.stdout.readline().decode().strip()
        if not line.startswith("http://127.0.0.1:"):
            self.process.wait(WAIT)
            errors = self.errors()
            self.stop()
            raise RuntimeError("service did not start: %r %s" % (line, errors))
        self.port = int(line.rsplit(":", 1)[1])

    def errors(self):
        self.log.seek(0)
        return self.log.read()

    def stop(self, keep=False):
        """True when the service ended cleanly on SIGTERM; keep: its data folder stays."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                return False
        self.process.stdout.close()
        self.log.close()
        if not keep:
            self.dir.cleanup()
        return self.process.returncode == 0

    def connect(self):
        return connect(self.port)


def connect(port, source="127.0.0.1"):
    """A connection to the service, from the loopback address given (another one of 127.0.0.0/8
    plays another client)."""
    sock = socket.create_connection(("127.0.0.1", port), timeout=WAIT, source_address=(source, 0))
    sock.settimeout(WAIT)
    return sock


def read_answer(sock):
    """(status, body) of the answer on a socket, or (None, b"") when it closed without one."""
    data = b""
    length = None
    try:
        while length is None or len(data) < length:
            chunk = sock.recv(65536)
            if not chunk:
                break
            data += chunk
            if length is None and b"\r\n\r\n" in data:
                head = data.split(b"\r\n\r\n", 1)[0]
                for line in head.split(b"\r\n")[1:]:
                    name, _, value = line.partition(b":")
                    if name.strip().lower() == b"content-length":
                        length = len(head) + 4 + int(value)
    except ConnectionResetError:
        pass
    sock.close()
    head, _, body = data.partition(b"\r\n\r\n")
    if not head.startswith(b"HTTP/1."):
        return None, b""
    return int(head.split(b" ")[1]), body


def exchange(service, request):
    """Sends a request to a service (or a server in this process) and reads the answer."""
    sock = connect(service.server_address[1] if hasattr(service, "server_address")
                   else service.port)
    sock.sendall(request)
    return read_answer(sock)


def http_post(body, headers=None, path="/rqx/rpc.php"):
    if headers is None:
        headers = {"Content-Length": str(len(body))}
    lines = ["POST %s HTTP/1.1" % path, "Host: 127.0.0.1", "Content-Type: application/json"]
    if isinstance(headers, dict):
        headers = list(headers.items())
    lines += ["%s: %s" % item for item in headers]
    return ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1") + body


def login_data(login="demo", password="demo"):
    text = "%s|||%s|||lumivex" % (login, logindata.password_digest(password))
    return logindata.encipher_text(text, int(KEY, 16))


def rpc_body(method, params=None, request_id=1, login="demo", password="demo", logindata=None):
    params = dict(params or {})
    params["logindata"] = logindata if logindata is not None else login_data(login, password)
    return json.dumps({"jsonrpc": "2.0", "id": request_id, "method": method,
                       "params": params}).encode()


def rpc(service, method, params=None, **kwargs):
    """The JSON answer of a request, or None when there was no HTTP 200 answer."""
    status, body = exchange(service, http_post(rpc_body(method, params, **kwargs)))
    return json.loads(body) if status == 200 else None


def seal(payload, flags):
    """Cipher text around a payload as it stands (possibly forged): random byte, check value and
    the chain under the test key, without the service's own enciphering."""
    keys = logindata.key_bytes(int(KEY, 16))
    body = b"\x5a" + logindata.crc16_iso3309(payload).to_bytes(2, "big") + payload
    out, prev = bytearray(), 0
    for i, byte in enumerate(body):
        prev = byte ^ keys[i % 8] ^ prev
        out.append(prev)
    return base64.b64encode(bytes([3, flags]) + bytes(out)).decode()


def compressed(stated_length, stream):
    """Qt's compressed form: the stated plain length big-endian, then the zlib stream."""
    return stated_length.to_bytes(4, "big") + stream


class ServiceTestCase(unittest.TestCase):
    options = ()

    @classmethod
    def setUpClass(cls):
        cls.service = Service(*cls.options)

    @classmethod
    def tearDownClass(cls):
        errors = cls.service.errors()
        if not cls.service.stop():
            raise AssertionError("service did not stop cleanly: " + errors)

    def assertAnswersNormally(self, service=None):
        answer = rpc(service or self.service, "user_getInfo", request_id=99)
        self.assertIsNotNone(answer)
        self.assertEqual(answer["id"], 99)
        self.assertEqual(answer["result"]["errorcode"], 0)
        self.assertEqual(answer["result"]["fname"], "Demo")


def png(width, height, pixel):
    """An 8-bit grey PNG whose pixel (x, y) has the level pixel(x, y)."""
    rows = b"".join(b"\0" + bytes(pixel(x, y) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data \
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0,
                                                              0, 0)) \
        + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def glow_png(inner=45, band=25, level=200, width=200, height=160):
    """A finger picture: a glow ring around the dark fingertip, brightest at the finger and
    fading outward, on a black background."""
    cx, cy = width / 2, height / 2

    def pixel(x, y):
        distance = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        if inner <= distance < inner + band:
            return max(40, int(level - (level - 60) * (distance - inner) / band))
        return 0

    return png(width, height, pixel)


def finger_run(fingers, picture=None, text="device{type=EMULATOR|chipid=%cid%E30A}"):
    """An uploaded run of finger pictures, as the program sends an offline experiment."""
    picture = picture or glow_png()
    return "".join("!expdatasplitter!%d!expdatasplitter_int!100!expdatasplitter_int!80"
                   "!expdatasplitter_int!%s!expdatasplitter_int!%s"
                   % (finger, base64.b64encode(picture).decode(), text) for finger in fingers)


def get(service, path, timeout=WAIT):
    """(status, reason, head, body) of a plain GET of the path, the whole answer read."""
    sock = connect(service.port)
    sock.settimeout(timeout)
    sock.sendall(("GET %s HTTP/1.1\r\nHost: x\r\n\r\n" % path).encode())
    data = b""
    while True:
        chunk = sock.recv(65536)
        if not chunk:
            break
        data += chunk
    sock.close()
    head, _, body = data.partition(b"\r\n\r\n")
    status_line = head.split(b"\r\n", 1)[0].decode("latin-1")
    parts = status_line.split(" ", 2)
    return int(parts[1]), parts[2] if len(parts) > 2 else "", head, body


def download(service, exp_id, path="/rqx/expget.php", login="demo", password="demo"):
    """(status, reason, body) of a download as the program makes it. A download waits for a
    calculation still running (up to the service's own bound, after which it is answered), so
    the client waits as long and a while more. An answer that the experiment is still being
    calculated is asked again, as a user would, for CALCULATION_PATIENCE seconds at most."""
    deadline = time.monotonic() + CALCULATION_PATIENCE
    while True:
        status, reason, _, body = get(service, "%s?login=%s&pass=%s&expid=%d" % (
            path, login, logindata.password_digest(password), exp_id),
            timeout=content.DOWNLOAD_WAIT + WAIT)
        if status != 503 or body != b"still calculating" or time.monotonic() > deadline:
            return status, reason, body
