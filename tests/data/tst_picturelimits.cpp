// Every reader of pictures from outside the program checks the size a picture's header states
// before it decodes anything: settings, Base64 texts, image files, grey frames for the analysis,
// and the finger and energy-field pictures of data files.

#include "analysis/grayimagefile.h"
#include "core/appconfig.h"
#include "core/imageutils.h"
#include "data/auraparams.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "tests/core/debuglogfixture.h"
#include "tests/data/statedpictures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

// Decoding one of the stated pictures would need far more than 256 MiB at once. Under
// AddressSanitizer such an allocation ends the test with an error instead of being attempted.
#include "tests/allocationlimit.h"

namespace {

enum Reader {
    Base64Image,
    Base64Pixmap,
    SettingImage,
    SettingPixmap,
    ImageFile,
    GreyImageFile,
    DataFileFinger,
    DataFileEnergyField,
};

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// A stress test whose right finger holds the picture.
QByteArray stressFile(const QByteArray &picture)
{
    return "<lumivex><expinfo><created value=\"2024-01-02T03:04:05Z\"/></expinfo>"
           "<params><fingers><fingerR><common><Finger value=\"1\"/></common>"
           "<picture value=\""
        + picture.toBase64() + "\"/></fingerR></fingers></params></lumivex>\n";
}

// A full scan whose left energy-field view holds the picture.
QByteArray energyFieldFile(const QByteArray &picture)
{
    return "<lumivex><expinfo><created value=\"2024-01-02T03:04:05Z\"/></expinfo>"
           "<energy><efield><efieldl><common><area value=\"1\"/></common>"
           "<croprect><left value=\"0\"/><top value=\"0\"/><right value=\"9\"/>"
           "<bottom value=\"9\"/></croprect><contour><contour value=\"\"/></contour>"
           "<sectors><count value=\"0\"/></sectors><picture value=\""
        + picture.toBase64() + "\"/></efieldl></efield></energy></lumivex>\n";
}

} // namespace

class tst_PictureLimits : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_log = std::make_unique<LogFolder>();
        QVERIFY(m_log->isValid());
        QVERIFY(m_dir.isValid());
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    }

    void cleanup()
    {
        AppConfig::destroyInstance();
        m_log.reset();
    }

    // Each reader refuses the picture from its header, and its caller learns why: the reason
    // names the stated size, which only the size check knows.
    void statedSizeIsCheckedBeforeDecoding_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("stated");

        const struct
        {
            const char *name;
            Reader reader;
        } readers[] = {
            { "Base64 image", Base64Image },
            { "Base64 pixmap", Base64Pixmap },
            { "image setting", SettingImage },
            { "pixmap setting", SettingPixmap },
            { "image file (folder import, finger image cache)", ImageFile },
            { "grey frame file of the analysis", GreyImageFile },
            { "finger picture of a data file", DataFileFinger },
            { "energy-field picture of a data file", DataFileEnergyField },
        };
        for (const auto &row : readers) {
            QTest::addRow("%s, PNG of 40000 x 40000", row.name)
                << int(row.reader) << statedpictures::png(40000, 40000)
                << QStringLiteral("40000 x 40000");
            QTest::addRow("%s, PNG of 4097 x 1", row.name)
                << int(row.reader) << statedpictures::png(maxPictureSide + 1, 1)
                << QStringLiteral("%1 x 1").arg(maxPictureSide + 1);
            // Qt's own reader already refuses BMP headers of 40000 x 40000 pixels.
            QTest::addRow("%s, BMP of 5000 x 5000", row.name)
                << int(row.reader) << statedpictures::bmp(5000, 5000)
                << QStringLiteral("5000 x 5000");
        }
    }

    void statedSizeIsCheckedBeforeDecoding()
    {
        QFETCH(int, reader);
        QFETCH(QByteArray, picture);
        QFETCH(QString, stated);

        QString reason;
        readRefused(Reader(reader), picture, &reason);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(reason.contains(QStringLiteral("The picture states a size of %1 pixels; pictures "
                                                "larger than %2 x %2 are not read.")
                                     .arg(stated)
                                     .arg(maxPictureSide)),
                 qPrintable(reason));
    }

    // A PNG whose image data hold more or fewer lines and pixels than its header states is
    // refused with that reason: the decoder would read what the header promises and drop the
    // rest, giving a picture of one pixel for one of thousands.
    void dataMustMatchTheHeader_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("stated");

        QImage noise(370, 285, QImage::Format_ARGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgba(x * 7, y * 3, x ^ y, 255 - x));
        const QByteArray large = QByteArray::fromBase64(imageToBase64(noise, "PNG").toLatin1());
        QImage dot(1, 1, QImage::Format_ARGB32);
        dot.fill(Qt::red);
        const QByteArray small = QByteArray::fromBase64(imageToBase64(dot, "PNG").toLatin1());
        const struct
        {
            const char *name;
            Reader reader;
        } readers[] = {
            { "Base64 image", Base64Image },
            { "image file", ImageFile },
            { "finger picture of a data file", DataFileFinger },
            { "energy-field picture of a data file", DataFileEnergyField },
        };
        for (const auto &row : readers) {
            QTest::addRow("%s, header of 1 x 1, data of 370 x 285", row.name)
                << int(row.reader) << statedpictures::restated(large, 1, 1)
                << QStringLiteral("1 x 1");
            QTest::addRow("%s, header of 370 x 284, data of 370 x 285", row.name)
                << int(row.reader) << statedpictures::restated(large, 370, 284)
                << QStringLiteral("370 x 284");
            QTest::addRow("%s, header of 370 x 285, data of 1 x 1", row.name)
                << int(row.reader) << statedpictures::restated(small, 370, 285)
                << QStringLiteral("370 x 285");
        }
    }

    void dataMustMatchTheHeader()
    {
        QFETCH(int, reader);
        QFETCH(QByteArray, picture);
        QFETCH(QString, stated);

        QString reason;
        readRefused(Reader(reader), picture, &reason);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(reason.contains(QStringLiteral("The picture is not read: its data do not match "
                                                "the size of %1 pixels that its header states.")
                                     .arg(stated)),
                 qPrintable(reason));
    }

private:
    // Reads the picture through the reader, which must refuse it; refusal is then the reason the
    // reader's caller learns.
    void readRefused(Reader reader, const QByteArray &picture, QString *refusal)
    {
        const QString path = m_dir.filePath(QStringLiteral("picture"));
        QString &reason = *refusal;
        switch (reader) {
        case Base64Image:
            QVERIFY(imageFromBase64(base64(picture), &reason).isNull());
            break;
        case Base64Pixmap:
            QVERIFY(pixmapFromBase64(base64(picture), &reason).isNull());
            break;
        case SettingImage:
        case SettingPixmap: {
            AppConfig *config = AppConfig::instance();
            config->setValue(QStringLiteral("pictures/logo"), base64(picture));
            QVERIFY(reader == SettingImage
                        ? config->imageValue(QStringLiteral("pictures/logo")).isNull()
                        : config->pixmapValue(QStringLiteral("pictures/logo")).isNull());
            reason = DebugLogger::instance()->lastLogLines(2);
            QVERIFY2(reason.contains(
                         QStringLiteral("The picture of the setting pictures/logo was not read")),
                     qPrintable(reason));
            break;
        }
        case ImageFile:
            QVERIFY(writeBytes(path, picture));
            QVERIFY(readBoundedImageFile(path, &reason).isNull());
            break;
        case GreyImageFile: {
            QVERIFY(writeBytes(path, picture));
            std::vector<std::uint8_t> buffer;
            int width = -1;
            int height = -1;
            QVERIFY(!loadGrayImage(path, buffer, width, height, &reason));
            QVERIFY(buffer.empty());
            QCOMPARE(width, 0);
            break;
        }
        case DataFileFinger: {
            QVERIFY(writeBytes(path, stressFile(picture)));
            DataFile data;
            QVERIFY(data.load(path));
            QCOMPARE(data.fingerParams()->fingers().size(), 1);
            QVERIFY(data.fingerParams()->fingers().first()->picture().isNull());
            reason = data.errorText();
            QVERIFY2(reason.contains(QStringLiteral("Finger fingerR: ")), qPrintable(reason));
            break;
        }
        case DataFileEnergyField: {
            QVERIFY(writeBytes(path, energyFieldFile(picture)));
            DataFile data;
            QVERIFY(data.load(path));
            QVERIFY(data.auraParams()->left()->image().isNull());
            reason = data.errorText();
            QVERIFY2(reason.contains(QStringLiteral("Left view, colour picture: ")),
                     qPrintable(reason));
            break;
        }
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<LogFolder> m_log;
};

QTEST_MAIN(tst_PictureLimits)
#include "tst_picturelimits.moc"
