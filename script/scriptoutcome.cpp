/*
 * Puts an outcome on a stream as ending, line, error text and picture count. engineEnded is not
 * written and always reads back false.
 */
#include "script/scriptoutcome.h"

#include <QDataStream>

QDataStream &operator<<(QDataStream &stream, const ScriptOutcome &outcome)
{
    return stream << quint8(outcome.ending) << qint32(outcome.line) << outcome.error
                  << qint32(outcome.picturesLeftOut);
}

QDataStream &operator>>(QDataStream &stream, ScriptOutcome &outcome)
{
    quint8 ending = 0;
    qint32 line = 0;
    qint32 picturesLeftOut = 0;
    stream >> ending >> line >> outcome.error >> picturesLeftOut;
    // An unknown ending marks the stream corrupt, though the fields are still filled.
    if (ending > ScriptOutcome::EngineFailed)
        stream.setStatus(QDataStream::ReadCorruptData);
    outcome.ending = ScriptOutcome::Ending(ending);
    outcome.line = line;
    outcome.picturesLeftOut = picturesLeftOut;
    outcome.engineEnded = false;
    return stream;
}
