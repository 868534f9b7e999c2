"""HTTP for the local service, and the limits that hold hostile clients:
- a request body longer than max_body is refused with 413 before any of it is read; a
  Content-Length that is missing, negative or no plain decimal number is refused with 400;
- a request has header_timeout seconds in all for its request line and headers, and
  request_timeout seconds in all to arrive whole (headers and body), else it is answered 408 and
  the connection closed; every connection carries one request;
- at most max_clients requests are served at once. A request takes its slot once its headers are
  in, so that clients that send nothing, or send slowly, hold no slot: they only count against
  max_pending connections whose headers are still arriving, of which one client address may hold
  at most max_pending_per_client (a connection beyond either hears 503 at once), so that one
  client cannot keep the others out. A request whose headers are in waits up to queue_wait
  seconds for a free slot, then hears 503;
- the bodies of the requests being served hold at most max_body_total bytes together (the login
  is inside the body, so a body is read before anyone knows who sent it): a request whose body
  does not fit what is left waits up to queue_wait seconds for room, then hears 503. Its body is
  read only once it has its slot and its room; a client that sent "Expect: 100-continue" hears
  "100 Continue" only then;
- relay connections: see relay.py (at most relay_per_client of them per client address, each
  closed once it has been quiet, answering no ping, for relay_idle seconds).

What the requests mean is the site's: a POST to its JSON-RPC path goes to site.answer_rpc, a GET
to site.get, and a WebSocket upgrade at "/" to site.relay."""

import collections
import http.server
import io
import re
import socket
import sys
import threading
import time
import traceback
import urllib.parse

from . import relay as relaying

# What a hostile client may hold (see the module text; each is an option of the service).
Limits = collections.namedtuple(
    "Limits", "max_body request_timeout max_clients queue_wait header_timeout max_pending"
    " max_pending_per_client max_body_total relay_idle relay_per_client",
    defaults=(10.0, 128, 64, 64 << 20, 60.0, 16))
# The largest upload of the program is an offline experiment: Base64 PNG pictures of its
# fingers, 20 of them for a before-and-after scan, each at most about 141 KB for the cameras'
# 370 x 285 grey frames, so about 2.8 MB. 32 MiB leaves room for ten times that, and for a single
# picture of the largest frame the device layer takes (4096 x 4096, 22.4 MB in Base64).
# One client address may hold half the pending places. The bodies together: two of the largest at
# once, many times what the program sends at once.
DEFAULT_LIMITS = Limits(max_body=32 << 20, request_timeout=60.0, max_clients=16, queue_wait=10.0,
                        header_timeout=10.0, max_pending=128, max_pending_per_client=64,
                        max_body_total=64 << 20, relay_idle=60.0, relay_per_client=16)

# An answer to a GET: its status, body and type, and a reason phrase in place of the standard one
# (the program shows the reason of a failed download).
Answer = collections.namedtuple("Answer", "status body content_type reason", defaults=(None,))


class DeadlineReader(io.RawIOBase):
    """The socket's input, each read waiting only for what is left of the request's time, so
    that a client dripping one byte at a time cannot stretch a request past it."""

    def __init__(self, sock, seconds):
        super().__init__()
        self.sock = sock
        self.start = time.monotonic()
        self.deadline = self.start + seconds
        self.received = 0
        self.timed_out = False
        # A relay connection has no deadline: when nothing has come for quiet_step seconds,
        # on_quiet(seconds quiet) is called, which may end the connection by raising.
        self.quiet_step = None
        self.on_quiet = None

    def readable(self):
        return True

    def readinto(self, buffer):
        if self.deadline is None:  # a relay connection: it stays while its peer answers
            last = time.monotonic()
            while True:
                self.sock.settimeout(self.quiet_step)
                try:
                    count = self.sock.recv_into(buffer)
                except TimeoutError:
                    self.on_quiet(time.monotonic() - last)
                    continue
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


def make_handler(site, limits, log):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):  # quiet: tests read stdout
            pass

        def setup(self):
            super().setup()
            self.rfile.close()
            # Until the headers are in, the shorter deadline of the two.
            self.reader = DeadlineReader(self.connection,
                                         min(limits.header_timeout, limits.request_timeout))
            self.rfile = io.BufferedReader(self.reader)
            self.answered = False
            # What an answer needs when the request line never arrived whole.
            self.requestline = ""
            self.request_version = "HTTP/1.1"

        def parse_request(self):
            """Reads the headers; once they are in, the request leaves the pending connections
            for a request slot and, for a body, room among the bodies being served; its body has
            the rest of the request's time."""
            self.wants_continue = False
            if not super().parse_request():
                return False
            self.reader.deadline = self.reader.start + limits.request_timeout
            self.server.leave_pending()
            # A body that would be refused is refused before anything waits for it.
            if self.command == "POST" and self.body_length() is None:
                return False
            if not self.server.take_slot() or (
                    self.command == "POST" and not self.server.take_body_room(self.body_length())):
                self.busy()
                return False
            if self.wants_continue:
                super().handle_expect_100()
            return True

        def handle_expect_100(self):
            # Answered once the request has its slot and room (parse_request).
            self.wants_continue = True
            return True

        def busy(self):
            """Answers 503, then lets what the client already sent drain away for a moment."""
            self.answered = True
            try:
                self.wfile.write(BUSY_ANSWER)
                self.wfile.flush()
                self.connection.shutdown(socket.SHUT_WR)
                drain(self.connection, min(2.0, limits.request_timeout), 1 << 20)
            except OSError:
                pass
            self.close_connection = True

        def handle_one_request(self):
            # One request per connection: a slot is held by a request, never by an idle client.
            super().handle_one_request()
            self.close_connection = True
            if self.reader.timed_out and not self.answered and self.reader.received:
                self.refuse(408, b"request timed out\n")

        def send_body(self, status, body, content_type, reason=None):
            self.answered = True
            self.connection.settimeout(limits.request_timeout)
            self.send_response(status, safe_reason(reason))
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

        def do_POST(self):
            path = urllib.parse.urlsplit(self.path).path
            length = self.body_length()
            if length is None:
                return
            if path != site.rpc_path:
                self.refuse(404, b"not found\n")
                return
            raw = self.rfile.read(length)
            if len(raw) != length:  # the client went away
                return
            self.send_body(200, site.answer_rpc(raw), "application/json")

        def relay(self, query):
            key = self.headers.get("Sec-WebSocket-Key", "")
            if self.headers.get("Upgrade", "").lower() != "websocket" or not key:
                self.send_body(400, b"WebSocket expected", "text/plain")
                return
            connection = relaying.RelayConnection(self.connection, self.rfile)
            refusal = site.relay.enter(connection, self.client_address[0], query,
                                       limits.relay_per_client)
            if refusal is not None:
                self.send_body(refusal[0], refusal[1], "text/plain")
                return
            try:
                self.answered = True
                self.send_response(101)
                self.send_header("Upgrade", "websocket")
                self.send_header("Connection", "Upgrade")
                self.send_header("Sec-WebSocket-Accept", relaying.accept_key(key))
                self.end_headers()
                self.wfile.flush()
                # A relay connection is no request: it leaves its request slot to others, and
                # stays while its peer talks or answers the relay's pings.
                self.server.release_slot()
                self.reader.quiet_step = limits.relay_idle / 4
                self.reader.on_quiet = connection.quiet
                connection.idle_limit = limits.relay_idle
                self.reader.deadline = None
            except BaseException:
                site.relay.leave(connection)
                raise
            site.relay.serve(connection)

        def do_GET(self):
            parts = urllib.parse.urlsplit(self.path)
            if parts.path == "/":
                self.relay(urllib.parse.parse_qs(parts.query))
                return
            try:
                answer = site.get(parts.path, urllib.parse.parse_qs(parts.query))
            except Exception:  # a fault of ours: the client hears that much, the log the rest
                log.write("error while answering GET %r:\n%s" % (parts.path, traceback.format_exc()))
                log.flush()
                answer = Answer(500, b"internal error", "text/plain")
            if answer is None:
                answer = Answer(404, b"not found", "text/plain")
            self.send_body(answer.status, answer.body, answer.content_type, answer.reason)

    return Handler


def safe_reason(text):
    """A reason phrase that cannot break the status line: printable Latin-1, at most 200
    characters; None for the standard phrase."""
    if not text:
        return None
    cleaned = "".join(c if " " <= c <= "~" else "?" for c in text)
    return cleaned[:200]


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
    """A thread per connection: at most limits.max_pending whose headers are still arriving, at
    most limits.max_pending_per_client of them from one client address (a further connection
    hears 503 at once), at most limits.max_clients requests served at once, whose bodies hold at
    most limits.max_body_total bytes together (a request whose headers are in waits up to
    limits.queue_wait for its slot and room, then hears 503)."""

    daemon_threads = True
    # A stop does not wait for requests still arriving (they may take their whole time-out).
    block_on_close = False
    request_queue_size = 128

    def __init__(self, address, site, limits, log=sys.stderr):
        self.site = site
        self.log = log
        self.limits = limits
        self.slots = threading.BoundedSemaphore(limits.max_clients)
        self.lock = threading.Condition()
        self.pending = collections.Counter()  # client address -> connections still arriving
        self.pending_total = 0
        # What the bodies of the requests being served may still hold; one body of the largest
        # size always fits.
        self.body_room = max(limits.max_body_total, limits.max_body)
        self.held = threading.local()
        self.stopping = threading.Event()
        super().__init__(address, make_handler(site, limits, log))

    def take_slot(self):
        """Takes a request slot for the calling thread, waiting up to limits.queue_wait; False
        when none came free (or the service stops)."""
        deadline = time.monotonic() + self.limits.queue_wait
        while not self.stopping.is_set():
            remaining = deadline - time.monotonic()
            # In short steps, so that a stop is not held up by a wait.
            if self.slots.acquire(timeout=min(max(remaining, 0), 0.2)):
                self.held.slot = True
                return True
            if remaining <= 0:
                return False
        return False

    def take_body_room(self, size):
        """Takes room for a body of size bytes for the calling request thread, waiting up to
        limits.queue_wait; False when none came free (or the service stops)."""
        deadline = time.monotonic() + self.limits.queue_wait
        with self.lock:
            while self.body_room < size:
                remaining = deadline - time.monotonic()
                if remaining <= 0 or self.stopping.is_set():
                    return False
                self.lock.wait(min(remaining, 0.2))
            self.body_room -= size
            self.held.body = size
            return True

    def release_body_room(self):
        size = getattr(self.held, "body", 0)
        if size:
            self.held.body = 0
            with self.lock:
                self.body_room += size
                self.lock.notify_all()

    def process_request(self, request, client_address):
        # The thread that accepts connections never waits: a connection beyond the pending ones
        # (of all, or of its address) is answered at once.
        address = client_address[0]
        with self.lock:
            admitted = self.pending_total < self.limits.max_pending \
                and self.pending[address] < self.limits.max_pending_per_client
            if admitted:
                self.pending[address] += 1
                self.pending_total += 1
        if not admitted:
            self.refuse_busy(request)
            return
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.release_pending(address)
            raise

    def release_pending(self, address):
        with self.lock:
            self.pending_total -= 1
            self.pending[address] -= 1
            if self.pending[address] <= 0:
                del self.pending[address]

    def process_request_thread(self, request, client_address):
        self.held.pending = client_address[0]
        self.held.slot = False
        self.held.body = 0
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.leave_pending()
            self.release_slot()
            self.release_body_room()

    def leave_pending(self):
        """The calling thread's connection no longer waits for its headers, once."""
        address = getattr(self.held, "pending", None)
        if address is not None:
            self.held.pending = None
            self.release_pending(address)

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
