#pragma once

#include <QString>

class QDataStream;

// How one run of a script ended.
struct ScriptOutcome
{
    enum Ending : quint8 {
        Completed,
        Failed, // the script threw or did not parse
        TimedOut, // it ran longer than its time limit
        Stopped, // the user stopped it
        OutOfMemory, // the engine ended it for taking more memory than allowed
        EngineFailed // the engine could not be started, or ended for another reason
    };

    // The exit code of an engine process that ended for taking more memory than allowed.
    static constexpr int outOfMemoryExitCode = 86;
    // A run opens at most this many picture windows.
    static constexpr int maximumPicturesPerRun = 16;

    Ending ending = Completed;
    int line = 0; // of the error, counted from 1; 0 for a thrown value that is no error object
    QString error; // the error's name and message, the thrown value as text, or what failed
    // Picture windows the script asked for beyond the number one run may open.
    int picturesLeftOut = 0;
    // The engine process ended with the run, so what earlier runs kept in it is gone.
    bool engineEnded = false;
};

QDataStream &operator<<(QDataStream &stream, const ScriptOutcome &outcome);
QDataStream &operator>>(QDataStream &stream, ScriptOutcome &outcome);
