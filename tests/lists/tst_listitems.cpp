/*
 * Tests the list item classes on their own, without a model: how they read JSON, write it back,
 * compare values and signal changes. CardItem and LastExpItem must parse birthdays the same way,
 * and LabelItem must round-trip colours given as signed or unsigned ARGB numbers. CompareItem
 * joins a card and an experiment, and LastExpItem copies its card part into a CardItem. Signal
 * spies and connected lambdas check that each change signal fires only when a value really
 * changes, and in a fixed order.
 */
#include "lists/carditem.h"
#include "lists/compareitem.h"
#include "lists/expitem.h"
#include "lists/labelitem.h"
#include "lists/lastexpitem.h"

#include <QtTest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

class tst_ListItems : public QObject
{
    Q_OBJECT

private slots:
    // Both items start at 2000-01-01, so any unreadable date becomes a null QDate and counts as a
    // change, while an absent key or the same date leaves the value as it was and emits nothing.
    void birthdayFromWire_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<bool>("signalled");
        const QDate before(2000, 1, 1);
        QTest::newRow("leap day") << QJsonObject { { "birthday", "1984-02-29" } }
                                  << QDate(1984, 2, 29) << true;
        QTest::newRow("zeros") << QJsonObject { { "birthday", "0000-00-00" } } << QDate() << true;
        QTest::newRow("empty") << QJsonObject { { "birthday", "" } } << QDate() << true;
        // A date without zero padding is not accepted, so only the full yyyy-MM-dd form is read.
        QTest::newRow("nine characters")
            << QJsonObject { { "birthday", "1984-2-29" } } << QDate() << true;
        QTest::newRow("null") << QJsonObject { { "birthday", QJsonValue::Null } } << QDate()
                              << true;
        QTest::newRow("month 13") << QJsonObject { { "birthday", "1984-13-01" } } << QDate()
                                  << true;
        QTest::newRow("absent") << QJsonObject { { "name", "Ann" } } << before << false;
        QTest::newRow("same date")
            << QJsonObject { { "birthday", "2000-01-01" } } << before << false;
    }
    void birthdayFromWire()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QDate, expected);
        QFETCH(bool, signalled);
        CardItem card;
        LastExpItem last;
        card.setBirthday(QDate(2000, 1, 1));
        last.setBirthday(QDate(2000, 1, 1));
        QSignalSpy cardSpy(&card, &CardItem::birthdayChanged);
        QSignalSpy lastSpy(&last, &LastExpItem::birthdayChanged);
        card.fromJson(json);
        last.fromJson(json);
        QCOMPARE(card.birthday(), expected);
        QCOMPARE(last.birthday(), expected);
        QCOMPARE(cardSpy.count(), signalled ? 1 : 0);
        QCOMPARE(lastSpy.count(), signalled ? 1 : 0);
    }

    // An unknown key is ignored, and a whole fromJson call is expected to emit valuesChanged
    // exactly once.
    void cardFromJsonReadsTheOtherKeys()
    {
        CardItem card;
        QSignalSpy values(&card, &BaseItem::valuesChanged);
        card.fromJson(QJsonObject {
            { "id", 7 }, { "name", "Ann" }, { "sex", 1 }, { "label", 3 }, { "unknown", "x" } });
        QCOMPARE(card.id(), 7);
        QCOMPARE(card.name(), QStringLiteral("Ann"));
        QCOMPARE(card.sex(), 1);
        QCOMPARE(card.label(), 3);
        QCOMPARE(values.count(), 1);
        QVERIFY(card.isValid());
    }

    // A new card writes id -1, empty text fields and a null birthday as an empty string, and it
    // does not count as valid.
    void newCardToJson()
    {
        const QJsonObject expected { { "id", -1 },       { "name", "" },     { "sex", 0 },
                                     { "birthday", "" }, { "comments", "" }, { "label", 0 } };
        QCOMPARE(CardItem().toJson(), expected);
        CardItem card;
        card.setBirthday(QDate(1984, 2, 29));
        QCOMPARE(card.toJson().value("birthday").toString(), QStringLiteral("1984-02-29"));
        QVERIFY(!CardItem().isValid());
    }

    // diff returns only the keys whose values differ from the card's. The text "1990-05-01" equals
    // a QDate of that day, so it gives an empty map. "0000-00-00" is a real difference and comes
    // back as an empty string. A QDate comes back as yyyy-MM-dd text.
    void cardDiffCarriesWireBirthday_data()
    {
        QTest::addColumn<QVariantMap>("other");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("same birthday as text")
            << QVariantMap { { "birthday", "1990-05-01" } } << QVariantMap();
        QTest::newRow("no date") << QVariantMap { { "birthday", "0000-00-00" } }
                                 << QVariantMap { { "birthday", QString() } };
        QTest::newRow("other date")
            << QVariantMap { { "birthday", QDate(1991, 6, 2) }, { "name", "Bo" } }
            << QVariantMap { { "birthday", QStringLiteral("1991-06-02") }, { "name", "Bo" } };
    }
    void cardDiffCarriesWireBirthday()
    {
        QFETCH(QVariantMap, other);
        QFETCH(QVariantMap, expected);
        CardItem card;
        card.setBirthday(QDate(1990, 5, 1));
        const QVariantMap diff = card.diff(other);
        QCOMPARE(diff, expected);
        // Invoked through the meta-object system, as list views do, the card's own diff answers.
        QVariantMap invoked;
        QVERIFY(QMetaObject::invokeMethod(&card, "diff", Q_RETURN_ARG(QVariantMap, invoked),
                                          Q_ARG(QVariantMap, other)));
        QCOMPARE(invoked, expected);
    }

    // The "written" column is the colour as a signed 32-bit ARGB value with full alpha. For
    // example, 16711680 read as red is written back as 0xFFFF0000, that is -65536. The unsigned
    // value 4278255360 (0xFF00FF00) reads as green. Anything missing, textual or beyond the 32-bit
    // range falls back to black, which is written as 0xFF000000, or -16777216.
    void labelColour_data()
    {
        QTest::addColumn<QJsonValue>("wire");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("written");
        QTest::newRow("red") << QJsonValue(16711680) << QColor(255, 0, 0) << -65536;
        QTest::newRow("red written back") << QJsonValue(-65536) << QColor(255, 0, 0) << -65536;
        QTest::newRow("unsigned ARGB")
            << QJsonValue(4278255360.0) << QColor(0, 255, 0) << int(0xFF00FF00);
        QTest::newRow("missing is black")
            << QJsonValue(QJsonValue::Undefined) << QColor(0, 0, 0) << -16777216;
        QTest::newRow("text is black") << QJsonValue("#ff0000") << QColor(0, 0, 0) << -16777216;
        QTest::newRow("huge is black") << QJsonValue(1e300) << QColor(0, 0, 0) << -16777216;
    }
    void labelColour()
    {
        QFETCH(QJsonValue, wire);
        QFETCH(QColor, colour);
        QFETCH(int, written);
        LabelItem label;
        QJsonObject json { { "id", 4 }, { "name", "Urgent" } };
        // The "missing" row leaves the key out altogether rather than setting it to null.
        if (!wire.isUndefined())
            json.insert("color", wire);
        label.fromJson(json);
        QCOMPARE(label.color(), colour);
        QCOMPARE(label.name(), QStringLiteral("Urgent"));
        const QJsonObject out = label.toJson();
        QCOMPARE(out.value("color").toInt(), written);
        QCOMPARE(out.value("id").toInt(), 4);
        // What is written reads back as the same colour, without a change signal.
        QSignalSpy spy(&label, &LabelItem::colorChanged);
        label.fromJson(out);
        QCOMPARE(label.color(), colour);
        QCOMPARE(spy.count(), 0);
    }

    // Only the id (written as "expid"), comments and expdata are written; dt, label and cardid are
    // left out for both item types.
    void expToJsonHasThreeKeys()
    {
        ExpItem exp;
        exp.setValues(
            { { "id", 15 }, { "comments", "c" }, { "expdata", "d" }, { "dt", 9 }, { "label", 2 } });
        const QJsonObject expected { { "expid", 15 }, { "comments", "c" }, { "expdata", "d" } };
        QCOMPARE(exp.toJson(), expected);
        LastExpItem last;
        last.setValues({ { "id", 15 }, { "comments", "c" }, { "expdata", "d" }, { "cardid", 3 } });
        QCOMPARE(last.toJson(), expected);
    }

    // These orders fix the signal order checked in compareAssign. LastExpItem lists its experiment
    // properties first and its card properties after them.
    void propertyOrder()
    {
        QCOMPARE(LastExpItem().propertyNames(),
                 QVector<QByteArray>({ "id", "exptype", "dt", "length", "comments", "expdata",
                                       "label", "downloading", "downloadprogress", "cardid", "name",
                                       "sex", "birthday" }));
        QCOMPARE(CompareItem().propertyNames(),
                 QVector<QByteArray>(
                     { "id", "sex", "dt", "length", "type", "comments", "birthday", "name" }));
        QCOMPARE(LabelItem().propertyNames(), QVector<QByteArray>({ "id", "name", "color" }));
    }

    void compareAssign()
    {
        auto card = QSharedPointer<CardItem>::create();
        card->setValues(
            { { "id", 3 }, { "name", "Ann" }, { "sex", 1 }, { "birthday", QDate(1984, 2, 29) } });
        auto exp = QSharedPointer<ExpItem>::create();
        exp->setValues({ { "id", 15 },
                         { "exptype", int(ExperimentTypes::FULL_SCAN) },
                         { "dt", 1000 },
                         { "length", 90 },
                         { "comments", "c" } });

        // With sex preset to the card's value, its signal must not fire; the other seven are
        // expected in CompareItem's property order.
        CompareItem item;
        item.setSex(1); // already equal: no signal for it
        QStringList log;
        const auto record = [&](const char *name) { return [&log, name] { log << name; }; };
        connect(&item, &CompareItem::idChanged, record("id"));
        connect(&item, &CompareItem::typeChanged, record("type"));
        connect(&item, &CompareItem::dtChanged, record("dt"));
        connect(&item, &CompareItem::lengthChanged, record("length"));
        connect(&item, &CompareItem::commentsChanged, record("comments"));
        connect(&item, &CompareItem::sexChanged, record("sex"));
        connect(&item, &CompareItem::birthdayChanged, record("birthday"));
        connect(&item, &CompareItem::nameChanged, record("name"));
        item.assign(card, exp);
        QCOMPARE(log,
                 QStringList({ "id", "type", "dt", "length", "comments", "birthday", "name" }));
        // The id comes from the experiment (15), not from the card (3).
        QCOMPARE(item.id(), 15);
        QCOMPARE(item.type(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(item.name(), QStringLiteral("Ann"));

        log.clear();
        item.assign(card, exp);
        QVERIFY(log.isEmpty());
        // A missing half changes nothing instead of crashing.
        item.assign(QSharedPointer<CardItem>(), QSharedPointer<ExpItem>());
        QVERIFY(log.isEmpty());
    }

    void fillCardItem()
    {
        // Its cardid of 3 is expected to become the card's id.
        LastExpItem last;
        last.setValues({ { "id", 15 },
                         { "cardid", 3 },
                         { "name", "Ann" },
                         { "sex", 2 },
                         { "birthday", QDate(1984, 2, 29) } });
        auto card = QSharedPointer<CardItem>::create();
        // A label of 5 is set first, so that the copy resetting it to 0 can be seen as a signal.
        card->setLabel(5);
        QSignalSpy label(card.data(), &CardItem::labelChanged);
        QSignalSpy id(card.data(), &CardItem::idChanged);
        last.fillCardItem(card);
        QCOMPARE(label.count(), 1);
        QCOMPARE(id.count(), 1);
        QCOMPARE(card->label(), 0);
        QCOMPARE(card->id(), 3);
        QCOMPARE(card->name(), QStringLiteral("Ann"));
        QCOMPARE(card->sex(), 2);
        QCOMPARE(card->birthday(), QDate(1984, 2, 29));
        QSharedPointer<CardItem> none;
        // Passing a null pointer must not crash, and the pointer stays null.
        last.fillCardItem(none);
        QVERIFY(none.isNull());
    }
};

QTEST_MAIN(tst_ListItems)
#include "tst_listitems.moc"
