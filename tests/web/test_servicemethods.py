#!/usr/bin/env python3
"""The local web service's methods and its store: cards, labels and experiment lists (their
pages, filters and sort columns, within one account), uploads, the record of a chip, and a store
made by an older service. Called on a store of their own or through a service process."""

import base64
import datetime
import json
import os
import sqlite3
import tempfile
import time
import unittest

from servicetest import KEY, Service, ServiceTestCase, finger_run, glow_png, rpc

from localservice import calculation, cards, content, experiments, rpc as rpc_registry, seeding
from localservice import store as storage


class DeviceInfo(ServiceTestCase):
    """The record of a chip is made from the experiments, pictures and calibrations stored with
    it."""

    def result(self, method, params):
        answer = rpc(self.service, method, params)
        self.assertIsNotNone(answer)
        self.assertNotIn("error", answer)
        return answer["result"]

    def test_record_of_a_chip(self):
        empty = {"firststart": 0, "laststart": 0, "lastcalibration": 0, "expcount": 0,
                 "scancount": 0}
        self.assertEqual(self.result("dev_getDeviceInfo", {"chipid": "CHIP-A"}),
                         {"errorcode": 0, "deviceinfo": empty})
        card = self.result("cards_findCard", {"fname": "Demo User"})["retid"]
        # The login names the account's own card, as the card table asks after a login.
        self.assertEqual(self.result("cards_findCard", {"fname": "demo"})["retid"], card)
        self.assertEqual(self.result("cards_findCard", {"fname": "nobody"})["errorcode"], 3)
        self.assertEqual(self.result("exp_uploadExperiment", {
            "cardid": card, "exptype": 1, "comments": "", "chipid": "CHIP-A",
            "created": 1600000000, "explength": 1, "expdata": "data", "fieldsarray": {}}), 0)
        before = int(time.time())
        started = self.result("exp_startExperiment", {
            "cardid": card, "exptype": 2, "comments": "", "chipid": "CHIP-A"})["retid"]
        finger = {"expid": started, "exptype": 2, "expcx": 20, "expcy": 20, "adddata": "",
                  "exppic": base64.b64encode(glow_png()).decode()}
        for num in (1, 2):
            self.assertEqual(self.result("exp_postNewFinger",
                                         dict(finger, expfinger=num))["errorcode"], 0)
        self.assertEqual(self.result("cal_setCalibration", {
            "chipid": "CHIP-A", "calvalue": "1", "multiplier": "2", "devicetype": "3",
            "testobjectarea": "4"}), 0)
        after = int(time.time())

        info = self.result("dev_getDeviceInfo", {"chipid": "CHIP-A"})
        self.assertEqual(info["errorcode"], 0)
        record = info["deviceinfo"]
        self.assertEqual(record["firststart"], 1600000000)
        self.assertTrue(before <= record["laststart"] <= after, record)
        self.assertTrue(before <= record["lastcalibration"] <= after, record)
        self.assertEqual(record["expcount"], 2)
        self.assertEqual(record["scancount"], 2)
        # Another chip has a record of its own.
        self.assertEqual(self.result("dev_getDeviceInfo", {"chipid": "CHIP-B"})["deviceinfo"],
                         empty)

    def test_bad_chip_ids(self):
        self.assertEqual(self.result("dev_getDeviceInfo", {"chipid": ""})["errorcode"], 4)
        answer = rpc(self.service, "dev_getDeviceInfo", {"chipid": 5})
        self.assertEqual(answer["error"]["code"], -32602)
        self.assertEqual(self.result("dev_getDeviceInfo", {})["errorcode"], 4)


class ValueSeries(unittest.TestCase):
    """The experiment list with the value series' filters, the stand-in values of experiments,
    and the capture of requests that the program's tests read."""

    @classmethod
    def setUpClass(cls):
        cls.capture_dir = tempfile.TemporaryDirectory()
        cls.capture = os.path.join(cls.capture_dir.name, "requests.jsonl")
        cls.service = Service("--capture", cls.capture, "--no-demo-experiments")
        # 2024-01-05 22:30 UTC is 2024-01-06 01:30 at +03:00.
        cls.ids = []
        # Finger scans carry a run the service reads: one finger with a picture, then the text.
        run = finger_run([3])
        for exp_type, created, data in ((2, 1704493800, run + "a"), (4, 1704580200, run + "b"),
                                        (2, 1707523200, run + "c"), (1, 1704493800, "d")):
            answer = rpc(cls.service, "exp_uploadExperiment", {
                "cardid": 1, "exptype": exp_type, "comments": "", "chipid": "",
                "created": created, "explength": 0, "expdata": data, "fieldsarray": {}})
            assert answer["result"] == 0, answer
        # The demo account has experiments of its own: these four are the newest ids.
        listing = rpc(cls.service, "exp_getExpList", {"cardid": 1, "orderfield": "id|1",
                                                      "limit": 4})
        cls.ids = sorted(record["id"] for record in listing["result"]["explist"])

    def n(self, *numbers):
        """The ids of the uploads by their order (1 for the first)."""
        return [self.ids[number - 1] for number in numbers]

    @classmethod
    def tearDownClass(cls):
        cls.service.stop()
        cls.capture_dir.cleanup()

    def listed(self, **params):
        """The ids of the card's list, by their ids unless another order is given."""
        answer = rpc(self.service, "exp_getExpList",
                     dict({"cardid": 1, "orderfield": "id|0"}, **params))
        self.assertNotIn("error", answer)
        self.assertEqual(answer["result"]["errorcode"], 0)
        return [record["id"] for record in answer["result"]["explist"]]

    def test_list_filters(self):
        # Without a sort column the newest come first, the later of one second first.
        self.assertEqual(self.listed(orderfield=""), self.n(3, 2, 4, 1))
        self.assertEqual(self.listed(), self.n(1, 2, 3, 4))
        self.assertEqual(self.listed(orderfield="id|1", limit=2), self.n(4, 3))
        self.assertEqual(self.listed(typefilter=2002), self.n(1, 3))
        self.assertEqual(self.listed(typefilter=2402), self.n(1, 2, 3))
        self.assertEqual(self.listed(typefilter=2204), self.n(1, 2, 3))
        self.assertEqual(self.listed(typefilter=1), self.n(4))
        self.assertEqual(self.listed(typefilter=-1, frompos=1), self.n(2, 3, 4))
        # Whole days at the offset: the 6th there began at 21:00 UTC on the 5th.
        self.assertEqual(self.listed(ymdfilter="2024|01|06|2024|01|07|+03:00"), self.n(1, 2, 4))
        self.assertEqual(self.listed(ymdfilter="2024|01|05|2024|01|05|+00:00"), self.n(1, 4))
        self.assertEqual(self.listed(ymdfilter="2024|01|01|2024|12|31|+03:00",
                                     typefilter=2002, orderfield="id|1"), self.n(3, 1))
        self.assertEqual(self.listed(labelfilter=""), self.n(1, 2, 3, 4))
        record = rpc(self.service, "exp_getExpList", {"cardid": 1, "typefilter": 2004})
        self.assertEqual(record["result"]["explist"][0],
                         {"id": self.n(2)[0], "exptype": 4, "dt": 1704580200, "length": 0, "comments": "",
                          "expdata": "", "label": 0})

    def test_list_refusals(self):
        for params in ({"ymdfilter": "2024|13|01|2024|01|01|+03:00"},
                       {"ymdfilter": "2024|01|01'; DROP TABLE experiments"},
                       {"orderfield": "fname|1"}, {"typefilter": "2"}, {"typefilter": -5}):
            answer = rpc(self.service, "exp_getExpList", dict({"cardid": 1}, **params))
            self.assertEqual(answer["error"]["code"], -32602, params)
        answer = rpc(self.service, "exp_getExpList", {"cardid": 999})
        self.assertEqual(answer["result"], {"errorcode": 3, "total": 0, "explist": []})

    def test_value_requests_are_checked(self):
        for params in ({"idlist": "1,x", "params": "//*/params/common/Energy"},
                       {"idlist": ",".join(["1"] * 1001), "params": "//*/params/common/Energy"},
                       {"idlist": "1", "params": "|||".join(["p%d" % n for n in range(101)])}):
            self.assertEqual(rpc(self.service, "exp_getParams", params)["error"]["code"], -32602)
        # Another account's or no experiment: no values at all.
        answer = rpc(self.service, "exp_getParams", {"idlist": "77", "params": "//*/Energy"})
        self.assertEqual(answer["result"], {"errorcode": 0, "values": {}})

    def test_numbers_beyond_32_bits_are_invalid_parameters(self):
        huge = str(1 << 70)
        cards_page = {"frompos": 0, "limit": 5, "qfilter": "", "orderfield": "", "adddata": ""}
        upload = {"cardid": -1, "exptype": 1, "comments": "", "chipid": "", "created": 0,
                  "explength": 0, "expdata": "d"}
        cases = [
            ("cards_getCards", dict(cards_page, qlabelfilter=huge)),
            ("cards_getCards", dict(cards_page, qlabelfilter="1," + huge)),
            ("cards_getCards", dict(cards_page, qlabelfilter="2147483648")),
            ("cards_getCards", dict(cards_page, qlabelfilter="-2147483649")),
            ("cards_getCards", dict(cards_page, qlabelfilter="9" * 5000)),
            ("exp_getExpList", {"cardid": 1, "labelfilter": "-" + huge}),
            ("exp_getExpList", {"cardid": 1, "labelfilter": "1_0"}),
            ("exp_getParams", {"idlist": "1," + huge, "params": "//*/Energy"}),
            ("exp_uploadExperiment", dict(upload, fieldsarray={"name": "Big", "sex": 1 << 70})),
            ("exp_uploadExperiment", dict(upload, fieldsarray={"name": "Big", "sex": -(1 << 70)})),
            ("exp_uploadExperiment", dict(upload, cardid=1 << 70, fieldsarray={})),
        ]
        for method, params in cases:
            answer = rpc(self.service, method, params)
            self.assertEqual(answer.get("error", {}).get("code"), -32602, (method, params))
        self.assertNotIn("internal error", self.service.errors())
        # The edges of 32 bits are still numbers.
        self.assertEqual(self.listed(labelfilter="2147483647, -2147483648"), [])
        self.assertEqual(rpc(self.service, "exp_getParams", {
            "idlist": "00000000002147483647", "params": "p"})["result"]["values"], {})
        # A finger picture whose centre is beyond a whole number's reach is an unreadable run.
        for centre in ("1e400", "nan", str(1 << 70)):
            run = finger_run([3]).replace("!expdatasplitter_int!100!", "!expdatasplitter_int!%s!"
                                          % centre, 1)
            answer = rpc(self.service, "exp_uploadExperiment", dict(upload, exptype=2, cardid=1,
                                                                    expdata=run, fieldsarray={}))
            self.assertEqual(answer.get("result"), 5, centre)
        self.assertNotIn("internal error", self.service.errors())

    def test_capture_leaves_out_login_data(self):
        rpc(self.service, "exp_getParams", {"idlist": "77", "params": "p"})
        with open(self.capture, encoding="utf-8") as handle:
            lines = [json.loads(line) for line in handle]
        self.assertEqual(lines[-1], {"method": "exp_getParams",
                                     "params": {"idlist": "77", "params": "p"}})
        self.assertFalse(any("logindata" in line["params"] for line in lines))


class ValuesOfDataFiles(unittest.TestCase):
    """The values that the value series ask of calculated data files: read once per version of a
    file, and only those values kept, never the rest of a file (its pictures run to a megabyte)."""

    ASKED = ["//*/params/common/Energy", "//*/common/Energy", "//*/L1/*/Energy", "//*/nothing",
             "//", "params/common/Energy"]

    @staticmethod
    def write(path, energy, picture):
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(
                '<lumivex><energy><params><common><Energy value="%s"/><Name value="ring"/>'
                '</common></params><fingers><L1><picture value="%s"/><common>'
                '<Energy value="3"/></common></L1></fingers></energy></lumivex>'
                % (energy, picture))

    def test_values_and_what_is_kept(self):
        with tempfile.TemporaryDirectory() as folder:
            files = [os.path.join(folder, "%d.lvd" % n) for n in range(3)]
            for n, path in enumerate(files):
                self.write(path, 41.5 + n, "A" * 300000)
            values = experiments.LeafValues(most=2)
            # The first leaf in document order that a path names; a number where it reads as one.
            self.assertEqual(values.values(files[0], self.ASKED + ["//*/common/Name"]), {
                "//*/params/common/Energy": 41.5, "//*/common/Energy": 41.5,
                "//*/L1/*/Energy": 3.0, "//*/nothing": None, "//": None,
                "params/common/Energy": None, "//*/common/Name": "ring"})
            for path in files[1:]:
                self.assertEqual(values.values(path, self.ASKED[:1]),
                                 {self.ASKED[0]: 41.5 + files.index(path)})
            # The files used last, and of each only the values asked.
            self.assertEqual([key[0] for key in values.files], files[1:])
            kept = [value for file_values in values.files.values()
                    for value in file_values.values()]
            self.assertEqual(kept, [42.5, 43.5])
            # A file written anew is read anew; an unreadable one has no values.
            self.write(files[1], 7, "B")
            self.assertEqual(values.values(files[1], self.ASKED[:1]), {self.ASKED[0]: 7.0})
            with open(files[2], "w", encoding="utf-8") as handle:
                handle.write("<lumivex><energy>")
            self.assertEqual(values.values(files[2], self.ASKED[:2]), dict.fromkeys(self.ASKED[:2]))
            self.assertEqual(values.values(os.path.join(folder, "none.lvd"), self.ASKED[:1]),
                             {self.ASKED[0]: None})


class StoreUpgrade(unittest.TestCase):
    """A store written before the card lists existed keeps its cards and gains their fields."""

    def test_cards_of_an_older_store(self):
        with tempfile.TemporaryDirectory() as folder:
            db = sqlite3.connect(os.path.join(folder, "service.sqlite"))
            db.execute("CREATE TABLE cards (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " login TEXT NOT NULL, fname TEXT NOT NULL)")
            db.execute("INSERT INTO cards (login, fname) VALUES ('demo', 'Old Card')")
            db.commit()
            db.close()
            store = storage.Store(folder)
            seeding.seed(store)
            service = rpc_registry.Service(store, KEY)
            account = store.account(storage.DEMO_LOGIN)
            page = cards.cards_get_cards(service, account, {
                "frompos": 0, "limit": 50, "qfilter": "old", "qlabelfilter": "0",
                "orderfield": "", "adddata": ""})
            self.assertEqual(page["total"], 1)
            self.assertEqual(page["cardslist"][0],
                             {"id": 1, "name": "Old Card", "sex": 0, "birthday": "",
                              "comments": "", "label": 0})
            store.close()


class ListIndexes(unittest.TestCase):
    """The lists hold the experiments with a result or on the way to one, a state the store keeps
    in the row whatever writes it, so that a page of a list, in any order by id or date the
    program asks for, is read through an index in that order (no sort of the rows before it) and
    the list counted from an index alone: a page far down costs what the first one does. A data
    folder made before that state was kept gets it, and the indexes, at its start."""

    # The states of an experiment (the columns that differ from a scan begun online) and whether
    # the lists show it.
    STATES = (("begun online, never sent for analysis", {}, False),
              ("analysis asked for", {"calcasked": 1}, True),
              ("calculated", {"calculated": 1}, True),
              ("calculation failed", {"calcerror": "no glow"}, True),
              ("demo", {"demo": "{}"}, True),
              ("uploaded whole", {"expdata": "run"}, True))

    def older_store(self):
        """A data folder as a service left it before the listed state was kept: one card of the
        demo account with an experiment in each state; the store opened over it, and the ids of
        the experiments by state."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        db = sqlite3.connect(os.path.join(folder.name, "service.sqlite"))
        db.execute("CREATE TABLE cards (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " login TEXT NOT NULL, fname TEXT NOT NULL)")
        db.execute("INSERT INTO cards (login, fname) VALUES ('demo', 'Old Card')")
        db.execute("CREATE TABLE experiments (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " login TEXT NOT NULL, cardid INTEGER, exptype INTEGER, comments TEXT,"
                   " chipid TEXT, created INTEGER, explength INTEGER, expdata TEXT, fields TEXT,"
                   " calculated INTEGER DEFAULT 0, listdata TEXT NOT NULL DEFAULT '',"
                   " label INTEGER NOT NULL DEFAULT 0, demo TEXT NOT NULL DEFAULT '',"
                   " calcerror TEXT NOT NULL DEFAULT '', calcasked INTEGER NOT NULL DEFAULT 0)")
        db.execute("CREATE INDEX experiments_card_dates_newest ON experiments"
                   " (login, cardid, created DESC, id)")
        ids = {}
        for n, (name, columns, _) in enumerate(self.STATES):
            ids[name] = self.insert(db, 1, 1700000000 + n, columns)
        db.commit()
        db.close()
        store = storage.Store(folder.name)
        self.addCleanup(store.close)
        return store, ids

    @staticmethod
    def insert(db, card, created, columns):
        """An experiment of the card as a scan begun online is stored, with those columns."""
        names = ["login", "cardid", "exptype", "comments", "chipid", "created"] + list(columns)
        return db.execute("INSERT INTO experiments (%s) VALUES (%s)" % (
            ", ".join(names), ", ".join("?" * len(names))),
            ["demo", card, 2, "", "", created] + list(columns.values())).lastrowid

    @staticmethod
    def pages(store, card, **params):
        """A page of the card's list and of the account's last ones."""
        service = rpc_registry.Service(store, KEY)
        account = store.account(storage.DEMO_LOGIN)
        base = {"frompos": 0, "limit": 100, "typefilter": -1, "ymdfilter": "", "orderfield": "",
                "labelfilter": "-1"}
        base.update(params)
        return [rpc_registry.METHODS[method](service, account, dict(base, **own))
                for method, own in (("exp_getExpList", {"cardid": card}),
                                    ("exp_getLastExpList", {"qfilter": "", "adddata": ""}))]

    def listed(self, store):
        """The ids that the card's list and the account's last ones show, with their totals."""
        lists = []
        for page in self.pages(store, 1):
            ids = sorted(entry["id"] for entry in page["explist"])
            self.assertEqual(page["total"], len(ids))
            lists.append(ids)
        self.assertEqual(lists[0], lists[1])
        return lists[0]

    def test_listed_experiments(self):
        store, ids = self.older_store()
        shown = sorted(ids[name] for name, _, listed in self.STATES if listed)
        self.assertEqual(self.listed(store), shown)
        # From then on the store keeps the state: for an experiment written in a state, for one
        # that comes to it and leaves it again, and over a write of the state itself.
        for name, columns, listed in self.STATES:
            with self.subTest(name):
                written = self.insert(store.db, 1, 1710000000, columns)
                begun = self.insert(store.db, 1, 1710000000, {})
                self.assertEqual(self.listed(store), sorted(shown + [written] * listed))
                if columns:
                    store.execute("UPDATE experiments SET %s WHERE id = ?" % ", ".join(
                        "%s = ?" % column for column in columns),
                        list(columns.values()) + [begun])
                self.assertEqual(self.listed(store),
                                 sorted(shown + [written, begun] * listed))
                store.execute("UPDATE experiments SET listed = 1 - listed")
                self.assertEqual(self.listed(store),
                                 sorted(shown + [written, begun] * listed))
                store.execute("UPDATE experiments SET calcasked = 0, calculated = 0,"
                              " calcerror = '', demo = '', expdata = NULL WHERE id IN (?, ?)",
                              (written, begun))
                self.assertEqual(self.listed(store), shown)

    def test_pages_are_read_in_index_order(self):
        store, _ = self.older_store()
        seeding.seed(store)
        statements = []
        store.db.set_trace_callback(statements.append)
        self.addCleanup(store.db.set_trace_callback, None)
        for order in ("", "id|0", "id|1", "dt|0", "dt|1", "createdlength|0", "createdlength|1"):
            # A span of dates narrows the search of an index in the order of the dates.
            for dates in ("", "2000|01|01|2099|12|31|+00:00")[:1 if order.startswith("id") else 2]:
                with self.subTest(order=order, dates=dates):
                    del statements[:]
                    for page in self.pages(store, 1, frompos=2, limit=2, orderfield=order,
                                           ymdfilter=dates):
                        self.assertEqual(len(page["explist"]), 2)
                    selects = [text for text in statements if "FROM experiments" in text]
                    # Each list is counted, and its page found, from a list index alone; the
                    # page's rows are then read by their ids.
                    found = [text for text in selects if "json_each" not in text]
                    self.assertEqual(len(found), 4, statements)
                    for text in selects:
                        plan = " / ".join(row[3] for row in store.db.execute(
                            "EXPLAIN QUERY PLAN " + text))
                        self.assertNotIn("TEMP B-TREE", plan)
                        if text not in found:
                            self.assertIn("SEARCH e USING INTEGER PRIMARY KEY", plan)
                            continue
                        self.assertRegex(plan, r"^SEARCH e USING COVERING INDEX"
                                               r" experiments_listed_\w+ \(login=\? AND"
                                               r" (cardid=\? AND )?listed=\?")
                        self.assertNotIn(" / ", plan)
                        if dates:
                            self.assertIn("created>? AND created<?", plan)


class ExperimentLists(unittest.TestCase):
    """The experiment lists and their changes, called on a store of their own."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.store = storage.Store(self.dir.name)
        seeding.seed(self.store)
        # Calculations are asked for, never run: these tests read what the methods store.
        self.service = rpc_registry.Service(self.store, KEY,
                                            calculations=calculation.Calculations(self.store, None))
        self.store.add_account("other", "other")
        self.demo = self.store.account(storage.DEMO_LOGIN)
        self.other = self.store.account("other")

    def tearDown(self):
        self.store.close()
        self.dir.cleanup()

    def call(self, method, params, account=None):
        return rpc_registry.METHODS[method](self.service, account or self.demo, params)

    def page(self, method="exp_getLastExpList", **params):
        base = {"frompos": 0, "limit": 100, "typefilter": -1, "ymdfilter": "", "orderfield": "",
                "labelfilter": "-1"}
        if method == "exp_getExpList":
            base["cardid"] = self.card("Anna Berg")
        else:
            base.update({"qfilter": "", "adddata": ""})
        base.update(params)
        return self.call(method, base)

    def card(self, name, account=None):
        return self.store.execute("SELECT id FROM cards WHERE login = ? AND fname = ?",
                                  ((account or self.demo)["login"], name))[0]["id"]

    # A download (or a list's values) asks for experiments that a list queued before: they go
    # ahead of the rest, since the program gives up on a download that brings nothing for a
    # minute.
    def test_asked_for_experiment_goes_ahead_of_the_queue(self):
        rows = self.store.execute("SELECT * FROM experiments WHERE demo != '' ORDER BY id")
        self.assertGreater(len(rows), 6)
        queued = [row["id"] for row in rows]
        for exp_id in queued:
            self.service.calculations.request(exp_id, urgent=False)
        self.assertFalse(experiments.ensure_calculated(self.service, [rows[-1]], 0))
        self.assertEqual(list(self.service.calculations.queue),
                         [queued[-1]] + queued[:-1])

    def test_card_list_pages_and_filters(self):
        whole = self.page("exp_getExpList")
        self.assertEqual(whole["errorcode"], 0)
        self.assertEqual(whole["total"], 5)
        self.assertEqual(sorted(whole["explist"][0]),
                         ["comments", "dt", "expdata", "exptype", "id", "label", "length"])
        second = self.page("exp_getExpList", frompos=1, limit=1)
        self.assertEqual(second["total"], 5)
        self.assertEqual([e["id"] for e in second["explist"]], [whole["explist"][1]["id"]])
        stress = self.page("exp_getExpList", typefilter=4)
        self.assertEqual([e["exptype"] for e in stress["explist"]], [4])
        scans = self.page("exp_getExpList", typefilter=2)
        self.assertEqual([e["exptype"] for e in scans["explist"]], [2, 2])
        newest = self.page("exp_getExpList", orderfield="dt|1")["explist"]
        self.assertEqual([e["dt"] for e in newest], sorted((e["dt"] for e in newest), reverse=True))

        # A day in the offset the program sends: the same instant is on another day elsewhere.
        first = whole["explist"][0]["dt"]
        day = datetime.datetime.fromtimestamp(first, datetime.timezone(datetime.timedelta(hours=2)))
        text = "%04d|%02d|%02d|+02:00" % (day.year, day.month, day.day)
        self.assertEqual([e["id"] for e in self.page("exp_getExpList", ymdfilter=text)["explist"]],
                         [whole["explist"][0]["id"]])
        year = "%04d|00|00|+02:00" % day.year
        self.assertEqual(self.page("exp_getExpList", ymdfilter=year)["total"], 5)
        with self.assertRaises(rpc_registry.RpcError):
            self.page("exp_getExpList", ymdfilter="2024|13|00|+00:00")
        with self.assertRaises(rpc_registry.RpcError):
            self.page("exp_getExpList", orderfield="dt; DROP TABLE cards|1")
        # Another account's card lists nothing.
        self.assertEqual(self.page("exp_getExpList", cardid=self.card("Anna Berg"))["total"], 5)
        foreign = self.call("exp_getExpList", {"cardid": self.card("Anna Berg"), "frompos": 0,
                                               "limit": 5, "typefilter": -1, "ymdfilter": "",
                                               "orderfield": "", "labelfilter": "-1"},
                            self.other)
        self.assertEqual(foreign, {"errorcode": 3, "total": 0, "explist": []})

    # A list reads one page at a time: the pages of any size make up the whole list, in order,
    # each with the total of the whole.
    def test_pages_make_up_the_list(self):
        whole = self.page(limit=100, orderfield="dt|1")
        self.assertEqual(whole["total"], 20)
        rows = []
        for start in range(0, 21, 7):
            part = self.page(frompos=start, limit=7, orderfield="dt|1")
            self.assertEqual(part["total"], 20)
            rows += part["explist"]
        self.assertEqual(rows, whole["explist"])
        self.assertEqual(self.page(frompos=40, limit=7)["explist"], [])
        cards = self.call("cards_getCards", {"frompos": 3, "limit": 2, "qfilter": "",
                                             "qlabelfilter": "-1", "orderfield": "name|0",
                                             "adddata": ""})
        self.assertEqual((cards["total"], [c["name"] for c in cards["cardslist"]]),
                         (5, ["Mira Holm", "Otto Lind"]))
        self.assertEqual(cards["alphabet"], "ADKMO")

    # The letters of the card index are the first letters of the cards that the list holds under
    # its text and label filters, on every page; none when it holds none.
    def test_card_letters_follow_the_filters(self):
        listing = {"frompos": 0, "limit": 1, "qfilter": "", "qlabelfilter": "-1",
                   "orderfield": "name|0", "adddata": ""}
        self.assertEqual(self.call("cards_getCards", listing)["alphabet"], "ADKMO")
        self.assertEqual(self.call("cards_getCards", dict(listing, qfilter="o"))["alphabet"],
                         "DMO")
        nothing = self.call("cards_getCards", dict(listing, qfilter="zzq"))
        self.assertEqual((nothing["total"], nothing["cardslist"], nothing["alphabet"]),
                         (0, [], ""))
        self.assertEqual(self.call("labels_addLabel", {"isexp": False, "fieldsarray": {
            "name": "Blue", "color": 255}}), 0)
        label = self.store.execute("SELECT id FROM labels WHERE login = ? AND name = 'Blue'",
                                   (self.demo["login"],))[0]["id"]
        for name in ("Mira Holm", "Karl Ek"):
            self.assertEqual(self.call("cards_editCard", {"fieldsarray": {
                "id": self.card(name), "label": label}}), 0)
        labelled = dict(listing, qlabelfilter=str(label))
        self.assertEqual(self.call("cards_getCards", labelled)["alphabet"], "KM")
        self.assertEqual(self.call("cards_getCards", dict(labelled, qfilter="o"))["alphabet"],
                         "M")
        # Another account's cards lend no letters.
        self.call("cards_addCard", {"fieldsarray": {"name": "Zora", "sex": 1, "birthday": "",
                                                    "comments": "", "label": 0}}, self.other)
        self.assertEqual(self.call("cards_getCards", dict(listing, qfilter="z"))["alphabet"], "")

    # The card list is sorted by name in the order of the interface language that the latest
    # login named (the list calls carry none): its own script first, accents and case only
    # breaking ties; the letters of the index and the page of a found card follow it.
    def test_card_names_follow_the_login_language(self):
        for name in ("Анна Жукова", "Ёлкина Вера", "Åsa Berg", "anna Berg", "Zoë Ek"):
            self.assertEqual(self.call("cards_addCard", {"fieldsarray": {
                "name": name, "sex": 1, "birthday": "", "comments": "", "label": 0}}), 0)
        listing = {"frompos": 0, "limit": 100, "qfilter": "", "qlabelfilter": "-1",
                   "orderfield": "name|0", "adddata": ""}
        latin = ["anna Berg", "Anna Berg", "Åsa Berg", "Demo User", "Karl Ek", "Mira Holm",
                 "Otto Lind", "Zoë Ek"]
        cyrillic = ["Анна Жукова", "Ёлкина Вера"]
        for language, expected, letters in (
                ("en", latin + cyrillic, "AÅDKMOZАЁ"),
                ("de", latin + cyrillic, "AÅDKMOZАЁ"),
                ("ru", cyrillic + latin, "АЁAÅDKMOZ"),
                ("xx", latin + cyrillic, "AÅDKMOZАЁ")):  # unknown: English
            self.call("user_getInfo", {"lang": language})
            page = self.call("cards_getCards", listing)
            self.assertEqual([c["name"] for c in page["cardslist"]], expected, language)
            self.assertEqual(page["alphabet"], letters, language)
            # Pages of two: the same order, page by page.
            rows = []
            for start in range(0, len(expected), 2):
                part = self.call("cards_getCards", dict(listing, frompos=start, limit=2))
                rows += [c["name"] for c in part["cardslist"]]
            self.assertEqual(rows, expected, language)
            found = self.call("cards_findCard", {"fname": "Ёлкина Вера", "orderfield": "name|0",
                                                 "pagesize": 2})
            self.assertEqual(found["pagenum"], expected.index("Ёлкина Вера") // 2, language)
        # Descending is the same order backwards.
        backwards = self.call("cards_getCards", dict(listing, orderfield="name|1"))
        self.assertEqual([c["name"] for c in backwards["cardslist"]],
                         list(reversed(latin + cyrillic)))

    # The demo account shows newcomers everything: every view, the tracker and video add-ons.
    def test_demo_account_has_every_option(self):
        functions = self.call("user_getInfo", {})["functions"]
        self.assertEqual(functions["addons"], {"tracker": True, "record_video": True})
        for option in ("fingers", "efield", "chakras", "analysis", "organs_balance",
                       "organs_energy", "yin_yang", "vertebras", "teeth", "doshas", "lifestyle",
                       "enneagram", "biorthytms", "products", "products2", "report", "diagram",
                       "export_to_csv", "neurodynamic", "show_finger_device_info"):
            self.assertIs(functions["view"][option], True, option)
        for kind in ("full_scan", "stress_test", "one_finger", "environment", "calibration"):
            self.assertIs(functions["scan"][kind], True, kind)
        self.assertIs(functions["database"]["can_edit"], True)

    def test_last_list_names_the_person(self):
        page = self.page(qfilter="karl")
        self.assertEqual(page["total"], 5)
        entry = page["explist"][0]
        self.assertEqual(entry["name"], "Karl Ek")
        self.assertEqual(entry["cardid"], self.card("Karl Ek"))
        self.assertEqual(entry["birthday"], "1979-11-02")
        self.assertEqual(entry["fromlogin"], "")
        self.assertEqual(self.page()["total"], 20)
        self.assertEqual(self.call("exp_getReceivedExpList", {
            "frompos": 0, "limit": 5, "typefilter": -1, "ymdfilter": "", "orderfield": "",
            "labelfilter": "-1", "qfilter": "", "adddata": ""})["total"], 0)

    def test_changes_stay_within_the_account(self):
        exp_id = self.page("exp_getExpList")["explist"][0]["id"]
        self.assertEqual(self.call("exp_editExp", {"expid": exp_id, "comments": "calm",
                                                   "expdata": "labels"}), 0)
        label = self.store.execute("SELECT id FROM labels WHERE isexp = 1")[0]["id"]
        self.assertEqual(self.call("exp_editExpFields",
                                   {"fields": {"id": exp_id, "label": label, "downloading": 1}}), 0)
        entry = self.page("exp_getExpList", labelfilter=str(label))["explist"]
        self.assertEqual([(e["id"], e["comments"], e["expdata"]) for e in entry],
                         [(exp_id, "calm", "labels")])
        with self.assertRaises(rpc_registry.RpcError):
            self.call("exp_editExpFields", {"fields": {"id": exp_id, "label": 99999}})

        target = self.card("Otto Lind")
        self.assertEqual(self.call("exp_moveExp", {"expid": exp_id, "destcardid": target},
                                   self.other), 3)
        self.store.execute("INSERT INTO cards (login, fname) VALUES ('other', 'X')")
        other_card = self.card("X", self.other)
        self.assertEqual(self.call("exp_moveExp", {"expid": exp_id, "destcardid": other_card}), 3)
        self.assertEqual(self.call("exp_moveExp", {"expid": exp_id, "destcardid": target}), 0)
        self.assertEqual(self.page("exp_getExpList", cardid=target)["total"], 6)

        self.assertEqual(self.call("exp_deleteExp", {"expid": exp_id}, self.other), 3)
        self.assertEqual(self.call("exp_deleteExp", {"expid": exp_id}), 0)
        self.assertEqual(self.page("exp_getExpList", cardid=target)["total"], 5)
        self.assertEqual(self.call("exp_editExp", {"expid": exp_id, "comments": "",
                                                   "expdata": ""}), 3)

    def upload(self, exp_type, data, name="Ida Vik", card=-1):
        return self.call("exp_uploadExperiment", {
            "cardid": card, "exptype": exp_type, "comments": "offline", "chipid": "0042",
            "created": 1715000000, "explength": 60, "expdata": data,
            "fieldsarray": {"name": name, "sex": 1, "birthday": "1990-05-06"}})

    def test_offline_upload_reads_the_run(self):
        png = glow_png()
        entry = "!expdatasplitter!3!expdatasplitter_int!120!expdatasplitter_int!90" \
                "!expdatasplitter_int!%s!expdatasplitter_int!"
        finger = entry % base64.b64encode(png).decode()
        self.assertEqual(self.upload(2, entry % base64.b64encode(b"GIF89a" + png).decode()), 5)
        self.assertEqual(self.upload(2, entry % "not Base64!"), 5)
        self.assertEqual(self.upload(2, "!expdatasplitter!3!expdatasplitter_int!1"), 5)
        self.assertEqual(self.upload(4, ""), 5)
        self.assertEqual(self.store.execute("SELECT id FROM cards WHERE fname = 'Ida Vik'"), [])
        self.assertEqual(self.upload(2, finger), 0)
        self.assertEqual(self.upload(8, finger + finger), 0)
        # Taken offline: the person's card is found by name, or made.
        card = self.card("Ida Vik")
        taken = self.page("exp_getExpList", cardid=card)["explist"]
        # Taken in the same second: the later upload is the newer one.
        self.assertEqual([(e["exptype"], e["dt"], e["length"]) for e in taken],
                         [(8, 1715000000, 60), (2, 1715000000, 60)])
        self.assertEqual(self.upload(2, finger, card=999999), 3)

    # A fixed ellipse and a calibration are measures: NaN, infinities and numbers beyond 32 bits
    # are refused as every other number a client sends, and nothing of them is stored.
    def test_measures_are_checked(self):
        self.assertEqual(self.upload(2, finger_run([3])), 0)
        exp_id = self.page("exp_getExpList", cardid=self.card("Ida Vik"))["explist"][0]["id"]
        rows = [("normal", "120|90|40.5|30|1.5707963", True),
                ("as the service answers", "Ellipse|120|90|40|30|0", True),
                ("32-bit bounds", "2147483647|-2147483648|0|0|-3", True),
                ("1e308", "120|90|1e308|1e308|0", False),
                ("beyond 32 bits", "120|90|2147483648|30|0", False),
                ("1e400", "1e400|90|40|30|0", False),
                ("NaN", "120|90|40|30|nan", False),
                ("Infinity", "120|inf|40|30|0", False),
                ("-Infinity", "120|90|40|-Infinity|0", False)]
        for name, ellipse, accepted in rows:
            with self.subTest(name):
                params = {"expid": exp_id, "fingernum": 3, "ellipse": ellipse}
                if accepted:
                    self.assertEqual(self.call("exp_recalcFingers", params), 0)
                    continue
                stored = self.store.execute("SELECT ellipse FROM fingers WHERE expid = ?",
                                            (exp_id,))[0][0]
                with self.assertRaises(rpc_registry.RpcError) as refusal:
                    self.call("exp_recalcFingers", params)
                self.assertEqual(refusal.exception.code, rpc_registry.INVALID_PARAMS)
                self.assertEqual(self.store.execute("SELECT ellipse FROM fingers WHERE expid = ?",
                                                    (exp_id,))[0][0], stored)

        calibration = {"chipid": "CHIP-C", "calvalue": "65.00", "multiplier": "2.00000",
                       "devicetype": "3", "testobjectarea": "1200.50"}
        rows = [("normal", {}, 0), ("no images counted", {"calvalue": "0.00",
                                                          "multiplier": "1.00000"}, 0),
                ("calvalue 1e400", {"calvalue": "1e400"}, 4),
                ("calvalue NaN", {"calvalue": "nan"}, 4),
                ("calvalue negative", {"calvalue": "-65"}, 4),
                ("area Infinity", {"testobjectarea": "Infinity"}, 4),
                ("area NaN", {"testobjectarea": "NaN"}, 4),
                ("area beyond 32 bits", {"testobjectarea": "1e12"}, 4),
                ("multiplier NaN", {"multiplier": "nan"}, 4),
                ("multiplier 1e400", {"multiplier": "1e400"}, 4)]
        for name, changes, code in rows:
            with self.subTest(name):
                count = len(self.store.execute("SELECT id FROM calibrations"))
                self.assertEqual(self.call("cal_setCalibration", dict(calibration, **changes)),
                                 code)
                self.assertEqual(len(self.store.execute("SELECT id FROM calibrations")),
                                 count + (code == 0))

    def test_sent_experiments_reach_the_receiver(self):
        exp_id = self.page("exp_getExpList")["explist"][0]["id"]
        self.assertEqual(self.call("exp_sendExp", {"expid": exp_id, "sendlogin": "nobody"}), 10)
        self.assertEqual(self.call("exp_sendExp", {"expid": exp_id, "sendlogin": "demo"}), 10)
        self.assertEqual(self.call("exp_sendExp", {"expid": exp_id, "sendlogin": "other"},
                                   self.other), 3)
        self.assertEqual(self.call("exp_sendExp", {"expid": exp_id, "sendlogin": "other"}), 0)
        self.assertEqual(self.call("exp_sendExp", {"expid": exp_id, "sendlogin": "other"}), 20)
        received = self.call("exp_getReceivedExpList", {
            "frompos": 0, "limit": 5, "typefilter": -1, "ymdfilter": "", "orderfield": "",
            "labelfilter": "-1", "qfilter": "", "adddata": ""}, self.other)
        self.assertEqual(received["total"], 1)
        self.assertEqual((received["explist"][0]["id"], received["explist"][0]["fromlogin"],
                          received["explist"][0]["name"]), (exp_id, "demo", "Anna Berg"))

    # A scan begun online is listed once its analysis is asked for (then from its start, see
    # the calculation's tests); one the user cancelled before that stays out of every list, and
    # its download says it is not calculated yet.
    def test_cancelled_scan_is_not_listed(self):
        card = self.card("Otto Lind")
        before = self.page()["total"], self.page("exp_getExpList", cardid=card)["total"]
        started = self.call("exp_startExperiment", {"cardid": card, "exptype": 2,
                                                     "comments": "", "chipid": ""})["retid"]
        self.assertEqual((self.page()["total"],
                          self.page("exp_getExpList", cardid=card)["total"]), before)
        for method, params in (("exp_getLastExpList", {}), ("exp_getExpList", {"cardid": card})):
            for order in ("", "dt|1", "dt|0"):
                listed = self.page(method, orderfield=order, **params)["explist"]
                self.assertNotIn(started, [e["id"] for e in listed], (method, order))
        query = {"login": ["demo"], "pass": [self.demo["password"]], "expid": [str(started)]}
        answer = content.download(self.service, query, content.data_file)
        self.assertEqual((answer.status, answer.reason), (409, "Not calculated yet"))
        # It is still the account's experiment: Delete removes it; then it is not found.
        self.assertEqual(self.call("exp_deleteExp", {"expid": started}), 0)
        self.assertEqual(content.download(self.service, query, content.data_file).status, 404)


if __name__ == "__main__":
    unittest.main()
