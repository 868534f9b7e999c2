#!/usr/bin/env python3
"""The local web service's speed where users wait on it:
- paging: a card holding 10,000 experiments, read as the experiment list reads it (newest first),
  100 pages of 100 rows through HTTP (wall time for all pages, and the mean page), and the first
  and the last page side by side (read in turn, each the best of many reads, after checking that
  both read the rows they should): a page far down should cost what the first one does;
- seeding: a fresh data folder, from the service's start until every demo experiment's data file
  has been calculated by the program's command and downloaded.

    python3 bench/bench_service.py --calculator BUILD/lumivex_calculate [--script PATH]
                                   [--cpus LIST] [--workers 2] [--repeat 3] [--paging-only]

--script names the service to measure (default tools/webservice.py; an older one can be
measured beside it); --cpus pins the service and its calculations to those CPUs (a taskset list
such as "0,1" or "2-3"; no pinning without it); --workers is the number of calculations the
service runs at once."""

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
    def __init__(self, script, folder, options, cpus):
        pin = ["taskset", "-c", cpus] if cpus else []
        self.process = subprocess.Popen(
            pin + [sys.executable, script, "--data", folder, "--port", "0", "--key", KEY]
            + options, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.port = int(self.process.stdout.readline().decode().strip().rsplit(":", 1)[1])

    def stop(self):
        self.process.terminate()
        self.process.wait(60)


def page_of(port, card, page):
    return rpc(port, "exp_getExpList", {
        "cardid": card, "frompos": page * 100, "limit": 100, "orderfield": "dt|1",
        "typefilter": -1, "ymdfilter": "", "labelfilter": "-1"})


def paging(script, cpus, repeat):
    with tempfile.TemporaryDirectory() as folder:
        Service(script, folder, ["--no-demo-experiments"], cpus).stop()
        db = sqlite3.connect(os.path.join(folder, "service.sqlite"))
        card = db.execute("SELECT id FROM cards WHERE login = 'demo'").fetchone()[0]
        db.executemany(
            "INSERT INTO experiments (login, cardid, exptype, comments, chipid, created,"
            " explength, expdata) VALUES ('demo', ?, 2, '', '', ?, 60, '')",
            [(card, 1700000000 + n * 60) for n in range(10000)])
        db.commit()
        db.close()
        # Nothing is calculated in the background while the pages are read: the rows become demo
        # experiments at this start, which the service would otherwise calculate (or fail to,
        # without a calculator) all through the measurement.
        service = Service(script, folder, ["--seed-on-demand"], cpus)
        try:
            times = []
            for _ in range(repeat):
                start = time.perf_counter()
                for page in range(100):
                    result = page_of(service.port, card, page)
                    assert result["total"] == 10000 and len(result["explist"]) == 100
                times.append(time.perf_counter() - start)
            # The first and the last page, read in turn so that whatever else the machine does
            # weighs on both alike; both hold the rows they should (newest first: the last page
            # the oldest 100).
            for page in (0, 99):
                rows = page_of(service.port, card, page)["explist"]
                expected = [1700000000 + n * 60 for n in range(9999 - page * 100, 9899 - page * 100,
                                                             -1)]
                assert [row["dt"] for row in rows] == expected, page
            ends = {0: None, 99: None}
            for _ in range(20 * repeat):
                for page in ends:
                    start = time.perf_counter()
                    page_of(service.port, card, page)
                    elapsed = time.perf_counter() - start
                    ends[page] = elapsed if ends[page] is None else min(ends[page], elapsed)
        finally:
            service.stop()
    best = min(times)
    print("paging: 100 pages of 100 of a card of 10,000 experiments: %.3f s (best of %d),"
          " %.1f ms a page" % (best, repeat, best * 10))
    print("paging: first page %.2f ms, last page %.2f ms (best of %d reads each): the last %.2f"
          " times the first" % (ends[0] * 1000, ends[99] * 1000, 20 * repeat, ends[99] / ends[0]))


def seeding(script, calculator, cpus, workers):
    with tempfile.TemporaryDirectory() as folder:
        start = time.perf_counter()
        service = Service(script, folder, ["--calculator", calculator, "--workers", str(workers)],
                          cpus)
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
    print("seeding: %d demo experiments calculated and downloaded in %.2f s, %d at once, on %s"
          " (%.1f MB of data files)" % (len(ids), elapsed, workers,
                                        "CPUs " + cpus if cpus else "any CPU", sizes / 1e6))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--calculator", help="lumivex_calculate of a Release build")
    parser.add_argument("--script", default=os.path.join(HERE, "..", "tools", "webservice.py"))
    parser.add_argument("--cpus", help="pin the service to these CPUs (taskset list); "
                        "no pinning without it")
    parser.add_argument("--workers", type=int, default=2,
                        help="calculations the service runs at once (default %(default)s)")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--paging-only", action="store_true")
    args = parser.parse_args()
    paging(args.script, args.cpus, args.repeat)
    if not args.paging_only:
        if not args.calculator:
            parser.error("--calculator is needed for the seeding")
        seeding(args.script, os.path.abspath(args.calculator), args.cpus, args.workers)
    return 0


if __name__ == "__main__":
    sys.exit(main())
