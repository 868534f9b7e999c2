/*
 * Keeps the value maps of recent experiments in a bounded cache and converts them to and from a Qt
 * data stream that it checks by hand. The constructor reads the file once through readHash, and
 * the destructor writes it through save and writeHash. The four access methods share the QCache
 * under one mutex. Writing passes every value through storable and then writeVariant; reading
 * walks the same layout with readMap, readVariant and readString. Each count read from the file is
 * checked against the bytes left before anything is allocated, so a damaged file is refused
 * instead of causing a large allocation.
 */
#include "experimentpropertycache.h"

#include "core/fileutils.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QMutexLocker>
#include <QSaveFile>

namespace {

// Set on the writing and the reading stream alike, so both agree on the format whatever Qt version
// is running.
const QDataStream::Version streamVersion = QDataStream::Qt_5_2; // 15
// Lists and maps inside a value nest at most this deep; the service's answers are flat.
const int maxDepth = 32;
// The least number of bytes each element occupies in the stream, so that a count can be checked
// against the bytes left before anything is allocated for it: an entry is an id and a value
// count, a pair at least an empty text and a variant header, a variant its type and null flag.
const qint64 entrySize = 8;
const qint64 variantSize = 5;
const qint64 pairSize = 4 + variantSize;
// The length QDataStream writes for a null QString; no characters follow it.
const quint32 nullString = 0xFFFFFFFFu;

// Qt 5.15 turns whole JSON numbers into 64-bit integers; the file keeps every number as a double.
bool isNumber(const QVariant &value)
{
    switch (static_cast<int>(value.userType())) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Top-level values start at depth 0, and each list or map raises it by one for its children; a
// list or map at depth 32 is refused, the same limit readVariant applies, so nothing written here
// is refused on the next read.
bool storable(const QVariant &value, int depth)
{
    if (isNumber(value))
        return true;
    switch (static_cast<int>(value.userType())) {
    case QMetaType::QString:
    case QMetaType::Bool:
        return true;
    case QMetaType::QVariantList:
        if (depth >= maxDepth)
            return false;
        for (const QVariant &item : value.toList()) {
            if (!storable(item, depth + 1))
                return false;
        }
        return true;
    case QMetaType::QVariantMap: {
        if (depth >= maxDepth)
            return false;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!storable(it.value(), depth + 1))
                return false;
        }
        return true;
    }
    default:
        return false;
    }
}

// A stream without a device counts as having nothing left, so every count check then fails.
qint64 bytesLeft(QDataStream &in)
{
    return in.device() ? in.device()->bytesAvailable() : 0;
}

bool fits(QDataStream &in, quint32 count, qint64 each)
{
    // Dividing instead of multiplying keeps count times size from overflowing; with 20 bytes left
    // and pairSize 9, at most 2 pairs pass (20 / 9 = 2). A stream already in error always fails.
    return in.status() == QDataStream::Ok && qint64(count) <= bytesLeft(in) / each;
}

bool readString(QDataStream &in, QString *text)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == nullString) {
        *text = QString();
        return true;
    }
    // The length counts bytes of UTF-16, so it must be even and no more than what remains; for
    // example, a length of 6 gives 3 characters.
    if (length % 2 != 0 || qint64(length) > bytesLeft(in))
        return false;
    QByteArray bytes(int(length), Qt::Uninitialized);
    if (in.readRawData(bytes.data(), int(length)) != int(length))
        return false;
    QString result(int(length / 2), Qt::Uninitialized);
    for (int i = 0; i < result.size(); ++i) {
        // Each character is two bytes, high byte first, which is the big-endian order QDataStream
        // uses unless told otherwise.
        const auto high = static_cast<uchar>(bytes.at(2 * i));
        const auto low = static_cast<uchar>(bytes.at(2 * i + 1));
        result[i] = QChar(ushort(high << 8 | low));
    }
    *text = result;
    return true;
}

bool readVariant(QDataStream &in, QVariant *value, int depth);

bool readMap(QDataStream &in, QVariantMap *map, int depth)
{
    quint32 count = 0;
    in >> count;
    if (!fits(in, count, pairSize))
        return false;
    map->clear();
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant value;
        // The map's values are read at the map's own depth, and readVariant raises the depth only
        // when it opens a nested container; a failed key or value ends the whole read.
        if (!readString(in, &key) || !readVariant(in, &value, depth))
            return false;
        map->insert(key, value);
    }
    return true;
}

bool readVariant(QDataStream &in, QVariant *value, int depth)
{
    quint32 type = 0;
    // The null flag is read only to step over it; a value that is read is always set.
    qint8 isNull = 0;
    in >> type >> isNull;
    if (in.status() != QDataStream::Ok)
        return false;
    // Only the five type codes writeVariant produces are accepted; any other code, including Qt's
    // integer types, fails the read.
    switch (type) {
    case QMetaType::Double: {
        double number = 0;
        in >> number;
        *value = number;
        break;
    }
    case QMetaType::Bool: {
        qint8 flag = 0;
        in >> flag;
        *value = flag != 0;
        break;
    }
    case QMetaType::QString: {
        QString text;
        if (!readString(in, &text))
            return false;
        *value = text;
        break;
    }
    case QMetaType::QVariantList: {
        quint32 count = 0;
        in >> count;
        // Depth and count are checked before reserve, so a count in the file cannot reserve more
        // slots than the remaining bytes could fill at 5 bytes per variant header.
        if (depth >= maxDepth || !fits(in, count, variantSize))
            return false;
        QVariantList list;
        list.reserve(int(count));
        for (quint32 i = 0; i < count; ++i) {
            QVariant item;
            if (!readVariant(in, &item, depth + 1))
                return false;
            list.append(item);
        }
        *value = list;
        break;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        if (depth >= maxDepth || !readMap(in, &map, depth + 1))
            return false;
        *value = map;
        break;
    }
    default:
        return false;
    }
    // Catches a double or bool cut off by the end of the data, since those reads above are not
    // checked on their own.
    return in.status() == QDataStream::Ok;
}

void writeVariant(QDataStream &out, const QVariant &value)
{
    // The same bytes as Qt's own variant streaming for these five types.
    if (isNumber(value)) {
        // Every number type, including the 64-bit integers that whole JSON numbers become, is
        // written under the Double code, so readVariant needs no integer cases.
        out << quint32(QMetaType::Double) << qint8(0) << value.toDouble();
        return;
    }
    out << quint32(value.userType()) << qint8(0);
    switch (static_cast<int>(value.userType())) {
    case QMetaType::Bool:
        out << qint8(value.toBool() ? 1 : 0);
        break;
    case QMetaType::QString:
        out << value.toString();
        break;
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        out << quint32(list.size());
        for (const QVariant &item : list)
            writeVariant(out, item);
        break;
    }
    // Only maps reach this branch, because writeHash passes on nothing that storable refused, and
    // storable accepts only the five types.
    default: {
        const QVariantMap map = value.toMap();
        out << quint32(map.size());
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            out << it.key();
            writeVariant(out, it.value());
        }
        break;
    }
    }
}

} // namespace

// Each entry costs the default of 1, so the cache's maximum cost is the number of experiments it
// keeps.
ExperimentPropertyCache::ExperimentPropertyCache(QObject *parent)
    : Singleton<ExperimentPropertyCache>(parent)
    , m_filePath(dataSubDirPath(QStringLiteral("cache")) + QStringLiteral("exp_params_cache.bin"))
    , m_values(maximumExperiments)
{
    QFile file(m_filePath);
    // A missing or unreadable file leaves the cache empty.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    QHash<int, QVariantMap> stored;
    // On any failure readHash leaves stored empty, so a damaged file loads nothing, and the
    // returned flag is not needed here.
    readHash(in, &stored);
    // A file of more experiments (an older run kept them all) gives up the surplus.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        m_values.insert(it.key(), new QVariantMap(it.value()));
}

ExperimentPropertyCache::~ExperimentPropertyCache()
{
    // The destructor is the only place that saves, so values gained during the run reach the file
    // only when the singleton is destroyed.
    save();
}

bool ExperimentPropertyCache::contains(int id) const
{
    QMutexLocker locker(&m_lock);
    // Unlike values, QCache::contains does not count as a use, so checking an id does not protect
    // it from eviction.
    return m_values.contains(id);
}

QVariantMap ExperimentPropertyCache::values(int id) const
{
    QMutexLocker locker(&m_lock);
    // object counts as a use, and the map is copied while the lock is held, because a later insert
    // may evict and delete it.
    const QVariantMap *found = m_values.object(id);
    return found ? *found : QVariantMap();
}

void ExperimentPropertyCache::insert(int id, const QVariantMap &values)
{
    QMutexLocker locker(&m_lock);
    // The cache owns the new map and deletes any map the id had before; when full, it drops the
    // least recently used experiment.
    m_values.insert(id, new QVariantMap(values));
}

int ExperimentPropertyCache::count() const
{
    QMutexLocker locker(&m_lock);
    return m_values.count();
}

void ExperimentPropertyCache::writeHash(QDataStream &out, const QHash<int, QVariantMap> &hash)
{
    out.setVersion(streamVersion);
    out << quint32(hash.size());
    for (auto entry = hash.cbegin(); entry != hash.cend(); ++entry) {
        // A value the file cannot hold (a JSON null, say) is left out rather than stored in a form
        // the next run would refuse along with everything else.
        QVariantMap kept;
        for (auto it = entry.value().cbegin(); it != entry.value().cend(); ++it) {
            if (storable(it.value(), 0))
                kept.insert(it.key(), it.value());
        }
        // The count written is the filtered one, so it matches the pairs that follow.
        out << qint32(entry.key()) << quint32(kept.size());
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
            out << it.key();
            writeVariant(out, it.value());
        }
    }
}

bool ExperimentPropertyCache::readHash(QDataStream &in, QHash<int, QVariantMap> *hash)
{
    in.setVersion(streamVersion);
    // Cleared first so that every failure returns an empty hash.
    hash->clear();
    quint32 count = 0;
    in >> count;
    // Each entry takes at least 8 bytes, so with 80 bytes left at most 10 entries are admitted.
    bool ok = fits(in, count, entrySize);
    QHash<int, QVariantMap> result;
    // The loop stops at the first entry that fails; the partial result is then thrown away.
    for (quint32 i = 0; ok && i < count; ++i) {
        qint32 id = 0;
        in >> id;
        QVariantMap map;
        ok = in.status() == QDataStream::Ok && readMap(in, &map, 0);
        result.insert(id, map);
    }
    if (!ok)
        return false;
    *hash = result;
    return true;
}

void ExperimentPropertyCache::save() const
{
    // Written beside the old file and renamed over it, so that a failed write keeps the last one.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Only the owner may read or write the file.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QHash<int, QVariantMap> kept;
    // The ids are copied out first, because object reorders the cache while the loop runs; each id
    // comes from keys, so object finds it.
    const QList<int> ids = m_values.keys();
    for (int id : ids)
        kept.insert(id, *m_values.object(id));
    QDataStream out(&file);
    writeHash(out, kept);
    // Only a stream with no write error is passed on for commit; otherwise the save file is not
    // committed and the previous file stays.
    if (out.status() == QDataStream::Ok)
        commitSaveFile(file);
}
