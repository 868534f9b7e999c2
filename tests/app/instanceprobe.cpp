// Stands in for a running Lumivex in the start-up tests: it takes the program's single-instance
// id "Lumivex" and prints "primary" or "secondary", then one line
// "message <Base64 of the UTF-8 text>" for every message a later start hands to it.
#include "app/singleinstance.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    SingleInstance instance(QStringLiteral("Lumivex"), argc, argv);
    std::printf("%s\n", instance.isPrimary() ? "primary" : "secondary");
    std::fflush(stdout);
    QObject::connect(&instance, &SingleInstance::messageReceived, [](const QString &message) {
        std::printf("message %s\n", message.toUtf8().toBase64().constData());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
