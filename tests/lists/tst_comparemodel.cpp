/*
 * Tests CompareModel: its fixed columns and roles, how it shows a row's creation time and length,
 * type, name and icons, how a drop is reported, what item it creates and whether any two rows
 * share a type. init gives each test a fresh model watched by a QAbstractItemModelTester that
 * fails the test on a model fault; cleanup deletes both. initTestCase fixes the time zone and
 * registers the type icons before any test runs.
 */
#include "data/experimenttypes.h"
#include "data/iconsource.h"
#include "lists/compareitem.h"
#include "lists/comparemodel.h"

#include <QtTest>
#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>

#include <ctime>

namespace {

// 2021-03-04 05:06:00 UTC.
const int kCreated = 1614834360;

// Every entry gets the same creation time and name, so tests differ only by id, type and length.
QSharedPointer<BaseItem> entry(int id, int type, int length = 0)
{
    auto item = QSharedPointer<CompareItem>::create();
    item->setValues({ { "id", id },
                      { "type", type },
                      { "dt", kCreated },
                      { "length", length },
                      { "name", QStringLiteral("Ann") } });
    return item;
}

} // namespace

class tst_CompareModel : public QObject
{
    Q_OBJECT

    CompareModel *m_model = nullptr;
    QAbstractItemModelTester *m_tester = nullptr;

private slots:
    void initTestCase()
    {
        // The creation time is shown in local time: a zone half an hour off whole hours tells it
        // from UTC.
        qputenv("TZ", "IST-5:30");
        // Makes the C library read the TZ just set; local times below are then 5:30 ahead of UTC.
        tzset();
        // The cells test compares type icons against these registered ones.
        IconSource::registerExperimentTypeIcons();
    }
    void cleanupTestCase() { IconSource::destroyInstance(); }
    void init()
    {
        m_model = new CompareModel;
        m_tester = new QAbstractItemModelTester(
            m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    void cleanup()
    {
        // The tester goes before the model it watches.
        delete m_tester;
        delete m_model;
    }

    void columns()
    {
        // Column 4 is a spacer; "dt" and "itype" hold raw values behind the shown ones.
        const QStringList expected { "id", "Name", "Created (length)", "type", "emptycolumn",
                                     "dt", "itype" };
        QCOMPARE(m_model->columnCount(), expected.size());
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(m_model->headerData(column, Qt::Horizontal).toString(), expected.at(column));
        QCOMPARE(m_model->createdLengthRole(), 65791);
        QCOMPARE(m_model->itypeRole(), 65792);
        QCOMPARE(m_model->roleNames().value(65791), QByteArray("createdlength"));
        QCOMPARE(m_model->roleNames().value(261), QByteArray("type"));
    }

    void createdLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        // 05:06 UTC plus 5:30 is 10:36 local; with no length the brackets are left out.
        QTest::newRow("no length") << 0 << QStringLiteral("2021-03-04 10:36");
        // The length is shown as hours:minutes with seconds cut off: 90 s is 00:01, 7559 s (2 h 5
        // min 59 s) is 02:05.
        QTest::newRow("90 seconds") << 90 << QStringLiteral("2021-03-04 10:36 (00:01)");
        QTest::newRow("2 hours 5 minutes 59 seconds")
            << 7559 << QStringLiteral("2021-03-04 10:36 (02:05)");
    }
    void createdLength()
    {
        QFETCH(int, length);
        QFETCH(QString, expected);
        m_model->appendItem(entry(15, ExperimentTypes::FULL_SCAN, length));
        // The same text comes from column 2, from the created-length role on column 0 and from get
        // under "createdlength".
        QCOMPARE(m_model->data(m_model->index(0, 2)).toString(), expected);
        QCOMPARE(m_model->data(m_model->index(0, 0), m_model->createdLengthRole()).toString(),
                 expected);
        QCOMPARE(m_model->get(15).value("createdlength").toString(), expected);
    }

    void cells()
    {
        m_model->appendItem(entry(15, ExperimentTypes::STRESSTEST_SCAN));
        // Type 7 has no registered icon.
        m_model->appendItem(entry(16, 7));
        const QIcon person(QStringLiteral(":/images/icons/fingers.svg"));
        m_model->setIcon(person);
        for (int row = 0; row < 2; ++row) {
            // The spacer column gives no display, tooltip or icon data.
            const QModelIndex empty = m_model->index(row, 4);
            QVERIFY(!m_model->data(empty, Qt::DisplayRole).isValid());
            QVERIFY(!m_model->data(empty, Qt::ToolTipRole).isValid());
            QVERIFY(!m_model->data(empty, Qt::DecorationRole).isValid());
            QCOMPARE(m_model->data(m_model->index(row, 1)).toString(), QStringLiteral("Ann"));
            // The name column carries the icon set with setIcon, in every row.
            QCOMPARE(
                m_model->data(m_model->index(row, 1), Qt::DecorationRole).value<QIcon>().cacheKey(),
                person.cacheKey());
        }
        QCOMPARE(m_model->data(m_model->index(0, 6)), QVariant(4));
        // Column 5 gives the stored creation time unformatted.
        QCOMPARE(m_model->data(m_model->index(0, 5)), QVariant(kCreated));
        QCOMPARE(m_model->data(m_model->index(0, 3)).value<ExperimentTypes::Type>(),
                 ExperimentTypes::STRESSTEST_SCAN);
        // The type's icon, and none for a type that has no icon.
        const QIcon typeIcon =
            m_model->data(m_model->index(0, 2), Qt::DecorationRole).value<QIcon>();
        QCOMPARE(typeIcon.cacheKey(),
                 IconSource::instance()->icon(ExperimentTypes::STRESSTEST_SCAN).cacheKey());
        // A type without an icon gives a null icon rather than no data.
        QVERIFY(m_model->data(m_model->index(1, 2), Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(!m_model->data(m_model->index(0, 0), Qt::DecorationRole).isValid());
    }

    void dropReportsIds_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("on a row") << 0;
        QTest::newRow("on the free area") << -1;
    }
    void dropReportsIds()
    {
        QFETCH(int, row);
        m_model->appendItem(entry(15, ExperimentTypes::FULL_SCAN));
        const QModelIndex target = row < 0 ? QModelIndex() : m_model->index(row, 1);
        // Drops are accepted both on a row and on the area below the rows.
        QVERIFY(m_model->flags(target) & Qt::ItemIsDropEnabled);
        QSignalSpy dropped(m_model, &CompareModel::expDropped);
        QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
        QMimeData data;
        data.setData(QStringLiteral("application/jsondata.list"),
                     QByteArray::fromHex("000000070000000900000010"));
        QVERIFY(m_model->dropMimeData(&data, Qt::MoveAction, -1, -1, target));
        QCOMPARE(dropped.count(), 1);
        // The ids arrive in one signal, in stream order.
        QCOMPARE(dropped.at(0).at(0).value<QVector<int>>(), QVector<int>({ 7, 9, 16 }));
        // A drop only reports ids; it adds no rows.
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(m_model->count(), 1);

        // An ignored drop still returns true but reports nothing.
        QVERIFY(m_model->dropMimeData(&data, Qt::IgnoreAction, -1, -1, target));
        QCOMPARE(dropped.count(), 1);
    }

    void newItemIsACompareItem()
    {
        // Row -1 gives a new, empty CompareItem with id -1.
        const QSharedPointer<BaseItem> fresh = m_model->getItemByRow(-1);
        QVERIFY(qobject_cast<CompareItem *>(fresh.data()));
        QCOMPARE(fresh->id(), -1);
        m_model->appendItem(QVariantMap { { "id", 3 }, { "type", 2 } });
        // An item appended from a map reads its type from the "type" value.
        QCOMPARE(m_model->getItem(3).staticCast<CompareItem>()->type(), ExperimentTypes::FULL_SCAN);
    }

    void hasSharedType_data()
    {
        QTest::addColumn<QVector<int>>("types");
        QTest::addColumn<bool>("shared");
        QTest::newRow("empty") << QVector<int>() << false;
        QTest::newRow("one") << QVector<int> { 2 } << false;
        QTest::newRow("all different") << QVector<int> { 2, 1, 4, 8 } << false;
        // The shared type need not be on adjacent rows.
        QTest::newRow("first and last") << QVector<int> { 2, 1, 4, 2 } << true;
        // Two rows of unknown type -1 count as sharing a type.
        QTest::newRow("two unknown") << QVector<int> { -1, 2, -1 } << true;
    }
    void hasSharedType()
    {
        QFETCH(QVector<int>, types);
        QFETCH(bool, shared);
        for (int i = 0; i < types.size(); ++i)
            m_model->appendItem(entry(100 + i, types.at(i)));
        QCOMPARE(m_model->hasSharedType(), shared);
    }
};

QTEST_MAIN(tst_CompareModel)
#include "tst_comparemodel.moc"
