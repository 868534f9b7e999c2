#pragma once

#include <QtGlobal>

// Keeps the engine process within its memory: a watchdog thread reads the process's resident size
// a hundred times a second and ends the process when it is above the limit, and an allocation
// that fails ends it too, both with ScriptOutcome::outOfMemoryExitCode. When the system runs short
// of memory, its out-of-memory killer takes this process before any other.
class ScriptMemoryGuard
{
public:
    static void start(qint64 limitBytes);
};
