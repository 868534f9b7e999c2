/*
 * Turns a JSON job text into a CalculationJob and refuses any text that is malformed or out of
 * range. fromJson first checks the top-level fields (type, person, multiplier, times), then each
 * finger picture and each drawn frame. The reader helpers fill one field and leave a reason on
 * failure. failed hands that reason to the caller, when a pointer is given, and returns a default
 * job whose type is -1. Array sizes are checked against the limits before any loop runs, so an
 * oversized job is refused before its entries are read.
 */
#include "calc/calculationjob.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// The largest counts a job may name: a before/after scan has 20 pictures, a one-finger series
// rarely more than a few dozen, and a series of drawn frames is demo data.
constexpr int kMaxFingers = 1000;
constexpr int kMaxFrames = 100000;
constexpr int kMaxGaps = 36;

bool readShape(const QJsonObject &object, GlowFrames::GlowShape &shape, QString *error)
{
    // A missing key keeps the shape's default. A present key must be a number within low..high,
    // inclusive: halfWidth 250 fails, while 5 and 200 both pass.
    const auto number = [&](const char *key, double &value, double low, double high) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isDouble() || !(v.toDouble() >= low && v.toDouble() <= high)) {
            *error = QStringLiteral("shape value %1 out of range").arg(QLatin1String(key));
            return false;
        }
        value = v.toDouble();
        return true;
    };
    // brightness, fade and specks are ints in the shape, so they are read as doubles and truncated
    // only after every check has passed: 127.9 becomes 127.
    double brightness = shape.brightness;
    double fade = shape.fade;
    double specks = shape.specks;
    if (!number("centreX", shape.centreX, 0.1, 0.9) || !number("centreY", shape.centreY, 0.1, 0.9)
        || !number("halfWidth", shape.halfWidth, 5, 200)
        || !number("halfLength", shape.halfLength, 5, 200) || !number("band", shape.band, 1, 200)
        || !number("brightness", brightness, 0, 255) || !number("fade", fade, 0, 255)
        || !number("raggedMin", shape.raggedMin, 0, 2)
        || !number("raggedSpread", shape.raggedSpread, 0, 2)
        || !number("specks", specks, 0, 10000))
        return false;
    shape.brightness = int(brightness);
    shape.fade = int(fade);
    shape.specks = int(specks);
    // A missing or non-array "gaps" reads as empty and adds no gap.
    const QJsonArray gaps = object.value(QStringLiteral("gaps")).toArray();
    if (gaps.size() > kMaxGaps) {
        *error = QStringLiteral("too many gaps");
        return false;
    }
    for (const QJsonValue &gap : gaps) {
        const QJsonArray pair = gap.toArray();
        // The default of -1 makes a missing or non-numeric entry fail the range test. The size
        // check also refuses [10, 20, 30].
        const double start = pair.at(0).toDouble(-1);
        const double width = pair.at(1).toDouble(-1);
        if (pair.size() != 2 || !(start >= 0 && start < 360) || !(width > 0 && width <= 360)) {
            *error = QStringLiteral("a gap is no start and width in degrees");
            return false;
        }
        shape.gaps.emplace_back(start, width);
    }
    return true;
}

bool readSeed(const QJsonObject &object, unsigned &seed, QString *error)
{
    // A missing or non-numeric seed reads as 0. Any other value must be whole and fit an unsigned:
    // 7.5 and -1 are refused.
    const double value = object.value(QStringLiteral("seed")).toDouble(0);
    if (!(value >= 0 && value <= double(std::numeric_limits<unsigned>::max()))
        || value != std::floor(value)) {
        *error = QStringLiteral("seed must be a whole number");
        return false;
    }
    seed = unsigned(value);
    return true;
}

bool readWhole(const QJsonObject &object, const char *key, qint64 &value, QString *error)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    // An absent key leaves value untouched. A non-number becomes NaN and fails the test. The 9e15
    // bound stays below 2^53, so every accepted value is an exact integer and converts to qint64
    // without loss.
    const double d = v.toDouble(std::nan(""));
    if (!(std::fabs(d) < 9.0e15) || d != std::floor(d)) {
        *error = QStringLiteral("%1 must be a whole number").arg(QLatin1String(key));
        return false;
    }
    value = qint64(d);
    return true;
}

CalculationJob failed(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return CalculationJob();
}

} // namespace

CalculationJob CalculationJob::fromJson(const QByteArray &json, const QString &folder,
                                        QString *error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    // Valid JSON whose top level is an array or a scalar is refused here as well.
    if (parse.error != QJsonParseError::NoError || !document.isObject())
        return failed(error, QStringLiteral("the job is no JSON object"));
    const QJsonObject object = document.object();
    QString reason;
    CalculationJob job;
    qint64 type = -1;
    // type stays -1 when the key is missing, so the range test also refuses a job without a type.
    if (!readWhole(object, "type", type, &reason) || type < 0 || type > 8)
        return failed(error, QStringLiteral("the job names no experiment type"));
    job.type = int(type);
    job.name = object.value(QStringLiteral("name")).toString();
    job.sex = object.value(QStringLiteral("sex")).toInt(0);
    job.birthday = object.value(QStringLiteral("birthday")).toString();
    job.comments = object.value(QStringLiteral("comments")).toString();
    job.records = object.value(QStringLiteral("records")).toString();
    job.multiplier = object.value(QStringLiteral("multiplier")).toDouble(1.0);
    // A non-numeric multiplier falls back to 1.0. Both 0 and 1000 are refused.
    if (!(job.multiplier > 0 && job.multiplier < 1000))
        return failed(error, QStringLiteral("the energy multiplier is out of range"));
    // created and modified are optional and stay 0 when absent.
    if (!readWhole(object, "created", job.created, &reason)
        || !readWhole(object, "modified", job.modified, &reason))
        return failed(error, reason);

    // Relative picture paths are resolved against folder. Absolute paths are kept as given.
    const QDir dir(folder);
    const QJsonArray fingers = object.value(QStringLiteral("fingers")).toArray();
    if (fingers.size() > kMaxFingers)
        return failed(error, QStringLiteral("too many finger pictures"));
    for (const QJsonValue &value : fingers) {
        const QJsonObject entry = value.toObject();
        CalculationFinger finger;
        finger.finger = entry.value(QStringLiteral("finger")).toInt(-1);
        if (finger.finger < 0 || finger.finger > 9)
            return failed(error, QStringLiteral("a picture names no finger"));
        finger.cx = entry.value(QStringLiteral("cx")).toDouble(0);
        finger.cy = entry.value(QStringLiteral("cy")).toDouble(0);
        finger.text = entry.value(QStringLiteral("text")).toString();
        const QString picture = entry.value(QStringLiteral("picture")).toString();
        if (picture.isEmpty())
            return failed(error, QStringLiteral("a finger has no picture"));
        finger.picture = dir.absoluteFilePath(picture);
        // The key alone marks the picture as drawn. A non-object shape reads as empty, so it keeps
        // every default, and the seed is then required to be valid.
        if (entry.contains(QStringLiteral("shape"))) {
            finger.drawn = true;
            if (!readShape(entry.value(QStringLiteral("shape")).toObject(), finger.shape, &reason)
                || !readSeed(entry, finger.seed, &reason))
                return failed(error, reason);
        }
        job.fingers.append(finger);
    }
    const QJsonArray frames = object.value(QStringLiteral("frames")).toArray();
    if (frames.size() > kMaxFrames)
        return failed(error, QStringLiteral("too many frames"));
    for (const QJsonValue &value : frames) {
        const QJsonObject entry = value.toObject();
        CalculationFrame frame;
        frame.finger = entry.value(QStringLiteral("finger")).toInt(-1);
        // A missing time stays 0 and passes. A missing shape keeps its defaults. reason is empty
        // only when the finger or time range test failed, so that case gets the generic message.
        if (frame.finger < 0 || frame.finger > 9 || !readWhole(entry, "time", frame.time, &reason)
            || frame.time < 0 || frame.time > std::numeric_limits<qint32>::max()
            || !readSeed(entry, frame.seed, &reason)
            || !readShape(entry.value(QStringLiteral("shape")).toObject(), frame.shape, &reason))
            return failed(error,
                          reason.isEmpty() ? QStringLiteral("a frame names no finger or time")
                                           : reason);
        job.frames.append(frame);
    }
    return job;
}
