#!/usr/bin/env python3
"""Starts the local web service of Lumivex (the package localservice beside this file; its text
tells what the service answers), or runs its login-data cipher.

Usage:
    python3 tools/webservice.py --data DIR [--port 0] [--keep-port] [--host 127.0.0.1] [--key HEX]
                                [--calculator PATH] [--maps FOLDER] [--seed-on-demand]
                                [--max-body BYTES] [--request-timeout SECONDS]
                                [--max-clients N] [--queue-wait SECONDS] [--header-timeout SECONDS]
                                [--max-pending N] [--max-pending-per-client N]
                                [--max-body-total BYTES] [--relay-idle SECONDS]
                                [--relay-per-client N] [--capture FILE]
    python3 tools/webservice.py --key HEX --encipher TEXT      (prints the Base64 cipher text)
    python3 tools/webservice.py --key HEX --decipher BASE64    (prints the text; exit 1 if invalid)

The first line printed is the service's address ("http://127.0.0.1:PORT"). With --keep-port the
service listens on the port of its last start over the data folder while that port is free (the file
"port" there keeps it), so that what a program kept from the service's last start (its addresses in
a cache) still reaches it; on --port when none is kept yet, or the kept one cannot be read or
listened on, or is one of the system's (below 1024), which a line on stderr then says. SIGTERM
and SIGINT stop it cleanly. Faults of the service itself are logged on stderr; clients only hear
that one happened. A data folder that cannot take what the service writes (a full disk, a
read-only or immutable folder) is no fault of the service: a start over it, or over a store there
that can be read but not written, ends (exit code 1) with one line on stderr that says why, leaving
no store behind, and a call that writes then is answered with a JSON-RPC error (code -32000) that
says why, and one line on stderr; nothing half stored is kept. A calculation writes the files of
the store in a folder of its own in the data folder ("scratch-*"), which they leave only whole,
and its working files in one in the system's temporary folder ("lumivex-service-work-*"); those of
calculations killed with the service are removed at a later start, once their command has ended.

--calculator names the program's calculation command (lumivex_calculate of a build folder, which
reads the energy-field mapping files from "projections" beside it unless --maps names another
folder); without it no experiment can be calculated. The demo experiments are calculated in the
background after the start, once per data folder; with --seed-on-demand (for tests) only when
first asked for.

Hostile clients are held to limits (each an option, so that tests can make them small): see
localservice/httpserver.py. Python standard library only."""

import argparse
import math
import signal
import sys
import threading

import localservice
from localservice import httpserver, logindata


def positive(kind):
    def convert(text):
        value = kind(text)
        if not value > 0 or (isinstance(value, float) and not math.isfinite(value)):
            raise argparse.ArgumentTypeError("must be a positive number")
        return value
    return convert


def main():
    limits = httpserver.DEFAULT_LIMITS
    parser = argparse.ArgumentParser(description="Local Lumivex web service")
    parser.add_argument("--data", help="folder of the service's data")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--keep-port", action="store_true",
                        help="listen on the port of the last start over the data folder while "
                             "it is free (and not below 1024), else on --port, and keep it for "
                             "the next start")
    parser.add_argument("--key", default=logindata.DEFAULT_KEY, help="cipher key, 16 hex digits")
    parser.add_argument("--calculator", metavar="PATH",
                        help="the program's calculation command (lumivex_calculate)")
    parser.add_argument("--maps", metavar="FOLDER",
                        help="the energy-field mapping files (default: beside the command)")
    parser.add_argument("--seed-on-demand", action="store_true",
                        help="calculate the demo experiments only when first asked for (tests)")
    parser.add_argument("--workers", type=positive(int), default=2,
                        help="calculations run at once (default %(default)s)")
    parser.add_argument("--max-body", type=positive(int), default=limits.max_body,
                        help="largest request body in bytes (default %(default)s)")
    parser.add_argument("--request-timeout", type=positive(float),
                        default=limits.request_timeout,
                        help="seconds a request may take to arrive (default %(default)s)")
    parser.add_argument("--max-clients", type=positive(int), default=limits.max_clients,
                        help="requests served at once (default %(default)s)")
    parser.add_argument("--queue-wait", type=positive(float), default=limits.queue_wait,
                        help="seconds a further request waits for a free slot before it is "
                             "answered 503 (default %(default)s)")
    parser.add_argument("--header-timeout", type=positive(float),
                        default=limits.header_timeout,
                        help="seconds a request's line and headers may take to arrive "
                             "(default %(default)s)")
    parser.add_argument("--max-pending", type=positive(int), default=limits.max_pending,
                        help="connections whose headers are still arriving; a further one is "
                             "answered 503 (default %(default)s)")
    parser.add_argument("--max-pending-per-client", type=positive(int),
                        help="of those, the most one client address may hold (default: half "
                             "of them)")
    parser.add_argument("--max-body-total", type=positive(int), default=limits.max_body_total,
                        help="bytes the bodies of the requests served at once may hold together; "
                             "a further request waits for room as for a slot (default "
                             "%(default)s)")
    parser.add_argument("--relay-idle", type=positive(float), default=limits.relay_idle,
                        help="seconds a relay connection may stay quiet, answering no ping, "
                             "before it is closed (default %(default)s)")
    parser.add_argument("--relay-per-client", type=positive(int), default=limits.relay_per_client,
                        help="relay connections one client address may hold (default "
                             "%(default)s)")
    parser.add_argument("--capture", metavar="FILE",
                        help="append every request's method and parameters, without the login "
                             "data, to FILE as JSON lines (for tests)")
    parser.add_argument("--no-demo-experiments", action="store_true",
                        help="give the demo account's cards no experiments in a new store (for "
                             "tests that count the experiments' ids from 1)")
    parser.add_argument("--encipher", metavar="TEXT")
    parser.add_argument("--decipher", metavar="BASE64")
    args = parser.parse_args()
    key = int(args.key, 16)

    if args.encipher is not None:
        print(logindata.encipher_text(args.encipher, key))
        return 0
    if args.decipher is not None:
        text = logindata.decipher_text(args.decipher, key)
        if text is None:
            print("invalid cipher text", file=sys.stderr)
            return 1
        sys.stdout.write(text)
        return 0
    if not args.data:
        parser.error("--data is required to run the service")

    try:
        server = localservice.make_server(
            args.data, args.host, args.port, key,
            httpserver.Limits(args.max_body, args.request_timeout, args.max_clients,
                              args.queue_wait, args.header_timeout, args.max_pending,
                              args.max_pending_per_client or max(1, args.max_pending // 2),
                              args.max_body_total, args.relay_idle, args.relay_per_client),
            capture=args.capture, demo_experiments=not args.no_demo_experiments,
            calculator=args.calculator, maps=args.maps, seed_on_demand=args.seed_on_demand,
            workers=args.workers, keep_port=args.keep_port)
    except localservice.StartFailure as failure:
        print("webservice: %s" % failure, file=sys.stderr, flush=True)
        return 1

    def stop(signum, frame):
        threading.Thread(target=server.stop, daemon=True).start()

    # Before the address is announced: whoever starts the service may stop it right after.
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    print(server.site.base_url, flush=True)
    try:
        server.serve_forever()
    finally:
        server.server_close()
        server.site.calculations.stop()
        server.site.store.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
