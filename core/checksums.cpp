#include "core/checksums.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QThread>

int xorChecksum(const char *bytes, int count)
{
    if (!bytes)
        return 0;
    unsigned char sum = 0;
    for (int i = 0; i < count; ++i)
        sum ^= static_cast<unsigned char>(bytes[i]);
    return sum;
}

QString passwordHash(const QString &password)
{
#ifdef Q_OS_WIN
    QByteArray bytes = password.toLocal8Bit();
#else
    // UTF-8 whatever the process locale says, so that a login works under a "C" locale too.
    QByteArray bytes = password.toUtf8();
#endif
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString platformName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("win");
#else
    return QSysInfo::kernelType();
#endif
}

void waitProcessingEvents(int ms)
{
    const qint64 limit = qMax(ms, 0); // a negative time counts as 0: one pass at least
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() <= limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void processEventsBriefly()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(1);
    QThread::yieldCurrentThread();
}
