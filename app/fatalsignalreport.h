#pragma once

#include <QString>

#include <cstddef>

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

#ifdef Q_OS_UNIX
    // The two lines the handler writes, each its bytes and their count, with no terminating
    // zero: what it prints on standard error and what it adds to the debug log.
    struct Lines
    {
        char printed[512];
        size_t printedSize;
        char logged[512];
        size_t loggedSize;
    };
    // Fills in the lines for signal `number` ending `product` at `localSeconds` (seconds since
    // 1970-01-01 00:00 in the log's local time) and `milliseconds`: "<product> ends on signal 11
    // (SIGSEGV, segmentation fault)" and a line end on standard error, the same after the log's
    // time stamp ("yyyy-MM-dd hh:mm:ss:zzz") and '|' in the log. Writes nothing outside the
    // lines and reads nothing of them it did not write, allocates nothing and makes no call that
    // a signal handler may not make.
    static void buildLines(Lines *lines, const char *product, int number, long long localSeconds,
                           int milliseconds);
#endif
};
