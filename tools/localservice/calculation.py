"""The calculation of experiments: the program's own command (lumivex_calculate) analyses what
was taken and writes the experiment's data file. The service runs it off its request threads, on
worker threads of its own that give the command several experiments at once; a request waits for
an experiment's calculation only as long as it chooses to. A failed calculation leaves no file and
its reason in the experiment's row ("calcerror"); what the program then hears is that reason,
never a file with zeros.

What a job holds (see calc/calculationjob.h of the program): the kind, the card's person, the
experiment's times and comments, the multiplier of the camera's last calibration, and what was
taken: the finger pictures the program uploaded (or, for a demo experiment, the shapes from which
the command draws them), or the measurements of a series."""

import collections
import contextlib
import errno
import fcntl
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

from .rpc import fits_int
from .store import missing_folders, storage_failure

# The kinds whose experiments are finger pictures, and those that are series of measurements.
FINGER_TYPES = (2, 4, 5, 8)
SERIES_TYPES = (1, 6)
BEFORE_AFTER = 5
ONE_FINGER = 8

# How a calculation's reason begins when its files could not be stored (a full disk, say): no
# fault of the experiment, which is calculated again when it is next asked for.
UNSTORED = "the calculation could not be stored: "

# How long one run of the command may take before it is stopped.
RUN_TIMEOUT = 600.0
# How long the ellipse of one uploaded picture may take.
ELLIPSE_TIMEOUT = 60.0


def capture_field(text, name):
    """The text between "<name>{" and the next "}" of a capture text, or None."""
    match = re.search(re.escape(name) + r"\{([^}]*)\}", text or "")
    return match.group(1) if match else None


def with_ellipse(text, ellipse):
    """The capture text with its ellipse the one given (the user's fixed ellipse)."""
    text = re.sub(r"ellipse\{[^}]*\}", "", text or "")
    return "ellipse{%s}%s" % (ellipse, text) if ellipse else text


def lasting_failure(reason):
    """Whether a failed calculation's reason stays with its experiment until its analysis is
    asked for again; that of one that could not be stored does not."""
    return bool(reason) and not reason.startswith(UNSTORED)


def scratch_environment(folder):
    """The environment for a run of the command that keeps its working files in the folder."""
    return dict(os.environ, TMPDIR=folder)


# Each run of the command has two folders of its own: one in the data folder, where it writes the
# files of the store (they take their places only when whole, by renames within the data
# folder), and one in the system's temporary folder for its working files and jobs. Each is
# locked (flock) while the run lasts, by the service and by the command, which inherits the
# locks: those that a killed service left behind are removed at a later start once its command
# has ended too, and those of services running meanwhile (over the same data folder, or any other)
# are left alone.
STAGING_PREFIX = "scratch-"
WORK_PREFIX = "lumivex-service-work-"


@contextlib.contextmanager
def scratch_folder(folder, prefix):
    """A new folder in the folder, named with the prefix, and the descriptor that locks it (for
    the command to inherit); it goes, with all it holds, afterwards."""
    for _ in range(3):
        path = tempfile.mkdtemp(prefix=prefix, dir=folder)
        handle = os.open(path, os.O_RDONLY | os.O_DIRECTORY)
        try:
            fcntl.flock(handle, fcntl.LOCK_EX | fcntl.LOCK_NB)
            # Another start may have taken it for a left one before it was locked here.
            if os.path.samestat(os.fstat(handle), os.stat(path)):
                break
        except OSError:
            pass
        os.close(handle)
    else:
        raise OSError(errno.EBUSY, "no working folder of its own", folder)
    try:
        yield path, handle
    finally:
        shutil.rmtree(path, ignore_errors=True)
        os.close(handle)


def remove_left_scratch(folder):
    """Removes the folders of runs of the command, in the data folder and in the system's
    temporary folder, that no run holds any more: those of runs killed with their service."""
    for parent, prefix in ((folder, STAGING_PREFIX), (tempfile.gettempdir(), WORK_PREFIX)):
        remove_unheld(parent, prefix)


def remove_unheld(folder, prefix):
    try:
        names = os.listdir(folder)
    except OSError:
        return
    for name in names:
        if not name.startswith(prefix):
            continue
        path = os.path.join(folder, name)
        try:
            handle = os.open(path, os.O_RDONLY | os.O_DIRECTORY | os.O_NOFOLLOW)
        except OSError:
            continue
        try:
            fcntl.flock(handle, fcntl.LOCK_EX | fcntl.LOCK_NB)
            shutil.rmtree(path, ignore_errors=True)
        except OSError:
            pass  # a run still holds it
        finally:
            os.close(handle)


class Calculations:
    """Calculates experiments with the command, on worker threads; requests may wait for one."""

    def __init__(self, store, command, maps=None, workers=2, batch=6, log=None):
        self.store = store
        self.command = command
        self.maps = maps
        self.batch = max(1, batch)
        self.log = log
        self.condition = threading.Condition()
        self.queue = collections.deque()  # experiment ids, the urgent ones first
        self.queued = set()
        self.running = set()
        self.again = set()  # asked for again while running: calculated once more afterwards
        self.stopping = False
        self.processes = set()  # the command's runs in progress
        self.threads = [threading.Thread(target=self.work, daemon=True, name="calculation")
                        for _ in range(max(1, workers))]

    def start(self):
        for thread in self.threads:
            thread.start()

    def stop(self):
        """Ends the workers: runs in progress are stopped (their experiments stay uncalculated
        and are calculated again when asked for)."""
        with self.condition:
            self.stopping = True
            for process in self.processes:
                process.kill()
            self.condition.notify_all()
        for thread in self.threads:
            if thread.is_alive():
                thread.join(30)

    # --- asking and waiting -----------------------------------------------------------------

    def request(self, exp_id, urgent=True):
        """Queues the experiment's calculation (at the front when urgent); one that is queued
        already moves to the front when urgent, one that is running is calculated again after."""
        with self.condition:
            if exp_id in self.running:
                self.again.add(exp_id)
            elif exp_id in self.queued:
                if urgent:
                    self.hurry(exp_id)
            else:
                self.queued.add(exp_id)
                if urgent:
                    self.queue.appendleft(exp_id)
                else:
                    self.queue.append(exp_id)
            self.condition.notify_all()

    def hurry(self, exp_id):
        """Moves a queued experiment to the front of the queue: someone waits for it now."""
        with self.condition:
            if exp_id in self.queued:
                self.queue.remove(exp_id)
                self.queue.appendleft(exp_id)

    def busy(self, exp_id):
        with self.condition:
            return self.pending(exp_id)

    def pending(self, exp_id):
        return exp_id in self.queued or exp_id in self.running or exp_id in self.again

    def wait(self, exp_ids, seconds):
        """Waits until none of the experiments is queued or running, at most the seconds given;
        whether they all were done."""
        deadline = time.monotonic() + seconds
        with self.condition:
            while any(self.pending(exp_id) for exp_id in exp_ids):
                remaining = deadline - time.monotonic()
                if remaining <= 0 or self.stopping:
                    return False
                self.condition.wait(remaining)
            return True

    # --- the workers --------------------------------------------------------------------------

    def work(self):
        while True:
            with self.condition:
                while not self.queue and not self.stopping:
                    self.condition.wait()
                if self.stopping:
                    return
                taken = []
                while self.queue and len(taken) < self.batch:
                    exp_id = self.queue.popleft()
                    self.queued.discard(exp_id)
                    self.running.add(exp_id)
                    taken.append(exp_id)
            try:
                self.calculate(taken)
            except Exception as error:
                reason = storage_failure(error, self.store.folder)
                if reason is None:  # a fault of ours: the experiments fail with it
                    self.note("calculation of %r failed: %r" % (taken, error))
                else:
                    self.note("calculation of %r could not be stored: %s" % (taken, reason))
                for exp_id in taken:
                    try:
                        self.record(exp_id, "the calculation failed unexpectedly"
                                    if reason is None
                                    else UNSTORED + reason)
                    except Exception:  # the store cannot take even that: the worker goes on
                        pass
            finally:
                with self.condition:
                    for exp_id in taken:
                        self.running.discard(exp_id)
                        if exp_id in self.again:
                            self.again.discard(exp_id)
                            self.queued.add(exp_id)
                            self.queue.appendleft(exp_id)
                    self.condition.notify_all()

    def calculate(self, exp_ids):
        """One run of the command for the experiments: the files it writes for an experiment
        (its data file, the pictures it draws) take their places in the store only when whole.
        Each one's outcome goes to its row; a failure to write them is the disk's (or the data
        folder's), no fault of the experiment."""
        with scratch_folder(self.store.folder, STAGING_PREFIX) as (folder, staging_lock), \
                scratch_folder(tempfile.gettempdir(), WORK_PREFIX) as (work, work_lock):
            arguments = []
            jobs = {}
            for exp_id in exp_ids:
                row = self.experiment(exp_id)
                if row is None:
                    continue  # deleted meanwhile
                staged = os.path.join(folder, str(exp_id))
                job, error = self.job(row, staged)
                if job is None:
                    self.record(exp_id, error)
                    continue
                path = os.path.join(work, "%d.json" % exp_id)
                with open(path, "w", encoding="utf-8") as handle:
                    json.dump(job, handle)
                arguments += [path, staged + ".lvd"]
                jobs[path] = (row, staged)
            if not jobs:
                return
            errors = self.run(arguments, work, (staging_lock, work_lock))
            if errors is None:  # the service stops: nothing is recorded
                return
            for path, (row, staged) in jobs.items():
                # A job succeeded when the command wrote its file and named no reason.
                error = errors.get(path) or (
                    "" if os.path.exists(staged + ".lvd") else "the calculation failed")
                if error:
                    unstored = folder in error  # it could not write a file of the store
                    error = self.in_store(error, row, staged)
                    self.record(row["id"], UNSTORED + error if unstored else error)
                    if unstored:
                        self.note("calculation of [%d] could not be stored: %s"
                                  % (row["id"], error))
                elif self.experiment(row["id"]) is not None:
                    self.move_in(row, staged)
                    self.record(row["id"], "")

    def in_store(self, text, row, staged):
        """The text with the paths of an experiment's files in the working folder named as those
        in the store."""
        output = self.store.file_path(row["login"], row["id"], "lvd")
        pictures = self.store.experiment_folder(row["login"], row["id"])
        return text.replace(staged + ".lvd", output).replace(staged, pictures)

    def move_in(self, row, staged):
        """Puts a whole calculation's files in their places in the store by renames within the
        data folder: the pictures it drew (those of an earlier calculation go), then the data
        file, whose being there tells that the experiment is calculated. A rename that fails
        undoes those before it, and the folders made for them go again."""
        output = self.store.file_path(row["login"], row["id"], "lvd")
        made = missing_folders(os.path.dirname(output))
        moved = []
        try:
            os.makedirs(os.path.dirname(output), exist_ok=True)
            if row["demo"] and os.path.isdir(staged):
                pictures = self.store.experiment_folder(row["login"], row["id"])
                if os.path.lexists(pictures):
                    os.rename(pictures, staged + ".earlier")
                    moved.append((staged + ".earlier", pictures))
                os.rename(staged, pictures)
                moved.append((pictures, staged))
            os.replace(staged + ".lvd", output)
        except OSError:
            for source, target in reversed(moved):
                with contextlib.suppress(OSError):
                    os.rename(source, target)
            for path in made:
                with contextlib.suppress(OSError):
                    os.rmdir(path)
            raise

    def run(self, arguments, scratch, locks):
        """Runs the command over job and output paths; the reason of each failed job by its job
        path, or None when the service stops meanwhile. The command keeps its working files in
        the scratch folder, and inherits the locks of its run's folders."""
        if not self.command:
            return {path: "the service has no calculation command (--calculator)"
                    for path in arguments[0::2]}
        command = [self.command] + (["--maps", self.maps] if self.maps else []) + arguments
        with self.condition:
            if self.stopping:
                return None
            try:
                process = subprocess.Popen(command, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                           env=scratch_environment(scratch), pass_fds=locks)
            except OSError as error:
                self.note("cannot run %s: %s" % (self.command, error))
                return {path: "the calculation command cannot be run" for path in arguments[0::2]}
            self.processes.add(process)
        try:
            _, errors_text = process.communicate(timeout=RUN_TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
            return {path: "the calculation took too long" for path in arguments[0::2]}
        finally:
            with self.condition:
                self.processes.discard(process)
        if self.stopping:
            return None
        errors = {}
        for line in errors_text.decode("utf-8", "replace").splitlines():
            path, separator, reason = line.partition(": ")
            if separator and path in arguments[0::2]:
                errors[path] = reason.strip() or "the calculation failed"
            elif line.strip():
                self.note("calculation: " + line)
        return errors

    def record(self, exp_id, error):
        if error:
            self.store.execute("UPDATE experiments SET calculated = 0, calcerror = ? WHERE id = ?",
                               (error, exp_id))
        else:
            self.store.execute("UPDATE experiments SET calculated = 1, calcerror = '' WHERE id = ?",
                               (exp_id,))

    def note(self, text):
        if self.log is not None:
            self.log.write(text + "\n")
            self.log.flush()

    # --- jobs ---------------------------------------------------------------------------------

    def experiment(self, exp_id):
        rows = self.store.execute("SELECT * FROM experiments WHERE id = ?", (exp_id,))
        return rows[0] if rows else None

    def job(self, row, drawn):
        """The job of an experiment as it stands, or None and why it cannot be calculated; the
        pictures of a demo experiment are drawn into the folder drawn."""
        store = self.store
        card = store.execute("SELECT * FROM cards WHERE id = ?", (row["cardid"],))
        person = {"name": card[0]["fname"], "sex": card[0]["sex"],
                  "birthday": card[0]["birthday"]} if card else self.uploaded_person(row)
        created = row["created"] or int(time.time())
        job = dict(person, type=row["exptype"], comments=row["comments"] or "", created=created,
                   modified=max(created, int(time.time())),
                   multiplier=self.multiplier(row["login"], row["chipid"]))
        if row["demo"]:
            demo = json.loads(row["demo"])
            fingers = []
            for n, finger in enumerate(demo.get("fingers", [])):
                fingers.append(dict(finger, picture=os.path.join(drawn, "%d.png" % n)))
            job["fingers"] = fingers
            job["frames"] = demo.get("frames", [])
            return job, None
        if row["exptype"] in SERIES_TYPES:
            if not row["expdata"]:
                return None, "the series holds no measurement"
            job["records"] = row["expdata"]
            return job, None
        fingers = []
        for finger in store.execute("SELECT * FROM fingers WHERE expid = ? ORDER BY num",
                                    (row["id"],)):
            picture = store.finger_picture(row["login"], row["id"], finger["num"])
            if not os.path.exists(picture):
                continue
            fingers.append({"finger": finger["finger"], "cx": finger["cx"] or 0,
                            "cy": finger["cy"] or 0, "picture": picture,
                            "text": with_ellipse(finger["adddata"], finger["ellipse"] or "")})
        if not fingers:
            return None, "the experiment holds no finger picture"
        job["fingers"] = fingers
        return job, None

    @staticmethod
    def uploaded_person(row):
        try:
            fields = json.loads(row["fields"] or "{}")
        except ValueError:
            fields = {}
        if not isinstance(fields, dict):
            fields = {}
        sex = fields.get("sex", 0)
        return {"name": str(fields.get("name", "")),
                "sex": sex if isinstance(sex, int) and fits_int(sex) else 0,
                "birthday": str(fields.get("birthday", ""))}

    def multiplier(self, login, chip_id):
        """The energy multiplier of the camera's last calibration, 1 when it has none."""
        if not chip_id:
            return 1.0
        rows = self.store.execute("SELECT data FROM calibrations WHERE login = ? AND chipid = ?"
                                  " ORDER BY id DESC LIMIT 1", (login, chip_id))
        try:
            value = float(json.loads(rows[0]["data"])["multiplier"]) if rows else 1.0
        except (ValueError, KeyError, TypeError):
            return 1.0
        return value if 0 < value < 1000 else 1.0

    # --- the ellipse of an uploaded picture ----------------------------------------------------

    def ellipse(self, picture, finger, fixed):
        """The ellipse the analysis finds in one uploaded picture ("Ellipse|cx|cy|a|b|theta"), the
        user's fixed ellipse ("cx|cy|a|b|theta") taken as it is; None when the picture cannot be
        analysed."""
        if not self.command:
            return None
        command = [self.command, "--ellipse", picture, str(finger)] + ([fixed] if fixed else [])
        with scratch_folder(tempfile.gettempdir(), WORK_PREFIX) as (scratch, lock):
            try:
                done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True,
                                      timeout=ELLIPSE_TIMEOUT, env=scratch_environment(scratch),
                                      pass_fds=(lock,))
            except (subprocess.TimeoutExpired, OSError):
                return None
        text = done.stdout.decode("ascii", "replace").strip()
        return text if done.returncode == 0 and text.startswith("Ellipse|") else None
