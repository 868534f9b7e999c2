/*
 * Checks the shared chakra catalogue: its seven fixed records, the HTML text it builds for one
 * chakra or its nervous-system centre, the small table whose picture depends on the device pixel
 * ratio, and the two introductions. Every slot works on the same instance through catalogue(), so
 * record edits carry over from one slot to the next. The slots that change texts (markupIsEscaped,
 * refillKeepsHeldRecords) end with loadItems() to put the source texts back. The translation slots
 * install a CatalogTranslator only around the calls that should see it, then remove it again.
 * cleanupTestCase destroys the instance once every slot has run.
 */
#include "core/textutils.h"
#include "catalogtranslator.h"
#include "params/chakrainformation.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Short name for the shared catalogue; no slot owns a private copy, so a change made in one slot
// is seen by the slots after it.
ChakraInformation *catalogue()
{
    return ChakraInformation::instance();
}

} // namespace

class tst_ChakraInformation : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, after the last slot, and releases the singleton that every slot has been reading.
    void cleanupTestCase() { ChakraInformation::destroyInstance(); }

    void sevenRecords()
    {
        const QVector<ChakraInfo *> &chakras = catalogue()->chakras();
        // The catalogue holds exactly seven records, and their order is the chakra order that all
        // the index-based calls below rely on.
        QCOMPARE(chakras.size(), 7);
        const char *names[] = { "Muladhara", "Svadhisthana", "Manipura", "Anahata",
                                "Vishuddha", "Ajna",         "Sahasrara" };
        for (int i = 0; i < 7; ++i) {
            const ChakraInfo *r = chakras.at(i);
            // Numbers are 1-based while positions are 0-based, so at(2) is chakra 3; every index
            // argument in this file follows that offset.
            QCOMPARE(r->number(), i + 1);
            QCOMPARE(r->name(), QLatin1String(names[i]));
            // The centre heading is built from the number: index 2 gives "Nervous system center
            // 3".
            QCOMPARE(r->nameCenter(), QStringLiteral("Nervous system center %1").arg(i + 1));
            // Catalogue records keep value and align at 0; measured values reach the text only as
            // arguments to the description builders.
            QCOMPARE(r->value(), 0.0);
            QCOMPARE(r->align(), 0.0);
            // The catalogue is each record's QObject parent, so it owns them and their lifetime.
            QCOMPARE(r->parent(), catalogue());
            // A sense organ for chakras 1 to 5, a feeling for 6 and 7, never both.
            QCOMPARE(r->feelingsOrgan().isEmpty(), i >= 5);
            QCOMPARE(r->feelings().isEmpty(), i < 5);
            // Both fields share one label, which lets the description print either under a single
            // heading.
            QCOMPARE(r->feelingsDescription(), r->feelingsOrganDescription());
            // Every colour is fully opaque.
            QCOMPARE(r->color().alpha(), 255);
            QVERIFY(!r->psychologicalAspects().isEmpty());
            QVERIFY(!r->effect().isEmpty());
        }
        QCOMPARE(chakras.at(0)->color(), QColor(0xd31145));
        QCOMPARE(chakras.at(6)->altColor(), QColor(0x8a12e8));
        QCOMPARE(chakras.at(5)->element(), QStringLiteral("Light"));
        QCOMPARE(chakras.at(6)->element(), QStringLiteral("Light"));
        QCOMPARE(chakras.at(0)->feelingsOrgan(), QStringLiteral("sense of smell"));
        QCOMPARE(chakras.at(5)->feelings(), QStringLiteral("intuition"));
        // For chakra 4 the centre's physical aspects are the same text as the chakra's own.
        QCOMPARE(chakras.at(3)->physicalAspectsCenter(), chakras.at(3)->physicalAspects());
    }

    void recordSettersFollowTheChangeRule()
    {
        // A standalone record, outside the catalogue, so its edits touch no other slot.
        ChakraInfo record;
        QSignalSpy value(&record, &ChakraInfo::valueChanged);
        QSignalSpy name(&record, &ChakraInfo::nameChanged);
        // The second call sets the same value and must stay silent: setters emit only on a real
        // change.
        record.setValue(0.5);
        record.setValue(0.5);
        QCOMPARE(value.count(), 1);
        // A new record's name is null, so this setter sees no change and sends no signal.
        record.setName(QString(QLatin1String(""))); // empty equals null
        QCOMPARE(name.count(), 0);
        // The description property gives the label that the HTML builders print before the field.
        QCOMPARE(record.property("nameDescription").toString(), QStringLiteral("Name of chakra"));
    }

    void fullDescription()
    {
        // The unit comes from the same helper the catalogue calls, so the expected text does not
        // hard-code it.
        const QString unit = energyUnitText(true);
        // Worked values: energy 12.345 is shown with one decimal as 12.3, and alignment 57.9 is
        // cut to the whole number 57, not rounded up to 58.
        const QString text = catalogue()->getChakraDescriptionStr(0, 12.345, 57.9, false);
        const QString expectedStart = QStringLiteral("<b>Number of chakra:</b> 1<br />"
                                                     "<b>Name of chakra:</b> Muladhara<br />"
                                                     "<b>Energy: </b>12.3 %1<br />"
                                                     "<b>Alignment: </b>57%<br />"
                                                     "<span>&nbsp;</span><br />"
                                                     "<b>Color:</b> red<br />")
                                          .arg(unit);
        // The failure message prints the whole text, so a mismatch is visible in the log.
        QVERIFY2(text.startsWith(expectedStart), qPrintable(text));
        // The organ and the feeling share one label, and chakra 1 has only an organ, so the label
        // appears once.
        QCOMPARE(text.count(QStringLiteral("Controlled feeling")), 1);
        QVERIFY(text.contains(QStringLiteral("<b>Controlled feeling:</b> sense of smell<br />")));
        const ChakraInfo *r = catalogue()->chakras().first();
        // The effect is the last field, and it is HTML-escaped like every other record text.
        QVERIFY(text.endsWith(QStringLiteral("<b>An effect from working with chakra:</b> ")
                              + r->effect().toHtmlEscaped()));

        // Index 5 is chakra 6, which has a feeling and no organ; that feeling fills the same
        // single line.
        const QString sixth = catalogue()->getChakraDescriptionStr(5, 0, 0, false);
        QCOMPARE(sixth.count(QStringLiteral("Controlled feeling")), 1);
        QVERIFY(sixth.contains(QStringLiteral("<b>Controlled feeling:</b> intuition<br />")));
    }

    void centreDescription()
    {
        const ChakraInfo *r = catalogue()->chakras().at(2);
        // Centre mode replaces number, name and colour with the centre heading and adds the two
        // aspect lines. Negative inputs: -1.25 becomes -1.3 and -7.9 is cut to -7.
        const QString text = catalogue()->getChakraDescriptionStr(2, -1.25, -7.9, true);
        const QString expected =
            QStringLiteral("<b>Nervous system center 3</b><br />"
                           "<b>Energy: </b>-1.3 %1<br />"
                           "<b>Alignment: </b>-7%<br />"
                           "<span>&nbsp;</span><br />"
                           "<b>Physical aspects:</b> %2<br />"
                           "<b>Psychological aspects:</b> %3<br />")
                .arg(energyUnitText(true), r->physicalAspects().toHtmlEscaped(),
                     r->psychologicalAspects().toHtmlEscaped());
        // An exact match, so any extra or reordered line in centre mode fails the test.
        QCOMPARE(text, expected);
    }

    void outsideIndexes_data()
    {
        QTest::addColumn<int>("index");
        // One index below the first record and one past the last (6).
        QTest::newRow("-1") << -1;
        QTest::newRow("7") << 7;
    }

    void outsideIndexes()
    {
        QFETCH(int, index);
        // Both builders return an empty string out of range, in both modes, rather than touching
        // the vector.
        QVERIFY(catalogue()->getChakraDescriptionStr(index, 1, 1, false).isEmpty());
        QVERIFY(catalogue()->getChakraDescriptionStr(index, 1, 1, true).isEmpty());
        QVERIFY(catalogue()->getChakraSmallDescriptionTableStr(index, 1, 1, false).isEmpty());
        QVERIFY(catalogue()->getChakraSmallDescriptionTableStr(index, 1, 1, true).isEmpty());
    }

    void smallTablePicture_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("picture");
        // The picture rows: 1.0 uses the plain file, 1.25 and 1.5 both use the @15x file, and 2.0
        // uses @2x.
        QTest::newRow("1.0") << qreal(1.0) << ":/images/chakra_3.png";
        QTest::newRow("1.25") << qreal(1.25) << ":/images/chakra_3@15x.png";
        QTest::newRow("1.5") << qreal(1.5) << ":/images/chakra_3@15x.png";
        QTest::newRow("2.0") << qreal(2.0) << ":/images/chakra_3@2x.png";
    }

    void smallTablePicture()
    {
        QFETCH(qreal, ratio);
        QFETCH(QString, picture);
        // Index 2 gives the chakra_3 pictures; 4.56 is shown as 4.6 and 33.3 as 33%.
        const QString text =
            catalogue()->getChakraSmallDescriptionTableStr(2, 4.56, 33.3, false, ratio);
        const QString expected =
            QStringLiteral("<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>"
                           "<td width=\"70\"><img src=\"%1\" align=\"left\" width=\"64\" "
                           "height=\"64\"></td>"
                           "<td><p style=\"font-size:12px\"><b>Number of chakra:</b> 3<br />"
                           "<b>Name of chakra:</b> Manipura</p></td>"
                           "<td><p style=\"font-size:12px\"><b>Energy: </b>4.6 %2<br />"
                           "<b>Alignment: </b>33%</p></td></tr></table>")
                .arg(picture, energyUnitText(true));
        // The img tag always states 64 by 64, whichever file it names, so higher-ratio pictures
        // are drawn at the same layout size.
        QCOMPARE(text, expected);
        // The picture the table names is one of the program's resources.
        QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));

        const QString centre =
            catalogue()->getChakraSmallDescriptionTableStr(2, 4.56, 33.3, true, ratio);
        // In centre mode the table carries no picture, only the centre heading.
        QVERIFY(!centre.contains(QStringLiteral("<img")));
        QVERIFY(centre.contains(QStringLiteral("<b>Nervous system center 3</b><br />")));
    }

    void picturesExistForEveryChakra()
    {
        for (int n = 1; n <= 7; ++n) {
            // Each suffix goes with its pixel size: 64 plain, 96 for @15x (1.5 times 64), 128 for
            // @2x.
            const int sizes[] = { 64, 96, 128 };
            const char *suffixes[] = { "", "@15x", "@2x" };
            for (int s = 0; s < 3; ++s) {
                const QImage picture(QStringLiteral(":/images/chakra_%1%2.png")
                                         .arg(n)
                                         .arg(QLatin1String(suffixes[s])));
                QVERIFY(!picture.isNull());
                QCOMPARE(picture.size(), QSize(sizes[s], sizes[s]));
            }
        }
    }

    // Texts that reach the descriptions from outside (a script can set any record text) are
    // shown as text, never as markup.
    void markupIsEscaped()
    {
        // This edits the shared record for chakra 2, so the slot must restore it before it ends.
        ChakraInfo *r = catalogue()->chakras().at(1);
        r->setName(QStringLiteral("<img src=x>&co"));
        r->setKeyWords(QStringLiteral("a<b>c"));
        r->setNameCenter(QStringLiteral("<script>"));
        const QString full = catalogue()->getChakraDescriptionStr(1, 1, 1, false);
        QVERIFY(
            full.contains(QStringLiteral("<b>Name of chakra:</b> &lt;img src=x&gt;&amp;co<br />")));
        QVERIFY(full.contains(QStringLiteral("<b>Key words:</b> a&lt;b&gt;c<br />")));
        // Neither the name nor any other field may leave a raw img tag in the output.
        QVERIFY(!full.contains(QStringLiteral("<img")));
        const QString small = catalogue()->getChakraSmallDescriptionTableStr(1, 1, 1, false, 1.0);
        QVERIFY(small.contains(QStringLiteral("&lt;img src=x&gt;&amp;co")));
        QVERIFY(catalogue()
                    ->getChakraSmallDescriptionTableStr(1, 1, 1, true, 1.0)
                    .contains(QStringLiteral("&lt;script&gt;")));
        // loadItems() rewrites the source texts into the same record object, so this pointer sees
        // "Svadhisthana" again and later slots get clean data.
        catalogue()->loadItems();
        QCOMPARE(r->name(), QStringLiteral("Svadhisthana"));
    }

    void introductions()
    {
        // true asks for the introduction to the nervous-system centres, false for the one to the
        // chakras.
        const QString centres = catalogue()->getChakrasDescription(true);
        const QString chakras = catalogue()->getChakrasDescription(false);
        QVERIFY(centres != chakras);
        for (int n = 1; n <= 7; ++n)
            QVERIFY(centres.contains(
                QStringLiteral("%1. <b>Organs and Systems under control:</b>").arg(n)));
        QCOMPARE(centres.count(QStringLiteral("<b>Psychological aspects:</b>")), 7);
        QVERIFY(chakras.contains(QStringLiteral("Lumivex")));
        for (const ChakraInfo *r : catalogue()->chakras())
            QVERIFY(chakras.contains(QStringLiteral("<font color=\"%1\">").arg(r->color().name())));

        // Translated when asked, without a refill.
        CatalogTranslator translator;
        // The context must be the catalogue's class name for the lookup to match.
        translator.add("ChakraInformation", "Organs and Systems under control:",
                       QStringLiteral("Gesteuerte Organe und Systeme:"));
        QCoreApplication::installTranslator(&translator);
        // There is no loadItems() call here: the introduction is translated each time it is built.
        QVERIFY(catalogue()->getChakrasDescription(true).contains(
            QStringLiteral("Gesteuerte Organe und Systeme:")));
        // Removed at once, so the slots after this one see the source texts again.
        QCoreApplication::removeTranslator(&translator);
    }

    // A record held across a change of language stays the same object with the new texts.
    void refillKeepsHeldRecords()
    {
        // QPointer becomes null if the record is deleted, which is how the test would catch a
        // refill that replaced the objects.
        QPointer<ChakraInfo> held = catalogue()->chakras().at(0);
        ChakraInfo *raw = held.data();
        QSignalSpy renamed(raw, &ChakraInfo::nameChanged);
        QSignalSpy listChanged(catalogue(), &ChakraInformation::chakrasChanged);

        CatalogTranslator translator;
        translator.add("ChakraInformation", "Muladhara", QStringLiteral("Wurzelchakra"));
        translator.add("ChakraInformation", "red", QStringLiteral("rot"));
        QCoreApplication::installTranslator(&translator);
        // The refill runs while the translator is installed, so translated texts are written into
        // the existing records.
        catalogue()->loadItems();
        QCoreApplication::removeTranslator(&translator);

        QVERIFY(!held.isNull());
        QCOMPARE(raw->name(), QStringLiteral("Wurzelchakra")); // read through the old pointer
        QCOMPARE(raw->colorName(), QStringLiteral("rot"));
        // Exactly one nameChanged signal, for the one text that actually changed.
        QCOMPARE(renamed.count(), 1);
        // The vector is not replaced, so no list signal is sent and views keep their pointers.
        QCOMPARE(listChanged.count(), 0);
        QCOMPARE(catalogue()->chakras().size(), 7);
        QVERIFY(catalogue()
                    ->getChakraDescriptionStr(0, 1, 1, false)
                    .contains(QStringLiteral("Wurzelchakra")));

        // With the translator gone, a second refill writes the source names back into the same
        // object.
        catalogue()->loadItems();
        QCOMPARE(raw->name(), QStringLiteral("Muladhara"));
    }
};

QTEST_MAIN(tst_ChakraInformation)
#include "tst_chakrainformation.moc"
