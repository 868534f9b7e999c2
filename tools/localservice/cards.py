"""The account's client cards and its labels (of cards and of experiments). Another account's
card or label is refused with its own code; so is a label of the other set."""

import datetime
import re

from .collation import sort_key
from .lists import MAX_PAGE_ROWS, label_filter, like_pattern, order_clause, own_card, page_rows
from .rpc import (ERR_NOT_FOUND, ERR_NOT_OWNED, ERR_OK, INVALID_PARAMS, RpcError, bool_param,
                  int_param, rpc_method, text_param)

# The columns a card list may be sorted by, by the names the program sends.
CARD_ORDER_COLUMNS = {"id": "id", "name": "fname", "sex": "sex", "birthday": "birthday",
                      "label": "label", "sexname": "sex", "birthdaystring": "birthday",
                      "labelname": "label"}


def card_record(row):
    return {"id": row["id"], "name": row["fname"], "sex": row["sex"],
            "birthday": row["birthday"], "comments": row["comments"], "label": row["label"]}


def card_order_columns(service, account):
    """The sortable columns, names in the order of the account's interface language."""
    columns = dict(CARD_ORDER_COLUMNS)
    columns["name"] = service.collations.order_by(service.store, account["login"], "fname")
    return columns


def account_cards(service, account, params):
    return service.store.execute(
        "SELECT * FROM cards WHERE login = ?"
        + order_clause(params, card_order_columns(service, account)),
        (account["login"],))


@rpc_method("cards_getCards")
def cards_get_cards(service, account, params):
    start = int_param(params, "frompos")
    limit = int_param(params, "limit")
    if start < 0 or limit < 1:
        raise RpcError(INVALID_PARAMS, "frompos and limit must make a page")
    limit = min(limit, MAX_PAGE_ROWS)
    where, args = [], []
    text = text_param(params, "qfilter")
    if text:
        where.append("fname LIKE ? ESCAPE '\\'")
        args.append(like_pattern(text))
    labels = label_filter(params)
    if labels is not None:
        where.append("label IN (%s)" % ",".join("?" * len(labels)))
        args.extend(labels)
    text_param(params, "adddata")
    where = ["login = ?"] + where
    args = [account["login"]] + args
    total, rows = page_rows(service.store, "*", "FROM cards", where, args,
                            order_clause(params, card_order_columns(service, account)),
                            start, limit)
    # The first letters of the names the list holds (on every page, under its text and label
    # filters), each read once: the index offers no letter of a card that the list leaves out.
    firsts = service.store.execute(
        "SELECT DISTINCT substr(ltrim(fname, ' ' || char(9, 10, 13)), 1, 1) AS first"
        " FROM cards WHERE " + " AND ".join(where),
        args)
    language = service.collations.language(account["login"])
    letters = sorted({row["first"].upper() for row in firsts if row["first"].strip()},
                     key=lambda letter: sort_key(letter, language))
    return {"errorcode": ERR_OK, "total": total,
            "cardslist": [card_record(row) for row in rows],
            "alphabet": "".join(letters)}


@rpc_method("cards_getCard")
def cards_get_card(service, account, params):
    card_id = int_param(params, "id")
    rows = service.store.execute("SELECT * FROM cards WHERE id = ? AND login = ?",
                                 (card_id, account["login"]))
    if not rows:
        return {"errorcode": ERR_NOT_OWNED, "total": 0, "cardslist": []}
    return {"errorcode": ERR_OK, "total": 1, "cardslist": [card_record(rows[0])]}


@rpc_method("cards_findCard")
def cards_find_card(service, account, params):
    """The first card that "fname" designates: "###" + letter + "***" the first whose name
    starts with it, "###" + id + "+++" that card, any other text the card of exactly that name,
    and the account's login (which the card table looks for after a login) the account's own
    card, its oldest; "pagenum" is its page (from 0) in the list as "orderfield" sorts it."""
    wanted = text_param(params, "fname")
    page_size = int_param(params, "pagesize") if "pagesize" in params else 0
    rows = account_cards(service, account, params)
    found = None
    if len(wanted) == 7 and wanted.startswith("###") and wanted.endswith("***"):
        letter = wanted[3].upper()
        found = next((i for i, row in enumerate(rows)
                      if row["fname"].strip().upper().startswith(letter)), None)
    elif len(wanted) > 6 and wanted.startswith("###") and wanted.endswith("+++"):
        try:
            card_id = int(wanted[3:-3], 10)
        except ValueError:
            card_id = None
        found = next((i for i, row in enumerate(rows) if row["id"] == card_id), None)
    else:
        found = next((i for i, row in enumerate(rows) if row["fname"] == wanted), None)
        if found is None and wanted == account["login"] and rows:
            own = min(row["id"] for row in rows)
            found = next(i for i, row in enumerate(rows) if row["id"] == own)
    if found is None:
        return {"errorcode": ERR_NOT_FOUND}
    return {"errorcode": ERR_OK, "retid": rows[found]["id"],
            "pagenum": found // page_size if page_size > 0 else 0}


def own_label(service, account, label_id, isexp):
    return bool(service.store.execute(
        "SELECT id FROM labels WHERE id = ? AND login = ? AND isexp = ?",
        (label_id, account["login"], 1 if isexp else 0)))


def card_fields(service, account, params, whole):
    """The columns a card's "fieldsarray" sets, checked; whole: every field must be there."""
    fields = params.get("fieldsarray")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fieldsarray must be an object")
    values = {}
    if "name" in fields or whole:
        name = text_param(fields, "name").strip()
        if not name:
            raise RpcError(INVALID_PARAMS, "a card needs a name")
        values["fname"] = name
    if "sex" in fields or whole:
        values["sex"] = int_param(fields, "sex") if "sex" in fields else 0
    if "birthday" in fields or whole:
        birthday = text_param(fields, "birthday")
        if birthday in ("", "0000-00-00"):
            birthday = ""
        else:
            if not re.fullmatch(r"[0-9]{4}-[0-9]{2}-[0-9]{2}", birthday):
                raise RpcError(INVALID_PARAMS, "birthday must be yyyy-MM-dd or empty")
            try:
                datetime.datetime.strptime(birthday, "%Y-%m-%d")
            except ValueError:
                raise RpcError(INVALID_PARAMS, "birthday must be a real date")
        values["birthday"] = birthday
    if "comments" in fields or whole:
        values["comments"] = text_param(fields, "comments")
    if "label" in fields or whole:
        label = int_param(fields, "label") if "label" in fields else 0
        if label != 0 and not own_label(service, account, label, False):
            return None
        values["label"] = label
    return values


@rpc_method("cards_addCard")
def cards_add_card(service, account, params):
    values = card_fields(service, account, params, True)
    if values is None:
        return ERR_NOT_OWNED
    names = sorted(values)
    service.store.execute(
        "INSERT INTO cards (login, %s) VALUES (?, %s)" % (", ".join(names),
                                                          ", ".join("?" * len(names))),
        (account["login"],) + tuple(values[name] for name in names))
    return ERR_OK


@rpc_method("cards_editCard")
def cards_edit_card(service, account, params):
    fields = params.get("fieldsarray")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fieldsarray must be an object")
    card_id = int_param(fields, "id")
    if not own_card(service, account, card_id):
        return ERR_NOT_OWNED
    values = card_fields(service, account, params, False)
    if values is None:
        return ERR_NOT_OWNED
    if values:
        names = sorted(values)  # column names from card_fields only, never from the request
        service.store.execute(
            "UPDATE cards SET %s WHERE id = ? AND login = ?"
            % ", ".join("%s = ?" % name for name in names),
            tuple(values[name] for name in names) + (card_id, account["login"]))
    return ERR_OK


@rpc_method("cards_deleteCard")
def cards_delete_card(service, account, params):
    card_id = int_param(params, "id")
    if not own_card(service, account, card_id):
        return ERR_NOT_OWNED
    service.store.execute("DELETE FROM cards WHERE id = ? AND login = ?",
                          (card_id, account["login"]))
    return ERR_OK


def label_fields(params):
    fields = params.get("fieldsarray")
    if not isinstance(fields, dict):
        raise RpcError(INVALID_PARAMS, "fieldsarray must be an object")
    name = text_param(fields, "name").strip()
    if not name:
        raise RpcError(INVALID_PARAMS, "a label needs a name")
    # The program writes the opaque ARGB value as a signed number; the RGB part is the colour.
    return fields, name, int_param(fields, "color") & 0xFFFFFF


@rpc_method("labels_getLabels")
def labels_get_labels(service, account, params):
    isexp = bool_param(params, "isexp")
    rows = service.store.execute(
        "SELECT id, name, color FROM labels WHERE login = ? AND isexp = ? ORDER BY name, id",
        (account["login"], 1 if isexp else 0))
    return {"errorcode": ERR_OK, "total": len(rows),
            "labellist": [{"id": row["id"], "name": row["name"], "color": row["color"]}
                          for row in rows]}


@rpc_method("labels_addLabel")
def labels_add_label(service, account, params):
    isexp = bool_param(params, "isexp")
    _, name, color = label_fields(params)
    service.store.execute("INSERT INTO labels (login, isexp, name, color) VALUES (?, ?, ?, ?)",
                          (account["login"], 1 if isexp else 0, name, color))
    return ERR_OK


@rpc_method("labels_editLabel")
def labels_edit_label(service, account, params):
    isexp = bool_param(params, "isexp")
    fields, name, color = label_fields(params)
    label_id = int_param(fields, "id")
    if not own_label(service, account, label_id, isexp):
        return ERR_NOT_OWNED
    service.store.execute("UPDATE labels SET name = ?, color = ? WHERE id = ? AND login = ?",
                          (name, color, label_id, account["login"]))
    return ERR_OK


@rpc_method("labels_deleteLabel")
def labels_delete_label(service, account, params):
    isexp = bool_param(params, "isexp")
    label_id = int_param(params, "id")
    if not own_label(service, account, label_id, isexp):
        return ERR_NOT_OWNED
    with service.store.lock, service.store.db:
        service.store.db.execute("DELETE FROM labels WHERE id = ? AND login = ?",
                                 (label_id, account["login"]))
        if not isexp:
            # Cards keep no label that is gone.
            service.store.db.execute("UPDATE cards SET label = 0 WHERE label = ? AND login = ?",
                                     (label_id, account["login"]))
    return ERR_OK
