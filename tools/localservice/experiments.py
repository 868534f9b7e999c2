"""An account's experiments: starting one, its finger pictures, its calculation (see
calculation.py), uploads of experiments taken offline, changes, sending and moving, and the values
of calculated experiments that the value series ask for."""

import base64
import collections
import contextlib
import json
import math
import os
import re
import threading
import time
import xml.etree.ElementTree as ET

from .calculation import (BEFORE_AFTER, FINGER_TYPES, ONE_FINGER, capture_field,
                          lasting_failure)
from .lists import own_card
from .rpc import (ERR_ALREADY_SENT, ERR_BAD_DATA, ERR_CALCULATION_FAILED, ERR_NOT_FOUND, ERR_OK,
                  ERR_UNKNOWN_RECEIVER, ERR_UNREADABLE, INVALID_PARAMS, RpcError, checked_int,
                  finite_within_int, fits_int, int_param, rpc_method, text_param)
from .store import missing_folders

ENTRY_SPLITTER = "!expdatasplitter!"
FIELD_SPLITTER = "!expdatasplitter_int!"

# How long a request waits for a calculation it asked for: the program's blocking calls wait a
# minute for their answer.
CALCULATION_WAIT = 50.0
# At most this many ids and value paths in one "exp_getParams".
MAX_PARAM_IDS = 1000
MAX_PARAM_PATHS = 100


def note_device_event(db, login, chip_id, kind, at=None):
    """Records that a chip was used; inside the caller's transaction."""
    if chip_id:
        db.execute("INSERT INTO device_events (login, chipid, kind, at) VALUES (?, ?, ?, ?)",
                   (login, chip_id, kind, int(at if at else time.time())))


def own_experiment(service, account, exp_id):
    rows = service.store.execute("SELECT * FROM experiments WHERE id = ? AND login = ?",
                                 (exp_id, account["login"]))
    return rows[0] if rows else None


def experiment_int_call(service, account, params):
    exp_id = int_param(params, "expid")
    return exp_id, own_experiment(service, account, exp_id)


def png_size(data):
    """Width and height from a PNG's header, or None."""
    if len(data) < 24 or data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def calculable_later(row):
    """Whether the service calculates the experiment by itself when it is first asked for: a
    demo experiment, an uploaded one, one calculated before whose file is gone, or one whose
    analysis was asked for and did not end (the service stopped on the way)."""
    return bool(row["demo"] or row["expdata"] or row["calculated"] or row["calcasked"])


def ensure_calculated(service, rows, seconds):
    """Asks for the calculation of those experiments whose file is missing and that the service
    calculates by itself (unless one failed for a reason of the experiment's), and waits for them
    (and for any running) at most the seconds given. Those already queued (by a list's values,
    say) go to the front: this request waits for them."""
    waiting = []
    for row in rows:
        service.calculations.hurry(row["id"])
        busy = service.calculations.busy(row["id"])
        path = service.store.file_path(row["login"], row["id"], "lvd")
        if not busy and not os.path.exists(path) and calculable_later(row) \
                and not lasting_failure(row["calcerror"]):
            service.calculations.request(row["id"])
            busy = True
        if busy:
            waiting.append(row["id"])
    return service.calculations.wait(waiting, seconds) if waiting else True


@rpc_method("exp_startExperiment")
def exp_start_experiment(service, account, params):
    card_id = int_param(params, "cardid")
    exp_type = int_param(params, "exptype")
    comments = text_param(params, "comments")
    chip_id = text_param(params, "chipid")
    if not own_card(service, account, card_id):
        return {"errorcode": ERR_NOT_FOUND}
    with service.store.lock, service.store.db:
        cursor = service.store.db.execute(
            "INSERT INTO experiments (login, cardid, exptype, comments, chipid, created)"
            " VALUES (?, ?, ?, ?, ?, ?)",
            (account["login"], card_id, exp_type, comments, chip_id, int(time.time())))
        note_device_event(service.store.db, account["login"], chip_id, "start")
    return {"errorcode": ERR_OK, "retid": cursor.lastrowid}


def finger_slot(experiment, finger, add_data, db):
    """Where a picture goes in its experiment: a finger of a scan has its finger's place (taken
    again, it replaces the earlier picture); a picture of a one-finger series the index the
    program numbers it with at the start of its text (a new place when there is none)."""
    if experiment["exptype"] != ONE_FINGER:
        return finger
    match = re.match(r"[0-9]{1,6}", add_data)
    if match:
        return int(match.group(0))
    last = db.execute("SELECT MAX(num) FROM fingers WHERE expid = ?",
                      (experiment["id"],)).fetchone()[0]
    return 0 if last is None else last + 1


def store_finger(service, login, experiment, finger, cx, cy, picture, add_data, slot=None):
    """Stores one finger picture of an experiment with what came with it, at the place given or
    its own (finger_slot); the picture's path."""
    size = png_size(picture)
    folder = service.store.experiment_folder(login, experiment["id"])
    with service.store.lock:
        made = missing_folders(folder)
        temporary = None
        try:
            os.makedirs(folder, exist_ok=True)
            with service.store.db:
                if slot is None:
                    slot = finger_slot(experiment, finger, add_data, service.store.db)
                path = service.store.finger_picture(login, experiment["id"], slot)
                temporary = path + ".part"
                with open(temporary, "wb") as handle:
                    handle.write(picture)
                service.store.db.execute(
                    "INSERT OR REPLACE INTO fingers (expid, num, cx, cy, width, height, adddata,"
                    " ellipse, finger) VALUES (?, ?, ?, ?, ?, ?, ?, '', ?)",
                    (experiment["id"], slot, cx, cy, size[0], size[1], add_data, finger))
            # The picture takes its place only once its row is stored (a full disk may refuse
            # the row): an earlier picture of the place stays with its own row until then.
            os.replace(temporary, path)
        except BaseException:
            if temporary is not None:
                with contextlib.suppress(OSError):
                    os.unlink(temporary)
            # Nor the folders made for it.
            for path in made:
                with contextlib.suppress(OSError):
                    os.rmdir(path)
            raise
    return path


@rpc_method("exp_postNewFinger")
def exp_post_new_finger(service, account, params):
    """Stores a finger picture and answers the ellipse the analysis finds in it (the user's
    fixed ellipse, when the picture came with one)."""
    exp_id = int_param(params, "expid")
    finger = int_param(params, "expfinger")
    int_param(params, "exptype")
    cx, cy = int_param(params, "expcx"), int_param(params, "expcy")
    picture_text = text_param(params, "exppic")
    add_data = text_param(params, "adddata")
    experiment = own_experiment(service, account, exp_id)
    if experiment is None:
        return {"errorcode": ERR_NOT_FOUND, "outputstr": ""}
    try:
        picture = base64.b64decode(picture_text.encode("latin-1"), validate=True)
    except (ValueError, UnicodeEncodeError):
        picture = b""
    if png_size(picture) is None or not 0 <= finger <= 9:
        return {"errorcode": ERR_BAD_DATA, "outputstr": ""}
    path = store_finger(service, account["login"], experiment, finger, cx, cy, picture, add_data)
    ellipse = service.calculations.ellipse(path, finger, capture_field(add_data, "ellipse"))
    if ellipse is None:
        return {"errorcode": ERR_BAD_DATA, "outputstr": ""}
    return {"errorcode": ERR_OK, "outputstr": ellipse}


@rpc_method("exp_updateExpComments")
def exp_update_comments(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    comments = text_param(params, "comments")
    if experiment is None:
        return ERR_NOT_FOUND
    service.store.execute("UPDATE experiments SET comments = ? WHERE id = ?", (comments, exp_id))
    return ERR_OK


def calculate_now(service, exp_id):
    """Calculates an experiment and waits for it: 0 when done (or still running when the wait
    ends: the download then waits for the rest), the code of a failed calculation otherwise."""
    service.store.execute("UPDATE experiments SET calcerror = '' WHERE id = ?", (exp_id,))
    service.calculations.request(exp_id)
    if not service.calculations.wait([exp_id], CALCULATION_WAIT):
        return ERR_OK
    row = service.store.execute("SELECT calcerror FROM experiments WHERE id = ?", (exp_id,))
    return ERR_CALCULATION_FAILED if row and row[0]["calcerror"] else ERR_OK


@rpc_method("exp_calcExp")
def exp_calc_exp(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    if experiment is None:
        return ERR_NOT_FOUND
    # Nothing to calculate without a finger (or the uploaded data of a whole run).
    if not experiment["expdata"] and not experiment["demo"] and not service.store.execute(
            "SELECT num FROM fingers WHERE expid = ?", (exp_id,)):
        return ERR_BAD_DATA
    note_run_length(service, experiment)
    # Listed from now on, whatever the calculation brings: a result, or the reason it failed.
    service.store.execute("UPDATE experiments SET calcasked = 1 WHERE id = ?", (exp_id,))
    return calculate_now(service, exp_id)


def note_run_length(service, experiment):
    """A run scanned online is as long as from its start to the request for its analysis (the
    program sends no length for it); the lists show that length beside its start. A length the
    experiment has already (a second analysis, an upload that brought one) stays."""
    started = experiment["created"] or 0
    if experiment["explength"] or started <= 0:
        return
    length = max(1, int(time.time()) - started)
    with service.store.lock, service.store.db:
        service.store.db.execute(
            "UPDATE experiments SET explength = ? WHERE id = ?"
            " AND (explength IS NULL OR explength = 0)", (length, experiment["id"]))


@rpc_method("exp_removeFinger")
def exp_remove_finger(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    num = int_param(params, "num")
    if experiment is None or not service.store.execute(
            "SELECT num FROM fingers WHERE expid = ? AND num = ?", (exp_id, num)):
        return ERR_NOT_FOUND
    service.store.execute("DELETE FROM fingers WHERE expid = ? AND num = ?", (exp_id, num))
    try:
        os.unlink(service.store.finger_picture(account["login"], exp_id, num))
    except OSError:
        pass
    return ERR_OK


@rpc_method("exp_recalcFingers")
def exp_recalc_fingers(service, account, params):
    """The pictures of a one-finger series show another finger (all of them, with the user's
    fixed ellipse when one is given); of a scan, the one picture of that finger gets the
    ellipse. A calculated experiment is calculated again."""
    exp_id, experiment = experiment_int_call(service, account, params)
    finger = int_param(params, "fingernum")
    ellipse = text_param(params, "ellipse")
    if experiment is None or not 0 <= finger <= 9:
        return ERR_NOT_FOUND
    # A fixed ellipse is five numbers; "Ellipse|..." as the service answers is read the same.
    numbers = ellipse.split("|")
    if numbers and numbers[0] == "Ellipse":
        numbers = numbers[1:]
    try:
        values = [float(n) for n in numbers] if ellipse else []
    except ValueError:
        raise RpcError(INVALID_PARAMS, "ellipse must be five numbers")
    if ellipse and len(numbers) != 5:
        raise RpcError(INVALID_PARAMS, "ellipse must be five numbers")
    # Centre, axes and angle are measures of a picture: finite, and within 32 bits as every
    # coordinate a client sends.
    if not all(finite_within_int(v) for v in values):
        raise RpcError(INVALID_PARAMS, "ellipse must be five finite numbers within 32 bits")
    fixed = "|".join(repr(v) for v in values)
    with service.store.lock, service.store.db:
        if experiment["exptype"] == ONE_FINGER:
            changed = service.store.db.execute(
                "UPDATE fingers SET finger = ?, ellipse = ? WHERE expid = ?",
                (finger, fixed, exp_id)).rowcount
        else:
            changed = service.store.db.execute(
                "UPDATE fingers SET ellipse = ? WHERE expid = ? AND num = ?",
                (fixed, exp_id, finger)).rowcount
    if not changed:
        return ERR_NOT_FOUND
    if experiment["calculated"]:
        return calculate_now(service, exp_id)
    return ERR_OK


def finger_entries(exp_type, data):
    """The finger pictures of an uploaded run (finger number, ellipse centre, PNG picture and
    capture text for each), or None when the run is not that."""
    entries = []
    for entry in (part for part in data.split(ENTRY_SPLITTER) if part):
        fields = entry.split(FIELD_SPLITTER)
        if len(fields) < 4:
            return None
        try:
            finger = int(fields[0], 10)
            cx, cy = float(fields[1]), float(fields[2])
            picture = base64.b64decode(fields[3].encode("ascii"), validate=True)
        except (ValueError, UnicodeEncodeError):
            return None
        # The centre is stored as whole numbers: an infinite or huge one makes the run unreadable.
        if png_size(picture) is None or not 0 <= finger <= 9 \
                or not all(math.isfinite(v) and fits_int(int(v)) for v in (cx, cy)):
            return None
        entries.append((finger, cx, cy, picture, fields[4] if len(fields) > 4 else ""))
    return entries or None


def readable_run(exp_type, data):
    """Whether the uploaded run can be read: for a finger scan every entry is a finger number,
    the ellipse centre, a PNG picture in Base64 and a text; other kinds need some data."""
    if not data:
        return False
    if exp_type not in FINGER_TYPES:
        return True
    return finger_entries(exp_type, data) is not None


def card_of_person(db, login, fields):
    """The account's card of the uploaded person (card id -1: the experiment was taken offline),
    found by name or made; inside the caller's transaction."""
    name = fields.get("name", "")
    sex = fields.get("sex", 0)
    birthday = fields.get("birthday", "")
    if not isinstance(name, str) or not isinstance(birthday, str) \
            or isinstance(sex, bool) or not isinstance(sex, int):
        raise RpcError(INVALID_PARAMS, "fieldsarray holds no person")
    sex = checked_int(sex, "fieldsarray.sex")
    name = name.strip() or "Offline"
    row = db.execute("SELECT id FROM cards WHERE login = ? AND fname = ? ORDER BY id",
                     (login, name)).fetchone()
    if row:
        return row[0]
    return db.execute(
        "INSERT INTO cards (login, fname, sex, birthday, comments, label) VALUES (?, ?, ?, ?,"
        " '', 0)", (login, name, sex, "" if birthday == "0000-00-00" else birthday)).lastrowid


@rpc_method("exp_uploadExperiment")
def exp_upload_experiment(service, account, params):
    """An experiment taken offline: stored with its run and calculated in the background; its
    download waits for the calculation."""
    fields = params.get("fieldsarray")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fieldsarray must be an object")
    row = [account["login"], int_param(params, "cardid"), int_param(params, "exptype"),
           text_param(params, "comments"), text_param(params, "chipid"),
           int_param(params, "created"), int_param(params, "explength"),
           text_param(params, "expdata"), json.dumps(fields)]
    if row[1] != -1 and not own_card(service, account, row[1]):
        return ERR_NOT_FOUND
    if not readable_run(row[2], row[7]):
        return ERR_UNREADABLE
    fingers = finger_entries(row[2], row[7]) if row[2] in FINGER_TYPES else []
    with service.store.lock, service.store.db:
        if row[1] == -1:
            row[1] = card_of_person(service.store.db, row[0], fields)
        cursor = service.store.db.execute(
            "INSERT INTO experiments (login, cardid, exptype, comments, chipid, created,"
            " explength, expdata, fields) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", row)
        exp_id = cursor.lastrowid
        # An experiment taken offline was begun when it says it was.
        note_device_event(service.store.db, row[0], row[4], "start", row[5] if row[5] > 0 else None)
    # The pictures of a finger run are kept as the pictures of an online scan are (a one-finger
    # series and a before/after scan, whose fingers come more than once, number them in the
    # order they came); the calculation reads them there.
    experiment = own_experiment(service, account, exp_id)
    for n, (finger, cx, cy, picture, text) in enumerate(fingers):
        store_finger(service, account["login"], experiment, finger, int(cx), int(cy), picture,
                     text, n if row[2] in (ONE_FINGER, BEFORE_AFTER) else finger)
    service.calculations.request(exp_id, urgent=False)
    return ERR_OK


@rpc_method("exp_editExp")
def exp_edit_exp(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    comments = text_param(params, "comments")
    data = text_param(params, "expdata")
    if experiment is None:
        return ERR_NOT_FOUND
    service.store.execute("UPDATE experiments SET comments = ?, listdata = ? WHERE id = ?",
                          (comments, data, exp_id))
    return ERR_OK


def set_exp_label(service, account, label_id):
    """A label of the account's experiment labels, or 0; anything else is refused."""
    if label_id != 0 and not service.store.execute(
            "SELECT id FROM labels WHERE id = ? AND login = ? AND isexp = 1",
            (label_id, account["login"])):
        raise RpcError(INVALID_PARAMS, "label names no experiment label of the account")
    return label_id


@rpc_method("exp_editExpFields")
def exp_edit_exp_fields(service, account, params):
    """Changes the fields named in "fields" (with the experiment's "id"): "comments", "expdata"
    and "label"; others the list keeps for itself are passed over."""
    fields = params.get("fields")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fields must be an object")
    exp_id = int_param(fields, "id")
    changes = []
    if "comments" in fields:
        changes.append(("comments", text_param(fields, "comments")))
    if "expdata" in fields:
        changes.append(("listdata", text_param(fields, "expdata")))
    if "label" in fields:
        changes.append(("label", set_exp_label(service, account, int_param(fields, "label"))))
    if own_experiment(service, account, exp_id) is None:
        return ERR_NOT_FOUND
    for column, value in changes:  # the column names come from the list above only
        service.store.execute("UPDATE experiments SET %s = ? WHERE id = ?" % column,
                              (value, exp_id))
    return ERR_OK


@rpc_method("exp_deleteExp")
def exp_delete_exp(service, account, params):
    exp_id, experiment = experiment_int_call(service, account, params)
    if experiment is None:
        return ERR_NOT_FOUND
    with service.store.lock, service.store.db:
        service.store.db.execute("DELETE FROM fingers WHERE expid = ?", (exp_id,))
        service.store.db.execute("DELETE FROM received WHERE expid = ?", (exp_id,))
        service.store.db.execute("DELETE FROM experiments WHERE id = ?", (exp_id,))
    service.store.remove_experiment_files(account["login"], exp_id)
    return ERR_OK


@rpc_method("exp_sendExp")
def exp_send_exp(service, account, params):
    """Sends one of the account's experiments to another user, who then lists it among the
    received scans with the sender's login: 10 for a login that is no other account, 20 when it
    was sent there before."""
    exp_id, experiment = experiment_int_call(service, account, params)
    receiver = text_param(params, "sendlogin").strip()
    if experiment is None:
        return ERR_NOT_FOUND
    if receiver == account["login"] or service.store.account(receiver) is None:
        return ERR_UNKNOWN_RECEIVER
    with service.store.lock, service.store.db:
        if service.store.db.execute("SELECT expid FROM received WHERE login = ? AND expid = ?",
                                    (receiver, exp_id)).fetchone():
            return ERR_ALREADY_SENT
        service.store.db.execute("INSERT INTO received (login, expid, fromlogin) VALUES (?, ?, ?)",
                                 (receiver, exp_id, account["login"]))
    return ERR_OK


@rpc_method("exp_moveExp")
def exp_move_exp(service, account, params):
    """Moves an experiment of the account to another card of the account: ids come from a
    clipboard any program can fill, so both must be the account's own."""
    exp_id, experiment = experiment_int_call(service, account, params)
    card_id = int_param(params, "destcardid")
    if experiment is None or not own_card(service, account, card_id):
        return ERR_NOT_FOUND
    service.store.execute("UPDATE experiments SET cardid = ? WHERE id = ?", (card_id, exp_id))
    return ERR_OK


# --- values of calculated experiments ------------------------------------------------------------

class LeafValues:
    """Values of calculated data files by their value paths, read once per version of a file for
    the paths asked of it. Only the values asked for are kept: a data file holds its pictures and
    runs to a megabyte, of which the value series ask a few numbers."""

    def __init__(self, most=1024):
        self.most = most
        self.lock = threading.Lock()
        # (path, mtime, size) -> {value path: value or None}, the file used last at the end
        self.files = collections.OrderedDict()

    def values(self, path, patterns):
        """The value of each value path in the file (see read); None for one that no leaf
        matches, and for all of them when the file cannot be read."""
        try:
            status = os.stat(path)
        except OSError:
            return dict.fromkeys(patterns)
        key = (path, status.st_mtime_ns, status.st_size)
        with self.lock:
            known = dict(self.files.get(key, {}))
            if key in self.files:
                self.files.move_to_end(key)
        missing = [pattern for pattern in patterns if pattern not in known]
        if missing:
            found = self.read(path, missing)
            if found is None:
                return dict.fromkeys(patterns)
            with self.lock:
                kept = self.files.setdefault(key, {})
                kept.update(found)
                self.files.move_to_end(key)
                while len(self.files) > self.most:
                    self.files.popitem(last=False)
            known.update(found)
        return {pattern: known[pattern] for pattern in patterns}

    @staticmethod
    def read(path, patterns):
        """Reads the file once: for each value path, the value of the first leaf in document
        order that it names ("//" then names joined by "/", "*" standing for any one name, as
        "//*/params/common/Energy"), a number when it reads as one, else None. None when the file
        cannot be read."""
        found = dict.fromkeys(patterns)
        wanted = {}
        for pattern in patterns:
            parts = [part for part in pattern[2:].split("/") if part] \
                if pattern.startswith("//") else []
            if parts:
                wanted[pattern] = parts
        trail = []
        try:
            for event, element in ET.iterparse(path, events=("start", "end")):
                if event == "start":
                    trail.append(element.tag)
                    continue
                value = element.get("value")
                if value is not None and not len(element):
                    for pattern, parts in list(wanted.items()):
                        if len(trail) >= len(parts) and all(
                                want in ("*", have)
                                for want, have in zip(parts, trail[-len(parts):])):
                            found[pattern] = number_or_text(value)
                            del wanted[pattern]
                trail.pop()
                element.clear()
        except (ET.ParseError, OSError):
            return None
        return found


def number_or_text(value):
    try:
        return float(value)
    except ValueError:
        return value


LEAF_VALUES = LeafValues()


@rpc_method("exp_getParams")
def exp_get_params(service, account, params):
    """Chosen values of the account's calculated experiments: "idlist" (ids joined by ",") and
    "params" (value paths joined by "|||", such as "//*/params/common/Energy"); "values" maps
    each owned id to its values by path, read from its data file. An experiment that is not
    calculated is calculated first when the service can do so by itself."""
    id_text = text_param(params, "idlist").strip()
    path_text = text_param(params, "params")
    id_parts = id_text.split(",") if id_text else []
    paths = [path for path in path_text.split("|||") if path] if path_text else []
    if len(id_parts) > MAX_PARAM_IDS or len(paths) > MAX_PARAM_PATHS:
        raise RpcError(INVALID_PARAMS, "too many ids or value paths")
    ids = [checked_int(part, "idlist") for part in id_parts]
    rows = [row for row in (own_experiment(service, account, exp_id) for exp_id in ids)
            if row is not None]
    ensure_calculated(service, rows, CALCULATION_WAIT)
    values = {}
    for row in rows:
        path = service.store.file_path(row["login"], row["id"], "lvd")
        values[str(row["id"])] = {pattern: value for pattern, value
                                  in LEAF_VALUES.values(path, paths).items() if value is not None}
    return {"errorcode": ERR_OK, "values": values}
