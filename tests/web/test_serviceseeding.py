#!/usr/bin/env python3
"""The demo account's data (tools/localservice/seeding.py): each client card has two full scans
on different days, a stress test, a one-finger series and an environment run, dated in the week
before the service's first start, calculated by the program's command from glow pictures that
differ per finger, person and day; calculated once per data folder."""

import os
import shutil
import time
import unittest
import xml.etree.ElementTree as ET

from servicetest import CALCULATOR, Service, download, rpc

from localservice import seeding, store as storage

CLIENTS = ("Anna Berg", "Karl Ek", "Mira Holm", "Otto Lind")


def experiments(service, name):
    card = rpc(service, "cards_findCard", {"fname": name})["result"]["retid"]
    listing = rpc(service, "exp_getExpList", {"cardid": card, "orderfield": "dt|0"})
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
        for name in CLIENTS:
            for record in experiments(cls.service, name):
                status, reason, body = download(cls.service, record["id"])
                cls.files[record["id"]] = (name, record, status, reason, body)

    @classmethod
    def tearDownClass(cls):
        errors = cls.service.errors()
        if not cls.service.stop():
            raise AssertionError("service did not stop cleanly: " + errors)

    def roots(self, name, kind):
        return [ET.fromstring(body) for owner, record, _, _, body in self.files.values()
                if owner == name and record["exptype"] == kind]

    def test_every_card_has_every_kind(self):
        for name in CLIENTS:
            records = experiments(self.service, name)
            self.assertEqual(sorted(r["exptype"] for r in records), [1, 2, 2, 4, 8], name)
            scans = [r["dt"] for r in records if r["exptype"] == 2]
            self.assertGreaterEqual(abs(scans[1] - scans[0]), 86400)
        for name, record, status, reason, _ in self.files.values():
            self.assertEqual(status, 200, "%s %s: %s" % (name, record, reason))

    def test_calculated_content(self):
        for name in CLIENTS:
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
        scans = {name: self.roots(name, 2) for name in CLIENTS}
        for name, (first, second) in scans.items():
            pictures = {first.find("energy/fingers/%s" % code).find("picture").get("value")
                        for code in ("R1", "R2", "R3", "L1", "L2")}
            self.assertEqual(len(pictures), 5, name)
            self.assertNotEqual(value(first, "energy/params/common/Energy"),
                                value(second, "energy/params/common/Energy"))
            self.assertNotEqual(value(first, "energy/chakras/common/Value0"),
                                value(second, "energy/chakras/common/Value0"))
        energies = {round(value(scans[name][0], "energy/params/common/Energy"), 3)
                    for name in CLIENTS}
        self.assertEqual(len(energies), len(CLIENTS))

    # Once per data folder: a second start over the same folder calculates nothing again, and a
    # file that went missing is calculated again when asked for.
    def test_once_per_data_folder(self):
        folder = self.service.folder
        first = next(iter(self.files))
        times = {exp_id: os.stat(os.path.join(folder, "files", "demo", "%d.lvd" % exp_id))
                 .st_mtime_ns for exp_id in self.files}
        again = Service("--seed-now", data=folder)
        try:
            os.unlink(os.path.join(folder, "files", "demo", "%d.lvd" % first))
            for exp_id in self.files:
                self.assertEqual(download(again, exp_id)[0], 200)
            for exp_id, stamp in times.items():
                now = os.stat(os.path.join(folder, "files", "demo", "%d.lvd" % exp_id))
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
            dates = {name: experiments(service, name) for name in CLIENTS}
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
            self.assertEqual({name: experiments(again, name) for name in CLIENTS}, dates)
        finally:
            self.assertTrue(again.stop())
            service.dir.cleanup()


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


if __name__ == "__main__":
    unittest.main()
