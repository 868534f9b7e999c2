#pragma once

#include <QString>

class QByteArray;

// The bytes of a protocol frame for the log: "[0x45, 0x00, 0xab]"; "[]" for none.
QString hexDump(const char *bytes, int count);
QString hexDump(const QByteArray &bytes);
