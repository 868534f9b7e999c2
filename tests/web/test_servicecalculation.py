#!/usr/bin/env python3
"""The local web service calculates experiments with the program's own command
(tools/localservice/calculation.py): what the program sends is calculated into complete data
files, failures reach the program as errors, the values the value series ask for are those of the
files, and a calculation never holds up other clients."""

import base64
import json
import os
import select
import signal
import stat
import tempfile
import threading
import time
import unittest
import xml.etree.ElementTree as ET

from servicetest import (CALCULATOR, WAIT, Service, download, finger_run, glow_png, png,
                         rpc)

EMULATOR = "device{type=EMULATOR|chipid=%cid%E30A51C7}"


def leaf(root, path):
    element = root.find(path)
    return None if element is None else element.get("value")


def stand_in_command(folder, body):
    """A stand-in calculation command in the folder: a Python script with the body given."""
    command = os.path.join(folder, "calculate")
    with open(command, "w") as handle:
        handle.write("#!/usr/bin/env python3\n" + body)
    os.chmod(command, stat.S_IRWXU)
    return command


def uploaded_series(service):
    """The id of a measurement series uploaded to the Demo User's card."""
    card = rpc(service, "cards_findCard", {"fname": "Demo User"})["result"]["retid"]
    answer = rpc(service, "exp_uploadExperiment", {
        "cardid": card, "exptype": 1, "comments": "", "chipid": "", "created": 1,
        "explength": 1, "expdata": "!expdatasplitter!1;2;3", "fieldsarray": {}})
    assert answer["result"] == 0, answer
    return rpc(service, "exp_getExpList", {"cardid": card, "orderfield": "id|1"}
               )["result"]["explist"][0]["id"]


@unittest.skipUnless(CALCULATOR, "the build names its calculation command")
class Calculation(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.service = Service()
        cls.card = rpc(cls.service, "cards_findCard", {"fname": "Demo User"})["result"]["retid"]

    @classmethod
    def tearDownClass(cls):
        errors = cls.service.errors()
        if not cls.service.stop():
            raise AssertionError("service did not stop cleanly: " + errors)

    def result(self, method, params):
        answer = rpc(self.service, method, params)
        self.assertIsNotNone(answer)
        self.assertNotIn("error", answer)
        return answer["result"]

    def start(self, exp_type, chip="CHIP-C"):
        return self.result("exp_startExperiment", {"cardid": self.card, "exptype": exp_type,
                                                   "comments": "", "chipid": chip})["retid"]

    def post(self, exp_id, finger, picture=None, text=EMULATOR, exp_type=2):
        return self.result("exp_postNewFinger", {
            "expid": exp_id, "exptype": exp_type, "expfinger": finger, "expcx": 100,
            "expcy": 80, "adddata": text,
            "exppic": base64.b64encode(picture or glow_png()).decode()})

    def data_file(self, exp_id):
        status, reason, body = download(self.service, exp_id)
        self.assertEqual(status, 200, reason)
        return ET.fromstring(body)

    # A full scan taken online: the finger pictures as the program sends them, each answered
    # with the ellipse the analysis finds, then calculated with the camera's calibration.
    def test_online_full_scan(self):
        self.assertEqual(self.result("cal_setCalibration", {
            "chipid": "CHIP-C", "calvalue": "1", "multiplier": "0.5", "devicetype": "4",
            "testobjectarea": "11070"}), 0)
        begun = int(time.time())
        exp_id = self.start(2)
        for finger in range(10):
            answer = self.post(exp_id, finger, glow_png(band=20 + finger))
            self.assertEqual(answer["errorcode"], 0)
            pieces = answer["outputstr"].split("|")
            self.assertEqual(pieces[0], "Ellipse")
            cx, cy, axis_a, axis_b = (float(p) for p in pieces[1:5])
            # The ring's centre and the fingertip inside it (radius 45 in a 200 x 160 picture).
            self.assertAlmostEqual(cx, 100, delta=3)
            self.assertAlmostEqual(cy, 80, delta=3)
            self.assertTrue(35 < axis_a < 60 and 35 < axis_b < 60, answer["outputstr"])
        # Until its analysis is asked for, the scan is no experiment of the lists (the user may
        # still cancel it), and its file is not calculated yet: a state, not a missing file.
        def listed():
            lists = {method: self.result(method, dict(params, orderfield=""))["explist"]
                     for method, params in (("exp_getExpList", {"cardid": self.card}),
                                            ("exp_getLastExpList", {"qfilter": "",
                                                                    "adddata": ""}))}
            return {method: [row for row in rows if row["id"] == exp_id] + rows[:1]
                    for method, rows in lists.items()}
        self.assertTrue(all(exp_id not in (row["id"] for row in rows)
                            for rows in listed().values()))
        status, reason, _ = download(self.service, exp_id)
        self.assertEqual((status, reason), (409, "Not calculated yet"))
        started = time.time()
        self.assertEqual(self.result("exp_calcExp", {"expid": exp_id}), 0)
        # Then it is listed, the newest first, from its start.
        for method, rows in listed().items():
            self.assertEqual(rows[0]["id"], exp_id, method)
            self.assertEqual(rows[1]["id"], exp_id, method)
            self.assertTrue(begun <= rows[0]["dt"] <= started, method)
        # The run lasted from its start to the analysis: the lists give it that length, as they
        # do every seeded run's; a second analysis keeps it.
        def listed_length():
            rows = self.result("exp_getExpList", {"cardid": self.card})["explist"]
            return next(row["length"] for row in rows if row["id"] == exp_id)
        length = listed_length()
        self.assertGreaterEqual(length, 1)
        self.assertEqual(self.result("exp_calcExp", {"expid": exp_id}), 0)
        self.assertEqual(listed_length(), length)

        root = self.data_file(exp_id)
        self.assertEqual(leaf(root, "userinfo/name"), "Demo User")
        self.assertEqual(float(leaf(root, "energy/calibration/common/EnergyMultiplier")), 0.5)
        self.assertEqual(leaf(root, "energy/calibration/common/DeviceType"), "EMULATOR")
        self.assertGreater(float(leaf(root, "energy/params/common/Energy")), 0)
        self.assertEqual(len(root.find("energy/fingers")), 10)
        energies = [float(leaf(root, "energy/fingers/%s/common/Energy" % code))
                    for code in ("R1", "R2", "R3", "R4", "R5")]
        self.assertEqual(energies, sorted(energies))  # wider rings, more energy
        self.assertEqual(leaf(root, "energy/fingers/R1/device/type"), "EMULATOR")
        for view in ("efieldl", "efieldf", "efieldr"):
            self.assertGreater(int(leaf(root, "energy/efield/%s/common/area" % view)), 0)
        for part in ("chakras/common/Value0", "diagram/common/hs", "organs/organs/Name0",
                     "organs/systemsW/Organs0", "lifestyle/common/physical",
                     "enneagram/common/reformer"):
            self.assertIsNotNone(leaf(root, "energy/" + part), part)

        # The value series read the same values from the file.
        values = self.result("exp_getParams", {
            "idlist": str(exp_id),
            "params": "//*/params/common/Energy|||//*/chakras/common/Asymmetry3|||//*/nothing"})
        self.assertEqual(values["values"][str(exp_id)], {
            "//*/params/common/Energy": float(leaf(root, "energy/params/common/Energy")),
            "//*/chakras/common/Asymmetry3": float(leaf(root, "energy/chakras/common/Asymmetry3"))})

    # What cannot be calculated is an error the program shows: calcExp refuses, the download
    # names the reason, and no file is left.
    def test_failed_calculation(self):
        exp_id = self.start(2)
        for finger in range(9):
            self.assertEqual(self.post(exp_id, finger)["errorcode"], 0)
        self.assertEqual(self.result("exp_calcExp", {"expid": exp_id}), 7)
        status, reason, body = download(self.service, exp_id)
        self.assertEqual(status, 422)
        self.assertIn("left little finger", reason)
        self.assertIn(b"left little finger", body)
        # The missing finger comes: calculated, and the error is gone.
        self.assertEqual(self.post(exp_id, 9)["errorcode"], 0)
        code = self.result("exp_calcExp", {"expid": exp_id})
        self.assertEqual(code, 0, download(self.service, exp_id)[1] + self.service.errors())
        self.assertIsNotNone(self.data_file(exp_id).find("energy/params/common"))

        empty = self.start(2)
        self.assertEqual(self.result("exp_calcExp", {"expid": empty}), 4)
        dark = self.start(4)
        black = png(200, 160, lambda x, y: 5)
        self.assertEqual(self.post(dark, 8, black, exp_type=4)["errorcode"], 0)
        self.assertEqual(self.post(dark, 3, exp_type=4)["errorcode"], 0)
        self.assertEqual(self.result("exp_calcExp", {"expid": dark}), 7)
        self.assertIn("shows no glow", download(self.service, dark)[1])
        self.assertEqual(self.result("exp_postNewFinger", {
            "expid": dark, "exptype": 4, "expfinger": 8, "expcx": 1, "expcy": 1, "adddata": "",
            "exppic": base64.b64encode(b"\x89PNG\r\n\x1a\nnot really").decode()})["errorcode"], 4)

    # A one-finger series: its pictures keep their numbers, and a finger chosen afterwards is
    # calculated again for all of them.
    def test_one_finger_series(self):
        exp_id = self.start(8)
        for index in range(4):
            self.assertEqual(self.post(exp_id, 1, glow_png(band=18 + 3 * index),
                                       "%d%s" % (index, EMULATOR), 8)["errorcode"], 0)
        self.assertEqual(self.result("exp_removeFinger", {"expid": exp_id, "num": 2}), 0)
        self.assertEqual(self.result("exp_calcExp", {"expid": exp_id}), 0)
        root = self.data_file(exp_id)
        fingers = root.find("fingerlist/fingers")
        self.assertEqual(len(fingers), 3)
        self.assertEqual({leaf(f, "common/Finger") for f in fingers}, {"1"})
        self.assertEqual(self.result("exp_recalcFingers", {"expid": exp_id, "fingernum": 6,
                                                           "ellipse": ""}), 0)
        fingers = self.data_file(exp_id).find("fingerlist/fingers")
        self.assertEqual({leaf(f, "common/Finger") for f in fingers}, {"6"})

    # Experiments taken offline are calculated after the upload; the download waits for it.
    def test_uploads(self):
        rows = ((2, finger_run(range(10))), (4, finger_run([8, 3])),
                (8, finger_run([2, 2, 2, 2])),
                (1, "!expdatasplitter!1715000000;5000;90!expdatasplitter!1715000010;5200;92"
                    "!expdatasplitter!lbl;1;calm"),
                (6, "!expdatasplitter!1715000000;4000;80"))
        for exp_type, data in rows:
            self.assertEqual(self.result("exp_uploadExperiment", {
                "cardid": -1, "exptype": exp_type, "comments": "offline", "chipid": "",
                "created": 1715000000, "explength": 10, "expdata": data,
                "fieldsarray": {"name": "Ida Vik", "sex": 1, "birthday": "1990-05-06"}}), 0)
        card = self.result("cards_findCard", {"fname": "Ida Vik"})["retid"]
        listing = self.result("exp_getExpList", {"cardid": card, "orderfield": "id|0"})
        tags = {2: "energy/params/common", 4: "params/common", 8: "fingerlist/fingers",
                1: "plotdata", 6: "meddata"}
        for record in listing["explist"]:
            root = self.data_file(record["id"])
            self.assertEqual(leaf(root, "userinfo/name"), "Ida Vik")
            self.assertIsNotNone(root.find(tags[record["exptype"]]), record["exptype"])
        self.assertEqual(len(listing["explist"]), len(rows))

    # A calculation runs off the request threads: while one waits for its calculation, other
    # clients are answered. The command here waits at a gate the test opens.
    def test_calculation_does_not_hold_up_others(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        gate = os.path.join(folder.name, "gate")
        os.mkfifo(gate)
        command = stand_in_command(folder.name,
                                   "import sys\nwith open(%r) as gate:\n    gate.read()\n"
                                   "with open(sys.argv[-1], 'w') as out:\n"
                                   "    out.write('<lumivex><energy/></lumivex>')\n" % gate)
        service = Service("--calculator", command)
        try:
            new = uploaded_series(service)
            waiting = {}
            downloader = threading.Thread(
                target=lambda: waiting.update(answer=download(service, new)))
            downloader.start()
            for _ in range(5):
                answer = rpc(service, "user_getInfo")
                self.assertEqual(answer["result"]["errorcode"], 0)
            self.assertTrue(downloader.is_alive())
            with open(gate, "w") as opened:
                opened.write("go")
            downloader.join(WAIT)
            self.assertEqual(waiting["answer"][0], 200)
            self.assertEqual(waiting["answer"][2], b"<lumivex><energy/></lumivex>")
        finally:
            self.assertTrue(service.stop())

    # A run of the command that dies leaves none of its working files behind: the command here
    # makes its working folder where a calculation keeps them, names it, and kills itself.
    def test_stopped_calculation_leaves_no_working_files(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        named = os.path.join(folder.name, "working")
        command = stand_in_command(folder.name,
                                   "import os, signal, tempfile\nwork = tempfile.mkdtemp()\n"
                                   "open(os.path.join(work, 'half.ini'), 'w').close()\n"
                                   "open(%r, 'w').write(work)\n"
                                   "os.kill(os.getpid(), signal.SIGKILL)\n" % named)
        service = Service("--calculator", command)
        try:
            new = uploaded_series(service)
            self.assertEqual(download(service, new)[0], 422)
            with open(named) as handle:
                work = handle.read()
            self.assertTrue(work)
            self.assertFalse(os.path.exists(work), work)
        finally:
            self.assertTrue(service.stop())

    # A service killed in the middle of a calculation leaves the run's folders behind: the one
    # in its data folder for the files of the store, and the one in the temporary folder for the
    # command's working files. A later start removes them, once the command has ended too (a
    # service started while it still runs leaves them alone). The command here writes half of
    # its file, says where it works and waits to be killed.
    def test_folders_of_a_killed_service(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        named = os.path.join(folder.name, "working")
        command = stand_in_command(folder.name, (
            "import json, os, signal, sys, tempfile\nwork = tempfile.mkdtemp()\n"
            "open(sys.argv[2], 'w').write('half')\n"
            "open(%r, 'w').write(json.dumps([work, sys.argv[2], os.getpid()]))\n"
            "os.rename(%r, %r)\nsignal.pause()\n") % (named + ".new", named + ".new", named))
        data = tempfile.TemporaryDirectory()
        self.addCleanup(data.cleanup)
        killed = Service("--calculator", command, data=data.name)
        self.addCleanup(killed.stop)
        uploaded_series(killed)  # calculated in the background
        deadline = time.monotonic() + WAIT
        while not os.path.exists(named) and time.monotonic() < deadline:
            time.sleep(0.01)
        with open(named) as handle:
            work, output, pid = json.load(handle)
        self.addCleanup(lambda: os.path.exists("/proc/%d" % pid) and os.kill(pid, signal.SIGKILL))
        left = [os.path.dirname(work), os.path.dirname(output)]
        self.assertEqual([os.path.dirname(path) for path in left],
                         [tempfile.gettempdir(), data.name])
        killed.process.kill()
        killed.process.wait()
        meanwhile = Service("--calculator", command, data=data.name)
        self.addCleanup(meanwhile.stop)
        self.assertTrue(all(os.path.exists(path) for path in left))
        self.assertTrue(meanwhile.stop())
        ended = os.pidfd_open(pid)
        os.kill(pid, signal.SIGKILL)
        self.assertTrue(select.select([ended], [], [], WAIT)[0])
        os.close(ended)
        later = Service(data=data.name)
        self.addCleanup(later.stop)
        self.assertFalse(any(os.path.exists(path) for path in left))
        self.assertTrue(later.stop())

    # The products report: the data folder's file when there is one, else the demo report, whose
    # pictures and pages the service serves at addresses relative to itself (the program keeps
    # the report, and the service may listen on another port at its next start); never a 404
    # for the account's experiment.
    def test_products_report(self):
        exp_id = self.start(2)
        status, _, body = download(self.service, exp_id, "/rqx/expreport.php")
        self.assertEqual(status, 200)
        report = json.loads(body)
        self.assertTrue(report["demo"])
        self.assertEqual(len(report["items"]), 3)
        self.assertNotIn(str(self.service.port).encode(), body)
        for item in report["items"]:
            for path, kind in ((item["image"]["url"], b"\x89PNG\r\n\x1a\n"),
                               (item["url"], b"<!DOCTYPE html>")):
                self.assertTrue(path.startswith("/products/"), path)
                sock_status, _, served = download(self.service, 0, path)
                self.assertEqual(sock_status, 200)
                self.assertTrue(served.startswith(kind), served[:20])
        own = {"items": [{"title": "Own product"}]}
        with open(os.path.join(self.service.folder, "files", "demo", "%d.json" % exp_id),
                  "w") as handle:
            json.dump(own, handle)
        self.assertEqual(json.loads(download(self.service, exp_id, "/rqx/expreport.php")[2]),
                         own)
        self.assertEqual(download(self.service, exp_id + 10000, "/rqx/expreport.php")[0], 404)
        self.assertEqual(download(self.service, exp_id, "/rqx/expreport.php",
                                  password="wrong")[0], 403)


    # A scan sent to the second demo account is downloaded by it (data file and products report)
    # as by its owner; before it is sent the receiver hears that there is no such experiment, and
    # received it is still not the receiver's to delete.
    def test_sent_scan_downloads_for_its_receiver(self):
        exp_id = uploaded_series(self.service)
        own = download(self.service, exp_id)
        self.assertEqual(own[0], 200, own[1])
        receiver = {"login": "demo2", "password": "demo2"}
        for path in ("/rqx/expget.php", "/rqx/expreport.php"):
            self.assertEqual(download(self.service, exp_id, path, **receiver)[0], 404)
        self.assertEqual(self.result("exp_sendExp", {"expid": exp_id, "sendlogin": "demo2"}), 0)
        status, reason, body = download(self.service, exp_id, **receiver)
        self.assertEqual(status, 200, reason)
        self.assertEqual(body, own[2])
        self.assertEqual(download(self.service, exp_id, "/rqx/expreport.php", **receiver)[0], 200)
        self.assertEqual(download(self.service, exp_id, login="demo2", password="demo")[0], 403)
        self.assertEqual(rpc(self.service, "exp_deleteExp", {"expid": exp_id},
                             **receiver)["result"], 3)
        self.assertEqual(download(self.service, exp_id)[0], 200)


if __name__ == "__main__":
    unittest.main()
