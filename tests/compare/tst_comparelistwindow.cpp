/*
 * Tests the compare-list panel: its experiment-type combo box, its buttons and table rows, and how
 * several panels stay in step through the shared Compare singleton. The helpers build ExpItem and
 * CardItem pairs and hand them to Compare, set the account's scan options so ExpTypesModel
 * reloads, and find a panel's children by object name. Before each test, init restores all four
 * scan options, empties Compare and sets its type to 0, so every test starts from the same
 * singletons. initTestCase copies three fixture files into a temporary cache as 201.lvd to 203.lvd
 * and registers that cache as the download source, which endToEnd relies on.
 */
#include "compare/compare.h"
#include "compare/comparefiltermodel.h"
#include "compare/ui/comparelistwindow.h"
#include "compare/ui/deletebuttondelegate.h"
#include "data/iconsource.h"
#include "lists/carditem.h"
#include "lists/comparemodel.h"
#include "lists/expitem.h"
#include "lists/exptypesmodel.h"
#include "tests/widgets/fakedialogchooser.h"
#include "web/contentsourcemanager.h"
#include "web/userdata.h"

#include <QtTest>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

QSharedPointer<ExpItem> experiment(int id, int type, int dt)
{
    QSharedPointer<ExpItem> item(new ExpItem);
    item->setId(id);
    item->setExptype(ExperimentTypes::Type(type));
    item->setDt(dt);
    return item;
}

// Each call makes a new card named "Person <id>", which shownNames later reads back from column 1.
// The default dt is shared by all such experiments, so tests that check ordering pass their own
// dt.
void add(int id, int type, int dt = 1600000000)
{
    QSharedPointer<CardItem> card(new CardItem);
    card->setName(QStringLiteral("Person %1").arg(id));
    Compare::instance()->addExperiment(card, experiment(id, type, dt));
}

// The account's scan options; none gives an empty experiment-type model.
void allowScans(const QStringList &options)
{
    // Builds {"functions": {"scan": {option: true, ...}}}. reload runs after readFunctions so that
    // the model is rebuilt from the options just read.
    QJsonObject scan;
    for (const QString &option : options)
        scan.insert(option, true);
    UserData::instance()->readFunctions(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "scan", scan } } } });
    ExpTypesModel::instance()->reload();
}

// findChild returns null when no child has this object name, and the tests dereference the result
// directly; the same holds for button and table below.
QComboBox *types(const CompareListWindow &panel)
{
    return panel.findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
}

QToolButton *button(const CompareListWindow &panel, const char *name)
{
    return panel.findChild<QToolButton *>(QLatin1String(name));
}

QTableView *table(const CompareListWindow &panel)
{
    return panel.findChild<QTableView *>(QStringLiteral("tableView"));
}

// Reads each entry's item data as an int, in combo order, so a test can compare against a list
// such as {2, 1, 4, 8}.
QList<int> comboTypes(const QComboBox *combo)
{
    QList<int> list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemData(i).toInt();
    return list;
}

// The names shown by a panel's table, top to bottom.
QStringList shownNames(const CompareListWindow &panel)
{
    QStringList names;
    const QAbstractItemModel *model = table(panel)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 1).data().toString();
    return names;
}

void clickCell(QTableView *view, int row, int column)
{
    // visualRect is invalid when the index is not laid out, so the panel must be shown first. A
    // failing QVERIFY here returns only from this helper, not from the calling test.
    const QModelIndex index = view->model()->index(row, column);
    const QRect rect = view->visualRect(index);
    QVERIFY(rect.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestCompareListWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void emptyTypeModelGivesFourTypes();
    void typesFollowTheModel();
    void panelsShareTheType();
    void buttonsFollowTheRows();
    void rowsRunOldestFirst();
    void deleteAsksFirst();
    void deleteIconIsCentred();
    void rowHeightFollowsTheFont_data();
    void rowHeightFollowsTheFont();
    void endToEnd();

private:
    // Holds the fixture copies for the whole run; as a member it outlives every test function.
    QTemporaryDir m_cache;
};

void TestCompareListWindow::initTestCase()
{
    // Every panel built afterwards inherits this application font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    IconSource::registerExperimentTypeIcons();
    QVERIFY(m_cache.isValid());
    const QString lvd = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/");
    const QStringList fixtures { "full.lvd", "stress.lvd", "environment.lvd" };
    // The copies are named 201.lvd, 202.lvd and 203.lvd (201 + i), matching the ids that endToEnd
    // adds.
    for (int i = 0; i < fixtures.size(); ++i)
        QVERIFY(QFile::copy(lvd + fixtures.at(i),
                            m_cache.filePath(QStringLiteral("%1.lvd").arg(201 + i))));
    QVERIFY(ContentSourceManager::instance()->createDownloadSource(
        m_cache.path() + QLatin1Char('/'), ContentSourceManager::EXP_DOWNLOAD_SOURCE));
}

void TestCompareListWindow::init()
{
    allowScans({ "full_scan", "stress_test", "one_finger", "environment" });
    // Resetting the type to 0 lets a test see which type a newly built panel writes into Compare.
    Compare::instance()->clear();
    Compare::instance()->setExpType(0);
}

void TestCompareListWindow::emptyTypeModelGivesFourTypes()
{
    // With no scan options the model has zero rows, and the panel falls back to four fixed types
    // in the order 2, 1, 4, 8. It then makes the first of them, 2, Compare's type.
    allowScans({});
    QCOMPARE(ExpTypesModel::instance()->rowCount(), 0);
    CompareListWindow panel;
    QCOMPARE(comboTypes(types(panel)), (QList<int> { 2, 1, 4, 8 }));
    QCOMPARE(types(panel)->itemIcon(1).cacheKey(),
             IconSource::instance()->icon(ExperimentTypes::ENVIRONMENT_SCAN).cacheKey());
    QCOMPARE(types(panel)->itemText(0),
             ExpTypesModel::instance()->getExpName(ExperimentTypes::FULL_SCAN));
    QVERIFY(!types(panel)->itemText(0).isEmpty());
    QCOMPARE(Compare::instance()->expType(), 2);
}

void TestCompareListWindow::typesFollowTheModel()
{
    // The combo follows the model's rows, and Compare takes the first entry, 8, as its type.
    allowScans({ "one_finger", "environment" });
    CompareListWindow panel;
    QCOMPARE(comboTypes(types(panel)), (QList<int> { 8, 1 }));
    QVERIFY(!types(panel)->itemIcon(0).isNull());
    QCOMPARE(Compare::instance()->expType(), 8);
}

void TestCompareListWindow::panelsShareTheType()
{
    CompareListWindow first;
    CompareListWindow second;
    // Both panels are shown because isVisible stays false for any widget whose window is hidden.
    // That would make the info-label checks meaningless.
    first.show();
    second.show();
    QCOMPARE(types(first)->currentData().toInt(), 2);
    auto *info = first.findChild<QLabel *>(QStringLiteral("CompareInfoLabel"));
    QVERIFY(info->isVisible());

    // Changing one combo reaches the other panel through Compare. The info label is visible only
    // while type 2 is shown, as the checks at 8, 2 and 1 below bear out.
    types(first)->setCurrentIndex(types(first)->findData(8));
    QCOMPARE(types(second)->currentData().toInt(), 8);
    QCOMPARE(Compare::instance()->expType(), 8);
    QVERIFY(!info->isVisible());

    types(second)->setCurrentIndex(types(second)->findData(2));
    QCOMPARE(types(first)->currentData().toInt(), 2);
    QVERIFY(info->isVisible());

    // An environment scan added while full scans are shown switches every panel.
    add(1, 1);
    QCOMPARE(types(first)->currentData().toInt(), 1);
    QCOMPARE(types(second)->currentData().toInt(), 1);
    QCOMPARE(Compare::instance()->expType(), 1);
    QVERIFY(!info->isVisible());
    QVERIFY(!second.findChild<QLabel *>(QStringLiteral("CompareInfoLabel"))->isVisible());
}

void TestCompareListWindow::buttonsFollowTheRows()
{
    CompareListWindow panel;
    QToolButton *compare = button(panel, "CompareButton");
    QToolButton *clearAll = button(panel, "ClearAllButton");
    QVERIFY(!compare->isEnabled());
    QVERIFY(!clearAll->isEnabled());
    // One experiment of type 2 and two of type 8. With type 2 shown, the single row leaves Compare
    // disabled while Clear all is enabled; the two type-8 rows enable Compare.
    add(1, 2);
    add(2, 8);
    add(3, 8);
    // Full scans are shown: one of them.
    types(panel)->setCurrentIndex(types(panel)->findData(2));
    QVERIFY(!compare->isEnabled());
    QVERIFY(clearAll->isEnabled());
    types(panel)->setCurrentIndex(types(panel)->findData(8));
    QVERIFY(compare->isEnabled());
    QSignalSpy compareSpy(&panel, &CompareListWindow::compare);
    QTest::mouseClick(compare, Qt::LeftButton);
    QCOMPARE(compareSpy.count(), 1);
    // The compare signal carries the type being shown, here 8.
    QCOMPARE(compareSpy.first().at(0).toInt(), 8);

    QSignalSpy addSpy(&panel, &CompareListWindow::addClicked);
    panel.setAddButtonEnabled(false);
    QVERIFY(!button(panel, "AddButton")->isEnabled());
    panel.setAddButtonEnabled(true);
    QTest::mouseClick(button(panel, "AddButton"), Qt::LeftButton);
    QCOMPARE(addSpy.count(), 1);
}

void TestCompareListWindow::rowsRunOldestFirst()
{
    // The experiments are added out of order: dt 300, 100, 200 above 1600000000. They are shown by
    // dt as Person 2, Person 3, Person 1.
    add(1, 2, 1600000300);
    add(2, 2, 1600000100);
    add(3, 2, 1600000200);
    CompareListWindow panel;
    QCOMPARE(shownNames(panel), (QStringList { "Person 2", "Person 3", "Person 1" }));
    // Added after the panel exists, with the earliest dt, so the row must move to the top while
    // the table is live.
    add(4, 2, 1500000000);
    QCOMPARE(shownNames(panel).first(), QStringLiteral("Person 4"));
}

void TestCompareListWindow::deleteAsksFirst()
{
    // The fake chooser records each question asked and answers with nextYes.
    FakeDialogChooser chooser;
    add(1, 2, 1600000100);
    add(2, 2, 1600000200);
    CompareListWindow panel;
    panel.resize(400, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTableView *view = table(panel);

    // Clicking the name column deletes nothing and asks nothing; only column 4 triggers the
    // question.
    clickCell(view, 0, 1);
    QVERIFY(chooser.questions.isEmpty());
    QCOMPARE(Compare::instance()->count(), 2);

    chooser.nextYes = false;
    clickCell(view, 0, 4);
    QCOMPARE(chooser.questions, QStringList { "Remove from compare ?" });
    QCOMPARE(Compare::instance()->count(), 2);

    chooser.nextYes = true;
    // Row 1 is Person 2 (dt ...200), so a yes removes id 2 and leaves Person 1.
    clickCell(view, 1, 4);
    QCOMPARE(shownNames(panel), QStringList { "Person 1" });
    QVERIFY(!Compare::instance()->contains(2));
}

void TestCompareListWindow::deleteIconIsCentred()
{
    DeleteButtonDelegate delegate(QStringLiteral(":/images/icons/delete.svg"));
    // The size hint is 18x18 even for an empty option and an invalid index.
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(18, 18));
    QStandardItemModel model(1, 1);
    const auto render = [&](bool selected) {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 40, 30);
        option.state = QStyle::State_Enabled | QStyle::State_HasFocus;
        // As a table view that selects whole rows hands it over.
        option.showDecorationSelected = true;
        if (selected)
            option.state |= QStyle::State_Selected;
        option.palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
        delegate.paint(&painter, option, model.index(0, 0));
        return image;
    };
    const QImage normal = render(false);
    // The icon covers 12..27 x 7..22; its bin is drawn in #555555 from 16 to 24 below its lid.
    const auto inked = [](const QImage &image, int x, int y) {
        return image.pixelColor(x, y) != QColor(Qt::white);
    };
    // The icon is centred in the 40x30 cell: (40-16)/2 = 12 and (30-16)/2 = 7. The probes at x 10
    // and 29 and at y 5 and 24 lie just outside it, and (13, 16) lies inside the icon beside the
    // bin.
    QCOMPARE(normal.pixelColor(17, 16), QColor(0x55, 0x55, 0x55));
    QCOMPARE(normal.pixelColor(22, 16), QColor(0x55, 0x55, 0x55));
    QVERIFY(!inked(normal, 13, 16));
    QVERIFY(!inked(normal, 10, 14));
    QVERIFY(!inked(normal, 29, 14));
    QVERIFY(!inked(normal, 19, 5));
    QVERIFY(!inked(normal, 19, 24));
    // Selected: the cell takes the selection and the icon its selected look.
    const QImage selected = render(true);
    // (1, 1) lies outside the icon, so any ink there comes from the selection fill.
    QVERIFY(selected.pixelColor(1, 1) != QColor(Qt::white));
    QVERIFY(selected.pixelColor(17, 16) != normal.pixelColor(17, 16));
}

void TestCompareListWindow::rowHeightFollowsTheFont_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("small font") << 8;
    QTest::newRow("large font") << 30;
}

void TestCompareListWindow::rowHeightFollowsTheFont()
{
    QFETCH(int, pixelSize);
    QWidget host;
    QFont font = host.font();
    font.setPixelSize(pixelSize);
    host.setFont(font);
    auto *panel = new CompareListWindow(&host);
    // Row height is the font's line height plus 6, with 22 as the floor. The 30 px case also
    // checks that the floor does not apply.
    const int expected = std::max(QFontMetrics(font).height() + 6, 22);
    QCOMPARE(table(*panel)->verticalHeader()->defaultSectionSize(), expected);
    if (pixelSize == 30)
        QVERIFY(expected > 22);
}

void TestCompareListWindow::endToEnd()
{
    CompareListWindow first;
    CompareListWindow second;
    // Three cached experiments reach every panel through the list.
    QVector<QSharedPointer<ExpItem>> picked;
    // Ids 201 to 203 match the cached fixture files, and each dt is 1600000000 plus its id. All
    // three share one card.
    for (int id : { 201, 202, 203 })
        picked << experiment(id, 2, 1600000000 + id);
    QVERIFY(Compare::canCompare(picked));
    QSharedPointer<CardItem> card(new CardItem);
    card->setName(QStringLiteral("Ann"));
    for (const auto &item : picked)
        Compare::instance()->addExperiment(card, item);
    QVERIFY(Compare::instance()->containsAll(picked));
    for (const CompareListWindow *panel : { &first, &second }) {
        QCOMPARE(table(*panel)->model()->rowCount(), 3);
        QVERIFY(button(*panel, "CompareButton")->isEnabled());
        QVERIFY(button(*panel, "ClearAllButton")->isEnabled());
    }
    // Clearing from the first panel empties Compare. Both panels then lose their rows and disable
    // their buttons.
    QTest::mouseClick(button(first, "ClearAllButton"), Qt::LeftButton);
    QCOMPARE(Compare::instance()->count(), 0);
    for (const CompareListWindow *panel : { &first, &second }) {
        QCOMPARE(table(*panel)->model()->rowCount(), 0);
        QVERIFY(!button(*panel, "CompareButton")->isEnabled());
        QVERIFY(!button(*panel, "ClearAllButton")->isEnabled());
    }
}

QTEST_MAIN(TestCompareListWindow)

#include "tst_comparelistwindow.moc"
