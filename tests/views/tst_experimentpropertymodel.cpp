/*
 * Checks that ExperimentPropertyModel builds its experiment list and value requests from its
 * filters and tracked property paths, and that it fills its rows from the answers. SeriesService
 * is a local service that records every request with its method and parameters, can add scans, and
 * can be scripted to return a fixed answer for a method, so tests inspect what the model sent and
 * in what order. A load starts once a card id and at least one property are set, lists
 * experiments, then asks exp_getParams only for values that ExperimentPropertyCache does not
 * already hold. A sync asked for during a load runs after it, even after a failure. Date range
 * ordering, the experiment type set and ownership of the property list are also checked.
 */
#include "seriesservice.h"

#include "views/experimentproperty.h"
#include "views/experimentpropertycache.h"
#include "views/experimentpropertyitem.h"
#include "views/experimentpropertymodel.h"

#include <QSignalSpy>
#include <QtTest>

#include <ctime>

namespace {

const QString energyPath = QStringLiteral("//*/params/common/Energy");
const QString stressPath = QStringLiteral("//*/params/common/Stress");

// Keeps the matching requests in the order the service recorded them.
QVector<SeriesService::Request> requestsOf(const SeriesService &service, const QString &method)
{
    QVector<SeriesService::Request> result;
    for (const SeriesService::Request &request : service.requests()) {
        if (request.method == method)
            result.append(request);
    }
    return result;
}

// Tracks the energy of the demo card's experiments; true once the load has ended.
bool loadDemoCard(ExperimentPropertyModel &model)
{
    // The property is added before the card, so the load the card id starts already includes it.
    model.appendProperty(QStringLiteral("Energy"), energyPath);
    model.setCardId(SeriesService::demoCard);
    // Returns false if the load is still running after calculationWait.
    return QTest::qWaitFor([&model] { return !model.loading(); }, calculationWait);
}

QVector<int> rowIds(const ExperimentPropertyModel &model)
{
    QVector<int> ids;
    // Reads the id role of each row in row order, so comparisons check both the rows present and
    // their sort order.
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.data(model.index(row), ExperimentPropertyModel::IdRole).toInt());
    return ids;
}

} // namespace

class tst_ExperimentPropertyModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The local time of the date filter's rows: three hours east of UTC, all year.
        qputenv("TZ", "Etc/GMT-3");
        // tzset makes the C runtime re-read TZ, so local dates in this process use the new offset.
        tzset();
    }

    void listRequest_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<int>("sortOrder");
        // The model sends one type filter code; with two types either code is accepted, since the
        // order of a set is not fixed.
        QTest::addColumn<QList<int>>("typeFilters"); // any of these; none: no "typefilter"
        QTest::addColumn<QString>("ymdFilter"); // null: no "ymdfilter"
        QTest::addColumn<QString>("orderField");

        const QDate jan5(2024, 1, 5);
        const QDate feb10(2024, 2, 10);
        // orderfield is "id|" followed by the sort order.
        QTest::newRow("full scans") << QList<int> { 2 } << QDate() << QDate() << 0
                                    << QList<int> { 2002 } << QString() << "id|0";
        QTest::newRow("full and stress scans") << QList<int> { 2, 4 } << QDate() << QDate() << 1
                                               << QList<int> { 2402, 2204 } << QString() << "id|1";
        QTest::newRow("no types") << QList<int>() << QDate() << QDate() << 0 << QList<int>()
                                  << QString() << "id|0";
        // Both dates are sent as year|month|day followed by the local UTC offset, here +03:00 from
        // initTestCase().
        QTest::newRow("date range") << QList<int> { 2 } << jan5 << feb10 << 1 << QList<int> { 2002 }
                                    << QStringLiteral("2024|01|05|2024|02|10|+03:00") << "id|1";
        // Month 13 makes the end date invalid, and with it no ymdfilter is sent at all.
        QTest::newRow("end date invalid") << QList<int> { 2 } << jan5 << QDate(2024, 13, 1) << 0
                                          << QList<int> { 2002 } << QString() << "id|0";
    }
    void listRequest()
    {
        QFETCH(QList<int>, types);
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(int, sortOrder);
        QFETCH(QList<int>, typeFilters);
        QFETCH(QString, ymdFilter);
        QFETCH(QString, orderField);

        SeriesService service;
        QVERIFY2(service.isValid(), qPrintable(service.service().errors()));
        ExperimentPropertyModel model;
        // Set up while there is no card, so that one request goes out, for the card.
        model.setExperimentType(2, false, true);
        for (int type : types)
            model.setExperimentType(type);
        model.setDateRange(begin, end);
        model.setSortOrder(sortOrder);
        model.setExpLimit(10);
        model.appendProperty(QStringLiteral("Energy"), energyPath);
        // No setter starts a request while there is no card id.
        QVERIFY(service.requests().isEmpty());
        model.setCardId(SeriesService::demoCard);
        QTRY_VERIFY_WITH_TIMEOUT(!model.loading(), calculationWait);
        QVERIFY2(!model.isError(), qPrintable(model.errorString()));

        const auto lists = requestsOf(service, QStringLiteral("exp_getExpList"));
        // All the settings made before the card give one list request, not one per setter.
        QCOMPARE(lists.size(), 1);
        const QJsonObject params = lists.first().params;
        QCOMPARE(params.value("cardid"), QJsonValue(SeriesService::demoCard));
        QCOMPARE(params.value("frompos"), QJsonValue(0));
        QCOMPARE(params.value("limit"), QJsonValue(10));
        QCOMPARE(params.value("labelfilter"), QJsonValue(QString()));
        QCOMPARE(params.value("orderfield").toString(), orderField);
        QCOMPARE(params.contains("typefilter"), !typeFilters.isEmpty());
        if (!typeFilters.isEmpty())
            QVERIFY(typeFilters.contains(params.value("typefilter").toInt()));
        QCOMPARE(params.contains("ymdfilter"), !ymdFilter.isNull());
        if (!ymdFilter.isNull())
            QCOMPARE(params.value("ymdfilter").toString(), ymdFilter);
    }

    // The service's list honours the filters the model sends, and the values come with the rows.
    void loadsFilteredRowsWithValues()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        // Local time, +03:00; scans follow on Jan 6 (type 4), Feb 14 (past the range) and Jan 7.
        const qint64 jan5 = QDateTime(QDate(2024, 1, 5), QTime(10, 0)).toSecsSinceEpoch();
        QCOMPARE(service.addScan(2, jan5, QStringLiteral("a")), 1);
        QCOMPARE(service.addScan(4, jan5 + 86400, QStringLiteral("b")), 2);
        QCOMPARE(service.addScan(2, jan5 + 40 * 86400, QStringLiteral("c")), 3);
        QCOMPARE(service.addScan(2, jan5 + 2 * 86400, QStringLiteral("d")), 4);

        ExperimentPropertyModel model;
        model.setDateRange(QDate(2024, 1, 5), QDate(2024, 1, 31));
        model.setSortOrder(1);
        QVERIFY(loadDemoCard(model));
        // Trace: scan 3 is outside Jan 5 to Jan 31, and sort order 1 puts the rest in descending
        // id order, giving 4, 2, 1.
        QCOMPARE(rowIds(model), (QVector<int> { 4, 2, 1 }));
        QCOMPARE(model.count(), 3);
        const QJsonObject served = service.valuesOf(4, { energyPath });
        // The row's value must equal what the service holds for experiment 4.
        QCOMPARE(model.get(0)->expValues().value(energyPath).toDouble(),
                 served.value(energyPath).toDouble());
        QCOMPARE(model.data(model.index(0), ExperimentPropertyModel::TypeRole).toInt(), 2);
        QCOMPARE(model.data(model.index(1), ExperimentPropertyModel::DtRole).toInt(),
                 int(jan5 + 86400));
        QCOMPARE(model.data(model.index(1), ExperimentPropertyModel::CreatedRole).toDateTime(),
                 QDateTime::fromSecsSinceEpoch(jan5 + 86400));
        // Out-of-range rows return null rather than failing.
        QVERIFY(!model.get(-1));
        QVERIFY(!model.get(3));

        // Only full scans now.
        model.setExperimentType(2, true, true);
        QTRY_VERIFY_WITH_TIMEOUT(!model.loading(), calculationWait);
        QCOMPARE(rowIds(model), (QVector<int> { 4, 1 }));
    }

    void noCardNeverRequests()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        ExperimentPropertyModel model;
        model.appendProperty(QStringLiteral("Energy"), energyPath);
        model.setExpLimit(5);
        model.setDateRange(QDate(2024, 1, 1), QDate(2024, 2, 1));
        // Without a card id, sync() starts no load and loading stays false.
        model.sync();
        QVERIFY(!model.loading());
        // A request after these, from elsewhere, arrives; none of the model's came before it.
        QCOMPARE(service.addScan(2, 1000, QStringLiteral("x")), 1);
        QCOMPARE(service.methods(), QStringList { QStringLiteral("exp_uploadExperiment") });
    }

    void noPropertiesEmptiesRowsWithoutRequest()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        QCOMPARE(service.addScan(2, 1000, QStringLiteral("x")), 1);
        ExperimentPropertyModel model;
        QVERIFY(loadDemoCard(model));
        QCOMPARE(model.rowCount(), 1);
        const int sent = service.requests().size();

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // Removing the last property empties the rows with a single reset and starts no load.
        model.clearProperties();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.loading());
        QCOMPARE(service.addScan(2, 2000, QStringLiteral("y")), 2);
        // The only request sent afterwards is the test's own upload.
        QCOMPARE(service.requests().size(), sent + 1);
    }

    void syncTwiceSendsSecondListAfterCommit()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        QCOMPARE(service.addScan(2, 1000, QStringLiteral("x")), 1);
        ExperimentPropertyModel model;
        model.appendProperty(QStringLiteral("Energy"), energyPath);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // setCardId starts a load, and the sync() right after it, while it is running, is queued
        // instead of sent.
        model.setCardId(SeriesService::demoCard); // the first sync
        model.sync();
        QVERIFY(model.loading());
        // One reset for each of the two loads.
        QTRY_COMPARE_WITH_TIMEOUT(resets.count(), 2, calculationWait);
        QTRY_VERIFY_WITH_TIMEOUT(!model.loading(), calculationWait);
        // The second list request went out only after the first load's values were in.
        QCOMPARE(service.methods(),
                 (QStringList { "exp_uploadExperiment", "exp_getExpList", "exp_getParams",
                                "exp_getExpList" }));
        QCOMPARE(rowIds(model), QVector<int> { 1 });
    }

    void cachedValuesAreNotAskedFor()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        QCOMPARE(service.addScan(2, 1000, QStringLiteral("x")), 1);
        QCOMPARE(service.addScan(2, 2000, QStringLiteral("y")), 2);
        // Both tracked paths of both experiments are in the cache before the model loads.
        ExperimentPropertyCache::instance()->insert(1,
                                                    { { energyPath, 4.5 }, { stressPath, 1.0 } });
        ExperimentPropertyCache::instance()->insert(2,
                                                    { { energyPath, 6.5 }, { stressPath, 2.0 } });

        ExperimentPropertyModel model;
        model.appendProperty(QStringLiteral("Energy"), energyPath);
        model.appendProperty(QStringLiteral("Stress"), stressPath);
        model.setCardId(SeriesService::demoCard);
        QTRY_VERIFY_WITH_TIMEOUT(!model.loading(), calculationWait);
        QCOMPARE(rowIds(model), (QVector<int> { 1, 2 }));
        QCOMPARE(model.data(model.index(1), ExperimentPropertyModel::ExpValuesRole).toMap(),
                 (QVariantMap { { energyPath, 6.5 }, { stressPath, 2.0 } }));
        // Every value the rows need came from the cache.
        QVERIFY(requestsOf(service, QStringLiteral("exp_getParams")).isEmpty());

        // A new tracked path is missing from the cache: now the values are asked for, of both.
        model.appendProperty(QStringLiteral("Other"), QStringLiteral("//*/params/common/Other"));
        QTRY_VERIFY_WITH_TIMEOUT(!model.loading(), calculationWait);
        const auto asked = requestsOf(service, QStringLiteral("exp_getParams"));
        // A single request covers both experiments and all three paths, not only the missing one.
        QCOMPARE(asked.size(), 1);
        // Ids are joined with commas and paths with "|||", in the order the properties were
        // appended.
        QCOMPARE(asked.first().params.value("idlist").toString(), QStringLiteral("1,2"));
        QCOMPARE(asked.first().params.value("params").toString(),
                 energyPath + "|||" + stressPath + "|||//*/params/common/Other");
    }

    void uncachedExperimentTheAnswerOmitsIsDropped()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(service.addScan(2, 1000 * i, QString::number(i)), i);
        // Only experiment 2 is cached, so its values are not asked for.
        ExperimentPropertyCache::instance()->insert(2, { { energyPath, 4.5 } });
        // The values answer names experiment 3 only (and an id that is no experiment).
        service.script(QStringLiteral("exp_getParams"),
                       QJsonObject { { "errorcode", 0 },
                                     { "values",
                                       QJsonObject { { "3", QJsonObject { { energyPath, 7 } } },
                                                     { "0", QJsonObject { { energyPath, 1 } } },
                                                     { "x", QJsonObject() } } } });
        ExperimentPropertyModel model;
        QVERIFY(loadDemoCard(model));
        // The request lists only the uncached ids, 1 and 3.
        QCOMPARE(requestsOf(service, QStringLiteral("exp_getParams"))
                     .first()
                     .params.value("idlist")
                     .toString(),
                 QStringLiteral("1,3"));
        // Experiment 1 is missing from the answer and has no cached values, so its row is dropped;
        // the cached 2 stays.
        QCOMPARE(rowIds(model), (QVector<int> { 2, 3 }));
        QCOMPARE(model.get(0)->expValues(), (QVariantMap { { energyPath, 4.5 } }));
        QCOMPARE(model.get(1)->expValues().value(energyPath).toDouble(), 7.0);
        // Id 0 from the answer is not stored in the cache.
        QVERIFY(!ExperimentPropertyCache::instance()->contains(0));
    }

    void failuresGiveTheirTexts_data()
    {
        QTest::addColumn<bool>("serviceDown");
        QTest::addColumn<QString>("text");
        QTest::newRow("error reply")
            << true << "Error connect to server. Please check internet connection.";
        QTest::newRow("errorcode") << false << "Invalid return value.";
    }
    void failuresGiveTheirTexts()
    {
        QFETCH(bool, serviceDown);
        QFETCH(QString, text);
        SeriesService service;
        QVERIFY(service.isValid());
        QCOMPARE(service.addScan(2, 1000, QStringLiteral("x")), 1);
        ExperimentPropertyModel model;
        QVERIFY(loadDemoCard(model));
        QCOMPARE(model.rowCount(), 1);

        // Stopping the service gives a failed reply; the scripted errorcode 5 gives a reply the
        // model rejects.
        if (serviceDown)
            QVERIFY(service.service().stop());
        else
            service.script(QStringLiteral("exp_getExpList"), QJsonObject { { "errorcode", 5 } });
        QSignalSpy errors(&model, &ExperimentPropertyModel::isErrorChanged);
        model.sync();
        QTRY_VERIFY_WITH_TIMEOUT(!model.loading(), calculationWait);
        QVERIFY(model.isError());
        // The error flag changes once per failed load.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(model.errorString(), text);
        // The earlier rows stay.
        QCOMPARE(model.rowCount(), 1);
    }

    // A load asked for while one runs follows it even when the running one fails, so the rows
    // do not stay those of the card shown before.
    void resyncFollowsFailedLoad()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        QCOMPARE(service.addScan(2, 1000, QStringLiteral("x")), 1);
        ExperimentPropertyModel model;
        model.appendProperty(QStringLiteral("Energy"), energyPath);
        // Card 99 is no card of the account: its list is refused with an error code.
        model.setCardId(99);
        // The load of card 99 is still running when the card id changes, so the second load waits
        // for it.
        QVERIFY(model.loading());
        model.setCardId(SeriesService::demoCard);
        // Two list requests show that the queued load was sent after the first failed.
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(service, QStringLiteral("exp_getExpList")).size(), 2,
                                  calculationWait);
        QTRY_VERIFY_WITH_TIMEOUT(!model.loading(), calculationWait);
        // The success of the following load clears the error of the failed one.
        QVERIFY(!model.isError());
        QCOMPARE(rowIds(model), QVector<int> { 1 });
    }

    void dateRangeStaysInOrder()
    {
        ExperimentPropertyModel model;
        const QDate jan10(2024, 1, 10);
        const QDate feb1(2024, 2, 1);
        // Dates given in the wrong order are stored as Jan 10 to Feb 1.
        model.setDateRange(feb1, jan10);
        QCOMPARE(model.dateBegin(), jan10);
        QCOMPARE(model.dateEnd(), feb1);
        QVERIFY(!model.isDay());

        QSignalSpy beginChanged(&model, &ExperimentPropertyModel::dateBeginChanged);
        const QDate jan2(2024, 1, 2);
        // An end before the begin pulls the begin down with it: both become Jan 2, which emits
        // dateBeginChanged once and makes the range a single day.
        model.setDateEnd(jan2);
        QCOMPARE(model.dateBegin(), jan2);
        QCOMPARE(model.dateEnd(), jan2);
        QCOMPARE(beginChanged.count(), 1);
        QVERIFY(model.isDay());

        // A begin after the end gives Jan 2 to Feb 1: the two dates end up ordered, not both set
        // to Feb 1.
        model.setDateBegin(feb1);
        QCOMPARE(model.dateBegin(), jan2);
        QCOMPARE(model.dateEnd(), feb1);
    }

    void typeSetChangesOnlyWhenItDiffers()
    {
        ExperimentPropertyModel model;
        // A new model starts with types 2 and 4.
        QCOMPARE(model.experimentTypes(), (QSet<int> { 2, 4 }));
        model.setExperimentType(4, false, true);
        QVERIFY(model.experimentTypes().isEmpty());
        model.setExperimentType(2);
        // Adding a type already present leaves it once; the set does not toggle.
        model.setExperimentType(2);
        QCOMPARE(model.experimentTypes(), QSet<int> { 2 });
    }

    void propertyListOwnsItsEntries()
    {
        ExperimentPropertyModel model;
        auto *shared = new ExperimentProperty;
        shared->setPath(energyPath);
        QQmlListProperty<ExperimentProperty> list = model.propertyNames();
        // The same object is appended twice, and the list counts it twice.
        list.append(&list, shared);
        list.append(&list, shared);
        QCOMPARE(list.count(&list), 2);
        QCOMPARE(list.at(&list, 1), shared);
        // Appending reparents the property to the model.
        QCOMPARE(shared->parent(), &model);
        // Tracked twice, deleted once.
        list.clear(&list);
        QCOMPARE(model.propertyCount(), 0);
    }
};

// Runs every private slot under a QCoreApplication.
QTEST_GUILESS_MAIN(tst_ExperimentPropertyModel)
#include "tst_experimentpropertymodel.moc"
