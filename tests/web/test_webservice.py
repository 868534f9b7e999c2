#!/usr/bin/env python3
"""The local web service's HTTP and the limits on its clients (tools/localservice/httpserver.py),
its login-data cipher and its WebSocket relay, against hostile clients: raw sockets that send what
no program sends, hold requests half-sent, forge compressed login data or come all at once; and
the plain pages it serves (news, updates, shared content).

Small time-outs and caps are set through the service's options so that the hostile cases end
quickly; nothing here waits a fixed time for the service."""

import base64
import ctypes
import errno
import hashlib
import html.parser
import io
import json
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import xml.etree.ElementTree as ET
import zlib

from servicetest import (CALCULATOR, KEY, SCRIPT, WAIT, Service, ServiceTestCase, compressed,
                         connect, download, exchange, get, glow_png, http_post, read_answer, rpc,
                         rpc_body, seal)

import localservice  # noqa: E402 (servicetest puts tools/ on the path)
from localservice import devices, httpserver, rpc as rpc_registry, store as storage
from localservice import logindata as cipher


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


def answered_again(test):
    """A normal request gets through once the places come free: asked again until it does."""
    deadline = time.monotonic() + WAIT
    answer = None
    while answer is None and time.monotonic() < deadline:
        answer = rpc(test.service, "user_getInfo")
    test.assertIsNotNone(answer)
    test.assertEqual(answer["result"]["errorcode"], 0)


def holder(service, length=None, source="127.0.0.1"):
    """A request that holds a request slot, and room for its body: its headers sent with
    "Expect: 100-continue", its body not. Returned once the service said "100 Continue", which it
    says only when the slot and the room are the request's."""
    body = rpc_body("user_getInfo")
    length = length or len(body)
    sock = connect(service.port, source)
    sock.sendall(http_post(b"", [("Content-Length", str(length)), ("Expect", "100-continue")]))
    head = b""
    while b"\r\n\r\n" not in head:
        chunk = sock.recv(1)
        if not chunk:
            break
        head += chunk
    return sock, head, body + b" " * (length - len(body))


class BusyService(ServiceTestCase):
    # Two slots held by requests whose body has not come; a third request waits a short while,
    # then hears "busy".
    options = ("--request-timeout", "60", "--max-clients", "2", "--queue-wait", "0.5")

    def test_over_the_cap_is_answered_busy(self):
        holders = [holder(self.service) for _ in range(2)]
        for _, head, _ in holders:
            self.assertTrue(head.startswith(b"HTTP/1.1 100 "), head)
        status, text = exchange(self.service, http_post(rpc_body("user_getInfo")))
        self.assertEqual(status, 503)
        self.assertLess(len(text), 100)
        # A holder that sends its body after all is answered.
        sock, _, body = holders.pop()
        sock.sendall(body)
        status, text = read_answer(sock)
        self.assertEqual((status, json.loads(text)["result"]["errorcode"]), (200, 0))
        for sock, _, _ in holders:
            sock.close()
        # The slots come free as the holders go; a normal request gets through again.
        answered_again(self)


class BodiesTogether(ServiceTestCase):
    # Bodies of 100,000 bytes each, 200,000 for all of them at once; slots to spare.
    options = ("--max-body", "100000", "--max-body-total", "200000", "--max-clients", "8",
               "--queue-wait", "0.5")

    def test_bodies_are_bounded_together(self):
        holders = [holder(self.service, 100000) for _ in range(2)]
        for _, head, _ in holders:
            self.assertTrue(head.startswith(b"HTTP/1.1 100 "), head)
        # A third body is not asked for while the two hold the room: "busy", no "100 Continue".
        sock, head, _ = holder(self.service, 100000)
        self.assertTrue(head.startswith(b"HTTP/1.1 503 "), head)
        sock.close()
        # Once one of the bodies has been served, the next one has its room.
        sock, _, body = holders.pop()
        sock.sendall(body)
        self.assertEqual(read_answer(sock)[0], 200)
        sock, head, body = holder(self.service, 100000)
        self.assertTrue(head.startswith(b"HTTP/1.1 100 "), head)
        sock.sendall(body)
        self.assertEqual(read_answer(sock)[0], 200)
        for sock, _, _ in holders:
            sock.close()
        answered_again(self)


def drip(sock, data, pace, done):
    """Sends the data a byte at a time at the pace of a hostile client, until done is set."""
    try:
        for i in range(len(data)):
            if done.wait(pace):
                return
            sock.sendall(data[i:i + 1])
    except OSError:
        pass


class IdleConnections(ServiceTestCase):
    # More idle and slow connections than request slots (16), and a header deadline longer than
    # the test: were the slots theirs, a normal request would hear "busy" after half a second.
    options = ("--header-timeout", "60", "--queue-wait", "0.5")

    def test_idle_and_slow_connections_hold_no_slot(self):
        request = http_post(rpc_body("user_getInfo"))
        done = threading.Event()
        idle, drippers = [], []
        for i in range(24):
            sock = self.service.connect()
            idle.append(sock)
            if i % 3 == 1:  # half a request: its line and part of the headers
                sock.sendall(request[:40])
            elif i % 3 == 2:  # a byte every half second
                dripper = threading.Thread(target=drip, args=(sock, request, 0.5, done))
                dripper.start()
                drippers.append(dripper)
        try:
            for _ in range(3):
                self.assertAnswersNormally()
        finally:
            done.set()
            for dripper in drippers:
                dripper.join(WAIT)
            for sock in idle:
                sock.close()


class HeaderDeadline(ServiceTestCase):
    # The request line and headers have one second in all, however long a whole request may take.
    options = ("--header-timeout", "1", "--request-timeout", "60")

    def test_headers_meet_their_deadline(self):
        request = http_post(rpc_body("user_getInfo"))
        done = threading.Event()
        silent = self.service.connect()
        dripping = self.service.connect()
        dripper = threading.Thread(target=drip, args=(dripping, request, 0.05, done))
        dripper.start()
        try:
            # Each byte comes well within a second; the headers as a whole do not.
            self.assertEqual(read_answer(dripping)[0], 408)
            # Nothing sent, nothing to answer: the connection is closed.
            self.assertEqual(read_answer(silent), (None, b""))
        finally:
            done.set()
            dripper.join(WAIT)
        self.assertAnswersNormally()


class PendingConnections(ServiceTestCase):
    # Two connections may wait for their headers (both from one client, which may hold them
    # all here); a third is answered "busy" at once.
    options = ("--max-pending", "2", "--max-pending-per-client", "2", "--header-timeout", "60")

    def test_beyond_the_pending_connections_is_busy(self):
        holders = [self.service.connect() for _ in range(2)]
        self.assertEqual(exchange(self.service, http_post(rpc_body("user_getInfo")))[0], 503)
        for sock in holders:
            sock.close()
        # The places come free as the holders go; a normal request gets through again.
        answered_again(self)


class PendingShareOfAClient(ServiceTestCase):
    # Eight connections may wait for their headers, four of them from one client address.
    options = ("--max-pending", "8", "--max-pending-per-client", "4", "--header-timeout", "60")

    def test_one_client_cannot_keep_the_others_out(self):
        # Idle connections from another address of the loopback network: four wait, every
        # further one is answered "busy" at once.
        idle = [connect(self.service.port, "127.0.0.2") for _ in range(4)]
        for _ in range(4):
            self.assertEqual(read_answer(connect(self.service.port, "127.0.0.2"))[0], 503)
        try:
            for _ in range(3):
                self.assertAnswersNormally()
        finally:
            for sock in idle:
                sock.close()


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
        logindata = seal(compressed(cipher.MAX_PLAIN_SIZE, stream), 0x03)
        self.assertEqual(self.error_code(logindata), (-32602, None))
        self.assertAnswersNormally()

    def test_inflate_bounds(self):
        limit = cipher.MAX_PLAIN_SIZE
        self.assertEqual(limit, 1 << 20)  # the program's own limit (StringCipher::maxPlainSize)
        digest = cipher.password_digest("demo")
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
            store = storage.Store(folder)
            for i in range(cls.count):
                store.add_account("user%d" % i, "pass%d" % i, fname="First %d" % i)
            store.close()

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


class FaultsOfTheService(unittest.TestCase):
    """A method that fails unexpectedly: the client gets a bare JSON-RPC error, the log the
    details. Run in this process so that a method can be made to fail."""

    def test_internal_error_keeps_its_details(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        limits = httpserver.Limits(max_body=1 << 20, request_timeout=10, max_clients=4,
                                   queue_wait=10)
        log = tempfile.TemporaryFile("w+")
        self.addCleanup(log.close)
        server = localservice.make_server(folder.name, "127.0.0.1", 0, int(KEY, 16), limits,
                                          log=log, seed_on_demand=True)
        self.addCleanup(server.server_close)
        self.addCleanup(server.site.store.close)
        self.addCleanup(server.site.calculations.stop)
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        self.addCleanup(thread.join, WAIT)
        self.addCleanup(server.stop)

        def failing(service, account, params):
            raise RuntimeError("secret detail at /srv/place")

        rpc_registry.METHODS["test_fails"] = failing
        self.addCleanup(rpc_registry.METHODS.pop, "test_fails")
        answer = rpc(server, "test_fails", request_id=5)
        self.assertEqual(answer["id"], 5)
        self.assertEqual(answer["error"], {"code": -32603, "message": "Internal error"})
        log.seek(0)
        self.assertIn("secret detail at /srv/place", log.read())


class WebSocket:
    """A small client of the relay: masked text frames out, unmasked frames in."""

    def __init__(self, port, query="", source="127.0.0.1"):
        self.sock = connect(port, source)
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
        """The next text message; pings on the way are answered, as WebSocket peers do."""
        while True:
            opcode, payload = self.frame()
            if opcode == 0x9:
                self.send_frame(0xA, payload)
                continue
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


class KeptPort(unittest.TestCase):
    """With --keep-port (the run command's) a service listens where the last one over its data
    folder did, while that port is free, so that addresses a program kept still reach it."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.folder = self.dir.name

    def start(self, *options):
        service = Service(*options, data=self.folder)
        self.addCleanup(service.stop)
        self.assertAnswersNormally(service)
        return service

    def assertAnswersNormally(self, service):
        self.assertEqual(rpc(service, "user_getInfo")["result"]["errorcode"], 0)

    def kept(self):
        with open(os.path.join(self.folder, "port")) as handle:
            return int(handle.read())

    def test_the_port_of_the_last_start_while_free(self):
        first = self.start("--keep-port")
        port = first.port
        self.assertEqual(self.kept(), port)
        self.assertTrue(first.stop())
        again = self.start("--keep-port")
        self.assertEqual(again.port, port)
        self.assertTrue(again.stop())
        # Without the option the record is neither read nor written.
        self.assertTrue(self.start().stop())
        self.assertEqual(self.kept(), port)
        # Taken by another program: a free one, kept from then on.
        holder = socket.socket()
        self.addCleanup(holder.close)
        holder.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        holder.bind(("127.0.0.1", port))
        holder.listen()
        elsewhere = self.start("--keep-port")
        self.assertNotEqual(elsewhere.port, port)
        self.assertEqual(self.kept(), elsewhere.port)
        self.assertIn("port %d kept in %s cannot be listened on" % (
                          port, os.path.join(self.folder, "port")),
                      elsewhere.errors())
        moved = elsewhere.port
        self.assertTrue(elsewhere.stop())
        holder.close()
        self.assertEqual(self.start("--keep-port").port, moved)

    # Each kept port that cannot be read, is one of the system's or cannot be listened on is
    # passed over for a free one, with one line that says why, and the free one is kept from
    # then on, written without following a link in the folder. The system's ports and a port in
    # use stand for every port the service may not listen on (the tests may run as root). The
    # socket is bound in this process, as the service's start binds it.
    def test_kept_ports_passed_over(self):
        outside = os.path.join(self.folder, "elsewhere")

        def write(path, text):
            with open(path, "wb") as handle:
                handle.write(text)

        def kept_text(text):
            return lambda path: write(path, text)

        def held(path):
            holder = socket.socket()
            self.addCleanup(holder.close)
            holder.bind(("127.0.0.1", 0))
            holder.listen()
            write(path, b"%d\n" % holder.getsockname()[1])

        # name, what is there at the start, what the line says of it, whether the port is kept
        rows = (("no file", lambda path: None, None, True),
                ("empty", kept_text(b""), "holds no port number", True),
                ("words", kept_text(b"port"), "holds no port number", True),
                ("negative", kept_text(b"-8080"), "holds no port number", True),
                ("not ASCII", kept_text("\uff18\uff10\uff18\uff10".encode()),
                 "holds no port number", True),
                ("too long", kept_text(b"0" * 40 + b"8080"), "holds no port number", True),
                ("zero", kept_text(b"0"), "port 0 kept in", True),
                ("above 65535", kept_text(b"65536"), "port 65536 kept in", True),
                ("a system port", kept_text(b"80\n"), "port 80 kept in", True),
                ("in use", held, "cannot be listened on (Address already in use)", True),
                ("a folder", os.mkdir, "is not a file", False),
                ("a pipe", os.mkfifo, "is not a file", True),
                ("a link to a system port", lambda path: os.symlink(outside, path),
                 "port 80 kept in", True))
        for name, fixture, reason, kept in rows:
            with self.subTest(name):
                folder = tempfile.mkdtemp(dir=self.folder)
                path = os.path.join(folder, "port")
                # A file outside, linked from the kept file's name in one row, and in each from
                # the name the port was once written to first.
                write(outside, b"80\n")
                os.symlink(outside, path + ".new")
                fixture(path)
                log = io.StringIO()
                server = localservice.bind(folder, "127.0.0.1", 0, True, None,
                                           httpserver.DEFAULT_LIMITS, log)
                port = server.server_address[1]
                server.server_close()
                lines = log.getvalue().splitlines()
                # A first start has nothing to say; every port passed over is said in one line.
                self.assertEqual(len(lines), 0 if reason is None else 1, lines)
                if reason is not None:
                    self.assertIn(reason, lines[0])
                    self.assertIn(path, lines[0])
                    self.assertIn("listening on port %d" % port, lines[0])
                with open(outside, "rb") as handle:
                    self.assertEqual(handle.read(), b"80\n")
                if kept:
                    self.assertFalse(os.path.islink(path))
                    with open(path) as handle:
                        self.assertEqual(handle.read(), "%d\n" % port)
                else:
                    self.assertIn("port %d cannot be kept for the next start" % port, lines[0])
                # Nothing written on the way is left behind.
                self.assertEqual(sorted(os.listdir(folder)), ["port", "port.new"])


class DisksThatTakeNothing(unittest.TestCase):
    """A data folder on a full disk or a read-only one: the service says why in one line and
    leaves nothing half made, at its start and at each call that writes. The disks are small
    file systems in memory, mounted in mounts of this process's own (which go with it)."""

    CLONE_NEWNS = 0x00020000
    MS_RDONLY, MS_REMOUNT, MS_REC, MS_PRIVATE = 1, 32, 0x4000, 0x40000
    MNT_DETACH = 2

    @classmethod
    def setUpClass(cls):
        cls.libc = ctypes.CDLL(None, use_errno=True)
        # Mounts of this process's own, so that none is seen or left outside it.
        if cls.libc.unshare(cls.CLONE_NEWNS) != 0 or cls.libc.mount(
                b"none", b"/", None, cls.MS_REC | cls.MS_PRIVATE, None) != 0:
            raise unittest.SkipTest("no mounts of a process's own here: %s"
                                    % os.strerror(ctypes.get_errno()))

    def disk(self, size, read_only=False):
        """The folder of a new file system of so many bytes."""
        folder = tempfile.mkdtemp()
        self.addCleanup(os.rmdir, folder)
        flags = self.MS_RDONLY if read_only else 0
        if self.libc.mount(b"tmpfs", folder.encode(), b"tmpfs", flags,
                           b"size=%d,mode=0755" % size) != 0:
            self.fail("tmpfs not mounted: %s" % os.strerror(ctypes.get_errno()))
        self.addCleanup(self.libc.umount2, folder.encode(), self.MNT_DETACH)
        return folder

    def service_on_a_disk(self, size):
        """A service whose data folder is on a new file system of so many bytes: the file
        system's folder, the data folder and the service."""
        disk = self.disk(size)
        data = os.path.join(disk, "data")
        service = Service(data=data)
        self.addCleanup(service.stop)
        return disk, data, service

    @staticmethod
    def fill(folder):
        """Fills the file system up; the file that fills it."""
        path = os.path.join(folder, "filler")
        with open(path, "wb", buffering=0) as handle:
            try:
                while True:
                    handle.write(b"\0" * 65536)
            except OSError as error:
                if error.errno != errno.ENOSPC:
                    raise
        return path

    @staticmethod
    def contents(folder):
        return sorted(os.path.relpath(os.path.join(root, name), folder)
                      for root, folders, files in os.walk(folder) for name in folders + files)

    def immutable(self, path, on=True):
        """Makes the file or folder immutable (chattr +i, which stops root too) until the test
        ends, or changeable again."""
        if subprocess.run(["chattr", "+i" if on else "-i", path],
                          capture_output=True).returncode != 0:
            self.skipTest("no immutable files here (chattr +i needs root)")
        if on:
            self.addCleanup(subprocess.run, ["chattr", "-i", path], capture_output=True)

    def refused_start(self, folder):
        """The lines on stderr of a start over the folder, which is to end at once (exit 1)."""
        started = subprocess.run(
            [sys.executable, SCRIPT, "--data", folder, "--port", "0", "--key", KEY,
             "--seed-on-demand"], stdin=subprocess.DEVNULL, capture_output=True, timeout=WAIT)
        self.assertEqual(started.returncode, 1)
        self.assertEqual(started.stdout, b"")
        return started.stderr.decode().splitlines()

    def test_start(self):
        # name, the file system, the data folder in it, what the line says
        def full(folder):
            self.fill(folder)
            os.mkdir(os.path.join(folder, "made"))

        rows = (("full disk, new folders", 1 << 20, False, full, "new/data", "the disk is full"),
                ("full disk, empty folder", 1 << 20, False, full, "made", "the disk is full"),
                ("read-only disk", 1 << 20, True, None, ".", "the data folder is read-only"),
                ("read-only disk, new folder", 1 << 20, True, None, "data",
                 "the data folder is read-only"))
        for name, size, read_only, prepare, data, reason in rows:
            with self.subTest(name):
                disk = self.disk(size, read_only)
                if prepare:
                    prepare(disk)
                before = self.contents(disk)
                folder = os.path.normpath(os.path.join(disk, data))
                self.assertEqual(self.refused_start(folder),
                                 ["webservice: cannot keep the service's data in %s: %s"
                                  % (folder, reason)])
                # Neither the store nor the folders made for it are left.
                self.assertEqual(self.contents(disk), before)

    # A store that can be read but not written (on a read-only disk, in an immutable folder, an
    # immutable file) is refused at the start with the true reason: the service would write from
    # the first scan or calculation on. Nothing of the store is touched.
    def test_start_over_a_store_that_cannot_be_written(self):
        def read_only(disk, data):
            if self.libc.mount(b"none", disk.encode(), None, self.MS_REMOUNT | self.MS_RDONLY,
                               None) != 0:
                self.fail("not made read-only: %s" % os.strerror(ctypes.get_errno()))

        def immutable_folder(disk, data):
            self.immutable(data)

        def immutable_store(disk, data):
            self.immutable(os.path.join(data, storage.DATABASE))

        rows = (("read-only disk", True, read_only, "the data folder is read-only"),
                ("immutable folder", True, immutable_folder, "the data folder is immutable"),
                ("immutable store", True, immutable_store, "service.sqlite is immutable"),
                ("immutable empty folder", False, immutable_folder,
                 "the data folder is immutable"))
        for name, holding_a_store, prepare, reason in rows:
            with self.subTest(name):
                disk = self.disk(1 << 20)
                data = os.path.join(disk, "data")
                if holding_a_store:
                    self.assertTrue(Service(data=data).stop())
                else:
                    os.mkdir(data)
                prepare(disk, data)
                before = {path: os.stat(os.path.join(disk, path)).st_mtime_ns
                          for path in self.contents(disk)}
                self.assertEqual(self.refused_start(data),
                                 ["webservice: cannot keep the service's data in %s: %s"
                                  % (data, reason)])
                self.assertEqual({path: os.stat(os.path.join(disk, path)).st_mtime_ns
                                  for path in self.contents(disk)}, before)

    def test_calls_that_write(self):
        disk, _, service = self.service_on_a_disk(16 << 20)
        card = rpc(service, "cards_findCard", {"fname": "Demo User"})["result"]["retid"]
        scan = {"cardid": card, "exptype": 2, "comments": "", "chipid": "CHIP-A"}
        started = rpc(service, "exp_startExperiment", scan)["result"]["retid"]
        finger = {"expid": started, "exptype": 2, "expcx": 20, "expcy": 20, "adddata": "",
                  "exppic": base64.b64encode(glow_png()).decode(), "expfinger": 1}
        # A picture there before: a new one that cannot be stored does not replace it.
        self.assertNotIn("error", rpc(service, "exp_postNewFinger", finger))
        picture = os.path.join(disk, "data", "files", "demo", str(started), "1.png")
        with open(picture, "rb") as handle:
            kept = handle.read()
        # One without a picture yet: no folder is left for it.
        new = rpc(service, "exp_startExperiment", scan)["result"]["retid"]
        filler = self.fill(disk)
        stored = self.contents(disk)
        calls = (("a row", "exp_startExperiment", scan),
                 ("a picture and its row", "exp_postNewFinger",
                  dict(finger, exppic=base64.b64encode(glow_png(inner=40)).decode())),
                 ("the first picture", "exp_postNewFinger", dict(finger, expid=new)))
        for name, method, params in calls:
            with self.subTest(name):
                answer = rpc(service, method, params)
                self.assertEqual(answer["error"], {
                    "code": -32000,
                    "message": "The service could not store this: the disk is full"})
                self.assertEqual(self.contents(disk), stored)
        with open(picture, "rb") as handle:
            self.assertEqual(handle.read(), kept)
        # What is there is still read.
        self.assertEqual(rpc(service, "user_getInfo")["result"]["errorcode"], 0)
        self.assertEqual(service.errors().splitlines(),
                         ["'%s' could not store what it was sent: the disk is full" % method
                          for _, method, _ in calls])
        # With room again, the same calls are stored.
        os.unlink(filler)
        for name, method, params in calls:
            with self.subTest(name + " with room"):
                self.assertNotIn("error", rpc(service, method, params))
        self.assertTrue(service.stop())

    # A data folder made immutable while the service runs: SQLite says only that it cannot open
    # a file (the journal beside the store); the caller hears the true reason.
    def test_calls_that_write_to_an_immutable_folder(self):
        disk, data, service = self.service_on_a_disk(16 << 20)
        card = rpc(service, "cards_findCard", {"fname": "Demo User"})["result"]["retid"]
        scan = {"cardid": card, "exptype": 2, "comments": "", "chipid": "CHIP-A"}
        self.immutable(data)
        stored = self.contents(disk)
        self.assertEqual(rpc(service, "exp_startExperiment", scan)["error"], {
            "code": -32000, "message": "The service could not store this: the data folder is "
                                       "immutable"})
        self.assertEqual(self.contents(disk), stored)
        self.assertEqual(rpc(service, "user_getInfo")["result"]["errorcode"], 0)
        self.assertEqual(service.errors().splitlines(), [
            "'exp_startExperiment' could not store what it was sent: the data folder is "
            "immutable"])
        self.immutable(data, on=False)
        self.assertNotIn("error", rpc(service, "exp_startExperiment", scan))
        self.assertTrue(service.stop())

    # The demo experiments calculated on a disk that fills: a calculation that cannot be stored
    # leaves nothing of its own (no picture, no folder, no working files), and a later one of the
    # same experiment is whole.
    @unittest.skipUnless(CALCULATOR, "the build names its calculation command")
    def test_calculation_on_a_full_disk(self):
        disk, data, service = self.service_on_a_disk(64 << 20)
        card = rpc(service, "cards_findCard", {"fname": "Anna Berg"})["result"]["retid"]
        scan = next(row["id"] for row in rpc(service, "exp_getExpList", {
            "cardid": card, "orderfield": ""})["result"]["explist"] if row["exptype"] == 2)
        # No room at all, and room for the job and a few of its pictures.
        for room in (0, 96 << 10):
            with self.subTest(room=room):
                filler = self.fill(disk)
                os.truncate(filler, os.path.getsize(filler) - room)
                stored = self.contents(disk)
                self.assertNotEqual(download(service, scan)[0], 200)
                self.assertEqual(self.contents(disk), stored)
                os.unlink(filler)
        self.assertNotIn("Traceback", service.errors())
        pictures = os.path.join(data, "files", "demo", str(scan))

        def assertWhole(status, body):
            self.assertEqual(status, 200)
            self.assertEqual(len(ET.fromstring(body).find("energy/fingers")), 10)
            self.assertEqual(sorted(os.listdir(pictures)), ["%d.png" % n for n in range(10)])
            for name in os.listdir(pictures):
                with open(os.path.join(pictures, name), "rb") as handle:
                    self.assertTrue(handle.read().endswith(b"IEND\xaeB`\x82"), name)
            self.assertEqual(sorted(os.listdir(data)), ["files", storage.DATABASE])

        # With room, calculated whole when next asked for; and again when its analysis is asked
        # for, its pictures replaced.
        status, _, body = download(service, scan)
        assertWhole(status, body)
        self.assertEqual(rpc(service, "exp_calcExp", {"expid": scan})["result"], 0)
        status, _, body = download(service, scan)
        assertWhole(status, body)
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


class AccountPages(ServiceTestCase):
    """The help and account pages the account names are the service's own small pages, in the
    language of the login where they have one."""

    def test_the_pages_the_program_opens(self):
        rows = [("de", "de", "Hilfe"), ("ru", "ru", "Справка"), ("en", "en", "Help"),
                # A language without pages of its own: English.
                ("jp", "en", "Help")]
        for language, served, help_title in rows:
            with self.subTest(language):
                answer = rpc(self.service, "user_getInfo", {"lang": language})
                urls = answer["result"]["functions"]["urls"]
                # What Help and My Account open, and what the login window appends to the
                # account's address.
                addresses = [urls["help"], urls["account"], urls["account"] + "forgotpassword.html",
                             urls["account"] + "delete.html"]
                titles = []
                for address in addresses:
                    prefix = "http://127.0.0.1:%d/" % self.service.port
                    self.assertTrue(address.startswith(prefix), address)
                    status, _, head, body = get(self.service, address[len(prefix) - 1:])
                    self.assertEqual(status, 200, address)
                    self.assertIn(b"Content-Type: text/html; charset=utf-8", head)
                    page = PageReader()
                    page.feed(body.decode("utf-8"))
                    page.close()
                    self.assertEqual(page.language, served)
                    self.assertEqual(page.title, page.heading)
                    self.assertTrue(page.text)
                    titles.append(page.title)
                self.assertEqual(titles[0], help_title)
                self.assertEqual(len(set(titles)), 4)
        for path in ("/help/de", "/help/xx/yy/", "/accounts/other.html", "/helpme/"):
            self.assertEqual(get(self.service, path)[0], 404, path)


class PageReader(html.parser.HTMLParser):
    """The language, title, first heading and text of a page, read by Python's HTML parser."""

    def __init__(self):
        super().__init__()
        self.language = self.title = self.heading = None
        self.text = ""
        self.inside = None

    def handle_starttag(self, tag, attrs):
        if tag == "html":
            self.language = dict(attrs).get("lang")
        self.inside = tag

    def handle_endtag(self, tag):
        self.inside = None

    def handle_data(self, data):
        if self.inside == "title":
            self.title = data
        elif self.inside == "h1" and self.heading is None:
            self.heading = data
        elif self.inside == "p":
            self.text += data


class SharedContent(ServiceTestCase):
    def share(self, image, kind=""):
        return rpc(self.service, "share_put", {"title": "t", "image": image, "emailaddress": "",
                                               "type": kind})

    def test_link_serves_the_content(self):
        picture = b"\x89PNG\r\n\x1a\nnot really"
        tokens = set()
        for kind, content_type in (("", b"image/png"), ("pdf", b"application/pdf")):
            link = self.share(base64.b64encode(picture).decode(), kind)["result"]["url"]
            prefix = "http://127.0.0.1:%d/share/" % self.service.port
            self.assertTrue(link.startswith(prefix), link)
            # 128 random bits in URL-safe Base64: nobody finds a share by counting.
            self.assertRegex(link[len(prefix):], r"^[A-Za-z0-9_-]{22}$")
            tokens.add(link[len(prefix):])
            _, _, head, body = get(self.service, link.split(str(self.service.port), 1)[1])
            self.assertIn(b"Content-Type: " + content_type, head)
            self.assertEqual(body, picture)
        self.assertEqual(len(tokens), 2)
        token = tokens.pop()
        guesses = ["/share/1", "/share/2", "/share/99999", "/share/" + "A" * 22,
                   "/share/" + token[:-1], "/share/" + token + "A", "/share/" + token + "/"]
        for path in guesses:
            self.assertEqual(exchange(self.service, b"GET %s HTTP/1.1\r\n\r\n"
                                      % path.encode())[0], 404, path)

    def test_size_is_capped(self):
        # At the cap the share is stored; a single Base64 group more is refused with the reason.
        self.assertEqual(self.share("A" * devices.MAX_SHARE_TEXT)["result"]["errorcode"], 0)
        answer = self.share("A" * (devices.MAX_SHARE_TEXT + 4))
        self.assertEqual(answer["error"]["code"], -32602)
        self.assertIn("at most %d bytes" % devices.MAX_SHARE_BYTES, answer["error"]["message"])
        self.assertNotIn("Traceback", self.service.errors())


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

    def test_camera_keeps_its_place(self):
        camera = WebSocket(self.service.port, "?device=CHIP2&login=demo")
        self.assertEqual(camera.status, 101)
        # Another connection naming the same chip takes nothing over.
        intruder = WebSocket(self.service.port, "?device=CHIP2&login=intruder")
        self.assertEqual(intruder.status, 409)
        intruder.close()
        client = WebSocket(self.service.port)
        client.send({"command": "list"})
        self.assertEqual(client.receive()["value"], {"CHIP2": "demo"})
        client.send({"command": "send", "device": "CHIP2", "action": "r", "value": 1, "id": 3})
        self.assertEqual(camera.receive()["command"], "send")
        camera.close()
        # Once the camera has gone, its chip's place is free again.
        deadline = time.monotonic() + WAIT
        while True:
            again = WebSocket(self.service.port, "?device=CHIP2&login=demo")
            if again.status == 101 or time.monotonic() > deadline:
                break
            again.close()
        self.assertEqual(again.status, 101)
        again.close()
        client.close()

    def test_only_the_asked_camera_answers(self):
        asked = WebSocket(self.service.port, "?device=ASKED")
        other = WebSocket(self.service.port, "?device=OTHER")
        client = WebSocket(self.service.port)
        try:
            client.send({"command": "send", "device": "ASKED", "action": "r", "value": 1,
                         "id": 11})
            resource_id = asked.receive()["resourceId"]
            other.send({"command": "answer", "resourceId": resource_id, "value": "Zm9yZ2Vk",
                        "bytes": 0})
            # A ping's pong tells that the relay has dealt with the other camera's answer.
            other.send_frame(0x9, b"sync")
            self.assertEqual(other.frame(), (0xA, b"sync"))
            asked.send({"command": "answer", "resourceId": resource_id, "value": "AQ==",
                        "bytes": 0})
            self.assertEqual(client.receive(), {"command": "answer", "id": 11, "value": "AQ==",
                                                "bytes": 0})
        finally:
            for socket_ in (asked, other, client):
                socket_.close()


class RelayShare(ServiceTestCase):
    # Three relay connections for each client address.
    options = ("--relay-per-client", "3")

    def test_share_of_a_client(self):
        held = [WebSocket(self.service.port, source="127.0.0.2") for _ in range(3)]
        try:
            self.assertEqual([socket_.status for socket_ in held], [101] * 3)
            further = WebSocket(self.service.port, source="127.0.0.2")
            self.assertEqual(further.status, 503)
            further.close()
            # Another client still finds a place.
            client = WebSocket(self.service.port)
            self.assertEqual(client.status, 101)
            client.send({"command": "list"})
            self.assertEqual(client.receive()["command"], "list")
            client.close()
        finally:
            for socket_ in held:
                socket_.close()


class RelayIdle(ServiceTestCase):
    # A relay connection quiet for four seconds closes (pinged every second while quiet).
    options = ("--relay-idle", "4")

    def test_quiet_connection_is_closed(self):
        silent = WebSocket(self.service.port)
        answering = WebSocket(self.service.port, "?device=QUIET")
        try:
            # One that answers the pings stays, past the time it would have been closed.
            for _ in range(6):
                opcode, payload = answering.frame()
                self.assertEqual(opcode, 0x9)
                answering.send_frame(0xA, payload)
            client = WebSocket(self.service.port)
            client.send({"command": "list"})
            self.assertEqual(client.receive()["value"], {"QUIET": ""})
            client.close()
            # The silent one was pinged, answered nothing and was closed (1001: going away).
            frames = []
            while not frames or frames[-1][0] != 0x8:
                frames.append(silent.frame())
            self.assertEqual(frames[0][0], 0x9)
            self.assertEqual(frames[-1][1], (1001).to_bytes(2, "big"))
            with self.assertRaises(EOFError):
                silent.frame()
        finally:
            silent.close()
            answering.close()


if __name__ == "__main__":
    unittest.main()
