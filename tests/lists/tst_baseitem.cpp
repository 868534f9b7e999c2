/*
 * Tests for BaseItem and the property helpers it uses. They check how setValues writes a map onto
 * an item's properties and which change signals it sends, in what order. They also check how
 * propertyNames and values list the properties, and how diffValues and objectPropertyValues
 * compare and collect property values. Probe is a BaseItem with a read-only property, a QVariant
 * property, and a property whose name differs from "values" only in case. ExpItem stands in for a
 * real item with typed and enumeration properties.
 */
#include "core/objectproperties.h"
#include "lists/baseitem.h"
#include "lists/expitem.h"

#include <QtTest>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

// Each setter returns early on an equal value, so writing the current value sends no change
// signal.
class Probe : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(int readOnly READ readOnly CONSTANT)
    Q_PROPERTY(QVariant anything READ anything WRITE setAnything NOTIFY anythingChanged)
    Q_PROPERTY(int Values READ capitalValues WRITE setCapitalValues NOTIFY capitalValuesChanged)

public:
    // Declared CONSTANT with no WRITE, so setValues cannot change it; every setValues row checks
    // it is still 3.
    int readOnly() const { return 3; }
    QVariant anything() const { return m_anything; }
    void setAnything(const QVariant &value)
    {
        if (m_anything == value)
            return;
        m_anything = value;
        emit anythingChanged();
    }
    int capitalValues() const { return m_values; }
    void setCapitalValues(int value)
    {
        if (m_values == value)
            return;
        m_values = value;
        emit capitalValuesChanged();
    }

signals:
    void anythingChanged();
    void capitalValuesChanged();

private:
    QVariant m_anything;
    int m_values = 0;
};

} // namespace

class tst_BaseItem : public QObject
{
    Q_OBJECT

private slots:
    // A fresh item has id -1, and its values and property names hold only id: objectName, though a
    // QObject property, is left out of the listing.
    void newItem()
    {
        BaseItem item;
        QCOMPARE(item.id(), -1);
        QCOMPARE(item.values(), (QVariantMap { { QStringLiteral("id"), -1 } }));
        QCOMPARE(item.propertyNames(), QVector<QByteArray> { QByteArrayLiteral("id") });
        QCOMPARE(item.propertyValue(0), QVariant(-1));
    }

    // Each row gives the map to write, the id and objectName expected afterwards, and the signals
    // expected in order. idChanged comes before valuesChanged only when the id really changes.
    // valuesChanged fires once per call even when nothing changed, as in the empty-map,
    // unknown-key and read-only rows.
    void setValues_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QStringList>("signalOrder");
        const QStringList both { QStringLiteral("idChanged"), QStringLiteral("valuesChanged") };
        const QStringList valuesOnly { QStringLiteral("valuesChanged") };
        // The id converts from text and from a double: "12" and 12.0 both give 12.
        QTest::newRow("id as text")
            << QVariantMap { { "id", QStringLiteral("12") } } << 12 << QString() << both;
        QTest::newRow("id as double") << QVariantMap { { "id", 12.0 } } << 12 << QString() << both;
        // Writing -1 over -1 changes nothing, so only valuesChanged is sent.
        QTest::newRow("same id") << QVariantMap { { "id", -1 } } << -1 << QString() << valuesOnly;
        QTest::newRow("no such property")
            << QVariantMap { { "nosuch", 5 } } << -1 << QString() << valuesOnly;
        // objectName is not among the listed properties, yet setValues still writes it.
        QTest::newRow("objectName is written")
            << QVariantMap { { "objectName", QStringLiteral("card") } } << -1
            << QStringLiteral("card") << valuesOnly;
        QTest::newRow("read-only property")
            << QVariantMap { { "readOnly", 9 } } << -1 << QString() << valuesOnly;
        // Text that is not a number converts to 0, which differs from -1, so idChanged still
        // fires.
        QTest::newRow("text of no number gives 0")
            << QVariantMap { { "id", QStringLiteral("abc") } } << 0 << QString() << both;
        QTest::newRow("empty map") << QVariantMap() << -1 << QString() << valuesOnly;
    }
    void setValues()
    {
        QFETCH(QVariantMap, values);
        QFETCH(int, id);
        QFETCH(QString, objectName);
        QFETCH(QStringList, signalOrder);
        // A Probe rather than a plain BaseItem, so the read-only property exists to be skipped.
        Probe item;
        QStringList log;
        connect(&item, &BaseItem::idChanged, [&] { log << QStringLiteral("idChanged"); });
        connect(&item, &BaseItem::valuesChanged, [&] { log << QStringLiteral("valuesChanged"); });
        item.setValues(values);
        QCOMPARE(item.id(), id);
        QCOMPARE(item.objectName(), objectName);
        QCOMPARE(item.readOnly(), 3);
        QCOMPARE(log, signalOrder);
    }

    // Each changed property signals in ascending key order, then the map once.
    void setValuesSignalsInKeyOrder()
    {
        ExpItem item;
        QStringList log;
        connect(&item, &ExpItem::lengthChanged, [&] { log << QStringLiteral("length"); });
        connect(&item, &ExpItem::commentsChanged, [&] { log << QStringLiteral("comments"); });
        connect(&item, &ExpItem::dtChanged, [&] { log << QStringLiteral("dt"); });
        connect(&item, &BaseItem::valuesChanged, [&] { log << QStringLiteral("values"); });
        // The map is written as length, dt, comments, but a QVariantMap iterates its keys sorted,
        // so the signals arrive as comments, dt, length.
        item.setValues({ { "length", 5 }, { "dt", 7 }, { "comments", QStringLiteral("x") } });
        QCOMPARE(log, QStringList({ "comments", "dt", "length", "values" }));
    }

    // JSON numbers arrive as doubles; an enumeration takes them as ints, a QVariant property
    // takes any value unconverted.
    void jsonNumbersAndVariants()
    {
        ExpItem exp;
        // Numbers in a QJsonObject become doubles in the variant; id 7 must still land as an int
        // and exptype 2 as the enumeration value.
        exp.fromJson(QJsonObject { { "id", 7 }, { "exptype", 2 }, { "downloading", true } });
        QCOMPARE(exp.id(), 7);
        QCOMPARE(exp.exptype(), ExperimentTypes::FULL_SCAN);
        QVERIFY(exp.downloading());

        Probe probe;
        const QVariantMap nested { { "a", 1 } };
        // setObjectProperties stores the nested map unconverted in the QVariant property.
        setObjectProperties({ { "anything", nested } }, &probe);
        QCOMPARE(probe.anything(), QVariant(nested));
    }

    // Properties come in declaration order, base class first. A property named "values" is left
    // out of the listing, but Probe's "Values" stays, so the exclusion compares names
    // case-sensitively.
    void exclusionIsCaseSensitive()
    {
        Probe probe;
        const QVector<QByteArray> names = probe.propertyNames();
        QCOMPARE(names, QVector<QByteArray>({ "id", "readOnly", "anything", "Values" }));
        QVERIFY(probe.values().contains(QStringLiteral("Values")));
        QVERIFY(!probe.values().contains(QStringLiteral("values")));
    }

    // ExpItem lists 9 properties. An index below 0 or equal to the count gives an invalid
    // QVariant, while the last index gives that property's value, 0 on a fresh item.
    void propertyValueOutOfRange()
    {
        ExpItem item;
        const int count = item.propertyNames().size();
        QCOMPARE(count, 9);
        QVERIFY(!item.propertyValue(-1).isValid());
        QVERIFY(!item.propertyValue(count).isValid());
        QCOMPARE(item.propertyValue(count - 1), QVariant(0));
    }

    // diffValues returns the entries of other that differ from current. Values equal once compared
    // as text count as equal, such as 5 and 5.0, or a date and its ISO text. A key missing from
    // current whose value is an empty string is not reported, and neither is a nested map.
    void diffValues_data()
    {
        QTest::addColumn<QVariantMap>("current");
        QTest::addColumn<QVariantMap>("other");
        QTest::addColumn<QVariantMap>("expected");
        const QVariantMap five { { "a", 5 } };
        QTest::newRow("equal as text")
            << five << QVariantMap { { "a", 5.0 }, { "b", QString() } } << QVariantMap();
        QTest::newRow("changed and new")
            << five << QVariantMap { { "a", 6 }, { "b", QStringLiteral("x") } }
            << QVariantMap { { "a", 6 }, { "b", QStringLiteral("x") } };
        QTest::newRow("date and its text")
            << QVariantMap { { "d", QDate(1990, 5, 1) } }
            << QVariantMap { { "d", QStringLiteral("1990-05-01") } } << QVariantMap();
        QTest::newRow("nested map never changes")
            << five << QVariantMap { { "m", QVariantMap { { "x", 1 } } } } << QVariantMap();
    }
    void diffValues()
    {
        QFETCH(QVariantMap, current);
        QFETCH(QVariantMap, other);
        QFETCH(QVariantMap, expected);
        // The leading :: picks the free function rather than this slot of the same name.
        const QVariantMap result = ::diffValues(current, other);
        QCOMPARE(result, expected);
        // The values keep the type the other map had.
        for (auto it = result.cbegin(); it != result.cend(); ++it)
            QCOMPARE(it.value().userType(), other.value(it.key()).userType());
    }

    void objectPropertyValuesSkipExcluded()
    {
        // A plain QObject has only objectName as a property, so that is all objectPropertyValues
        // can list.
        QObject object;
        object.setObjectName(QStringLiteral("n"));
        QCOMPARE(objectPropertyValues(&object, {}),
                 (QVariantMap { { "objectName", QStringLiteral("n") } }));
        // Naming objectName in the exclusion list leaves nothing; the lower-case "objectname"
        // below excludes nothing, so the match is exact.
        QVERIFY(objectPropertyValues(&object, { QStringLiteral("objectName") }).isEmpty());
        QVERIFY(objectPropertyNames(&object, { QStringLiteral("objectname") }).size() == 1);
    }
};

QTEST_MAIN(tst_BaseItem)
#include "tst_baseitem.moc"
