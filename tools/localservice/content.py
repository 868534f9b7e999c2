"""What the service serves by GET besides the relay:
- the experiment data files at /rqx/expget.php and their products reports at /rqx/expreport.php
  (login, password digest and experiment id in the query), of the account's own experiments and
  of those sent to it. A data file that is being calculated is served once the calculation is
  done (503 while it takes longer than the wait); one whose calculation failed is refused with the
  reason (422, the reason as the status text, which the program shows); one whose analysis was
  never asked for is refused as not calculated yet (409); an experiment that is not there, or not
  the account's, is not found (404). The products report is DIR/files/<login>/<id>.json when there
  is one, else a small demo report whose pictures the service serves below /products/, named by
  addresses relative to the service (the program keeps reports, and the service's port may differ
  at its next start);
- the news feed at /news/rss: DIR/feed.xml when there is one, else a few stand-in items;
- the update list the login names ("urls"/"update", with the platform word after it) below
  /update/: DIR/update.txt when there is one (for example "1", then
  "7.0.0.0=<patch address>"), else "0", no updates;
- shared content (share_put) at the link the call answers, /share/<token> (a random token of
  128 bits): the decoded picture (PNG) or document (PDF), to anyone who has the link;
- the help and account pages the account names (pages.py)."""

import base64
import datetime
import json
import os
import re
import struct
import zlib

from .experiments import CALCULATION_WAIT, calculable_later, ensure_calculated
from . import pages
from .httpserver import Answer
from .rpc import RpcError, int_param

# A share's link: its token, 16 random bytes in URL-safe Base64 without padding.
SHARE_PATH = re.compile(r"/share/([A-Za-z0-9_-]{22})")
PRODUCT_PICTURE = re.compile(r"/products/([1-3])\.png")
PRODUCT_PAGE = re.compile(r"/products/([1-3])")
# A download waits this long for a calculation that is running: less than the program waits for
# the first byte of a download (a minute), so that it hears why the file is not there yet instead
# of giving up on a silent connection.
DOWNLOAD_WAIT = CALCULATION_WAIT


def answer(service, path, query):
    if path == "/news/rss":
        return Answer(200, feed_document(service), "application/rss+xml")
    if path.startswith("/update/"):
        return Answer(200, update_list(service), "text/plain")
    share = SHARE_PATH.fullmatch(path)
    if share:
        content = shared_content(service, share.group(1))
        if content is None:
            return Answer(404, b"no such share", "text/plain")
        return Answer(200, content[0], content[1])
    picture = PRODUCT_PICTURE.fullmatch(path)
    if picture:
        return Answer(200, product_picture(int(picture.group(1))), "image/png")
    product = PRODUCT_PAGE.fullmatch(path)
    if product:
        title, text, _ = DEMO_PRODUCTS[int(product.group(1)) - 1]
        page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%s</title></head>" \
               "<body><h1>%s</h1>%s<p>A demo product of the local web service.</p></body></html>"
        return Answer(200, (page % (title, title, text)).encode("utf-8"), "text/html")
    document = pages.page(path)
    if document is not None:
        return Answer(200, document, "text/html; charset=utf-8")
    if path == "/rqx/expget.php":
        return download(service, query, data_file)
    if path == "/rqx/expreport.php":
        return download(service, query, products_report)
    return None


def download(service, query, serve):
    """An experiment's file for its owner or for an account it was sent to: the login and
    password digest of the query must match, and the experiment must be the account's or sent
    to it."""
    login = query.get("login", [""])[0]
    digest = query.get("pass", [""])[0]
    try:
        exp_id = int_param({"expid": int(query.get("expid", [""])[0])}, "expid")
    except (ValueError, RpcError):
        return Answer(400, b"bad experiment id", "text/plain")
    account = service.store.account(login)
    if account is None or account["password"] != digest.lower():
        return Answer(403, b"access denied", "text/plain")
    rows = service.store.execute(
        "SELECT * FROM experiments WHERE id = ? AND (login = ? OR EXISTS"
        " (SELECT 1 FROM received r WHERE r.expid = experiments.id AND r.login = ?))",
        (exp_id, login, login))
    if not rows:
        return Answer(404, b"no such experiment", "text/plain")
    return serve(service, rows[0])


def data_file(service, row):
    ensure_calculated(service, [row], DOWNLOAD_WAIT)
    row = service.store.execute("SELECT * FROM experiments WHERE id = ?", (row["id"],))[0]
    if service.calculations.busy(row["id"]):
        return Answer(503, b"still calculating", "text/plain",
                      "The calculation takes longer than expected")
    if row["calcerror"]:
        # The reason phrase is the cause alone: the program puts it into a sentence of its own.
        return Answer(422, ("The calculation failed: " + row["calcerror"]).encode("utf-8"),
                      "text/plain", row["calcerror"])
    try:
        with open(service.store.file_path(row["login"], row["id"], "lvd"), "rb") as handle:
            return Answer(200, handle.read(), "application/octet-stream")
    except OSError:
        if not calculable_later(row):
            # There, but its analysis was never asked for (a scan cancelled on the way): a state
            # of the experiment, not a missing one.
            return Answer(409, b"not calculated yet", "text/plain", "Not calculated yet")
        return Answer(404, b"no data file", "text/plain")


# The demo report: a few products with their pictures on this service.
DEMO_PRODUCTS = (
    ("Breathing practice", "<p>A short daily breathing practice for calm and focus.</p>",
     (0x6C, 0xB3, 0x3E)),
    ("Herbal tea", "<p>A caffeine-free evening blend for a restful night.</p>",
     (0xE8, 0x7D, 0x1D)),
    ("Walking plan", "<p>Thirty minutes outdoors a day, at a pace you can talk at.</p>",
     (0x00, 0x96, 0xD6)),
)


def products_report(service, row):
    try:
        with open(service.store.file_path(row["login"], row["id"], "json"), "rb") as handle:
            return Answer(200, handle.read(), "application/json")
    except OSError:
        pass
    items = [{"title": title, "description": text, "url": "/products/%d" % n,
              "image": {"url": "/products/%d.png" % n, "width": 64, "height": 64}}
             for n, (title, text, _) in enumerate(DEMO_PRODUCTS, start=1)]
    return Answer(200, json.dumps({"items": items, "demo": True}).encode("utf-8"),
                  "application/json")


def product_picture(number):
    """A 64 x 64 picture in the product's colour (PNG)."""
    colour = bytes(DEMO_PRODUCTS[number - 1][2])
    rows = b"".join(b"\0" + colour * 64 for _ in range(64))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data \
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 64, 64, 8, 2, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def stand_in_feed(base_url):
    """A few items of news in place of the maker's feed, dated from the service's start."""
    now = datetime.datetime.now(datetime.timezone.utc)
    items = []
    for number, (title, text) in enumerate((
            ("Welcome to Lumivex", "<p>This is the local service's news feed.</p>"),
            ("Local service", "<p>Put a <b>feed.xml</b> into the service's data folder to "
                              "show news of your own.</p>")), start=1):
        date = (now - datetime.timedelta(days=number)).strftime("%a, %d %b %Y %H:%M:%S +0000")
        items.append(
            "<item><title>%s</title><link>%s/news/%d</link><guid>local-news-%d</guid>"
            "<pubDate>%s</pubDate><description><![CDATA[%s]]></description></item>"
            % (title, base_url, number, number, date, text))
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel>"
            "<title>Lumivex news</title><link>%s</link><description>Local service</description>"
            "%s</channel></rss>" % (base_url, "".join(items))).encode("utf-8")


def update_list(service):
    try:
        with open(os.path.join(service.store.folder, "update.txt"), "rb") as handle:
            return handle.read()
    except OSError:
        return b"0\n"


def feed_document(service):
    try:
        with open(os.path.join(service.store.folder, "feed.xml"), "rb") as handle:
            return handle.read()
    except OSError:
        return stand_in_feed(service.base_url)


def shared_content(service, token):
    """The stored content of the share of a link's token and its type, or None."""
    with service.store.lock:
        row = service.store.db.execute("SELECT type, image FROM shares WHERE token = ?",
                                       (token,)).fetchone()
    if row is None:
        return None
    try:
        body = base64.b64decode(row[1], validate=False)
    except ValueError:
        return None
    return body, "application/pdf" if row[0] == "pdf" else "image/png"
