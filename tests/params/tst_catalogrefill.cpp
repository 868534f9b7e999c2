/*
 * Starts the full engine through EngineFixture and takes the first chakra, dosha and stress zone,
 * as a window would hold them. It then switches the language to German and back. The checks show
 * that the held chakra and dosha objects take the new texts in place, while the held zone is
 * deleted and replaced.
 */
#include "tests/app/enginefixture.h"

#include "core/languageitem.h"
#include "params/analysiszone.h"
#include "params/analysiszoneslist.h"
#include "params/chakrainformation.h"
#include "params/doshainformation.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

// The engine refills the translated catalogues when the language changes; what a window holds
// of them must survive that.
class tst_CatalogRefill : public QObject
{
    Q_OBJECT

private slots:
    void languageChangeRefillsTheCatalogues()
    {
        EngineFixture fixture;
        QVERIFY(fixture.isValid());
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        // The loop keeps the last item with locale de. Index 0 must not be German, because index 0
        // is what the test switches back to at the end.
        int german = -1;
        for (int i = 0; i < engine->languageItems().size(); ++i) {
            if (engine->languageItems().at(i)->locale() == QLatin1String("de"))
                german = i;
        }
        QVERIFY(german > 0);

        // Held as a pop-up would hold them while the user switches the language.
        ChakraInfo *chakra = ChakraInformation::instance()->chakras().first();
        DoshaInfo *dosha = DoshaInformation::instance()->doshas().first();
        QPointer<AnalysisZone> zone = AnalysisZonesList::instance()->stress()->zones().first();
        QCOMPARE(chakra->colorName(), QStringLiteral("red"));

        engine->setCurrentLangIndex(german);
        // The same chakra pointer now returns German texts, so the refill updates existing objects
        // rather than replacing them.
        QCOMPARE(chakra->colorName(), QStringLiteral("rot"));
        QCOMPARE(chakra->element(), QStringLiteral("Erde"));
        QVERIFY(ChakraInformation::instance()
                    ->getChakraDescriptionStr(0, 1, 1, false)
                    .contains(QStringLiteral("<b>Farbe:</b> rot<br />")));
        QCOMPARE(dosha->association(), QStringLiteral("Luft und Äther (Raum)"));
        QCOMPARE(AnalysisZonesList::instance()->stress()->findZoneNameByValue(1),
                 QStringLiteral("Niedrig"));
        QCOMPARE(AnalysisZonesList::instance()->energyReserve()->name(),
                 QStringLiteral("Energiereserve"));
        // The scales hand out new zones; a holder that watched zonesChanged knows.
        QVERIFY(zone.isNull());

        engine->setCurrentLangIndex(0);
        QCOMPARE(chakra->colorName(), QStringLiteral("red"));
        QCOMPARE(dosha->association(), QStringLiteral("air and ether (space)"));
        QCOMPARE(AnalysisZonesList::instance()->stress()->findZoneNameByValue(1),
                 QStringLiteral("Low"));
    }
};

int main(int argc, char *argv[])
{
    // Startup settings are applied before QApplication is built. QApplication gets only the
    // program name, so the test options reach qExec alone.
    AppEngine::applyStartupSettings();
    int appArgc = 1;
    QApplication app(appArgc, argv);
    tst_CatalogRefill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_catalogrefill.moc"
