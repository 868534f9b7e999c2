// Stands in for a running Lumivex in the start-up tests: it takes the program's single-instance
// id ("Lumivex", or the one after --id) and prints "primary" or "secondary" (or "alone" and why,
// without a private runtime folder), then one line "message <Base64 of the UTF-8 text>" for every
// message a later start hands to it.
//
// With --send TEXT a start that does not run first hands TEXT over and prints "sent" or "not
// sent", then ends.
//
// With --ending it plays a program that is shutting down while a start hands over to it: it holds
// the lock and the socket, takes the first connection and its message without answering, prints
// "ended without answering" and ends.
#include "app/singleinstance.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <cstdio>
#include <cstring>

namespace {

int endWithoutAnswering(const QString &id)
{
    QLockFile lock(SingleInstance::lockFilePath(id));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        std::printf("secondary\n");
        return 1;
    }
    QLocalServer::removeServer(SingleInstance::serverName(id));
    QLocalServer server;
    if (!server.listen(SingleInstance::serverName(id)))
        return 1;
    std::printf("primary\n");
    std::fflush(stdout);
    if (!server.waitForNewConnection(60000))
        return 1;
    QLocalSocket *socket = server.nextPendingConnection();
    while (socket->bytesAvailable() < 4 && socket->waitForReadyRead(10000)) { }
    std::printf("ended without answering\n");
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QString id = QStringLiteral("Lumivex");
    bool ending = false;
    QString send;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ending") == 0)
            ending = true;
        else if (std::strcmp(argv[i], "--send") == 0 && i + 1 < argc)
            send = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--id") == 0 && i + 1 < argc)
            id = QString::fromLocal8Bit(argv[++i]);
    }
    int appArgc = 1;
    if (ending) {
        QCoreApplication application(appArgc, argv);
        return endWithoutAnswering(id);
    }
    SingleInstance instance(id, appArgc, argv);
    if (!instance.aloneReason().isEmpty())
        std::printf("alone %s\n", qPrintable(instance.aloneReason()));
    else
        std::printf("%s\n", instance.isPrimary() ? "primary" : "secondary");
    std::fflush(stdout);
    if (!send.isEmpty() && !instance.isPrimary()) {
        std::printf("%s\n", instance.sendMessage(send, 3000) ? "sent" : "not sent");
        std::fflush(stdout);
        return 0;
    }
    QObject::connect(&instance, &SingleInstance::messageReceived, [](const QString &message) {
        std::printf("message %s\n", message.toUtf8().toBase64().constData());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
