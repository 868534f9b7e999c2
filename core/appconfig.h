#pragma once

#include "core/singleton.h"

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

// The program's one settings store: a typed layer over the INI file "config.ini".
//
// Every getter takes the caller's default and returns it when the key is missing, also while no
// file is loaded. Keys are a section and a name joined by "/"; beginGroup() prefixes the keys that
// follow until endGroup(). Pictures are kept as Base64 of their encoded image, JSON objects as
// Base64 of their indented JSON text and lists of (name, flag) pairs as Base64 of a Qt data stream.
//
// Threads: the GUI thread reads and writes the store, the device thread reads it as well. One mutex
// guards the settings object, and the open groups belong to the thread that opened them: a group
// the GUI thread holds open never changes the keys another thread reads or writes.
class AppConfig : public Singleton<AppConfig>
{
    Q_OBJECT

public:
    using PairList = QList<QPair<QString, bool>>;

    ~AppConfig() override;

    // Opens the INI file at path in place of any opened before (whose changes are written first).
    Q_INVOKABLE void load(const QString &path);

    Q_INVOKABLE QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    Q_INVOKABLE QString stringValue(const QString &key,
                                    const QString &defaultValue = QString()) const;
    Q_INVOKABLE bool boolValue(const QString &key, bool defaultValue = false) const;
    Q_INVOKABLE int intValue(const QString &key, int defaultValue = 0) const;
    Q_INVOKABLE qint64 int64Value(const QString &key, qint64 defaultValue = 0) const;
    Q_INVOKABLE uint unsignedIntValue(const QString &key, uint defaultValue = 0) const;
    Q_INVOKABLE double doubleValue(const QString &key, double defaultValue = 0.0) const;
    Q_INVOKABLE QColor colorValue(const QString &key, const QColor &defaultcolor = QColor()) const;
    // Pictures and JSON: an existing key is decoded even when that fails (a null picture, an
    // empty object); only a missing key gives the default. Pictures are read under the size
    // check of readBoundedImage; a refused one is logged with the reason.
    Q_INVOKABLE QPixmap pixmapValue(const QString &key,
                                    const QPixmap &defaultPixmap = QPixmap()) const;
    Q_INVOKABLE QImage imageValue(const QString &key, const QImage &defaultImage = QImage()) const;
    Q_INVOKABLE QJsonObject jsonValue(const QString &key,
                                      const QJsonObject &defaultJSON = QJsonObject()) const;
    Q_INVOKABLE QPoint pointValue(const QString &key, const QPoint &defaultpoint = QPoint()) const;

    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    // format is an image format name such as "PNG" or "JPG"; none means PNG.
    Q_INVOKABLE void setPixmap(const QString &key, const QPixmap &pix,
                               const QString &format = QString(), int quality = -1);
    Q_INVOKABLE void setImage(const QString &key, const QImage &image,
                              const QString &format = QString(), int quality = -1);
    Q_INVOKABLE void setJson(const QString &key, const QJsonObject &value);

    // Writes the changes made so far to the file now, rather than when the event loop comes to
    // it: what a user confirmed stays even when the program is ended without closing (a logout
    // sends SIGTERM). False, logged, when the file could not be written; error, when given, then
    // says why as the system does where it can be found.
    bool sync(QString *error = nullptr);
    // The INI file loaded; empty before the first load.
    QString fileName() const;

    Q_INVOKABLE bool contains(const QString &key) const;
    Q_INVOKABLE QStringList childKeys() const;
    Q_INVOKABLE void beginGroup(const QString &prefix);
    Q_INVOKABLE void endGroup();

    // Lists of (name, flag) pairs, such as the order and visibility of a window's tabs. A damaged
    // or missing value reads as an empty list.
    PairList pairList(const QString &key) const;
    void setPairList(const QString &key, const PairList &list);

private:
    friend class Singleton<AppConfig>;
    AppConfig();

    bool read(const QString &key, QVariant *result) const;
    void write(const QString &key, const QVariant &value);
    QStringList &groupStack() const;
    QString fullKey(const QString &key) const;
    bool syncSettings(QString *error = nullptr);
    void closeSettings();

    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    // Identifies the file loaded last, so that groups a thread opened on an earlier file are
    // dropped.
    quint64 m_generation = 0;
};
