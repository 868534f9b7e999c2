"""A local stand-in for Lumivex's web service, for tests and for newcomers without an account.

It answers JSON-RPC 2.0 requests at /rqx/rpc.php the way the real service does: every request
carries "logindata" (login, password digest and the software word, enciphered with the key the
program shares with the service), which is deciphered here with an implementation of the cipher
of our own, so that it also checks the program's. Experiment files and report data are served by
HTTP GET at /rqx/expget.php and /rqx/expreport.php.

Accounts live in DIR/service.sqlite and survive a restart; two demo accounts are created on first
start (login "demo", password "demo", and a second one to send scans to, login "demo2", password
"demo2"), each with cards, labels and demo experiments (seeding.py). Cards and experiments belong
to one account: an id of another account's is answered as one that does not exist (errorcode 3, or
404 for a download, but a scan sent to the account downloads like its own); the card and label list
methods (cards_*, labels_*) refuse it with code 6 instead, as they do a label of the other label
set. The login names the account's own card for cards_findCard, which the program's card table
looks for after a login. Sort columns come from an allow-list and label filters are read as
integers: no request text becomes SQL. A list call reads only the page it asks for. The experiment
lists are newest first unless the program names a sort column, and leave out a scan begun online
whose analysis was never asked for (one the user cancelled): its download is answered as not
calculated yet (409).

Experiments are calculated by the program's own command (lumivex_calculate, --calculator), off
the request threads (calculation.py): exp_calcExp waits for its experiment, an upload is
calculated in the background, a download waits for a calculation still running. Every value of a
calculated experiment is computed by the program's analysis from the finger pictures (or, for a
series, from its measurements); exp_getParams reads them from the data files.

Tests may script answers the service never gives by itself: DIR/answers.json maps a method name
to the result it then returns (after the login check), e.g. {"exp_startExperiment":
{"errorcode": 6}}.

The parts, by concern: httpserver (HTTP and the limits on clients), relay (the WebSocket relay),
logindata (the cipher), store (tables and files), rpc (JSON-RPC, parameters, the login), the
methods (accounts, cards, lists, experiments, devices), content (downloads and other pages),
pages (the help and account pages), calculation and seeding. Python standard library only."""

import errno
import os
import sys

from . import accounts, calculation, cards, devices, experiments, lists  # noqa: F401 (methods)
from . import httpserver, rpc, seeding, store as storage


# The port the service of a data folder listened on last (keep_port).
PORT_FILE = "port"


def remembered_port(folder):
    """The port kept in the data folder, or None."""
    try:
        with open(os.path.join(folder, PORT_FILE), encoding="ascii") as handle:
            port = int(handle.read().strip())
    except (OSError, ValueError, UnicodeError):
        return None
    return port if 0 < port < 65536 else None


def remember_port(folder, port):
    path = os.path.join(folder, PORT_FILE)
    with open(path + ".new", "w", encoding="ascii") as handle:
        handle.write("%d\n" % port)
    os.replace(path + ".new", path)


def bind(folder, host, port, keep_port, service, limits, log):
    """The server on its socket: with keep_port on the port of the data folder's last start
    while that one is free (else on the port asked for), which it keeps for the next start."""
    kept = remembered_port(folder) if keep_port else None
    if kept is not None and kept != port:
        try:
            return httpserver.Server((host, kept), service, limits, log)
        except OSError as error:
            if error.errno != errno.EADDRINUSE:
                raise
            print("port %d of the last start is taken: another one is used" % kept, file=log)
    server = httpserver.Server((host, port), service, limits, log)
    if keep_port:
        remember_port(folder, server.server_address[1])
    return server


def make_server(folder, host, port, key, limits, log=sys.stderr, capture=None,
                demo_experiments=True, calculator=None, maps=None, seed_on_demand=False,
                workers=2, keep_port=False):
    """The service on a bound socket, its address in server.site.base_url; serve_forever() runs
    it, stop() (from another thread) ends it. The calculation workers start with it. keep_port:
    the service listens where the last start over the data folder did, while that port is free
    (see bind)."""
    store = storage.Store(folder)
    seeding.seed(store, demo_experiments)
    calculations = calculation.Calculations(store, calculator, maps, workers=workers, log=log)
    service = rpc.Service(store, key, capture, log, calculations)
    server = bind(folder, host, port, keep_port, service, limits, log)
    host, port = server.server_address[:2]
    service.base_url = "http://%s:%d" % (host, port)
    calculations.start()
    if not seed_on_demand:
        for exp_id in seeding.missing_files(store):
            calculations.request(exp_id, urgent=False)
    return server
