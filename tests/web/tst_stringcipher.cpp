#include "localservice.h"

#include "core/appconfig.h"
#include "web/stringcipher.h"

#include <QtTest>
#include <QtEndian>

namespace {

const quint64 Key = 0x0123456789abcdefULL;

// A cipher text with the given flags around a body that is given in clear (random byte first),
// chained the way the cipher does it, so that tests can build forms the program never writes.
QByteArray chain(char flags, const QByteArray &clearBody)
{
    QByteArray out = QByteArray(1, char(3)) + QByteArray(1, flags);
    char prev = 0;
    for (int i = 0; i < clearBody.size(); ++i) {
        const char value = char(clearBody.at(i) ^ char((Key >> (8 * (i % 8))) & 0xff) ^ prev);
        out.append(value);
        prev = value;
    }
    return out;
}

QByteArray withCheck(const QByteArray &payload)
{
    const quint16 check = qChecksum(payload.constData(), uint(payload.size()));
    return QByteArray(1, '\x5a') + char(check >> 8) + char(check & 0xff) + payload;
}

// The cipher texts that tests/web/cipherseeds.py writes (compressed payloads made with Python's
// zlib), each with its plain size, or -1 where deciphering must refuse it. The fuzz target's
// seed corpus holds the same files.
const QMap<QString, int> &seedOutcomes()
{
    static const QMap<QString, int> outcomes {
        { "bomb-64mib", -1 },
        { "stated-over-limit", -1 },
        { "stream-shorter", -1 },
        { "stream-longer", -1 },
        { "stream-cut-off", -1 },
        { "bytes-after-stream", -1 },
        { "at-limit", StringCipher::maxPlainSize },
    };
    return outcomes;
}

const QString SeedFolder = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/stringcipher");

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_StringCipher : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_seeds;

private slots:
    void initTestCase()
    {
        QProcess generator;
        generator.start(QStringLiteral("python3"),
                        { QStringLiteral(LUMIVEX_SOURCE_DIR "/tests/web/cipherseeds.py"),
                          QStringLiteral("--out"), m_seeds.path(), QStringLiteral("--key"),
                          QString::number(Key, 16).rightJustified(16, QLatin1Char('0')),
                          QStringLiteral("--limit"), QString::number(StringCipher::maxPlainSize) });
        QVERIFY(generator.waitForFinished(120000));
        QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
                 generator.readAllStandardError().constData());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::newRow("empty") << QString() << 2;
        QTest::newRow("short login") << "anna" << 2;
        QTest::newRow("login data") << "anna|||0cc175b9c0f1b6a831c399e269772661|||lumivex" << 2;
        QTest::newRow("non-ASCII") << QStringLiteral("Ärzte 日本 ✓") << 2;
        QTest::newRow("long repetitive") << QString(500, QLatin1Char('a')) << 3;
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        const StringCipher cipher(Key);
        const QByteArray first = cipher.encipher(text.toUtf8());
        QCOMPARE(first.at(0), char(3));
        QCOMPARE(int(first.at(1)), flags);
        QCOMPARE(QString::fromUtf8(cipher.decipher(first)), text);
        QCOMPARE(cipher.decipherText(cipher.encipherText(text)), text);
        // Another key cannot read it.
        QVERIFY(StringCipher(Key ^ 0x0101010101010101ULL).decipherText(cipher.encipherText(text))
                    != text
                || text.isEmpty());
    }

    void randomByteMakesEveryResultDiffer()
    {
        const StringCipher cipher(Key);
        QSet<QString> seen;
        for (int i = 0; i < 8; ++i)
            seen.insert(cipher.encipherText(QStringLiteral("anna")));
        // Eight equal results in a row would have a chance of 2^-56.
        QVERIFY(seen.size() > 1);
    }

    void invalidInput_data()
    {
        QTest::addColumn<QByteArray>("cipher");
        QTest::addColumn<QByteArray>("plain");
        const StringCipher cipher(Key);
        const QByteArray valid = cipher.encipher("secret text");
        QByteArray lastChanged = valid;
        lastChanged[lastChanged.size() - 1] = char(lastChanged.back() ^ 0x01);
        QByteArray thirdChanged = valid;
        thirdChanged[2] = char(thirdChanged.at(2) ^ 0x40);

        QTest::newRow("last byte changed") << lastChanged << QByteArray();
        QTest::newRow("third byte changed") << thirdChanged << QByteArray();
        QTest::newRow("flags 0: body without the random byte")
            << chain(0, QByteArray("\x11plain body")) << QByteArray("plain body");
        QTest::newRow("hash form shorter than its hash")
            << chain(4, QByteArray("\x11short")) << QByteArray();
        const QByteArray payload("hashed payload");
        QTest::newRow("hash form")
            << chain(4,
                     QByteArray(1, '\x22')
                         + QCryptographicHash::hash(payload, QCryptographicHash::Sha1) + payload)
            << payload;
        QTest::newRow("check value without its two bytes")
            << chain(2, QByteArray("\x11x")) << QByteArray();
        // A compressed payload whose stored length claims a gigabyte is refused unread.
        QByteArray forged = qCompress(QByteArray(64, 'z'), 9);
        qToBigEndian<quint32>(0x40000000u, forged.data());
        QTest::newRow("forged length") << chain(3, withCheck(forged)) << QByteArray();
    }
    void invalidInput()
    {
        QFETCH(QByteArray, cipher);
        QFETCH(QByteArray, plain);
        QCOMPARE(StringCipher(Key).decipher(cipher), plain);
    }

    // A compressed payload never inflates past its stated size, nor past the limit: the 64 MiB
    // bomb is refused after 17 bytes of output, while a payload right at the limit still reads.
    void compressedPayloadIsBounded_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("plainSize");
        for (auto it = seedOutcomes().cbegin(); it != seedOutcomes().cend(); ++it) {
            const QString file = it.key() + QStringLiteral(".bin");
            QTest::addRow("%s", qPrintable(it.key())) << m_seeds.filePath(file) << it.value();
            QTest::addRow("%s, fixture", qPrintable(it.key()))
                << SeedFolder + QLatin1Char('/') + file << it.value();
        }
    }
    void compressedPayloadIsBounded()
    {
        QFETCH(QString, path);
        QFETCH(int, plainSize);
        const QByteArray cipher = readBytes(path);
        QVERIFY2(!cipher.isEmpty(), qPrintable(path));
        const QByteArray plain = StringCipher(Key).decipher(cipher);
        if (plainSize < 0) {
            QCOMPARE(plain, QByteArray());
        } else {
            QCOMPARE(plain.size(), plainSize);
            QCOMPARE(plain, QByteArray("lumivex ").repeated(plainSize / 8));
        }
    }

    void seedCorpusHasOneFilePerRow()
    {
        QStringList expected;
        for (const QString &name : seedOutcomes().keys())
            expected.append(name + QStringLiteral(".bin"));
        expected.sort();
        QCOMPARE(QDir(SeedFolder).entryList(QDir::Files, QDir::Name), expected);
    }

    void wrongVersionWarnsOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("version 2") << QString::fromLatin1(QByteArray("\x02\x02"
                                                                     "abc")
                                                              .toBase64());
        QTest::newRow("not Base64 of a cipher") << "hello world";
    }
    void wrongVersionWarnsOnce()
    {
        QFETCH(QString, text);
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        QCOMPARE(StringCipher(Key).decipherText(text), QString());
    }

    void programKeyComesFromTheSettings()
    {
        QTemporaryDir dir;
        AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
        QCOMPARE(StringCipher::programKey(),
                 StringCipher::defaultKeyText().toULongLong(nullptr, 16));
        AppConfig::instance()->setValue(QStringLiteral("web/cipherKey"), "0123456789ABCDEF");
        QCOMPARE(StringCipher::programKey(), Key);
        AppConfig::instance()->setValue(QStringLiteral("web/cipherKey"), "not hex");
        QCOMPARE(StringCipher::programKey(),
                 StringCipher::defaultKeyText().toULongLong(nullptr, 16));
        AppConfig::destroyInstance();
    }

    // The local service deciphers with an implementation of its own: both must agree on every
    // detail of the format.
    void serviceReadsOurs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("login data") << "anna|||0cc175b9c0f1b6a831c399e269772661|||lumivex";
        QTest::newRow("compressed") << QString(300, QLatin1Char('x')) + QStringLiteral("|||y");
        QTest::newRow("non-ASCII") << QStringLiteral("Jürgen|||ß|||lumivex");
    }
    void serviceReadsOurs()
    {
        QFETCH(QString, text);
        const StringCipher cipher(LocalService::testKey().toULongLong(nullptr, 16));
        QCOMPARE(runServiceCipher(QStringLiteral("--decipher"), cipher.encipherText(text)), text);
        const QString theirs = runServiceCipher(QStringLiteral("--encipher"), text);
        QVERIFY(!theirs.isEmpty());
        QCOMPARE(cipher.decipherText(theirs), text);
    }

    void serviceRefusesTampering()
    {
        const StringCipher cipher(LocalService::testKey().toULongLong(nullptr, 16));
        QByteArray bytes = cipher.encipher("anna|||hash|||lumivex");
        bytes[bytes.size() - 1] = char(bytes.back() ^ 0x10);
        QVERIFY(
            runServiceCipher(QStringLiteral("--decipher"), QString::fromLatin1(bytes.toBase64()))
                .isNull());
    }
};

QTEST_GUILESS_MAIN(tst_StringCipher)
#include "tst_stringcipher.moc"
