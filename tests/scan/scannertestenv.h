#pragma once

// Shared by the scanner tests: a device controller on the emulator, the local web service with
// the program pointed at it, glowing finger pictures, and a look into what the service stored.

#include "../device/devicetestenv.h"
#include "../web/glowpicture.h"
#include "../web/localservice.h"
#include "core/checksums.h"
#include "device/zovhardwareemulator.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/deviceparametersmodel.h"
#include "web/contentsourcemanager.h"
#include "web/rpcworker.h"
#include "web/userdata.h"

#include <QFile>
#include <cstring>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace scantest {

inline DeviceWorker::Options emulatorOptions()
{
    DeviceWorker::Options options;
    options.transports = [] { return QList<ZovHardware *> { new ZovHardwareEmulator }; };
    options.searchInterval = 10;
    return options;
}

// Connects the emulator and waits until its parameters are read.
inline bool connectEmulator(DeviceController &device)
{
    device.setPrefferedHardware(QStringLiteral("Emulator"));
    if (!QTest::qWaitFor([&] { return device.connected(); }, 20000))
        return false;
    return QTest::qWaitFor([&] { return device.parameters()->parameterExists("battery"); }, 20000);
}

// A finger glow of the camera's frame size; seeds give different pictures.
inline QImage glowPicture(unsigned seed, int width = 370, int height = 285)
{
    return drawnGlowPicture(seed, GlowFrames::GlowShape(), width, height);
}

// Runs a Python snippet with the arguments; its standard output parsed as JSON.
inline QJsonDocument python(const QString &code, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("python3"),
                  QStringList { QStringLiteral("-c"), code } + arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}

// The local web service for one test program, the program's settings pointed at it for each
// test, logged in as the demo account.
class ServiceFixture
{
public:
    bool start()
    {
        m_service = std::make_unique<LocalService>();
        RPCWorker::setRetryPause(20);
        return m_service->isValid();
    }
    void stop() { m_service.reset(); }
    LocalService &service() { return *m_service; }

    // Points the program at the service (or at a port where nothing listens) and logs in.
    void use(const QString &login = QStringLiteral("demo"),
             const QString &password = QStringLiteral("demo"))
    {
        m_service->useForProgram();
        ContentSourceManager::instance()->setLoginPassword(login, passwordHash(password));
        UserData::instance()->setLogin(login);
        setAnswers(QJsonObject());
    }
    static void useDeadServer()
    {
        AppConfig::instance()->setValue(QStringLiteral("web/server"),
                                        QStringLiteral("http://127.0.0.1:9"));
        NetworkManager::instance()->setServer(QStringLiteral("en"));
    }

    // The demo account's card.
    int demoCard()
    {
        RPCWorker worker;
        int cardId = 0;
        worker.findCard(QStringLiteral("Demo User"), cardId);
        return cardId;
    }

    // Answers the service gives in place of its own, by method name.
    void setAnswers(const QJsonObject &answers)
    {
        QFile file(m_service->folder() + QStringLiteral("/answers.json"));
        if (answers.isEmpty()) {
            file.remove();
            return;
        }
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(answers).toJson());
    }

    // Rows of the service's database as JSON objects.
    QJsonArray query(const QString &sql, const QStringList &arguments = {})
    {
        const QString code =
            QStringLiteral("import json, sqlite3, sys\n"
                           "db = sqlite3.connect(sys.argv[1]); db.row_factory = sqlite3.Row\n"
                           "rows = db.execute(sys.argv[2], sys.argv[3:]).fetchall(); db.commit()\n"
                           "print(json.dumps([dict(r) for r in rows]))\n");
        return python(code,
                      QStringList { m_service->folder() + QStringLiteral("/service.sqlite"), sql }
                          + arguments)
            .array();
    }

private:
    std::unique_ptr<LocalService> m_service;
};

} // namespace scantest
