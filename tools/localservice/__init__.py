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

import contextlib
import os
import sqlite3
import stat
import sys
import tempfile

from . import accounts, calculation, cards, devices, experiments, lists  # noqa: F401 (methods)
from . import httpserver, rpc, seeding, store as storage


# The port the service of a data folder listened on last (keep_port).
PORT_FILE = "port"
# The ports below this one are the system's services': a kept one is never listened on, even
# where the service could (as root).
FIRST_USER_PORT = 1024
# What the file holds at the most: a port number and a line end, with room for spaces.
PORT_FILE_MOST = 16


def remembered_port(folder):
    """The port kept in the data folder and None, or None and why a kept one is passed over
    (None and None where none was kept).
    Only a plain file is read (a folder, pipe or device named so is not), and only its first
    bytes."""
    path = os.path.join(folder, PORT_FILE)
    try:
        handle = os.open(path, os.O_RDONLY | os.O_NONBLOCK | os.O_NOCTTY)
    except FileNotFoundError:
        # A first start: nothing passed over, nothing to say.
        return None, None
    except OSError as error:
        return None, "%s cannot be read (%s)" % (path, error.strerror)
    try:
        if not stat.S_ISREG(os.fstat(handle).st_mode):
            return None, "%s is not a file" % path
        text = os.read(handle, PORT_FILE_MOST + 1).strip()
    except OSError as error:
        return None, "%s cannot be read (%s)" % (path, error.strerror)
    finally:
        os.close(handle)
    if len(text) > PORT_FILE_MOST or not text.isdigit():
        return None, "%s holds no port number" % path
    port = int(text)
    if not 0 < port < 65536:
        return None, "port %d kept in %s is out of range" % (port, path)
    if port < FIRST_USER_PORT:
        return None, "port %d kept in %s is one of the system's (below %d)" % (
            port, path, FIRST_USER_PORT)
    return port, None


def remember_port(folder, port):
    """Keeps the port for the next start: written to a file made anew in the folder (never
    through a link, nor into a file that is there), which then takes the place of the kept one
    (a link there is replaced, not followed). Why it could not be kept, or None."""
    path = os.path.join(folder, PORT_FILE)
    try:
        handle, written = tempfile.mkstemp(prefix=PORT_FILE + ".", suffix=".new", dir=folder)
    except OSError as error:
        return "%s: %s" % (folder, error.strerror)
    try:
        with os.fdopen(handle, "w", encoding="ascii") as stream:
            stream.write("%d\n" % port)
        os.replace(written, path)
    except OSError as error:
        with contextlib.suppress(OSError):
            os.unlink(written)
        return "%s: %s" % (path, error.strerror)
    return None


def bind(folder, host, port, keep_port, service, limits, log):
    """The server on its socket: with keep_port on the port of the data folder's last start
    while that one can be listened on (else on the port asked for), which it keeps for the next
    start. A kept port passed over, and a port that cannot be kept, are said in one line of the
    log."""
    if not keep_port:
        return httpserver.Server((host, port), service, limits, log)
    kept, passed_over = remembered_port(folder)
    if kept is not None and kept != port:
        try:
            return httpserver.Server((host, kept), service, limits, log)
        except OSError as error:
            passed_over = "port %d kept in %s cannot be listened on (%s)" % (
                kept, os.path.join(folder, PORT_FILE), error.strerror)
    server = httpserver.Server((host, port), service, limits, log)
    port = server.server_address[1]
    not_kept = remember_port(folder, port)
    notes = ([passed_over + ": listening on port %d" % port] if passed_over else []) \
        + (["port %d cannot be kept for the next start (%s)" % (port, not_kept)]
           if not_kept else [])
    if notes:
        print("; ".join(notes), file=log, flush=True)
    return server


class StartFailure(Exception):
    """The service cannot start over its data folder; the text says why in one line."""


def open_store(folder, demo_experiments):
    """The store of the data folder, seeded. Where the folder cannot take it (a full disk, a
    read-only or immutable folder), StartFailure says why, and a store that this start began is
    not left behind half made: the folders and files it made go again. A store there that can be
    read but not written is refused too: the service writes from the first scan or calculation
    on, and each of those would fail."""
    made = storage.missing_folders(folder)
    database = os.path.join(folder, storage.DATABASE)
    new = not os.path.lexists(database)
    store = None
    try:
        store = storage.Store(folder)
        seeding.seed(store, demo_experiments)
    except (OSError, sqlite3.Error) as error:
        reason = storage.storage_failure(error, folder)
        if reason is None:
            raise
        if store is not None:
            store.close()
        if new:
            for suffix in ("",) + storage.DATABASE_COMPANIONS:
                with contextlib.suppress(OSError):
                    os.unlink(database + suffix)
        for path in made:
            with contextlib.suppress(OSError):
                os.rmdir(path)
        raise StartFailure("cannot keep the service's data in %s: %s" % (folder, reason)) \
            from error
    reason = storage.store_refusal(folder)
    if reason is not None:
        store.close()
        raise StartFailure("cannot keep the service's data in %s: %s" % (folder, reason))
    return store


def make_server(folder, host, port, key, limits, log=sys.stderr, capture=None,
                demo_experiments=True, calculator=None, maps=None, seed_on_demand=False,
                workers=2, keep_port=False):
    """The service on a bound socket, its address in server.site.base_url; serve_forever() runs
    it, stop() (from another thread) ends it. The calculation workers start with it. keep_port:
    the service listens where the last start over the data folder did, while that port is free
    (see bind). StartFailure where the data folder cannot keep the service's data."""
    store = open_store(folder, demo_experiments)
    calculation.remove_left_scratch(folder)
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
