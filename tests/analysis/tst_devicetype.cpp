/*
 * Tests DeviceType, a value that wraps the Type enum, and DeviceInfo, a QObject that holds a
 * DeviceType and exposes it through Qt properties and a deviceChanged signal. A table row for each
 * enum index checks three things: the stored name, the third-generation and LX2 flags, and that
 * parsing the name back gives the same type through both the byte-array and C-string forms of
 * setName. Other slots check that parsing is exact, stops at an embedded NUL and maps anything
 * unmatched to UNKNOWN, that values outside the table are named UNKNOWN, and that DeviceInfo
 * signals once for each real change.
 */
#include "analysis/deviceinfo.h"
#include "analysis/devicetype.h"

#include <QtTest>


class tst_DeviceType : public QObject
{
    Q_OBJECT

private slots:
    void freshValueIsUnknown()
    {
        DeviceType type;
        QCOMPARE(type.type(), DeviceType::UNKNOWN);
        QCOMPARE(type.name(), QByteArray("UNKNOWN"));
        // The type is moved away from the default first, so the next check shows that clear()
        // resets the value and does not merely leave the default in place.
        type.set(DeviceType::ZETT);
        type.clear();
        QCOMPARE(type.type(), DeviceType::UNKNOWN);
    }

    void table_data()
    {
        QTest::addColumn<DeviceType::Type>("type");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("thirdGeneration");
        QTest::addColumn<bool>("lx2");
        // Rows follow the enum index from 0 to 7; thirdGeneration holds from LUMIVEX3 on and lx2
        // from LUMIVEX2 on, so LUMIVEX2 is the only LX2 type that is not third generation.
        QTest::newRow("0") << DeviceType::UNKNOWN << QByteArray("UNKNOWN") << false << false;
        QTest::newRow("1") << DeviceType::LUMIVEX << QByteArray("LUMIVEX") << false << false;
        QTest::newRow("2") << DeviceType::LUMIVEX2 << QByteArray("LUMIVEX2") << false << true;
        QTest::newRow("3") << DeviceType::LUMIVEX3 << QByteArray("LUMIVEX3") << true << true;
        QTest::newRow("4") << DeviceType::EMULATOR << QByteArray("EMULATOR") << true << true;
        QTest::newRow("5") << DeviceType::CORVANE << QByteArray("CORVANE") << true << true;
        QTest::newRow("6") << DeviceType::ZETT << QByteArray("ZETT") << true << true;
        QTest::newRow("7") << DeviceType::RUNA << QByteArray("RUNA") << true << true;
    }

    // Index order and names are what files store: both must stay as they are.
    void table()
    {
        QFETCH(DeviceType::Type, type);
        QFETCH(QByteArray, name);
        QFETCH(bool, thirdGeneration);
        QFETCH(bool, lx2);

        const DeviceType value(type);
        QCOMPARE(value.name(), name);
        QCOMPARE(value.isThirdGeneration(), thirdGeneration);

        // Parsing starts from ZETT, so the UNKNOWN row can only pass if setName actively stores
        // UNKNOWN rather than leaving the earlier value.
        DeviceType parsed(DeviceType::ZETT);
        parsed.setName(value.name());
        QCOMPARE(parsed.type(), type);
        // The value is reset to a second, different type before the C-string form, so in each row
        // at least one of the two parses starts from a type other than the expected one.
        parsed.set(DeviceType::RUNA);
        parsed.setName(name.constData());
        QCOMPARE(parsed.type(), type);

        // DeviceInfo must report the same name, widened from Latin-1 to QString, and the same LX2
        // flag as the wrapped type; isUnknown holds only for index 0.
        DeviceInfo info;
        info.setType(type);
        QCOMPARE(info.name(), QString::fromLatin1(name));
        QCOMPARE(info.isLX2(), lx2);
        QCOMPARE(info.isUnknown(), type == DeviceType::UNKNOWN);
        // Reading by property name goes through the meta-object, so this checks the property
        // declarations as well as the getters.
        QCOMPARE(info.property("name").toString(), QString::fromLatin1(name));
        QCOMPARE(info.property("isLX2").toBool(), lx2);
    }

    void unmatchedNames_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Each text is close to a real name but must not match: matching is case sensitive, trims
        // nothing, and accepts neither a prefix nor an extension of a name.
        QTest::newRow("lower case") << QByteArray("lumivex");
        QTest::newRow("trailing blank") << QByteArray("LUMIVEX ");
        QTest::newRow("trailing line feed") << QByteArray("LUMIVEX\n");
        QTest::newRow("leading blank") << QByteArray(" ZETT");
        QTest::newRow("prefix of a name") << QByteArray("LUMIVEX3X");
        QTest::newRow("part of a name") << QByteArray("LUMI");
        QTest::newRow("empty") << QByteArray("");
    }

    void unmatchedNames()
    {
        QFETCH(QByteArray, text);
        // The value starts from a real type, so an unmatched name must reset it to UNKNOWN rather
        // than keep the old type.
        DeviceType type(DeviceType::CORVANE);
        type.setName(text);
        QCOMPARE(type.type(), DeviceType::UNKNOWN);
        type.set(DeviceType::CORVANE);
        type.setName(text.constData());
        QCOMPARE(type.type(), DeviceType::UNKNOWN);
    }

    void nameEndsAtNul()
    {
        DeviceType type;
        // The length 12 keeps the bytes after the embedded NUL in the array; matching stops at the
        // NUL, so only "RUNA" is compared.
        type.setName(QByteArray("RUNA\0garbage", 12));
        QCOMPARE(type.type(), DeviceType::RUNA);
    }

    void valueOutsideTableIsNamedUnknown()
    {
        // The value 8 is one past the last table row and -1 is one before the first; both are
        // named UNKNOWN instead of reading outside the name table.
        const DeviceType type(static_cast<DeviceType::Type>(8));
        QCOMPARE(type.name(), QByteArray("UNKNOWN"));
        const DeviceType negative(static_cast<DeviceType::Type>(-1));
        QCOMPARE(negative.name(), QByteArray("UNKNOWN"));
    }

    void freshInfo()
    {
        QObject owner;
        // The heap object is owned by its Qt parent and is deleted with owner when the slot
        // returns.
        auto *info = new DeviceInfo(&owner);
        QCOMPARE(info->parent(), &owner);
        QVERIFY(info->isUnknown());
        QVERIFY(!info->isLX2());
        QCOMPARE(info->name(), QStringLiteral("UNKNOWN"));
        QCOMPARE(QString::fromLatin1(info->metaObject()->className()), QStringLiteral("DeviceInfo"));
    }

    void oneSignalPerChange()
    {
        DeviceInfo info;
        QSignalSpy spy(&info, &DeviceInfo::deviceChanged);
        // Setting the value already held emits nothing, so the spy stays at 0 here and at 1 after
        // the repeated EMULATOR.
        info.setType(DeviceType::UNKNOWN);
        QCOMPARE(spy.count(), 0);
        info.setType(DeviceType::EMULATOR);
        QCOMPARE(spy.count(), 1);
        info.setType(DeviceType::EMULATOR);
        QCOMPARE(spy.count(), 1);
        // A write through the "type" property counts as a change just as setType does, and
        // setProperty returns true because the property exists and accepts the value.
        QVERIFY(info.setProperty("type", QVariant::fromValue(DeviceType::RUNA)));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(info.type(), DeviceType::RUNA);
        QCOMPARE(info.property("type").value<DeviceType::Type>(), DeviceType::RUNA);
    }
};

QTEST_GUILESS_MAIN(tst_DeviceType)
#include "tst_devicetype.moc"
