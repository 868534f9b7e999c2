#pragma once

#include <QString>

// Says on standard error, and in the debug log once it is open, that the program ends on a
// signal: a crash (segmentation fault, bus error, illegal instruction, arithmetic fault, abort)
// or being told to stop (terminate, interrupt, hang-up), which would otherwise end it without a
// word. The signal then takes its course as before (a handler installed earlier, such as a
// sanitizer's, runs next). Only on systems with POSIX signals; elsewhere nothing happens.
class FatalSignalReport
{
public:
    // Installs the handlers; call once, first thing in the program's run.
    static void install(const QString &productName);
    // The debug log the line also goes to; an empty path stops that.
    static void setLogFile(const QString &path);
};
