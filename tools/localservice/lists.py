"""What the lists of cards and experiments share: sort columns from an allow-list, label
filters read as integers, name filters as LIKE patterns (no request text becomes SQL), date
filters, and one page read at a time; and the three lists of experiments (of a card, the last of
the account, those other users sent). The experiment lists are newest first unless the program
asks for another order, and hold only experiments with a result or on the way to one: a scan
begun online and never sent for analysis (cancelled, or started over) is not listed."""

import datetime
import json
import re

from .rpc import (ERR_NOT_FOUND, ERR_OK, INT_MAX, INVALID_PARAMS, RpcError, checked_int,
                  int_param, rpc_method, text_param)

# At most this many ids in a label filter, and rows in one page.
MAX_FILTER_IDS = 1000
MAX_PAGE_ROWS = 1000000


def order_clause(params, columns, tie="id", default=None):
    """ORDER BY of "orderfield" ("column|order", order 1 descending), from the allow-list only;
    ties keep the order of the tie column, and an empty field gives the default order (the tie
    column's when there is none)."""
    field = text_param(params, "orderfield")
    if not field:
        return " ORDER BY " + (default or tie)
    column, _, order = field.partition("|")
    if column not in columns or order not in ("", "0", "1"):
        raise RpcError(INVALID_PARAMS, "orderfield names no sortable column")
    return " ORDER BY %s %s, %s" % (columns[column], "DESC" if order == "1" else "ASC", tie)


def label_filter(params, name="qlabelfilter"):
    """The label ids of the filter parameter ("-1" for all), each read as an integer."""
    text = text_param(params, name).strip()
    if not text:
        return None
    parts = text.split(",")
    if len(parts) > MAX_FILTER_IDS:
        raise RpcError(INVALID_PARAMS, "%s holds too many ids" % name)
    ids = [checked_int(part, name) for part in parts]
    if -1 in ids:
        return None
    return ids


def like_pattern(text):
    """A LIKE pattern (escape character "\\") that finds the text anywhere, wildcards taken
    literally."""
    return "%" + text.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_") + "%"


def page_rows(store, columns, source, where, args, order, start, limit, count_source=None):
    """The total of the selected rows (counted in count_source when given: the source without
    what the condition does not read) and the rows start..start + limit of the order."""
    condition = " AND ".join(where) if where else "1"
    total = store.execute("SELECT COUNT(*) %s WHERE %s" % (count_source or source, condition),
                          args)[0][0]
    rows = store.execute("SELECT %s %s WHERE %s%s LIMIT ? OFFSET ?"
                         % (columns, source, condition, order), list(args) + [limit, start])
    return total, rows


# --- dates ------------------------------------------------------------------------------------

YMD_FILTER = re.compile(r"^(\d{4})\|(\d{2})\|(\d{2})\|([+-])(\d{2}):(\d{2})$")
# A range of whole days "yyyy|MM|dd|yyyy|MM|dd|+hh:mm", both days included, in the local time of
# the offset (the value series asks so).
YMD_RANGE = re.compile(
    r"^(\d{4})\|(\d{2})\|(\d{2})\|(\d{4})\|(\d{2})\|(\d{2})\|([+-])(\d{2}):(\d{2})$")


def ymd_range(params):
    """The span of "ymdfilter" ("YYYY|MM|DD|+hh:mm": a year with month and day 0, a month with
    day 0, or a day, in the local time of that offset) as epoch seconds [start, end); None for
    an empty filter."""
    text = text_param(params, "ymdfilter")
    if not text:
        return None
    match = YMD_FILTER.match(text)
    if not match:
        raise RpcError(INVALID_PARAMS, "ymdfilter must read YYYY|MM|DD|+hh:mm")
    year, month, day = int(match.group(1)), int(match.group(2)), int(match.group(3))
    minutes = int(match.group(5)) * 60 + int(match.group(6))
    offset = datetime.timedelta(minutes=-minutes if match.group(4) == "-" else minutes)
    try:
        zone = datetime.timezone(offset)
        if month == 0:
            if day != 0:
                raise ValueError("a day without a month")
            start = datetime.datetime(year, 1, 1, tzinfo=zone)
            end = datetime.datetime(year + 1, 1, 1, tzinfo=zone) if year < 9999 else None
        elif day == 0:
            start = datetime.datetime(year, month, 1, tzinfo=zone)
            end = datetime.datetime(year + month // 12, month % 12 + 1, 1, tzinfo=zone)
        else:
            start = datetime.datetime(year, month, day, tzinfo=zone)
            end = start + datetime.timedelta(days=1)
    except (ValueError, OverflowError):
        raise RpcError(INVALID_PARAMS, "ymdfilter names no date")
    return int(start.timestamp()), int(end.timestamp()) if end else INT_MAX + 1


def ymd_span(params):
    """Epoch seconds from the first day's start to the end of the last day, or None."""
    text = text_param(params, "ymdfilter")
    if not text:
        return None
    match = YMD_RANGE.match(text)
    if not match:
        raise RpcError(INVALID_PARAMS, "ymdfilter must read yyyy|MM|dd|yyyy|MM|dd|+hh:mm")
    numbers = [int(match.group(i)) for i in range(1, 7)]
    minutes = int(match.group(8)) * 60 + int(match.group(9))
    zone = datetime.timezone(datetime.timedelta(
        minutes=-minutes if match.group(7) == "-" else minutes))
    try:
        begin = datetime.datetime(*numbers[:3], tzinfo=zone)
        end = datetime.datetime(*numbers[3:], tzinfo=zone) + datetime.timedelta(days=1)
    except (ValueError, OverflowError):
        raise RpcError(INVALID_PARAMS, "ymdfilter names no date")
    return int(begin.timestamp()), int(end.timestamp())


def exp_types_of(params):
    """The types of "typefilter": two decimal digits each above 2000 (types 2 and 4: 2402 or
    2204), a number below 2000 one type, -1 or none all."""
    if "typefilter" not in params:
        return None
    value = int_param(params, "typefilter")
    if value == -1:
        return None
    if 0 <= value < 2000:
        return [value]
    if value < 2000:
        raise RpcError(INVALID_PARAMS, "typefilter names no type")
    types, rest = [], value - 2000
    while rest > 0:
        types.append(rest % 100)
        rest //= 100
    return types


# --- experiment lists -------------------------------------------------------------------------

# The columns an experiment list may be sorted by, by the names the program sends.
EXP_ORDER_COLUMNS = {"id": "e.id", "dt": "e.created", "createdlength": "e.created",
                     "name": "c.fname", "fromlogin": "fromlogin"}
# Without a sort column the most recent experiments come first (the later one of the same
# second first): the list of the last scans is the account's most recent ones.
EXP_NEWEST_FIRST = "e.created DESC, e.id DESC"
# The experiments with a result or on the way to one (store.listed_condition), as the store keeps
# that state: the lists' indexes hold it.
EXP_LISTED = "e.listed = 1"


def exp_record(row, person, fromlogin):
    record = {"id": row["id"], "exptype": row["exptype"], "dt": row["created"] or 0,
              "length": row["explength"] or 0, "comments": row["comments"] or "",
              "expdata": row["listdata"], "label": row["label"]}
    if person:
        record.update({"cardid": row["cardid"], "name": row["fname"] or "",
                       "sex": row["sex"] or 0, "birthday": row["birthday"] or "",
                       "fromlogin": fromlogin})
    return record


def exp_list(service, params, where, args, person, received=False):
    """A page of the account's experiments (or of those sent to it) with the filters every
    experiment list takes; only that page is read."""
    # The list pages ask for a page; the value series asks for the whole list (no or a zero limit).
    start = int_param(params, "frompos") if "frompos" in params else 0
    limit = int_param(params, "limit") if "limit" in params else 0
    if start < 0:
        raise RpcError(INVALID_PARAMS, "frompos must not be negative")
    limit = MAX_PAGE_ROWS if limit <= 0 else min(limit, MAX_PAGE_ROWS)
    where, args = list(where) + [EXP_LISTED], list(args)
    types = exp_types_of(params)
    if types is not None:
        where.append("e.exptype IN (%s)" % ",".join("?" * len(types)))
        args.extend(types)
    # One day, month or year ("YYYY|MM|DD|+hh:mm"), or a span of days.
    span = ymd_span(params) if YMD_RANGE.match(text_param(params, "ymdfilter")) \
        else ymd_range(params)
    if span is not None:
        where.append("e.created >= ? AND e.created < ?")
        args.extend(span)
    labels = label_filter(params, "labelfilter")
    if labels is not None:
        where.append("e.label IN (%s)" % ",".join("?" * len(labels)))
        args.extend(labels)
    # The lists that name the person can be filtered by the name.
    named = person and name_filter(params, where, args)
    if received:
        source = "FROM received r JOIN experiments e ON e.id = r.expid"
        fromlogin = "r.fromlogin"
    else:
        source = "FROM experiments e"
        fromlogin = "''"
    # An experiment has one card at most: without a name filter the list is counted without the
    # cards. A page's experiments are found by their ids first and then read with their cards,
    # so that the rows passed over on the way cost an index entry each: the lists' indexes hold
    # what the orders by id or date and the filters other than type and label read, and the
    # cards drop out of that query unless the order or a filter names them.
    with_cards = source + " LEFT JOIN cards c ON c.id = e.cardid"
    total, found = page_rows(
        service.store, "e.id, %s AS fromlogin" % fromlogin, with_cards, where, args,
        order_clause(params, EXP_ORDER_COLUMNS, "e.id", EXP_NEWEST_FIRST), start, limit,
        count_source=with_cards if named else source)
    rows = {row["id"]: row for row in service.store.execute(
        "SELECT e.id, e.exptype, e.created, e.explength, e.comments, e.listdata, e.label,"
        " e.cardid, c.fname, c.sex, c.birthday FROM experiments e"
        " LEFT JOIN cards c ON c.id = e.cardid WHERE e.id IN (SELECT value FROM json_each(?))",
        (json.dumps([row["id"] for row in found]),))}
    # One deleted meanwhile is left out.
    return {"errorcode": ERR_OK, "total": total,
            "explist": [exp_record(rows[row["id"]], person, row["fromlogin"])
                        for row in found if row["id"] in rows]}


def name_filter(params, where, args):
    """Adds the filter by the card's name ("qfilter", c.fname) where there is one; whether it
    did."""
    text = text_param(params, "qfilter")
    text_param(params, "adddata")
    if text:
        where.append("c.fname LIKE ? ESCAPE '\\'")
        args.append(like_pattern(text))
    return bool(text)


def own_card(service, account, card_id):
    """Whether the card exists and belongs to the account; another account's card is answered
    like one that does not exist."""
    return bool(service.store.execute("SELECT id FROM cards WHERE id = ? AND login = ?",
                                      (card_id, account["login"])))


@rpc_method("exp_getExpList")
def exp_get_exp_list(service, account, params):
    card_id = int_param(params, "cardid")
    if not own_card(service, account, card_id):
        return {"errorcode": ERR_NOT_FOUND, "total": 0, "explist": []}
    return exp_list(service, params, ["e.login = ?", "e.cardid = ?"],
                    [account["login"], card_id], False)


@rpc_method("exp_getLastExpList")
def exp_get_last_exp_list(service, account, params):
    return exp_list(service, params, ["e.login = ?"], [account["login"]], True)


@rpc_method("exp_getReceivedExpList")
def exp_get_received_exp_list(service, account, params):
    return exp_list(service, params, ["r.login = ?"], [account["login"]], True, received=True)
