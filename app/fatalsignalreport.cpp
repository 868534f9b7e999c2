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
std::atomic<const char *> s_logFile { nullptr };
std::atomic<long> s_utcOffset { 0 };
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

// A bounded text buffer filled without allocation.
struct Line
{
    char text[512];
    size_t size = 0;

    void add(const char *part)
    {
        while (*part && size < sizeof text - 1)
            text[size++] = *part++;
    }
    void addNumber(long long value, int width = 0)
    {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        unsigned long long rest = negative ? 0ull - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
        do {
            digits[count++] = char('0' + rest % 10);
            rest /= 10;
        } while (rest && count < int(sizeof digits));
        if (negative)
            add("-");
        for (int pad = count; pad < width; ++pad)
            add("0");
        while (count > 0 && size < sizeof text - 1)
            text[size++] = digits[--count];
    }
};

// The log's time stamp, "yyyy-MM-dd hh:mm:ss:zzz", in the local time of the last setLogFile().
void addTimeStamp(Line &line)
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long local = now.tv_sec + s_utcOffset.load();
    long long days = local / 86400;
    long long seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Days since 1970-01-01 to the civil date (the proleptic Gregorian calendar).
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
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
    line.addNumber(now.tv_nsec / 1000000, 3);
}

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
    const int savedErrno = errno;
    Line message;
    message.add(s_product);
    message.add(" ends on signal ");
    message.addNumber(number);
    message.add(" (");
    message.add(signalName(number));
    message.add(")");

    Line printed = message;
    printed.add("\n");
    writeAll(STDERR_FILENO, printed.text, printed.size);
    const char *logFile = s_logFile.load();
    if (logFile && logFile[0] != '\0') {
        const int log = ::open(logFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (log >= 0) {
            Line logged;
            addTimeStamp(logged);
            logged.add("|");
            logged.add(message.text);
            logged.add("\n");
            writeAll(log, logged.text, logged.size);
            ::close(log);
        }
    }

    // The signal takes its course as it would have without this handler.
    sigaction(number, &s_previous[number], nullptr);
    errno = savedErrno;
    const bool fromFault = info && info->si_code > 0
        && (number == SIGSEGV || number == SIGBUS || number == SIGILL || number == SIGFPE);
    // A fault happens again when the instruction runs again; a sent signal is sent again.
    if (!fromFault)
        raise(number);
}

void copyInto(char *target, size_t capacity, const QByteArray &text)
{
    const size_t size = qMin(capacity - 1, size_t(text.size()));
    std::memcpy(target, text.constData(), size);
    target[size] = '\0';
}

} // namespace

void FatalSignalReport::install(const QString &productName)
{
    copyInto(s_product, sizeof s_product, productName.toLocal8Bit());
    struct sigaction action
    {
    };
    action.sa_sigaction = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    for (const int number : kSignals)
        sigaction(number, &action, &s_previous[number]);
}

void FatalSignalReport::setLogFile(const QString &path)
{
    s_utcOffset = QDateTime::currentDateTime().offsetFromUtc();
    char *unused = s_logFile.load() == s_logFiles[0] ? s_logFiles[1] : s_logFiles[0];
    copyInto(unused, sizeof s_logFiles[0], QFile::encodeName(path));
    s_logFile = unused;
}

#else

void FatalSignalReport::install(const QString &) { }

void FatalSignalReport::setLogFile(const QString &) { }

#endif
