#pragma once

#include <QByteArray>

// One message between the script window and its engine process. On the wire each is a frame: the
// length of the rest as a 32-bit big-endian number, the kind as one byte, then the body, written
// with QDataStream.
struct ScriptMessage
{
    enum Kind : quint8 {
        // To the engine.
        SetExperimentCount, // qint32 count: "lumivexs" gets that many undefined items
        SetExperiment, // qint32 index, then an experiment's tree as ScriptTree writes it
        SelectExperiment, // qint32 index: "lumivex" becomes that item of "lumivexs"
        Run, // QString program, qint32 time limit in milliseconds (0: none)
        Interrupt, // no body: stop the running script
        Acknowledge, // no body: the last output has been shown, send more
        // From the engine.
        Output, // a list of ScriptOutputItem
        Finished // a ScriptOutcome
    };

    Kind kind = Finished;
    QByteArray body;

    // The frame of a message.
    static QByteArray frame(Kind kind, const QByteArray &body = QByteArray());
};
