/*
 * Qt Test cases for ItemOrderList. fill builds rows from a letter pattern, and order reads them
 * back as a string with checked rows in upper case. After each change, checkArrows asserts that
 * every control shows up and down arrows only where a move stays in the list and reports its
 * current row. Clicks on a row's buttons or check box act at the next event-loop turn, so those
 * tests call processEvents before reading the order.
 */
#include "widgets/itemorderlist.h"
#include "widgets/itemorderlistcontrol.h"

#include <QtTest>
#include <QCheckBox>
#include <QToolButton>

// Registers ItemOrderEntries so it can serve as a QTest data column.
Q_DECLARE_METATYPE(ItemOrderEntries)

class TestItemOrderList : public QObject
{
    Q_OBJECT

private slots:
    void arrowsOnlyWhereAMoveStaysInTheList();
    void arrowButtonsMoveRows();
    void applyOrder_data();
    void applyOrder();
    void keepOneChecked_data();
    void keepOneChecked();
    void emptyList();
};

static QString order(const ItemOrderList &list)
{
    QString result;
    for (const ItemOrderEntry &entry : list.items())
        result += entry.checked ? entry.key : entry.key.toLower();
    return result;
}

// Rows "A", "B", ... from the pattern: upper case checked, lower case not.
static void fill(ItemOrderList &list, const QString &pattern)
{
    for (QChar c : pattern)
        list.addItem(QString(c.toUpper()), QIcon(), QString(c.toUpper()), c.isUpper());
}

static void checkArrows(const ItemOrderList &list)
{
    for (int row = 0; row < list.count(); ++row) {
        ItemOrderListControl *control = list.control(row);
        QCOMPARE(control->isUpVisible(), row > 0);
        QCOMPARE(control->isDownVisible(), row < list.count() - 1);
        // The control's row has to follow moves, not stay at the row it was created in.
        QCOMPARE(control->row(), row);
    }
}

void TestItemOrderList::arrowsOnlyWhereAMoveStaysInTheList()
{
    ItemOrderList list;
    list.addItem(QStringLiteral("A"), QIcon(), QStringLiteral("A"), true);
    QVERIFY(!list.control(0)->isUpVisible() && !list.control(0)->isDownVisible());
    list.addItem(QStringLiteral("B"), QIcon(), QStringLiteral("B"), true);
    checkArrows(list);
    list.addItem(QStringLiteral("C"), QIcon(), QStringLiteral("C"), true);
    // ABC becomes CAB, then ACB, then ABC again.
    for (const auto &move : { std::make_pair(2, 0), std::make_pair(0, 1), std::make_pair(1, 2) }) {
        list.moveItem(move.first, move.second);
        checkArrows(list);
    }
    QCOMPARE(order(list), QStringLiteral("ABC")); // C to the top, A down, C down again
}

void TestItemOrderList::arrowButtonsMoveRows()
{
    ItemOrderList list;
    fill(list, QStringLiteral("ABc"));
    list.show();
    list.control(2)->upButton()->click();
    QCOMPARE(order(list), QStringLiteral("ABc")); // queued: moved at the next turn
    QCoreApplication::processEvents();
    // Up on row 2 swapped c with B.
    QCOMPARE(order(list), QStringLiteral("AcB"));
    // Down on row 0 moves A below c: AcB becomes cAB.
    list.control(0)->downButton()->click();
    QCoreApplication::processEvents();
    QCOMPARE(order(list), QStringLiteral("cAB"));
    checkArrows(list);
}

void TestItemOrderList::applyOrder_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<ItemOrderEntries>("entries");
    QTest::addColumn<QString>("result");
    const auto e = [](const char *key, bool checked) {
        return ItemOrderEntry { QLatin1String(key), checked };
    };
    // Named keys come first, in the given order and with their given flags; the rest follow in
    // their old order with their own flags: C checked, a unchecked, then B.
    QTest::newRow("two named") << QStringLiteral("ABC")
                               << ItemOrderEntries { e("C", true), e("A", false) }
                               << QStringLiteral("CaB");
    // A key that no row has takes no place in the order.
    QTest::newRow("unknown key") << QStringLiteral("ABC")
                                 << ItemOrderEntries { e("C", true), e("X", true), e("A", true) }
                                 << QStringLiteral("CAB");
    // A becomes checked, C unchecked, and the unnamed B keeps its check: AcB.
    QTest::newRow("flags follow, unnamed keep theirs")
            << QStringLiteral("aBc") << ItemOrderEntries { e("A", true), e("C", false) }
            << QStringLiteral("AcB");
    QTest::newRow("empty changes nothing") << QStringLiteral("AbC") << ItemOrderEntries {}
                                           << QStringLiteral("AbC");
}

void TestItemOrderList::applyOrder()
{
    QFETCH(QString, rows);
    QFETCH(ItemOrderEntries, entries);
    QFETCH(QString, result);
    ItemOrderList list;
    fill(list, rows);
    list.applyOrder(entries);
    QCOMPARE(order(list), result);
    checkArrows(list);
}

void TestItemOrderList::keepOneChecked_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("unchecked"); // the row the user unchecks
    QTest::addColumn<QString>("result");
    // Row 1 is the one clicked in each case; in aBc it is the only checked row, so the click is
    // undone.
    QTest::newRow("the only checked row stays") << QStringLiteral("aBc") << true << 1
                                                << QStringLiteral("aBc");
    QTest::newRow("one of two may go") << QStringLiteral("ABc") << true << 1
                                       << QStringLiteral("Abc");
    // With the rule off, the last checked row can be unchecked, leaving none.
    QTest::newRow("rule off") << QStringLiteral("aBc") << false << 1 << QStringLiteral("abc");
}

void TestItemOrderList::keepOneChecked()
{
    QFETCH(QString, rows);
    QFETCH(bool, keep);
    QFETCH(int, unchecked);
    QFETCH(QString, result);
    ItemOrderList list;
    list.setKeepOneChecked(keep);
    fill(list, rows);
    // The row is moved first: the rule holds for moved rows too.
    list.moveItem(unchecked, 0);
    // Moving row 1 to the top and back leaves the order as given.
    list.moveItem(0, unchecked);
    list.show();
    list.control(unchecked)->checkBox()->click();
    // Lets the click's handling run before the order is read.
    QCoreApplication::processEvents();
    QCOMPARE(order(list), result);
}

void TestItemOrderList::emptyList()
{
    ItemOrderList list;
    QVERIFY(list.items().isEmpty());
    // Entries for keys with no row add no rows.
    list.applyOrder({ { QStringLiteral("A"), true } });
    QVERIFY(list.items().isEmpty());
}

QTEST_MAIN(TestItemOrderList)
#include "tst_itemorderlist.moc"
