/*
 * Tests CardsJSONModel against a fake content source that records each request and answers the
 * latest one on demand, plus one test against a local demo service. Each test builds its own
 * model, usually fills it through load with the five listed cards, then drives setters, finds,
 * edits or drops. It checks the method and parameters of the request sent and how the model's
 * rows, page, alphabet and signals follow the reply. initTestCase must run first, since it loads
 * the config and installs the fake source that models use.
 */
#include "demoservicelists.h"
#include "core/appconfig.h"
#include "lists/cardsjsonmodel.h"

#include <QtTest>
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Gives null when the model's content source is not a FakeContentSource, as dynamic_cast on a
// pointer does.
FakeContentSource *sourceOf(const JSONModel &model)
{
    return dynamic_cast<FakeContentSource *>(model.contentSource());
}

// A card with sex 0 and an empty birthday unless given; the find and cell tests rely on these
// keys.
QJsonObject card(int id, const QString &name, int sex = 0, const QString &birthday = QString())
{
    return { { "id", id }, { "name", name }, { "sex", sex }, { "birthday", birthday } };
}

// An errorcode of 0 marks an accepted list; the refused case in listRequestAndReply sends 2 and no
// rows.
QJsonObject cardsReply(int total, const QJsonArray &cards, const QString &alphabet = "ABK")
{
    return {
        { "errorcode", 0 }, { "total", total }, { "cardslist", cards }, { "alphabet", alphabet }
    };
}

// Ids are out of order, one name has a leading blank and "Bob" appears twice (123 before 8), so
// the find tests can tell letter, id and exact-name matching apart.
const QJsonArray listed { card(5, QStringLiteral(" kate")), card(7, QStringLiteral("Kim")),
                          card(123, QStringLiteral("Bob")), card(12, QStringLiteral("Ann")),
                          card(8, QStringLiteral("Bob")) };

} // namespace

class tst_CardsJSONModel : public QObject
{
    Q_OBJECT

private:
    // Holds config.ini for the run; QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_dir;

    // A model of 10 lines a page showing the listed cards of 25 on page 1, nothing pending.
    static void load(CardsJSONModel &model)
    {
        // Setting the line count sends the first list request, which the next line answers.
        model.setNumLines(10);
        sourceOf(model)->reply(cardsReply(25, listed));
        QCOMPARE(sourceOf(model)->pending(), 0);
    }

private slots:
    void initTestCase()
    {
        // The config lives in the temporary directory, so the tests read and write no other
        // settings file.
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        // Models built after this call take the fake as their content source; sourceOf depends on
        // it.
        FakeContentSource::install();
    }
    void cleanupTestCase()
    {
        // Undone in reverse order of initTestCase.
        FakeContentSource::uninstall();
        AppConfig::destroyInstance();
    }

    void listRequestAndReply()
    {
        CardsJSONModel model;
        QAbstractItemModelTester tester(&model);
        QSignalSpy alphabet(&model, &CardsJSONModel::alphabetChanged);
        load(model);
        model.setFilter(QStringLiteral("k"), false);
        model.appendLabelFilter(3, false);
        model.setPageNum(2, false);
        model.sort(1, Qt::DescendingOrder);
        FakeContentSource *source = sourceOf(model);
        // Page 2 at 10 lines starts at (2 - 1) * 10 = 10; sorting column 1 descending is sent as
        // "name|1" and the label filter as a string.
        QCOMPARE(source->last().method, QStringLiteral("cards_getCards"));
        QCOMPARE(source->last().params,
                 QJsonObject({ { "frompos", 10 },
                               { "limit", 10 },
                               { "qfilter", "k" },
                               { "qlabelfilter", "3" },
                               { "orderfield", "name|1" },
                               { "adddata", "" } }));
        // The reply's alphabet is the same "ABK" the first load got, so the spy count below stays
        // at 1.
        source->reply(cardsReply(25, listed));
        QCOMPARE(model.count(), 5);
        QCOMPARE(model.alphabet(), QStringLiteral("ABK"));
        // The same alphabet again is no change; after the rows were cleared it is.
        QCOMPARE(alphabet.size(), 1);
        model.clearItems();
        QCOMPARE(alphabet.size(), 2);
        model.refreshData();
        source->reply(cardsReply(25, listed));
        QCOMPARE(alphabet.size(), 3);
        // A refused list leaves no rows, no letters and no total.
        model.refreshData();
        // errorcode 2 makes the model drop the reply even though it carries a total and an
        // alphabet.
        source->reply(QJsonObject { { "errorcode", 2 }, { "total", 25 }, { "alphabet", "ABK" } });
        QCOMPARE(model.count(), 0);
        QCOMPARE(model.alphabet(), QString());
        QCOMPARE(model.getTotalRecords(), 0);
        QCOMPARE(model.loadingErrorString(), QStringLiteral("Invalid return value"));
    }

    void alphabetFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("shown");
        // "\u0410" is the Cyrillic capital A, "\u0416" Zhe, "\u042f" Ya.
        QTest::newRow("English: Latin first")
                << "en" << QString::fromUtf8("AKZ\u0410\u0416\u042f")
                << QString::fromUtf8("AKZ\u0410\u0416\u042f");
        QTest::newRow("Russian: Cyrillic first")
                << "ru" << QString::fromUtf8("AKZ\u0410\u0416\u042f")
                << QString::fromUtf8("\u0410\u0416\u042fAKZ");
        QTest::newRow("German: umlaut beside its letter")
                << "de" << QString::fromUtf8("AOZ\u00d6") << QString::fromUtf8("AO\u00d6Z");
        // Small letters are folded to capitals and a letter given twice is kept once.
        QTest::newRow("small and capital once") << "en" << "aAbK" << "ABK";
    }

    void alphabetFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, sent);
        QFETCH(QString, shown);
        // Kept so the default locale can be put back for the rows that follow.
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        CardsJSONModel model;
        load(model);
        model.refreshData();
        sourceOf(model)->reply(cardsReply(5, listed, sent));
        // Restored before the compare, since a failing QCOMPARE returns at once and would leave
        // the locale set.
        QLocale::setDefault(before);
        QCOMPARE(model.alphabet(), shown);
    }

    void findValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("id");
        // " kate" (id 5) matches "k" despite its leading blank and comes before "Kim"; the letter
        // match ignores case, the name match does not.
        QTest::newRow("letter, leading blank") << "###k***" << 5;
        QTest::newRow("letter not listed") << "###z***" << -1;
        QTest::newRow("listed id") << "###123+++" << 123;
        QTest::newRow("id not listed") << "###124+++" << -1;
        // 12 must match only id 12, not the prefix of 123.
        QTest::newRow("two-digit id") << "###12+++" << 12;
        QTest::newRow("id that is no number") << "###ab+++" << -1;
        // Of the two cards named "Bob", the first listed (123) is returned.
        QTest::newRow("exact name, first of two") << "Bob" << 123;
        QTest::newRow("name in other case") << "bob" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void findValues()
    {
        QFETCH(QString, value);
        QFETCH(int, id);
        CardsJSONModel model;
        QAbstractItemModelTester tester(&model);
        load(model);
        model.setFindFieldValue(value);
        QCOMPARE(model.getIdByFindValue(), id);
        if (!value.isEmpty()) {
            QCOMPARE(sourceOf(model)->last().method, QStringLiteral("cards_findCard"));
            // The page size sent is the model's line count, 10.
            QCOMPARE(sourceOf(model)->last().params,
                     QJsonObject({ { "fname", value }, { "orderfield", "" }, { "pagesize", 10 } }));
        }
    }

    void findReplyListsTheFoundPage_data()
    {
        QTest::addColumn<bool>("added");
        QTest::addColumn<int>("pagenum");
        QTest::addColumn<int>("listedPage");
        QTest::newRow("added, page 3") << true << 2 << 3;
        QTest::newRow("added, page already shown") << true << 0 << 1;
        QTest::newRow("added, not placed") << true << -1 << 1;
        QTest::newRow("found, page 3") << false << 2 << 3;
        QTest::newRow("found, page already shown") << false << 0 << 0;
        QTest::newRow("found, not placed") << false << -1 << 0;
    }
    void findReplyListsTheFoundPage()
    {
        QFETCH(bool, added);
        QFETCH(int, pagenum);
        QFETCH(int, listedPage);
        CardsJSONModel model;
        QAbstractItemModelTester tester(&model);
        load(model);
        FakeContentSource *source = sourceOf(model);
        if (added) {
            // A QDate birthday goes out as an ISO date string.
            model.append({ { "name", "Zed" }, { "sex", 1 }, { "birthday", QDate(1990, 2, 3) } });
            QCOMPARE(source->last().method, QStringLiteral("cards_addCard"));
            const QJsonObject fields = source->last().params.value("fieldsarray").toObject();
            QCOMPARE(fields.value("name"), QJsonValue("Zed"));
            QCOMPARE(fields.value("birthday"), QJsonValue("1990-02-03"));
            // An integer reply answers the add; the model then finds the new card by name.
            source->reply(0);
            QCOMPARE(source->last().method, QStringLiteral("cards_findCard"));
            QCOMPARE(source->last().params.value("fname"), QJsonValue("Zed"));
        } else {
            model.setFindFieldValue(QStringLiteral("Zed"));
        }
        // Call count before the find reply, to tell whether the reply sent a list request.
        const int before = source->calls.size();
        source->reply(QJsonObject { { "errorcode", 0 }, { "pagenum", pagenum } });
        if (listedPage == 0) {
            QCOMPARE(source->calls.size(), before);
            QCOMPARE(model.getPageNum(), 1);
            return;
        }
        QCOMPARE(source->calls.size(), before + 1);
        QCOMPARE(model.getPageNum(), listedPage);
        QCOMPARE(source->last().method, QStringLiteral("cards_getCards"));
        // The list request starts at the first card of the chosen page, e.g. page 3 at 10 lines is
        // frompos 20.
        QCOMPARE(source->last().params.value("frompos").toInt(), (listedPage - 1) * 10);
    }

    void cellsOfSexAndBirthday()
    {
        CardsJSONModel model;
        QAbstractItemModelTester tester(&model);
        model.setNumLines(10);
        // Answers the list request sent by setNumLines.
        sourceOf(model)->reply(
            cardsReply(2, { card(1, "Eve", 2, "1980-12-31"), card(2, "Adam", 0, "0000-00-00") }));
        // Sex 2 is shown as "F" and sex 0 as "M"; the birthday is turned from ISO order into
        // day.month.year.
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("F"));
        QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("31.12.1980"));
        QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("M"));
        // A birthday of all zeros is shown as an empty cell.
        QCOMPARE(model.data(model.index(1, 3)).toString(), QString());
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Label"));
    }

    void droppedExperimentsGoToTheCard()
    {
        CardsJSONModel model;
        QAbstractItemModelTester tester(&model);
        load(model);
        QSignalSpy dropped(&model, &CardsJSONModel::dropped);
        QByteArray ids;
        QDataStream stream(&ids, QIODevice::WriteOnly);
        // QDataStream writes the ids as big-endian 32-bit integers, the payload the model reads
        // from the list mime type.
        stream << qint32(31) << qint32(32) << qint32(33);
        QMimeData data;
        data.setData(QStringLiteral("application/jsondata.list"), ids);
        // Row 1 holds card 7, so each dropped id is reported with 7 as the target card.
        QVERIFY(model.dropMimeData(&data, Qt::MoveAction, -1, -1, model.index(1, 0)));
        QCOMPARE(dropped.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(dropped.at(i), QList<QVariant>({ 31 + i, 7 }));
        // With no target row the drop fails and emits nothing more.
        QVERIFY(!model.dropMimeData(&data, Qt::MoveAction, -1, -1, QModelIndex()));
        QCOMPARE(dropped.size(), 3);
    }

    void fetchReadsOneCard()
    {
        CardsJSONModel model;
        FakeContentSource *source = sourceOf(model);
        QSignalSpy fetched(&model, &JSONModel::fetchedItemChanged);
        model.fetch(7);
        QCOMPARE(source->last().method, QStringLiteral("cards_getCard"));
        QCOMPARE(source->last().params, QJsonObject({ { "id", 7 } }));
        // A reply with a total of 2 is not taken as one card: no fetch signal, and an error is
        // set.
        source->reply(QJsonObject { { "errorcode", 0 }, { "total", 2 }, { "cardslist", listed } });
        QCOMPARE(fetched.size(), 0);
        QCOMPARE(model.loadingErrorString(), QStringLiteral("Invalid return value"));
        model.fetch(7);
        source->reply(QJsonObject {
            { "errorcode", 0 }, { "total", 1 }, { "cardslist", QJsonArray { card(7, "Kim") } } });
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(model.fetchedItem().value("name").toString(), QStringLiteral("Kim"));
    }

    // Against the local service: an added card is found and the page that holds it listed.
    void addedCardIsListedOnItsPage()
    {
        // Needs a running local service; the test stops with its errors if it cannot start.
        LocalService service;
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        const auto owned = makeOnDemoService<CardsJSONModel>(service);
        CardsJSONModel &model = *owned;
        QAbstractItemModelTester tester(&model);
        QSignalSpy ends(&model, &JSONModel::endLoading);
        // Two cards a page, so where the added card lands depends only on the card count.
        model.setNumLines(2);
        // Replies come from the service, so the model is polled until it is idle, for up to 30
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(model.loadingStatus(), JSONModel::Idle, 30000);
        // The first argument of every endLoading stays false through the load, the add and the
        // remove.
        QCOMPARE(ends.last().at(0).toBool(), false);
        QCOMPARE(model.count(), 2);
        const int pagesBefore = model.getTotalPages();
        QVERIFY(!model.alphabet().isEmpty());

        // Named after the last of the cards in id order, it lands on a page of its own.
        const int cardsBefore = model.getTotalRecords();
        model.append({ { "name", "Zack Young" }, { "sex", 1 } });
        QTRY_COMPARE_WITH_TIMEOUT(model.loadingStatus(), JSONModel::Idle, 30000);
        for (const QList<QVariant> &end : qAsConst(ends))
            QCOMPARE(end.at(0).toBool(), false);
        QCOMPARE(model.getTotalRecords(), cardsBefore + 1);
        // With 5 cards before, the new one is the 6th; at 2 a page that is page 5 / 2 + 1 = 3.
        const int expectedPage = cardsBefore / 2 + 1;
        QVERIFY(expectedPage >= pagesBefore);
        QCOMPARE(model.getPageNum(), expectedPage);
        // After the add the model has found the card, so the find value gives its id.
        const int id = model.getIdByFindValue();
        QVERIFY(id > 0);
        QCOMPARE(model.get(id).value("name").toString(), QStringLiteral("Zack Young"));
        QCOMPARE(model.data(model.index(model.getRowById(id), 2)).toString(), QStringLiteral("F"));

        // Removes the added card so later runs start from the same count.
        model.remove(id);
        QTRY_COMPARE_WITH_TIMEOUT(model.loadingStatus(), JSONModel::Idle, 30000);
        QCOMPARE(ends.last().at(0).toBool(), false);
        QVERIFY(!model.itemExists(id));
    }

    // Appending pages: a change that keeps the card where it is edits the row in place; one that
    // may move it in or out of the list reloads.
    void changesWhileAppendingPages_data()
    {
        QTest::addColumn<QString>("sortColumn");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("labelFilter");
        QTest::addColumn<QVariantMap>("change");
        QTest::addColumn<bool>("reloads");
        const QVariantMap comments { { "id", 7 }, { "comments", "seen" } };
        const QVariantMap renamed { { "id", 7 }, { "name", "Kimberly" } };
        const QVariantMap labelled { { "id", 7 }, { "label", 4 } };
        QTest::newRow("comments") << ""
                                  << "" << -1 << comments << false;
        QTest::newRow("name, no filter") << ""
                                         << "" << -1 << renamed << false;
        QTest::newRow("name under a filter") << ""
                                             << "k" << -1 << renamed << true;
        QTest::newRow("name, sorted by name") << "name"
                                              << "" << -1 << renamed << true;
        // Label 4 under label filter 4 may move the card into the list, so the list reloads.
        QTest::newRow("label into the filter") << ""
                                               << "" << 4 << labelled << true;
        // Under label filter 5 the same change is applied to the row in place.
        QTest::newRow("label outside the filter") << ""
                                                  << "" << 5 << labelled << false;
        // Card 99 is not among the listed cards, so there is no row to change and the list
        // reloads.
        QTest::newRow("card not listed")
            << ""
            << "" << -1 << QVariantMap { { "id", 99 }, { "comments", "x" } } << true;
    }
    void changesWhileAppendingPages()
    {
        QFETCH(QString, sortColumn);
        QFETCH(QString, filter);
        QFETCH(int, labelFilter);
        QFETCH(QVariantMap, change);
        QFETCH(bool, reloads);
        CardsJSONModel model;
        // In FetchMore mode pages are appended rather than replaced, which is the mode these rows
        // cover.
        model.setFetchMode(JSONModel::FetchMore);
        model.setSortColumn(sortColumn);
        model.setFilter(filter, false);
        model.appendLabelFilter(labelFilter, false);
        load(model);
        FakeContentSource *source = sourceOf(model);
        const int before = source->calls.size();
        const int id = change.value("id").toInt();
        // For a card not listed only its id is known, so the diff sends the whole change.
        const QVariantMap previous =
            model.itemExists(id) ? model.get(id) : QVariantMap { { "id", id } };
        QVERIFY(model.editdiff(previous, change));
        // The edit request carries the card's id along with the changed fields.
        QCOMPARE(source->last().params.value("fieldsarray").toObject().value("id").toInt(), id);
        source->reply(0);
        if (reloads) {
            // Two calls: the edit itself and a list request from position 0.
            QCOMPARE(source->calls.size(), before + 2);
            QCOMPARE(source->last().method, QStringLiteral("cards_getCards"));
            QCOMPARE(source->last().params.value("frompos").toInt(), 0);
            return;
        }
        // Only the edit was sent; the row now holds every changed value.
        QCOMPARE(source->calls.size(), before + 1);
        const QVariantMap row = model.get(7);
        for (auto it = change.cbegin(); it != change.cend(); ++it)
            QCOMPARE(row.value(it.key()), it.value());
    }

    void labelChangeRefreshesThePage()
    {
        CardsJSONModel model;
        load(model);
        FakeContentSource *source = sourceOf(model);
        model.setLabel(7, 4);
        QCOMPARE(source->last().method, QStringLiteral("cards_editCard"));
        // Only the id and the new label are sent.
        QCOMPARE(source->last().params.value("fieldsarray").toObject(),
                 QJsonObject({ { "id", 7 }, { "label", 4 } }));
        source->reply(0);
        // After the edit is answered the page is listed again.
        QCOMPARE(source->last().method, QStringLiteral("cards_getCards"));
    }
};

QTEST_MAIN(tst_CardsJSONModel)
#include "tst_cardsjsonmodel.moc"
