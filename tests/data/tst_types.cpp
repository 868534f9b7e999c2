#include "data/experimenttypes.h"
#include "data/fingertype.h"

#include <QtTest>
#include <QMetaEnum>
#include <QTranslator>

namespace {

// Translates every FingerType text to "<text>!" so that the lookup through the context is visible.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "FingerType") == 0)
            return QString::fromLatin1(sourceText) + QLatin1Char('!');
        return QString();
    }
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
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Right thumb";
        QTest::newRow("1") << 1 << "Right fore";
        QTest::newRow("4") << 4 << "Right little";
        QTest::newRow("5") << 5 << "Left thumb";
        QTest::newRow("9") << 9 << "Left little";
        QTest::newRow("10") << 10 << QString();
        QTest::newRow("-1") << -1 << QString();
    }
    void fingerName()
    {
        QFETCH(int, finger);
        QFETCH(QString, name);
        const QString got = FingerType::fingerName(finger);
        QCOMPARE(got, name);
        QCOMPARE(got.isNull(), name.isNull());
    }

    void fingerNameIsTranslatedInItsContext()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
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
        QTest::newRow("2") << 2 << QByteArray("FULL_SCAN");
        QTest::newRow("6") << 6 << QByteArray("MEDITATION_SCAN");
        QTest::newRow("7 has none") << 7 << QByteArray();
        QTest::newRow("8") << 8 << QByteArray("ONEFINGER_SCAN");
    }
    void experimentTypeNames()
    {
        QFETCH(int, value);
        QFETCH(QByteArray, name);
        const QMetaEnum e = QMetaEnum::fromType<ExperimentTypes::Type>();
        QVERIFY(!e.isFlag());
        QCOMPARE(QByteArray(e.valueToKey(value)), name);
        if (!name.isEmpty()) {
            bool ok = false;
            QCOMPARE(e.keyToValue(name.constData(), &ok), value);
            QVERIFY(ok);
        }
    }
};

QTEST_GUILESS_MAIN(tst_Types)
#include "tst_types.moc"
