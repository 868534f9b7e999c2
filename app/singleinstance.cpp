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
#include <sys/stat.h>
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

// The user's private folder for the lock and the socket, or empty with the reason in why. In the
// shared temporary folder another user could take the names first, or reach the socket; so
// without a private folder there is none, and the program runs alone.
QString runtimeFolder(QString *why = nullptr)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    QString reason;
    struct stat info;
    if (folder.isEmpty())
        reason = QStringLiteral("XDG_RUNTIME_DIR is not set");
    else if (!folder.startsWith('/'))
        reason = QStringLiteral("XDG_RUNTIME_DIR is not an absolute path");
    else if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        reason = QStringLiteral("XDG_RUNTIME_DIR is not a folder");
    else if (info.st_uid != ::geteuid())
        reason = QStringLiteral("XDG_RUNTIME_DIR belongs to another user");
    else if ((info.st_mode & 07777) != 0700)
        reason = QStringLiteral("XDG_RUNTIME_DIR is open to other users (mode %1, not 700)")
                     .arg(info.st_mode & 07777, 0, 8);
    if (!reason.isEmpty()) {
        if (why)
            *why = folder.isEmpty()
                ? reason
                : reason + QStringLiteral(" (") + QFile::decodeName(folder) + QLatin1Char(')');
        return QString();
    }
    return QFile::decodeName(folder);
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() && why)
        *why = QStringLiteral("the system names no private runtime folder");
    return folder;
#endif
}

// The name shared by the lock and the socket of an id. The user is part of it, so that instances
// of different users never meet.
QString baseNameOf(const QString &id)
{
    const QByteArray key =
        QCryptographicHash::hash(id.toUtf8() + '\0' + userKey(), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return QStringLiteral("lumivex-") + QString::fromLatin1(key);
}

// The user id of the process at the other end of a local connection; false when unknown.
bool peerIsSameUser(const QLocalSocket &socket)
{
#ifdef Q_OS_LINUX
    struct ucred credentials;
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size)
        != 0)
        return false;
    return credentials.uid == ::geteuid();
#else
    // Elsewhere the private folder and the socket's own access rights admit only its owner.
    Q_UNUSED(socket)
    return true;
#endif
}

} // namespace

QString SingleInstance::lockFilePath(const QString &id)
{
    return pathsIn(runtimeFolder(), id).first;
}

QString SingleInstance::serverName(const QString &id)
{
    return pathsIn(runtimeFolder(), id).second;
}

QPair<QString, QString> SingleInstance::pathsIn(const QString &folder, const QString &id)
{
    if (folder.isEmpty())
        return {};
    const QString base = folder + QLatin1Char('/') + baseNameOf(id);
    const QString socketPath = base + QLatin1String(".socket");
    // A bare socket name would put the socket into the shared temporary folder.
    if (QFile::encodeName(socketPath).size() > kMaxSocketPath)
        return {};
    return { base + QLatin1String(".lock"), socketPath };
}

SingleInstance::SingleInstance(const QString &id, int &argc, char **argv)
    // The folder is judged before the application object exists: Qt's own look-up of the
    // runtime folder may create or change it.
    : m_paths(pathsIn(runtimeFolder(&m_aloneReason), id))
    , m_app(std::make_unique<QApplication>(argc, argv))
    , m_serverName(m_paths.second)
{
    connect(this, &SingleInstance::messageReceived, this, [this] {
        if (m_activateOnMessage)
            activateWindow();
    });

    if (m_serverName.isEmpty()) {
        if (m_aloneReason.isEmpty())
            m_aloneReason = QStringLiteral("its path is too long for a local socket");
        return;
    }
    // The lock decides which start is the first one. A lock whose process no longer runs is
    // stale and taken over; its age alone never makes it stale.
    m_lock = std::make_unique<QLockFile>(m_paths.first);
    m_lock->setStaleLockTime(0);
    takeOver();
}

SingleInstance::~SingleInstance()
{
    // The server and its connections go before the application object.
    delete m_server;
    m_server = nullptr;
    m_lock.reset();
}

bool SingleInstance::isPrimary() const
{
    return m_server != nullptr || !m_lock;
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
    if (m_lock)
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
        if (socket.waitForConnected(remaining())) {
            // Only a server of this user gets the arguments of this start.
            if (peerIsSameUser(socket))
                break;
            qWarning("Single instance: %s belongs to another user; not used",
                     qPrintable(m_serverName));
            socket.abort();
            return false;
        }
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
        if (!peerIsSameUser(*socket)) {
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
        // Handled from the event loop once this socket's read has returned: a handler opens
        // windows and may run event loops of its own, which must not run inside the socket's
        // delivery of its data (the program crashed there opening a full scan handed over).
        QMetaObject::invokeMethod(
            this, [this, message] { emit messageReceived(message); }, Qt::QueuedConnection);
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
