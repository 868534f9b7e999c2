#!/usr/bin/env python3
"""The demo accounts' data (tools/localservice/seeding.py): the demo account and a second one to
send scans to, each client card with two full scans on different days, a stress test, a
one-finger series and an environment run, dated in the week before the service's first start,
calculated by the program's command from glow pictures that differ per finger, person and day;
calculated once per data folder. The demo labels stand apart from the selection of either theme."""

import colorsys
import configparser
import os
import shutil
import time
import unittest
import xml.etree.ElementTree as ET

from servicetest import CALCULATOR, Service, download, rpc

from localservice import seeding, store as storage

# The client cards of each demo account (its password is its login).
ACCOUNTS = {"demo": ("Anna Berg", "Karl Ek", "Mira Holm", "Otto Lind"),
            "demo2": ("Ines Falk", "Jon Sand")}
CLIENTS = ACCOUNTS["demo"]
PEOPLE = [(login, name) for login, names in ACCOUNTS.items() for name in names]
THEMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                      "theme")


def experiments(service, name, login="demo"):
    card = rpc(service, "cards_findCard", {"fname": name}, login=login,
               password=login)["result"]["retid"]
    listing = rpc(service, "exp_getExpList", {"cardid": card, "orderfield": "dt|0"},
                  login=login, password=login)
    return listing["result"]["explist"]


def value(root, path):
    return float(root.find(path).get("value"))


@unittest.skipUnless(CALCULATOR, "the build names its calculation command")
class SeededExperiments(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Calculated in the background from the start, as the run command has it.
        cls.service = Service("--seed-now", "--workers", "4")
        cls.files = {}
        cls.logins = {}
        for login, name in PEOPLE:
            for record in experiments(cls.service, name, login):
                status, reason, body = download(cls.service, record["id"], login=login,
                                                password=login)
                cls.files[record["id"]] = (name, record, status, reason, body)
                cls.logins[record["id"]] = login

    @classmethod
    def tearDownClass(cls):
        errors = cls.service.errors()
        if not cls.service.stop():
            raise AssertionError("service did not stop cleanly: " + errors)

    def roots(self, name, kind):
        return [ET.fromstring(body) for owner, record, _, _, body in self.files.values()
                if owner == name and record["exptype"] == kind]

    def test_every_card_has_every_kind(self):
        for login, name in PEOPLE:
            records = experiments(self.service, name, login)
            self.assertEqual(sorted(r["exptype"] for r in records), [1, 2, 2, 4, 8], name)
            scans = [r["dt"] for r in records if r["exptype"] == 2]
            self.assertGreaterEqual(abs(scans[1] - scans[0]), 86400)
        for name, record, status, reason, _ in self.files.values():
            self.assertEqual(status, 200, "%s %s: %s" % (name, record, reason))

    def test_calculated_content(self):
        for _, name in PEOPLE:
            for root in self.roots(name, 2):
                self.assertEqual(root.find("userinfo/name").get("value"), name)
                self.assertEqual(len(root.find("energy/fingers")), 10)
                self.assertGreater(value(root, "energy/params/common/Energy"), 10)
                self.assertGreater(value(root, "energy/params/common/Stress"), 0)
            stress, = self.roots(name, 4)
            self.assertEqual(len(stress.find("params/fingers")), 2)
            series, = self.roots(name, 8)
            self.assertGreaterEqual(len(series.find("fingerlist/fingers")), 4)
            run, = self.roots(name, 1)
            self.assertIsNotNone(run.find("plotdata").get("value") is None
                                 and run.find("plotdata/plots"))

    # Pictures and results differ per finger, per day and per person, as real ones do.
    def test_glows_differ(self):
        scans = {name: self.roots(name, 2) for _, name in PEOPLE}
        for name, (first, second) in scans.items():
            pictures = {first.find("energy/fingers/%s" % code).find("picture").get("value")
                        for code in ("R1", "R2", "R3", "L1", "L2")}
            self.assertEqual(len(pictures), 5, name)
            self.assertNotEqual(value(first, "energy/params/common/Energy"),
                                value(second, "energy/params/common/Energy"))
            self.assertNotEqual(value(first, "energy/chakras/common/Value0"),
                                value(second, "energy/chakras/common/Value0"))
        energies = {round(value(scans[name][0], "energy/params/common/Energy"), 3)
                    for _, name in PEOPLE}
        self.assertEqual(len(energies), len(PEOPLE))

    # Once per data folder: a second start over the same folder calculates nothing again, and a
    # file that went missing is calculated again when asked for.
    def test_once_per_data_folder(self):
        folder = self.service.folder
        first = next(iter(self.files))

        def path(exp_id):
            return os.path.join(folder, "files", self.logins[exp_id], "%d.lvd" % exp_id)

        times = {exp_id: os.stat(path(exp_id)).st_mtime_ns for exp_id in self.files}
        again = Service("--seed-now", data=folder)
        try:
            os.unlink(path(first))
            for exp_id in self.files:
                login = self.logins[exp_id]
                self.assertEqual(download(again, exp_id, login=login, password=login)[0], 200)
            for exp_id, stamp in times.items():
                now = os.stat(path(exp_id))
                if exp_id != first:
                    self.assertEqual(now.st_mtime_ns, stamp)
        finally:
            self.assertTrue(again.stop())


class SeedDates(unittest.TestCase):
    # The demo experiments lie in the week before the first start over a data folder, each
    # card's latest full scan within the hour before it (the Tracker page opens on today); a
    # later start leaves them where they are.
    def test_the_week_before_the_first_start(self):
        before = int(time.time())
        service = Service()
        after = int(time.time())
        try:
            dates = {name: experiments(service, name, login) for login, name in PEOPLE}
        finally:
            self.assertTrue(service.stop(keep=True))
        for name, records in dates.items():
            with self.subTest(name):
                for record in records:
                    self.assertTrue(before - 8 * 86400 <= record["dt"] < after, record)
                scans = sorted(r["dt"] for r in records if r["exptype"] == 2)
                self.assertEqual(len(scans), 2)
                self.assertTrue(before - 3600 <= scans[1] < after, scans)
                # Different days, a week apart.
                self.assertEqual(scans[1] - scans[0], 7 * 86400)
                # The latest experiment of the card is its second full scan.
                self.assertEqual(max(r["dt"] for r in records), scans[1])
        again = Service(data=service.folder)
        try:
            self.assertEqual({name: experiments(again, name, login) for login, name in PEOPLE},
                             dates)
        finally:
            self.assertTrue(again.stop())
            service.dir.cleanup()


class SecondAccount(unittest.TestCase):
    # The second demo account, to which the demo account sends scans: a login of its own, its own
    # card and clients, which the demo account does not reach (nor it the demo account's).
    def test_its_own_login_and_cards(self):
        service = Service()
        try:
            second = {"login": "demo2", "password": "demo2"}
            info = rpc(service, "user_getInfo", {}, **second)["result"]
            self.assertEqual((info["errorcode"], info["fname"], info["lname"]),
                             (0, "Demo", "Colleague"))
            self.assertEqual(rpc(service, "user_getInfo", {}, login="demo2",
                                 password="demo")["result"]["errorcode"], 2)
            page = {"frompos": 0, "limit": 50, "orderfield": "name|0"}
            cards = rpc(service, "cards_getCards", page, **second)["result"]["cardslist"]
            self.assertEqual([card["name"] for card in cards],
                             ["Demo Colleague", "Ines Falk", "Jon Sand"])
            own = rpc(service, "cards_findCard", {"fname": "demo2"}, **second)["result"]
            self.assertEqual(own["retid"], cards[0]["id"])
            demo_cards = rpc(service, "cards_getCards", page)["result"]["cardslist"]
            self.assertEqual([card["name"] for card in demo_cards],
                             ["Anna Berg", "Demo User", "Karl Ek", "Mira Holm", "Otto Lind"])
            self.assertEqual(rpc(service, "exp_getExpList",
                                 {"cardid": cards[1]["id"]})["result"]["errorcode"], 3)
            self.assertEqual(rpc(service, "exp_getExpList", {"cardid": demo_cards[0]["id"]},
                                 **second)["result"]["errorcode"], 3)
        finally:
            self.assertTrue(service.stop())


@unittest.skipUnless(CALCULATOR, "the build names its calculation command")
class OlderStores(unittest.TestCase):
    # Demo experiments of a store made before they had pictures get them, and are calculated.
    def test_demo_experiments_without_pictures(self):
        def older(folder):
            store = storage.Store(folder)
            seeding.seed(store)
            store.execute("UPDATE experiments SET demo = '', calculated = 1")
            store.close()

        service = Service(before_start=older)
        try:
            records = experiments(service, "Karl Ek")
            self.assertEqual(len(records), 5)
            for record in records:
                self.assertEqual(download(service, record["id"])[0], 200)
        finally:
            self.assertTrue(service.stop())


    # A store made before the second account gains it, with its cards and calculated
    # experiments; the demo account's keep their ids.
    def test_the_second_account_comes_to_an_older_store(self):
        def older(folder):
            store = storage.Store(folder)
            seeding.seed(store)
            for table in ("accounts", "cards", "labels", "experiments"):
                store.execute("DELETE FROM %s WHERE login = 'demo2'" % table)
            store.close()

        service = Service(before_start=older)
        try:
            before = [record["id"] for record in experiments(service, "Otto Lind")]
            records = experiments(service, "Jon Sand", "demo2")
            self.assertEqual(sorted(record["exptype"] for record in records), [1, 2, 2, 4, 8])
            self.assertGreater(min(record["id"] for record in records), max(before))
            status, reason, _ = download(service, records[-1]["id"], login="demo2",
                                         password="demo2")
            self.assertEqual(status, 200, reason)
        finally:
            self.assertTrue(service.stop())


def selection_colours():
    """The colours each theme selects rows with: its palette's Highlight (for all colour groups
    and for the active and inactive ones, where they have their own) and its style sheet's
    selection background, which the lists take."""
    colours = {}
    for theme in sorted(os.listdir(THEMES)):
        path = os.path.join(THEMES, theme, "palette.ini")
        if not os.path.isfile(path):
            continue
        palette = configparser.ConfigParser(interpolation=None)
        palette.optionxform = str
        palette.read(path, encoding="utf-8")
        for section, key in (("all", "Highlight"), ("active", "Highlight"),
                             ("inactive", "Highlight"), ("style", "SelectionBackground")):
            if palette.has_option(section, key):
                colours["%s %s/%s" % (theme, section, key)] = int(
                    palette.get(section, key).lstrip("#"), 16)
    return colours


def lab(colour):
    """CIE L*a*b* (D65) of a 0xRRGGBB colour."""
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4

    r, g, b = (linear((colour >> shift) & 0xFF) for shift in (16, 8, 0))
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116

    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def hue_apart(one, other):
    """How far apart two colours' hues are, in degrees."""
    def hue(colour):
        return colorsys.rgb_to_hsv(*(((colour >> shift) & 0xFF) / 255
                                     for shift in (16, 8, 0)))[0] * 360

    apart = abs(hue(one) - hue(other))
    return min(apart, 360 - apart)


def labels(service, login, isexp=False):
    answer = rpc(service, "labels_getLabels", {"isexp": isexp}, login=login, password=login)
    return {label["name"]: label["color"] for label in answer["result"]["labellist"]}


class DemoLabels(unittest.TestCase):
    # A card's label fills its row in the card list: a demo label in the blue of the selection
    # made two cards look selected at once. Each demo label is of another hue and clearly
    # another colour than what either theme selects with.
    def test_apart_from_the_selection(self):
        selections = selection_colours()
        self.assertEqual(len({key.split()[0] for key in selections}), 2, selections)
        service = Service()
        try:
            seeded = {"%s %s" % (login, name): colour for login in ACCOUNTS
                      for isexp in (False, True)
                      for name, colour in labels(service, login, isexp).items()}
        finally:
            self.assertTrue(service.stop())
        self.assertEqual(len(seeded), 5, seeded)
        for label, colour in seeded.items():
            for selection, highlight in selections.items():
                with self.subTest(label=label, selection=selection):
                    distance = sum((a - b) ** 2 for a, b in zip(lab(colour), lab(highlight)))
                    self.assertGreaterEqual(hue_apart(colour, highlight), 60, "%06x" % colour)
                    self.assertGreaterEqual(distance ** 0.5, 40, "%06x" % colour)

    # A store made before takes the new colour for a demo label still of its name and its old
    # seeded colour; a label the user recoloured, and one of the user's own in the old blue,
    # stay as they are.
    def test_an_older_store_takes_the_new_colours(self):
        former = dict(seeding.FORMER_LABEL_COLOURS)["Clients"]
        today = dict(seeding.LABELS)["Clients"]
        own = 0x00897B

        def older(folder):
            store = storage.Store(folder)
            seeding.seed(store, demo_experiments=False)
            store.execute("UPDATE labels SET color = ? WHERE name = 'Clients' AND login = 'demo'",
                          (former,))
            store.execute("UPDATE labels SET color = ? WHERE name = 'Clients' AND login = 'demo2'",
                          (own,))
            store.execute("INSERT INTO labels (login, isexp, name, color)"
                          " VALUES ('demo', 0, 'Regulars', ?)", (former,))
            store.close()

        service = Service(before_start=older)
        try:
            demo = labels(service, "demo")
            second = labels(service, "demo2")
        finally:
            self.assertTrue(service.stop())
        self.assertNotEqual(former, today)
        self.assertEqual(demo["Clients"], today)
        self.assertEqual(demo["Regulars"], former)
        self.assertEqual(second["Clients"], own)
        self.assertEqual(demo["Family"], dict(seeding.LABELS)["Family"])


if __name__ == "__main__":
    unittest.main()
