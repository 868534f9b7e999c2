#include "core/appconfig.h"

#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "core/imageutils.h"

#include <QDataStream>
#include <QEvent>
#include <QJsonDocument>
#include <QSettings>
#include <QThread>

#include <atomic>

namespace {

// Qt 5.6's data stream format, the one the pair lists were always written in.
constexpr int PairStreamVersion = QDataStream::Qt_5_6;
static_assert(PairStreamVersion == 17, "pair lists are stored in data stream version 17");

// A pair takes at least its string's 32-bit length and the one-byte flag.
constexpr int MinimumPairBytes = 5;

// QSettings writes its pending changes when it handles its own update event on the thread that
// loaded it; that write must not run while another thread reads under the store's mutex.
class GuardedSettings : public QSettings
{
public:
    GuardedSettings(const QString &path, QMutex *mutex)
        : QSettings(path, QSettings::IniFormat)
        , m_mutex(mutex)
    { }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            QMutexLocker locker(m_mutex);
            return QSettings::event(event);
        }
        return QSettings::event(event);
    }

private:
    QMutex *m_mutex;
};

// The groups each thread has open. They are tagged with the file they were opened on, so a
// reloaded or recreated store starts every thread without groups.
struct ThreadGroups
{
    quint64 generation = 0;
    QStringList stack;
};
thread_local ThreadGroups t_groups;

std::atomic<quint64> s_nextGeneration { 1 };

AppConfig::PairList decodePairList(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(PairStreamVersion);
    qint32 count = 0;
    in >> count;
    // The count is not trusted: a negative one, or one that the remaining bytes cannot hold,
    // marks a damaged value, and nothing is reserved from it.
    if (in.status() != QDataStream::Ok || count < 0
        || count > (bytes.size() - int(sizeof(qint32))) / MinimumPairBytes)
        return {};
    AppConfig::PairList list;
    for (qint32 i = 0; i < count; ++i) {
        QString name;
        bool flag = false;
        in >> name >> flag;
        if (in.status() != QDataStream::Ok)
            return {};
        list.append(qMakePair(name, flag));
    }
    return list;
}

QByteArray encodePairList(const AppConfig::PairList &list)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(PairStreamVersion);
    out << qint32(list.size());
    for (const auto &pair : list)
        out << pair.first << pair.second;
    return bytes;
}

// A stored picture that is refused reads as no picture; the log tells why.
void logUnreadablePicture(const QString &key, const QString &reason)
{
    DebugLogger::instance()->write(
        QStringLiteral("The picture of the setting %1 was not read: %2").arg(key, reason));
}

} // namespace

AppConfig::AppConfig() = default;

AppConfig::~AppConfig()
{
    QMutexLocker locker(&m_mutex);
    closeSettings();
}

bool AppConfig::syncSettings(QString *error)
{
    if (!m_settings)
        return false;
    m_settings->sync();
    if (m_settings->status() != QSettings::AccessError)
        return true;
    // QSettings tells only that it failed; the system's reason comes from a write of our own.
    const QString reason = writeRefusal(m_settings->fileName());
    DebugLogger::instance()->write(QStringLiteral("Settings could not be written to %1 (%2)")
                                       .arg(m_settings->fileName(), reason));
    if (error)
        *error = reason;
    return false;
}

void AppConfig::closeSettings()
{
    if (!m_settings)
        return;
    syncSettings();
    m_settings.reset();
}

bool AppConfig::sync(QString *error)
{
    QMutexLocker locker(&m_mutex);
    return syncSettings(error);
}

QString AppConfig::fileName() const
{
    QMutexLocker locker(&m_mutex);
    return m_settings ? m_settings->fileName() : QString();
}

void AppConfig::load(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    closeSettings();
    m_settings = std::make_unique<GuardedSettings>(path, &m_mutex);
    m_generation = s_nextGeneration.fetch_add(1);
    if (m_settings->status() != QSettings::NoError)
        DebugLogger::instance()->write(QStringLiteral("Settings could not be read from ") + path);
}

QStringList &AppConfig::groupStack() const
{
    if (t_groups.generation != m_generation) {
        t_groups.generation = m_generation;
        t_groups.stack.clear();
    }
    return t_groups.stack;
}

QString AppConfig::fullKey(const QString &key) const
{
    const QStringList &groups = groupStack();
    if (groups.isEmpty())
        return key;
    // QSettings collapses the doubled or leading separators an empty group name leaves behind.
    return groups.join(QLatin1Char('/')) + QLatin1Char('/') + key;
}

bool AppConfig::read(const QString &key, QVariant *result) const
{
    QMutexLocker locker(&m_mutex);
    if (!m_settings)
        return false;
    const QString k = fullKey(key);
    if (!m_settings->contains(k))
        return false;
    *result = m_settings->value(k);
    return true;
}

namespace {

// Whether the stored value already says what writing the value would: the file holds a bool or a
// whole number as the text QSettings reads back, anything else as a value of its own type.
bool storesAlready(const QVariant &stored, const QVariant &value)
{
    if (stored.userType() == value.userType())
        return stored == value;
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return stored.userType() == QMetaType::QString && stored.toString() == value.toString();
    default:
        return false;
    }
}

} // namespace

void AppConfig::write(const QString &key, const QVariant &value)
{
    QMutexLocker locker(&m_mutex);
    if (!m_settings)
        return;
    // Setting a value marks the whole file for rewriting (a lock, a new file, a flush to disk),
    // even when the value is the one it holds: the program sets some on every start and end.
    const QString k = fullKey(key);
    if (m_settings->contains(k) && storesAlready(m_settings->value(k), value))
        return;
    m_settings->setValue(k, value);
}

QVariant AppConfig::value(const QString &key, const QVariant &defaultValue) const
{
    QVariant stored;
    return read(key, &stored) ? stored : defaultValue;
}

QString AppConfig::stringValue(const QString &key, const QString &defaultValue) const
{
    return value(key, defaultValue).toString();
}

bool AppConfig::boolValue(const QString &key, bool defaultValue) const
{
    return value(key, defaultValue).toBool();
}

int AppConfig::intValue(const QString &key, int defaultValue) const
{
    return value(key, defaultValue).toInt();
}

qint64 AppConfig::int64Value(const QString &key, qint64 defaultValue) const
{
    return value(key, defaultValue).toLongLong();
}

uint AppConfig::unsignedIntValue(const QString &key, uint defaultValue) const
{
    return value(key, defaultValue).toUInt();
}

double AppConfig::doubleValue(const QString &key, double defaultValue) const
{
    return value(key, defaultValue).toDouble();
}

QColor AppConfig::colorValue(const QString &key, const QColor &defaultcolor) const
{
    // A stored colour comes back as it is; a text is read as a colour name or "#rrggbb".
    return value(key, defaultcolor).value<QColor>();
}

QPixmap AppConfig::pixmapValue(const QString &key, const QPixmap &defaultPixmap) const
{
    QVariant stored;
    if (!read(key, &stored))
        return defaultPixmap;
    QString error;
    const QPixmap pixmap = pixmapFromBase64(stored.toString(), &error);
    if (!error.isEmpty())
        logUnreadablePicture(key, error);
    return pixmap;
}

QImage AppConfig::imageValue(const QString &key, const QImage &defaultImage) const
{
    QVariant stored;
    if (!read(key, &stored))
        return defaultImage;
    QString error;
    const QImage image = imageFromBase64(stored.toString(), &error);
    if (!error.isEmpty())
        logUnreadablePicture(key, error);
    return image;
}

QJsonObject AppConfig::jsonValue(const QString &key, const QJsonObject &defaultJSON) const
{
    QVariant stored;
    if (!read(key, &stored))
        return defaultJSON;
    const QString text = stored.toString();
    if (text.isEmpty())
        return defaultJSON;
    return QJsonDocument::fromJson(QByteArray::fromBase64(text.toLocal8Bit())).object();
}

QPoint AppConfig::pointValue(const QString &key, const QPoint &defaultpoint) const
{
    return value(key, defaultpoint).toPoint();
}

void AppConfig::setValue(const QString &key, const QVariant &value)
{
    write(key, value);
}

void AppConfig::setPixmap(const QString &key, const QPixmap &pix, const QString &format,
                          int quality)
{
    const QByteArray name = format.toLatin1();
    write(key, pixmapToBase64(pix, name.isEmpty() ? nullptr : name.constData(), quality));
}

void AppConfig::setImage(const QString &key, const QImage &image, const QString &format,
                         int quality)
{
    const QByteArray name = format.toLatin1();
    write(key, imageToBase64(image, name.isEmpty() ? nullptr : name.constData(), quality));
}

void AppConfig::setJson(const QString &key, const QJsonObject &value)
{
    write(key, QJsonDocument(value).toJson(QJsonDocument::Indented).toBase64());
}

bool AppConfig::contains(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    return m_settings && m_settings->contains(fullKey(key));
}

QStringList AppConfig::childKeys() const
{
    QMutexLocker locker(&m_mutex);
    if (!m_settings)
        return {};
    const QStringList &groups = groupStack();
    if (groups.isEmpty())
        return m_settings->childKeys();
    m_settings->beginGroup(groups.join(QLatin1Char('/')));
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    return keys;
}

void AppConfig::beginGroup(const QString &prefix)
{
    QMutexLocker locker(&m_mutex);
    if (m_settings)
        groupStack().append(prefix);
}

void AppConfig::endGroup()
{
    QMutexLocker locker(&m_mutex);
    if (!m_settings)
        return;
    QStringList &groups = groupStack();
    if (groups.isEmpty()) {
        DebugLogger::instance()->write(QStringLiteral("AppConfig::endGroup without beginGroup"));
        return;
    }
    groups.removeLast();
}

AppConfig::PairList AppConfig::pairList(const QString &key) const
{
    return decodePairList(QByteArray::fromBase64(value(key, QString()).toString().toLatin1()));
}

void AppConfig::setPairList(const QString &key, const PairList &list)
{
    write(key, encodePairList(list).toBase64());
}
