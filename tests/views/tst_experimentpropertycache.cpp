/*
 * Checks the persistent cache of per-experiment value maps, keyed by integer id, that lives in a
 * binary file under the application's data directory. ExperimentPropertyCache::instance() loads
 * the file and destroyInstance() writes it back, so each test reads or writes the file around
 * those two calls. A separate Python script encodes and decodes the same format, and the tests run
 * it in both directions to pin the layout. Truncated and forged files must leave the cache empty.
 * Inserts replace whole maps, and the number of experiments kept is bounded, with the least
 * recently used dropped first.
 */
#include "tests/allocationlimit.h"

#include "core/fileutils.h"
#include "views/experimentpropertycache.h"

#include <QDataStream>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the independent encoder and decoder of the cache file; the printed output, null on failure.
QByteArray runCacheScript(const QStringList &arguments)
{
    // Runs the script with the source-tree path baked in at build time; a non-zero exit code, a
    // crash or more than 60 seconds all count as failure.
    QProcess process;
    process.start(QStringLiteral("python3"),
                  QStringList { QStringLiteral(LUMIVEX_SOURCE_DIR "/tests/views/cachefile.py") }
                      + arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QByteArray();
    // Trailing whitespace is removed, so the decoder's JSON compares byte for byte.
    const QByteArray output = process.readAllStandardOutput().trimmed();
    // An empty but non-null array is returned on success with no output, so callers can tell
    // success with nothing printed from failure by isNull().
    return output.isEmpty() ? QByteArray("") : output;
}

// QDataStream writes big-endian by default, so this gives the four bytes of a count or id as the
// cache file stores them.
QByteArray be32(quint32 value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

// QDataStream writes a QString as its byte length in four big-endian bytes followed by UTF-16 code
// units, the same form as the file's keys.
QByteArray beString(const QString &text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << text;
    return bytes;
}

// Experiment 7 has five values, one of each JSON kind the cache keeps; experiment -3 shows that
// negative ids and empty maps survive a round trip.
const char sample[] = "{\"7\": {\"//*/params/common/Energy\": 4.25, \"name\": \"Ann\", "
                      "\"ok\": true, \"list\": [1.5, \"x\", false], \"map\": {\"k\": -2}}, "
                      "\"-3\": {}}";

} // namespace

class tst_ExperimentPropertyCache : public QObject
{
    Q_OBJECT

private:
    // Each test gets a fresh directory, so no cache file carries over from one test to the next.
    std::unique_ptr<QTemporaryDir> m_dir;

    // The path is built under the overridden application directory that init() installs.
    QString cacheFile() const
    {
        return dataSubDirPath(QStringLiteral("cache")) + QStringLiteral("exp_params_cache.bin");
    }
    void writeFile(const QByteArray &bytes)
    {
        QFile file(cacheFile());
        // The file is truncated, so shorter bytes written over a longer file leave nothing of it
        // behind.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

private slots:
    void init()
    {
        // The directory is made before the override, so the cache resolves its path inside it.
        m_dir = std::make_unique<QTemporaryDir>();
        setAppDirPathOverride(m_dir->path());
    }
    void cleanup()
    {
        // The singleton is destroyed first because destroying it writes the file; after the
        // override is cleared and the directory removed, that write would go elsewhere.
        ExperimentPropertyCache::destroyInstance();
        setAppDirPathOverride(QString());
        m_dir.reset();
    }

    void startsEmptyWithoutFile()
    {
        // With no file present, instance() starts an empty cache instead of failing.
        auto *cache = ExperimentPropertyCache::instance();
        QVERIFY(!cache->contains(5));
        QVERIFY(cache->values(5).isEmpty());
        QCOMPARE(cache->filePath(), cacheFile());
        ExperimentPropertyCache::destroyInstance();
        // The end of a run that used the cache leaves a file with the count 0.
        QCOMPARE(readFileBytes(cacheFile()), be32(0));
    }

    void readsFileOfIndependentEncoder()
    {
        // The encoder writes the cache file directly, so the cache's first read is of bytes it
        // never wrote itself.
        QVERIFY(
            !runCacheScript({ QStringLiteral("encode"), cacheFile(), QString::fromUtf8(sample) })
                 .isNull());
        auto *cache = ExperimentPropertyCache::instance();
        QVERIFY(cache->contains(7));
        QVERIFY(cache->contains(-3));
        QVERIFY(cache->values(-3).isEmpty());
        const QVariantMap values = cache->values(7);
        // The JSON numbers come back as doubles, which is why -2 in the map below is compared as
        // -2.0.
        QCOMPARE(values.size(), 5);
        QCOMPARE(values.value(QStringLiteral("//*/params/common/Energy")).userType(),
                 int(QMetaType::Double));
        QCOMPARE(values.value(QStringLiteral("//*/params/common/Energy")).toDouble(), 4.25);
        QCOMPARE(values.value(QStringLiteral("name")), QVariant(QStringLiteral("Ann")));
        QCOMPARE(values.value(QStringLiteral("ok")), QVariant(true));
        QCOMPARE(values.value(QStringLiteral("list")),
                 QVariant(QVariantList { 1.5, QStringLiteral("x"), false }));
        QCOMPARE(values.value(QStringLiteral("map")), QVariant(QVariantMap { { "k", -2.0 } }));
    }

    void writesFileTheIndependentDecoderReads()
    {
        const QJsonDocument answer = QJsonDocument::fromJson(sample);
        auto *cache = ExperimentPropertyCache::instance();
        // The expected map is built by Qt's JSON conversion, the same conversion used below to
        // read the decoder's output.
        cache->insert(7, answer.object().value("7").toObject().toVariantMap());
        cache->insert(-3, {});
        // A JSON null is no value the file can hold: it is left out, the rest is kept.
        cache->insert(9,
                      QJsonDocument::fromJson("{\"a\": null, \"b\": 2}").object().toVariantMap());
        ExperimentPropertyCache::destroyInstance();

        const QByteArray decoded = runCacheScript({ QStringLiteral("decode"), cacheFile() });
        QVERIFY(!decoded.isNull());
        // Entry 9 is expected with only "b", since the null "a" was dropped on insert.
        QJsonObject expected = answer.object();
        expected.insert("9", QJsonObject { { "b", 2 } });
        QCOMPARE(QJsonDocument::fromJson(decoded).toJson(QJsonDocument::Compact),
                 QJsonDocument(expected).toJson(QJsonDocument::Compact));
        // Readable and writable by its owner only (the user, group and other bits: 0600).
        QCOMPARE(QFile::permissions(cacheFile()) & 0x0777,
                 QFileDevice::ReadUser | QFileDevice::WriteUser);

        // And the next run reads it back.
        QCOMPARE(ExperimentPropertyCache::instance()->values(9), (QVariantMap { { "b", 2.0 } }));
    }

    void cutOffFileGivesEmptyCacheThatIsOverwritten_data()
    {
        QTest::addColumn<int>("keep");
        // Offsets into the encoder's output: the count is four bytes, so 2 cuts inside it, and 8
        // is the count plus the first id. 16 adds the four-byte value count and the four-byte
        // length of the first key, so the key's characters are missing.
        QTest::newRow("inside the count") << 2;
        QTest::newRow("after the first id") << 8;
        QTest::newRow("inside a key") << 16;
        QTest::newRow("one byte short") << -1;
    }
    void cutOffFileGivesEmptyCacheThatIsOverwritten()
    {
        QFETCH(int, keep);
        QVERIFY(
            !runCacheScript({ QStringLiteral("encode"), cacheFile(), QString::fromUtf8(sample) })
                 .isNull());
        QByteArray bytes = readFileBytes(cacheFile());
        // A negative keep means dropping only the last byte, so the cut lands at the very end of
        // the last value.
        writeFile(keep < 0 ? bytes.left(bytes.size() - 1) : bytes.left(keep));

        auto *cache = ExperimentPropertyCache::instance();
        // A failed read drops everything, including entries read before the cut.
        QVERIFY(!cache->contains(7));
        QVERIFY(!cache->contains(-3));
        cache->insert(12, { { QStringLiteral("e"), 1.0 } });
        ExperimentPropertyCache::destroyInstance();
        // Destroying writes only entry 12: the broken file is replaced, not repaired or merged.
        QCOMPARE(runCacheScript({ QStringLiteral("decode"), cacheFile() }),
                 QByteArray("{\"12\": {\"e\": 1.0}}"));
    }

    // Each file announces more than it holds, or holds what the cache does not keep. Under the
    // sanitizer an allocation sized by such a count ends the test (allocationlimit.h).
    void forgedFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One entry for experiment 0 with a single value under key "k"; a value follows as a
        // QVariant in QDataStream form, its type id, a null flag byte, then its data.
        const QByteArray entry = be32(0) + be32(1) + beString(QStringLiteral("k"));
        // The count asks for far more entries than the one id that follows.
        QTest::newRow("entry count") << be32(0xFFFFFFF0u) + be32(1);
        QTest::newRow("value count") << be32(1) + be32(7) + be32(0x7FFFFFFFu);
        QTest::newRow("key length") << be32(1) + be32(7) + be32(1) + be32(0x7FFFFFFEu);
        QTest::newRow("list count") << be32(1) + entry + be32(QMetaType::QVariantList)
                + QByteArray(1, '\0') + be32(0x3FFFFFFFu);
        QTest::newRow("text length")
            << be32(1) + entry + be32(QMetaType::QString) + QByteArray(1, '\0') + be32(0x7FFFFFF0u);
        QTest::newRow("byte array")
            << be32(1) + entry + be32(QMetaType::QByteArray) + QByteArray(1, '\0') + be32(0);
        // Forty lists each of one element are nested inside each other, and the innermost holds
        // one Bool with its null flag and value byte.
        QByteArray deep = be32(1) + entry;
        for (int i = 0; i < 40; ++i)
            deep += be32(QMetaType::QVariantList) + QByteArray(1, '\0') + be32(1);
        QTest::newRow("nested too deep") << deep + be32(QMetaType::Bool) + QByteArray(2, '\0');
    }
    void forgedFileIsRefused()
    {
        QFETCH(QByteArray, bytes);
        writeFile(bytes);
        // Both the ids of the forged entries, 7 and 0, must be absent.
        QVERIFY(!ExperimentPropertyCache::instance()->contains(7));
        QVERIFY(!ExperimentPropertyCache::instance()->contains(0));
    }

    void insertReplacesWholeMap()
    {
        auto *cache = ExperimentPropertyCache::instance();
        cache->insert(4, { { QStringLiteral("a"), 1.0 } });
        // A second insert for the same id replaces the map; "a" does not survive next to "b".
        cache->insert(4, { { QStringLiteral("b"), 2.0 } });
        QCOMPARE(cache->values(4), (QVariantMap { { QStringLiteral("b"), 2.0 } }));
        ExperimentPropertyCache::destroyInstance();
        // The replacement, not the first map, is what reaches the file.
        QCOMPARE(ExperimentPropertyCache::instance()->values(4),
                 (QVariantMap { { QStringLiteral("b"), 2.0 } }));
    }

    // Each new experiment of a tracked card adds an entry: the cache keeps the experiments used
    // last, in memory and in its file.
    void keepsTheExperimentsUsedLast()
    {
        // Trace: ids 1 to bound fill the cache, reading 1 makes it the most recent, and bound + 1
        // then evicts 2, the least recently used, while bound + 2 evicts 3; 1, 4 and the newest
        // stay.
        const int bound = ExperimentPropertyCache::maximumExperiments;
        auto *cache = ExperimentPropertyCache::instance();
        const QVariantMap energy { { QStringLiteral("//*/params/common/Energy"), 1.5 } };
        for (int id = 1; id <= bound; ++id)
            cache->insert(id, energy);
        QCOMPARE(cache->values(1), energy); // read: used again
        cache->insert(bound + 1, energy);
        cache->insert(bound + 2, energy);
        QCOMPARE(cache->count(), bound);
        QVERIFY(cache->contains(1));
        QVERIFY(!cache->contains(2));
        QVERIFY(!cache->contains(3));
        QVERIFY(cache->contains(4));
        QVERIFY(cache->contains(bound + 2));

        // The file keeps the same bounded set, so after a reload 2 is still gone and the newest is
        // still present.
        ExperimentPropertyCache::destroyInstance();
        cache = ExperimentPropertyCache::instance();
        QCOMPARE(cache->count(), bound);
        QCOMPARE(cache->values(bound + 2), energy);
        QVERIFY(!cache->contains(2));
    }
};

// Runs every private slot under a QCoreApplication, with init() and cleanup() around each.
QTEST_GUILESS_MAIN(tst_ExperimentPropertyCache)
#include "tst_experimentpropertycache.moc"
