#pragma once

#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <memory>

class QApplication;
class QLocalServer;
class QLocalSocket;
class QLockFile;
class QWidget;

// The program's application object, shared by all starts of one user with the same id. The first
// start holds a lock file and listens on a local socket; a later start hands its message to the
// first one with sendMessage() and ends. Lock and socket lie only in the user's private runtime
// folder (XDG_RUNTIME_DIR, owned by the user with mode 700): without one every start runs alone
// and aloneReason() says why. The socket admits only its owner's processes, a start hands its
// message only to a server of its own user, and a lock left behind by a crashed instance is
// recognised as stale, so the next start becomes the first one. An instance that ends gives up
// lock and socket first (release()), and a start whose message was not taken because the first
// instance ended meanwhile becomes the first one itself.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // A message longer than this many UTF-8 bytes is neither sent nor accepted.
    static constexpr int maxMessageSize = 1024 * 1024;

    // Creates the application object; argc and argv lose the options Qt takes for itself.
    SingleInstance(const QString &id, int &argc, char **argv);
    ~SingleInstance() override;

    // Where the lock file and the local socket of an id lie for this user; empty without a
    // private runtime folder.
    static QString lockFilePath(const QString &id);
    static QString serverName(const QString &id);

    // True in the instance that started first and receives the messages, and in one that runs
    // alone.
    bool isPrimary() const;
    // Why this start runs alone, neither reaching a running program nor reachable by later
    // starts; empty when it takes part.
    QString aloneReason() const { return m_aloneReason; }
    // The process that holds the lock, as far as its lock file tells; 0 when unknown.
    qint64 primaryProcessId() const;

    // Hands the text to the first instance. True only when that instance confirmed it within
    // timeout milliseconds; always false in the first instance itself. When the first instance
    // ends before it took the message, this one takes its place as soon as the lock is free
    // (within the time): it returns false and is the first instance from then on.
    bool sendMessage(const QString &message, int timeout);

    // Becomes the first instance when no other holds the lock; true when this one is (or was
    // already) the first.
    bool takeOver();
    // Stops taking later starts: the socket closes and the lock is freed, so that a start made
    // while this instance shuts down becomes the first one instead of handing its message to an
    // instance that is going away.
    void release();

    // The window raised by activateWindow(). With activateOnMessage every received message
    // raises it too. The window may be deleted at any time; it is then forgotten.
    void setActivationWindow(QWidget *window, bool activateOnMessage);

public slots:
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    void listen();
    void acceptConnections();
    void readMessages(QLocalSocket *socket);

    // The lock file and the socket in a private folder; empty ones without a usable folder.
    static QPair<QString, QString> pathsIn(const QString &folder, const QString &id);

    // Set before the application object: the runtime folder is judged first.
    QString m_aloneReason;
    QPair<QString, QString> m_paths;
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<QLockFile> m_lock;
    QString m_serverName;
    QLocalServer *m_server = nullptr;
    QPointer<QWidget> m_window;
    bool m_activateOnMessage = false;
};
