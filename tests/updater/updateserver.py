"""A small update server for the updater's tests: serves a folder over HTTP or HTTPS on 127.0.0.1.

usage: updateserver.py FOLDER REQUESTS [--script FILE] [--cert PEM --key PEM]

Prints its port on the first line of standard output, then serves until killed. Every request's
path goes as a line to REQUESTS. The JSON object in FILE (read at every request) scripts replies by
path: {"status": 302, "reason": "Found"} answers with that status, {"short": N} sends N bytes fewer
than the Content-Length it announces, {"nolength": true} sends no Content-Length, {"trickle": S}
sends the body one byte every S seconds, and with "head": true the reply's head as well.
"""
import argparse
import http.server
import json
import os
import ssl
import sys
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("requests")
    parser.add_argument("--script")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.0"

        def log_message(self, *unused):
            pass

        def do_GET(self):
            with open(args.requests, "a") as log:
                log.write(self.path + "\n")
            script = {}
            if args.script and os.path.exists(args.script):
                with open(args.script) as file:
                    script = json.load(file).get(self.path.split("?")[0], {})
            if "status" in script:
                self.send_response(script["status"], script.get("reason"))
                self.send_header("Location", "/elsewhere")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            path = os.path.join(args.folder, self.path.split("?")[0].lstrip("/"))
            if not os.path.isfile(path):
                self.send_error(404)
                return
            with open(path, "rb") as file:
                data = file.read()
            if "trickle" in script:
                self.trickle(data, script["trickle"], script.get("head", False))
                return
            self.send_response(200)
            if not script.get("nolength"):
                self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[: len(data) - script.get("short", 0)])

        def trickle(self, data, pause, slowHead):
            head = b"HTTP/1.0 200 OK\r\nContent-Length: %d\r\n\r\n" % len(data)
            if not slowHead:
                self.wfile.write(head)
                head = b""
            try:
                for byte in head + data:
                    self.wfile.write(bytes([byte]))
                    self.wfile.flush()
                    time.sleep(pause)
            except OSError:
                pass  # the client gave up

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
