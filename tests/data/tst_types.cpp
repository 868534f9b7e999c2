/*
 * Tests the FingerType and ExperimentTypes enumerations through Qt's meta-object system. Finger
 * numbers 0 to 9 must map both to display names and to enumerator keys, and other numbers to a
 * null name. The finger names must be looked up through the "FingerType" translation context.
 * Experiment type values must round-trip between key and value, with no key for 7 or 9.
 */
#include "analysis/fingertype.h"
#include "data/experimenttypes.h"

#include <QtTest>
#include <QMetaEnum>
#include <QTranslator>

namespace {

// Translates every FingerType text to "<text>!" so that the lookup through the context is visible.
class MarkingTranslator : public QTranslator
{
public:
    // A null result for any other context makes Qt fall back to the source text, so only
    // FingerType lookups are marked.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "FingerType") == 0)
            return QString::fromLatin1(sourceText) + QLatin1Char('!');
        return QString();
    }
    // It loads no file, so it reports itself as non-empty.
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_Types : public QObject
{
    Q_OBJECT

private slots:
    void fingerName_data()
    {
        QTest::addColumn<int>("finger");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << QByteArray("FINGER_1R") << "Right thumb";
        QTest::newRow("1") << 1 << QByteArray("FINGER_2R") << "Right fore";
        QTest::newRow("2") << 2 << QByteArray("FINGER_3R") << "Right middle";
        QTest::newRow("3") << 3 << QByteArray("FINGER_4R") << "Right ring";
        QTest::newRow("4") << 4 << QByteArray("FINGER_5R") << "Right little";
        QTest::newRow("5") << 5 << QByteArray("FINGER_1L") << "Left thumb";
        QTest::newRow("6") << 6 << QByteArray("FINGER_2L") << "Left fore";
        QTest::newRow("7") << 7 << QByteArray("FINGER_3L") << "Left middle";
        QTest::newRow("8") << 8 << QByteArray("FINGER_4L") << "Left ring";
        QTest::newRow("9") << 9 << QByteArray("FINGER_5L") << "Left little";
        // Numbers outside 0..9 have neither a name nor a key.
        QTest::newRow("10") << 10 << QByteArray() << QString();
        QTest::newRow("-1") << -1 << QByteArray() << QString();
    }
    void fingerName()
    {
        QFETCH(int, finger);
        QFETCH(QByteArray, key);
        QFETCH(QString, name);
        const QString got = FingerType::fingerName(finger);
        QCOMPARE(got, name);
        // Out of range, the name must be a null string, not just an empty one.
        QCOMPARE(got.isNull(), name.isNull());
        const QMetaEnum e = QMetaEnum::fromType<FingerType::Type>();
        // valueToKey gives a null pointer for a value without a key, which compares equal to the
        // empty QByteArray in the data.
        QCOMPARE(QByteArray(e.valueToKey(finger)), key);
    }

    // Exactly the listed values: no enumerator more, none missing, neither is a flag set.
    void enumerationsHoldTheirValuesOnly()
    {
        const QMetaEnum experiment = QMetaEnum::fromType<ExperimentTypes::Type>();
        // Nine keys: −1 through 6, and 8.
        QCOMPARE(experiment.keyCount(), 9);
        QVERIFY(!experiment.isFlag());
        const QMetaEnum finger = QMetaEnum::fromType<FingerType::Type>();
        // Ten keys, one per finger from 0 to 9.
        QCOMPARE(finger.keyCount(), 10);
        QVERIFY(!finger.isFlag());
    }

    void fingerNameIsTranslatedInItsContext()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The marked name proves the text is translated at call time in the "FingerType" context;
        // once the translator is removed, the plain source text comes back.
        QCOMPARE(FingerType::fingerName(5), QStringLiteral("Left thumb!"));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(FingerType::fingerName(5), QStringLiteral("Left thumb"));
    }

    void experimentTypeNames_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("-1") << -1 << QByteArray("UNKNOWN_SCAN");
        QTest::newRow("0") << 0 << QByteArray("KESTRA_SCAN");
        QTest::newRow("1") << 1 << QByteArray("ENVIRONMENT_SCAN");
        QTest::newRow("2") << 2 << QByteArray("FULL_SCAN");
        QTest::newRow("3") << 3 << QByteArray("CALIBRATION_SCAN");
        QTest::newRow("4") << 4 << QByteArray("STRESSTEST_SCAN");
        QTest::newRow("5") << 5 << QByteArray("BA_SCAN");
        QTest::newRow("6") << 6 << QByteArray("MEDITATION_SCAN");
        QTest::newRow("7 has none") << 7 << QByteArray();
        QTest::newRow("8") << 8 << QByteArray("ONEFINGER_SCAN");
        QTest::newRow("9 has none") << 9 << QByteArray();
    }
    void experimentTypeNames()
    {
        QFETCH(int, value);
        QFETCH(QByteArray, name);
        const QMetaEnum e = QMetaEnum::fromType<ExperimentTypes::Type>();
        QCOMPARE(QByteArray(e.valueToKey(value)), name);
        // Values with no key cannot be looked up by name, so only named values are round-tripped.
        if (!name.isEmpty()) {
            bool ok = false;
            QCOMPARE(e.keyToValue(name.constData(), &ok), value);
            QVERIFY(ok);
        }
    }
};

QTEST_GUILESS_MAIN(tst_Types)
#include "tst_types.moc"
