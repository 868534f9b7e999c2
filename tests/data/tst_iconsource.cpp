/*
 * Tests IconSource, a shared table that maps an experiment type to an icon resource path and its
 * QIcon. init registers the default icons and cleanup destroys the instance, so each test starts
 * from a freshly registered table. setIcon replaces one entry, and creates the instance when none
 * exists. Icons are checked by rendering them at 48 by 48 pixels and then counting or comparing
 * pixels.
 */
#include "data/iconsource.h"

#include "data/experimenttypes.h"

#include <QtTest>
#include <QDir>
#include <QImage>

namespace {

// Renders at a fixed size and converts to ARGB32, so alpha can be read and two renders can be
// compared pixel by pixel.
QImage rendered(const QIcon &icon)
{
    return icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels with any alpha, that is, the pixels the icon draws on.
int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

} // namespace

class tst_IconSource : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts from the default registrations.
    void init() { IconSource::registerExperimentTypeIcons(); }
    // Runs after every test, so changes made by setIcon do not reach the next test.
    void cleanup() { IconSource::destroyInstance(); }

    void experimentTypeIcons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("path");
        QTest::newRow("environment")
            << int(ExperimentTypes::ENVIRONMENT_SCAN) << ":/images/icons/environment.svg";
        QTest::newRow("full") << int(ExperimentTypes::FULL_SCAN) << ":/images/icons/aura.svg";
        // The stress test shares the fingers picture, which registeringAgainReplacesPathAndIcon
        // relies on.
        QTest::newRow("stress test")
            << int(ExperimentTypes::STRESSTEST_SCAN) << ":/images/icons/fingers.svg";
        QTest::newRow("before/after")
            << int(ExperimentTypes::BA_SCAN) << ":/images/icons/aura_double.svg";
        QTest::newRow("meditation")
            << int(ExperimentTypes::MEDITATION_SCAN) << ":/images/icons/meditation.svg";
        QTest::newRow("one finger")
            << int(ExperimentTypes::ONEFINGER_SCAN) << ":/images/icons/one_finger.svg";
        QTest::newRow("calibration")
            << int(ExperimentTypes::CALIBRATION_SCAN) << ":/images/icons/calibration.svg";
    }
    void experimentTypeIcons()
    {
        QFETCH(int, type);
        QFETCH(QString, path);
        QCOMPARE(IconSource::instance()->path(type), path);
        // The path must name an existing resource, not just be a registered string.
        QVERIFY(QFile::exists(path));
        const QIcon icon = IconSource::instance()->icon(type);
        QVERIFY(!icon.isNull());
        // The picture draws something, but does not fill its whole square.
        const int opaque = opaquePixels(rendered(icon));
        // The icon must draw on more than a tenth of the 2304 pixels (over 230), and on fewer than
        // all of them.
        QVERIFY(opaque > 48 * 48 / 10);
        QVERIFY(opaque < 48 * 48);
    }

    void typesWithoutIcon_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("unknown") << int(ExperimentTypes::UNKNOWN_SCAN);
        QTest::newRow("kestra") << int(ExperimentTypes::KESTRA_SCAN);
        // Plain numbers with no enum name stand for types that were never registered.
        QTest::newRow("7") << 7;
        QTest::newRow("99") << 99;
    }
    void typesWithoutIcon()
    {
        QFETCH(int, type);
        QVERIFY(IconSource::instance()->path(type).isEmpty());
        QVERIFY(IconSource::instance()->icon(type).isNull());
    }

    void registeringAgainReplacesPathAndIcon()
    {
        const int full = ExperimentTypes::FULL_SCAN;
        // Rendered before the replacement, so the new picture can be shown to differ from the old
        // one.
        const QImage aura = rendered(IconSource::instance()->icon(full));
        const QString fingersPath = QStringLiteral(":/images/icons/fingers.svg");
        IconSource::setIcon(full, fingersPath);
        QCOMPARE(IconSource::instance()->path(full), fingersPath);
        const QImage replaced = rendered(IconSource::instance()->icon(full));
        QVERIFY(replaced != aura);
        // The icon is rebuilt from the new path instead of being kept from the old one.
        QCOMPARE(replaced, rendered(QIcon(fingersPath)));
        // The other entries stay.
        QCOMPARE(IconSource::instance()->path(ExperimentTypes::STRESSTEST_SCAN), fingersPath);
        QCOMPARE(IconSource::instance()->path(ExperimentTypes::BA_SCAN),
                 QStringLiteral(":/images/icons/aura_double.svg"));

        // A path without a picture gives no icon, and no stale one either.
        IconSource::setIcon(full, QString());
        QCOMPARE(IconSource::instance()->path(full), QString());
        QVERIFY(IconSource::instance()->icon(full).isNull());
    }

    void setIconCreatesTheTable()
    {
        // Destroyed first, so setIcon finds no instance and has to create one.
        IconSource::destroyInstance();
        IconSource::setIcon(ExperimentTypes::MEDITATION_SCAN,
                            QStringLiteral(":/images/icons/meditation.svg"));
        QCOMPARE(IconSource::instance()->path(ExperimentTypes::MEDITATION_SCAN),
                 QStringLiteral(":/images/icons/meditation.svg"));
        // A fresh table holds only what was registered into it.
        QVERIFY(IconSource::instance()->path(ExperimentTypes::FULL_SCAN).isEmpty());
    }

    // Scripts and item delegates reach the path through the meta-object system.
    void pathIsInvokable()
    {
        QString path;
        QVERIFY(QMetaObject::invokeMethod(IconSource::instance(), "path",
                                          Q_RETURN_ARG(QString, path),
                                          Q_ARG(int, ExperimentTypes::ONEFINGER_SCAN)));
        QCOMPARE(path, QStringLiteral(":/images/icons/one_finger.svg"));
    }

    // Every icon drawn for the program is in the resources, and nothing else is.
    void resourcesMatchTheIconFolder()
    {
        // The source folder comes from a compile-time macro; the packed icons are read through the
        // ":" resource prefix.
        const QDir sources(QStringLiteral(LUMIVEX_SOURCE_DIR "/resources/images/icons"));
        const QStringList drawn =
            sources.entryList({ QStringLiteral("*.svg") }, QDir::Files, QDir::Name);
        const QStringList packed =
            QDir(QStringLiteral(":/images/icons"))
                .entryList({ QStringLiteral("*.svg") }, QDir::Files, QDir::Name);
        QVERIFY(!drawn.isEmpty());
        // An icon added to the folder but not packed, or packed without a source file, fails here.
        QCOMPARE(packed, drawn);
    }
};

QTEST_MAIN(tst_IconSource)
#include "tst_iconsource.moc"
