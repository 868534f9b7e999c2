/*
 * Tests the paged JSON list model base through TestModel, a small subclass, and through a fake
 * content source installed for the whole run. TestModel names each request "test_" plus the
 * request type number and adds the current page; for SetSomeFields it also adds the fields to
 * change. Its readResult fills cards from a list reply and judges any other reply by
 * isSuccessCode. Each test drives the model, answers through the source's reply or replyError, and
 * checks the recorded calls, the pending count, the signals and the loading status.
 */
#include "fakecontentsource.h"
#include "core/appconfig.h"
#include "lists/carditem.h"
#include "lists/jsonmodel.h"

#include <QtTest>
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

namespace {

// A list of cards whose requests name their kind and page, and whose list replies hold "total"
// and "rows" (card records); change replies succeed on the integer 0.
class TestModel : public JSONModel
{
    Q_OBJECT
public:
    explicit TestModel(QObject *parent = nullptr)
        : JSONModel(parent)
    {
        // Column 0 is "id" and column 1 is "name". The paging test sorts by column 1 to get
        // "name", and by column 5, outside these two, to get no sort column.
        m_columns = { { QByteArrayLiteral("id"), QStringLiteral("id") },
                      { QByteArrayLiteral("name"), QStringLiteral("Name") } };
    }
    // dynamic_cast gives null unless the model's content source is the fake one that initTestCase
    // installs.
    FakeContentSource *source() const { return dynamic_cast<FakeContentSource *>(contentSource()); }
    // Optional hooks, run at the start of readResult and at the end of buildRequest;
    // requestQueuedWhileHandlingWaits uses them to queue a request while another is being handled.
    std::function<void()> duringRead;
    std::function<void()> duringBuild;

protected:
    ItemPtr newItem() const override { return ItemPtr(new CardItem); }
    void buildRequest(QString &method, QJsonObject &params, const RequestPtr &request) override
    {
        // Putting the request type into the method name lets the tests tell from the recorded
        // calls which request went out.
        method = QStringLiteral("test_%1").arg(int(request->type()));
        // The page is read when the request is built, so a request sent after a page change
        // carries the new page; the paging test checks this.
        params.insert(QStringLiteral("page"), getPageNum());
        if (request->type() == JSONRequest::SetSomeFields)
            params.insert(QStringLiteral("fields"),
                          QJsonObject::fromVariantMap(request->data().toMap()));
        if (duringBuild)
            duringBuild();
    }
    bool readResult(const QJsonValue &result, const RequestPtr &request) override
    {
        if (duringRead)
            duringRead();
        // Any request other than a list succeeds or fails by isSuccessCode alone; the data rows
        // below show that only the integer 0 passes.
        if (request->type() != JSONRequest::List)
            return isSuccessCode(result);
        const QJsonObject object = result.toObject();
        // A list reply without "rows" fails; failuresAndRecovery expects the model to report this
        // as "Invalid return value".
        if (!object.contains(QStringLiteral("rows")))
            return false;
        // The total comes from the reply's "total" even when it exceeds the rows given, which is
        // how the tests fake several pages.
        setTotalRecords(object.value(QStringLiteral("total")).toInt());
        for (const QJsonValue &entry : object.value(QStringLiteral("rows")).toArray()) {
            const ItemPtr card = newItem();
            card->fromJson(entry.toObject());
            appendItem(card);
        }
        return true;
    }
};

// Builds {"total": total, "rows": [...]}, where each row is {"id": id, "name": "Card <id>"}; total
// may be larger than ids.size().
QJsonObject listOf(int total, const QVector<int> &ids)
{
    QJsonArray rows;
    for (int id : ids)
        rows.append(QJsonObject { { "id", id }, { "name", QStringLiteral("Card %1").arg(id) } });
    return { { "total", total }, { "rows", rows } };
}

} // namespace

class tst_JSONModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A model with numLines 10 that shows total records on page 1, without requests pending.
    static void load(TestModel &model, int total)
    {
        // Setting the page size is what sends the first list request, since no request goes out
        // before it. The reply loads ids 1 to 3; with 25 records at 10 lines that makes 3 pages.
        model.setNumLines(10);
        model.source()->reply(listOf(total, { 1, 2, 3 }));
        QCOMPARE(model.source()->pending(), 0);
    }

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        FakeContentSource::install();
    }
    void cleanupTestCase()
    {
        FakeContentSource::uninstall();
        AppConfig::destroyInstance();
    }

    void newModelRequestsNothingWithoutPageSize()
    {
        TestModel model;
        QAbstractItemModelTester tester(&model);
        model.appendItem(QVariantMap { { "id", 4 } });
        // Before any page size is set, neither kind of refresh sends anything, the row count stays
        // 0, there is one page, and incPage cannot leave page 1.
        model.refreshData();
        model.fullRefresh();
        QCOMPARE(model.source()->calls.size(), 0);
        QCOMPARE(model.count(), 0);
        QCOMPARE(model.getTotalPages(), 1);
        model.incPage();
        QCOMPARE(model.getPageNum(), 1);
    }

    void queueSendsOneAtATime()
    {
        TestModel model;
        QAbstractItemModelTester tester(&model);
        QSignalSpy status(&model, &JSONModel::loadingStatusChanged);
        load(model, 3);
        status.clear();
        // Three refreshes are made while the first is in flight. Only one request is ever pending,
        // and each reply sends the next, so there are 4 calls in all, counting the initial load.
        model.refreshData();
        model.refreshData();
        model.refreshData();
        FakeContentSource *source = model.source();
        QCOMPARE(source->pending(), 1);
        source->reply(listOf(3, { 1 }));
        QCOMPARE(source->pending(), 1);
        source->reply(listOf(3, { 2 }));
        QCOMPARE(source->pending(), 1);
        QVERIFY(model.loadingStatus() != JSONModel::Idle);
        source->reply(listOf(3, { 3 }));
        QCOMPARE(source->pending(), 0);
        QCOMPARE(source->calls.size(), 4);
        QCOMPARE(model.loadingStatus(), JSONModel::Idle);
        // Each send announced its busy value; only the last reply announced Idle.
        QList<int> seen;
        for (const QList<QVariant> &args : qAsConst(status))
            seen.append(int(args.at(0).value<JSONModel::LoadingStatus>()));
        // Compared as ints; 0 is the Idle value that is checked just above.
        QCOMPARE(seen, QList<int>({ 1, 1, 1, 0 }));
        // Each list reply replaces the rows, so only the last reply's single card, id 3, remains.
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.getIdByRow(0), 3);
    }

    void requestQueuedWhileHandlingWaits_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("readResult") << "readResult";
        QTest::newRow("endLoading") << "endLoading";
        QTest::newRow("beginLoading") << "beginLoading";
        QTest::newRow("buildRequest") << "buildRequest";
    }
    void requestQueuedWhileHandlingWaits()
    {
        QFETCH(QString, where);
        TestModel model;
        load(model, 3);
        FakeContentSource *source = model.source();
        int sentWhenQueued = -1;
        bool done = false;
        // Runs only once because of done, since the hooks also fire for later requests. It queues
        // a remove and records how many calls had gone out at that moment.
        auto queue = [&] {
            if (done)
                return;
            done = true;
            model.remove(9);
            sentWhenQueued = source->calls.size();
        };
        if (where == QLatin1String("readResult"))
            model.duringRead = queue;
        else if (where == QLatin1String("buildRequest"))
            model.duringBuild = queue;
        else if (where == QLatin1String("endLoading"))
            connect(&model, &JSONModel::endLoading, &model, queue);
        else
            connect(&model, &JSONModel::beginLoading, &model, queue);

        model.refreshData();
        // beginLoading and buildRequest, the two names that start with "b", fire while the
        // refresh's list request is being sent and before it is recorded, so 1 call had gone out.
        // readResult and endLoading fire while its reply is handled, after 2 calls.
        const int sentBefore = where.startsWith(QLatin1String("b")) ? 1 : 2;
        if (where.startsWith(QLatin1String("b"))) {
            // Queued while the list request was being prepared: it has not gone out yet.
            QCOMPARE(sentWhenQueued, sentBefore);
            QCOMPARE(source->calls.size(), 2);
            QCOMPARE(source->last().method, QStringLiteral("test_0"));
        }
        // Only once the list reply is fully handled does the remove go out, as the third call; it
        // stays pending and keeps the model busy until its reply comes.
        source->reply(listOf(3, { 1 }));
        if (!where.startsWith(QLatin1String("b")))
            QCOMPARE(sentWhenQueued, sentBefore);
        QCOMPARE(source->calls.size(), 3);
        QCOMPARE(source->last().method, QStringLiteral("test_4"));
        QCOMPARE(source->pending(), 1);
        QVERIFY(model.isBusy());
        // The integer 0 is a success for the remove; this empties the queue and returns the status
        // to Idle.
        source->reply(0);
        QCOMPARE(model.loadingStatus(), JSONModel::Idle);
        QVERIFY(!model.isBusy());
    }

    void failuresAndRecovery()
    {
        TestModel model;
        QAbstractItemModelTester tester(&model);
        load(model, 3);
        FakeContentSource *source = model.source();
        QSignalSpy ends(&model, &JSONModel::endLoading);
        QSignalSpy errors(&model, &JSONModel::loadingErrorStringChanged);

        // A network error keeps the 3 rows of the last good load and sets the error text.
        // endLoading carries whether it failed, the error text and the request type.
        model.refreshData();
        source->replyError();
        QCOMPARE(model.count(), 3);
        QCOMPARE(model.loadingErrorString(),
                 QStringLiteral("Error connect to server. Please check internet connection."));
        QCOMPARE(ends.last().at(0).toBool(), true);
        QCOMPARE(ends.last().at(2).value<JSONRequest::JSONRequestType>(), JSONRequest::List);

        model.refreshData();
        // A list reply with a total but no "rows" fails, and it still leaves no rows shown.
        source->reply(QJsonObject { { "total", 3 } });
        QCOMPARE(model.count(), 0);
        QCOMPARE(model.loadingErrorString(), QStringLiteral("Invalid return value"));
        QCOMPARE(ends.last().at(1).toString(), QStringLiteral("Invalid return value"));

        // Clearing the spy first shows that the next good load changes the error text exactly
        // once, back to empty.
        errors.clear();
        model.refreshData();
        source->reply(listOf(3, { 1, 2 }));
        QCOMPARE(model.count(), 2);
        QCOMPARE(ends.last().at(0).toBool(), false);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QString());
    }

    void changeResultMustBeTheIntegerZero_data()
    {
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<bool>("failed");
        // Another integer, text, an object that holds errorcode 0, a fraction and null must all
        // count as failures.
        QTest::newRow("0") << QJsonValue(0) << false;
        QTest::newRow("3") << QJsonValue(3) << true;
        QTest::newRow("text") << QJsonValue(QStringLiteral("ok")) << true;
        QTest::newRow("object") << QJsonValue(QJsonObject { { "errorcode", 0 } }) << true;
        QTest::newRow("fraction") << QJsonValue(0.5) << true;
        QTest::newRow("null") << QJsonValue() << true;
    }
    void changeResultMustBeTheIntegerZero()
    {
        QFETCH(QJsonValue, result);
        QFETCH(bool, failed);
        TestModel model;
        QSignalSpy ends(&model, &JSONModel::endLoading);
        // The remove goes out although no page size was set, so the reply reaches it, and
        // endLoading fires once with the failure flag the row expects.
        model.remove(3);
        model.source()->reply(result);
        QCOMPARE(ends.size(), 1);
        QCOMPARE(ends.at(0).at(0).toBool(), failed);
    }

    void strayReplyIsIgnored()
    {
        TestModel model;
        QSignalSpy ends(&model, &JSONModel::endLoading);
        QSignalSpy status(&model, &JSONModel::loadingStatusChanged);
        model.source()->reply(listOf(1, { 1 }));
        QCOMPARE(ends.size(), 0);
        QCOMPARE(status.size(), 0);
        QCOMPARE(model.count(), 0);
    }

    void paging_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("requested");

        // 25 records at 10 lines make 3 pages. Thirty lines make one page and go back to page 1.
        // Pages 0 and 4 lie outside 1..3, and asking for the current page does nothing. incPage on
        // the last page and an unchanged filter send nothing, while a new filter returns to page
        // 1. Sorting by column 5 sends nothing, and fetchMore does nothing in paging mode.
        QTest::newRow("30 lines on page 3 of 25 records") << 25 << 3 << "lines30" << 1 << 1;
        QTest::newRow("page 0") << 25 << 2 << "page0" << 2 << 0;
        QTest::newRow("page count + 1") << 25 << 2 << "page4" << 2 << 0;
        QTest::newRow("current page") << 25 << 2 << "page2" << 2 << 0;
        QTest::newRow("last page") << 25 << 1 << "toLast" << 3 << 1;
        QTest::newRow("next page on the last") << 25 << 3 << "incPage" << 3 << 0;
        QTest::newRow("previous page") << 25 << 3 << "decPage" << 2 << 1;
        QTest::newRow("no records: next page") << 0 << 1 << "incPage" << 1 << 0;
        QTest::newRow("equal filter") << 25 << 3 << "sameFilter" << 3 << 0;
        QTest::newRow("new filter") << 25 << 3 << "newFilter" << 1 << 1;
        QTest::newRow("sort by a column") << 25 << 2 << "sort1" << 2 << 1;
        QTest::newRow("sort outside the columns") << 25 << 2 << "sort5" << 2 << 0;
        QTest::newRow("equal editdiff") << 25 << 2 << "editdiffSame" << 2 << 0;
        QTest::newRow("changed editdiff") << 25 << 2 << "editdiffName" << 2 << 1;
        QTest::newRow("empty find value") << 25 << 2 << "findEmpty" << 2 << 0;
        QTest::newRow("fetchMore while paging") << 25 << 1 << "fetchMore" << 1 << 0;
    }
    void paging()
    {
        QFETCH(int, total);
        QFETCH(int, startPage);
        QFETCH(QString, action);
        QFETCH(int, page);
        QFETCH(int, requested);

        TestModel model;
        QAbstractItemModelTester tester(&model);
        load(model, total);
        // The filter "an" and the start page are set with false as the second argument. The call
        // count is taken only afterwards, so just the action's requests are counted.
        model.setFilter(QStringLiteral("an"), false);
        model.setPageNum(startPage, false);
        QCOMPARE(model.getPageNum(), startPage);
        FakeContentSource *source = model.source();
        const int before = source->calls.size();
        const QVariantMap card { { "id", 2 }, { "name", "Anna" }, { "sex", 1 } };
        QVariantMap renamed = card;
        renamed.insert(QStringLiteral("name"), QStringLiteral("Anne"));

        if (action == QLatin1String("lines30"))
            model.setNumLines(30);
        else if (action.startsWith(QLatin1String("page")))
            model.setPageNum(action.mid(4).toInt());
        else if (action == QLatin1String("toLast"))
            model.toLast();
        else if (action == QLatin1String("incPage"))
            model.incPage();
        else if (action == QLatin1String("decPage"))
            model.decPage();
        else if (action == QLatin1String("sameFilter"))
            model.setFilter(QStringLiteral("an"));
        else if (action == QLatin1String("newFilter"))
            model.setFilter(QStringLiteral("ann"));
        else if (action.startsWith(QLatin1String("sort")))
            model.sort(action.mid(4).toInt(), Qt::DescendingOrder);
        else if (action == QLatin1String("editdiffSame"))
            QVERIFY(!model.editdiff(card, card));
        else if (action == QLatin1String("editdiffName"))
            QVERIFY(model.editdiff(card, renamed));
        else if (action == QLatin1String("findEmpty"))
            model.setFindFieldValue(QString());
        else if (action == QLatin1String("fetchMore")) {
            QVERIFY(!model.canFetchMore(QModelIndex()));
            model.fetchMore(QModelIndex());
        }

        QCOMPARE(model.getPageNum(), page);
        QCOMPARE(source->calls.size() - before, requested);
        if (requested)
            QCOMPARE(source->last().params.value("page").toInt(), page);
        if (action == QLatin1String("editdiffName")) {
            // Only the id and the changed name are sent; the unchanged "sex" is left out.
            QCOMPARE(source->last().params.value("fields").toObject(),
                     QJsonObject({ { "id", 2 }, { "name", "Anne" } }));
        }
        if (action == QLatin1String("sort1")) {
            QCOMPARE(model.sortColumn(), QStringLiteral("name"));
            QCOMPARE(model.sortOrder(), Qt::DescendingOrder);
        }
        if (action == QLatin1String("sort5"))
            QCOMPARE(model.sortColumn(), QString());
    }

    void fetchMoreAppendsPages()
    {
        // No model tester here: it fetches more by itself.
        TestModel model;
        model.setFetchMode(JSONModel::FetchMore);
        load(model, 25);
        // In FetchMore mode, with page 1 of 3 loaded, more can be fetched. fetchMore moves to page
        // 2 and sends a request of another type than the plain list, with status
        // LoadMoreProcessing.
        QVERIFY(model.canFetchMore(QModelIndex()));
        model.fetchMore(QModelIndex());
        QCOMPARE(model.getPageNum(), 2);
        QCOMPARE(model.source()->last().method, QStringLiteral("test_1"));
        QCOMPARE(model.loadingStatus(), JSONModel::LoadMoreProcessing);
    }

    void repeatedFindValueQueuesOnce()
    {
        TestModel model;
        model.setFindFieldValue(QStringLiteral("Anna"));
        // Setting the same find value again queues nothing more, so just one find request goes
        // out.
        model.setFindFieldValue(QStringLiteral("Anna"));
        QCOMPARE(model.source()->calls.size(), 1);
        QCOMPARE(model.source()->last().method, QStringLiteral("test_7"));
        QCOMPARE(model.loadingStatus(), JSONModel::ReqProcessing);
    }

    void flagsAllowDropsOnTheEmptyArea()
    {
        TestModel model;
        load(model, 3);
        // The root index accepts drops, so items can be dropped onto the empty area below the
        // rows; the rows themselves accept both drag and drop.
        QVERIFY(model.flags(QModelIndex()) & Qt::ItemIsDropEnabled);
        const Qt::ItemFlags row = model.flags(model.index(0, 0));
        QVERIFY(row & Qt::ItemIsDragEnabled);
        QVERIFY(row & Qt::ItemIsDropEnabled);
    }
};

QTEST_MAIN(tst_JSONModel)
#include "tst_jsonmodel.moc"
