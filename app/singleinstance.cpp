#include "singleinstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// A message is its UTF-8 length as a 32-bit big-endian number and the bytes; the receiver
// confirms each whole message with this byte.
constexpr char kAck = '\x06';
constexpr int kHeaderSize = 4;
// A socket path must fit the system's address structure (108 bytes with the closing zero).
constexpr int kMaxSocketPath = 107;

QByteArray userKey()
{
#ifdef Q_OS_UNIX
    return QByteArray::number(quint64(::geteuid()));
#else
    return qgetenv("USERNAME");
#endif
}

// The user's private folder for the lock and the socket; the temporary folder when the system
// offers none.
QString runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

// The name shared by the lock and the socket of an id. The user is part of it, so that instances
// of different users never meet, even where both fall back to the shared temporary folder.
QString baseNameOf(const QString &id)
{
    const QByteArray key =
        QCryptographicHash::hash(id.toUtf8() + '\0' + userKey(), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return QStringLiteral("lumivex-") + QString::fromLatin1(key);
}

bool fromSameUser(QLocalSocket *socket)
{
#ifdef Q_OS_LINUX
    struct ucred credentials;
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size)
        != 0)
        return false;
    return credentials.uid == ::geteuid();
#else
    // Elsewhere the socket's own access rights admit only its owner.
    Q_UNUSED(socket)
    return true;
#endif
}

} // namespace

QString SingleInstance::lockFilePath(const QString &id)
{
    return runtimeFolder() + QLatin1Char('/') + baseNameOf(id) + QLatin1String(".lock");
}

QString SingleInstance::serverName(const QString &id)
{
    const QString baseName = baseNameOf(id);
    const QString socketPath =
        runtimeFolder() + QLatin1Char('/') + baseName + QLatin1String(".socket");
    return QFile::encodeName(socketPath).size() <= kMaxSocketPath ? socketPath : baseName;
}

SingleInstance::SingleInstance(const QString &id, int &argc, char **argv)
    : m_app(std::make_unique<QApplication>(argc, argv))
    , m_serverName(serverName(id))
{
    // The lock decides which start is the first one. A lock whose process no longer runs is
    // stale and taken over; its age alone never makes it stale.
    m_lock = std::make_unique<QLockFile>(lockFilePath(id));
    m_lock->setStaleLockTime(0);
    takeOver();

    connect(this, &SingleInstance::messageReceived, this, [this] {
        if (m_activateOnMessage)
            activateWindow();
    });
}

SingleInstance::~SingleInstance()
{
    // The server and its connections go before the application object.
    delete m_server;
    m_server = nullptr;
    m_lock.reset();
}

qint64 SingleInstance::primaryProcessId() const
{
    if (isPrimary())
        return QCoreApplication::applicationPid();
    qint64 pid = 0;
    QString host;
    QString application;
    return m_lock->getLockInfo(&pid, &host, &application) ? pid : 0;
}

bool SingleInstance::takeOver()
{
    if (isPrimary())
        return true;
    if (!m_lock->tryLock(0))
        return false;
    listen();
    return true;
}

void SingleInstance::release()
{
    delete m_server;
    m_server = nullptr;
    m_lock->unlock();
}

void SingleInstance::listen()
{
    // A socket file left by a crashed first instance would refuse the new server.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName))
        qWarning("Single instance: cannot listen on %s: %s", qPrintable(m_serverName),
                 qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

bool SingleInstance::sendMessage(const QString &message, int timeout)
{
    if (isPrimary())
        return false;
    const QByteArray payload = message.toUtf8();
    if (payload.size() > maxMessageSize)
        return false;

    QElapsedTimer clock;
    clock.start();
    const auto remaining = [&] { return int(qMax<qint64>(0, timeout - clock.elapsed())); };

    // The first instance may hold the lock a moment before it listens, or be ending: try again
    // until the time is up, and take its place once its lock is free.
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(remaining()))
            break;
        socket.abort();
        if (takeOver() || remaining() <= 0)
            return false;
        QThread::msleep(20);
    }

    QByteArray frame(kHeaderSize, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    frame += payload;
    socket.write(frame);
    bool confirmed = true;
    while (confirmed && socket.bytesToWrite() > 0)
        confirmed = remaining() > 0 && socket.waitForBytesWritten(remaining());
    while (confirmed && socket.bytesAvailable() < 1)
        confirmed = remaining() > 0 && socket.waitForReadyRead(remaining());
    confirmed = confirmed && socket.read(1) == QByteArray(1, kAck);
    socket.disconnectFromServer();
    if (confirmed)
        return true;
    // The first instance went away (or hangs) without taking the message: once its lock is
    // free this start is the first one, rather than one that later starts cannot reach.
    while (!takeOver() && remaining() > 0)
        QThread::msleep(20);
    return false;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!fromSameUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessages(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            readMessages(socket);
    }
}

void SingleInstance::readMessages(QLocalSocket *socket)
{
    QPointer<QLocalSocket> guard(socket);
    while (guard && socket->bytesAvailable() >= kHeaderSize) {
        QByteArray header = socket->peek(kHeaderSize);
        const quint32 size = qFromBigEndian<quint32>(header.constData());
        if (size > quint32(maxMessageSize)) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < kHeaderSize + qint64(size))
            return;
        socket->skip(kHeaderSize);
        const QString message = QString::fromUtf8(socket->read(size));
        // Confirmed before anyone handles it: a handler may open windows and take its time.
        socket->write(&kAck, 1);
        socket->flush();
        emit messageReceived(message);
    }
}

void SingleInstance::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_window = window;
    m_activateOnMessage = activateOnMessage;
}

void SingleInstance::activateWindow()
{
    if (!m_window)
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
