/*
 * Tests FingerImageSet, which keeps numbered entries that each hold a finger number, its own copy
 * of an ellipse, a picture written as a PNG file in a per-set folder under the data directory's
 * cache, and an optional text. Each test gets a fresh temporary directory as the application
 * directory from init, and cleanup restores the path and deletes that directory, so no file
 * outlives its test. The tests check storing and reading entries and what readers do on absent
 * indexes. They also cover the text form, its renumbering and stopping rules when read back,
 * keeping pictures in memory when the disk is full, and the limit on picture size.
 */
#include "analysis/ellipse.h"
#include "core/fileutils.h"
#include "core/imageutils.h"
#include "data/fingerimageset.h"
#include "tests/fulldisk.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds a 16x12 grey picture whose pixel at (x, y) is (13x + 7y + 31·seed) mod 256, so each seed
// gives different pixels and a swapped picture shows up in a comparison; seed 1 at (2, 1) gives 26
// + 7 + 31 = 64.
QImage picture(int seed)
{
    // Grayscale8, so a picture read back can be converted to this format and compared pixel for
    // pixel.
    QImage image(16, 12, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = uchar((x * 13 + y * 7 + seed * 31) & 0xFF);
    }
    return image;
}

// Returns an owning pointer; tests hand only the raw pointer to setFinger and keep the original,
// so a later change to it shows whether the set copied the values.
std::unique_ptr<Ellipse> ellipse(double cx, double cy)
{
    auto e = std::make_unique<Ellipse>();
    e->set(cx, cy, 60, 55, Ellipse::upright);
    return e;
}

// Encodes a picture as PNG in memory and returns the base64 text, the way the text form carries
// pictures, so tests can write text forms by hand.
QString base64Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Each entry of the text form starts with this marker and its fields are separated by the next
// one; hand-written and expected texts only match if these equal the strings the set uses.
const QString entrySplitter = QStringLiteral("!expdatasplitter!");
const QString fieldSplitter = QStringLiteral("!expdatasplitter_int!");

} // namespace

class tst_FingerImageSet : public QObject
{
    Q_OBJECT

private:
    // A new directory for each test; resetting it deletes the directory and every picture written
    // into it.
    std::unique_ptr<QTemporaryDir> m_dataDir;

private slots:
    // Creates the directory first, then points the application directory at it, so every path the
    // set computes during the test falls inside it.
    void init()
    {
        m_dataDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dataDir->isValid());
        setAppDirPathOverride(m_dataDir->path());
    }

    // Drops the override before the directory goes away, then deletes it with its contents.
    void cleanup()
    {
        setAppDirPathOverride(QString());
        m_dataDir.reset();
    }

    void storeAndRead()
    {
        FingerImageSet set;
        // An empty set reports -1 as its last index.
        QCOMPARE(set.lastIndex(), -1);
        // filePath works for an index that has no entry: the cache folder, then "/off_finger_"
        // with the index and ".png".
        QVERIFY(set.filePath(3).startsWith(dataDirPath() + QStringLiteral("cache")));
        QVERIFY(set.filePath(3).endsWith(QStringLiteral("/off_finger_3.png")));

        const auto e = ellipse(185, 142.5);
        // Indexes need not be contiguous; 0 and 7 give a count of 2, a last index of 7 and the
        // indexes in ascending order.
        set.setFinger(0, 4, e.get(), picture(1), QStringLiteral("capture text"));
        set.setFinger(7, 2, e.get(), picture(2));
        QCOMPARE(set.count(), 2);
        QCOMPARE(set.lastIndex(), 7);
        QCOMPARE(set.indexes(), QList<int>({ 0, 7 }));
        // setFinger writes the picture file at once.
        QVERIFY(QFile::exists(set.filePath(7)));

        // Replacing a picture without a text keeps the stored text.
        set.setFinger(0, 5, e.get(), picture(3));
        // Starts at -1 so the check below proves get wrote the finger number.
        int finger = -1;
        Ellipse out;
        QImage image;
        QString text;
        QVERIFY(set.get(0, finger, &out, image, text));
        QCOMPARE(finger, 5);
        QCOMPARE(text, QStringLiteral("capture text"));
        QCOMPARE(out.toString(), e->toString());
        // The loaded format may differ from the stored one, so it is converted before the
        // comparison; it must be the replacement, picture(3).
        QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), picture(3));

        // The set keeps its own copy of the ellipse.
        e->setCx(1);
        // ellipse copies the stored values into out; cx still reads 185 after the caller's ellipse
        // moved.
        QVERIFY(set.ellipse(0, &out));
        QCOMPARE(out.cx(), 185.0);

        // setFingerForAll renumbers every entry; entry 7 was never renumbered on its own before
        // this.
        set.setFingerForAll(9);
        QVERIFY(set.entry(7, finger));
        QCOMPARE(finger, 9);
    }

    // Every reader given an absent index returns false and leaves all its outputs as they were.
    void absentIndexLeavesOutputsAlone()
    {
        FingerImageSet set;
        const auto e = ellipse(10, 10);
        set.setFinger(1, 4, e.get(), picture(1));
        int finger = 42;
        Ellipse out;
        // out starts with non-default values and a spy on cxChanged, so any write to its centre
        // would be counted.
        out.set(1, 2, 3, 4, 5);
        QSignalSpy changed(&out, &Ellipse::cxChanged);
        QImage image;
        QString text = QStringLiteral("kept");
        // Index 2 was never set; only index 1 holds an entry.
        QVERIFY(!set.get(2, finger, &out, image, text));
        QVERIFY(!set.entry(2, finger));
        QVERIFY(!set.ellipse(2, &out));
        QVERIFY(!set.loadImage(2, image));
        QCOMPARE(finger, 42);
        QCOMPARE(text, QStringLiteral("kept"));
        QCOMPARE(changed.count(), 0);
        QVERIFY(image.isNull());

        // Removing an absent index does nothing: the count stays 1.
        set.removeFinger(2);
        QCOMPARE(set.count(), 1);
        set.removeFinger(1);
        QCOMPARE(set.count(), 0);
        // Removing the last entry also deletes its picture file.
        QVERIFY(!QFile::exists(set.filePath(1)));
    }

    void textForm()
    {
        FingerImageSet set;
        // The temporary ellipse lives until the end of this statement, long enough for the set to
        // copy it.
        set.setFinger(0, 3, ellipse(312.5, 1234567.25).get(), picture(1), QStringLiteral("a|b"));
        const QString text = set.toString();
        // The expected picture field is the base64 of the file as written on disk.
        const QString png = QString::fromLatin1(readFileBytes(set.filePath(0)).toBase64());
        // One entry in text form: marker, finger 3, cx 312.5, cy with six significant digits
        // (1234567.25 becomes 1.23457e+06, so cy loses precision), the picture, then the text as
        // given, '|' included; the index 0 is not written.
        QCOMPARE(text,
                 entrySplitter + QStringLiteral("3") + fieldSplitter + QStringLiteral("312.5")
                     + fieldSplitter + QStringLiteral("1.23457e+06") + fieldSplitter + png
                     + fieldSplitter + QStringLiteral("a|b"));
        // An empty set gives an empty string.
        QCOMPARE(FingerImageSet().toString(), QString());
    }

    // The text form holds no indexes, so reading it back numbers the entries 0, 1, 2 in their
    // order, whatever the source indexes were.
    void roundTripRenumbers()
    {
        FingerImageSet source;
        source.setFinger(0, 1, ellipse(100.25, 50.5).get(), picture(1), QStringLiteral("one"));
        source.setFinger(2, 6, ellipse(200, 60).get(), picture(2), QString());
        source.setFinger(5, 8, ellipse(300, 70).get(), picture(3), QStringLiteral("three"));
        // An entry whose picture file went missing: its text must stay a text.
        QVERIFY(QFile::remove(source.filePath(2)));
        // Built after the file removal, so the entry for index 2 has an empty picture field next
        // to its empty text.
        const QString text = source.toString();

        FingerImageSet copy;
        QVERIFY(copy.fromString(text));
        QCOMPARE(copy.indexes(), QList<int>({ 0, 1, 2 }));
        const QList<int> fingers { 1, 6, 8 };
        const QStringList texts { QStringLiteral("one"), QString(), QStringLiteral("three") };
        const QList<int> sourceIndexes { 0, 2, 5 };
        const QList<double> cxs { 100.25, 200, 300 };
        // Each copy entry n comes from source index sourceIndexes[n]; the lists below hold the
        // expected values per n.
        for (int n = 0; n < 3; ++n) {
            int finger = -1;
            Ellipse out;
            QImage image;
            QString capture;
            const bool havePicture = copy.get(n, finger, &out, image, capture);
            QCOMPARE(finger, fingers.at(n));
            QCOMPARE(capture, texts.at(n));
            QCOMPARE(out.cx(), cxs.at(n));
            // Only cx and cy travel in the text form, so the other ellipse values read back as 0.
            QCOMPARE(out.axisA(), 0.0);
            QCOMPARE(out.theta(), 0.0);
            // get returns false only for the entry whose picture was gone, yet it still filled
            // finger, ellipse and text.
            QCOMPARE(havePicture, n != 1);
            if (havePicture) {
                // The copy's file matches the source file byte for byte, so the PNG bytes come
                // through unchanged.
                QCOMPARE(readFileBytes(copy.filePath(n)),
                         readFileBytes(source.filePath(sourceIndexes.at(n))));
            }
        }
    }

    void emptyFieldsKeepTheirPlaces()
    {
        // Written by hand: no picture and a text; then a picture and no text at all.
        const QString text = entrySplitter + QStringLiteral("2") + fieldSplitter
            + QStringLiteral("1") + fieldSplitter + QStringLiteral("2") + fieldSplitter
            + fieldSplitter + QStringLiteral("cx=5") + entrySplitter + QStringLiteral("4")
            + fieldSplitter + QStringLiteral("3") + fieldSplitter + QStringLiteral("4")
            + fieldSplitter + base64Png(picture(5)) + fieldSplitter;
        // First entry: finger 2, cx 1, cy 2, an empty picture field and the text "cx=5"; second:
        // finger 4, cx 3, cy 4, a picture and an empty last field.
        FingerImageSet set;
        QVERIFY(set.fromString(text));
        QCOMPARE(set.count(), 2);
        int finger = 0;
        Ellipse out;
        QImage image;
        QString capture;
        // No picture means get returns false, while the text field is still read as a text, not as
        // a picture or a value.
        QVERIFY(!set.get(0, finger, &out, image, capture));
        QCOMPARE(capture, QStringLiteral("cx=5"));
        // The second entry keeps its place as index 1 despite the first having no picture.
        QVERIFY(set.get(1, finger, &out, image, capture));
        QCOMPARE(capture, QString());
        QCOMPARE(finger, 4);
        QCOMPARE(out.cy(), 4.0);
    }

    // Each row gives a text, how many entries fromString skips first, the number of entries it
    // should hold afterwards and its expected result.
    void readingStops_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("ok");
        // A complete entry: finger, cx, cy, picture and text.
        const QString good = entrySplitter + QStringLiteral("1") + fieldSplitter
            + QStringLiteral("5") + fieldSplitter + QStringLiteral("6") + fieldSplitter
            + base64Png(picture(1)) + fieldSplitter + QStringLiteral("t");
        // An entry that ends after cy, with no picture and no text.
        const QString threeFields = entrySplitter + QStringLiteral("1") + fieldSplitter
            + QStringLiteral("5") + fieldSplitter + QStringLiteral("6");
        // Reading stops at the short entry: the good one before it is kept but the result is
        // false.
        QTest::newRow("three fields after a good entry") << good + threeFields << 0 << 1 << false;
        // Skipping the only entry reads nothing and gives false.
        QTest::newRow("skip past the end") << good << 1 << 0 << false;
        // Two good entries with the first skipped: one is read and the result is true.
        QTest::newRow("skip the first") << good + good << 1 << 1 << true;
        // Text with no markers gives no entries and false.
        QTest::newRow("no fields") << QStringLiteral("garbage") << 0 << 0 << false;
    }

    void readingStops()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, count);
        FingerImageSet set;
        // An entry at index 4 exists before reading, so the last check shows what fromString does
        // with old entries.
        set.setFinger(4, 1, ellipse(1, 1).get(), picture(4));
        // QTEST compares the result with the row's "ok" column.
        QTEST(set.fromString(text, first), "ok");
        QCOMPARE(set.count(), count);
        // In every row, failing ones included, the old entry and its file are gone: fromString
        // clears the set before it reads.
        QVERIFY(!QFile::exists(set.filePath(4))); // cleared first
    }

    void emptyTextChangesNothing()
    {
        FingerImageSet set;
        set.setFinger(4, 1, ellipse(1, 1).get(), picture(4));
        // Unlike the "garbage" row above, an empty text returns false before anything is cleared:
        // the entry and its file stay.
        QVERIFY(!set.fromString(QString()));
        QCOMPARE(set.count(), 1);
        QVERIFY(QFile::exists(set.filePath(4)));
    }

    // Two sets alive at the same time write to different files, so clearing one does not touch the
    // other's pictures.
    void twoSetsKeepTheirOwnPictures()
    {
        auto scan = std::make_unique<FingerImageSet>();
        scan->setFinger(0, 1, ellipse(1, 1).get(), picture(1));
        {
            // A window showing stored images opens, fills and closes its own set meanwhile.
            FingerImageSet viewer;
            viewer.setFinger(0, 2, ellipse(2, 2).get(), picture(2));
            // Same index, different paths: each set has its own folder.
            QVERIFY(viewer.filePath(0) != scan->filePath(0));
            QImage image;
            QVERIFY(scan->loadImage(0, image));
            QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), picture(1));
            // Clearing the viewer deletes only its own files; the scan's picture still loads
            // afterwards.
            viewer.clear();
        }
        QImage image;
        QVERIFY(scan->loadImage(0, image));
        QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), picture(1));

        // The folder holding the scan's pictures; destroying the set removes it along with its
        // files.
        const QString folder = QFileInfo(scan->filePath(0)).absolutePath();
        scan.reset();
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A picture one pixel wider than maxPictureSide is accepted in the text form but never
    // decoded.
    void oversizedPictureIsNotDecoded()
    {
        // Mono and one row high keep the PNG small while its width is over the limit.
        QImage huge(maxPictureSide + 1, 1, QImage::Format_Mono);
        huge.fill(0);
        const QString text = entrySplitter + QStringLiteral("1") + fieldSplitter
            + QStringLiteral("5") + fieldSplitter + QStringLiteral("6") + fieldSplitter
            + base64Png(huge) + fieldSplitter + QStringLiteral("t");
        FingerImageSet set;
        // fromString still returns true: the size limit is applied when the picture is loaded.
        QVERIFY(set.fromString(text));
        QImage image;
        // loadImage refuses the picture and leaves the output null.
        QVERIFY(!set.loadImage(0, image));
        QVERIFY(image.isNull());
    }

    // Defined below the class.
    void pictureThatCannotBeWrittenIsKept();

    // Runs python3 on the written file: the script asserts the PNG signature and prints width and
    // height from the big-endian fields at bytes 16 to 24, which must be 16 and 12; without
    // python3 on the path waitForFinished returns false and the test fails.
    void writtenPicturesArePng()
    {
        // An independent reader checks the files the set writes.
        FingerImageSet set;
        set.setFinger(0, 1, ellipse(1, 1).get(), picture(1));
        QProcess python;
        python.start(QStringLiteral("python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import sys,struct,zlib\n"
                                      "d=open(sys.argv[1],'rb').read()\n"
                                      "assert d[:8]==b'\\x89PNG\\r\\n\\x1a\\n'\n"
                                      "w,h=struct.unpack('>II',d[16:24])\n"
                                      "print(w,h)"),
                       set.filePath(0) });
        QVERIFY(python.waitForFinished());
        QCOMPARE(python.exitCode(), 0);
        QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("16 12"));
    }
};

// A picture the disk cannot take stays in memory: the set reads it, writes it into its text form
// and writes it to disk at the next try.
void tst_FingerImageSet::pictureThatCannotBeWrittenIsKept()
{
    // The first entry is written with room on disk; the second must fit in neither the disk nor
    // the file.
    FingerImageSet set;
    // 200x150 with an x*y term in the pattern, so its rows don't repeat.
    QImage large(200, 150, QImage::Format_Grayscale8);
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x)
            large.scanLine(y)[x] = uchar((x * 31 + y * 17 + x * y) & 0xFF);
    }
    const auto e = ellipse(100, 80);
    // With room on disk setFinger returns true.
    QVERIFY(set.setFinger(0, 1, e.get(), picture(1), QStringLiteral("first")));
    {
        // The disk stays full only inside this block; writes fail while disk exists.
        FullDisk disk(256);
        QVERIFY(disk.isValid());
        // The failed write makes setFinger return false and set an error text, yet the entry is
        // still added and counted as unwritten.
        QVERIFY(!set.setFinger(1, 2, e.get(), large, QStringLiteral("second")));
        QVERIFY(!set.errorString().isEmpty());
        QCOMPARE(set.unwrittenCount(), 1);
        // Still no room: the next try fails too, and the picture stays.
        QVERIFY(!set.writeUnwritten());
    }
    // After the disk has room again the file is still absent: nothing writes it until
    // writeUnwritten is called.
    QVERIFY(!QFile::exists(set.filePath(1)));
    // Both entries are in the set, the unwritten one included.
    QCOMPARE(set.count(), 2);
    QImage read;
    // loadImage serves the kept picture from memory, identical to the original.
    QVERIFY(set.loadImage(1, read));
    QCOMPARE(read, large);
    int finger = 0;
    Ellipse out;
    QString text;
    // get returns true for the unwritten entry and gives its picture and text.
    QVERIFY(set.get(1, finger, &out, read, text));
    QCOMPARE(read, large);
    QCOMPARE(text, QStringLiteral("second"));

    // The text form holds the picture from memory.
    FingerImageSet copy;
    // The copy gets its picture from the text form, which took it from memory rather than from the
    // missing file.
    QVERIFY(copy.fromString(set.toString()));
    QVERIFY(copy.loadImage(1, read));
    QCOMPARE(read, large);

    // With room on disk the next try succeeds and nothing is left unwritten.
    QVERIFY(set.writeUnwritten());
    QCOMPARE(set.unwrittenCount(), 0);
    // The file on disk now holds exactly the kept picture.
    QCOMPARE(readBoundedImageFile(set.filePath(1)), large);
    QVERIFY(set.loadImage(1, read));
    QCOMPARE(read, large);
}

// A GUI-less main: these tests need images and files but no windows.
QTEST_GUILESS_MAIN(tst_FingerImageSet)
#include "tst_fingerimageset.moc"
