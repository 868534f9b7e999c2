/*
 * Checks the FingerPropertyList singleton: its fixed catalogue of measure names and titles, the
 * colour bands some measures map values to, and how it is rebuilt under a translator or a language
 * change. cleanup destroys the singleton after every test, so each test builds a fresh instance on
 * its first instance() call. Entries are held through QPointer to show that a rebuild makes new
 * entry objects while the old ones stay alive with their old titles. The last test drives a
 * language change through the application engine instead of calling loadItems directly.
 */
#include "core/imageutils.h"
#include "data/fingerproperty.h"
#include "data/fingerpropertylist.h"
#include "tests/app/enginefixture.h"
#include "faketranslator.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The five expected colours run from the lowest band to the highest, matching the value rows
// below.
const QColor band1(0xE6, 0x85, 0x9F);
const QColor band2(0xF0, 0xBA, 0x8A);
const QColor band3(0xB3, 0xD7, 0x9C);
const QColor band4(0xFB, 0xF9, 0xD2);
const QColor band5(0xFC, 0xF5, 0xA5);

// This does a linear search by property name and returns null when nothing matches, so callers
// check the result with QVERIFY.
FingerProperty *entry(const QString &name)
{
    for (FingerProperty *property : FingerPropertyList::instance()->properties()) {
        if (property->propertyName() == name)
            return property;
    }
    return nullptr;
}

} // namespace

class tst_FingerPropertyList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after each test function; without destroyInstance, the entry added in
    // entryWithoutTitle and any translated titles would carry into later tests.
    void cleanup() { FingerPropertyList::destroyInstance(); }

    void catalogue()
    {
        const FingerPropertyList *list = FingerPropertyList::instance();
        QStringList names;
        QStringList titles;
        for (const FingerProperty *property : list->properties()) {
            names << property->propertyName();
            titles << property->propertyDescription();
            // Every entry is a child of the list.
            QCOMPARE(property->parent(), list);
        }
        QCOMPARE(names,
                 QStringList({ "area", "areaC", "normArea", "midIntensity", "innerArea",
                               "innerNoiseArea", "innerNoiseAreaPercent", "energyAbs", "energyI",
                               "outerFormCoeff", "coeffEntropy", "innerContourLength",
                               "innerContourRadius", "outerContourLength",
                               "outerContourRadius" }));
        const QStringList expected { "Area",
                                     "Area (C)",
                                     "Norm area",
                                     "Intensity",
                                     "Inner area",
                                     "Inner noise",
                                     "Inner noise (%)",
                                     "Energy",
                                     "Energy (C)",
                                     "FC",
                                     "EC",
                                     "Inner contour length",
                                     "Inner contour radius",
                                     "Outer contour length",
                                     "Outer contour radius" };
        QCOMPARE(titles, expected);
        // propertyNames returns the titles, not the names, and it is also readable as a Qt
        // property under that name.
        QCOMPARE(list->propertyNames(), expected);
        QCOMPARE(list->property("propertyNames").toStringList(), expected);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("colour");
        // For areaC the values -3, -1.5, 0, 1.5 and 2 fall into bands 1 to 5 in turn, so a band
        // boundary lies between each pair of neighbouring values.
        QTest::newRow("areaC -3") << "areaC" << -3.0 << band1;
        QTest::newRow("areaC -1.5") << "areaC" << -1.5 << band2;
        QTest::newRow("areaC 0") << "areaC" << 0.0 << band3;
        QTest::newRow("areaC 1.5") << "areaC" << 1.5 << band4;
        QTest::newRow("areaC 2") << "areaC" << 2.0 << band5;
        // energyI uses its own scale: 2, 5 and 8 fall into bands 1, 3 and 5.
        QTest::newRow("energyI 2") << "energyI" << 2.0 << band1;
        QTest::newRow("energyI 5") << "energyI" << 5.0 << band3;
        QTest::newRow("energyI 8") << "energyI" << 8.0 << band5;
        // Measures without a scale answer a transparent colour for any value.
        QTest::newRow("energyAbs has no scale") << "energyAbs" << 8.0 << QColor(Qt::transparent);
        QTest::newRow("area has no scale") << "area" << -3.0 << QColor(Qt::transparent);
    }

    void colours()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        FingerProperty *property = entry(name);
        QVERIFY(property);
        QTEST(property->color(value), "colour");
        // Scripts call it through the meta-object.
        QColor viaMeta;
        // color must be invokable through the meta-object, taking a double and returning a QColor.
        QVERIFY(QMetaObject::invokeMethod(property, "color", Q_RETURN_ARG(QColor, viaMeta),
                                          Q_ARG(double, value)));
        QTEST(viaMeta, "colour");
    }

    void rebuildKeepsHeldEntriesAlive()
    {
        FingerPropertyList *list = FingerPropertyList::instance();
        QPointer<FingerProperty> held = entry(QStringLiteral("normArea"));
        QVERIFY(held);
        QStringList order;
        // The lambdas record signal order: propertiesChanged must come before
        // propertyNamesChanged.
        connect(list, &FingerPropertyList::propertiesChanged, this,
                [&] { order << QStringLiteral("properties"); });
        connect(list, &FingerPropertyList::propertyNamesChanged, this,
                [&] { order << QStringLiteral("names"); });
        {
            // The translator is active only inside this block, and loadItems reads the titles
            // while it is active, in the "FingerParam" context.
            FakeTranslator german({ { { "FingerParam", "Norm area" }, "Normfläche" },
                                    { { "FingerParam", "Area" }, "Fläche" } });
            list->loadItems();
        }
        QCOMPARE(order, QStringList({ "properties", "names" }));
        QCOMPARE(list->properties().size(), 15);
        QCOMPARE(list->propertyNames().mid(0, 3),
                 QStringList({ "Fläche", "Area (C)", "Normfläche" }));
        // The rebuild creates new entry objects instead of renaming the old ones.
        QVERIFY(entry(QStringLiteral("normArea")) != held.data());
        // The entry a window still holds is intact and answers its old title.
        QVERIFY(held);
        // The old entry keeps its old title, so titles are fixed when an entry is created rather
        // than translated each time they are read.
        QCOMPARE(held->propertyDescription(), QStringLiteral("Norm area"));
        QCOMPARE(held->propertyName(), QStringLiteral("normArea"));
    }

    void entryWithoutTitle()
    {
        FingerPropertyList *list = FingerPropertyList::instance();
        auto *unknown = new FingerProperty;
        unknown->setPropertyName(QStringLiteral("noSuchMeasure"));
        // addProperty takes ownership by making the list the entry's parent.
        list->addProperty(unknown);
        QCOMPARE(unknown->parent(), list);
        QCOMPARE(list->properties().size(), 16);
        QCOMPARE(list->propertyNames().size(), 15); // titles only for measures that have one
        QVERIFY(unknown->propertyDescription().isEmpty());
    }

    void languageChangeRebuildsTheCatalogue()
    {
        // EngineFixture sets up the application engine, and the test needs it to be valid before
        // changing language.
        EngineFixture fixture;
        QVERIFY(fixture.isValid());
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        QVERIFY(engine->languageItems().size() > 1);
        QPointer<FingerProperty> held = FingerPropertyList::instance()->properties().first();
        QSignalSpy rebuilt(FingerPropertyList::instance(), &FingerPropertyList::propertiesChanged);
        // Changing the language index rebuilds the catalogue exactly once.
        engine->setCurrentLangIndex(1);
        QCOMPARE(rebuilt.count(), 1);
        QVERIFY(held);
        QVERIFY(FingerPropertyList::instance()->properties().first() != held.data());
        engine->setCurrentLangIndex(0);
        // Switching back rebuilds again, so each language change counts one rebuild.
        QCOMPARE(rebuilt.count(), 2);
    }
};

// QTEST_MAIN creates the application object type that matches the Qt modules the test links.
QTEST_MAIN(tst_FingerPropertyList)
#include "tst_fingerpropertylist.moc"
