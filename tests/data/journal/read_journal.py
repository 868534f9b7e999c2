#!/usr/bin/env python3
"""Decodes a scan journal ("tmpdata.tmp") independently of Qt and prints it as JSON.

The journal is a Qt data stream of version 15 (Qt 5.2), big-endian: a header of login (QString),
card id (qint32), name (QString), sex (qint32), birthday (QDate), chip id (QString), creation time
(QDateTime) and experiment type (qint32), then one QString per record until the end.
"""
import datetime
import json
import struct
import sys

JULIAN_DAY_OF_ORDINAL_ZERO = 1721425  # Julian day of 0001-01-01 minus one


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, count):
        if self.pos + count > len(self.data):
            raise EOFError("stream ends inside a field")
        chunk = self.data[self.pos:self.pos + count]
        self.pos += count
        return chunk

    def at_end(self):
        return self.pos >= len(self.data)

    def qint8(self):
        return struct.unpack(">b", self.take(1))[0]

    def qint32(self):
        return struct.unpack(">i", self.take(4))[0]

    def quint32(self):
        return struct.unpack(">I", self.take(4))[0]

    def qint64(self):
        return struct.unpack(">q", self.take(8))[0]

    def qstring(self):
        size = self.quint32()
        if size == 0xFFFFFFFF:
            return None
        if size % 2:
            raise ValueError("odd byte count of a string")
        return self.take(size).decode("utf-16-be")

    def qdate(self):
        julian = self.qint64()
        if julian == -(2 ** 63):
            return None
        return datetime.date.fromordinal(julian - JULIAN_DAY_OF_ORDINAL_ZERO)

    def qtime(self):
        msecs = self.quint32()
        if msecs == 0xFFFFFFFF:
            return None
        return msecs

    def qdatetime(self):
        date = self.qdate()
        msecs = self.qtime()
        zone_kind = self.qint8()
        if date is None or msecs is None:
            return None, zone_kind
        moment = datetime.datetime.combine(date, datetime.time()) + datetime.timedelta(milliseconds=msecs)
        return moment.isoformat(timespec="milliseconds"), zone_kind


def main():
    with open(sys.argv[1], "rb") as handle:
        reader = Reader(handle.read())
    result = {
        "login": reader.qstring(),
        "cardId": reader.qint32(),
        "name": reader.qstring(),
        "sex": reader.qint32(),
    }
    birthday = reader.qdate()
    result["birthday"] = birthday.isoformat() if birthday else None
    result["chipId"] = reader.qstring()
    result["created"], result["createdSpec"] = reader.qdatetime()
    result["type"] = reader.qint32()
    records = []
    while not reader.at_end():
        records.append(reader.qstring())
    result["records"] = records
    json.dump(result, sys.stdout, ensure_ascii=True)


if __name__ == "__main__":
    main()
