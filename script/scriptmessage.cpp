/*
 * Builds one wire frame.
 */
#include "script/scriptmessage.h"

#include <QtEndian>

QByteArray ScriptMessage::frame(Kind kind, const QByteArray &body)
{
    QByteArray frame(4, Qt::Uninitialized);
    // The length counts the kind byte: a 10-byte body gives 11.
    qToBigEndian<quint32>(quint32(body.size() + 1), frame.data());
    frame.append(char(kind));
    frame.append(body);
    return frame;
}
