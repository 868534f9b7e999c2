#!/usr/bin/env python3
"""The local web service's speed where users wait on it:
- paging: a card holding 10,000 experiments, read as the experiment list reads it, 100 pages of
  100 rows through HTTP (wall time for all pages, and the mean page);
- seeding: a fresh data folder, from the service's start until every demo experiment's data file
  has been calculated by the program's command and downloaded.

    python3 bench/bench_service.py --calculator BUILD/lumivex_calculate [--script PATH]
                                   [--cores 2] [--repeat 3] [--paging-only]

--script names the service to measure (default tools/webservice.py; an older one can be
measured beside it); --cores pins the service and its calculations to that many cores."""

import argparse
import base64
import json
import os
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
from localservice import logindata  # noqa: E402

KEY = "0123456789abcdef"


def request(port, body):
    sock = socket.create_connection(("127.0.0.1", port), timeout=600)
    sock.sendall(body)
    data = b""
    while True:
        chunk = sock.recv(1 << 16)
        if not chunk:
            break
        data += chunk
    sock.close()
    head, _, rest = data.partition(b"\r\n\r\n")
    return int(head.split(b" ")[1]), rest


def rpc(port, method, params):
    params = dict(params, logindata=logindata.encipher_text(
        "demo|||%s|||lumivex" % logindata.password_digest("demo"), int(KEY, 16)))
    body = json.dumps({"jsonrpc": "2.0", "id": 1, "method": method, "params": params}).encode()
    status, text = request(port, b"POST /rqx/rpc.php HTTP/1.1\r\nContent-Length: %d\r\n\r\n"
                           % len(body) + body)
    return json.loads(text)["result"]


class Service:
    def __init__(self, script, folder, options, cores):
        pin = ["taskset", "-c", ",".join(str(c) for c in range(cores))] if cores else []
        self.process = subprocess.Popen(
            pin + [sys.executable, script, "--data", folder, "--port", "0", "--key", KEY]
            + options, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.port = int(self.process.stdout.readline().decode().strip().rsplit(":", 1)[1])

    def stop(self):
        self.process.terminate()
        self.process.wait(60)


def paging(script, cores, repeat):
    with tempfile.TemporaryDirectory() as folder:
        Service(script, folder, ["--no-demo-experiments"], cores).stop()
        db = sqlite3.connect(os.path.join(folder, "service.sqlite"))
        card = db.execute("SELECT id FROM cards WHERE login = 'demo'").fetchone()[0]
        db.executemany(
            "INSERT INTO experiments (login, cardid, exptype, comments, chipid, created,"
            " explength, expdata) VALUES ('demo', ?, 2, '', '', ?, 60, '')",
            [(card, 1700000000 + n * 60) for n in range(10000)])
        db.commit()
        db.close()
        service = Service(script, folder, [], cores)
        try:
            times = []
            for _ in range(repeat):
                start = time.perf_counter()
                for page in range(100):
                    result = rpc(service.port, "exp_getExpList", {
                        "cardid": card, "frompos": page * 100, "limit": 100,
                        "orderfield": "dt|1", "typefilter": -1, "ymdfilter": "",
                        "labelfilter": "-1"})
                    assert result["total"] == 10000 and len(result["explist"]) == 100
                times.append(time.perf_counter() - start)
        finally:
            service.stop()
    best = min(times)
    print("paging: 100 pages of 100 of a card of 10,000 experiments: %.3f s (best of %d),"
          " %.1f ms a page" % (best, repeat, best * 10))


def seeding(script, calculator, cores):
    with tempfile.TemporaryDirectory() as folder:
        start = time.perf_counter()
        service = Service(script, folder, ["--calculator", calculator, "--workers", str(cores)],
                          cores)
        try:
            digest = logindata.password_digest("demo")
            ids = []
            for card in rpc(service.port, "cards_getCards", {"frompos": 0, "limit": 50})[
                    "cardslist"]:
                ids += [e["id"] for e in rpc(service.port, "exp_getExpList",
                                             {"cardid": card["id"]})["explist"]]
            sizes = 0
            for exp_id in ids:
                status, body = request(service.port, (
                    "GET /rqx/expget.php?login=demo&pass=%s&expid=%d HTTP/1.1\r\n\r\n"
                    % (digest, exp_id)).encode())
                assert status == 200, (exp_id, status, body[:200])
                sizes += len(body)
            elapsed = time.perf_counter() - start
        finally:
            service.stop()
    print("seeding: %d demo experiments calculated and downloaded in %.2f s on %s cores"
          " (%.1f MB of data files)" % (len(ids), elapsed, cores or "all", sizes / 1e6))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--calculator", help="lumivex_calculate of a Release build")
    parser.add_argument("--script", default=os.path.join(HERE, "..", "tools", "webservice.py"))
    parser.add_argument("--cores", type=int, default=2)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--paging-only", action="store_true")
    args = parser.parse_args()
    paging(args.script, args.cores, args.repeat)
    if not args.paging_only:
        if not args.calculator:
            parser.error("--calculator is needed for the seeding")
        seeding(args.script, os.path.abspath(args.calculator), args.cores)
    return 0


if __name__ == "__main__":
    sys.exit(main())
