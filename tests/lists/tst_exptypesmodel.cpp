/*
 * Checks the experiment-type list model singleton against the scan options granted in the
 * user-data singleton. Each test grants options by handing readFunctions a "functions"/"scan"
 * object, then takes ExpTypesModel::instance() and inspects rows, names, icons, role names or
 * change signals; a later grant reaches the model here only through reload(). The tests expect the
 * whole item list, reachable through get(), to hold six types in a fixed order, and only the
 * permitted ones become rows. cleanup destroys both singletons after every test, so the next
 * instance is built from that test's grant.
 */
#include "data/experimenttypes.h"
#include "data/iconsource.h"
#include "lists/expitemtype.h"
#include "lists/exptypesmodel.h"
#include "web/userdata.h"

#include <QtTest>
#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>

namespace {

// Grants the listed "scan" options; each granted one gets its name option "<key> name".
void grantScanOptions(const QStringList &keys)
{
    // For each key the object gets two entries: the key set to true, and "<key>_name" holding
    // "<key> name". For "environment" that is {"environment": true, "environment_name":
    // "environment name"}, which is the text the model must then show for that row.
    QJsonObject scan;
    for (const QString &key : keys) {
        scan.insert(key, true);
        scan.insert(key + QStringLiteral("_name"), key + QStringLiteral(" name"));
    }
    const QJsonObject functions { { QStringLiteral("scan"), scan } };
    // An empty key list still sends an empty "scan" object; reloadReplacesTheRows uses this to
    // take every option away.
    UserData::instance()->readFunctions(QJsonObject { { QStringLiteral("functions"), functions } });
}

// Reads TypeRole row by row, so comparing the result checks the order of the rows as well as which
// types are there.
QList<int> rowTypes(const ExpTypesModel &model)
{
    QList<int> types;
    for (int row = 0; row < model.rowCount(); ++row)
        types.append(model.data(model.index(row), ExpTypesModel::TypeRole).toInt());
    return types;
}

} // namespace

class tst_ExpTypesModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and after each data row; without it, instance() would hand
    // back the model built for the previous grant.
    void cleanup()
    {
        ExpTypesModel::destroyInstance();
        UserData::destroyInstance();
    }

    void rowsFollowTheScanOptions_data()
    {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("none") << QStringList() << QList<int>() << QStringList();
        QTest::newRow("environment only")
            << QStringList { "environment" } << QList<int> { ExperimentTypes::ENVIRONMENT_SCAN }
            << QStringList { "environment name" };
        // The rows keep the fixed order whatever order the options come in.
        QTest::newRow("all") << QStringList { "environment", "one_finger", "stress_test",
                                              "full_scan" }
                             << QList<int> { ExperimentTypes::FULL_SCAN,
                                             ExperimentTypes::STRESSTEST_SCAN,
                                             ExperimentTypes::ONEFINGER_SCAN,
                                             ExperimentTypes::ENVIRONMENT_SCAN }
                             << QStringList { "full_scan name", "stress_test name",
                                              "one_finger name", "environment name" };
        QTest::newRow("stress and full")
            << QStringList { "stress_test", "full_scan" }
            << QList<int> { ExperimentTypes::FULL_SCAN, ExperimentTypes::STRESSTEST_SCAN }
            << QStringList { "full_scan name", "stress_test name" };
    }
    void rowsFollowTheScanOptions()
    {
        QFETCH(QStringList, granted);
        QFETCH(QList<int>, types);
        QFETCH(QStringList, names);
        grantScanOptions(granted);

        ExpTypesModel *model = ExpTypesModel::instance();
        // The tester watches the model for as long as it lives and fails the test if the model
        // breaks the QAbstractItemModel contract.
        QAbstractItemModelTester tester(model);
        QCOMPARE(model->rowCount(), types.size());
        QCOMPARE(model->isEmpty(), types.isEmpty());
        QCOMPARE(rowTypes(*model), types);
        // The display, tool tip and name roles all carry the account's text for the row, and each
        // shown type reports itself visible.
        for (int row = 0; row < names.size(); ++row) {
            const QModelIndex index = model->index(row);
            QCOMPARE(model->data(index, Qt::DisplayRole).toString(), names.at(row));
            QCOMPARE(model->data(index, Qt::ToolTipRole).toString(), names.at(row));
            QCOMPARE(model->data(index, ExpTypesModel::NameRole).toString(), names.at(row));
            QCOMPARE(model->visible(ExperimentTypes::Type(types.at(row))), true);
        }
        // The row just past the end has no data; for the "none" row that is row 0.
        QVERIFY(!model->data(model->index(types.size()), Qt::DisplayRole).isValid());

        // Every type keeps a name, shown or not: the account's text for a permitted type, the
        // fixed name otherwise.
        const QList<QPair<ExperimentTypes::Type, QString>> fixed {
            { ExperimentTypes::FULL_SCAN, "Full Scan" },
            { ExperimentTypes::STRESSTEST_SCAN, "Stress Scan" },
            { ExperimentTypes::ONEFINGER_SCAN, "One Finger Scan" },
            { ExperimentTypes::ENVIRONMENT_SCAN, "Environment" },
            { ExperimentTypes::BA_SCAN, "Before-After" },
            { ExperimentTypes::MEDITATION_SCAN, "Meditation Scan" },
        };
        // With "environment only", FULL_SCAN is not in types, so row is -1 and the fixed "Full
        // Scan" and not visible are expected; ENVIRONMENT_SCAN is row 0 and expects "environment
        // name".
        for (const auto &entry : fixed) {
            const int row = types.indexOf(entry.first);
            const QString expected = row >= 0 ? names.at(row) : entry.second;
            QCOMPARE(model->getExpName(entry.first), expected);
            QCOMPARE(model->visible(entry.first), row >= 0);
        }
    }

    void typesOutsideTheListHaveNoName()
    {
        grantScanOptions({ "full_scan", "stress_test", "one_finger", "environment" });
        ExpTypesModel *model = ExpTypesModel::instance();
        QCOMPARE(model->getExpName(ExperimentTypes::CALIBRATION_SCAN), QString());
        QCOMPARE(model->getExpName(ExperimentTypes::UNKNOWN_SCAN), QString());
        QVERIFY(!model->visible(ExperimentTypes::CALIBRATION_SCAN));
        QVERIFY(!model->visible(ExperimentTypes::UNKNOWN_SCAN));
    }

    // Only environment is granted, so there is a single row, yet get() indexes the whole list.
    // Index 4 is the before-after item, hidden, with its fixed name and id -1. Index 0 is full
    // scan although it is not shown. Indexes 6 and -1 lie outside the list and give null.
    void getWalksTheWholeList()
    {
        grantScanOptions({ "environment" });
        ExpTypesModel *model = ExpTypesModel::instance();
        QCOMPARE(model->rowCount(), 1);
        ExpItemType *beforeAfter = model->get(4);
        QVERIFY(beforeAfter);
        QCOMPARE(beforeAfter->type(), ExperimentTypes::BA_SCAN);
        QCOMPARE(beforeAfter->name(), QStringLiteral("Before-After"));
        QVERIFY(!beforeAfter->visible());
        QCOMPARE(beforeAfter->id(), -1);
        QCOMPARE(model->get(0)->type(), ExperimentTypes::FULL_SCAN);
        QVERIFY(!model->get(6));
        QVERIFY(!model->get(-1));
    }

    void iconsComeFromTheIconTable()
    {
        grantScanOptions({ "stress_test", "environment" });
        // An 8×8 red PNG in the temp directory is registered as the stress-scan icon before the
        // model is built.
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        const QString path = QDir::temp().filePath(QStringLiteral("tst_exptypesmodel_icon.png"));
        QVERIFY(picture.save(path));
        IconSource::setIcon(ExperimentTypes::STRESSTEST_SCAN, path);

        ExpTypesModel *model = ExpTypesModel::instance();
        // With stress and environment granted, row 0 is stress scan, which has the icon. Row 1 is
        // environment, which has none and yields a null icon.
        const QModelIndex first = model->index(0);
        const QIcon icon = qvariant_cast<QIcon>(model->data(first, ExpTypesModel::IconRole));
        QVERIFY(!icon.isNull());
        // Sampling the centre pixel shows that the icon comes from the saved file, not merely that
        // some icon is set.
        QCOMPARE(icon.pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));
        QVERIFY(!qvariant_cast<QIcon>(model->data(first, Qt::DecorationRole)).isNull());
        QVERIFY(
            qvariant_cast<QIcon>(model->data(model->index(1), ExpTypesModel::IconRole)).isNull());
        QFile::remove(path);
        // cleanup does not touch the icon table, so this test removes the file and resets the
        // table itself.
        IconSource::destroyInstance();
    }

    void roleNamesAreExactlyTheThree()
    {
        const QHash<int, QByteArray> names = ExpTypesModel::instance()->roleNames();
        // Qt::UserRole is 256, so these keys are the three roles just above it. Comparing whole
        // hashes means no other role name may appear, Qt's default names included.
        const QHash<int, QByteArray> expected { { 257, "type" }, { 258, "name" }, { 259, "icon" } };
        QCOMPARE(names, expected);
    }

    void reloadReplacesTheRows()
    {
        grantScanOptions({ "full_scan", "one_finger" });
        ExpTypesModel *model = ExpTypesModel::instance();
        QAbstractItemModelTester tester(model);
        // QPointer turns null when its object is deleted, so isNull() after the reload proves that
        // the old items were deleted and not reused.
        QPointer<ExpItemType> oldItem = model->get(0);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);

        model->reload();
        QVERIFY(oldItem.isNull());
        QCOMPARE(removed.count(), 1);
        // rowsRemoved carries parent, first and last, so rows 0 to 1 were removed, the two granted
        // types; the single insertion also ends at row 1.
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(removed.at(0).at(2).toInt(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 1);

        // A login that takes every option away leaves no rows and announces no insertion.
        grantScanOptions({});
        removed.clear();
        inserted.clear();
        model->reload();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(model->isEmpty());
    }

    void showingAndHidingAnnouncesNoRows()
    {
        grantScanOptions({ "full_scan" });
        ExpTypesModel *model = ExpTypesModel::instance();
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        // get(3) is the environment item in the whole list; it starts hidden because only full
        // scan is granted.
        QSignalSpy visibleChanged(model->get(3), &ExpItemType::visibleChanged);

        // Called with false, hideItems shows environment, so the rows grow from 1 to 2. Repeating
        // the call changes nothing and emits no further visibleChanged.
        model->hideItems({ int(ExperimentTypes::ENVIRONMENT_SCAN) }, false);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(visibleChanged.count(), 1);
        model->hideItems({ int(ExperimentTypes::ENVIRONMENT_SCAN) }, false);
        QCOMPARE(visibleChanged.count(), 1);

        // onlyShowItems leaves one finger as the single row and hides environment again, which
        // gives the second visibleChanged; none of these changes emits rowsInserted.
        model->onlyShowItems({ int(ExperimentTypes::ONEFINGER_SCAN) });
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->data(model->index(0), ExpTypesModel::TypeRole).toInt(),
                 int(ExperimentTypes::ONEFINGER_SCAN));
        QCOMPARE(visibleChanged.count(), 2);
        QCOMPARE(inserted.count(), 0);
    }
};

QTEST_MAIN(tst_ExpTypesModel)
#include "tst_exptypesmodel.moc"
