/*
 * Checks the shared dosha catalogue: its three records, the HTML description of one dosha with or
 * without measured values, and the general introduction. All slots read the same instance through
 * catalogue(). Slots that change a record text call loadItems() afterwards, which writes the
 * source texts back into the existing records. The translation slot installs its translator only
 * around one refill. cleanupTestCase destroys the instance after the last slot.
 */
#include "core/textutils.h"
#include "catalogtranslator.h"
#include "params/doshainformation.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

DoshaInformation *catalogue()
{
    return DoshaInformation::instance();
}

// The blank line the builders put between blocks of the description.
const QString spacer = QStringLiteral("<span>&nbsp;</span><br />");

} // namespace

class tst_DoshaInformation : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { DoshaInformation::destroyInstance(); }

    void threeRecords()
    {
        const QVector<DoshaInfo *> &doshas = catalogue()->doshas();
        QCOMPARE(doshas.size(), 3);
        QCOMPARE(doshas.at(0)->name(), QStringLiteral("Vata"));
        QCOMPARE(doshas.at(1)->name(), QStringLiteral("Pitta"));
        QCOMPARE(doshas.at(2)->name(), QStringLiteral("Kapha"));
        QCOMPARE(doshas.at(1)->association(), QStringLiteral("fire and water"));
        QCOMPARE(doshas.at(2)->organs(),
                 QStringLiteral("stomach, lungs, pericardium, triple warmer, urinary bladder, "
                                "pancreas"));
        for (const DoshaInfo *r : doshas) {
            QVERIFY(!r->imbalance().isEmpty());
            QVERIFY(!r->balance().isEmpty());
            // Catalogue records keep energy at 0; measured values reach the text only as
            // arguments.
            QCOMPARE(r->energy(), 0.0);
        }
        QCOMPARE(doshas.at(0)->property("governsDescription").toString(),
                 QStringLiteral("Governs"));
    }

    void descriptionWithoutValues()
    {
        const DoshaInfo *r = catalogue()->doshas().at(0);
        const QString expected = QStringLiteral("<b>Vata</b><br />") + spacer
            + QStringLiteral("<b>Associated with the elements:</b> air and ether (space)<br />"
                             "<b>Governs:</b> %1<br />"
                             "<b>Connected with the following organs:</b> %2<br />"
                             "<b>Characteristics of imbalance may include:</b> %3<br />"
                             "<b>To balance, Ayurveda recommends:</b> %4")
                  .arg(r->governs(), r->organs(), r->imbalance(), r->balance());
        // With false the energy 3 and deviation 4 are ignored and no value block or second spacer
        // appears.
        QCOMPARE(catalogue()->getDoshaDescriptionStr(0, 3, 4, false), expected);
    }

    void descriptionWithValues()
    {
        // With true, energy 1.005 is shown with two decimals (the expected text formats it the
        // same way, not as a literal), and -12.5 becomes "-12.50%".
        const QString text = catalogue()->getDoshaDescriptionStr(1, 1.005, -12.5, true);
        const QString expectedStart = QStringLiteral("<b>Pitta</b><br />") + spacer
            + QStringLiteral("<b>Energy deviation: </b>%1 %2<br />")
                  .arg(QString::number(1.005, 'f', 2), energyUnitText(true))
            + QStringLiteral("<b>Deviation: </b>-12.50%<br />") + spacer
            + QStringLiteral("<b>Associated with the elements:</b> fire and water<br />");
        QVERIFY2(text.startsWith(expectedStart), qPrintable(text));
        // One spacer after the heading and one closing the value block.
        QCOMPARE(text.count(spacer), 2);
    }

    void outsideIndexes()
    {
        // Index -1 and index 3 (one past Kapha) both give an empty string.
        QVERIFY(catalogue()->getDoshaDescriptionStr(-1, 0, 0, true).isEmpty());
        QVERIFY(catalogue()->getDoshaDescriptionStr(3, 0, 0, false).isEmpty());
    }

    void generalText()
    {
        const QString text = catalogue()->getDoshasDescription();
        // Two blank lines, the second ending in "<br/>" without a space; one such gap comes before
        // each dosha.
        const QString gap = QStringLiteral("<span>&nbsp;</span><br /><span>&nbsp;</span><br/>");
        QCOMPARE(text.count(gap), 3);
        const int vata = text.indexOf(gap + QStringLiteral("<b>Vata</b>"));
        const int pitta = text.indexOf(gap + QStringLiteral("<b>Pitta</b>"));
        const int kapha = text.indexOf(gap + QStringLiteral("<b>Kapha</b>"));
        QVERIFY(vata > 0);
        // The introduction comes first and the doshas follow in catalogue order, each heading
        // after its own gap.
        QVERIFY(vata < pitta && pitta < kapha);
        QVERIFY(!text.contains(QStringLiteral("Energy deviation")));
        QVERIFY(text.startsWith(QStringLiteral("Ayurveda")));
    }

    void markupIsEscaped()
    {
        DoshaInfo *r = catalogue()->doshas().at(2);
        r->setBalance(QStringLiteral("<a href=\"x\">more</a>"));
        const QString text = catalogue()->getDoshaDescriptionStr(2, 0, 0, false);
        // Balance is the last field, and quotes are escaped as well as angle brackets and the
        // ampersand.
        QVERIFY(text.endsWith(QStringLiteral("&lt;a href=&quot;x&quot;&gt;more&lt;/a&gt;")));
        QVERIFY(!text.contains(QStringLiteral("<a ")));
        // The refill puts the source balance back into the same record for later slots.
        catalogue()->loadItems();
        QVERIFY(!r->balance().contains(QLatin1Char('<')));
    }

    void refillKeepsHeldRecords()
    {
        QPointer<DoshaInfo> held = catalogue()->doshas().at(0);
        DoshaInfo *raw = held.data();
        QSignalSpy listChanged(catalogue(), &DoshaInformation::doshasChanged);

        CatalogTranslator translator;
        translator.add("DoshaInformation", "air and ether (space)",
                       QStringLiteral("Luft und Äther (Raum)"));
        QCoreApplication::installTranslator(&translator);
        // The refill with the translator installed writes the translated texts into the held
        // record; the vector and its objects stay the same.
        catalogue()->loadItems();
        QCoreApplication::removeTranslator(&translator);

        QVERIFY(!held.isNull());
        QCOMPARE(raw->association(), QStringLiteral("Luft und Äther (Raum)"));
        QCOMPARE(listChanged.count(), 0);
        QCOMPARE(catalogue()->doshas().size(), 3);
        // Without the translator a second refill restores the source text.
        catalogue()->loadItems();
        QCOMPARE(raw->association(), QStringLiteral("air and ether (space)"));
    }
};

QTEST_GUILESS_MAIN(tst_DoshaInformation)
#include "tst_doshainformation.moc"
