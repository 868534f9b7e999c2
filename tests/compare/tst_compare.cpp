/*
 * Exercises the shared Compare list of experiments chosen for comparison: adding, updating,
 * filtering by experiment type, removing a row picked in the filtered view and clearing. Results
 * are read from its source model, its filter model and its added, itemRemoved and numRowsChanged
 * signals. Because Compare is one process-wide instance, init() empties it and resets the type
 * filter before every test function. Both models stay under QAbstractItemModelTester for the whole
 * run, so any inconsistent row signal fails where it happens. canCompare is checked against
 * fixture files that initTestCase copies into a temporary folder registered as the experiment
 * download source.
 */
#include "compare/compare.h"
#include "compare/comparefiltermodel.h"
#include "lists/carditem.h"
#include "lists/compareitem.h"
#include "lists/comparemodel.h"
#include "lists/expitem.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"

#include <QtTest>
#include <QAbstractItemModelTester>
#include <QTemporaryDir>

namespace {

// Builds an experiment with only the fields the list reads here. The int is cast straight to
// ExperimentTypes::Type, so the tables name types by number. Comments default to empty, which is
// what operations expects for rows added without a fourth word.
QSharedPointer<ExpItem> experiment(int id, int type, const QString &comments = QString(),
                                   int dt = 0)
{
    QSharedPointer<ExpItem> item(new ExpItem);
    item->setId(id);
    item->setExptype(ExperimentTypes::Type(type));
    item->setComments(comments);
    item->setDt(dt);
    return item;
}

// A card only carries the person's name; every row here uses "Ann", and operations checks that the
// listed entry took its name from the card.
QSharedPointer<CardItem> card(const QString &name)
{
    QSharedPointer<CardItem> item(new CardItem);
    item->setName(name);
    return item;
}

// Reads column 0 of each row as an int, which for both models is the experiment id, in row order.
// An empty model gives an empty list, which QCOMPARE matches against QList<int>().
QList<int> idsOf(const QAbstractItemModel *model)
{
    QList<int> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->index(row, 0).data().toInt();
    return ids;
}

// Collects the first argument of every emission in order, so a signal sent twice for one add or
// removal shows up twice and fails the comparison.
QList<int> intsOf(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

} // namespace

class TestCompare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void operations_data();
    void operations();
    void containsAll();
    void canCompare_data();
    void canCompare();
    void filterByType();

private:
    // Holds the files served as experiment downloads; it lives as long as the test object, so the
    // registered folder stays valid through every test function.
    QTemporaryDir m_cache;
};

void TestCompare::initTestCase()
{
    QVERIFY(m_cache.isValid());
    // The experiment store holds fixtures under chosen ids: two whole files and a cut-off one.
    const QString lvd = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/");
    // Copied under ids 101 to 103 so canCompare_data can name them; no 104.lvd is made, which is
    // what makes the "one not cached" row false.
    QVERIFY(
        QFile::copy(lvd + QStringLiteral("full.lvd"), m_cache.filePath(QStringLiteral("101.lvd"))));
    QVERIFY(QFile::copy(lvd + QStringLiteral("stress.lvd"),
                        m_cache.filePath(QStringLiteral("102.lvd"))));
    QVERIFY(QFile::copy(lvd + QStringLiteral("cutoff.lvd"),
                        m_cache.filePath(QStringLiteral("103.lvd"))));
    // Registers the folder as the experiment download source, where canCompare finds the files
    // copied above.
    QVERIFY(ContentSourceManager::instance()->createDownloadSource(
        m_cache.path() + QLatin1Char('/'), ContentSourceManager::EXP_DOWNLOAD_SOURCE));
    // Parented to the test object, the testers keep checking every insert, removal and reset of
    // both models in all later test functions, reporting a broken signal sequence as a QtTest
    // failure.
    new QAbstractItemModelTester(Compare::instance()->compareModel(),
                                 QAbstractItemModelTester::FailureReportingMode::QtTest, this);
    new QAbstractItemModelTester(Compare::instance()->filterModel(),
                                 QAbstractItemModelTester::FailureReportingMode::QtTest, this);
}

void TestCompare::init()
{
    // Compare is shared by all test functions: without this, rows and the filter left by one test
    // would change the id lists and signal counts of the next.
    Compare::instance()->clear();
    // Starting each test at type 0 makes filterByType's switch to 8 a real change that emits
    // expTypefilterChanged exactly once.
    Compare::instance()->setExpType(0);
}

void TestCompare::operations_data()
{
    // Each step: "add id type [comments]", "update id type comments", "filter type",
    // "remove row" (a row of the filtered view) or "clear".
    QTest::addColumn<QStringList>("steps");
    // Ids left in the source model after all steps, in row order.
    QTest::addColumn<QList<int>>("ids");
    // First argument of each added emission; the rows show it carries the experiment type, not the
    // id, e.g. adding ids 1, 2, 3 with types 2, 8, 8 gives { 2, 8, 8 }.
    QTest::addColumn<QList<int>>("added");
    // First argument of each itemRemoved emission from the source model, which is the id of the
    // row taken out.
    QTest::addColumn<QList<int>>("removed");
    // Comments of the first remaining row, checked only when ids is not empty.
    QTest::addColumn<QString>("comments");
    // A second add of a listed id is neither a new row nor an update: id 11 stays once with
    // comments "a", and added fires only for the first add.
    QTest::newRow("second add of one id")
        << QStringList { "add 11 2 a", "add 11 2 b" } << QList<int> { 11 } << QList<int> { 2 }
        << QList<int>() << "a";
    // Types 3, 5 and 6 never reach the list and send no added signal; only the type 8 experiment
    // is kept.
    QTest::newRow("calibration, before/after and meditation are ignored")
        << QStringList { "add 1 3", "add 2 5", "add 3 6", "add 4 8" } << QList<int> { 4 }
        << QList<int> { 8 } << QList<int>() << "";
    // update only changes rows already present, so an unlisted id neither appears nor sends added.
    QTest::newRow("update of an id not listed adds nothing")
        << QStringList { "update 5 2 late" } << QList<int>() << QList<int>() << QList<int>() << "";
    QTest::newRow("update of a listed id changes its comments")
        << QStringList { "add 5 2 first", "update 5 2 second" } << QList<int> { 5 }
        << QList<int> { 2 } << QList<int>() << "second";
    // After filter 8 the view shows ids 2 and 3, so view row 1 is id 3, while source row 1 would
    // be id 2; removing 3 shows that removeAt reads the view's row.
    QTest::newRow("removal at an index of the filtered view")
        << QStringList { "add 1 2", "add 2 8", "add 3 8", "filter 8", "remove 1" }
        << QList<int> { 1, 2 } << QList<int> { 2, 8, 8 } << QList<int> { 3 } << "";
    // Clear sends itemRemoved once per row, in row order.
    QTest::newRow("clear announces every id")
        << QStringList { "add 1 2", "add 2 4", "clear" } << QList<int>() << QList<int> { 2, 4 }
        << QList<int> { 1, 2 } << "";
    // Clearing an empty list sends nothing; operations also checks that numRowsChanged stays
    // silent for this row alone.
    QTest::newRow("clear of an empty list")
        << QStringList { "clear" } << QList<int>() << QList<int>() << QList<int>() << "";
}

void TestCompare::operations()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, added);
    QFETCH(QList<int>, removed);
    QFETCH(QString, comments);
    Compare *list = Compare::instance();
    QSignalSpy addedSpy(list, &Compare::added);
    QSignalSpy removedSpy(list->compareModel(), &BaseListModel::itemRemoved);
    QSignalSpy rowsSpy(list, &Compare::numRowsChanged);
    for (const QString &step : steps) {
        // Steps split on single spaces, so comments in the table are single words; words.value(3)
        // gives an empty string when there is no fourth word.
        const QStringList words = step.split(QLatin1Char(' '));
        const QString command = words.at(0);
        if (command == QLatin1String("add") || command == QLatin1String("update")) {
            const auto item = experiment(words.at(1).toInt(), words.at(2).toInt(), words.value(3));
            if (command == QLatin1String("add"))
                list->addExperiment(card(QStringLiteral("Ann")), item);
            else
                list->updateExperiment(card(QStringLiteral("Ann")), item);
        } else if (command == QLatin1String("filter")) {
            list->setExpType(words.at(1).toInt());
        } else if (command == QLatin1String("remove")) {
            // Column 1 of the filtered view is passed; the index belongs to the filter model, not
            // to the source model.
            list->removeAt(list->filterModel()->index(words.at(1).toInt(), 1));
        } else if (command == QLatin1String("clear")) {
            list->clear();
        }
    }
    // Read from the source model, so rows hidden by a type filter still count.
    QCOMPARE(idsOf(list->compareModel()), ids);
    // count() follows the source rows too: in the filtered removal row it is 2 while the view
    // shows one row.
    QCOMPARE(list->count(), ids.size());
    QCOMPARE(intsOf(addedSpy), added);
    QCOMPARE(intsOf(removedSpy), removed);
    if (!ids.isEmpty()) {
        // Looked up by id rather than by row, then cast; a null result means no CompareItem is
        // stored under that id.
        const auto entry = list->compareModel()->getItem(ids.first()).objectCast<CompareItem>();
        QVERIFY(entry);
        QCOMPARE(entry->comments(), comments);
        QCOMPARE(entry->name(), QStringLiteral("Ann"));
    }
    // Only the clear-of-empty row checks numRowsChanged, since in the other rows the count depends
    // on how many models announce each change.
    if (steps == QStringList { "clear" })
        QCOMPARE(rowsSpy.count(), 0);
}

void TestCompare::containsAll()
{
    Compare *list = Compare::instance();
    // An empty request is held by any list, including the empty one init leaves.
    QVERIFY(list->containsAll({}));
    list->addExperiment(card(QStringLiteral("Ann")), experiment(1, 2));
    // Matching goes by id: a freshly built item with the same id counts as contained.
    QVERIFY(list->containsAll({ experiment(1, 2) }));
    // One unlisted id is enough to make the whole request false.
    QVERIFY(!list->containsAll({ experiment(1, 2), experiment(2, 2) }));
    QVERIFY(list->contains(1));
    QVERIFY(!list->contains(2));
}

void TestCompare::canCompare_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<bool>("expected");
    // With nothing to compare the answer is true.
    QTest::newRow("nothing") << QList<int>() << QList<int>() << true;
    QTest::newRow("both cached") << QList<int> { 101, 102 } << QList<int> { 2, 4 } << true;
    // 104 has no file in the download folder.
    QTest::newRow("one not cached") << QList<int> { 101, 104 } << QList<int> { 2, 2 } << false;
    // 103 is a copy of the cut-off fixture: a file that exists but is incomplete also makes the
    // set unfit.
    QTest::newRow("one cut off") << QList<int> { 101, 103 } << QList<int> { 2, 2 } << false;
    // Both files exist and only the second experiment's type differs from the "both cached" row,
    // so that type alone makes the answer false.
    QTest::newRow("a meditation") << QList<int> { 101, 102 } << QList<int> { 2, 6 } << false;
}

void TestCompare::canCompare()
{
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, types);
    QFETCH(bool, expected);
    QVector<QSharedPointer<ExpItem>> experiments;
    for (int i = 0; i < ids.size(); ++i)
        experiments << experiment(ids.at(i), types.at(i));
    // Called as a static function, so the result depends on the items and the download source, not
    // on the list's rows.
    QCOMPARE(Compare::canCompare(experiments), expected);
}

void TestCompare::filterByType()
{
    Compare *list = Compare::instance();
    QSignalSpy filterSpy(list, &Compare::expTypefilterChanged);
    QSignalSpy rowsSpy(list, &Compare::numRowsChanged);
    list->addExperiment(card(QStringLiteral("Ann")), experiment(1, 2));
    list->addExperiment(card(QStringLiteral("Ann")), experiment(2, 8));
    list->addExperiment(card(QStringLiteral("Ann")), experiment(3, 8));
    // The first change from 0 to 8 sends expTypefilterChanged once.
    list->setExpType(8);
    QCOMPARE(filterSpy.count(), 1);
    QCOMPARE(list->expType(), 8);
    // The view keeps source order and drops id 1, whose type is 2.
    QCOMPARE(idsOf(list->filterModel()), (QList<int> { 2, 3 }));
    // count() counts all three source rows, not the two the filter shows.
    QCOMPARE(list->count(), 3);

    // The same type again changes nothing.
    list->setExpType(8);
    QCOMPARE(filterSpy.count(), 1);

    // A row that passes the filter is announced by both models, one that does not by one.
    rowsSpy.clear();
    list->addExperiment(card(QStringLiteral("Ann")), experiment(4, 8));
    QCOMPARE(rowsSpy.count(), 2);
    rowsSpy.clear();
    // Type 1 fails the type 8 filter, so only the source model announces the row.
    list->addExperiment(card(QStringLiteral("Ann")), experiment(5, 1));
    QCOMPARE(rowsSpy.count(), 1);
    // The new type 8 row lands after the earlier ones, and id 5 stays out of the view.
    QCOMPARE(idsOf(list->filterModel()), (QList<int> { 2, 3, 4 }));
}

QTEST_MAIN(TestCompare)

#include "tst_compare.moc"
