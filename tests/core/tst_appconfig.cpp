/*
 * Tests the application's settings store, the AppConfig singleton, against an INI file in a new
 * temporary folder for each test function and data row. The store is loaded through loaded() and
 * read or written through its typed getters and setters. Many tests then end the store with
 * destroyInstance(), directly or through flushedFile(), so that its contents reach the file. They
 * then compare the file's bytes, or load a fresh store, so that values are checked through the
 * file and not only through memory. An outside INI reader, a hand-built stream layout and a second
 * thread check format and concurrency.
 */
#include "core/appconfig.h"
#include "core/imageutils.h"

#include <QtTest>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

// A damaged pair list must not make the store reserve memory for the count it announces. Under
// AddressSanitizer any single allocation above 256 MiB ends this test with an error.
#include "tests/allocationlimit.h"

namespace {

// Gives an empty array when the file cannot be opened, so a file that was never written compares
// as empty bytes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// True only when the file opened and every byte was written; tests wrap it in QVERIFY so a failed
// setup stops the row.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives each pixel its own colour so a lossless round trip can be checked pixel by pixel; for
// example pixel (4, 2) is qRgb(160, 160, 192).
QImage testImage()
{
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 80, 200 - x * y));
    return image;
}

// The bytes a version-17 data stream holds for a list of pairs, spelled out by hand.
QByteArray pairStreamBytes(const AppConfig::PairList &list)
{
    // Built with plain byte arithmetic rather than QDataStream, so the store's output is checked
    // against an independent spelling of the layout.
    QByteArray bytes;
    // Appends a 32-bit value with its most significant byte first; 3 becomes the bytes 00 00 00
    // 03.
    const auto be32 = [&bytes](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((v >> shift) & 0xFF));
    };
    // The pair count comes first, before any pair.
    be32(quint32(list.size()));
    // One pair {"ab", true} takes 4 count bytes, then 4 length bytes, 4 name bytes and 1 flag
    // byte: 13 in all, which the damaged-stream rows below rely on.
    for (const auto &pair : list) {
        // A null name is written with the length 0xFFFFFFFF, unlike an empty one; any other name's
        // length is in bytes, two per UTF-16 unit, so "ab" gives 4.
        be32(pair.first.isNull() ? 0xFFFFFFFFu : quint32(pair.first.size() * 2));
        // Each UTF-16 unit goes high byte first, then low byte.
        for (QChar c : pair.first) {
            bytes.append(char(c.unicode() >> 8));
            bytes.append(char(c.unicode() & 0xFF));
        }
        // The visible flag takes exactly one byte, 1 or 0.
        bytes.append(char(pair.second ? 1 : 0));
    }
    return bytes;
}

} // namespace

// Each slot runs between init() and cleanup(), so no test sees another test's file or store.
class tst_AppConfig : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so each row gets an empty
    // folder.
    void init();
    // Ends the store before deleting the folder, so any last write of the store goes to a folder
    // that still exists, and the next test gets a new instance.
    void cleanup();

    void defaultsWithoutStoredValue_data();
    void defaultsWithoutStoredValue();
    void noFileLoadedIgnoresWrites();
    void falseIsStoredUnderItsSection();
    void boolConversion_data();
    void boolConversion();
    void numberConversion_data();
    void numberConversion();
    void colorValue_data();
    void colorValue();
    void pointValue();
    void groupsAndSlashKeys();
    void childKeysListsOneSectionOnly();
    void loadReplacesAndWritesPreviousFile();
    void unchangedValueLeavesFileAlone_data();
    void unchangedValueLeavesFileAlone();
    void pictureStoredAsBase64OfEncodedImage_data();
    void pictureStoredAsBase64OfEncodedImage();
    void nullPictureStoresEmptyText();
    void jsonStoredAsBase64OfIndentedJson();
    void jsonEdgeValues_data();
    void jsonEdgeValues();
    void pairListRoundTrip_data();
    void pairListRoundTrip();
    void emptyPairListIsZeroCount();
    void damagedPairListReadsEmpty_data();
    void damagedPairListReadsEmpty();
    void invokableThroughMetaObject();
    void deviceThreadReadsWhileGuiThreadWrites();

private:
    QString configPath() const { return m_dir->filePath(QStringLiteral("config.ini")); }
    // After destroyInstance() this gives a new store that reads its values back from the file.
    AppConfig *loaded()
    {
        AppConfig::instance()->load(configPath());
        return AppConfig::instance();
    }
    // Ends the store so that everything reaches the file, and returns the file's bytes.
    QByteArray flushedFile()
    {
        AppConfig::destroyInstance();
        return readFile(configPath());
    }

    // Held by pointer so that cleanup() can delete the folder and init() can create a new one.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_AppConfig::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_AppConfig::cleanup()
{
    AppConfig::destroyInstance();
    m_dir.reset();
}

// "none" loads no file at all; the other rows load a file that is missing, lacks the key, or lies
// in a folder that does not exist.
void tst_AppConfig::defaultsWithoutStoredValue_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("no file loaded") << "none";
    QTest::newRow("file does not exist") << "missing";
    QTest::newRow("file without the key") << "other";
    QTest::newRow("file in a missing folder") << "nofolder";
}

// The "none" row matches no branch below, so the store stays without a file.
void tst_AppConfig::defaultsWithoutStoredValue()
{
    QFETCH(QString, state);
    AppConfig *config = AppConfig::instance();
    if (state == QLatin1String("missing")) {
        config->load(configPath());
    } else if (state == QLatin1String("other")) {
        QVERIFY(writeFile(configPath(), "[main]\nother=1\n"));
        config->load(configPath());
    } else if (state == QLatin1String("nofolder")) {
        // The folder "gone" is never created, so the store points at a path it cannot read.
        config->load(m_dir->filePath(QStringLiteral("gone/config.ini")));
    }

    // No row ever writes this key, so every getter must return the default it is given.
    const QString key = QStringLiteral("main/key");
    QCOMPARE(config->boolValue(key, true), true);
    QCOMPARE(config->intValue(key, 42), 42);
    // The defaults do not fit in 32 bits, so a getter that passed them through a narrower type
    // would fail here.
    QCOMPARE(config->int64Value(key, Q_INT64_C(5000000000)), Q_INT64_C(5000000000));
    QCOMPARE(config->unsignedIntValue(key, 4000000000u), 4000000000u);
    QCOMPARE(config->doubleValue(key, 2.5), 2.5);
    QCOMPARE(config->stringValue(key, QStringLiteral("text")), QStringLiteral("text"));
    QCOMPARE(config->value(key, 7), QVariant(7));
    QCOMPARE(config->colorValue(key, QColor(Qt::red)), QColor(Qt::red));
    QCOMPARE(config->pointValue(key, QPoint(3, 4)), QPoint(3, 4));
    const QJsonObject json { { QStringLiteral("a"), 1 } };
    QCOMPARE(config->jsonValue(key, json), json);
    const QImage image = testImage();
    QCOMPARE(config->imageValue(key, image), image);
    QCOMPARE(config->pixmapValue(key, QPixmap::fromImage(image)).toImage(),
             QPixmap::fromImage(image).toImage());
    QVERIFY(config->pairList(key).isEmpty());
    QVERIFY(!config->contains(key));
    // The overloads without a default give the empty value of their type.
    QCOMPARE(config->boolValue(key), false);
    QCOMPARE(config->intValue(key), 0);
    QVERIFY(!config->value(key).isValid());
    QVERIFY(!config->colorValue(key).isValid());
    QVERIFY(config->pixmapValue(key).isNull());
}

// Without a loaded file, writes are dropped and reads give the defaults.
void tst_AppConfig::noFileLoadedIgnoresWrites()
{
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("main/key"), 5);
    config->setJson(QStringLiteral("main/json"), QJsonObject { { QStringLiteral("a"), 1 } });
    config->setPairList(QStringLiteral("main/pairs"), { { QStringLiteral("x"), true } });
    config->beginGroup(QStringLiteral("main"));
    QVERIFY(!config->contains(QStringLiteral("main/key")));
    QVERIFY(config->childKeys().isEmpty());
    QCOMPARE(config->intValue(QStringLiteral("main/key"), -1), -1);
    config->endGroup();

    // The group opened before the file existed has no effect once it is loaded.
    config->load(configPath());
    // Inside no group after load(), so the key lands at the top level and "main/key" is still
    // absent.
    config->setValue(QStringLiteral("key"), 1);
    QCOMPARE(config->childKeys(), QStringList { QStringLiteral("key") });
    QVERIFY(!config->contains(QStringLiteral("main/key")));
}

// A false bool is written as the text "false" inside its own section, not dropped because it
// equals the default of bool.
void tst_AppConfig::falseIsStoredUnderItsSection()
{
    AppConfig *config = loaded();
    QCOMPARE(config->boolValue(QStringLiteral("defl/rm"), true), true);
    config->setValue(QStringLiteral("defl/rm"), false);
    QCOMPARE(config->boolValue(QStringLiteral("defl/rm"), true), false);

    // The exact bytes show the file holds only this one section and key.
    QCOMPARE(flushedFile(), QByteArray("[defl]\nrm=false\n"));

    // Python's own INI reader agrees on section, name and value.
    QProcess python;
    // Runs python3 from the search path; the test fails if it cannot start or exits non-zero.
    python.start(QStringLiteral("python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import configparser,sys; c=configparser.ConfigParser(); "
                                  "c.read(sys.argv[1]); print(c['defl']['rm'])"),
                   configPath() });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("false"));

    // A fresh store reads it back from the file.
    QCOMPARE(loaded()->boolValue(QStringLiteral("defl/rm"), true), false);
}

// The rewritten column says whether the file's bytes must change: writing a value equal to the
// stored one leaves them alone, any other value or a new key rewrites them.
void tst_AppConfig::unchangedValueLeavesFileAlone_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("same text") << "lang/sellang" << QVariant(QStringLiteral("de")) << false;
    QTest::newRow("same bool") << "theme/auto" << QVariant(true) << false;
    QTest::newRow("same number") << "window/width" << QVariant(640) << false;
    QTest::newRow("other text") << "lang/sellang" << QVariant(QStringLiteral("fr")) << true;
    QTest::newRow("other bool") << "theme/auto" << QVariant(false) << true;
    // "0640" is not the text "640" already stored, so it counts as a change even though both read
    // as the number 640.
    QTest::newRow("number as other text")
        << "window/width" << QVariant(QStringLiteral("0640")) << true;
    QTest::newRow("new key") << "theme/dark" << QVariant(false) << true;
}

// The spaces around "=" and the comment line would be lost in any rewrite, so any byte difference
// from the original shows the file was written again.
void tst_AppConfig::unchangedValueLeavesFileAlone()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, rewritten);
    // Spaces and a comment that a rewrite of the file would not keep.
    const QByteArray original("; kept by hand\n[lang]\nsellang = de\n\n[theme]\nauto = true\n\n"
                              "[window]\nwidth = 640\n");
    QVERIFY(writeFile(configPath(), original));
    AppConfig *config = loaded();
    config->setValue(key, value);
    // The store's memory holds the new value at once, before any write to the file.
    QCOMPARE(config->value(key).toString(), value.toString());
    const QByteArray file = flushedFile();
    QCOMPARE(file != original, rewritten);
    // After the flush a fresh store reads the same value from the file in every row.
    QCOMPARE(loaded()->value(key).toString(), value.toString());
}

// Only empty text, "0" and "false" in any letter case read as false; every other text, such as "2"
// or "no", reads as true.
void tst_AppConfig::boolConversion_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty text") << QByteArray("") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("FaLsE") << QByteArray("FaLsE") << false;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("2") << QByteArray("2") << true;
    QTest::newRow("other text") << QByteArray("no") << true;
}

void tst_AppConfig::boolConversion()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, expected);
    QVERIFY(writeFile(configPath(), "[s]\nk=" + stored + "\n"));
    AppConfig *config = loaded();
    // The default is the opposite of the expected value, so falling back to the default would fail
    // the comparison.
    QCOMPARE(config->boolValue(QStringLiteral("s/k"), !expected), expected);
}

void tst_AppConfig::numberConversion_data()
{
    // Integers outside a getter's range are left unchecked (invalid): Qt's conversion cuts them.
    QTest::addColumn<QByteArray>("stored");
    // An invalid QVariant in asInt or asUnsigned means the row skips that getter.
    QTest::addColumn<QVariant>("asInt");
    QTest::addColumn<qint64>("asInt64");
    QTest::addColumn<QVariant>("asUnsigned");
    QTest::addColumn<double>("asDouble");
    QTest::newRow("integer") << QByteArray("42") << QVariant(42) << qint64(42) << QVariant(42u)
                             << 42.0;
    // A negative number read by the unsigned getter gives 0, not the default 99.
    QTest::newRow("negative") << QByteArray("-7") << QVariant(-7) << qint64(-7) << QVariant(0u)
                              << -7.0;
    // 5000000000 fits neither int nor 32-bit unsigned, so only the 64-bit and double getters are
    // checked.
    QTest::newRow("above 32 bits")
        << QByteArray("5000000000") << QVariant() << Q_INT64_C(5000000000) << QVariant() << 5e9;
    // 4000000000 lies below the 32-bit unsigned maximum of 4294967295 but above the int maximum,
    // so only the int check is skipped.
    QTest::newRow("unsigned 32-bit") << QByteArray("4000000000") << QVariant()
                                     << Q_INT64_C(4000000000) << QVariant(4000000000u) << 4e9;
    // Text that is not a whole number reads as 0 in the integer getters, not as their default,
    // while the double getter still reads 2.5.
    QTest::newRow("fraction") << QByteArray("2.5") << QVariant(0) << qint64(0) << QVariant(0u)
                              << 2.5;
    QTest::newRow("not a number") << QByteArray("abc") << QVariant(0) << qint64(0) << QVariant(0u)
                                  << 0.0;
    QTest::newRow("empty") << QByteArray("") << QVariant(0) << qint64(0) << QVariant(0u) << 0.0;
}

void tst_AppConfig::numberConversion()
{
    QFETCH(QByteArray, stored);
    QFETCH(QVariant, asInt);
    QFETCH(QVariant, asUnsigned);
    QVERIFY(writeFile(configPath(), "[s]\nk=" + stored + "\n"));
    AppConfig *config = loaded();
    const QString key = QStringLiteral("s/k");
    if (asInt.isValid())
        QCOMPARE(config->intValue(key, 99), asInt.toInt());
    // QTEST compares with the row's column of that name.
    QTEST(config->int64Value(key, 99), "asInt64");
    if (asUnsigned.isValid())
        QCOMPARE(config->unsignedIntValue(key, 99), asUnsigned.toUInt());
    QTEST(config->doubleValue(key, 99.0), "asDouble");
}

// Text is read as a colour name or a hex code; a number or an unknown name gives an invalid
// colour.
void tst_AppConfig::colorValue_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("colour") << QVariant(QColor(10, 20, 30, 40)) << QColor(10, 20, 30, 40);
    QTest::newRow("hex text") << QVariant(QStringLiteral("#ff8000")) << QColor(255, 128, 0);
    QTest::newRow("colour name") << QVariant(QStringLiteral("blue")) << QColor(Qt::blue);
    QTest::newRow("not a colour") << QVariant(QStringLiteral("nonsense")) << QColor();
    QTest::newRow("number") << QVariant(12) << QColor();
}

// The default is green, yet rows that store no usable colour expect an invalid QColor, so a stored
// but unreadable value does not fall back to the default.
void tst_AppConfig::colorValue()
{
    QFETCH(QVariant, stored);
    QFETCH(QColor, expected);
    loaded()->setValue(QStringLiteral("theme/colour"), stored);
    AppConfig::destroyInstance(); // through the file, not only the store's memory
    QCOMPARE(loaded()->colorValue(QStringLiteral("theme/colour"), Qt::green), expected);
}

// A stored point round-trips exactly, while the text "1,2" reads as (0, 0) rather than as the
// default (9, 9).
void tst_AppConfig::pointValue()
{
    AppConfig *config = loaded();
    config->setValue(QStringLiteral("device/imageCenter"), QPoint(-3, 250));
    config->setValue(QStringLiteral("device/text"), QStringLiteral("1,2"));
    AppConfig::destroyInstance();
    config = loaded();
    QCOMPARE(config->pointValue(QStringLiteral("device/imageCenter"), QPoint(9, 9)),
             QPoint(-3, 250));
    QCOMPARE(config->pointValue(QStringLiteral("device/text"), QPoint(9, 9)), QPoint(0, 0));
}

// Nested groups add their names to the key with "/", and each endGroup() removes only the last
// name.
void tst_AppConfig::groupsAndSlashKeys()
{
    AppConfig *config = loaded();
    config->beginGroup(QStringLiteral("captimes"));
    config->setValue(QStringLiteral("delay"), 3);
    config->beginGroup(QStringLiteral("inner"));
    config->setValue(QStringLiteral("deep"), 4);
    QVERIFY(config->contains(QStringLiteral("deep")));
    QCOMPARE(config->intValue(QStringLiteral("deep"), 0), 4);
    config->endGroup();
    QCOMPARE(config->intValue(QStringLiteral("delay"), 0), 3);
    // Back in "captimes", "deep" is not a direct key of that group.
    QVERIFY(!config->contains(QStringLiteral("deep")));
    config->endGroup();

    QCOMPARE(config->intValue(QStringLiteral("captimes/delay"), 0), 3);
    QCOMPARE(config->intValue(QStringLiteral("captimes/inner/deep"), 0), 4);
    QVERIFY(!config->contains(QStringLiteral("delay")));

    // A key with "/" inside a group is the same key as the full path.
    config->beginGroup(QStringLiteral("captimes"));
    config->setValue(QStringLiteral("inner/deep"), 5);
    config->endGroup();
    QCOMPARE(config->intValue(QStringLiteral("captimes/inner/deep"), 0), 5);

    // An unmatched endGroup leaves the store usable.
    config->endGroup();
    QCOMPARE(config->intValue(QStringLiteral("captimes/delay"), 0), 3);

    const QByteArray file = flushedFile();
    // The stored file keeps the section "captimes" and writes the nested "/" as a backslash,
    // "inner\deep".
    QVERIFY2(file.contains("[captimes]\ndelay=3\ninner\\deep=5\n"), file.constData());
}

// childKeys() gives only the keys directly in the current group: "sub/hidden" is left out, and at
// the top level the sections "defl" and "main" are left out too.
void tst_AppConfig::childKeysListsOneSectionOnly()
{
    AppConfig *config = loaded();
    config->setValue(QStringLiteral("defl/rm"), true);
    config->setValue(QStringLiteral("defl/login"), QStringLiteral("anna"));
    config->setValue(QStringLiteral("defl/sub/hidden"), 1);
    config->setValue(QStringLiteral("main/geometry"), QByteArray("xyz"));
    config->setValue(QStringLiteral("top"), 1);

    config->beginGroup(QStringLiteral("defl"));
    QStringList keys = config->childKeys();
    // Sorted because the test does not rely on the order childKeys() returns.
    keys.sort();
    QCOMPARE(keys, QStringList({ QStringLiteral("login"), QStringLiteral("rm") }));
    config->endGroup();
    QCOMPARE(config->childKeys(), QStringList { QStringLiteral("top") });
}

// Loading a second file writes the first one right away and starts the new file without the old
// values or groups.
void tst_AppConfig::loadReplacesAndWritesPreviousFile()
{
    AppConfig *config = loaded();
    config->beginGroup(QStringLiteral("first"));
    config->setValue(QStringLiteral("key"), 1);
    const QString second = m_dir->filePath(QStringLiteral("second.ini"));
    config->load(second);
    // Checked before any destroyInstance(), so the write must have happened during load().
    QVERIFY(readFile(configPath()).contains("key=1"));
    // The new file starts without the old file's values or groups.
    QVERIFY(!config->contains(QStringLiteral("first/key")));
    config->setValue(QStringLiteral("key"), 2);
    AppConfig::destroyInstance();
    // With no group open, the key goes under "[General]", which also shows the group "first" was
    // not carried over.
    QCOMPARE(readFile(second), QByteArray("[General]\nkey=2\n"));
}

// The signature column holds the first bytes each encoded format must start with; a null format
// falls back to PNG.
void tst_AppConfig::pictureStoredAsBase64OfEncodedImage_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("signature");
    QTest::newRow("PNG") << "PNG" << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("no format is PNG") << QString() << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("BMP") << "BMP" << QByteArray("BM");
}

// Both the image and the pixmap setter store Base64 text of the encoded picture, which
// stringValue() can read as plain text.
void tst_AppConfig::pictureStoredAsBase64OfEncodedImage()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, signature);
    const QImage image = testImage();
    AppConfig *config = loaded();
    config->setImage(QStringLiteral("pics/image"), image, format);
    config->setPixmap(QStringLiteral("pics/pixmap"), QPixmap::fromImage(image), format);
    AppConfig::destroyInstance();
    config = loaded();

    for (const QString &key : { QStringLiteral("pics/image"), QStringLiteral("pics/pixmap") }) {
        const QString text = config->stringValue(key);
        // Base64 is ASCII only, so Latin-1 keeps every character.
        const QByteArray encoded = QByteArray::fromBase64(text.toLatin1());
        QVERIFY2(encoded.startsWith(signature), qPrintable(key));
        QImage decoded;
        QVERIFY(decoded.loadFromData(encoded));
        // Decoders may return another pixel format; converting back to ARGB32 lets the lossless
        // PNG and BMP data compare pixel for pixel.
        QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), image);
    }
    QCOMPARE(
        config->imageValue(QStringLiteral("pics/image")).convertToFormat(QImage::Format_ARGB32),
        image);
    QCOMPARE(config->pixmapValue(QStringLiteral("pics/pixmap"))
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32),
             image);
}

// A null picture is still stored as a key with empty text, and any key that exists decodes to a
// null picture even when its text is not a picture.
void tst_AppConfig::nullPictureStoresEmptyText()
{
    AppConfig *config = loaded();
    const QPixmap fallback = QPixmap::fromImage(testImage());
    config->setPixmap(QStringLiteral("pics/null"), QPixmap());
    config->setImage(QStringLiteral("pics/nullimage"), QImage());
    config->setValue(QStringLiteral("pics/damaged"), QStringLiteral("not a picture"));
    QVERIFY(config->contains(QStringLiteral("pics/null")));
    // The key exists, so its empty text is returned and not the default "x".
    QCOMPARE(config->stringValue(QStringLiteral("pics/null"), QStringLiteral("x")), QString());
    // An existing key decodes to a null picture rather than the default.
    QVERIFY(config->pixmapValue(QStringLiteral("pics/null"), fallback).isNull());
    QVERIFY(config->imageValue(QStringLiteral("pics/nullimage"), testImage()).isNull());
    QVERIFY(config->pixmapValue(QStringLiteral("pics/damaged"), fallback).isNull());
    QVERIFY(flushedFile().contains("null="));
}

void tst_AppConfig::jsonStoredAsBase64OfIndentedJson()
{
    // Non-ASCII text, an array of mixed types and a JSON null together check that the round trip
    // keeps every value.
    const QJsonObject object { { QStringLiteral("name"), QStringLiteral("Ärzte ☀") },
                               { QStringLiteral("list"), QJsonArray { 1, 2.5, true } },
                               { QStringLiteral("inner"),
                                 QJsonObject { { QStringLiteral("x"), QJsonValue::Null } } } };
    AppConfig *config = loaded();
    config->setJson(QStringLiteral("Presets/presetlist"), object);
    const QByteArray file = flushedFile();
    const QByteArray expected = QJsonDocument(object).toJson(QJsonDocument::Indented).toBase64();
    // The file holds the Base64 as a quoted "@ByteArray(...)" value, not as plain text.
    QVERIFY2(file.contains("presetlist=\"@ByteArray(" + expected + ")\""), file.constData());
    // The four-space indent shows the indented JSON form was encoded, not the compact one.
    QVERIFY(QByteArray::fromBase64(expected).contains("\n    \"inner\": {"));

    QCOMPARE(loaded()->jsonValue(QStringLiteral("Presets/presetlist")), object);
}

// Only empty text gives the default; an array, broken JSON or text that is not Base64 give an
// empty object instead.
void tst_AppConfig::jsonEdgeValues_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("givesDefault");
    QTest::newRow("empty text") << QVariant(QString()) << true;
    QTest::newRow("JSON array") << QVariant(QByteArray("[1,2]").toBase64()) << false;
    QTest::newRow("not JSON") << QVariant(QByteArray("{broken").toBase64()) << false;
    QTest::newRow("not Base64") << QVariant(QStringLiteral("%%%")) << false;
}

void tst_AppConfig::jsonEdgeValues()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, givesDefault);
    const QJsonObject fallback { { QStringLiteral("default"), true } };
    AppConfig *config = loaded();
    config->setValue(QStringLiteral("j/k"), stored);
    const QJsonObject result = config->jsonValue(QStringLiteral("j/k"), fallback);
    QCOMPARE(result, givesDefault ? fallback : QJsonObject());
}

// The last row has a null name, which the stream marks apart from an empty name, and a name
// outside Latin-1 that needs its UTF-16 bytes.
void tst_AppConfig::pairListRoundTrip_data()
{
    QTest::addColumn<AppConfig::PairList>("list");
    QTest::newRow("one") << AppConfig::PairList { { QStringLiteral("summary"), true } };
    QTest::newRow("order and flags") << AppConfig::PairList {
        { QStringLiteral("chakras"), false },
        { QStringLiteral("summary"), true },
        { QStringLiteral("organs"), true },
    };
    QTest::newRow("empty and non-Latin names") << AppConfig::PairList {
        { QString(), true },
        { QStringLiteral("энергия ☀"), false },
    };
}

void tst_AppConfig::pairListRoundTrip()
{
    QFETCH(AppConfig::PairList, list);
    AppConfig *config = loaded();
    config->setPairList(QStringLiteral("viewFullScan/tabs"), list);
    AppConfig::destroyInstance();
    config = loaded();
    QCOMPARE(config->pairList(QStringLiteral("viewFullScan/tabs")), list);

    // The stored text is Base64 of exactly the version-17 stream layout.
    const QByteArray stored = config->value(QStringLiteral("viewFullScan/tabs")).toByteArray();
    QCOMPARE(QByteArray::fromBase64(stored), pairStreamBytes(list));
}

// An empty list is still stored: its stream is only a count of zero, and the key exists.
void tst_AppConfig::emptyPairListIsZeroCount()
{
    AppConfig *config = loaded();
    config->setPairList(QStringLiteral("viewCompare/tabs"), {});
    QVERIFY(config->contains(QStringLiteral("viewCompare/tabs")));
    QVERIFY(config->pairList(QStringLiteral("viewCompare/tabs")).isEmpty());
    QCOMPARE(flushedFile(), QByteArray("[viewCompare]\ntabs=\"@ByteArray(AAAAAA==)\"\n"));
}

// Each row damages the stream differently; every one must read as an empty list without a crash or
// an oversized allocation.
void tst_AppConfig::damagedPairListReadsEmpty_data()
{
    QTest::addColumn<QByteArray>("stream");
    const QByteArray onePair = pairStreamBytes({ { QStringLiteral("ab"), true } });
    QByteArray longer = onePair;
    // Byte 3 is the low byte of the pair count.
    longer[3] = 3; // announces three pairs, holds one
    QByteArray cutString = onePair;
    // Byte 7 is the low byte of the first name's length.
    cutString[7] = 100; // a name of 100 bytes in a stream of 13
    QByteArray hugeString = onePair;
    // Bytes 4 to 7 hold the first name's length, here far larger than the 9 bytes that follow.
    hugeString.replace(4, 4, QByteArray::fromHex("7ffffffe"));
    QByteArray oddString = onePair;
    oddString[7] = 3; // UTF-16 names have an even byte length

    // The largest signed count, followed by one real pair and some zero padding, so the reader
    // gets past the first pair before it runs out.
    QTest::newRow("largest count")
        << QByteArray::fromHex("7fffffff") + onePair.mid(4) + QByteArray(64, '\0');
    // Zero bytes read as pairs with an empty name and a false flag, 5 bytes each, so 4096 bytes
    // hold about 819 pairs against a count of 2^30.
    QTest::newRow("count of 2^30") << QByteArray::fromHex("40000000") + QByteArray(4096, '\0');
    QTest::newRow("negative count") << QByteArray::fromHex("ffffffff") + onePair.mid(4);
    QTest::newRow("most negative count") << QByteArray::fromHex("80000000");
    QTest::newRow("count longer than the bytes") << longer;
    QTest::newRow("name cut short") << cutString;
    QTest::newRow("huge name length") << hugeString;
    QTest::newRow("odd name length") << oddString;
    // The 13-byte stream loses its flag byte and ends after the name.
    QTest::newRow("flag missing") << onePair.left(onePair.size() - 1);
    // Only two of the four count bytes are present.
    QTest::newRow("count cut short") << QByteArray::fromHex("0000");
    QTest::newRow("empty") << QByteArray();
}

// Both damaged Base64 streams and text that is not Base64 at all must read as empty lists.
void tst_AppConfig::damagedPairListReadsEmpty()
{
    QFETCH(QByteArray, stream);
    AppConfig *config = loaded();
    config->setValue(QStringLiteral("tabs/damaged"), stream.toBase64());
    QVERIFY(config->pairList(QStringLiteral("tabs/damaged")).isEmpty());
    config->setValue(QStringLiteral("tabs/text"), QStringLiteral("!!not base64!!"));
    QVERIFY(config->pairList(QStringLiteral("tabs/text")).isEmpty());
}

// setValue and intValue are callable by name through the meta-object, including the intValue form
// without a default.
void tst_AppConfig::invokableThroughMetaObject()
{
    AppConfig *config = loaded();
    QVERIFY(
        QMetaObject::invokeMethod(config, "setValue", Q_ARG(QString, "m/k"), Q_ARG(QVariant, 12)));
    int withDefault = 0;
    QVERIFY(QMetaObject::invokeMethod(config, "intValue", Q_RETURN_ARG(int, withDefault),
                                      Q_ARG(QString, "m/missing"), Q_ARG(int, 8)));
    QCOMPARE(withDefault, 8);
    int stored = 0;
    QVERIFY(QMetaObject::invokeMethod(config, "intValue", Q_RETURN_ARG(int, stored),
                                      Q_ARG(QString, "m/k")));
    QCOMPARE(stored, 12);
}

// A second thread reads the store while this thread keeps writing, and every read must see its own
// values.
void tst_AppConfig::deviceThreadReadsWhileGuiThreadWrites()
{
    AppConfig *config = loaded();
    config->setValue(QStringLiteral("device3/speed"), 7);
    config->setValue(QStringLiteral("device3/name"), QStringLiteral("LUMIVEX3"));

    // Shared with the reader thread, so they are atomic.
    std::atomic<bool> stop { false };
    std::atomic<int> reads { 0 };
    std::atomic<int> wrongReads { 0 };
    // Captures by reference; join() below ends the thread before these locals go out of scope.
    std::thread device([&] {
        while (!stop.load()) {
            // Reads with the full key, and inside a group of the device thread's own.
            if (config->intValue(QStringLiteral("device3/speed"), -1) != 7)
                ++wrongReads;
            config->beginGroup(QStringLiteral("device3"));
            if (config->stringValue(QStringLiteral("name")) != QLatin1String("LUMIVEX3"))
                ++wrongReads;
            const QStringList keys = config->childKeys();
            if (!keys.contains(QStringLiteral("speed")))
                ++wrongReads;
            config->endGroup();
            // The result is ignored; the call only makes the reader decode pair lists while the
            // writer changes them.
            config->pairList(QStringLiteral("gui/tabs"));
            ++reads;
        }
    });

    // The GUI thread writes, mostly inside a group whose keys mirror the device's.
    for (int i = 0; i < 2000 || reads.load() < 200; ++i) {
        // The writer's keys are under "gui", so "device3/speed" and "device3/name" at the top stay
        // 7 and "LUMIVEX3" unless one thread's group leaks into the other's keys.
        config->beginGroup(QStringLiteral("gui"));
        config->setValue(QStringLiteral("device3/speed"), i);
        config->setValue(QStringLiteral("device3/name"), QString::number(i));
        config->setPairList(QStringLiteral("tabs"), { { QString::number(i), i % 2 == 0 } });
        config->endGroup();
        config->setValue(QStringLiteral("counter"), i);
        if (i % 100 == 0)
            QCoreApplication::processEvents(); // lets the settings write the file meanwhile
    }
    stop = true;
    device.join();

    QCOMPARE(wrongReads.load(), 0);
    QVERIFY(reads.load() >= 200);
    // The top-level key the reader checked still holds its first value.
    QCOMPARE(config->intValue(QStringLiteral("device3/speed")), 7);
    // The last round writes at least 1999, so any smaller value means a write was lost.
    QVERIFY(config->intValue(QStringLiteral("gui/device3/speed")) >= 1999);
}

// Creates the application object and runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_AppConfig)
#include "tst_appconfig.moc"
