/*
 * Tests DataFile::getFingerStatValues against a one-finger series that initTestCase writes to a
 * temporary directory and loads once. For each image, in file order, the call returns the finger's
 * own value for sector 0, or otherwise the value at leaf index sector - 1 in that image's sectors
 * node. Item mode reads the "Stat" leaves instead. The two-argument form takes item mode from a
 * query installed with DataFile::setItemModeQuery.
 */
#include "core/fileutils.h"
#include "data/datafile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A sector node's leaves for the sectors of a finger: Area<suffix><i> = base + i.
QString sectorLeaves(const QString &suffix, int count, int base)
{
    QString leaves;
    for (int i = 0; i < count; ++i)
        leaves += QStringLiteral("<Area%1%2 value=\"%3\"/>").arg(suffix).arg(i).arg(base + i);
    return leaves;
}

// A one-finger series of two images: the first with two sectors and three statistics sectors,
// the second with three sectors and none.
QString fixture()
{
    // In this template %1 is the image element name, %2 the finger's own Area and %3 the sector
    // leaves.
    const QString finger =
        QStringLiteral("<%1><common><Finger value=\"2\"/><Area value=\"%2\"/></common>"
                       "<sectors>%3</sectors></%1>");
    // The first image has Area 900, Area0 = 10, Area1 = 11 and AreaStat0 to AreaStat2 = 50 to 52.
    // The second has Area 901 and Area0 to Area2 = 20 to 22.
    return QStringLiteral("<lumivex><expinfo><created value=\"2023-05-02T10:00:00Z\"/>"
                          "<modified value=\"2023-05-02T10:05:00Z\"/></expinfo>"
                          "<fingerlist><fingers>%1%2</fingers></fingerlist></lumivex>\n")
        .arg(finger.arg(QStringLiteral("base"))
                 .arg(900)
                 .arg(sectorLeaves(QString(), 2, 10) + sectorLeaves(QStringLiteral("Stat"), 3, 50)),
             finger.arg(QStringLiteral("shot1")).arg(901).arg(sectorLeaves(QString(), 3, 20)));
}

} // namespace

class TestFingerStatValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("series.lvd"));
        QVERIFY(writeFileBytes(path, fixture().toUtf8()));
        QVERIFY(m_file.load(path));
        QCOMPARE(int(m_file.expType()), int(ExperimentTypes::ONEFINGER_SCAN));
    }
    // Removes any installed query so that item mode does not carry over past this test object.
    void cleanupTestCase() { DataFile::setItemModeQuery({}); }

    void values_data()
    {
        QTest::addColumn<int>("sector");
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("itemMode");
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("finger's own value") << 0 << "area" << false << QVariantList { 900, 901 };
        // Sector 1 reads index 0 in each image: 10, then 20.
        QTest::newRow("first sector") << 1 << "area" << false << QVariantList { 10, 20 };
        // Sector 3 reads index 2. The first image has only indices 0 and 1, so it yields 0.0; the
        // second yields Area2 = 22.
        QTest::newRow("sector 3 of a two-sector finger")
            << 3 << "area" << false << QVariantList { 0.0, 22 };
        QTest::newRow("negative sector") << -1 << "area" << false << QVariantList { 0.0, 0.0 };
        // An empty property name gives no values at all, rather than one value per image.
        QTest::newRow("empty property") << 1 << "" << false << QVariantList();
        // Item mode for sector 3 reads AreaStat2 = 52. The second image has no statistics leaves,
        // so it yields 0.0.
        QTest::newRow("item mode reads statistics sectors")
            << 3 << "area" << true << QVariantList { 52, 0.0 };
        QTest::newRow("item mode, own value") << 0 << "area" << true << QVariantList { 900, 901 };
    }
    void values()
    {
        QFETCH(int, sector);
        QFETCH(QString, property);
        QFETCH(bool, itemMode);
        QFETCH(QVariantList, expected);
        // The result holds one entry per image.
        const QVariantList values = m_file.getFingerStatValues(sector, property, itemMode);
        QCOMPARE(values.size(), expected.size());
        for (int i = 0; i < values.size(); ++i) {
            QCOMPARE(values.at(i).toDouble(), expected.at(i).toDouble());
            // A sector the finger does not have gives a double, not a missing value.
            if (expected.at(i).type() == QVariant::Double)
                QCOMPARE(values.at(i).type(), QVariant::Double);
        }
    }

    void itemModeComesFromTheInstalledQuery()
    {
        // With no query installed, the two-argument call works in plain mode, as in the sector 3
        // row.
        QCOMPARE(m_file.getFingerStatValues(3, QStringLiteral("area")), (QVariantList { 0.0, 22 }));
        DataFile::setItemModeQuery([] { return true; });
        QCOMPARE(m_file.getFingerStatValues(3, QStringLiteral("area")).first().toInt(), 52);
        DataFile::setItemModeQuery({});
        // Reachable from scripts.
        QVariantList fromScript;
        // This only works if getFingerStatValues can be invoked through the meta-object.
        QVERIFY(QMetaObject::invokeMethod(&m_file, "getFingerStatValues",
                                          Q_RETURN_ARG(QVariantList, fromScript), Q_ARG(int, 1),
                                          Q_ARG(QString, QStringLiteral("area"))));
        QCOMPARE(fromScript.size(), 2);
    }

private:
    QTemporaryDir m_dir;
    DataFile m_file;
};

QTEST_MAIN(TestFingerStatValues)
#include "tst_fingerstatvalues.moc"
