/*
 * Tests the LVD tree: the three leaf classes and their conversions; LVDNode getters with defaults
 * and with alternative "W" names; pipe-separated lists; dates; replacement by name; stored order;
 * deep cloning; and LVDDocument slash paths and JSON export. Each leaf class keeps its own type
 * whichever setter is used, and converts when it is read. A node keeps leaves and child nodes in
 * separate name spaces.
 */
#include "data/lvddocument.h"
#include "data/lvddoubleitem.h"
#include "data/lvdintitem.h"
#include "data/lvdnode.h"
#include "data/lvdstringitem.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

// Registers the vector types so they can be used as QTest data columns.
Q_DECLARE_METATYPE(QVector<int>)
Q_DECLARE_METATYPE(QVector<double>)
Q_DECLARE_METATYPE(QVector<QPoint>)

class tst_LVDTree : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<double>("asDouble");
        QTest::addColumn<QString>("asString");

        // Each row parses the value text with fromString into a leaf of the given kind, then reads
        // it back as int, double and string.
        QTest::newRow("int") << "int"
                             << "42" << 42 << 42.0 << "42";
        QTest::newRow("negative int") << "int"
                                      << "-7" << -7 << -7.0 << "-7";
        // Doubles print with ten decimals and convert to int by truncation toward zero, so -2.7
        // gives -2.
        QTest::newRow("double 2.5") << "double"
                                    << "2.5" << 2 << 2.5 << "2.5000000000";
        QTest::newRow("double -2.7 truncates") << "double"
                                               << "-2.7" << -2 << -2.7 << "-2.7000000000";
        // Doubles out of range clamp to the int limits instead of overflowing.
        QTest::newRow("double beyond int")
            << "double"
            << "1e12" << 2147483647 << 1e12 << "1000000000000.0000000000";
        QTest::newRow("double below int")
            << "double"
            << "-1e12" << int(-2147483648LL) << -1e12 << "-1000000000000.0000000000";
        // NaN gives int 0 and prints as "nan".
        QTest::newRow("double nan") << "double"
                                    << "nan" << 0 << qQNaN() << "nan";
        // String leaves parse numbers when read; text that is not a number gives 0.
        QTest::newRow("text abc") << "string"
                                  << "abc" << 0 << 0.0 << "abc";
        QTest::newRow("text number") << "string"
                                     << "12" << 12 << 12.0 << "12";
        // "0.25" converts to a double but not to an int, so the int is 0 rather than a truncated
        // value.
        QTest::newRow("text real") << "string"
                                   << "0.25" << 0 << 0.25 << "0.25";
    }
    void conversions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(int, asInt);
        QFETCH(double, asDouble);
        QFETCH(QString, asString);

        std::unique_ptr<LVDItem> item;
        if (kind == QLatin1String("int"))
            item = std::make_unique<LVDIntItem>();
        else if (kind == QLatin1String("double"))
            item = std::make_unique<LVDDoubleItem>();
        else
            item = std::make_unique<LVDStringItem>();
        item->fromString(value);

        QCOMPARE(item->toInt(), asInt);
        // NaN never compares equal, so it is checked with qIsNaN.
        if (qIsNaN(asDouble))
            QVERIFY(qIsNaN(item->toDouble()));
        else
            QCOMPARE(item->toDouble(), asDouble);
        QCOMPARE(item->toString(), asString);

        const std::unique_ptr<LVDItem> copy(item->clone());
        QCOMPARE(copy->toString(), asString);
        // Comparing through references makes typeid report the dynamic type, so the clone must be
        // of the same leaf class.
        const LVDItem &copied = *copy;
        const LVDItem &original = *item;
        QCOMPARE(typeid(copied).name(), typeid(original).name());
    }

    void settersKeepTheLeafClass()
    {
        // A string leaf stores a double with fifteen decimals, 0.1 as "0.100000000000000", and
        // still reports a QString variant.
        LVDStringItem text;
        text.setDouble(0.1);
        QCOMPARE(text.toString(), QStringLiteral("0.100000000000000"));
        QCOMPARE(text.toVariant().userType(), int(QMetaType::QString));
        text.setInt(-5);
        QCOMPARE(text.toString(), QStringLiteral("-5"));

        LVDIntItem integer;
        // An int leaf truncates toward zero, turning -3.9 into -3.
        integer.setDouble(-3.9);
        QCOMPARE(integer.toInt(), -3);
        integer.setDouble(1e300); // held at the int range, never undefined
        QCOMPARE(integer.toInt(), 2147483647);
        QCOMPARE(integer.toVariant().userType(), int(QMetaType::Int));
        // Text that cannot be parsed stores 0.
        integer.fromString(QStringLiteral("abc"));
        QCOMPARE(integer.toInt(), 0);

        LVDDoubleItem real;
        // A double leaf prints an int with ten decimals.
        real.setInt(3);
        QCOMPARE(real.toString(), QStringLiteral("3.0000000000"));
        QCOMPARE(real.toVariant().userType(), int(QMetaType::Double));
    }

    void gettersWithDefaults()
    {
        LVDNode node;
        node.setString(QStringLiteral("text"), QStringLiteral("abc"));
        node.setDouble(QStringLiteral("real"), 2.5);
        node.setInt(QStringLiteral("one"), 1);
        node.setInt(QStringLiteral("zero"), 0);

        // A leaf that does not convert gives 0, not the default.
        QCOMPARE(node.getInt(QStringLiteral("text"), 7), 0);
        QCOMPARE(node.getDouble(QStringLiteral("text"), 1.5), 0.0);
        // A missing leaf gives the default.
        QCOMPARE(node.getInt(QStringLiteral("missing"), 7), 7);
        QCOMPARE(node.getDouble(QStringLiteral("missing"), 1.5), 1.5);
        QCOMPARE(node.getString(QStringLiteral("missing"), QStringLiteral("d")),
                 QStringLiteral("d"));
        // A double leaf read as a string has ten decimals; read as an int it truncates 2.5 to 2.
        QCOMPARE(node.getString(QStringLiteral("real")), QStringLiteral("2.5000000000"));
        QCOMPARE(node.getInt(QStringLiteral("real")), 2);

        // getBool is true for a nonzero leaf and false for zero.
        QVERIFY(node.getBool(QStringLiteral("one"), 1));
        QVERIFY(!node.getBool(QStringLiteral("zero"), 1));
        QVERIFY(!node.getBool(QStringLiteral("missing"), 1));
        QVERIFY(node.getBool(QStringLiteral("missing"), 0));
    }

    void alternativeLeaves()
    {
        LVDNode node;
        node.setDouble(QStringLiteral("Energy"), 1.0);
        // With the flag set, the W name is taken when present and the plain name otherwise. With
        // the flag clear, only the plain name is read. With neither leaf present, the default
        // comes back.
        QCOMPARE(node.getDoubleAlt("Energy", "EnergyW", true, -1),
                 1.0); // falls back to the plain leaf
        node.setDouble(QStringLiteral("EnergyW"), 2.0);
        QCOMPARE(node.getDoubleAlt("Energy", "EnergyW", true, -1), 2.0);
        QCOMPARE(node.getDoubleAlt("Energy", "EnergyW", false, -1), 1.0);
        QCOMPARE(node.getDoubleAlt("Missing", "MissingW", true, -1), -1.0);

        node.setDouble(QStringLiteral("CountW"), 4.7);
        // getIntAlt truncates 4.7 to 4. With the flag clear the plain Count leaf is missing, so
        // the default 9 comes back.
        QCOMPARE(node.getIntAlt("Count", "CountW", true, 9), 4.0);
        QCOMPARE(node.getIntAlt("Count", "CountW", false, 9), 9.0);
        node.setString(QStringLiteral("NameW3"), QStringLiteral("Liver"));
        QCOMPARE(node.getStringAlt("Name3", "NameW3", true, "3"), QStringLiteral("Liver"));
        // With the flag clear, Name3 is missing, so the default "3" comes back even though NameW3
        // exists.
        QCOMPARE(node.getStringAlt("Name3", "NameW3", false, "3"), QStringLiteral("3"));

        LVDNode *plain = node.addChild(QStringLiteral("organs"));
        // childNode makes the same choice between child nodes; the one-name form gives nullptr for
        // a missing child.
        QCOMPARE(node.childNode("organs", "organsW", true), plain);
        LVDNode *variant = node.addChild(QStringLiteral("organsW"));
        QCOMPARE(node.childNode("organs", "organsW", true), variant);
        QCOMPARE(node.childNode("organs", "organsW", false), plain);
        QCOMPARE(node.childNode("none"), nullptr);
    }

    // Rows for the list getters. Each reads a leaf split at '|' and stops after maxCount numbers.
    void lists_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<QVector<int>>("ints");
        QTest::addColumn<QVector<double>>("doubles");
        QTest::addColumn<QVector<QPoint>>("points");

        // A missing leaf gives a single zero for ints and for doubles, but no points.
        QTest::newRow("missing") << false << QString() << 10 << QVector<int> { 0 }
                                 << QVector<double> { 0 } << QVector<QPoint> {};
        // An empty part reads as 0 and keeps its place.
        QTest::newRow("empty part kept")
            << true << "1||3" << 10 << QVector<int> { 1, 0, 3 } << QVector<double> { 1, 0, 3 }
            << QVector<QPoint> { { 1, 0 } };
        // The cap counts numbers, not points, so a cap of 2 makes one point.
        QTest::newRow("limit") << true << "1|2|3" << 2 << QVector<int> { 1, 2 }
                               << QVector<double> { 1, 2 } << QVector<QPoint> { { 1, 2 } };
        // Points pair consecutive numbers; a last number with no partner is dropped.
        QTest::newRow("odd count drops last")
            << true << "1|2|3" << 10 << QVector<int> { 1, 2, 3 } << QVector<double> { 1, 2, 3 }
            << QVector<QPoint> { { 1, 2 } };
        // Parts that cannot be parsed read as 0, and the int list also gives 0 for "0.5".
        QTest::newRow("reals") << true << "0.5|x|-2" << 10 << QVector<int> { 0, 0, -2 }
                               << QVector<double> { 0.5, 0, -2 } << QVector<QPoint> { { 0, 0 } };
        QTest::newRow("zero limit")
            << true << "1|2" << 0 << QVector<int> {} << QVector<double> {} << QVector<QPoint> {};
        // A cap of the largest int reads every part without overflowing.
        QTest::newRow("huge limit")
            << true << "4|5|6|7" << std::numeric_limits<int>::max() << QVector<int> { 4, 5, 6, 7 }
            << QVector<double> { 4, 5, 6, 7 } << QVector<QPoint> { { 4, 5 }, { 6, 7 } };
    }
    void lists()
    {
        QFETCH(bool, present);
        QFETCH(QString, text);
        QFETCH(int, maxCount);
        QFETCH(QVector<int>, ints);
        QFETCH(QVector<double>, doubles);
        QFETCH(QVector<QPoint>, points);

        LVDNode node;
        if (present)
            node.setString(QStringLiteral("list"), text);
        QCOMPARE(node.getIntList(QStringLiteral("list"), maxCount), ints);
        QCOMPARE(node.getDoubleList(QStringLiteral("list"), maxCount), doubles);
        QCOMPARE(node.getPointList(QStringLiteral("list"), maxCount), points);
    }

    void dates()
    {
        LVDNode node;
        // A missing date leaf gives today's date.
        QCOMPARE(node.getDate(QStringLiteral("missing")), QDate::currentDate());
        node.setString(QStringLiteral("bad"), QStringLiteral("2020-13-01"));
        // An out-of-range month yields an invalid date, not the default.
        QVERIFY(!node.getDate(QStringLiteral("bad")).isValid());
        node.setString(QStringLiteral("good"), QStringLiteral("1984-02-29"));
        QCOMPARE(node.getDate(QStringLiteral("good")), QDate(1984, 2, 29));

        // Without zone the clock time is taken as UTC when asked, not converted.
        node.setString(QStringLiteral("plain"), QStringLiteral("2020-03-04T15:07:00"));
        // The second argument asks for a UTC result.
        const QDateTime utc = node.getDateTime(QStringLiteral("plain"), true);
        QCOMPARE(utc.timeSpec(), Qt::UTC);
        QCOMPARE(utc.time(), QTime(15, 7));
        QCOMPARE(node.getDateTime(QStringLiteral("plain"), false).timeSpec(), Qt::LocalTime);

        node.setString(QStringLiteral("zulu"), QStringLiteral("2020-03-04T15:07:00Z"));
        QCOMPARE(node.getDateTime(QStringLiteral("zulu"), true),
                 QDateTime(QDate(2020, 3, 4), QTime(15, 7), Qt::UTC));

        // An explicit offset names the instant; relabelling it would move the time by the offset.
        node.setString(QStringLiteral("offset"), QStringLiteral("2020-03-04T17:07:00+02:00"));
        const QDateTime converted = node.getDateTime(QStringLiteral("offset"), true);
        QCOMPARE(converted.timeSpec(), Qt::UTC);
        // 17:07 at +02:00 is the same instant as 15:07 UTC.
        QCOMPARE(converted, QDateTime(QDate(2020, 3, 4), QTime(15, 7), Qt::UTC));

        // A missing leaf gives the local time now, relabelled UTC when asked.
        const QDateTime local = QDateTime::currentDateTime();
        const QDateTime now = node.getDateTime(QStringLiteral("missing"), true);
        QCOMPARE(now.timeSpec(), Qt::UTC);
        // Compared with the local clock relabelled as UTC; five seconds covers the clock moving on
        // between the two calls.
        QVERIFY(qAbs(now.secsTo(QDateTime(local.date(), local.time(), Qt::UTC))) <= 5);

        node.setString(QStringLiteral("junk"), QStringLiteral("yesterday"));
        // Text that cannot be read gives an invalid date-time, not the current time.
        QVERIFY(!node.getDateTime(QStringLiteral("junk"), true).isValid());
    }

    void repeatedNamesReplace()
    {
        LVDNode node;
        node.setInt(QStringLiteral("x"), 1);
        LVDNode *child = node.addChild(QStringLiteral("x"));
        // Replacing an int leaf with a string leaf of the same name leaves one leaf, of the new
        // class.
        node.setString(QStringLiteral("x"), QStringLiteral("text"));
        QCOMPARE(node.itemCount(), 1);
        QVERIFY(dynamic_cast<LVDStringItem *>(node.item(QStringLiteral("x"))));
        QCOMPARE(node.childNode(QStringLiteral("x")), child); // the other name space is untouched

        child->setInt(QStringLiteral("inside"), 5);
        // Adding a child with a name already in use puts a new, empty node in its place: there is
        // still one child, and it lacks the "inside" leaf.
        LVDNode *second = node.addChild(QStringLiteral("x"));
        QCOMPARE(node.childCount(), 1);
        QCOMPARE(node.childNode(QStringLiteral("x")), second);
        QCOMPARE(second->itemCount(), 0);
    }

    void storedOrderIsKept()
    {
        LVDNode node;
        node.setInt(QStringLiteral("b"), 1);
        node.setInt(QStringLiteral("a"), 2);
        node.setInt(QStringLiteral("c"), 3);
        node.setDouble(QStringLiteral("a"), 4.0); // a replacement keeps its place
        // New names go at the end, in the order they were set.
        QCOMPARE(node.itemName(0), QStringLiteral("b"));
        QCOMPARE(node.itemName(1), QStringLiteral("a"));
        QCOMPARE(node.itemAt(1)->toDouble(), 4.0);
        QCOMPARE(node.itemName(2), QStringLiteral("c"));
    }

    void cloneIsDeep()
    {
        LVDNode node;
        node.addChild(QStringLiteral("a"))
            ->addChild(QStringLiteral("b"))
            ->setInt(QStringLiteral("v"), 3);
        node.setString(QStringLiteral("s"), QStringLiteral("t"));
        // Changing the original after the clone must leave the copy's nested value at 3.
        const std::unique_ptr<LVDNode> copy(node.clone());
        node.childNode(QStringLiteral("a"))
            ->childNode(QStringLiteral("b"))
            ->setInt(QStringLiteral("v"), 4);
        QCOMPARE(copy->childNode(QStringLiteral("a"))
                     ->childNode(QStringLiteral("b"))
                     ->getInt(QStringLiteral("v")),
                 3);
        QCOMPARE(copy->getString(QStringLiteral("s")), QStringLiteral("t"));
    }

    void paths()
    {
        LVDDocument document;
        // An empty path and "/" both mean the top node; findNode returns nullptr for a missing
        // path instead of creating it.
        QCOMPARE(document.findNode(QString()), document.topNode());
        QCOMPARE(document.findNode(QStringLiteral("/")), document.topNode());
        QCOMPARE(document.findNode(QStringLiteral("lumivex/energy")), nullptr);

        // node() creates the missing nodes along the path and returns the same node on later
        // calls.
        LVDNode *created = document.node(QStringLiteral("lumivex/energy"));
        QVERIFY(created);
        QCOMPARE(document.node(QStringLiteral("lumivex/energy")), created);
        // Leading, repeated and trailing slashes are ignored.
        QCOMPARE(document.findNode(QStringLiteral("//lumivex///energy/")), created);
        QCOMPARE(document.topNode()
                     ->childNode(QStringLiteral("lumivex"))
                     ->childNode(QStringLiteral("energy")),
                 created);

        created->setString(QStringLiteral("name"), QStringLiteral("value"));
        QCOMPARE(document.getString(QStringLiteral("lumivex/energy"), QStringLiteral("name")),
                 QStringLiteral("value"));
        // A path with no node gives the default.
        QCOMPARE(document.getString(QStringLiteral("lumivex/none"), QStringLiteral("name"),
                                    QStringLiteral("d")),
                 QStringLiteral("d"));

        created->setString(QStringLiteral("t"), QStringLiteral("2020-01-02T03:04:05Z"));
        QCOMPARE(document.getDateTime(QStringLiteral("lumivex/energy"), QStringLiteral("t"), true),
                 QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC));
        // Even when there is no node, the result is labelled UTC when that is asked for.
        QCOMPARE(document.getDateTime(QStringLiteral("lumivex/none"), QStringLiteral("t"), true)
                     .timeSpec(),
                 Qt::UTC);
    }

    void json()
    {
        LVDDocument document;
        LVDNode *node = document.node(QStringLiteral("lumivex/energy"));
        node->setInt(QStringLiteral("i"), 3);
        node->setDouble(QStringLiteral("d"), 0.5);
        node->setString(QStringLiteral("s"), QStringLiteral("x"));
        node->setString(QStringLiteral("secret"), QStringLiteral("y"));
        node->addChild(QStringLiteral("inner"))
            ->setString(QStringLiteral("secret"), QStringLiteral("z"));

        // A path with no node gives a null string.
        QVERIFY(document.toJson(QStringLiteral("lumivex/none")).isNull());
        // Names in the exclusion list are left out at every depth.
        const QJsonObject object =
            QJsonDocument::fromJson(
                document.toJson(QStringLiteral("lumivex"), { QStringLiteral("secret") }).toUtf8())
                .object();
        const QJsonObject energy = object.value(QStringLiteral("energy")).toObject();
        // Leaves keep their JSON types: int, double and string.
        QCOMPARE(energy.value(QStringLiteral("i")).toInt(), 3);
        QCOMPARE(energy.value(QStringLiteral("d")).toDouble(), 0.5);
        QCOMPARE(energy.value(QStringLiteral("s")).toString(), QStringLiteral("x"));
        QVERIFY(!energy.contains(QStringLiteral("secret")));
        // The inner node held only the excluded leaf, so it exports as an empty object.
        QVERIFY(energy.value(QStringLiteral("inner")).toObject().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_LVDTree)
#include "tst_lvdtree.moc"
