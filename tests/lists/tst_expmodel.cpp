/*
 * Qt Test cases for the experiment list models, each driven through a FakeContentSource instead of
 * a server. A test builds a model, reads the call that the model queued on the fake, checks its
 * method and parameters, and then answers it with a JSON reply. It then checks the resulting rows,
 * page, totals, reloads and signals. The shared environment is set up once per run inside a
 * temporary directory. Download state is driven by emitting signals on the shared download source,
 * and the date cases swap the process time zone for each data row.
 */
#include "listsenvironment.h"
#include "core/appconfig.h"
#include "data/experimenttypes.h"
#include "data/iconsource.h"
#include "lists/explastmodel.h"
#include "lists/explistmodel.h"
#include "lists/exprecvmodel.h"
#include "web/downloadsource.h"

#include <QtTest>
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <ctime>

namespace {

// The dynamic_cast gives null when the model's source is not a FakeContentSource. The tests
// dereference the result without checking it.
FakeContentSource *sourceOf(const JSONModel &model)
{
    return dynamic_cast<FakeContentSource *>(model.contentSource());
}

// A successful list reply. The total is independent of the array size; for example,
// listReplyFillsRowsAndPullsThePageBack sends two rows with a total of 45.
QJsonObject listReply(const QJsonArray &experiments, int total)
{
    return { { "errorcode", 0 }, { "total", total }, { "explist", experiments } };
}

// One experiment record; dt is in seconds since the epoch and length is in seconds, both
// defaulting to zero.
QJsonObject experiment(int id, int type, int dt = 0, int length = 0)
{
    return { { "id", id }, { "exptype", type }, { "dt", dt }, { "length", length } };
}

// Sets the process's time zone; the previous one comes back when the guard goes.
class TimeZoneGuard
{
public:
    // Records whether TZ existed before overwriting it, so the destructor can tell "unset" apart
    // from "set to empty". tzset makes the C library reread the variable.
    explicit TimeZoneGuard(const QByteArray &zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    // Restores or removes TZ, then calls tzset again so later local-time conversions use the
    // restored zone.
    ~TimeZoneGuard()
    {
        if (m_had)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // Needed because qgetenv returns an empty array both for a missing variable and for an empty
    // one.
    bool m_had;
    QByteArray m_previous;
};

// Singleton download source; downloadStateFollowsTheSource emits its signals to move the model's
// download state.
DownloadSource *experimentSource()
{
    return ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}

} // namespace

class tst_ExpModel : public QObject
{
    Q_OBJECT

private:
    // Holds the list environment and the icon file for the whole run, and is removed when the test
    // object goes.
    QTemporaryDir m_dir;

private slots:
    // Runs once before the first test, and cleanupTestCase runs once after the last.
    void initTestCase() { ListsEnvironment::setUp(m_dir); }
    void cleanupTestCase() { ListsEnvironment::tearDown(); }

    void listCallCarriesPageSortAndFilters()
    {
        ExpLastModel model;
        FakeContentSource *source = sourceOf(model);
        // Setting the page size starts the first load; answering it leaves nothing pending for the
        // next check.
        model.setNumLines(20);
        QCOMPARE(source->pending(), 1);
        source->reply(listReply({}, 100));

        // Page 3 with 20 lines gives frompos (3-1)*20 = 40, so pages count from 1.
        model.setPageNum(3);
        QCOMPARE(source->pending(), 1);
        QJsonObject params = source->last().params;
        QCOMPARE(source->last().method, QStringLiteral("exp_getLastExpList"));
        QCOMPARE(params.value("frompos").toInt(), 40);
        QCOMPARE(params.value("limit").toInt(), 20);
        QCOMPARE(params.value("typefilter").toInt(), -1);
        QCOMPARE(params.value("ymdfilter").toString(), QString());
        // The isString check fails for an absent key, whose value is Undefined yet still converts
        // to an empty string. It therefore proves that empty filters are sent rather than left
        // out.
        QVERIFY(params.value("orderfield").isString());
        QCOMPARE(params.value("orderfield").toString(), QString());
        // An unset label filter goes out as the string "-1", while an unset type filter is the
        // integer -1.
        QCOMPARE(params.value("labelfilter").toString(), QStringLiteral("-1"));
        QVERIFY(params.value("qfilter").isString());
        QCOMPARE(params.value("qfilter").toString(), QString());
        QVERIFY(params.value("adddata").isString());
        QCOMPARE(params.value("adddata").toString(), QString());
        source->reply(listReply({}, 100));

        // Column 3 holds dt, as the row test below shows, and descending order adds "|1".
        model.sort(3, Qt::DescendingOrder);
        QCOMPARE(source->last().params.value("orderfield").toString(), QStringLiteral("dt|1"));
        source->reply(listReply({}, 100));

        model.setTypeFilter(ExperimentTypes::FULL_SCAN);
        // FULL_SCAN is sent as its numeric type, 2.
        QCOMPARE(source->last().params.value("typefilter").toInt(), 2);
        source->reply(listReply({}, 100));
        // The same filter again sends nothing, nor does lifting a date filter never set.
        model.setTypeFilter(ExperimentTypes::FULL_SCAN);
        model.setYMDFilter(0, 0, 0);
        QCOMPARE(source->pending(), 0);
        // Repeating the filter keeps it set, so isTypeFiltered stays true.
        QVERIFY(model.isTypeFiltered());
        QVERIFY(!model.isYMDFiltered());
    }

    // The expected offset is that of the filtered date, not of today. A zero month or day widens
    // the filter: a whole Berlin year gets the winter offset, and all of July gets the summer one.
    // St John's checks a half-hour offset.
    void dateFilterCarriesTheOffsetOfItsDate_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("text");

        QTest::newRow("Berlin summer day")
            << QByteArray("Europe/Berlin") << 2024 << 5 << 7 << "2024|05|07|+02:00";
        QTest::newRow("Berlin winter day")
            << QByteArray("Europe/Berlin") << 2024 << 1 << 15 << "2024|01|15|+01:00";
        QTest::newRow("Berlin year")
            << QByteArray("Europe/Berlin") << 2024 << 0 << 0 << "2024|00|00|+01:00";
        QTest::newRow("Berlin July")
            << QByteArray("Europe/Berlin") << 2023 << 7 << 0 << "2023|07|00|+02:00";
        QTest::newRow("St John's January")
            << QByteArray("America/St_Johns") << 2024 << 1 << 10 << "2024|01|10|-03:30";
        QTest::newRow("UTC") << QByteArray("UTC") << 2019 << 12 << 31 << "2019|12|31|+00:00";
    }
    void dateFilterCarriesTheOffsetOfItsDate()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, text);
        // Declared before the model, so it outlives it and every conversion in the row runs in the
        // row's zone.
        TimeZoneGuard guard(zone);

        ExpLastModel model;
        FakeContentSource *source = sourceOf(model);
        model.setNumLines(20);
        // Answers the first load so that the pending count covers only the filter call.
        source->reply(listReply({}, 0));
        model.setYMDFilter(year, month, day);
        QCOMPARE(source->pending(), 1);
        QCOMPARE(source->last().params.value("ymdfilter").toString(), text);
        QVERIFY(model.isYMDFiltered());
        source->reply(listReply({}, 0));
        // Setting the same date again must not send a second call.
        model.setYMDFilter(year, month, day);
        QCOMPARE(source->pending(), 0);
    }

    void listReplyFillsRowsAndPullsThePageBack()
    {
        ExpLastModel model;
        QAbstractItemModelTester tester(&model);
        FakeContentSource *source = sourceOf(model);
        model.setNumLines(20);
        source->reply(listReply({}, 200));
        // Page 5 is valid for 200 records. The reply's total of 45 at 20 lines per page gives
        // ceil(45/20) = 3 pages, so the page is pulled back to 3.
        model.setPageNum(5);
        // The time is built in local time, so the expected text does not depend on the machine's
        // zone.
        const QDateTime created(QDate(2020, 5, 17), QTime(14, 3, 20));
        const int dt = int(created.toSecsSinceEpoch());
        source->reply(listReply({ experiment(11, 2, dt, 754), experiment(12, 1, dt, 0) }, 45));

        QCOMPARE(model.getPageNum(), 3);
        QCOMPARE(model.getTotalRecords(), 45);
        QCOMPARE(model.count(), 2);
        // A length of 754 s shows as "(00:12)", which is hours and minutes. Row 1 has a zero
        // length and shows no bracket at all.
        QCOMPARE(model.data(model.index(0, 2)).toString(),
                 QStringLiteral("2020-05-17 14:03 (00:12)"));
        QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("2020-05-17 14:03"));
        QCOMPARE(model.data(model.index(0, 3)).toInt(), dt);

        // A reply without a total counts nothing; a refused list leaves no rows.
        model.refreshData();
        source->reply(QJsonObject { { "errorcode", 0 }, { "explist", QJsonArray {} } });
        QCOMPARE(model.getTotalRecords(), 0);
        QSignalSpy ended(&model, &JSONModel::endLoading);
        model.refreshData();
        // A non-zero errorcode ends loading with true and keeps no rows, ignoring the total of 9
        // that comes with it.
        source->reply(QJsonObject { { "errorcode", 3 }, { "total", 9 } });
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), true);
        QCOMPARE(model.count(), 0);
        QCOMPARE(model.getTotalRecords(), 0);
    }

    void receivedRowsShowSenderAndIcons()
    {
        const QString iconPath = m_dir.filePath(QStringLiteral("full.png"));
        QPixmap picture(8, 8);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(iconPath));
        // Registers a global type icon for FULL_SCAN, which column 3 shows.
        IconSource::setIcon(ExperimentTypes::FULL_SCAN, iconPath);

        ExpRecvModel model;
        QPixmap modelPicture(8, 8);
        modelPicture.fill(Qt::green);
        // The model's own icon decorates column 2, the name column.
        model.setIcon(QIcon(modelPicture));
        FakeContentSource *source = sourceOf(model);
        model.setNumLines(10);
        QCOMPARE(source->last().method, QStringLiteral("exp_getReceivedExpList"));
        QJsonObject full = experiment(21, ExperimentTypes::FULL_SCAN);
        full.insert("fromlogin", "anna");
        full.insert("name", "Karl Ek");
        QJsonObject environment = experiment(22, ExperimentTypes::ENVIRONMENT_SCAN);
        source->reply(listReply({ full, environment }, 2));

        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("anna"));
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("Karl Ek"));
        const QIcon modelIcon =
            qvariant_cast<QIcon>(model.data(model.index(0, 2), Qt::DecorationRole));
        // Pixel colours tell the two icons apart: green comes from the model and blue from the
        // type.
        QCOMPARE(modelIcon.pixmap(8, 8).toImage().pixelColor(2, 2), QColor(Qt::green));
        const QIcon typeIcon =
            qvariant_cast<QIcon>(model.data(model.index(0, 3), Qt::DecorationRole));
        QCOMPARE(typeIcon.pixmap(8, 8).toImage().pixelColor(2, 2), QColor(Qt::blue));
        // A type without an icon shows none.
        QVERIFY(qvariant_cast<QIcon>(model.data(model.index(1, 3), Qt::DecorationRole)).isNull());
        // The login column has no decoration, so DecorationRole gives an invalid variant there.
        QVERIFY(!model.data(model.index(0, 1), Qt::DecorationRole).isValid());
        // Drops the global icon registry so that later tests start without the FULL_SCAN icon.
        IconSource::destroyInstance();
    }

    void cardListFollowsTheCard()
    {
        ExpListModel model;
        FakeContentSource *source = sourceOf(model);
        model.setNumLines(20);
        // Without a card, the page size alone sends no call.
        QCOMPARE(source->pending(), 0);
        QSignalSpy cardChanged(&model, &ExpListModel::cardIdChanged);

        // A card id starts an exp_getExpList call carrying it and announces the change once.
        model.setCardId(7);
        QCOMPARE(source->pending(), 1);
        QCOMPARE(source->last().method, QStringLiteral("exp_getExpList"));
        QCOMPARE(source->last().params.value("cardid").toInt(), 7);
        QCOMPARE(cardChanged.count(), 1);
        source->reply(listReply({ experiment(1, 2), experiment(2, 4) }, 2));
        QCOMPARE(model.count(), 2);

        // Repeating the same card neither announces nor reloads.
        model.setCardId(7);
        QCOMPARE(cardChanged.count(), 1);
        QCOMPARE(source->pending(), 0);

        // No card: emptied at once, without a call, and only then announced.
        int rowsWhenAnnounced = -1;
        // The lambda samples the row count at the moment of the signal, to prove that the rows are
        // cleared before the announcement.
        connect(&model, &ExpListModel::cardIdChanged, this,
                [&] { rowsWhenAnnounced = model.count(); });
        model.setCardId(0);
        QCOMPARE(source->pending(), 0);
        QCOMPARE(model.count(), 0);
        QCOMPARE(rowsWhenAnnounced, 0);
        QCOMPARE(cardChanged.count(), 2);
    }

    // An edit of a listed environment (1) or meditation (6) experiment does not reload. An edit of
    // a full scan (2) or of an id not on the page does reload, and field edits, deletes and moves
    // always reload.
    void changesReloadThePage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("listedType");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("reloads");

        QTest::newRow("edit environment") << "edit" << 1 << 5 << "exp_editExp" << false;
        QTest::newRow("edit meditation") << "edit" << 6 << 5 << "exp_editExp" << false;
        QTest::newRow("edit full") << "edit" << 2 << 5 << "exp_editExp" << true;
        QTest::newRow("edit unlisted") << "edit" << 1 << 99 << "exp_editExp" << true;
        QTest::newRow("fields") << "fields" << 1 << 5 << "exp_editExpFields" << true;
        QTest::newRow("delete") << "delete" << 1 << 5 << "exp_deleteExp" << true;
        QTest::newRow("move") << "move" << 1 << 5 << "exp_moveExp" << true;
    }
    void changesReloadThePage()
    {
        QFETCH(QString, kind);
        QFETCH(int, listedType);
        QFETCH(int, id);
        QFETCH(QString, method);
        QFETCH(bool, reloads);

        ExpListModel model;
        FakeContentSource *source = sourceOf(model);
        model.setNumLines(20);
        model.setCardId(3);
        source->reply(listReply({ experiment(5, listedType) }, 1));

        // Runs the change named by the data row, so it can be repeated after the failed reply.
        const auto change = [&] {
            if (kind == "edit")
                model.edit({ { "id", id }, { "comments", "note" }, { "expdata", "x" } });
            else if (kind == "fields")
                model.editdiff({ { "id", id }, { "label", 0 } }, { { "id", id }, { "label", 4 } });
            else if (kind == "delete")
                model.remove(id);
            else
                model.moveExp(id, 8);
        };
        change();
        QCOMPARE(source->pending(), 1);
        QCOMPARE(source->last().method, method);
        const QJsonObject params = source->last().params;
        if (kind == "edit") {
            // The edit passes every field through, with id sent as expid.
            QCOMPARE(params,
                     (QJsonObject { { "expid", id }, { "comments", "note" }, { "expdata", "x" } }));
        } else if (kind == "fields") {
            // Only the second, new object goes out, under "fields".
            QCOMPARE(params.value("fields").toObject(),
                     (QJsonObject { { "id", id }, { "label", 4 } }));
        } else if (kind == "delete") {
            QCOMPARE(params, (QJsonObject { { "expid", id } }));
        } else {
            QCOMPARE(params, (QJsonObject { { "expid", id }, { "destcardid", 8 } }));
        }

        // A reply that is no integer is no success: nothing is reloaded and the error shows.
        QSignalSpy ended(&model, &JSONModel::endLoading);
        // The string "0" is not an integer, so it counts as a failure: endLoading gets true and no
        // reload is queued.
        source->reply(QJsonValue(QStringLiteral("0")));
        QCOMPARE(source->pending(), 0);
        QCOMPARE(ended.at(0).at(0).toBool(), true);

        change();
        // An integer 0 counts as success, and only then is the row's reload expectation checked.
        source->reply(0);
        QCOMPARE(source->pending(), reloads ? 1 : 0);
        if (reloads)
            QCOMPARE(source->last().method, QStringLiteral("exp_getExpList"));
    }

    void downloadStateFollowsTheSource()
    {
        DownloadSource *download = experimentSource();
        QVERIFY(download);
        ExpLastModel model;
        FakeContentSource *source = sourceOf(model);
        model.setNumLines(20);
        source->reply(listReply({ experiment(31, 2), experiment(32, 4) }, 2));
        QSignalSpy progress(&model, &ExpModel::downloading);
        QSignalSpy finished(&model, &ExpModel::downloadFinished);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        emit download->added(31);
        // added marks the listed row as downloading.
        QCOMPARE(model.getItem(31)->property("downloading").toBool(), true);
        // Progress is stored on the item and passed on through downloading, with the percent as
        // the second argument.
        emit download->downloading(31, 45);
        QCOMPARE(model.getItem(31)->property("downloadprogress").toInt(), 45);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(1).toInt(), 45);
        // What the list delegates draw the progress pie from.
        int percent = -1;
        // Returns true and fills percent only for a row that is downloading. It returns false for
        // idle row 32 and for row 7, which lies beyond the two rows.
        QVERIFY(model.rowDownloadProgress(model.getRowById(31), &percent));
        QCOMPARE(percent, 45);
        QVERIFY(!model.rowDownloadProgress(model.getRowById(32), &percent));
        QVERIFY(!model.rowDownloadProgress(7, &percent));

        // Progress of an experiment that is not listed changes no row but is passed on.
        changed.clear();
        // Id 77 is not listed, so no row changes, but the id still reaches the downloading signal.
        emit download->downloading(77, 10);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.at(1).at(0).toInt(), 77);

        // finished clears both download properties on the row and passes its message on as the
        // third argument.
        emit download->finished(31, true, QStringLiteral("gone"));
        QCOMPARE(model.getItem(31)->property("downloading").toBool(), false);
        QCOMPARE(model.getItem(31)->property("downloadprogress").toInt(), 0);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(2).toString(), QStringLiteral("gone"));
        // The other row was never touched by the download signals.
        QCOMPARE(model.getItem(32)->property("downloading").toBool(), false);
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class lives in this
// .cpp file.
QTEST_MAIN(tst_ExpModel)
#include "tst_expmodel.moc"
