/*
 * Reports a program-ending signal from a handler that allocates nothing and makes only signal-safe
 * calls. install stores the product name and puts onFatalSignal in front of each listed signal,
 * saving the earlier actions. setLogFile prepares the log path and the UTC offset beforehand. On a
 * signal, the handler has buildLines format both lines through LineWriter, prints one on standard
 * error and appends the other to the log, then restores the earlier action and lets the signal
 * take its course. Without POSIX signals, both public calls do nothing.
 */
#include "fatalsignalreport.h"

#include <QDateTime>
#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// Everything the handler reads is prepared beforehand: inside it only calls that are safe in a
// signal handler are made (clock_gettime, open, write, close, sigaction, raise).
char s_product[64] = "program";
// The log file's path: written into the buffer not in use, then published.
char s_logFiles[2][4096];
// The handler loads this once per signal; setLogFile fills the other buffer before switching the
// pointer, so the published path is not the one being rewritten.
std::atomic<const char *> s_logFile { nullptr };
// Seconds added to UTC for the log's local time, taken when setLogFile runs; later changes of
// offset are not followed.
std::atomic<long> s_utcOffset { 0 };
// Indexed by signal number: the action each signal had before install, which the handler puts
// back.
struct sigaction s_previous[NSIG];

constexpr int kSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTERM, SIGINT, SIGHUP };

const char *signalName(int number)
{
    switch (number) {
    case SIGSEGV:
        return "SIGSEGV, segmentation fault";
    case SIGBUS:
        return "SIGBUS, bus error";
    case SIGILL:
        return "SIGILL, illegal instruction";
    case SIGFPE:
        return "SIGFPE, arithmetic fault";
    case SIGABRT:
        return "SIGABRT, aborted";
    case SIGTERM:
        return "SIGTERM, told to terminate";
    case SIGINT:
        return "SIGINT, interrupted";
    case SIGHUP:
        return "SIGHUP, hang-up";
    default:
        return "unknown";
    }
}

// Appends to a buffer of a fixed size without allocation and without a terminating zero; what
// does not fit is cut, and the line end always fits.
struct LineWriter
{
    char *text;
    size_t capacity;
    size_t size = 0;

    void add(const char *part, size_t count)
    {
        // Stops one byte short of capacity, so endLine always has room: with a capacity of 512,
        // the text keeps at most 511 bytes.
        while (count > 0 && size + 1 < capacity) {
            text[size++] = *part++;
            --count;
        }
    }
    void add(const char *part)
    {
        size_t count = 0;
        while (part[count])
            ++count;
        add(part, count);
    }
    void addNumber(long long value, int width = 0)
    {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        // Negating in unsigned arithmetic gives the magnitude even for the lowest long long, whose
        // signed negation would overflow.
        unsigned long long rest = negative ? 0ull - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
        // Collects digits least significant first; the do-while makes zero print as "0".
        do {
            digits[count++] = char('0' + rest % 10);
            rest /= 10;
        } while (rest && count < int(sizeof digits));
        if (negative)
            add("-");
        // Zero padding goes after the sign, counted in digits: addNumber(7, 2) gives "07".
        for (int pad = count; pad < width; ++pad)
            add("0");
        while (count > 0)
            add(&digits[--count], 1);
    }
    void endLine()
    {
        if (size < capacity)
            text[size++] = '\n';
    }
};

// The log's time stamp, "yyyy-MM-dd hh:mm:ss:zzz".
void addTimeStamp(LineWriter &line, long long localSeconds, int milliseconds)
{
    // Floor division for times before 1970: -1 second gives days -1 and seconds 86399, that is
    // 1969-12-31 23:59:59.
    long long days = localSeconds / 86400;
    long long seconds = localSeconds % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Days since 1970-01-01 to the civil date (the proleptic Gregorian calendar).
    days += 719468;
    // After the shift, days count from 0000-03-01 in 400-year eras of 146097 days. For 0 seconds:
    // days 719468, era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, monthIndex 10, day 1,
    // month 1, year 1970.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March, so February and its leap day come last; indices 10 and 11 are
    // January and February, hence the year plus one.
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    line.addNumber(year, 4);
    line.add("-");
    line.addNumber(month, 2);
    line.add("-");
    line.addNumber(day, 2);
    line.add(" ");
    line.addNumber(seconds / 3600, 2);
    line.add(":");
    line.addNumber(seconds / 60 % 60, 2);
    line.add(":");
    line.addNumber(seconds % 60, 2);
    line.add(":");
    line.addNumber(milliseconds, 3);
}

// Continues after a partial write; gives up on an error or a zero result, since nothing can be
// reported from here.
void writeAll(int file, const char *text, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(file, text, size);
        if (written <= 0)
            return;
        text += written;
        size -= size_t(written);
    }
}

void onFatalSignal(int number, siginfo_t *info, void *)
{
    // The interrupted code may read errno, and the calls below may change it.
    const int savedErrno = errno;
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    FatalSignalReport::Lines lines;
    FatalSignalReport::buildLines(&lines, s_product, number, now.tv_sec + s_utcOffset.load(),
                                  int(now.tv_nsec / 1000000));
    writeAll(STDERR_FILENO, lines.printed, lines.printedSize);
    const char *logFile = s_logFile.load();
    if (logFile && logFile[0] != '\0') {
        // O_APPEND puts the line after what the logger wrote; O_CREAT makes the file when it is
        // missing.
        const int log = ::open(logFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (log >= 0) {
            writeAll(log, lines.logged, lines.loggedSize);
            ::close(log);
        }
    }

    // The signal takes its course as it would have without this handler.
    sigaction(number, &s_previous[number], nullptr);
    errno = savedErrno;
    // A positive si_code on these four signals marks a fault rather than a sent signal; returning
    // reruns the faulting instruction under the restored action.
    const bool fromFault = info && info->si_code > 0
        && (number == SIGSEGV || number == SIGBUS || number == SIGILL || number == SIGFPE);
    // A fault happens again when the instruction runs again; a sent signal is sent again.
    if (!fromFault)
        raise(number);
}

void copyInto(char *target, size_t capacity, const QByteArray &text)
{
    // Cuts to capacity - 1 bytes so the terminating zero always fits.
    const size_t size = qMin(capacity - 1, size_t(text.size()));
    std::memcpy(target, text.constData(), size);
    target[size] = '\0';
}

} // namespace

void FatalSignalReport::buildLines(Lines *lines, const char *product, int number,
                                   long long localSeconds, int milliseconds)
{
    LineWriter printed { lines->printed, sizeof lines->printed };
    printed.add(product);
    printed.add(" ends on signal ");
    printed.addNumber(number);
    printed.add(" (");
    printed.add(signalName(number));
    printed.add(")");
    // The log takes the message by its size: the buffer holds no terminating zero after it.
    const size_t messageSize = printed.size;
    printed.endLine();
    lines->printedSize = printed.size;

    // The log line is the time stamp, '|' and the message without its line end, so it ends with
    // exactly one line end.
    LineWriter logged { lines->logged, sizeof lines->logged };
    addTimeStamp(logged, localSeconds, milliseconds);
    logged.add("|");
    logged.add(lines->printed, messageSize);
    logged.endLine();
    lines->loggedSize = logged.size;
}

void FatalSignalReport::install(const QString &productName)
{
    // Converted once here, in the local 8-bit encoding; names longer than 63 bytes are cut.
    copyInto(s_product, sizeof s_product, productName.toLocal8Bit());
    struct sigaction action
    {
    };
    action.sa_sigaction = onFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_SIGINFO supplies the siginfo_t the handler uses to tell a fault from a sent signal.
    action.sa_flags = SA_SIGINFO;
    // Each earlier action goes into s_previous[number] for the handler to restore.
    for (const int number : kSignals)
        sigaction(number, &action, &s_previous[number]);
}

void FatalSignalReport::setLogFile(const QString &path)
{
    s_utcOffset = QDateTime::currentDateTime().offsetFromUtc();
    // Writes the buffer not currently published, then publishes it, so a handler running meanwhile
    // reads the complete old path.
    char *unused = s_logFile.load() == s_logFiles[0] ? s_logFiles[1] : s_logFiles[0];
    copyInto(unused, sizeof s_logFiles[0], QFile::encodeName(path));
    s_logFile = unused;
}

#else

void FatalSignalReport::install(const QString &) { }

void FatalSignalReport::setLogFile(const QString &) { }

#endif
