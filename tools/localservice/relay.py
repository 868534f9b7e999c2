"""The WebSocket relay at "/", which joins a camera's computer with remote clients. A connection
whose query holds "device" (its chip id; "login" and the camera's image-processing settings
follow) is that camera's side. Clients send JSON text messages: "list" (answered with the cameras:
{"command": "list", "value": {chip id: login}}), "getparams" (the settings the camera's side
announced, answered under the request's "id"), "setparams" (passed on to the camera, answered by
the relay with a receipt under "id") and "send" (passed on to the camera under an integer
"resourceId" of the relay's; the camera's "answer" with that "resourceId" goes back to the client
under the client's "id"). A message to a camera that is not connected is answered at once without
a value; an answer counts only from the camera the request went to. Messages over 1 MiB close
the connection; at most 64 relay connections are open, and at most a share of them (an option of
the service) from one client address.

The peers send no credentials (the camera's side names its login, with no password), so the relay
cannot ask who they are; what it holds them to instead: a chip id has one camera's side at a
time (a second connection naming it is refused while the first is open: nobody takes over a
camera's place), and a connection that is quiet for the service's relay_idle seconds is closed
(the relay pings it every quarter of that while it is quiet; WebSocket peers answer pings by
themselves)."""

import base64
import collections
import hashlib
import json
import math
import threading

WEBSOCKET_GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
MAX_RELAY_MESSAGE = 1 << 20
MAX_RELAY_CONNECTIONS = 64


def accept_key(key):
    """The Sec-WebSocket-Accept answer to a client's Sec-WebSocket-Key."""
    return base64.b64encode(hashlib.sha1(
        (key.strip() + WEBSOCKET_GUID).encode("ascii", "replace")).digest()).decode("ascii")


class RelayClosed(Exception):
    pass


class RelayConnection:
    """One WebSocket connection: frames read by its own thread, written under a lock by any."""

    def __init__(self, sock, reader):
        self.sock = sock
        self.reader = reader
        self.send_lock = threading.Lock()
        self.address = None
        self.chip = ""
        self.idle_limit = None

    def quiet(self, seconds):
        """Nothing came for that many seconds: a ping asks the peer to answer, and a peer that
        stays quiet for the idle limit is closed."""
        if self.idle_limit is not None and seconds >= self.idle_limit:
            self.close(1001)
            raise RelayClosed()
        self.send_frame(0x9, b"idle")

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
        self.pending = {}  # resource id -> (client connection, client's id, camera connection)
        self.next_resource = 0
        self.connections = collections.Counter()  # client address -> open relay connections

    def enter(self, connection, address, query, per_client=MAX_RELAY_CONNECTIONS):
        """Takes a place for a new connection from the address (and, for a camera's side, its
        chip id's place); None when taken, else the HTTP status and text of the refusal."""
        chip = query.get("device", [""])[0]
        with self.lock:
            if sum(self.connections.values()) >= MAX_RELAY_CONNECTIONS \
                    or self.connections[address] >= per_client:
                return 503, b"busy"
            if chip and chip in self.cameras:
                return 409, b"this camera is connected already"
            self.connections[address] += 1
            connection.address = address
            if chip:
                settings = {key: query_value(values[0]) for key, values in query.items()
                            if key not in ("device", "login")}
                connection.chip = chip
                self.cameras[chip] = (connection, query.get("login", [""])[0], settings)
        return None

    def leave(self, connection):
        with self.lock:
            self.connections[connection.address] -= 1
            if self.connections[connection.address] <= 0:
                del self.connections[connection.address]
            for chip, entry in list(self.cameras.items()):
                if entry[0] is connection:
                    del self.cameras[chip]
            for resource_id, (client, _, camera) in list(self.pending.items()):
                if client is connection or camera is connection:
                    del self.pending[resource_id]

    def serve(self, connection):
        chip = connection.chip
        try:
            while True:
                text = connection.receive_text()
                try:
                    message = json.loads(text)
                except (ValueError, RecursionError):
                    continue
                if isinstance(message, dict):
                    if chip:
                        self.from_camera(connection, message)
                    else:
                        self.from_client(connection, message)
        except (RelayClosed, OSError):
            pass
        finally:
            self.leave(connection)

    def from_camera(self, connection, message):
        if message.get("command") != "answer":
            return
        resource_id = message.get("resourceId")
        if not isinstance(resource_id, int) or isinstance(resource_id, bool):
            return
        with self.lock:
            # Only the camera the request went to answers it.
            target = self.pending.get(resource_id)
            if target is None or target[2] is not connection:
                return
            del self.pending[resource_id]
        client, client_id, _ = target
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
                self.pending[resource_id] = (connection, client_id, camera[0])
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
