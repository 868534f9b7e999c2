/*
 * Tests DeviceParameter as a value holder: a fresh object is empty with no limits, each setter
 * emits its change signal only when the stored value actually differs, setAttributes emits the
 * signals of the fields it changes in a fixed order, and toString renders name, value type, value
 * and, when both are set, the limits.
 */
#include "device/deviceparameter.h"

#include <QtTest>

class tst_DeviceParameter : public QObject
{
    Q_OBJECT

private slots:
    void freshParameter()
    {
        QObject owner;
        auto *parameter = new DeviceParameter(&owner);
        QCOMPARE(parameter->parent(), &owner);
        QVERIFY(parameter->name().isEmpty());
        QVERIFY(parameter->description().isEmpty());
        QVERIFY(parameter->value().isNull());
        QVERIFY(parameter->min().isNull());
        QVERIFY(parameter->max().isNull());
        QVERIFY(!parameter->hasLimits());
    }

    void settersNotifyOnlyChanges()
    {
        DeviceParameter parameter;
        QSignalSpy value(&parameter, &DeviceParameter::valueChanged);
        QSignalSpy type(&parameter, &DeviceParameter::typeChanged);
        QSignalSpy readOnly(&parameter, &DeviceParameter::readOnlyChanged);
        parameter.setValue(0); // null to 0 is a change
        parameter.setValue(0);
        parameter.setValue(500); // setters never clamp
        parameter.setType(DeviceParameter::Float);
        parameter.setType(DeviceParameter::Float);
        parameter.setReadOnly(false);
        // Two value signals: null to 0, then 0 to 500; the repeated Float and the unchanged
        // default readOnly add none.
        QCOMPARE(value.count(), 2);
        QCOMPARE(type.count(), 1);
        QCOMPARE(readOnly.count(), 0);
        QCOMPARE(parameter.value(), QVariant(500));
    }

    void setAttributesInOrder()
    {
        DeviceParameter parameter;
        // min is already 0, so the first setAttributes call must not emit minChanged.
        parameter.setMin(0);
        QStringList order;
        connect(&parameter, &DeviceParameter::descriptionChanged, this,
                [&order] { order << "description"; });
        connect(&parameter, &DeviceParameter::minChanged, this, [&order] { order << "min"; });
        connect(&parameter, &DeviceParameter::maxChanged, this, [&order] { order << "max"; });
        connect(&parameter, &DeviceParameter::readOnlyChanged, this,
                [&order] { order << "readOnly"; });
        parameter.setAttributes(QStringLiteral("Gain"), 0, 255, true);
        // Signals follow the order description, min, max, readOnly, skipping fields that don't
        // change.
        QCOMPARE(order, (QStringList { "description", "max", "readOnly" }));
        QCOMPARE(parameter.max(), QVariant(255));
        order.clear();
        parameter.setAttributes(QStringLiteral("Gain"), 1, 255, false);
        // Only min and readOnly differ on the second call; the same description and max stay
        // silent.
        QCOMPARE(order, (QStringList { "min", "readOnly" }));
    }

    void text_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QString>("expected");
        QTest::newRow("limits") << QVariant(300) << QVariant(0) << QVariant(500)
                                << "hi_volt (int): 300 (0, 500)";
        QTest::newRow("no limits") << QVariant(300) << QVariant() << QVariant()
                                   << "hi_volt (int): 300";
        // Limits appear only when both min and max are set.
        QTest::newRow("one limit only") << QVariant(300) << QVariant(0) << QVariant()
                                        << "hi_volt (int): 300";
        // The type name comes from the QVariant, and whole doubles print without a fraction: 0.0
        // and 10.0 become 0 and 10.
        QTest::newRow("real") << QVariant(2.5) << QVariant(0.0) << QVariant(10.0)
                              << "hi_volt (double): 2.5 (0, 10)";
        QTest::newRow("text") << QVariant(QStringLiteral("v1.2")) << QVariant() << QVariant()
                              << "hi_volt (QString): v1.2";
    }

    void text()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(QString, expected);
        DeviceParameter parameter;
        parameter.setName(QStringLiteral("hi_volt"));
        parameter.setValue(value);
        parameter.setMin(min);
        parameter.setMax(max);
        QCOMPARE(parameter.toString(), expected);
    }
};

QTEST_GUILESS_MAIN(tst_DeviceParameter)
#include "tst_deviceparameter.moc"
