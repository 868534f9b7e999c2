#pragma once

#include "core/singleton.h"

#include <QCache>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariantMap>

class QDataStream;

// The values the web service computed for experiments, kept for the whole process and between
// runs: for each experiment id a map from value path (such as "//*/params/common/Energy") to value.
// The file "exp_params_cache.bin" in the data folder's "cache" folder is read when the cache is
// first used and written when it is destroyed at program end. The file is a Qt data stream
// (version 15, big-endian) of the hash; only doubles, texts, bools, lists and maps of those are
// kept, which is all the service's JSON answers turn into.
//
// A file that breaks off or holds anything else gives an empty cache (nothing is reported), which
// the next end of the program overwrites. The access operations lock, so any thread may call them.
//
// Every new experiment of a tracked card adds an entry, so the cache keeps only the
// maximumExperiments experiments used last (stored or read); an experiment that falls out is
// asked of the service again when it is needed.
class ExperimentPropertyCache : public Singleton<ExperimentPropertyCache>
{
    Q_OBJECT

public:
    static constexpr int maximumExperiments = 10000;

    ~ExperimentPropertyCache() override;

    bool contains(int id) const;
    // A copy of the id's values (which counts as a use); empty when the id is not cached.
    QVariantMap values(int id) const;
    // Replaces the id's values as a whole.
    void insert(int id, const QVariantMap &values);
    int count() const;

    QString filePath() const { return m_filePath; }

    // The file's form of a hash, and the reading of it: false (and an empty hash) when the data
    // break off, name a type other than the five above, or announce more entries or bytes than
    // are left to read.
    static void writeHash(QDataStream &out, const QHash<int, QVariantMap> &hash);
    static bool readHash(QDataStream &in, QHash<int, QVariantMap> *hash);

private:
    friend class Singleton<ExperimentPropertyCache>;
    explicit ExperimentPropertyCache(QObject *parent = nullptr);

    void save() const;

    QString m_filePath;
    QCache<int, QVariantMap> m_values;
    mutable QMutex m_lock;
};
