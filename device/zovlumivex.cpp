/*
 * Drives a LUMIVEX camera through ZovHardware with a command-and-acknowledge protocol. execute
 * sends a command's request and waits for a three-byte acknowledgement that starts with a sync
 * byte and ends with the XOR of the first two. It then reads and parses the response when the
 * command has one. initialise must run before any scan, because it reads the image geometry that
 * receiveImage uses to size its buffers and crop the raw frame, and it then loads black level,
 * gain, discharge energy and frequency into the parameters. A scan may switch the camera on,
 * starts it, collects extra acknowledgements and then asks for the image.
 */
#include "device/zovlumivex.h"

#include "core/debuglogger.h"
#include "device/deviceparameter.h"
#include "device/getdevicestatecommand.h"
#include "device/hexdump.h"
#include "device/setdischargeenergycommand.h"
#include "device/setvideocameraparameterscommand.h"
#include "device/startcommand.h"
#include "device/zovhardware.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace {

// Acknowledgement frames begin with this byte; readSync treats anything before it as noise.
constexpr char AckSync = 0x45;
constexpr int AckSize = 3;

} // namespace

ZovLumivex::ZovLumivex(QObject *parent)
    : ZovDevice(parent)
{
    deviceType().set(DeviceType::LUMIVEX);
    addParameter(DeviceParameter::Integer, QStringLiteral("blacklevel"), tr("Black level [0..255]"),
                 0, 0, 255, false);
    addParameter(DeviceParameter::Integer, QStringLiteral("gain"), tr("Gain [0..255]"), 0, 0, 255,
                 false);
    addParameter(DeviceParameter::Integer, QStringLiteral("voltage"),
                 tr("Discharge energy [0..255]"), 0, 0, 255, false);
    addParameter(DeviceParameter::Integer, QStringLiteral("frequency"), tr("Frequency, x100 Hz"), 5,
                 5, 100, true);
}

bool ZovLumivex::setFanOn(bool on)
{
    Q_UNUSED(on)
    return true;
}

bool ZovLumivex::execute(ZovCommand &command)
{
    // The request is built in a buffer of the largest size and then cut to the length the command
    // reports.
    QByteArray request(ZovCommand::RequestSize, '\0');
    int length = 0;
    command.buildRequest(request.data(), length);
    request.truncate(length);
    writeDebugLog(QStringLiteral("Sending %1 %2").arg(command.name(), hexDump(request)));
    // A write that sends nothing or fails ends the command before any acknowledgement is awaited.
    if (hardware()->write(request) <= 0)
        return false;
    if (!readAck())
        return false;
    const int responseLength = command.responseLength();
    // A command without a response is finished once its acknowledgement checks out.
    if (responseLength <= 0)
        return true;
    QByteArray response(responseLength, '\0');
    // A short response is still handed to parse, cut to the bytes received, and parse decides
    // whether it suffices.
    const qint64 received = hardware()->read(response.data(), responseLength);
    if (received <= 0)
        return false;
    response.truncate(int(received));
    writeDebugLog(QStringLiteral("Read response: %1").arg(hexDump(response)));
    if (!command.parse(response.constData(), response.size()))
        return false;
    writeDebugLog(command.describe());
    return true;
}

bool ZovLumivex::readSync(char *buffer, int count, char sync)
{
    QByteArray noise;
    int stored = 0;
    // Bytes before the first sync byte are skipped; once the sync is stored, the following bytes
    // are taken as they come, even ones equal to the sync. Any single-byte read that fails ends
    // the frame.
    while (stored < count) {
        char byte = 0;
        if (hardware()->read(&byte, 1) != 1)
            return false;
        if (stored == 0 && byte != sync) {
            noise.append(byte);
            continue;
        }
        buffer[stored++] = byte;
    }
    if (!noise.isEmpty())
        writeDebugLog(QStringLiteral("Noise bytes: %1").arg(hexDump(noise)));
    return true;
}

bool ZovLumivex::readAck()
{
    char frame[AckSize] = {};
    if (!readSync(frame, AckSize, AckSync))
        return false;
    writeDebugLog(QStringLiteral("Receive inbound command: %1").arg(hexDump(frame, AckSize)));
    // The third byte must be the XOR of the first two, so a frame 0x45 0x01 must end in 0x44.
    return frame[2] == char(frame[0] ^ frame[1]);
}

bool ZovLumivex::isPlausibleGeometry() const
{
    // For example, an input 200 wide with border 100 fails because 2*100 is not under 200, while
    // border 10 on 200x300 leaves a 180x280 crop.
    const GetImageSizeCommand &g = m_imageSizeCommand;
    // The camera's numbers size two buffers and the crop: both pictures must be of a sane size
    // and the border must leave a picture inside the raw frame.
    return isPlausibleImageSize(QSize(g.inputWidth(), g.inputHeight()))
        && isPlausibleImageSize(QSize(g.outputWidth(), g.outputHeight())) && g.border() >= 0
        && 2 * g.border() < g.inputWidth() && 2 * g.border() < g.inputHeight();
}

bool ZovLumivex::initialise()
{
    // The geometry is read afresh on each initialisation; on failure no image size is set and no
    // parameters are read.
    m_imageSizeCommand.reset();
    if (execute(m_imageSizeCommand) && isPlausibleGeometry()) {
        setImageSize(QSize(m_imageSizeCommand.outputWidth(), m_imageSizeCommand.outputHeight()));
        return readParams();
    }
    writeDebugLog(QStringLiteral("Wrong image size"));
    return false;
}

bool ZovLumivex::readParams()
{
    GetDeviceStateCommand state;
    if (!execute(state))
        return false;
    updateParameter(QStringLiteral("blacklevel"), state.blackLevel());
    updateParameter(QStringLiteral("gain"), state.gain());
    updateParameter(QStringLiteral("voltage"), state.voltageCode());
    updateParameter(QStringLiteral("frequency"), state.impulseLengthCode());
    emit parametersChanged();
    return true;
}

int ZovLumivex::parameterValue(const QString &name) const
{
    const DeviceParameter *parameter = findParameter(name);
    // Values are masked to their low eight bits, so 300 becomes 44; an unknown name gives 0.
    return parameter ? parameter->value().toInt() & 0xFF : 0;
}

bool ZovLumivex::writeParams(const QStringList &names)
{
    // Only the named groups are sent. Voltage goes alone, blacklevel or gain sends both current
    // values in one command, and frequency is not written here.
    if (names.contains(QStringLiteral("voltage"))) {
        SetDischargeEnergyCommand energy(parameterValue(QStringLiteral("voltage")));
        if (!execute(energy))
            return false;
    }
    if (names.contains(QStringLiteral("blacklevel")) || names.contains(QStringLiteral("gain"))) {
        SetVideoCameraParametersCommand video(parameterValue(QStringLiteral("gain")),
                                              parameterValue(QStringLiteral("blacklevel")));
        return execute(video);
    }
    return true;
}

void ZovLumivex::processTicker(int counter)
{
    // Polls the state on every fifth tick (counters 0, 5, 10 and so on) and ignores the outcome;
    // other device types skip it.
    if (type() != DeviceType::LUMIVEX || counter % 5 != 0)
        return;
    GetDeviceStateCommand state;
    execute(state);
}

bool ZovLumivex::getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer)
{
    // One frame per scan, never compressed; fromBuffer fetches the image the camera already holds
    // instead of starting a new scan.
    Q_UNUSED(finger)
    return scanInto(frames, compressed, fromBuffer, true);
}

bool ZovLumivex::scanInto(FrameList &frames, bool &compressed, bool fromBuffer, bool ensureOn)
{
    compressed = false;
    frames.clear();
    QByteArray frame;
    if (!scan(frame, fromBuffer ? HeldScan : NewScan, ensureOn))
        return false;
    frames.append(frame);
    return true;
}

bool ZovLumivex::scan(QByteArray &frame, int mode, bool ensureOn)
{
    // A held scan skips switching on and starting, and only fetches the image.
    if (mode != HeldScan) {
        if (ensureOn)
            ensureCameraOn();
        if (!startScan(mode))
            return false;
    }
    return receiveImage(frame);
}

bool ZovLumivex::ensureCameraOn()
{
    GetDeviceStateCommand state;
    if (!execute(state))
        return false;
    if (state.cameraOn())
        return true;
    return turnCameraOn();
}

bool ZovLumivex::turnCameraOn()
{
    StartCommand start(StartCommand::SwitchOn, type());
    if (!execute(start))
        return false;
    // execute has consumed the first acknowledgement; the switch-on command sends a second one,
    // read here.
    if (!readAck())
        return false;
    // The camera needs its time after switching on; a shutdown need not wait for it.
    QElapsedTimer clock;
    clock.start();
    // Waits m_switchOnWait ms in steps of at most 10 ms, checking for abort between steps.
    while (clock.elapsed() < m_switchOnWait && !hardware()->isAborted())
        QThread::msleep(qMin<qint64>(10, m_switchOnWait - clock.elapsed()));
    return true;
}

bool ZovLumivex::startScan(int mode)
{
    // HeldScan maps to SendImage, NewScan to NewScan, and any other mode to SwitchOn.
    const int startMode = mode == NewScan
        ? StartCommand::NewScan
        : (mode == HeldScan ? StartCommand::SendImage : StartCommand::SwitchOn);
    StartCommand start(startMode, type());
    const bool ok = execute(start);
    if (ok && mode != HeldScan) {
        // A new scan sends two more acknowledgements after execute's, other modes one. On a bad
        // one, up to 1024 waiting bytes are read and dropped and the rest are not awaited, yet the
        // start still reports success.
        const int awaited = mode == NewScan ? 2 : 1;
        for (int i = 0; i < awaited; ++i) {
            if (!readAck()) {
                QByteArray drop(1024, '\0');
                hardware()->read(drop.data(), drop.size());
                break;
            }
        }
    }
    return ok;
}

bool ZovLumivex::receiveImage(QByteArray &frame)
{
    StartCommand start(StartCommand::SendImage, type());
    if (!execute(start))
        return false;
    const GetImageSizeCommand &g = m_imageSizeCommand;
    const int outputWidth = g.outputWidth();
    const int outputHeight = g.outputHeight();
    const int inputWidth = g.inputWidth();
    const int inputHeight = g.inputHeight();
    const int border = g.border();
    // Both buffers are sized from the geometry that initialise read.
    frame = QByteArray(outputWidth * outputHeight, '\0');
    QByteArray raw(inputWidth * inputHeight, '\0');

    writeDebugLog(QStringLiteral("Start receive image"));
    const qint64 received = hardware()->read(raw.data(), raw.size());
    if (received <= 0)
        return false;
    if (received < raw.size()) {
        // A frame cut short is no picture of the finger: its lower part would be black.
        writeDebugLog(QStringLiteral("Received bytes %1/%2").arg(received).arg(raw.size()));
        return false;
    }
    writeDebugLog(QStringLiteral("End receive image"));

    const int croppedWidth = inputWidth - 2 * border;
    const int croppedHeight = inputHeight - 2 * border;
    // Points at the first pixel inside the border; rows stay inputWidth apart.
    const char *cropped = raw.constData() + border * inputWidth + border;
    char *out = frame.data();
    // When the crop matches the output size, rows are copied whole.
    if (croppedWidth == outputWidth && croppedHeight == outputHeight) {
        for (int y = 0; y < croppedHeight; ++y)
            std::copy_n(cropped + y * inputWidth, croppedWidth, out + y * outputWidth);
        return true;
    }
    for (int y = 0; y < outputHeight; ++y) {
        // Otherwise the crop is scaled by nearest neighbour: output row y takes cropped row
        // y*croppedHeight/outputHeight, and columns work the same way. A 280x380 crop into 140x190
        // maps output (1,1) to cropped (2,2).
        const char *row = cropped + (y * croppedHeight / outputHeight) * inputWidth;
        for (int x = 0; x < outputWidth; ++x)
            out[y * outputWidth + x] = row[x * croppedWidth / outputWidth];
    }
    return true;
}
