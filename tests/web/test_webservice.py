#!/usr/bin/env python3
"""The local web service (tools/webservice.py) against hostile clients: raw sockets that send what
no program sends, hold requests half-sent, forge compressed login data or come all at once.

Every service runs on 127.0.0.1 on a free port with a data folder of its own and is stopped by
SIGTERM at the end. Small time-outs and caps are set through the service's options so that the
hostile cases end quickly; nothing here waits a fixed time for the service: waits are bounded by
socket time-outs and end on what the service answers.
"""

import base64
import datetime
import hashlib
import json
import os
import resource
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "webservice.py")
sys.path.insert(0, os.path.dirname(SCRIPT))
import webservice  # noqa: E402

KEY = "0123456789abcdef"
# Generous: a loaded machine must not turn an answer into a time-out.
WAIT = 60


class Service:
    """One service process; options are passed through to the script."""

    def __init__(self, *options, address_space=None, before_start=None):
        self.dir = tempfile.TemporaryDirectory()
        self.folder = self.dir.name
        if before_start:
            before_start(self.folder)

        def limit():
            if address_space:
                resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))

        # glibc reserves address space for each thread's allocation arena; with few of them the
        # ceiling bounds the service's data, not how many threads it happens to run.
        environment = dict(os.environ, MALLOC_ARENA_MAX="2")
        self.log = open(os.path.join(self.dir.name, "service.log"), "w+")
        self.process = subprocess.Popen(
            [sys.executable, SCRIPT, "--data", self.folder, "--port", "0", "--key", KEY]
            + list(options),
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

    def stop(self):
        """True when the service ended cleanly on SIGTERM."""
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
        self.dir.cleanup()
        return self.process.returncode == 0

    def connect(self):
        return connect(self.port)


def connect(port):
    sock = socket.create_connection(("127.0.0.1", port), timeout=WAIT)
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
    text = "%s|||%s|||lumivex" % (login, webservice.password_digest(password))
    return webservice.encipher_text(text, int(KEY, 16))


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
    keys = webservice.key_bytes(int(KEY, 16))
    body = b"\x5a" + webservice.crc16_iso3309(payload).to_bytes(2, "big") + payload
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


class RequestHeaders(ServiceTestCase):
    options = ("--max-body", "1000")

    def test_content_length(self):
        body = rpc_body("user_getInfo")
        rows = [
            ("missing", [], 400),
            ("not a number", [("Content-Length", "ten")], 400),
            ("negative", [("Content-Length", "-5")], 400),
            ("with a sign", [("Content-Length", "+%d" % len(body))], 400),
            ("with an exponent", [("Content-Length", "1e3")], 400),
            ("two different", [("Content-Length", str(len(body))), ("Content-Length", "3")], 400),
            ("chunked", [("Transfer-Encoding", "chunked")], 400),
            ("above the limit", [("Content-Length", "1001")], 413),
            ("beyond any integer", [("Content-Length", "9" * 40)], 413),
        ]
        for name, headers, status in rows:
            with self.subTest(name):
                answer, text = exchange(self.service, http_post(body, headers))
                self.assertEqual(answer, status)
                # Short and generic: no exception text, no stack.
                self.assertLess(len(text), 100)
                self.assertNotIn(b"Traceback", text)
                self.assertNotIn(b"Error", text)
        self.assertAnswersNormally()

    def test_body_at_the_limit_is_read(self):
        body = rpc_body("user_getInfo")
        body += b" " * (1000 - len(body))
        status, text = exchange(self.service, http_post(body))
        self.assertEqual(status, 200)
        self.assertEqual(json.loads(text)["result"]["errorcode"], 0)

    def test_too_large_is_refused_before_the_body(self):
        # Only the head is sent: the service answers without waiting for the body it would refuse.
        for length in (1001, 8 * 60 * 1000 * 1000):
            with self.subTest(length):
                sock = self.service.connect()
                sock.sendall(http_post(b"", [("Content-Length", str(length))]))
                self.assertEqual(read_answer(sock)[0], 413)
        self.assertAnswersNormally()

    def test_unknown_path_is_refused_before_the_body(self):
        sock = self.service.connect()
        sock.sendall(http_post(b"", [("Content-Length", "500")], path="/elsewhere"))
        self.assertEqual(read_answer(sock)[0], 404)


class DefaultBodyLimit(ServiceTestCase):
    def test_default_limit(self):
        # Above what the program uploads, below what a hostile client sends.
        for length, status in ((8 * 60 * 1000 * 1000, 413), (32 * 1024 * 1024 + 1, 413)):
            with self.subTest(length):
                sock = self.service.connect()
                sock.sendall(http_post(b"", [("Content-Length", str(length))]))
                self.assertEqual(read_answer(sock)[0], status)
        self.assertAnswersNormally()


class HalfSentRequests(ServiceTestCase):
    # A short deadline for each request; more hostile clients than slots.
    options = ("--request-timeout", "1", "--max-clients", "4", "--queue-wait", "30")

    def test_half_sent_requests_time_out(self):
        body = rpc_body("user_getInfo")
        full = http_post(body)
        head_end = full.index(b"\r\n\r\n") + 4
        parts = [full[:20], full[:head_end - 2], full[:head_end + len(body) // 2]]
        clients = []
        for i in range(12):
            sock = self.service.connect()
            sock.sendall(parts[i % len(parts)])
            clients.append(sock)
        # Each one is answered "request timed out", none is left hanging.
        for sock in clients:
            self.assertEqual(read_answer(sock)[0], 408)
        self.assertAnswersNormally()

    def test_dripping_client_meets_the_deadline(self):
        # One byte at a time keeps every single read short; the deadline is for the whole request.
        body = rpc_body("user_getInfo")
        request = http_post(body + b" " * 1000)
        sock = self.service.connect()
        sent = [0]
        done = threading.Event()

        def drip():
            try:
                while sent[0] < len(request) and not done.is_set():
                    sock.sendall(request[sent[0]:sent[0] + 1])
                    sent[0] += 1
                    done.wait(0.05)  # the hostile client's pace (60 s for the whole request)
            except OSError:
                pass

        dripper = threading.Thread(target=drip)
        dripper.start()
        status = read_answer(sock)[0]
        done.set()
        dripper.join(WAIT)
        self.assertEqual(status, 408)
        self.assertLess(sent[0], len(request))
        self.assertAnswersNormally()


class BusyService(ServiceTestCase):
    # Two slots held by slow clients; a third request waits a short while, then hears "busy".
    options = ("--request-timeout", "60", "--max-clients", "2", "--queue-wait", "0.5")

    def test_over_the_cap_is_answered_busy(self):
        holders = []
        for _ in range(2):
            sock = self.service.connect()
            sock.sendall(b"POST /rqx/rpc.php HTTP/1.1\r\n")
            holders.append(sock)
        status, text = exchange(self.service, http_post(rpc_body("user_getInfo")))
        self.assertEqual(status, 503)
        self.assertLess(len(text), 100)
        for sock in holders:
            sock.close()
        # The slots come free as the holders go; a normal request gets through again.
        deadline = time.monotonic() + WAIT
        answer = None
        while answer is None and time.monotonic() < deadline:
            answer = rpc(self.service, "user_getInfo")
        self.assertIsNotNone(answer)
        self.assertEqual(answer["result"]["errorcode"], 0)


class ForgedLoginData(ServiceTestCase):
    # Far below what the forged stream would inflate to (1 GiB), far above what the service needs.
    address_space = 512 << 20

    @classmethod
    def setUpClass(cls):
        cls.service = Service("--max-clients", "4", address_space=cls.address_space)

    def error_code(self, logindata):
        answer = rpc(self.service, "user_getInfo", logindata=logindata)
        self.assertIsNotNone(answer)
        return answer.get("error", {}).get("code"), answer.get("result")

    def test_inflating_bomb_is_refused(self):
        inflater = zlib.compressobj(9)
        chunk = bytes(1 << 20)
        stream = b"".join(inflater.compress(chunk) for _ in range(1024)) + inflater.flush()
        # The stated length is small and honest-looking; the stream inflates to 1 GiB.
        logindata = seal(compressed(200, stream), 0x03)
        self.assertGreater(len(logindata), 1000 * 1000)
        self.assertEqual(self.error_code(logindata), (-32602, None))
        # And once more with a stated length at the limit.
        logindata = seal(compressed(webservice.MAX_PLAIN_SIZE, stream), 0x03)
        self.assertEqual(self.error_code(logindata), (-32602, None))
        self.assertAnswersNormally()

    def test_inflate_bounds(self):
        limit = webservice.MAX_PLAIN_SIZE
        self.assertEqual(limit, 1 << 20)  # the program's own limit (StringCipher::maxPlainSize)
        digest = webservice.password_digest("demo")
        suffix = ("|||%s|||lumivex" % digest).encode()
        at_limit = b"x" * (limit - len(suffix)) + suffix
        self.assertEqual(len(at_limit), limit)
        good = ("demo|||%s|||lumivex" % digest).encode()
        rows = [
            # name, payload, flags, expected (error code, result errorcode)
            ("honest", compressed(len(good), zlib.compress(good, 9)), 0x03, (None, 0)),
            ("stream longer than stated",
             compressed(len(good) - 1, zlib.compress(good, 9)), 0x03, (-32602, None)),
            ("stream shorter than stated",
             compressed(len(good) + 1, zlib.compress(good, 9)), 0x03, (-32602, None)),
            ("stream cut short", compressed(len(good), zlib.compress(good, 9)[:-6]), 0x03,
             (-32602, None)),
            ("plain at the limit",
             compressed(limit, zlib.compress(at_limit, 9)), 0x03, (None, 1)),
            ("plain past the limit",
             compressed(limit + 1, zlib.compress(at_limit + b"y", 9)), 0x03, (-32602, None)),
            ("stated length past the limit, short stream",
             compressed(limit + 1, zlib.compress(good, 9)), 0x03, (-32602, None)),
            ("no stated length", b"\x00\x00", 0x03, (-32602, None)),
        ]
        for name, payload, flags, expected in rows:
            with self.subTest(name):
                code, result = self.error_code(seal(payload, flags))
                self.assertEqual((code, result["errorcode"] if result else None), expected)
        self.assertAnswersNormally()


class ManyClients(ServiceTestCase):
    count = 50

    @classmethod
    def setUpClass(cls):
        def accounts(folder):
            store = webservice.Store(folder)
            for i in range(cls.count):
                store.add_account("user%d" % i, "pass%d" % i, fname="First %d" % i)
            store.db.close()

        cls.service = Service(before_start=accounts)

    def test_concurrent_clients_get_their_own_answers(self):
        start = threading.Barrier(self.count)
        answers = [None] * self.count
        failures = []

        def client(i):
            try:
                body = rpc_body("user_getInfo", request_id=1000 + i, login="user%d" % i,
                                password="pass%d" % i)
                sock = self.service.connect()
                start.wait(WAIT)
                sock.sendall(http_post(body))
                status, text = read_answer(sock)
                answers[i] = (status, json.loads(text) if status == 200 else None)
            except Exception as error:  # reported below, with the client's number
                failures.append("client %d: %r" % (i, error))

        threads = [threading.Thread(target=client, args=(i,)) for i in range(self.count)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join(2 * WAIT)
        self.assertEqual(failures, [])
        for i, (status, answer) in enumerate(answers):
            with self.subTest(client=i):
                self.assertEqual(status, 200)
                self.assertEqual(answer["id"], 1000 + i)
                self.assertEqual(answer["result"]["fname"], "First %d" % i)
        self.assertAnswersNormally()


class DeviceInfo(ServiceTestCase):
    """The record of a chip is made from the experiments, pictures and calibrations stored with
    it."""

    def result(self, method, params):
        answer = rpc(self.service, method, params)
        self.assertIsNotNone(answer)
        self.assertNotIn("error", answer)
        return answer["result"]

    def test_record_of_a_chip(self):
        empty = {"firststart": 0, "laststart": 0, "lastcalibration": 0, "expcount": 0,
                 "scancount": 0}
        self.assertEqual(self.result("dev_getDeviceInfo", {"chipid": "CHIP-A"}),
                         {"errorcode": 0, "deviceinfo": empty})
        card = self.result("cards_findCard", {"fname": "Demo User"})["retid"]
        # The login names the account's own card, as the card table asks after a login.
        self.assertEqual(self.result("cards_findCard", {"fname": "demo"})["retid"], card)
        self.assertEqual(self.result("cards_findCard", {"fname": "nobody"})["errorcode"], 3)
        self.assertEqual(self.result("exp_uploadExperiment", {
            "cardid": card, "exptype": 1, "comments": "", "chipid": "CHIP-A",
            "created": 1600000000, "explength": 1, "expdata": "data", "fieldsarray": {}}), 0)
        before = int(time.time())
        started = self.result("exp_startExperiment", {
            "cardid": card, "exptype": 1, "comments": "", "chipid": "CHIP-A"})["retid"]
        png = b"\x89PNG\r\n\x1a\n" + b"\0\0\0\x0dIHDR" + (40).to_bytes(4, "big") * 2
        finger = {"expid": started, "exptype": 1, "expcx": 20, "expcy": 20, "adddata": "",
                  "exppic": base64.b64encode(png).decode()}
        for num in (1, 2):
            self.assertEqual(self.result("exp_postNewFinger",
                                         dict(finger, expfinger=num))["errorcode"], 0)
        self.assertEqual(self.result("cal_setCalibration", {
            "chipid": "CHIP-A", "calvalue": "1", "multiplier": "2", "devicetype": "3",
            "testobjectarea": "4"}), 0)
        after = int(time.time())

        info = self.result("dev_getDeviceInfo", {"chipid": "CHIP-A"})
        self.assertEqual(info["errorcode"], 0)
        record = info["deviceinfo"]
        self.assertEqual(record["firststart"], 1600000000)
        self.assertTrue(before <= record["laststart"] <= after, record)
        self.assertTrue(before <= record["lastcalibration"] <= after, record)
        self.assertEqual(record["expcount"], 2)
        self.assertEqual(record["scancount"], 2)
        # Another chip has a record of its own.
        self.assertEqual(self.result("dev_getDeviceInfo", {"chipid": "CHIP-B"})["deviceinfo"],
                         empty)

    def test_bad_chip_ids(self):
        self.assertEqual(self.result("dev_getDeviceInfo", {"chipid": ""})["errorcode"], 4)
        answer = rpc(self.service, "dev_getDeviceInfo", {"chipid": 5})
        self.assertEqual(answer["error"]["code"], -32602)
        self.assertEqual(self.result("dev_getDeviceInfo", {})["errorcode"], 4)


class ValueSeries(unittest.TestCase):
    """The experiment list with the value series' filters, the stand-in values of experiments,
    and the capture of requests that the program's tests read."""

    @classmethod
    def setUpClass(cls):
        cls.capture_dir = tempfile.TemporaryDirectory()
        cls.capture = os.path.join(cls.capture_dir.name, "requests.jsonl")
        cls.service = Service("--capture", cls.capture, "--no-demo-experiments")
        # 2024-01-05 22:30 UTC is 2024-01-06 01:30 at +03:00.
        cls.ids = []
        # Finger scans carry a run the service reads: one finger with a picture, then the text.
        png = b"\x89PNG\r\n\x1a\n" + b"\0\0\0\x0dIHDR" + (40).to_bytes(4, "big") * 2
        run = "!expdatasplitter!3!expdatasplitter_int!120!expdatasplitter_int!90" \
              "!expdatasplitter_int!" + base64.b64encode(png).decode() + "!expdatasplitter_int!%s"
        for exp_type, created, data in ((2, 1704493800, run % "a"), (4, 1704580200, run % "b"),
                                        (2, 1707523200, run % "c"), (1, 1704493800, "d")):
            answer = rpc(cls.service, "exp_uploadExperiment", {
                "cardid": 1, "exptype": exp_type, "comments": "", "chipid": "",
                "created": created, "explength": 0, "expdata": data, "fieldsarray": {}})
            assert answer["result"] == 0, answer
        # The demo account has experiments of its own: these four are the newest ids.
        listing = rpc(cls.service, "exp_getExpList", {"cardid": 1, "orderfield": "id|1",
                                                      "limit": 4})
        cls.ids = sorted(record["id"] for record in listing["result"]["explist"])

    def n(self, *numbers):
        """The ids of the uploads by their order (1 for the first)."""
        return [self.ids[number - 1] for number in numbers]

    @classmethod
    def tearDownClass(cls):
        cls.service.stop()
        cls.capture_dir.cleanup()

    def listed(self, **params):
        answer = rpc(self.service, "exp_getExpList", dict({"cardid": 1}, **params))
        self.assertNotIn("error", answer)
        self.assertEqual(answer["result"]["errorcode"], 0)
        return [record["id"] for record in answer["result"]["explist"]]

    def test_list_filters(self):
        self.assertEqual(self.listed(), self.n(1, 2, 3, 4))
        self.assertEqual(self.listed(orderfield="id|1", limit=2), self.n(4, 3))
        self.assertEqual(self.listed(typefilter=2002), self.n(1, 3))
        self.assertEqual(self.listed(typefilter=2402), self.n(1, 2, 3))
        self.assertEqual(self.listed(typefilter=2204), self.n(1, 2, 3))
        self.assertEqual(self.listed(typefilter=1), self.n(4))
        self.assertEqual(self.listed(typefilter=-1, frompos=1), self.n(2, 3, 4))
        # Whole days at the offset: the 6th there began at 21:00 UTC on the 5th.
        self.assertEqual(self.listed(ymdfilter="2024|01|06|2024|01|07|+03:00"), self.n(1, 2, 4))
        self.assertEqual(self.listed(ymdfilter="2024|01|05|2024|01|05|+00:00"), self.n(1, 4))
        self.assertEqual(self.listed(ymdfilter="2024|01|01|2024|12|31|+03:00",
                                     typefilter=2002, orderfield="id|1"), self.n(3, 1))
        self.assertEqual(self.listed(labelfilter=""), self.n(1, 2, 3, 4))
        record = rpc(self.service, "exp_getExpList", {"cardid": 1, "typefilter": 2004})
        self.assertEqual(record["result"]["explist"][0],
                         {"id": self.n(2)[0], "exptype": 4, "dt": 1704580200, "length": 0, "comments": "",
                          "expdata": "", "label": 0})

    def test_list_refusals(self):
        for params in ({"ymdfilter": "2024|13|01|2024|01|01|+03:00"},
                       {"ymdfilter": "2024|01|01'; DROP TABLE experiments"},
                       {"orderfield": "fname|1"}, {"typefilter": "2"}, {"typefilter": -5}):
            answer = rpc(self.service, "exp_getExpList", dict({"cardid": 1}, **params))
            self.assertEqual(answer["error"]["code"], -32602, params)
        answer = rpc(self.service, "exp_getExpList", {"cardid": 999})
        self.assertEqual(answer["result"], {"errorcode": 3, "total": 0, "explist": []})

    def test_stand_in_values(self):
        paths = ["//*/chakras/common/Asymmetry0", "//*/params/common/Energy"]
        answer = rpc(self.service, "exp_getParams",
                     {"idlist": "%d,%d,77" % tuple(self.n(1, 3)), "params": "|||".join(paths)})
        values = answer["result"]["values"]
        self.assertEqual(answer["result"]["errorcode"], 0)
        self.assertEqual(sorted(values), sorted(str(i) for i in self.n(1, 3)))  # 77 is no experiment of the account
        for exp_id in (str(i) for i in self.n(1, 3)):
            self.assertEqual(sorted(values[exp_id]), sorted(paths))
            self.assertTrue(-4 <= values[exp_id][paths[0]] <= 4)
            self.assertTrue(0 <= values[exp_id][paths[1]] <= 10)
        # The same question gets the same answer.
        first = str(self.n(1)[0])
        again = rpc(self.service, "exp_getParams", {"idlist": first, "params": paths[0]})
        self.assertEqual(again["result"]["values"][first][paths[0]], values[first][paths[0]])
        for params in ({"idlist": "1,x", "params": paths[0]},
                       {"idlist": ",".join(["1"] * 1001), "params": paths[0]}):
            self.assertEqual(rpc(self.service, "exp_getParams", params)["error"]["code"], -32602)

    def test_capture_leaves_out_login_data(self):
        rpc(self.service, "exp_getParams", {"idlist": "2", "params": "p"})
        with open(self.capture, encoding="utf-8") as handle:
            lines = [json.loads(line) for line in handle]
        self.assertEqual(lines[-1], {"method": "exp_getParams",
                                     "params": {"idlist": "2", "params": "p"}})
        self.assertFalse(any("logindata" in line["params"] for line in lines))


class FaultsOfTheService(unittest.TestCase):
    """A method that fails unexpectedly: the client gets a bare JSON-RPC error, the log the
    details. Run in this process so that a method can be made to fail."""

    def test_internal_error_keeps_its_details(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        limits = webservice.Limits(max_body=1 << 20, request_timeout=10, max_clients=4,
                                   queue_wait=10)
        log = tempfile.TemporaryFile("w+")
        self.addCleanup(log.close)
        server = webservice.make_server(folder.name, "127.0.0.1", 0, int(KEY, 16), limits,
                                        log=log)
        self.addCleanup(server.server_close)
        self.addCleanup(server.service.store.db.close)
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        self.addCleanup(thread.join, WAIT)
        self.addCleanup(server.stop)

        def failing(service, account, params):
            raise RuntimeError("secret detail at /srv/place")

        webservice.METHODS["test_fails"] = failing
        self.addCleanup(webservice.METHODS.pop, "test_fails")
        answer = rpc(server, "test_fails", request_id=5)
        self.assertEqual(answer["id"], 5)
        self.assertEqual(answer["error"], {"code": -32603, "message": "Internal error"})
        log.seek(0)
        self.assertIn("secret detail at /srv/place", log.read())


class WebSocket:
    """A small client of the relay: masked text frames out, unmasked frames in."""

    def __init__(self, port, query=""):
        self.sock = connect(port)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(("GET /%s HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                           "Connection: Upgrade\r\nSec-WebSocket-Key: %s\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n" % (query, key)).encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.sock.recv(1)
            if not chunk:
                raise AssertionError("no handshake answer")
            head += chunk
        self.status = int(head.split(b" ")[1])
        expected = base64.b64encode(hashlib.sha1(
            (key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11").encode()).digest())
        self.accepted = b"sec-websocket-accept: " + expected in head.lower() \
            or b"Sec-WebSocket-Accept: " + expected in head

    def send_frame(self, opcode, payload, length=None):
        mask = os.urandom(4)
        size = len(payload) if length is None else length
        header = bytes([0x80 | opcode])
        if size < 126:
            header += bytes([0x80 | size])
        elif size < 1 << 16:
            header += bytes([0x80 | 126]) + size.to_bytes(2, "big")
        else:
            header += bytes([0x80 | 127]) + size.to_bytes(8, "big")
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload)))

    def send(self, message):
        self.send_frame(0x1, json.dumps(message).encode())

    def read_exactly(self, count):
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise EOFError()
            data += chunk
        return data

    def frame(self):
        first, second = self.read_exactly(2)
        length = second & 0x7F
        if length == 126:
            length = int.from_bytes(self.read_exactly(2), "big")
        elif length == 127:
            length = int.from_bytes(self.read_exactly(8), "big")
        return first & 0x0F, self.read_exactly(length)

    def receive(self):
        opcode, payload = self.frame()
        assert opcode == 0x1, opcode
        return json.loads(payload)

    def close(self):
        self.sock.close()


class NewsFeed(unittest.TestCase):
    def test_stand_in_items_without_a_fixture(self):
        service = Service()
        try:
            status, body = exchange(service, b"GET /news/rss HTTP/1.1\r\nHost: x\r\n\r\n")
            self.assertEqual(status, 200)
            guids = [item.findtext("guid") for item in ET.fromstring(body).iter("item")]
            self.assertEqual(guids, ["local-news-1", "local-news-2"])
        finally:
            self.assertTrue(service.stop())

    def test_the_data_folders_feed(self):
        document = "<rss><channel><item><guid>ü</guid></item></channel></rss>".encode()

        def fixture(folder):
            with open(os.path.join(folder, "feed.xml"), "wb") as handle:
                handle.write(document)

        service = Service(before_start=fixture)
        try:
            self.assertEqual(exchange(service, b"GET /news/rss HTTP/1.1\r\n\r\n"),
                             (200, document))
        finally:
            self.assertTrue(service.stop())


class UpdateList(unittest.TestCase):
    def test_no_updates_without_a_list(self):
        service = Service()
        try:
            self.assertEqual(
                exchange(service, b"GET /update/lumivexlinux HTTP/1.1\r\nHost: x\r\n\r\n"),
                (200, b"0\n"))
        finally:
            self.assertTrue(service.stop())

    def test_the_data_folders_list(self):
        listing = b"1\n7.0.0.0=http://127.0.0.1/patch.zip\n"

        def fixture(folder):
            with open(os.path.join(folder, "update.txt"), "wb") as handle:
                handle.write(listing)

        service = Service(before_start=fixture)
        try:
            self.assertEqual(exchange(service, b"GET /update/lumivexlinux HTTP/1.1\r\n\r\n"),
                             (200, listing))
            self.assertEqual(exchange(service, b"GET /updates HTTP/1.1\r\n\r\n")[0], 404)
        finally:
            self.assertTrue(service.stop())


class SharedContent(ServiceTestCase):
    def test_link_serves_the_content(self):
        picture = b"\x89PNG\r\n\x1a\nnot really"
        for kind, content_type in (("", b"image/png"), ("pdf", b"application/pdf")):
            answer = rpc(self.service, "share_put", {
                "title": "t", "image": base64.b64encode(picture).decode(),
                "emailaddress": "", "type": kind})
            link = answer["result"]["url"]
            self.assertTrue(link.startswith("http://127.0.0.1:%d/share/" % self.service.port))
            path = link.split(str(self.service.port), 1)[1]
            sock = self.service.connect()
            sock.sendall(("GET %s HTTP/1.1\r\n\r\n" % path).encode())
            data = b""
            while True:
                chunk = sock.recv(65536)
                if not chunk:
                    break
                data += chunk
            sock.close()
            head, _, body = data.partition(b"\r\n\r\n")
            self.assertIn(b"Content-Type: " + content_type, head)
            self.assertEqual(body, picture)
        self.assertEqual(exchange(self.service, b"GET /share/99999 HTTP/1.1\r\n\r\n")[0], 404)


def decode_series(text):
    """(value, time) pairs of a stored value series: a big-endian count, then per point a double,
    a label (0xFFFFFFFF for none, else its UTF-16 byte count and units) and a time."""
    data = base64.b64decode(text)
    count, = struct.unpack_from(">I", data, 0)
    offset, points = 4, []
    for _ in range(count):
        value, label = struct.unpack_from(">dI", data, offset)
        offset += 12 + (0 if label == 0xFFFFFFFF else label)
        at, = struct.unpack_from(">i", data, offset)
        offset += 4
        points.append((value, at))
    if offset != len(data):
        raise ValueError("trailing bytes in a series")
    return points


def seeded_files(service, card_name):
    """The demo account's experiments of that card as (type, status, XML root or None), each
    downloaded the way the program downloads it."""
    card = rpc(service, "cards_findCard", {"fname": card_name})["result"]["retid"]
    listing = rpc(service, "exp_getExpList", {"cardid": card})["result"]["explist"]
    digest = webservice.password_digest("demo")
    found = []
    for record in listing:
        status, body = exchange(service, (
            "GET /rqx/expget.php?login=demo&pass=%s&expid=%d HTTP/1.1\r\nHost: x\r\n\r\n"
            % (digest, record["id"])).encode())
        found.append((record["exptype"], status, ET.fromstring(body) if status == 200 else None))
    return found


class SeededExperiments(unittest.TestCase):
    """The demo account's own experiments download and read like calculated ones."""

    def check_files(self, service):
        files = seeded_files(service, "Karl Ek")
        self.assertEqual(sorted(kind for kind, _, _ in files), [1, 2, 4])
        for kind, status, root in files:
            self.assertEqual(status, 200)
            self.assertEqual(root.find("userinfo/name").get("value"), "Karl Ek")
            self.assertIsNotNone(root.find(webservice.RESULT_TAGS[kind]))
            if kind == 1:
                # The run's area and intensity series, one point per 10 s of its 600 s.
                for name in ("plots", "plote"):
                    points = decode_series(root.find("plotdata/" + name).get("value"))
                    self.assertEqual(len(points), 61)
                    times = [at for _, at in points]
                    self.assertEqual(times, sorted(times))
                    self.assertEqual(times[-1] - times[0], 600)

    def test_fresh_store(self):
        service = Service()
        try:
            self.check_files(service)
        finally:
            service.stop()

    def test_store_seeded_before_the_files(self):
        def seeded_without_files(folder):
            store = webservice.Store(folder)
            webservice.ensure_scan_tables(store)
            store.db.close()
            shutil.rmtree(os.path.join(folder, "files"), ignore_errors=True)

        service = Service(before_start=seeded_without_files)
        try:
            self.check_files(service)
        finally:
            service.stop()


class WebSocketRelay(ServiceTestCase):
    options = ("--max-clients", "2")

    def test_camera_and_client(self):
        camera = WebSocket(self.service.port, "?device=CHIP1&login=demo&brightness=3&gamma=0.5")
        self.assertEqual(camera.status, 101)
        self.assertTrue(camera.accepted)
        client = WebSocket(self.service.port)
        # Relay connections hold no request slot: ordinary requests are still served.
        self.assertAnswersNormally()
        try:
            client.send({"command": "list"})
            self.assertEqual(client.receive(), {"command": "list", "value": {"CHIP1": "demo"}})
            client.send({"command": "getparams", "device": "CHIP1", "id": 4})
            self.assertEqual(client.receive(), {"command": "getparams", "id": 4,
                                                "value": {"brightness": 3, "gamma": 0.5}})

            client.send({"command": "send", "device": "CHIP1", "action": "r", "value": 5,
                         "id": 7})
            forwarded = camera.receive()
            self.assertEqual(forwarded["command"], "send")
            self.assertEqual((forwarded["action"], forwarded["value"]), ("r", 5))
            self.assertIsInstance(forwarded["resourceId"], int)
            # An answer under a resource id nobody asked for goes nowhere; the right one goes
            # back under the client's own id.
            camera.send({"command": "answer", "resourceId": forwarded["resourceId"] + 100,
                         "value": "eA==", "bytes": 1})
            camera.send({"command": "answer", "resourceId": forwarded["resourceId"],
                         "value": "AQID", "bytes": 2})
            self.assertEqual(client.receive(), {"command": "answer", "id": 7, "value": "AQID",
                                                "bytes": 2})

            client.send({"command": "setparams", "device": "CHIP1", "params": {"gamma": 2},
                         "id": 8})
            self.assertEqual(camera.receive(), {"command": "setparams", "params": {"gamma": 2}})
            self.assertEqual(client.receive(), {"command": "answer", "id": 8, "value": True})
            client.send({"command": "getparams", "device": "CHIP1", "id": 9})
            self.assertEqual(client.receive()["value"], {"brightness": 3, "gamma": 2})

            # A camera that is not there is answered at once, without a value.
            client.send({"command": "send", "device": "NONE", "action": "r", "value": 1,
                         "id": 10})
            self.assertEqual(client.receive(), {"command": "answer", "id": 10})
        finally:
            camera.close()
            client.close()

    def test_camera_leaves_the_list(self):
        camera = WebSocket(self.service.port, "?device=GONE")
        client = WebSocket(self.service.port)
        camera.send_frame(0x8, (1000).to_bytes(2, "big"))
        self.assertEqual(camera.frame()[0], 0x8)
        camera.close()
        # The list follows once the relay has seen the close.
        deadline = time.monotonic() + WAIT
        while True:
            client.send({"command": "list"})
            if client.receive()["value"] == {} or time.monotonic() > deadline:
                break
        client.send({"command": "list"})
        self.assertEqual(client.receive()["value"], {})
        client.close()

    def test_oversized_message_closes(self):
        client = WebSocket(self.service.port)
        client.send_frame(0x1, b"", length=(1 << 20) + 1)
        opcode, payload = client.frame()
        self.assertEqual((opcode, payload), (0x8, (1009).to_bytes(2, "big")))
        client.close()

    def test_plain_get_is_refused(self):
        self.assertEqual(exchange(self.service, b"GET / HTTP/1.1\r\n\r\n")[0], 400)


class StoreUpgrade(unittest.TestCase):
    """A store written before the card lists existed keeps its cards and gains their fields."""

    def test_cards_of_an_older_store(self):
        with tempfile.TemporaryDirectory() as folder:
            import sqlite3
            db = sqlite3.connect(os.path.join(folder, "service.sqlite"))
            db.execute("CREATE TABLE cards (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " login TEXT NOT NULL, fname TEXT NOT NULL)")
            db.execute("INSERT INTO cards (login, fname) VALUES ('demo', 'Old Card')")
            db.commit()
            db.close()
            store = webservice.Store(folder)
            webservice.ensure_scan_tables(store)
            service = webservice.Service(store, KEY)
            account = store.account(webservice.DEMO_LOGIN)
            page = webservice.cards_get_cards(service, account, {
                "frompos": 0, "limit": 50, "qfilter": "old", "qlabelfilter": "0",
                "orderfield": "", "adddata": ""})
            self.assertEqual(page["total"], 1)
            self.assertEqual(page["cardslist"][0],
                             {"id": 1, "name": "Old Card", "sex": 0, "birthday": "",
                              "comments": "", "label": 0})
            store.db.close()


class ExperimentLists(unittest.TestCase):
    """The experiment lists and their changes, called on a store of their own."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.store = webservice.Store(self.dir.name)
        webservice.ensure_scan_tables(self.store)
        self.service = webservice.Service(self.store, KEY)
        self.store.add_account("other", "other")
        self.demo = self.store.account(webservice.DEMO_LOGIN)
        self.other = self.store.account("other")

    def tearDown(self):
        self.store.db.close()
        self.dir.cleanup()

    def call(self, method, params, account=None):
        return webservice.METHODS[method](self.service, account or self.demo, params)

    def page(self, method="exp_getLastExpList", **params):
        base = {"frompos": 0, "limit": 100, "typefilter": -1, "ymdfilter": "", "orderfield": "",
                "labelfilter": "-1"}
        if method == "exp_getExpList":
            base["cardid"] = self.card("Anna Berg")
        else:
            base.update({"qfilter": "", "adddata": ""})
        base.update(params)
        return self.call(method, base)

    def card(self, name, account=None):
        return self.store.execute("SELECT id FROM cards WHERE login = ? AND fname = ?",
                                  ((account or self.demo)["login"], name))[0]["id"]

    def test_card_list_pages_and_filters(self):
        whole = self.page("exp_getExpList")
        self.assertEqual(whole["errorcode"], 0)
        self.assertEqual(whole["total"], 3)
        self.assertEqual(sorted(whole["explist"][0]),
                         ["comments", "dt", "expdata", "exptype", "id", "label", "length"])
        second = self.page("exp_getExpList", frompos=1, limit=1)
        self.assertEqual(second["total"], 3)
        self.assertEqual([e["id"] for e in second["explist"]], [whole["explist"][1]["id"]])
        stress = self.page("exp_getExpList", typefilter=4)
        self.assertEqual([e["exptype"] for e in stress["explist"]], [4])
        newest = self.page("exp_getExpList", orderfield="dt|1")["explist"]
        self.assertEqual([e["dt"] for e in newest], sorted((e["dt"] for e in newest), reverse=True))

        # A day in the offset the program sends: the same instant is on another day elsewhere.
        first = whole["explist"][0]["dt"]
        day = datetime.datetime.fromtimestamp(first, datetime.timezone(datetime.timedelta(hours=2)))
        text = "%04d|%02d|%02d|+02:00" % (day.year, day.month, day.day)
        self.assertEqual([e["id"] for e in self.page("exp_getExpList", ymdfilter=text)["explist"]],
                         [whole["explist"][0]["id"]])
        year = "%04d|00|00|+02:00" % day.year
        self.assertEqual(self.page("exp_getExpList", ymdfilter=year)["total"], 3)
        with self.assertRaises(webservice.RpcError):
            self.page("exp_getExpList", ymdfilter="2024|13|00|+00:00")
        with self.assertRaises(webservice.RpcError):
            self.page("exp_getExpList", orderfield="dt; DROP TABLE cards|1")
        # Another account's card lists nothing.
        self.assertEqual(self.page("exp_getExpList", cardid=self.card("Anna Berg"))["total"], 3)
        foreign = self.call("exp_getExpList", {"cardid": self.card("Anna Berg"), "frompos": 0,
                                               "limit": 5, "typefilter": -1, "ymdfilter": "",
                                               "orderfield": "", "labelfilter": "-1"},
                            self.other)
        self.assertEqual(foreign, {"errorcode": 3, "total": 0, "explist": []})

    def test_last_list_names_the_person(self):
        page = self.page(qfilter="karl")
        self.assertEqual(page["total"], 3)
        entry = page["explist"][0]
        self.assertEqual(entry["name"], "Karl Ek")
        self.assertEqual(entry["cardid"], self.card("Karl Ek"))
        self.assertEqual(entry["birthday"], "1979-11-02")
        self.assertEqual(entry["fromlogin"], "")
        self.assertEqual(self.page()["total"], 12)
        self.assertEqual(self.call("exp_getReceivedExpList", {
            "frompos": 0, "limit": 5, "typefilter": -1, "ymdfilter": "", "orderfield": "",
            "labelfilter": "-1", "qfilter": "", "adddata": ""})["total"], 0)

    def test_changes_stay_within_the_account(self):
        exp_id = self.page("exp_getExpList")["explist"][0]["id"]
        self.assertEqual(self.call("exp_editExp", {"expid": exp_id, "comments": "calm",
                                                   "expdata": "labels"}), 0)
        label = self.store.execute("SELECT id FROM labels WHERE isexp = 1")[0]["id"]
        self.assertEqual(self.call("exp_editExpFields",
                                   {"fields": {"id": exp_id, "label": label, "downloading": 1}}), 0)
        entry = self.page("exp_getExpList", labelfilter=str(label))["explist"]
        self.assertEqual([(e["id"], e["comments"], e["expdata"]) for e in entry],
                         [(exp_id, "calm", "labels")])
        with self.assertRaises(webservice.RpcError):
            self.call("exp_editExpFields", {"fields": {"id": exp_id, "label": 99999}})

        target = self.card("Otto Lind")
        self.assertEqual(self.call("exp_moveExp", {"expid": exp_id, "destcardid": target},
                                   self.other), 3)
        self.store.execute("INSERT INTO cards (login, fname) VALUES ('other', 'X')")
        other_card = self.card("X", self.other)
        self.assertEqual(self.call("exp_moveExp", {"expid": exp_id, "destcardid": other_card}), 3)
        self.assertEqual(self.call("exp_moveExp", {"expid": exp_id, "destcardid": target}), 0)
        self.assertEqual(self.page("exp_getExpList", cardid=target)["total"], 4)

        self.assertEqual(self.call("exp_deleteExp", {"expid": exp_id}, self.other), 3)
        self.assertEqual(self.call("exp_deleteExp", {"expid": exp_id}), 0)
        self.assertEqual(self.page("exp_getExpList", cardid=target)["total"], 3)
        self.assertEqual(self.call("exp_editExp", {"expid": exp_id, "comments": "",
                                                   "expdata": ""}), 3)

    def upload(self, exp_type, data, name="Ida Vik", card=-1):
        return self.call("exp_uploadExperiment", {
            "cardid": card, "exptype": exp_type, "comments": "offline", "chipid": "0042",
            "created": 1715000000, "explength": 60, "expdata": data,
            "fieldsarray": {"name": name, "sex": 1, "birthday": "1990-05-06"}})

    def test_offline_upload_reads_the_run(self):
        png = b"\x89PNG\r\n\x1a\n" + b"\0\0\0\x0dIHDR" + (40).to_bytes(4, "big") * 2
        entry = "!expdatasplitter!3!expdatasplitter_int!120!expdatasplitter_int!90" \
                "!expdatasplitter_int!%s!expdatasplitter_int!"
        finger = entry % base64.b64encode(png).decode()
        self.assertEqual(self.upload(2, entry % base64.b64encode(b"GIF89a" + png).decode()), 5)
        self.assertEqual(self.upload(2, entry % "not Base64!"), 5)
        self.assertEqual(self.upload(2, "!expdatasplitter!3!expdatasplitter_int!1"), 5)
        self.assertEqual(self.upload(4, ""), 5)
        self.assertEqual(self.store.execute("SELECT id FROM cards WHERE fname = 'Ida Vik'"), [])
        self.assertEqual(self.upload(2, finger), 0)
        self.assertEqual(self.upload(8, finger + finger), 0)
        # Taken offline: the person's card is found by name, or made.
        card = self.card("Ida Vik")
        taken = self.page("exp_getExpList", cardid=card)["explist"]
        self.assertEqual([(e["exptype"], e["dt"], e["length"]) for e in taken],
                         [(2, 1715000000, 60), (8, 1715000000, 60)])
        self.assertEqual(self.upload(2, finger, card=999999), 3)

    def test_sent_experiments_reach_the_receiver(self):
        exp_id = self.page("exp_getExpList")["explist"][0]["id"]
        self.assertEqual(self.call("exp_sendExp", {"expid": exp_id, "sendlogin": "nobody"}), 10)
        self.assertEqual(self.call("exp_sendExp", {"expid": exp_id, "sendlogin": "demo"}), 10)
        self.assertEqual(self.call("exp_sendExp", {"expid": exp_id, "sendlogin": "other"},
                                   self.other), 3)
        self.assertEqual(self.call("exp_sendExp", {"expid": exp_id, "sendlogin": "other"}), 0)
        self.assertEqual(self.call("exp_sendExp", {"expid": exp_id, "sendlogin": "other"}), 20)
        received = self.call("exp_getReceivedExpList", {
            "frompos": 0, "limit": 5, "typefilter": -1, "ymdfilter": "", "orderfield": "",
            "labelfilter": "-1", "qfilter": "", "adddata": ""}, self.other)
        self.assertEqual(received["total"], 1)
        self.assertEqual((received["explist"][0]["id"], received["explist"][0]["fromlogin"],
                          received["explist"][0]["name"]), (exp_id, "demo", "Anna Berg"))

    def test_started_experiment_keeps_its_start(self):
        before = int(time.time())
        started = self.call("exp_startExperiment", {"cardid": self.card("Otto Lind"),
                                                     "exptype": 2, "comments": "",
                                                     "chipid": ""})["retid"]
        entry = [e for e in self.page()["explist"] if e["id"] == started][0]
        self.assertTrue(before <= entry["dt"] <= int(time.time()))


if __name__ == "__main__":
    unittest.main()
