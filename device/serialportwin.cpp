/*
 * Implements a serial port on POSIX terminal devices behind a Qt-style interface. open maps the Qt
 * open mode to file access, opens the device non-blocking and exclusive, applies the stored line
 * settings as raw termios and flushes both queues. read and write loop over the non-blocking
 * descriptor and wait in poll: read without a limit, write up to the write time-out. Failures go
 * through setError, which keeps a system text and a Qt-style code; open clears the previous error
 * first.
 */
#include "serialportwin.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

speed_t speedOf(int baudRate)
{
    struct Speed
    {
        int rate;
        speed_t code;
    };
    static const Speed speeds[] = {
        { 1200, B1200 },       { 2400, B2400 },       { 4800, B4800 },       { 9600, B9600 },
        { 19200, B19200 },     { 38400, B38400 },     { 57600, B57600 },     { 115200, B115200 },
        { 230400, B230400 },   { 460800, B460800 },   { 500000, B500000 },   { 576000, B576000 },
        { 921600, B921600 },   { 1000000, B1000000 }, { 1152000, B1152000 }, { 1500000, B1500000 },
        { 2000000, B2000000 }, { 3000000, B3000000 },
    };
    for (const Speed &speed : speeds)
        if (speed.rate == baudRate)
            return speed.code;
    // B0 marks a rate that is not in the table, and applySettings refuses it with EINVAL. Only
    // these exact rates work, so 250000 fails.
    return B0;
}

tcflag_t characterSize(int dataBits)
{
    switch (dataBits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        // Any other value, 8 included, gives eight data bits.
        return CS8;
    }
}

} // namespace

SerialPortWin::SerialPortWin(QObject *parent)
    : QObject(parent)
{ }

SerialPortWin::~SerialPortWin() = default;

QString SerialPortWin::deviceFileName(const QString &portName)
{
    // A bare name such as ttyUSB0 becomes /dev/ttyUSB0; an absolute path is used as given.
    return portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
}

bool SerialPortWin::open(QIODevice::OpenMode mode)
{
    clearError();
    // Reopening closes the old descriptor first, so one object holds at most one.
    close();
    int access = O_RDWR;
    // A mode without the write bit gives read-only, even when neither bit is set. Write without
    // read gives write-only, and both bits keep read-write.
    if (!(mode & QIODevice::WriteOnly))
        access = O_RDONLY;
    else if (!(mode & QIODevice::ReadOnly))
        access = O_WRONLY;
    const QByteArray file = deviceFileName(m_portName).toLocal8Bit();
    // Non-blocking, so that neither a missing carrier nor a full output queue can hold the
    // thread beyond the write time-out.
    m_handle = ::open(file.constData(), access | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_handle < 0) {
        setError(-1);
        m_handle = -1;
        return false;
    }
    // Nobody else may open the port while we hold it.
    ::ioctl(m_handle, TIOCEXCL);
    // setError runs before ::close, so errno still gives the reason. A failed open leaves no
    // descriptor behind.
    if (!applySettings()) {
        setError(-1);
        ::close(m_handle);
        m_handle = -1;
        return false;
    }
    // Drops anything received or queued before the settings took effect.
    tcflush(m_handle, TCIOFLUSH);
    return true;
}

bool SerialPortWin::applySettings()
{
    termios settings {};
    if (tcgetattr(m_handle, &settings) != 0)
        return false;
    // cfmakeraw turns off echo, line editing and character translation. CLOCAL ignores the modem
    // lines, and CREAD enables the receiver.
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    const speed_t speed = speedOf(m_baudRate);
    if (speed == B0) {
        // errno is set here so that open's setError(-1) reports an invalid argument.
        errno = EINVAL;
        return false;
    }
    cfsetispeed(&settings, speed);
    cfsetospeed(&settings, speed);
    settings.c_cflag = (settings.c_cflag & ~CSIZE) | characterSize(m_dataBits);
    // The parity and software flow bits are cleared first, so only the settings chosen below
    // remain.
    settings.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    settings.c_iflag &= ~(INPCK | IXON | IXOFF | IXANY);
    switch (m_parity) {
    case EvenParity:
        settings.c_cflag |= PARENB;
        break;
    case OddParity:
        settings.c_cflag |= PARENB | PARODD;
        break;
    case SpaceParity:
        settings.c_cflag |= PARENB | CMSPAR;
        break;
    case MarkParity:
        settings.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    default:
        break;
    }
    // Input parity checking is turned on only together with parity.
    if (settings.c_cflag & PARENB)
        settings.c_iflag |= INPCK;
    // termios knows no one and a half stop bits; two keep the receiver in step as well.
    if (m_stopBits == TwoStop || m_stopBits == OneAndHalfStop)
        settings.c_cflag |= CSTOPB;
    else
        settings.c_cflag &= ~CSTOPB;
    settings.c_cflag &= ~CRTSCTS;
    if (m_flowControl == HardwareControl)
        settings.c_cflag |= CRTSCTS;
    else if (m_flowControl == SoftwareControl)
        settings.c_iflag |= IXON | IXOFF;
    // With VMIN and VTIME at 0, a read returns at once with whatever is queued; read below relies
    // on this to loop and poll.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    return tcsetattr(m_handle, TCSANOW, &settings) == 0;
}

void SerialPortWin::close()
{
    if (m_handle < 0)
        return;
    ::close(m_handle);
    m_handle = -1;
}

// Waits until count bytes have arrived, with no time-out. On a failure it returns 0 even if some
// bytes were already copied into data.
qint64 SerialPortWin::read(char *data, qint64 count)
{
    if (m_handle < 0) {
        setError(EBADF);
        return 0;
    }
    qint64 done = 0;
    while (done < count) {
        // A result of 0, which means nothing is queued, falls through to the poll just as EAGAIN
        // does.
        const ssize_t got = ::read(m_handle, data + done, size_t(count - done));
        if (got > 0) {
            done += got;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno != EAGAIN) {
            setError(-1);
            return 0;
        }
        // Asked for more than was queued: wait for the rest as a blocking read would.
        pollfd wait { m_handle, POLLIN, 0 };
        // An infinite poll: a missing byte waits until it arrives or the device hangs up or fails.
        if (::poll(&wait, 1, -1) < 0 && errno != EINTR) {
            setError(-1);
            return 0;
        }
        // A hang-up or error ends the read with EIO, which maps to ResourceError.
        if (wait.revents & (POLLHUP | POLLERR | POLLNVAL)) {
            setError(EIO);
            return 0;
        }
    }
    return done;
}

// Unlike read, write keeps a partial count: on a time-out or a poll failure it returns the bytes
// sent so far.
qint64 SerialPortWin::write(const char *data, qint64 count)
{
    if (m_handle < 0) {
        setError(EBADF);
        return 0;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 done = 0;
    while (done < count) {
        const ssize_t sent = ::write(m_handle, data + done, size_t(count - done));
        if (sent > 0) {
            done += sent;
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && errno != EAGAIN) {
            setError(-1);
            return 0;
        }
        // The time-out runs from the start of the call. With 1000 ms allowed and 700 ms spent, the
        // next poll waits at most 300 ms.
        const qint64 left = m_writeTimeout - elapsed.elapsed();
        if (left <= 0) {
            setError(ETIMEDOUT);
            return done;
        }
        pollfd wait { m_handle, POLLOUT, 0 };
        // poll running out of time is not an error; the loop tries again and then finds no time
        // left.
        if (::poll(&wait, 1, int(left)) < 0 && errno != EINTR) {
            setError(-1);
            return done;
        }
    }
    return done;
}

qint64 SerialPortWin::bytesAvailable()
{
    int queued = 0;
    // TIOCINQ gives the bytes the driver has received that have not yet been read.
    if (m_handle < 0 || ::ioctl(m_handle, TIOCINQ, &queued) != 0) {
        setError(m_handle < 0 ? EBADF : -1);
        return 0;
    }
    return queued;
}

int SerialPortWin::pinoutSignals()
{
    if (m_handle < 0) {
        setError(EBADF);
        return 0;
    }
    int lines = 0;
    if (::ioctl(m_handle, TIOCMGET, &lines) != 0) {
        const int failure = errno;
        // Only ENOTTY and EINVAL are taken to mean the device has no modem lines; any other
        // failure is reported.
        if (failure != ENOTTY && failure != EINVAL) {
            setError(failure);
            return 0;
        }
        // A port without modem lines (a pseudo-terminal): it is usable while its other end is.
        pollfd check { m_handle, 0, 0 };
        // Even with no events asked for, poll reports POLLHUP and POLLERR.
        if (::poll(&check, 1, 0) > 0 && (check.revents & (POLLHUP | POLLERR | POLLNVAL)))
            setError(EIO);
        // No signals are returned either way; only the error shows whether the other end is gone.
        return 0;
    }
    int signalBits = 0;
    if (lines & TIOCM_CTS)
        signalBits |= ClearToSendSignal;
    if (lines & TIOCM_DSR)
        signalBits |= DataSetReadySignal;
    if (lines & TIOCM_RNG)
        signalBits |= RingIndicatorSignal;
    if (lines & TIOCM_CAR)
        signalBits |= DataCarrierDetectSignal;
    if (lines & TIOCM_DTR)
        signalBits |= DataTerminalReadySignal;
    if (lines & TIOCM_RTS)
        signalBits |= RequestToSendSignal;
    return signalBits;
}

bool SerialPortWin::isDataTerminalReady()
{
    return pinoutSignals() & DataTerminalReadySignal;
}

void SerialPortWin::clearError()
{
    m_errorCode = NoError;
    m_errorText.clear();
}

void SerialPortWin::setError(int number)
{
    // -1 means take the current errno, so this must run before anything else can change errno.
    if (number == -1)
        number = errno;
    m_errorText = systemErrorText(number);
    m_errorCode = errorCode(number);
}

int SerialPortWin::errorCode(int number)
{
    switch (number) {
    // EAGAIN and EINTR count as no error: the code is cleared but their system text is kept.
    case 0:
    case EAGAIN:
    case EINTR:
        return NoError;
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        return DeviceNotFoundError;
    case EACCES:
    case EPERM:
    case EBUSY:
        return PermissionError;
    case EBADF:
    case EIO:
    case ECANCELED:
        return ResourceError;
    case EINVAL:
    case ENOTTY:
        return UnsupportedOperationError;
    case ETIMEDOUT:
        return TimeoutError;
    default:
        return UnknownError;
    }
}

QString SerialPortWin::systemErrorText(int number)
{
    QString text;
    // The system has a text only for the numbers it names.
    if (strerrorname_np(number)) {
        char buffer[256] = {};
        // The GNU strerror_r returns a pointer, which may point to its own text rather than to
        // buffer.
        text = QString::fromLocal8Bit(strerror_r(number, buffer, sizeof buffer));
    }
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    if (text.isEmpty())
        text = QStringLiteral("Unknown error 0x%1.").arg(uint(number), 8, 16, QLatin1Char('0'));
    return text;
}
