"""The cameras as the service knows them: the tuning values it hands out per chip, the
calibrations the program stores, the record of a chip; and the content users share by a link."""

import json
import os
import secrets

from .experiments import note_device_event
from .rpc import (ERR_BAD_DATA, ERR_OK, INVALID_PARAMS, RpcError, finite_within_int, rpc_method,
                  text_param)

# The most a share may hold, decoded: a report of a few pages as PDF, or a picture of one, is far
# less. The program sends it in Base64, which is 4 characters for every 3 bytes.
MAX_SHARE_BYTES = 8 << 20
MAX_SHARE_TEXT = 4 * -(-MAX_SHARE_BYTES // 3)


@rpc_method("cal_calibrationParams")
def cal_calibration_params(service, account, params):
    """The tuning values for a chip: DIR/calibration_params.json may hold them, by chip id
    ("*" for every chip); without one the program's own values stand."""
    chip_id = text_param(params, "chipid")
    result = {"errorcode": ERR_OK}
    try:
        with open(os.path.join(service.store.folder, "calibration_params.json"), "rb") as handle:
            table = json.loads(handle.read().decode("utf-8"))
    except (OSError, ValueError):
        table = {}
    values = table.get(chip_id, table.get("*", {})) if isinstance(table, dict) else {}
    if isinstance(values, dict):
        result.update(values)
    result["errorcode"] = ERR_OK
    return result


CALIBRATION_FIELDS = ("chipid", "calvalue", "multiplier", "devicetype", "testobjectarea")


@rpc_method("cal_setCalibration")
def cal_set_calibration(service, account, params):
    record = {name: params.get(name) for name in CALIBRATION_FIELDS}
    if not all(isinstance(value, str) and value for value in record.values()):
        return ERR_BAD_DATA
    try:
        multiplier = float(record["multiplier"])
        measures = (float(record["calvalue"]), float(record["testobjectarea"]))
    except ValueError:
        return ERR_BAD_DATA
    # The mean intensity and area of the calibration run: finite, not negative, within 32 bits
    # (no NaN or infinity is stored for the calculations to read).
    if not 0 < multiplier < 1000 or not all(finite_within_int(v) and v >= 0 for v in measures):
        return ERR_BAD_DATA
    with service.store.lock, service.store.db:
        service.store.db.execute(
            "INSERT INTO calibrations (login, chipid, data) VALUES (?, ?, ?)",
            (account["login"], record["chipid"], json.dumps(record)))
        note_device_event(service.store.db, account["login"], record["chipid"], "calibration")
    return ERR_OK


@rpc_method("dev_getDeviceInfo")
def dev_get_device_info(service, account, params):
    """The service's record of a chip, made up from what this service stored for it under the
    account: first and last experiment start and last calibration (epoch seconds, 0 for none),
    the experiments and the finger pictures taken with it."""
    chip_id = text_param(params, "chipid")
    if not chip_id:
        return {"errorcode": ERR_BAD_DATA}
    login = account["login"]

    def one(sql, *args):
        value = service.store.execute(sql, (login, chip_id) + args)[0][0]
        return int(value) if value is not None else 0

    starts = "SELECT %s(at) FROM device_events WHERE login = ? AND chipid = ? AND kind = ?"
    return {"errorcode": ERR_OK, "deviceinfo": {
        "firststart": one(starts % "MIN", "start"),
        "laststart": one(starts % "MAX", "start"),
        "lastcalibration": one(starts % "MAX", "calibration"),
        "expcount": one("SELECT COUNT(*) FROM experiments WHERE login = ? AND chipid = ?"),
        "scancount": one("SELECT COUNT(*) FROM fingers JOIN experiments"
                         " ON fingers.expid = experiments.id"
                         " WHERE experiments.login = ? AND experiments.chipid = ?"),
    }}


@rpc_method("share_put")
def share_put(service, account, params):
    """Stores content to share; its link holds a random token of 128 bits, so that nobody finds
    another's share by counting."""
    title = text_param(params, "title")
    image = text_param(params, "image")
    kind = text_param(params, "type")
    if not image:
        return {"errorcode": ERR_BAD_DATA}
    if len(image) > MAX_SHARE_TEXT:
        raise RpcError(INVALID_PARAMS, "a share holds at most %d bytes (%d MiB); this one is larger"
                       % (MAX_SHARE_BYTES, MAX_SHARE_BYTES >> 20))
    token = secrets.token_urlsafe(16)
    with service.store.lock, service.store.db:
        service.store.db.execute(
            "INSERT INTO shares (login, title, type, emailaddress, image, token)"
            " VALUES (?, ?, ?, ?, ?, ?)",
            (account["login"], title, kind, text_param(params, "emailaddress"), image, token))
    return {"errorcode": ERR_OK, "url": "%s/share/%s" % (service.base_url, token)}
