/*
 * Runs the camera loop in the device thread and answers the requests that reach it between two
 * device operations. run() creates the transports, then on each pass handles a stop, processes
 * events, keeps a device open through findDevice() and openDevice(), advances loop time in
 * TickStep slices with one ticker per second and a link check, and lets serveWorkMode() do one
 * step of the current mode. Captures and parameter requests that fail close the device so the next
 * pass reopens it; m_bufferRetry and m_parameterFailures carry the retry across that reopening.
 * m_transportsMutex guards only the transport list, which stop() and hardwareList() may touch from
 * other threads.
 */
#include "devicecontrol/deviceworker.h"

#include "analysis/ellipse.h"
#include "core/checksums.h"
#include "core/debuglogger.h"
#include "core/debuglogstream.h"
#include "device/deviceidentity.h"
#include "device/deviceparameter.h"
#include "device/zovdevice.h"
#include "device/zovhardware.h"
#include "device/zovhardwarebluetoothwin.h"
#include "device/zovhardwareemulator.h"
#include "device/zovhardwareftdi.h"
#include "device/zovhardwareserial.h"
#include "device/zovhardwareweb.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

DeviceWorker::DeviceWorker(QObject *parent)
    : DeviceWorker(Options(), parent)
{ }

DeviceWorker::DeviceWorker(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
    // Each option is filled here, so later code calls them without checking for empty functions.
    if (!m_options.transports)
        m_options.transports = &DeviceWorker::createDefaultTransports;
    if (!m_options.devices)
        m_options.devices = &DeviceIdentity::createDevice;
    if (!m_options.clock) {
        // The timer sits in a shared_ptr captured by the lambda, so every copy of the options
        // reads the same started timer.
        auto monotonic = std::make_shared<QElapsedTimer>();
        monotonic->start();
        m_options.clock = [monotonic] { return monotonic->elapsed(); };
    }
    // Queued signals need these types registered to carry them across threads.
    qRegisterMetaType<DeviceSnapshot>();
    qRegisterMetaType<DeviceParameterValues>();
    qRegisterMetaType<QList<QByteArray>>();
    qRegisterMetaType<Ellipse *>();
}

DeviceWorker::~DeviceWorker()
{
    // The loop deletes its objects when it ends; a worker whose loop never ran owns none.
    delete m_device;
    qDeleteAll(m_transports);
}

QList<ZovHardware *> DeviceWorker::createDefaultTransports()
{
    // The search order.
    return { new ZovHardwareFTDI, new ZovHardwareSerial, new ZovHardwareEmulator,
             new ZovHardwareWeb, new ZovHardwareBluetoothWin };
}

void DeviceWorker::setScanFingerNumber(int finger)
{
    if (m_scanFingerNumber == finger)
        return;
    m_scanFingerNumber = finger;
    emit scanFingerNumberChanged();
}

void DeviceWorker::setSeriesDelayTime(int ms)
{
    if (m_seriesDelayTime == ms)
        return;
    m_seriesDelayTime = ms;
    emit seriesDelayTimeChanged();
}

// Unlike the other setters, the signal carries the new count.
void DeviceWorker::setSerieCounter(int counter)
{
    if (m_serieCounter == counter)
        return;
    m_serieCounter = counter;
    emit serieCounterChanged(m_serieCounter);
}

void DeviceWorker::setMaxBadImages(int count)
{
    if (m_maxBadImages == count)
        return;
    m_maxBadImages = count;
    emit maxBadImagesChanged();
}

// Always emits, even for the same mode; the public callers filter repeats. Resetting the tick
// counter makes ticker count from zero in each mode.
void DeviceWorker::setMode(WorkMode mode)
{
    m_tickCounter = 0;
    m_mode = mode;
    emit workModeChanged(int(mode));
}

// A new request starts with its full number of parameter attempts.
void DeviceWorker::setWorkMode(WorkMode mode)
{
    if (m_mode == mode)
        return;
    m_parameterFailures = 0;
    setMode(mode);
}

void DeviceWorker::readParams()
{
    if (m_mode == ReadParams)
        return;
    m_parameterFailures = 0;
    setMode(ReadParams);
}

// The map is kept until the write succeeds or is given up in parameterRequestFailed().
void DeviceWorker::writeParams(const QVariantMap &params)
{
    if (m_mode != Idle) {
        emit writeParamsRejected();
        return;
    }
    m_parameterMap = params;
    m_parameterFailures = 0;
    setMode(WriteParams);
}

// A limit of 0 means an endless series: serveWorkMode() checks the limit only when it is non-zero.
void DeviceWorker::setSerieMaxCounter(int limit)
{
    m_serieCounter = 0;
    m_serieLimit = limit;
    emit serieCounterChanged(m_serieCounter);
}

void DeviceWorker::setStartDelay(int ms)
{
    // Measured in loop time, which advances in 40 ms steps: at elapsed 12000 and ms 3000 the next
    // series capture waits until loopTime reaches 15000. run() resets this to 0 when it starts, so
    // a delay set before the loop runs is lost.
    m_nextCapture = elapsed() + ms;
}

void DeviceWorker::setPreferredHardware(const QString &transport, const QString &unit)
{
    if (transport == m_preferredTransport && unit == m_preferredUnit)
        return;
    m_preferredTransport = transport;
    m_preferredUnit = unit;
    // findDevice() closes the current device on its next pass and searches with the new choice.
    m_reopen = true;
}

QList<ZovHardware *> DeviceWorker::hardwareList() const
{
    QMutexLocker locker(&m_transportsMutex);
    // Returns a copy, so callers iterate without holding the lock while run() may swap the list
    // out.
    return m_transports;
}

DeviceSnapshot DeviceWorker::snapshot() const
{
    DeviceSnapshot state;
    // Without a device the snapshot stays closed, with image size -1 x -1.
    if (!m_device)
        return state;
    state.open = true;
    state.type = m_device->type();
    state.chipId = m_device->chipId();
    state.serialNumber = m_device->serialNumber();
    state.imageSize = m_device->imageSize();
    state.fanSupported = m_device->fanSupported();
    state.fanTimeout = m_device->fanTimeout();
    state.calibrationSupported = m_device->calibrationSupported();
    state.brightness = m_device->processImageBrightness();
    state.contrast = m_device->processImageContrast();
    state.imageProcessParams = m_device->imageProcessParams();
    return state;
}

qint64 DeviceWorker::writeBytesDirectly(const QByteArray &bytes)
{
    // Without an open link nothing is written and 0 is returned.
    if (!m_current)
        return 0;
    writeDebugLog(QStringLiteral("Write bytes directly"));
    DebugLogStream() << bytes;
    return m_current->write(bytes);
}

QByteArray DeviceWorker::readBytesDirectly(int count)
{
    if (!m_current)
        return QByteArray();
    // A negative count reads nothing instead of being passed to the transport.
    const QByteArray bytes = m_current->read(qMax(count, 0));
    writeDebugLog(QStringLiteral("Read bytes directly"));
    DebugLogStream() << bytes;
    return bytes;
}

qint64 DeviceWorker::bytesAvailable() const
{
    return m_current ? m_current->bytesAvailable() : 0;
}

void DeviceWorker::connectRelay()
{
    for (ZovHardware *transport : hardwareList()) {
        if (auto *relay = qobject_cast<ZovHardwareWeb *>(transport)) {
            // Only the first relay transport is asked; the queued call runs later from the event
            // loop of the relay's thread, not inside this call.
            QMetaObject::invokeMethod(relay, &ZovHardwareWeb::connectToHost, Qt::QueuedConnection);
            return;
        }
    }
}

void DeviceWorker::setImageProcessing(int brightness, int contrast)
{
    if (!m_device)
        return;
    m_device->setImageProcessing(brightness, contrast);
    // Only when the open link is the relay does it also receive the new processing values.
    if (auto *relay = qobject_cast<ZovHardwareWeb *>(m_current))
        relay->sendSetParams(m_device->imageProcessParams());
    emit deviceUpdated(snapshot());
}

void DeviceWorker::setImageProcessParams(const QVariantMap &params)
{
    if (!m_device)
        return;
    m_device->setImageProcessParams(params);
    emit deviceUpdated(snapshot());
}

void DeviceWorker::setFanOn(bool on)
{
    if (m_device)
        m_device->setFanOn(on);
}

void DeviceWorker::stop()
{
    {
        // Aborting comes first so a transport blocked in a wait returns and the loop can see the
        // flag.
        QMutexLocker locker(&m_transportsMutex);
        // Any transport may be waiting, also one that is still being identified.
        for (ZovHardware *transport : qAsConst(m_transports))
            transport->abort();
    }
    m_stop.store(true, std::memory_order_release);
}

qint64 DeviceWorker::elapsed() const
{
    // Relative to the clock value taken when run() started.
    return m_options.clock() - m_clockStart;
}

void DeviceWorker::pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Sleeps in slices of 1 to 10 ms so a stop ends the wait within about 10 ms; with 995 ms
    // passed of 1000, the last slice is 5 ms.
    while (timer.elapsed() < ms && !m_stop.load(std::memory_order_acquire))
        QThread::msleep(qBound<qint64>(1, ms - timer.elapsed(), 10));
}

void DeviceWorker::closeDevice()
{
    if (m_device) {
        delete m_device;
        m_device = nullptr;
        // The empty list is sent only when a device was open; connectionChanged below is sent on
        // every call.
        emit parametersChanged({}, false);
    }
    if (m_current) {
        m_current->close();
        m_current = nullptr;
    }
    emit connectionChanged(snapshot());
    writeDebugLog(QStringLiteral("Device closed"));
}

void DeviceWorker::deviceParametersChanged()
{
    DeviceParameterValues values;
    if (m_device) {
        for (const DeviceParameter *parameter : m_device->parameters())
            values.append(parameter->snapshot());
    }
    // With no device the list is empty and flagged as closed.
    emit parametersChanged(values, m_device != nullptr);
    // The fan time-out and the like come from the parameters.
    if (m_device)
        emit deviceUpdated(snapshot());
}

void DeviceWorker::run()
{
    {
        // The transports are created outside the lock and only the assignment is guarded.
        const QList<ZovHardware *> transports = m_options.transports();
        QMutexLocker locker(&m_transportsMutex);
        m_transports = transports;
    }
    listUnsearchedUnits();
    m_tickCounter = 0;
    m_mode = Idle;
    m_clockStart = m_options.clock();
    m_nextCapture = 0;
    QDateTime captureTime;
    qint64 processedSteps = 0;
    qint64 loopTime = 0;
    qint64 lastSecond = 0;

    for (;;) {
        if (m_stop.load(std::memory_order_acquire)) {
            closeDevice();
            QList<ZovHardware *> transports;
            {
                QMutexLocker locker(&m_transportsMutex);
                // The list is taken out under the lock and deleted outside it; afterwards
                // hardwareList() returns nothing and the destructor finds no transports.
                transports.swap(m_transports);
            }
            qDeleteAll(transports);
            return;
        }
        processEventsBriefly();
        // Going back to the top lets the stop branch do the cleanup.
        if (m_stop.load(std::memory_order_acquire))
            continue;
        if (!findDevice()) {
            pause(m_options.searchInterval);
            continue;
        }
        // Set by capture() after too many bad images; once the camera is open again, the grab with
        // the buffer flag set collects what it held, stamped with the failed capture's time.
        if (m_bufferRetry) {
            m_bufferRetry = false;
            writeDebugLog(QStringLiteral("Try to receive image from buffer after disconnect..."));
            QList<QByteArray> frames;
            bool compressed = false;
            if (m_device && m_device->grabImages(frames, compressed, m_scanFingerNumber, true)) {
                emit imageReceived(frames, m_device->imageSize(), captureTime, false, nullptr);
            } else {
                closeDevice();
                writeDebugLog(QStringLiteral("Operation failed send empty frame..."));
                emit imageFailed();
                continue;
            }
        }

        // Loop time catches up with the clock in 40 ms steps; each step that enters a new second
        // emits one tick. Elapsed 2130 gives 53 steps and loopTime 2120, with ticks at seconds 1
        // and 2.
        const qint64 steps = elapsed() / TickStep;
        while (processedSteps < steps) {
            loopTime += TickStep;
            ++processedSteps;
            const qint64 second = loopTime / 1000;
            if (second == lastSecond)
                continue;
            lastSecond = second;
            emit ticker(m_tickCounter++);
            // The link is checked once per tick; on failure the remaining steps wait for the next
            // pass, and the mode is still served with no device.
            if (m_current && !m_current->checkStatus()) {
                closeDevice();
                break;
            }
        }
        serveWorkMode(loopTime, captureTime);
    }
}

void DeviceWorker::serveWorkMode(qint64 loopTime, QDateTime &captureTime)
{
    switch (m_mode) {
    case Idle:
        break;
    case SingleImage:
        capture(captureTime);
        setMode(Idle);
        break;
    case Serie:
        // With limit 3 the counter reaches 1, 2 and 3 on three captures, and the next pass turns
        // to EndSerie.
        if (m_serieLimit != 0 && m_serieCounter >= m_serieLimit) {
            setMode(EndSerie);
            break;
        }
        if (loopTime < m_nextCapture)
            break;
        ++m_serieCounter;
        emit serieCounterChanged(m_serieCounter);
        // The next capture is timed from this capture's loop time, not from the start of the
        // series.
        m_nextCapture = loopTime + m_seriesDelayTime;
        capture(captureTime);
        break;
    case EndSerie:
        m_tickCounter = 0;
        m_nextCapture = 0;
        m_serieCounter = 0;
        emit endSerie();
        setMode(Idle);
        break;
    case ReadParams:
        if (m_device && m_device->readParams()) {
            emit paramsReceived();
            setMode(Idle);
        } else {
            // The mode stays ReadParams until the attempts run out, so the read repeats once
            // findDevice() has reopened the camera.
            parameterRequestFailed(false);
        }
        break;
    case WriteParams:
        if (m_device && m_device->setParameters(m_parameterMap)) {
            emit deviceUpdated(snapshot());
            emit paramsSent();
            setMode(Idle);
            m_parameterMap.clear();
        } else {
            parameterRequestFailed(true);
        }
        break;
    }
}

void DeviceWorker::capture(QDateTime &captureTime)
{
    const bool single = m_mode == SingleImage;
    // The time is set even when the capture fails, since the buffer retry in run() reuses it.
    captureTime = QDateTime::currentDateTime();
    // With the default limit of 5, the sixth call after five failed grabs in a row closes the
    // device instead of grabbing.
    if (!m_device || m_badImages >= m_maxBadImages) {
        // Too many failures in a row: open the camera again and collect what it holds.
        closeDevice();
        m_bufferRetry = true;
        return;
    }
    QList<QByteArray> frames;
    bool compressed = false;
    if (m_device->grabImages(frames, compressed, m_scanFingerNumber, false)) {
        m_badImages = 0;
        emit imageReceived(frames, m_device->imageSize(), captureTime, false, nullptr);
        return;
    }
    writeDebugLog(QStringLiteral("Error receiving image..."));
    ++m_badImages;
    // In a series a failed grab is only counted; only a single image reports it.
    if (single)
        emit imageFailed();
}

void DeviceWorker::parameterRequestFailed(bool write)
{
    closeDevice();
    // Tried again once the camera is open again, but not for ever.
    if (++m_parameterFailures < m_options.parameterAttempts)
        return;
    m_parameterFailures = 0;
    m_parameterMap.clear();
    setMode(Idle);
    if (write)
        emit paramsWriteFailed();
    else
        emit paramsReadFailed();
}

void DeviceWorker::listUnsearchedUnits()
{
    // The automatic search passes over the emulator, so nothing else would list its unit: the
    // device choice could offer the transport but no unit to choose. Its list costs nothing and
    // does not change, so it is taken once; nothing is opened here.
    for (ZovHardware *transport : hardwareList()) {
        // Transports that fail to list are skipped silently.
        if (transport->isPhysical() || !transport->enumerateDevices())
            continue;
        emit hardwareItemListChanged(transport->typeName());
    }
}

bool DeviceWorker::findDevice()
{
    if (m_reopen) {
        closeDevice();
        m_reopen = false;
    } else if (m_device) {
        return true;
    }

    DebugLogger *logger = DebugLogger::instance();
    // Messages are buffered during the search and flushed once it succeeds or ends.
    logger->startBuffering();
    if (!m_preferredTransport.isEmpty())
        writeDebugLog(QStringLiteral("Preffered hardware: %1 (%2)")
                .arg(m_preferredTransport, m_preferredUnit));
    for (ZovHardware *transport : hardwareList()) {
        if (m_stop.load(std::memory_order_acquire))
            break;
        // Without a preferred transport only physical ones are searched; with one, only the
        // transport of that name, physical or not.
        if (m_preferredTransport.isEmpty() ? !transport->isPhysical()
                                           : transport->typeName() != m_preferredTransport)
            continue;
        writeDebugLog(QStringLiteral("%1 hardware device list:").arg(transport->typeName()));
        if (!transport->enumerateDevices()) {
            writeDebugLog(QStringLiteral("Error list devices"));
            continue;
        }
        emit hardwareItemListChanged(transport->typeName());
        if (transport->deviceList().isEmpty()) {
            writeDebugLog(QStringLiteral("List empty"));
            continue;
        }
        const QVector<HardwareItem> units = transport->deviceList();
        for (const HardwareItem &unit : units) {
            writeDebugLog(unit.report);
            // With a preferred unit, every other unit is passed over.
            if (!m_preferredUnit.isEmpty() && unit.key != m_preferredUnit)
                continue;
            if (openDevice(transport, unit.key)) {
                logger->flushBuffer();
                m_badImages = 0;
                return true;
            }
        }
    }
    writeDebugLog(QStringLiteral("No suitable devices found."));
    logger->flushBuffer();
    return false;
}

bool DeviceWorker::openDevice(ZovHardware *transport, const QString &unit)
{
    emit connecting(true);
    // Every return goes through this, so connecting(false) follows each connecting(true).
    const auto done = [this](bool result) {
        emit connecting(false);
        return result;
    };
    auto *relay = qobject_cast<ZovHardwareWeb *>(transport);
    // The relay is told which remote unit to reach before it opens.
    if (relay)
        transport->setChipId(unit);
    transport->setPreferredDevice(unit);
    if (!transport->isOpen() && !transport->open(QIODevice::ReadWrite)) {
        writeDebugLog(QStringLiteral("Can't open %1 device: %2")
                .arg(transport->typeName(), transport->lastError()));
        return done(false);
    }
    writeDebugLog(QStringLiteral("Device opened"));
    writeDebugLog(QStringLiteral("Check serial number..."));

    QString identity;
    QString error;
    if (!DeviceIdentity::exchange(transport, &identity, &error)) {
        writeDebugLog(error);
        transport->close();
        return done(false);
    }
    // The link is recorded before the device exists, so closeDevice() on a later failure closes
    // the transport as well.
    m_current = transport;
    m_device = m_options.devices(identity);
    if (!m_device) {
        writeDebugLog(QStringLiteral("Wrong serial number: %1").arg(identity));
        closeDevice();
        return done(false);
    }
    connect(m_device, &ZovDevice::parametersChanged, this, &DeviceWorker::deviceParametersChanged);
    // The device receives the once-a-second ticker from the loop.
    connect(this, &DeviceWorker::ticker, m_device, &ZovDevice::processTicker);
    if (!m_device->open(transport)) {
        writeDebugLog(QStringLiteral("Can't open device: %1").arg(identity));
        closeDevice();
        return done(false);
    }
    bool fixDriver = false;
    if (!DeviceIdentity::adoptTransportIdentity(m_device, transport, &error, &fixDriver)) {
        writeDebugLog(error);
        closeDevice();
        // Reported only when adoptTransportIdentity() set the flag.
        if (fixDriver)
            emit needToFixDriver();
        return done(false);
    }
    writeDebugLog(QStringLiteral("Device %1 opened. ChipID: %2 Serial: %3")
            .arg(m_device->typeName(), m_device->chipId(), m_device->serialNumber()));
    // Third-generation cameras start with the fan off.
    if (DeviceType(m_device->type()).isThirdGeneration())
        m_device->setFanOn(false);
    // Over the relay, the device takes the remote side's processing values.
    if (relay)
        m_device->setImageProcessParams(relay->remoteParams());
    emit connectionChanged(snapshot());
    return done(true);
}
