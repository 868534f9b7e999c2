#pragma once

#include "script/scriptmessage.h"

// Cuts the bytes that arrive from the other side into messages. A frame longer than the bound,
// empty or of an unknown kind breaks the channel: nothing more is read from it.
class ScriptMessageReader
{
public:
    explicit ScriptMessageReader(qint64 maximumFrame);

    void append(const QByteArray &bytes);
    // The next whole message, if one has arrived.
    bool next(ScriptMessage *message);
    bool isBroken() const { return m_broken; }

private:
    qint64 m_maximumFrame;
    QByteArray m_buffer;
    int m_offset = 0;
    bool m_broken = false;
};
