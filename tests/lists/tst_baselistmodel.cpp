/*
 * Tests for BaseListModel, run on ExpTable, a two-column model of ExpItem rows with one extra
 * role, and on CardModel for its role names. init builds a fresh model and a
 * QAbstractItemModelTester before each test, so every insert, change and removal is also checked
 * against the item-model rules. cleanup deletes the tester before the model. The tests cover
 * unique ids on append, lookups that miss, editing in place, removal, role numbering, headers and
 * flags, and the drag payload of ids, how it is decoded and how it is dropped.
 */
#include "lists/baselistmodel.h"
#include "lists/carditem.h"
#include "lists/expitem.h"

#include <QtTest>
#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using ItemPtr = QSharedPointer<BaseItem>;

// A model of experiments in two columns with one extra role.
class ExpTable : public BaseListModel
{
    Q_OBJECT
public:
    // addRole writes the number it chooses into m_doubledRole, as addAnotherRole shows by reading
    // its local afterwards. With withColumns false the model has no columns, which
    // noColumnsShowNothing relies on.
    explicit ExpTable(bool withColumns = true)
    {
        addRole(m_doubledRole, QByteArrayLiteral("doubled"));
        if (withColumns)
            m_columns = { { QByteArrayLiteral("id"), QStringLiteral("Id") },
                          { QByteArrayLiteral("doubled"), QStringLiteral("Doubled") } };
    }
    int doubledRole() const { return m_doubledRole; }
    // Returns the number addRole gave the new role; addRoleNumbersFromTheHighest expects 65792 and
    // then 65793 after the doubled role's 65791.
    int addAnotherRole(const QByteArray &name)
    {
        int role = 0;
        addRole(role, name);
        return role;
    }
    QVector<int> droppedIds;

protected:
    ItemPtr newItem() const override { return ItemPtr(new ExpItem); }
    // Answers the extra role with twice the id, so id 7 gives 14; any other role goes to the base
    // class.
    QVariant extraRoleData(const ItemPtr &item, int role) const override
    {
        if (role == m_doubledRole)
            return item->id() * 2;
        return BaseListModel::extraRoleData(item, role);
    }
    // Records the ids instead of moving rows, so the drop tests can see what was decoded while the
    // model's rows stay unchanged.
    bool dropIds(const QVector<int> &ids, const QModelIndex &) override
    {
        droppedIds = ids;
        return true;
    }

private:
    int m_doubledRole = 0;
};

// Only newItem is overridden, so cardRoleNames sees roles built from CardItem alone.
class CardModel : public BaseListModel
{
    Q_OBJECT
protected:
    ItemPtr newItem() const override { return ItemPtr(new CardItem); }
};

// A standalone ExpItem with the given id, not yet in any model.
ItemPtr exp(int id)
{
    auto item = ItemPtr(new ExpItem);
    item->setId(id);
    return item;
}

// The ids of the model's rows in row order, so whole lists can be compared at once.
QVector<int> ids(const BaseListModel &model)
{
    QVector<int> result;
    for (const ItemPtr &item : model.items())
        result.append(item->id());
    return result;
}

} // namespace

class tst_BaseListModel : public QObject
{
    Q_OBJECT

    ExpTable *m_model = nullptr;
    QAbstractItemModelTester *m_tester = nullptr;

private slots:
    // The tester watches the model from its first row on and reports any rule it breaks as a
    // failure of the running test.
    void init()
    {
        m_model = new ExpTable;
        m_tester = new QAbstractItemModelTester(
            m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // The tester refers to the model, so it is deleted first.
    void cleanup()
    {
        delete m_tester;
        delete m_model;
    }

    // An id already present is refused whether it comes as an item or as a map, and no insert or
    // count signal is sent. Id -1 is exempt from this check, so four more -1 items all land.
    void appendKeepsIdsUnique()
    {
        m_model->appendItem(exp(4));
        QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
        QSignalSpy count(m_model, &BaseListModel::countChanged);
        m_model->appendItem(exp(4));
        m_model->appendItem(QVariantMap { { "id", 4 } });
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(count.count(), 0);
        QCOMPARE(m_model->count(), 1);

        m_model->appendItem(exp(-1));
        m_model->appendItem(exp(-1));
        m_model->appendItems({ exp(-1), exp(-1) });
        QCOMPARE(ids(*m_model), QVector<int>({ 4, -1, -1, -1, -1 }));
    }

    // Rows give the ids appended after 1 and 2, the ids expected afterwards, and the first and
    // last row of the single insert, or -1 when nothing is inserted. In "twice in one batch" 3 is
    // kept once and 2 is skipped, so only 3 and 4 land, in rows 2 to 3.
    void appendItems_data()
    {
        QTest::addColumn<QVector<int>>("added");
        QTest::addColumn<QVector<int>>("expected");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("three new")
            << QVector<int> { 3, 4, 5 } << QVector<int> { 1, 2, 3, 4, 5 } << 2 << 4;
        QTest::newRow("none") << QVector<int>() << QVector<int> { 1, 2 } << -1 << -1;
        QTest::newRow("only present") << QVector<int> { 2, 1 } << QVector<int> { 1, 2 } << -1 << -1;
        QTest::newRow("twice in one batch")
            << QVector<int> { 3, 3, 2, 4 } << QVector<int> { 1, 2, 3, 4 } << 2 << 3;
    }
    void appendItems()
    {
        QFETCH(QVector<int>, added);
        QFETCH(QVector<int>, expected);
        QFETCH(int, first);
        QFETCH(int, last);
        m_model->appendItems({ exp(1), exp(2) });
        QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
        QSignalSpy count(m_model, &BaseListModel::countChanged);
        QVector<ItemPtr> items;
        for (int id : added)
            items.append(exp(id));
        m_model->appendItems(items);
        QCOMPARE(ids(*m_model), expected);
        // Even when nothing is inserted, countChanged is still sent once.
        if (first < 0) {
            QCOMPARE(inserted.count(), 0);
            QCOMPARE(count.count(), 1);
        } else {
            QCOMPARE(inserted.count(), 1);
            QCOMPARE(inserted.at(0).at(1).toInt(), first);
            QCOMPARE(inserted.at(0).at(2).toInt(), last);
        }
    }

    // Every miss, whether a row out of range or an unknown id, gives a new ExpItem with id -1 that
    // is not in the list, never a null pointer. get(2) looks up by id and includes the extra role,
    // so id 2 gives doubled 4. getItemsByIds keeps a slot for each id asked for.
    void missingRowsAndIdsGiveFreshItems()
    {
        m_model->appendItems({ exp(1), exp(2) });
        for (const ItemPtr &item :
             { m_model->getItemByRow(-1), m_model->getItemByRow(2), m_model->getItem(99) }) {
            QVERIFY(qobject_cast<ExpItem *>(item.data()));
            QCOMPARE(item->id(), -1);
            QVERIFY(!m_model->items().contains(item));
        }
        QCOMPARE(m_model->getIdByRow(-1), -1);
        QCOMPARE(m_model->getRowById(99), -1);
        QCOMPARE(m_model->getByRow(1).value("id").toInt(), 2);
        QCOMPARE(m_model->get(2).value("doubled").toInt(), 4);
        QCOMPARE(m_model->getItemsByIds({ 2, 99 }).at(1)->id(), -1);
        QVERIFY(!m_model->itemExists(-1));
    }

    void editItem()
    {
        m_model->appendItems({ exp(1), exp(2) });
        auto stored = m_model->getItem(2).staticCast<ExpItem>();
        stored->setComments(QStringLiteral("old"));
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        QSignalSpy comments(stored.data(), &ExpItem::commentsChanged);
        QSignalSpy length(stored.data(), &ExpItem::lengthChanged);

        // Only the differing value is applied to the stored item, which stays in the list.
        auto given = QSharedPointer<ExpItem>::create();
        // Copying every value and then changing only length leaves a single differing key, so only
        // lengthChanged fires on the stored item.
        given->setValues(stored->values());
        given->setLength(90);
        m_model->editItem(given.staticCast<BaseItem>());
        QCOMPARE(length.count(), 1);
        QCOMPARE(comments.count(), 0);
        QCOMPARE(m_model->getItem(2), stored.staticCast<BaseItem>());
        QCOMPARE(changed.count(), 1);
        // One dataChanged spans the whole row of id 2, row 1, from column 0 to column 1.
        QCOMPARE(changed.at(0).at(0).toModelIndex(), m_model->index(1, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), m_model->index(1, 1));

        // A map without "id" addresses id 0, which no item has.
        m_model->editItem(QVariantMap { { "comments", "new" } });
        QCOMPARE(stored->comments(), QStringLiteral("old"));
        m_model->editItem(QVariantMap { { "id", 2 }, { "comments", "new" } });
        QCOMPARE(stored->comments(), QStringLiteral("new"));
        QCOMPARE(changed.count(), 2);
    }

    // Two rows share id -1. removeItem(-1) removes only the first of them, row 1, so the one named
    // "last" survives as row 2.
    void removeItemTakesTheFirstRow()
    {
        m_model->appendItems({ exp(1), exp(-1), exp(2), exp(-1) });
        m_model->getItemByRow(3)->setObjectName(QStringLiteral("last"));
        QSignalSpy removed(m_model, &BaseListModel::itemRemoved);
        // Row 4 is one past the end and -1 is before the start; neither removes anything or sends
        // itemRemoved.
        m_model->removeRow(4);
        m_model->removeRow(-1);
        QCOMPARE(removed.count(), 0);
        m_model->removeItem(-1);
        QCOMPARE(ids(*m_model), QVector<int>({ 1, 2, -1 }));
        QCOMPARE(m_model->getItemByRow(2)->objectName(), QStringLiteral("last"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toInt(), -1);
    }

    // clearItems sends itemRemoved for each id in row order, then one rowsAboutToBeRemoved for
    // rows 0 to 2. A second call on the empty model sends nothing.
    void clearItemsReportsEachRow()
    {
        m_model->appendItems({ exp(5), exp(6), exp(7) });
        QStringList log;
        connect(m_model, &BaseListModel::itemRemoved, [&](int id) { log << QString::number(id); });
        connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved,
                [&](const QModelIndex &, int first, int last) {
                    log << QStringLiteral("rows %1-%2").arg(first).arg(last);
                });
        m_model->clearItems();
        QCOMPARE(log, QStringList({ "5", "6", "7", "rows 0-2" }));
        QCOMPARE(m_model->count(), 0);
        m_model->clearItems();
        QCOMPARE(log.size(), 4);
    }

    // The item has id 7 and dt 30. Display and tooltip give the column's value: id 7, or doubled
    // 14. EditRole and 256, which is Qt::UserRole, give nothing. From 257 on, roles follow the
    // item's properties, so 257 is id, 259 is dt, and 300 lies past them. 65791 is the extra role.
    void roles_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("display of a property column") << int(Qt::DisplayRole) << 0 << QVariant(7);
        QTest::newRow("display of an extra-role column")
            << int(Qt::DisplayRole) << 1 << QVariant(14);
        QTest::newRow("tooltip") << int(Qt::ToolTipRole) << 1 << QVariant(14);
        QTest::newRow("edit role") << int(Qt::EditRole) << 0 << QVariant();
        QTest::newRow("256") << 256 << 0 << QVariant();
        QTest::newRow("257 is the id") << 257 << 0 << QVariant(7);
        QTest::newRow("259 is dt") << 259 << 0 << QVariant(30);
        QTest::newRow("past the properties") << 300 << 0 << QVariant();
        QTest::newRow("first extra role") << 65791 << 0 << QVariant(14);
    }
    void roles()
    {
        QFETCH(int, role);
        QFETCH(int, column);
        QFETCH(QVariant, expected);
        m_model->appendItem(QVariantMap { { "id", 7 }, { "dt", 30 } });
        QCOMPARE(m_model->doubledRole(), 65791);
        QCOMPARE(m_model->data(m_model->index(0, column), role), expected);
    }

    // Each new role takes the number one above the highest already in use, and roleNames maps it
    // to its name.
    void addRoleNumbersFromTheHighest()
    {
        QCOMPARE(m_model->addAnotherRole("second"), 65792);
        QCOMPARE(m_model->addAnotherRole("third"), 65793);
        QCOMPARE(m_model->roleNames().value(65793), QByteArray("third"));
    }

    // Card roles follow the same scheme: 257 is id, 258 is name, and so on up to 262 for label,
    // with nothing at 263. Role 0 keeps Qt's "display".
    void cardRoleNames()
    {
        CardModel model;
        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.value(257), QByteArray("id"));
        QCOMPARE(names.value(258), QByteArray("name"));
        QCOMPARE(names.value(262), QByteArray("label"));
        QCOMPARE(names.value(0), QByteArray("display"));
        QVERIFY(!names.contains(263));
    }

    // Without column definitions the model has no columns and no valid index, yet editItem still
    // writes into the stored item.
    void noColumnsShowNothing()
    {
        ExpTable model(false);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appendItems({ exp(1), exp(2) });
        QCOMPARE(model.columnCount(), 0);
        QVERIFY(!model.index(0, 0).isValid());
        model.editItem(QVariantMap { { "id", 1 }, { "dt", 5 } });
        QCOMPARE(model.getItem(1).staticCast<ExpItem>()->dt(), 5);
    }

    // Header text comes from the column list and ends at column 1, and vertical headers are empty.
    // Cells are selectable and enabled but not editable. Drops move rows, and the list MIME type
    // is the only one offered.
    void headerAndFlags()
    {
        m_model->appendItem(exp(1));
        QCOMPARE(m_model->headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Doubled")));
        QVERIFY(!m_model->headerData(2, Qt::Horizontal).isValid());
        QVERIFY(!m_model->headerData(0, Qt::Vertical).isValid());
        QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);
        QCOMPARE(m_model->flags(m_model->index(0, 1)),
                 Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
        QCOMPARE(m_model->supportedDropActions(), Qt::MoveAction);
        QCOMPARE(m_model->mimeTypes(), QStringList("application/jsondata.list"));
    }

    // Rows 0 and 2 of the two-column table, both columns each: one id per row, big-endian.
    void dragPayload()
    {
        m_model->appendItems({ exp(7), exp(8), exp(9) });
        // Two indexes per row plus an invalid one: the payload holds each row's id once and skips
        // the invalid index.
        const QModelIndexList indexes { m_model->index(0, 0), m_model->index(0, 1),
                                        m_model->index(2, 0), m_model->index(2, 1), QModelIndex() };
        QScopedPointer<QMimeData> data(m_model->mimeData(indexes));
        const QByteArray bytes = data->data(QStringLiteral("application/jsondata.list"));
        QCOMPARE(bytes, QByteArray::fromHex("0000000700000009"));
        QCOMPARE(m_model->decodeIds(data.data()), QVector<int>({ 7, 9 }));

        // An independent reader agrees on the byte layout.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("payload.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Python's struct reads the file as two big-endian ints, checking the layout without the
        // model's own decoder; this needs python3 on the path.
        QProcess python;
        python.start(QStringLiteral("python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import struct,sys; "
                                      "print(struct.unpack('>ii', open(sys.argv[1],'rb').read()))"),
                       file.fileName() });
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("(7, 9)"));
    }

    // A negative id decodes from its two's-complement bytes, and a trailing group shorter than
    // four bytes is dropped. Data of another MIME type gives no ids, and so does a null pointer.
    void decodeIds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVector<int>>("expected");
        const QString list = QStringLiteral("application/jsondata.list");
        QTest::newRow("negative") << list << QByteArray::fromHex("ffffffff0000000a")
                                  << QVector<int> { -1, 10 };
        QTest::newRow("trailing partial id")
            << list << QByteArray::fromHex("00000007000009") << QVector<int> { 7 };
        QTest::newRow("empty") << list << QByteArray() << QVector<int>();
        QTest::newRow("other type")
            << QStringLiteral("text/plain") << QByteArray::fromHex("00000007") << QVector<int>();
    }
    void decodeIds()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QVector<int>, expected);
        QMimeData data;
        data.setData(type, bytes);
        QCOMPARE(m_model->decodeIds(&data), expected);
        QVERIFY(m_model->decodeIds(nullptr).isEmpty());
    }

    // A payload from outside may be of any size: reading stops at the bound.
    void decodeIdsStopsAtTheBound()
    {
        QMimeData data;
        // Every byte is 1, so each full four-byte group decodes to 0x01010101; the data holds five
        // ids more than the bound.
        data.setData(QStringLiteral("application/jsondata.list"),
                     QByteArray((BaseListModel::maxDecodedIds + 5) * 4, '\1'));
        const QVector<int> decoded = m_model->decodeIds(&data);
        QCOMPARE(decoded.size(), BaseListModel::maxDecodedIds);
        QCOMPARE(decoded.last(), 0x01010101);
    }

    // IgnoreAction is accepted for any data, even null, and drops nothing. MoveAction needs the
    // list type. A valid list drop hands its ids to dropIds whatever row and column are given, and
    // the model itself gains no rows.
    void dropMimeData()
    {
        QMimeData other;
        other.setData(QStringLiteral("text/plain"), QByteArray::fromHex("00000007"));
        QVERIFY(m_model->dropMimeData(nullptr, Qt::IgnoreAction, -1, -1, QModelIndex()));
        QVERIFY(m_model->dropMimeData(&other, Qt::IgnoreAction, -1, -1, QModelIndex()));
        QVERIFY(m_model->droppedIds.isEmpty());
        QVERIFY(!m_model->dropMimeData(&other, Qt::MoveAction, -1, -1, QModelIndex()));
        QVERIFY(!m_model->dropMimeData(nullptr, Qt::MoveAction, -1, -1, QModelIndex()));

        QMimeData list;
        list.setData(QStringLiteral("application/jsondata.list"),
                     QByteArray::fromHex("0000000300000004"));
        QVERIFY(m_model->dropMimeData(&list, Qt::MoveAction, 5, 1, QModelIndex()));
        QCOMPARE(m_model->droppedIds, QVector<int>({ 3, 4 }));
        QCOMPARE(m_model->count(), 0);
    }

    // Two items match "b"; the test expects 2 for that search and -1 when nothing matches, and the
    // search leaves all three items in place.
    void findByProperty()
    {
        m_model->appendItem(QVariantMap { { "id", 1 }, { "comments", "a" } });
        m_model->appendItem(QVariantMap { { "id", 2 }, { "comments", "b" } });
        m_model->appendItem(QVariantMap { { "id", 3 }, { "comments", "b" } });
        QCOMPARE(m_model->findByProperty("comments", QStringLiteral("b")), 2);
        QCOMPARE(m_model->findByProperty("comments", QStringLiteral("z")), -1);
        QCOMPARE(m_model->getItems().size(), 3);
    }
};

QTEST_MAIN(tst_BaseListModel)
#include "tst_baselistmodel.moc"
