"""What the service keeps: the accounts, cards, labels and experiments in one SQLite file
(DIR/service.sqlite), and the experiments' files below DIR/files/<login>/: "<id>.lvd" (the
calculated data file), "<id>.json" (its products report, when one was put there) and the folder
"<id>/" with the finger pictures the program uploaded. A store made by an older service gains the
tables and columns it lacks and keeps what it holds."""

import contextlib
import errno
import fcntl
import hashlib
import json
import os
import shutil
import sqlite3
import stat
import struct
import threading

from . import logindata

# The store's database in the data folder, and the files SQLite keeps beside it.
DATABASE = "service.sqlite"
DATABASE_COMPANIONS = ("-journal", "-wal", "-shm")

DEMO_LOGIN = "demo"
DEMO_PASSWORD = "demo"
# A second demo account, to which scans can be sent (seeding.py).
SECOND_LOGIN = "demo2"
SECOND_PASSWORD = "demo2"


def listed_condition(row=""):
    """Whether an experiment is listed (in a card's list, the last scans, the received ones),
    0 or 1, its columns named with the prefix given ("NEW." in a trigger): once it has a result
    or is on the way to one (its analysis was asked for or failed, it was calculated, uploaded
    whole, or is a demo experiment). One that was begun online and never sent for analysis (a
    scan cancelled or started over) stays out of the lists."""
    return ("(%(r)scalcasked = 1 OR %(r)scalculated = 1 OR %(r)scalcerror != ''"
            " OR %(r)sdemo != '' OR %(r)sexpdata != '') IS TRUE" % {"r": row})


# What the listed state is read from; a change of any of them (or of the state itself) sets it
# again.
LISTED_SOURCES = ("listed", "calcasked", "calculated", "calcerror", "demo", "expdata")

# The lists read one page of a card's or an account's listed experiments, in the order of their
# ids or of their dates, newest or oldest first (ties in the order of the ids, or, newest first
# without a sort column, the later id first): an index in each order (read backwards for the
# last), behind the listed state, lets a page be read, and the list counted, from the index alone,
# so that a page far down costs what the first one does.
LIST_INDEXES = (("experiments_listed_card", "login, cardid, listed, id"),
                ("experiments_listed_card_dates", "login, cardid, listed, created, id"),
                ("experiments_listed_card_dates_newest", "login, cardid, listed, created DESC, id"),
                ("experiments_listed_login", "login, listed, id, cardid"),
                ("experiments_listed_login_dates", "login, listed, created, id, cardid"),
                ("experiments_listed_login_dates_newest",
                 "login, listed, created DESC, id, cardid"))
# The indexes of the lists before the listed state was stored: they served no list since.
OLD_LIST_INDEXES = ("experiments_card", "experiments_card_dates", "experiments_card_dates_newest",
                    "experiments_login", "experiments_login_dates",
                    "experiments_login_dates_newest")


# SQLite's primary result codes of a store that cannot be written.
SQLITE_READONLY = 8
SQLITE_IOERR = 10
SQLITE_FULL = 13
SQLITE_CANTOPEN = 14
# The system's errors of a disk or folder that cannot take what is written.
FULL_ERRNOS = (errno.ENOSPC, errno.EDQUOT)
REFUSED_ERRNOS = (errno.EPERM, errno.EACCES)
STORAGE_ERRNOS = FULL_ERRNOS + REFUSED_ERRNOS + (errno.EROFS, errno.EFBIG, errno.EIO)

# The file attributes of Linux (FS_IOC_GETFLAGS, read as an int) and the one of a file or folder
# that nobody may change, not even root (chattr +i).
FS_IOC_GETFLAGS = (2 << 30) | (struct.calcsize("l") << 16) | (ord("f") << 8) | 1
FS_IMMUTABLE_FL = 0x10


def immutable(path):
    """Whether the file or folder (not followed when it is a link) is immutable; False where that
    cannot be told. Only a plain file or folder is opened."""
    try:
        mode = os.lstat(path).st_mode
        if not stat.S_ISREG(mode) and not stat.S_ISDIR(mode):
            return False
        handle = os.open(path, os.O_RDONLY | os.O_NOFOLLOW | os.O_NONBLOCK | os.O_NOCTTY)
    except OSError:
        return False
    try:
        flags = struct.unpack("i", fcntl.ioctl(handle, FS_IOC_GETFLAGS, bytes(8))[:4])[0]
    except OSError:
        return False
    finally:
        os.close(handle)
    return bool(flags & FS_IMMUTABLE_FL)


def refusal(error_number, path, strerror, folder=None):
    """Why the path takes nothing, from the system's error for it, in words for the service's log
    and its callers: a full disk, a read-only one, the path (or the folder it was to be made in)
    made immutable, or the system's own words. The data folder (folder) is named as such."""
    if error_number in FULL_ERRNOS:
        return "the disk is full"
    if error_number == errno.EROFS:
        return "the data folder is read-only"
    if error_number in REFUSED_ERRNOS and path:
        path = os.fsdecode(path)
        stopping = path if os.path.lexists(path) else os.path.dirname(path)
        if immutable(stopping):
            if folder is not None and os.path.abspath(stopping) == os.path.abspath(folder):
                return "the data folder is immutable"
            if folder is not None:
                stopping = os.path.relpath(stopping, folder)
            return "%s is immutable" % stopping
    return "its data cannot be written (%s)" % strerror


def store_refusal(folder):
    """Why the store in the folder takes no writing, from what the system says when its database
    is opened for writing and a file is made beside it; None when both can be written (the store
    then failed for another reason)."""
    def opened(open_file):
        try:
            os.close(open_file())
        except FileNotFoundError:
            pass
        except OSError as error:
            if error.errno in STORAGE_ERRNOS:
                return refusal(error.errno, error.filename, error.strerror, folder)
        return None

    probe = os.path.join(folder, ".probe-%d-%d" % (os.getpid(), threading.get_ident()))
    reason = opened(lambda: os.open(os.path.join(folder, DATABASE),
                                    os.O_WRONLY | os.O_NOFOLLOW | os.O_NONBLOCK | os.O_NOCTTY)) \
        or opened(lambda: os.open(probe, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600))
    with contextlib.suppress(OSError):
        os.unlink(probe)
    return reason


def storage_failure(error, folder=None):
    """Why the service could not write its data, in words for its log and its callers, when the
    error is one of the disk's or the data folder's (full, read-only, immutable, not writable,
    failing); None for any other error, which is a fault of the service itself. SQLite tells
    only that a file could not be opened or written: the store in the data folder (folder) is
    then asked why."""
    if isinstance(error, sqlite3.Error):
        code = getattr(error, "sqlite_errorcode", None)
        if code is None:
            return None
        code &= 0xFF
        if code == SQLITE_FULL:
            return "the disk is full"
        if code in (SQLITE_READONLY, SQLITE_IOERR, SQLITE_CANTOPEN) and folder is not None:
            reason = store_refusal(folder)
            if reason is not None:
                return reason
        if code == SQLITE_READONLY:
            return "its data cannot be written (read-only)"
        if code == SQLITE_IOERR:
            return "its data cannot be written (disk I/O error)"
        return None
    if isinstance(error, OSError) and error.errno in STORAGE_ERRNOS:
        return refusal(error.errno, error.filename, error.strerror, folder)
    return None


def missing_folders(path):
    """The folders of the path that are not there (yet), the deepest first: those that making
    it makes, and that are to go again when what was to be kept in it cannot be."""
    missing = []
    path = os.path.abspath(path)
    while not os.path.lexists(path):
        missing.append(path)
        path = os.path.dirname(path)
    return missing


class Store:
    """The accounts and whatever the methods keep, in one SQLite file."""

    def __init__(self, folder):
        os.makedirs(folder, exist_ok=True)
        # Whole paths: the calculation command finds the files of a job by them, from a folder
        # of its own.
        self.folder = os.path.abspath(folder)
        self.lock = threading.Lock()
        path = os.path.join(folder, DATABASE)
        # Made here first, so that a folder that takes no file is told by the system's own
        # reason (SQLite's would be only that it cannot open the file).
        try:
            os.close(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644))
        except FileExistsError:
            pass
        self.db = sqlite3.connect(path, check_same_thread=False)
        self.db.row_factory = sqlite3.Row
        with self.lock, self.db:
            self.db.execute(
                "CREATE TABLE IF NOT EXISTS accounts ("
                " login TEXT PRIMARY KEY, password TEXT NOT NULL, fname TEXT, lname TEXT,"
                " sex INTEGER, birthday TEXT, account TEXT, sentexpcount INTEGER DEFAULT 0,"
                " functions TEXT)")
            self.db.execute(
                "CREATE TABLE IF NOT EXISTS data_versions (name TEXT PRIMARY KEY,"
                " version INTEGER NOT NULL)")
        if self.account(DEMO_LOGIN) is None:
            self.add_account(DEMO_LOGIN, DEMO_PASSWORD, fname="Demo", lname="User", sex=1,
                             birthday="1980-01-01", account="Demo account")
        with self.lock, self.db:
            for name in ("lvd", "qv"):
                self.db.execute("INSERT OR IGNORE INTO data_versions VALUES (?, 1)", (name,))
        self.fresh = False
        self.create_tables()

    def execute(self, sql, args=()):
        with self.lock, self.db:
            return self.db.execute(sql, args).fetchall()

    def close(self):
        self.db.close()

    def add_account(self, login, password, fname="", lname="", sex=0, birthday="",
                    account="", functions=None):
        self.execute(
            "INSERT OR REPLACE INTO accounts"
            " (login, password, fname, lname, sex, birthday, account, sentexpcount, functions)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)",
            (login, logindata.password_digest(password), fname, lname, sex, birthday, account,
             json.dumps(functions) if functions is not None else None))

    def account(self, login):
        rows = self.execute("SELECT * FROM accounts WHERE login = ?", (login,))
        return rows[0] if rows else None

    def data_versions(self):
        return {row["name"]: row["version"]
                for row in self.execute("SELECT name, version FROM data_versions")}

    # --- files -------------------------------------------------------------------------------

    def login_folder(self, login):
        """Each account's files lie in a folder of its own: no other account's can be named."""
        safe_login = login if login.isalnum() else hashlib.sha1(login.encode("utf-8")).hexdigest()
        return os.path.join(self.folder, "files", safe_login)

    def file_path(self, login, exp_id, suffix):
        return os.path.join(self.login_folder(login), "%d.%s" % (exp_id, suffix))

    def experiment_folder(self, login, exp_id):
        """The folder of an experiment's uploaded finger pictures."""
        return os.path.join(self.login_folder(login), str(exp_id))

    def finger_picture(self, login, exp_id, slot):
        return os.path.join(self.experiment_folder(login, exp_id), "%d.png" % slot)

    def remove_experiment_files(self, login, exp_id):
        for suffix in ("lvd", "json"):
            try:
                os.unlink(self.file_path(login, exp_id, suffix))
            except FileNotFoundError:
                pass
        shutil.rmtree(self.experiment_folder(login, exp_id), ignore_errors=True)

    # --- tables ------------------------------------------------------------------------------

    def create_tables(self):
        """The tables of cards, labels, experiments and what belongs to them. fresh tells
        whether the experiment tables were made just now (a new store, to be seeded)."""
        with self.lock, self.db:
            db = self.db
            self.fresh = not db.execute(
                "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'labels'"
            ).fetchall()
            db.execute(
                "CREATE TABLE IF NOT EXISTS cards (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                " login TEXT NOT NULL, fname TEXT NOT NULL)")
            db.execute(
                "CREATE TABLE IF NOT EXISTS experiments (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                " login TEXT NOT NULL, cardid INTEGER, exptype INTEGER, comments TEXT,"
                " chipid TEXT, created INTEGER, explength INTEGER, expdata TEXT, fields TEXT,"
                " calculated INTEGER DEFAULT 0)")
            db.execute(
                "CREATE TABLE IF NOT EXISTS fingers (expid INTEGER NOT NULL, num INTEGER NOT NULL,"
                " cx INTEGER, cy INTEGER, width INTEGER, height INTEGER, adddata TEXT,"
                " ellipse TEXT, PRIMARY KEY (expid, num))")
            db.execute(
                "CREATE TABLE IF NOT EXISTS calibrations (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                " login TEXT NOT NULL, chipid TEXT, data TEXT NOT NULL)")
            # When a chip was seen: "start" for each experiment begun or uploaded with it,
            # "calibration" for each calibration stored for it (epoch seconds).
            db.execute(
                "CREATE TABLE IF NOT EXISTS device_events (login TEXT NOT NULL,"
                " chipid TEXT NOT NULL, kind TEXT NOT NULL, at INTEGER NOT NULL)")
            db.execute(
                "CREATE TABLE IF NOT EXISTS shares (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                " login TEXT NOT NULL, title TEXT, type TEXT, emailaddress TEXT, image TEXT)")
            # Scans other users sent: the receiving login, the experiment and who sent it.
            db.execute(
                "CREATE TABLE IF NOT EXISTS received (login TEXT NOT NULL,"
                " expid INTEGER NOT NULL, fromlogin TEXT NOT NULL, PRIMARY KEY (login, expid))")
            db.execute(
                "CREATE TABLE IF NOT EXISTS labels (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                " login TEXT NOT NULL, isexp INTEGER NOT NULL, name TEXT NOT NULL,"
                " color INTEGER NOT NULL)")
            # Columns added after the first stores were made.
            self.add_columns(db, "cards", (("sex", "INTEGER NOT NULL DEFAULT 0"),
                                           ("birthday", "TEXT NOT NULL DEFAULT ''"),
                                           ("comments", "TEXT NOT NULL DEFAULT ''"),
                                           ("label", "INTEGER NOT NULL DEFAULT 0")))
            # "listdata" is the experiment's own data text ("expdata" of the lists; "expdata" of
            # the table keeps the uploaded run); "demo" the drawn pictures of a demo experiment;
            # "calcerror" why its last calculation failed; "calcasked" that the program asked for
            # its analysis (a scan begun online is listed from then on).
            self.add_columns(db, "experiments", (("listdata", "TEXT NOT NULL DEFAULT ''"),
                                                 ("label", "INTEGER NOT NULL DEFAULT 0"),
                                                 ("demo", "TEXT NOT NULL DEFAULT ''"),
                                                 ("calcerror", "TEXT NOT NULL DEFAULT ''"),
                                                 ("calcasked", "INTEGER NOT NULL DEFAULT 0")))
            # A share is found by its link's random token only; one stored before shares had
            # tokens (its link was a counted id) is served no more.
            self.add_columns(db, "shares", (("token", "TEXT"),))
            db.execute("CREATE UNIQUE INDEX IF NOT EXISTS shares_token ON shares (token)")
            # The finger a picture shows; "num" is its place in the scan (the finger itself, or
            # the picture's index in a one-finger series).
            if self.add_columns(db, "fingers", (("finger", "INTEGER NOT NULL DEFAULT -1"),)):
                db.execute("UPDATE fingers SET finger = num WHERE finger = -1")
            # The listed state is kept in the row so that the lists' indexes can hold it, and
            # kept by the store itself (triggers), so that no writer, however it reaches the table,
            # leaves it stale. A trigger sets it only where it differs: its own update does not
            # set it again.
            filled = self.add_columns(db, "experiments",
                                      (("listed", "INTEGER NOT NULL DEFAULT 0"),))
            for name, event in (("experiments_listed_insert", "INSERT"),
                                ("experiments_listed_update",
                                 "UPDATE OF " + ", ".join(LISTED_SOURCES))):
                db.execute("CREATE TRIGGER IF NOT EXISTS %s AFTER %s ON experiments"
                           " WHEN NEW.listed IS NOT (%s) BEGIN"
                           " UPDATE experiments SET listed = %s WHERE id = NEW.id; END"
                           % (name, event, listed_condition("NEW."), listed_condition()))
            if filled:
                db.execute("UPDATE experiments SET listed = %s" % listed_condition())
            for name in OLD_LIST_INDEXES:
                db.execute("DROP INDEX IF EXISTS %s" % name)
            # An index of a list made with other columns is made anew.
            for name, columns in LIST_INDEXES:
                statement = "CREATE INDEX %s ON experiments (%s)" % (name, columns)
                made = db.execute("SELECT sql FROM sqlite_master WHERE type = 'index'"
                                  " AND name = ?", (name,)).fetchone()
                if made and made[0] != statement:
                    db.execute("DROP INDEX %s" % name)
                if not made or made[0] != statement:
                    db.execute(statement)
            db.execute("CREATE INDEX IF NOT EXISTS cards_login ON cards (login, id)")

    @staticmethod
    def add_columns(db, table, columns):
        """Adds the columns a table lacks; whether it added any."""
        present = {row[1] for row in db.execute("PRAGMA table_info(%s)" % table)}
        added = False
        for column, kind in columns:
            if column not in present:
                db.execute("ALTER TABLE %s ADD COLUMN %s %s" % (table, column, kind))
                added = True
        return added
