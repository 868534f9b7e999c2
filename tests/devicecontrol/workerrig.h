#pragma once

// Runs a DeviceWorker on a thread of its own, on transports and a clock the test controls, and
// records what it reports, in the test's thread.

#include "analysis/ellipse.h"
#include "device/deviceidentity.h"
#include "device/zovhardwareemulator.h"
#include "devicecontrol/deviceworker.h"
#include "probedevice.h"
#include "scriptedtransport.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// A clock that moves only when the test says so.
struct ManualClock
{
    std::shared_ptr<std::atomic<qint64>> now = std::make_shared<std::atomic<qint64>>(0);
    std::function<qint64()> function() const
    {
        auto value = now;
        return [value] { return value->load(); };
    }
    void advance(qint64 ms) { now->fetch_add(ms); }
};

// A scripted transport that lists one unit and answers every identity request with the given
// identity.
inline ScriptedTransport *unitTransport(const QString &typeName, const QByteArray &identity,
                                        int answers = 20)
{
    auto *transport = new ScriptedTransport(typeName);
    transport->setTimeout(50);
    transport->setUnits({ { typeName + " unit", typeName + "-1", "", typeName + " report" } });
    transport->setLinkIdentity(QStringLiteral("SER-9"), QStringLiteral("LINKCHIP"));
    for (int i = 0; i < answers; ++i)
        transport->answer(DeviceIdentity::request(), DeviceIdentity::answer(identity));
    return transport;
}

// Worker options without any transport: the controller never finds a device.
inline DeviceWorker::Options noTransports()
{
    DeviceWorker::Options options;
    options.transports = [] { return QList<ZovHardware *>(); };
    options.searchInterval = 10;
    return options;
}

class WorkerRig : public QObject
{
public:
    explicit WorkerRig(DeviceWorker::Options options)
    {
        if (!options.clock)
            options.clock = clock.function();
        options.searchInterval = 5;
        worker = new DeviceWorker(options);
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker, &DeviceWorker::run);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        const auto note = [this](const QString &event) { events << event; };
        connect(worker, &DeviceWorker::connectionChanged, this,
                [this](const DeviceSnapshot &device) {
                    last = device;
                    events << (device.open ? QStringLiteral("open ") + QString::fromLatin1(
                                                 DeviceType(device.type).name())
                                           : QStringLiteral("closed"));
                });
        connect(worker, &DeviceWorker::imageReceived, this,
                [this](const QList<QByteArray> &images, const QSize &size) {
                    frames << images;
                    sizes << size;
                    events << QStringLiteral("image");
                });
        connect(worker, &DeviceWorker::ticker, this,
                [this](int counter) { tickers << counter; });
        connect(worker, &DeviceWorker::workModeChanged, this,
                [this](int mode) { modes << mode; });
        connect(worker, &DeviceWorker::serieCounterChanged, this,
                [this](int counter) { counters << counter; });
        connect(worker, &DeviceWorker::endSerie, this, [note] { note("endSerie"); });
        connect(worker, &DeviceWorker::paramsReceived, this, [note] { note("paramsReceived"); });
        connect(worker, &DeviceWorker::paramsSent, this, [note] { note("paramsSent"); });
        connect(worker, &DeviceWorker::imageFailed, this, [note] { note("imageFailed"); });
        connect(worker, &DeviceWorker::paramsReadFailed, this, [note] { note("paramsReadFailed"); });
        connect(worker, &DeviceWorker::paramsWriteFailed, this,
                [note] { note("paramsWriteFailed"); });
        connect(worker, &DeviceWorker::writeParamsRejected, this,
                [note] { note("writeParamsRejected"); });
        connect(worker, &DeviceWorker::needToFixDriver, this, [note] { note("needToFixDriver"); });
        connect(worker, &DeviceWorker::hardwareItemListChanged, this,
                [note](const QString &name) { note("list " + name); });
        connect(worker, &DeviceWorker::parametersChanged, this,
                [this](const DeviceParameterValues &values, bool open) {
                    parameters = values;
                    events << QStringLiteral("parameters %1%2").arg(values.size()).arg(
                        open ? "" : " closed");
                });
        thread.start();
    }
    ~WorkerRig() override
    {
        worker->stop();
        thread.quit();
        thread.wait();
    }

    // Runs f in the device thread, between two of the loop's operations, and waits for it.
    void inDeviceThread(const std::function<void()> &f)
    {
        QMetaObject::invokeMethod(worker, f, Qt::BlockingQueuedConnection);
    }

    // Returns once the loop has made a whole pass that began after this call (so it has seen
    // the clock as it is now) and what that pass reported has reached the rig. The loop runs
    // queued calls at the start of each pass (and inside transport reads, which an idle camera
    // and the probe device never make): the first call returns at the next start, the second
    // once that pass is over.
    void settle()
    {
        inDeviceThread([] {});
        inDeviceThread([] {});
        QCoreApplication::processEvents();
    }

    int count(const QString &event) const { return events.count(event); }

    ManualClock clock;
    QThread thread;
    DeviceWorker *worker = nullptr;
    QStringList events;
    QList<QByteArray> frames;
    QList<QSize> sizes;
    QList<int> tickers;
    QList<int> modes;
    QList<int> counters;
    DeviceParameterValues parameters;
    DeviceSnapshot last;
};
