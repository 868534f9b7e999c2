/*
 * Talks to the third-generation camera with single command bytes over the hardware link.
 * Parameters arrive as a record stream that is read through a ChecksumDevice wrapper and checked
 * against a trailing checksum byte. applyAttributes then gives each record its caption, bounds and
 * read-only flag by name, and at initialisation the identity records also set chip id, image size
 * and model. Writing builds the same record form in memory and sends it through the wrapper. A
 * scan sends C2 (or C3 with a finger for the RUNA model), then reads a count byte and that many
 * raw or run-length coded frames, retrying after an identity request.
 */
#include "device/zovlumivex3.h"

#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "core/imageutils.h"
#include "device/checksumdevice.h"
#include "device/deviceidentity.h"
#include "device/deviceparameter.h"
#include "device/hexdump.h"
#include "device/zovhardware.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QImage>

#include <cstring>

namespace {

const QString SettingsGroup = QStringLiteral("device3");
const QString FirstByteWaitKey = QStringLiteral("firstByteWaitTime");
const QString ImageWaitKey = QStringLiteral("imageWaitTime");

// What a parameter of a known name is: caption, bounds (null for none) and read-only flag.
struct Attributes
{
    const char *name;
    const char *caption;
    QVariant min;
    QVariant max;
    bool readOnly;
};

// The records that say who the camera is. At initialisation they set chip id, image size and
// model; afterwards they keep their captions and stay read-only.
const Attributes IdentityRows[] = {
    { "chip_id", QT_TRANSLATE_NOOP("ZovLumivex3", "Chip ID"), 0, 0, true },
    { "width", QT_TRANSLATE_NOOP("ZovLumivex3", "Width"), QVariant(), QVariant(), true },
    { "height", QT_TRANSLATE_NOOP("ZovLumivex3", "Height"), QVariant(), QVariant(), true },
    { "device_type", QT_TRANSLATE_NOOP("ZovLumivex3", "Device type"), 0, 0, true },
};

// Captions and bounds of the ordinary parameters. The "gain" record is captioned as black level,
// and battery, cable, version and device_type stay read-only.
const Attributes GeneralRows[] = {
    { "hi_volt", QT_TRANSLATE_NOOP("ZovLumivex3", "Power level"), 0, 500, false },
    { "advance", QT_TRANSLATE_NOOP("ZovLumivex3", "Advance"), 20, 5100, false },
    { "gain", QT_TRANSLATE_NOOP("ZovLumivex3", "Black level"), 0, 255, false },
    { "sync", QT_TRANSLATE_NOOP("ZovLumivex3", "Sync"), 0, 255, false },
    { "freq", QT_TRANSLATE_NOOP("ZovLumivex3", "Frequency"), 0, 30, false },
    { "battery", QT_TRANSLATE_NOOP("ZovLumivex3", "Battery"), 0, 100, true },
    { "cable", QT_TRANSLATE_NOOP("ZovLumivex3", "Cable"), 0, 1, true },
    { "version", QT_TRANSLATE_NOOP("ZovLumivex3", "Version"), 0, 0, true },
    { "device_type", QT_TRANSLATE_NOOP("ZovLumivex3", "Device type"), 0, 0, true },
    { "fan_on", QT_TRANSLATE_NOOP("ZovLumivex3", "Fan on"), 0, 1, false },
    { "fan_timeout", QT_TRANSLATE_NOOP("ZovLumivex3", "Fan timeout"), 0, 255, false },
    { "left_cut", QT_TRANSLATE_NOOP("ZovLumivex3", "Left cut"), 0, 512, false },
};

// Linear search of a table whose length is deduced from the array reference; returns the first row
// with the name, or null.
template<size_t N>
const Attributes *findRow(const Attributes (&rows)[N], const QString &name)
{
    for (const Attributes &row : rows) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

DeviceType::Type modelFromText(const QString &text)
{
    // Both spellings of the Zett name give the same model, and any text not listed here falls back
    // to LUMIVEX3.
    if (text == QLatin1String("Lumivex Zett") || text == QLatin1String("Lumivex zett"))
        return DeviceType::ZETT;
    if (text == QLatin1String("Lumivex Corvane"))
        return DeviceType::CORVANE;
    if (text == QLatin1String("Lumivex Runamark"))
        return DeviceType::RUNA;
    return DeviceType::LUMIVEX3;
}

// A side the camera reports, when it can size a frame.
bool isPlausibleSide(int side)
{
    // Sides from 1 up to MaxImageSide are accepted; zero or negative means the camera gave no
    // usable size.
    return side > 0 && side <= ZovDevice::MaxImageSide;
}

} // namespace

ZovLumivex3::ZovLumivex3(QObject *parent)
    : ZovDevice(parent)
{
    setProcessImage(true);
    deviceType().set(DeviceType::LUMIVEX3);
    AppConfig *config = AppConfig::instance();
    config->beginGroup(SettingsGroup);
    // Both wait times come from the "device3" settings group, defaulting to 500 ms and 2500 ms,
    // and the destructor writes them back so they persist.
    m_firstByteWaitTime = config->intValue(FirstByteWaitKey, 500);
    m_imageWaitTime = config->intValue(ImageWaitKey, 2500);
    config->endGroup();
}

ZovLumivex3::~ZovLumivex3()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(SettingsGroup);
    config->setValue(FirstByteWaitKey, m_firstByteWaitTime);
    config->setValue(ImageWaitKey, m_imageWaitTime);
    config->endGroup();
}

bool ZovLumivex3::readParams()
{
    return loadParameters(false);
}

bool ZovLumivex3::initialise()
{
    return loadParameters(true);
}

bool ZovLumivex3::calibrationSupported() const
{
    // Calibration is refused while the model is still unknown, as well as for CORVANE.
    return type() != DeviceType::UNKNOWN && type() != DeviceType::CORVANE;
}

bool ZovLumivex3::fanSupported() const
{
    return hasFanParameter();
}

int ZovLumivex3::fanTimeout() const
{
    return fanTimeoutParameter();
}

bool ZovLumivex3::setFanOn(bool on)
{
    return switchFanParameter(on);
}

void ZovLumivex3::processTicker(int counter)
{
    // This generation does nothing on the ticker; the battery is refreshed from the scan path
    // instead.
    Q_UNUSED(counter)
}

bool ZovLumivex3::sendByte(quint8 byte)
{
    writeDebugLog(QStringLiteral("Sending 0x%1").arg(byte, 0, 16));
    const char data = char(byte);
    // Success only when exactly the one byte was written.
    return hardware()->write(&data, 1) == 1;
}

bool ZovLumivex3::sendBytes(const char *bytes, int count)
{
    writeDebugLog(QStringLiteral("Sending %1").arg(hexDump(bytes, count)));
    return hardware()->write(bytes, count) == count;
}

bool ZovLumivex3::readByte(quint8 *byte)
{
    char data = 0;
    if (hardware()->read(&data, 1) != 1)
        return false;
    *byte = quint8(data);
    return true;
}

bool ZovLumivex3::readParameterStream()
{
    // The old list is dropped first, so a read that fails partway leaves only the records read so
    // far.
    deleteParameters();
    if (!sendByte(0xC1))
        return false;
    // Records are read through the wrapper so that every byte goes into its running checksum.
    ChecksumDevice checksummed(hardware());
    checksummed.open(QIODevice::ReadWrite);
    {
        QDataStream stream(&checksummed);
        stream.setByteOrder(QDataStream::LittleEndian);
        stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
        DeviceParameter *parameter = nullptr;
        // A record whose value could not be read still counts as consumed and just adds nothing; a
        // zero name length or a broken stream ends the loop.
        while (readParameterRecord(stream, &parameter)) {
            if (parameter)
                appendParameter(parameter);
        }
    }
    // The checksum byte is read straight from the hardware after the wrapper is closed, so it is
    // not folded into the sum it is compared with.
    checksummed.close();

    quint8 checksum = 0;
    if (!readByte(&checksum)) {
        writeDebugLog(QStringLiteral("Cant read checksum."));
        return false;
    }
    // The checksum is what tells a damaged stream from a good one: a stream that does not add
    // up is not taken.
    if (checksum != checksummed.readChecksum()) {
        writeDebugLog(QStringLiteral("Wrong checksum 0x%1, expected 0x%2")
                .arg(checksum, 0, 16)
                .arg(checksummed.readChecksum(), 0, 16));
        return false;
    }
    return true;
}

bool ZovLumivex3::readParameterRecord(QDataStream &stream, DeviceParameter **parameter)
{
    *parameter = nullptr;
    quint8 nameLength = 0;
    stream >> nameLength;
    if (stream.status() != QDataStream::Ok || nameLength == 0)
        return false;
    // The length is a single byte, so at most 255 bytes arrive and always fit this buffer.
    char name[256];
    // A name shorter than announced means the stream broke off: it ends here.
    if (stream.readRawData(name, nameLength) != nameLength)
        return false;
    quint8 type = 0;
    stream >> type;
    if (stream.status() != QDataStream::Ok)
        return false;

    auto *created = new DeviceParameter(this);
    // The name ends at its first zero byte within the announced length, if it has one.
    created->setName(QString::fromLatin1(name, int(qstrnlen(name, nameLength))));
    created->setType(DeviceParameter::Type(type));
    // Every record starts read-only; applyAttributes later makes unknown names writable and sets
    // flags for known ones.
    created->setReadOnly(true);

    QVariant value;
    bool read = false;
    if (type == DeviceParameter::Integer) {
        qint32 number = 0;
        stream >> number;
        read = stream.status() == QDataStream::Ok;
        value = int(number);
    } else if (type == DeviceParameter::Float) {
        // With single precision set on the stream, this reads a 4-byte float into the double.
        double number = 0;
        stream >> number;
        read = stream.status() == QDataStream::Ok;
        value = number;
    } else {
        const QString text = readText(stream);
        // An empty text counts as unreadable, so such a record is dropped rather than kept with an
        // empty value.
        read = !text.isEmpty();
        value = text;
    }
    if (!read) {
        delete created;
        return true;
    }
    created->setValue(value);
    *parameter = created;
    writeDebugLog(created->toString());
    return true;
}

QString ZovLumivex3::readText(QDataStream &stream)
{
    // Byte by byte from the device itself: a time-out ends the text with what arrived, without
    // marking the stream as broken.
    QIODevice *device = stream.device();
    QString text;
    for (;;) {
        char byte = 0;
        if (device->read(&byte, 1) != 1)
            break;
        // The check comes before the terminator test: 9999 characters followed by a zero are
        // accepted, while a 10000th character makes the whole text null.
        if (text.size() > MaxTextLength)
            return QString();
        if (byte == 0)
            break;
        text.append(QChar(uchar(byte)));
    }
    if (stream.status() != QDataStream::Ok)
        return QString();
    return text;
}

void ZovLumivex3::applyAttributes(DeviceParameter *parameter, bool initialisation)
{
    const QString name = parameter->name();
    const Attributes *identity = findRow(IdentityRows, name);
    // device_type takes its identity row only at initialisation, where it sets the model;
    // afterwards it falls through to the general row, which has the same caption and is also
    // read-only.
    if (identity && (initialisation || name != QLatin1String("device_type"))) {
        parameter->setAttributes(QCoreApplication::translate("ZovLumivex3", identity->caption),
                                 identity->min, identity->max, identity->readOnly);
        if (!initialisation)
            return;
        const QVariant value = parameter->value();
        if (name == QLatin1String("chip_id")) {
            setChipId(value.toString());
        } else if (name == QLatin1String("width") || name == QLatin1String("height")) {
            const int side = value.toInt();
            if (!isPlausibleSide(side)) {
                writeDebugLog(QStringLiteral("Wrong image size: %1 %2").arg(name).arg(side));
                return;
            }
            const bool width = name == QLatin1String("width");
            // Each side is set on its own while the other one is kept: with a size of (0,0), width
            // 400 gives (400,0), and a later height 500 gives (400,500). An implausible side
            // leaves the size unchanged.
            setImageSize(width ? QSize(side, imageSize().height())
                               : QSize(imageSize().width(), side));
        } else {
            deviceType().set(modelFromText(value.toString()));
        }
        return;
    }
    const Attributes *row = findRow(GeneralRows, name);
    if (!row) {
        // Names in neither table lose the read-only flag given on creation, so the user can edit
        // them.
        parameter->setReadOnly(false);
        return;
    }
    parameter->setAttributes(QCoreApplication::translate("ZovLumivex3", row->caption), row->min,
                             row->max, row->readOnly);
    if (name == QLatin1String("battery")) {
        // A battery record marks the camera as battery powered and restarts the refresh interval.
        m_hasBattery = true;
        m_batteryStart = clockMs();
    }
}

bool ZovLumivex3::loadParameters(bool initialisation)
{
    if (!readParameterStream()) {
        // Records appended before a failed checksum check are removed so that none of an unchecked
        // stream remains.
        deleteParameters();
        return false;
    }
    for (DeviceParameter *parameter : parameters())
        applyAttributes(parameter, initialisation);
    if (type() == DeviceType::CORVANE) {
        // This runs after the attributes, because applyAttributes has just set the 500 maximum
        // from the table, which would overwrite an earlier change.
        if (DeviceParameter *power = findParameter(QStringLiteral("hi_volt")))
            power->setMax(10000);
    }
    emit parametersChanged();
    return true;
}

bool ZovLumivex3::writeParams(const QStringList &names)
{
    writeDebugLog(QStringLiteral("Start writing parameters..."));
    QByteArray records;
    {
        QDataStream stream(&records, QIODevice::WriteOnly);
        stream.setByteOrder(QDataStream::LittleEndian);
        stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
        for (const QString &name : names) {
            const DeviceParameter *parameter = findParameter(name);
            // Unknown and read-only names are skipped without failing the write.
            if (!parameter || parameter->readOnly())
                continue;
            writeDebugLog(parameter->toString());
            const QByteArray nameBytes = name.toLatin1();
            stream << quint8(nameBytes.size() % 256);
            stream.writeRawData(nameBytes.constData(), nameBytes.size());
            stream << quint8(parameter->type());
            if (parameter->type() == DeviceParameter::Integer) {
                stream << qint32(parameter->value().toInt());
            } else if (parameter->type() == DeviceParameter::Float) {
                // Single precision on the stream writes this double as a 4-byte float, matching
                // the reader.
                stream << parameter->value().toDouble();
            } else {
                const QByteArray text = parameter->value().toString().toLocal8Bit();
                stream.writeRawData(text.constData(), text.size());
                stream << quint8(0);
            }
        }
        // A zero name length closes the list, which is the same end mark the reader stops on.
        stream << quint8(0);
    }
    // The command byte goes out before the wrapper is opened, so it is not part of the checksum.
    if (!sendByte(0xCE))
        return false;
    writeDebugLog(hexDump(records));
    ChecksumDevice checksummed(hardware());
    checksummed.open(QIODevice::ReadWrite);
    if (checksummed.write(records) < records.size())
        return false;
    checksummed.close();
    const quint8 checksum = checksummed.writeChecksum();
    writeDebugLog(QStringLiteral("Writing checksum 0x%1").arg(checksum, 0, 16));
    const char byte = char(checksum);
    // The checksum is written straight to the hardware, outside the wrapper, just as the reader
    // expects it.
    return hardware()->write(&byte, 1) == 1;
}

void ZovLumivex3::checkBattery()
{
    // Reloads only once more than 60000 ms have passed: started at 10000, a call at 70000 does
    // nothing and one at 70001 reloads.
    if (clockMs() - m_batteryStart <= BatteryInterval)
        return;
    m_batteryStart = clockMs();
    // This rereads the full parameter stream without initialisation, so identity records only get
    // their captions.
    readParams();
}

void ZovLumivex3::pollBattery()
{
    if (m_hasBattery)
        checkBattery();
}

bool ZovLumivex3::getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer)
{
    // A retry count of zero or less means no attempt is made.
    if (m_retryCount <= 0)
        return false;
    // The frame size comes from the camera: without a sane one no buffer is sized.
    if (!isPlausibleImageSize(imageSize())) {
        writeDebugLog(QStringLiteral("Wrong image size"));
        return false;
    }
    const QByteArray identityRequest = DeviceIdentity::request();
    // With a retry count of 5 there are at most five scans, each failure followed by an identity
    // request; the fifth failure returns false. Only the length of the answer is checked, not its
    // content.
    for (int attempt = 0;;) {
        if (receiveImages(frames, compressed, finger, fromBuffer))
            return true;
        writeDebugLog(
            QStringLiteral("Try to make scan again %1/%2").arg(attempt).arg(m_retryCount));
        if (!sendBytes(identityRequest.constData(), identityRequest.size()))
            return false;
        char answer[DeviceIdentity::AnswerSize];
        if (hardware()->read(answer, sizeof answer) < qint64(sizeof answer)) {
            writeDebugLog(QStringLiteral("Cant read answer."));
            return false;
        }
        if (++attempt >= m_retryCount)
            return false;
    }
}

bool ZovLumivex3::receiveImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer)
{
    Q_UNUSED(fromBuffer)
    frames.clear();
    if (m_hasBattery)
        checkBattery();
    // The unsigned cast also turns a negative finger into a large value, so only fingers 0 to 9
    // take the two-byte form; every other case sends plain C2.
    if (type() == DeviceType::RUNA && unsigned(finger) <= 9) {
        const char command[2] = { char(0xC3), char(finger) };
        if (!sendBytes(command, 2))
            return false;
    } else if (!sendByte(0xC2)) {
        return false;
    }

    writeDebugLog(QStringLiteral("Start receive image"));
    const int size = imageSize().width() * imageSize().height();
    ZovHardware *link = hardware();
    // Only the first byte gets the short wait; the longer image wait is set back before any
    // return, so the frame bytes and later reads use it.
    link->setTimeout(m_firstByteWaitTime);
    quint8 count = 0;
    const bool haveCount = readByte(&count);
    link->setTimeout(m_imageWaitTime);
    if (!haveCount)
        return false;
    if (count == 0) {
        writeDebugLog(QStringLiteral("Wrong number of images"));
        return false;
    }
    for (int k = 0; k < count; ++k) {
        writeDebugLog(QStringLiteral("Receive image %1/%2").arg(k).arg(count));
        // The frame starts zero-filled, so a short frame saved as a bad picture shows the missing
        // part as black.
        QByteArray frame(size, '\0');
        quint8 format = 0;
        if (!readByte(&format))
            return false;
        if (format == 0) {
            // The flag is set for each frame, so after several frames it reflects the format of
            // the last one.
            compressed = false;
            writeDebugLog(QStringLiteral("Uncompressed image"));
            const qint64 received = link->read(frame.data(), size);
            writeDebugLog(
                QStringLiteral("Received bytes %1/%2").arg(qMax<qint64>(received, 0)).arg(size));
            if (received != size) {
                saveBadImage(frame);
                return false;
            }
        } else if (format == 1) {
            compressed = true;
            writeDebugLog(QStringLiteral("Compressed image"));
            int position = 0;
            // The data is pairs of run length and value: with a size of 6, the pairs (4,0x10) and
            // (2,0x80) give four 0x10 bytes and then two 0x80 bytes.
            while (position != size) {
                quint8 run = 0;
                if (!readByte(&run))
                    return false;
                // A zero run before the frame is full ends the data early, so the partly filled
                // frame is saved for inspection.
                if (run == 0) {
                    writeDebugLog(QStringLiteral("Image too small: %1/%2").arg(position).arg(size));
                    saveBadImage(frame);
                    return false;
                }
                quint8 value = 0;
                if (!readByte(&value))
                    return false;
                // A run that would go past the end of the frame is refused before memset could
                // write beyond the buffer.
                if (position + run > size) {
                    writeDebugLog(
                        QStringLiteral("To many image bytes %1/%2").arg(position + run).arg(size));
                    return false;
                }
                std::memset(frame.data() + position, value, run);
                position += run;
            }
        } else {
            writeDebugLog(QStringLiteral("Wrong image format: %1").arg(format));
            return false;
        }
        frames.append(frame);
    }
    return true;
}

void ZovLumivex3::saveBadImage(const QByteArray &frame)
{
    const int width = imageSize().width();
    const int height = imageSize().height();
    // Nothing is saved without a valid size or when the frame holds fewer than width times height
    // bytes.
    if (width <= 0 || height <= 0 || frame.size() < width * height)
        return;
    QImage image(width, height, QImage::Format_Indexed8);
    // Rows are copied one by one because QImage pads each scan line to a multiple of four bytes,
    // so one block copy would go wrong for widths that are not multiples of four.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), frame.constData() + y * width, size_t(width));
    setGrayColorTable(image);
    DebugLogger::instance()->writeImage(image, QStringLiteral("bad_"));
}
