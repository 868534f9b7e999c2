/*
 * Checks the panel that shows one hovered sector of an aura chart: its grid of captions and
 * values, the finger picture panel it holds, and how setSector and clear update both. A DataFile
 * is filled through the shared test tools and its finger parameters are loaded. FingerParam
 * pointers taken from it are then passed to setSector, and the labels are read back by object
 * name. A last test builds a chart with the details attached through createAuraWidget and checks
 * where the builder puts them.
 */
#include "auratesttools.h"

#include "core/textutils.h"
#include "data/fingerparam.h"
#include "data/fingersector.h"
#include "diagrams/auradetailswidget.h"
#include "diagrams/aurawidget.h"
#include "views/fingerpanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Looks the label up by object name anywhere below the panel. A missing label yields "<missing>",
// so a renamed label shows up as a failed comparison with a readable value rather than a null
// dereference.
QString labelText(const QWidget &panel, const char *name)
{
    const QLabel *label = panel.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// Gives the right thumb a glow picture, its ellipse and sector angles, so that the panel has
// something to show.
void addThumbPicture(DataFile &data)
{
    // makeNode creates the path down to the finger node. The glow picture uses the same centre
    // (80, 80) and axes 40 as the ellipse node written below, so the picture and the outline
    // agree.
    LVDNode *finger = makeNode(data, QStringLiteral("energy/fingers/R1"));
    AuraViewFixture glow;
    glow.picture = QSize(160, 160);
    glow.centre = QPoint(80, 80);
    glow.axisA = 40;
    glow.axisB = 40;
    // The grey glow picture is stored as a base64 PNG string in the finger node's "picture" field.
    finger->setString(QStringLiteral("picture"), imageToBase64(auraGreyPicture(glow), "PNG"));
    LVDNode *ellipse = finger->addChild(QStringLiteral("ellipse"));
    ellipse->setDouble(QStringLiteral("CX"), 80);
    ellipse->setDouble(QStringLiteral("CY"), 80);
    ellipse->setDouble(QStringLiteral("AxisA"), 40);
    ellipse->setDouble(QStringLiteral("AxisB"), 40);
    LVDNode *sectors = makeNode(data, QStringLiteral("energy/fingers/R1/sectors"));
    // Three sectors of 2π/3 each cover the whole turn: sector 0 runs from 0 to 2π/3, sector 1 from
    // 2π/3 to 4π/3 and sector 2 from 4π/3 to 2π.
    for (int i = 0; i < 3; ++i) {
        sectors->setDouble(QStringLiteral("StartAngle%1").arg(i), i * 2 * auraPi / 3);
        sectors->setDouble(QStringLiteral("EndAngle%1").arg(i), (i + 1) * 2 * auraPi / 3);
    }
}

} // namespace

class tst_AuraDetailsWidget : public QObject
{
    Q_OBJECT

private slots:
    // The parameter grid splits its width 30 to 70 between captions and values. Row 1 holds the
    // energy caption with its unit and row 2 the intensity value label. The finger panel sits in a
    // holder whose size is fixed at 150 x 120.
    void construction()
    {
        AuraDetailsWidget details;
        const QWidget *grid =
            details.findChild<QWidget *>(QStringLiteral("AuraFingerParamsWidget"));
        QVERIFY(grid);
        auto *layout = qobject_cast<QGridLayout *>(grid->layout());
        QVERIFY(layout);
        QCOMPARE(layout->columnStretch(0), 30);
        QCOMPARE(layout->columnStretch(1), 70);
        QCOMPARE(qobject_cast<QLabel *>(layout->itemAtPosition(1, 0)->widget())->text(),
                 QStringLiteral("Energy,") + energyUnitText(true));
        QCOMPARE(layout->itemAtPosition(2, 1)->widget()->objectName(),
                 QStringLiteral("IntensityValueLabel"));
        QWidget *holder = details.fingerPanel()->parentWidget();
        QCOMPARE(holder->minimumSize(), QSize(150, 120));
        QCOMPARE(holder->maximumSize(), QSize(150, 120));
    }

    void showsTheHoveredSector()
    {
        DataFile data;
        loadFingers(data, 10, 3);
        addThumbPicture(data);
        data.fingerParams()->load(QStringLiteral("energy/fingers"), ExperimentTypes::FULL_SCAN);
        const FingerParam *ring = data.fingerParams()->get(FingerType::FINGER_4L);
        const FingerParam *thumb = data.fingerParams()->get(FingerType::FINGER_1R);
        QVERIFY(ring && thumb);

        AuraDetailsWidget details;
        FingerPanel *panel = details.fingerPanel();
        // The spy counts changes of the finger-name flag. clear hides the name (count 1) and the
        // first setSector shows it (count 2). Later setSector calls leave the count at 2 because
        // the name is already shown.
        QSignalSpy nameShown(panel, &FingerPanel::showFingerNameChanged);
        details.clear();
        QCOMPARE(nameShown.count(), 1);
        QVERIFY(!panel->showFingerName());
        QVERIFY(panel->isEmpty());
        QVERIFY(panel->noImageText().startsWith(QStringLiteral("Hover over each energy view")));

        details.setSector(ring, 2);
        QCOMPARE(nameShown.count(), 2);
        QVERIFY(panel->showFingerName());
        QCOMPARE(panel->finger(), FingerType::FINGER_4L);
        QCOMPARE(panel->selectedSectors(), QVector<int>({ 2 }));
        // Sector 2 of finger 8: area 83, energy 4.7, mean intensity 28.25.
        QCOMPARE(labelText(details, "SectorNameLabel"), ring->sectors().at(2)->name());
        QCOMPARE(labelText(details, "AreaValueLabel"), QStringLiteral("83"));
        QCOMPARE(labelText(details, "EnergyValueLabel"), QStringLiteral("4.70"));
        QCOMPARE(labelText(details, "IntensityValueLabel"), QStringLiteral("28.25"));
        QCOMPARE(labelText(details, "FingerNameLabel"), ring->name());

        // A sector the finger does not hold: marked, values kept, the finger named.
        details.setSector(thumb, 5);
        // The thumb has three sectors, 0 to 2, so index 5 lies outside them. The panel still marks
        // it and stays non-empty, while the value labels keep the ring finger's numbers.
        QCOMPARE(nameShown.count(), 2);
        QCOMPARE(panel->selectedSectors(), QVector<int>({ 5 }));
        QVERIFY(!panel->isEmpty());
        QCOMPARE(labelText(details, "AreaValueLabel"), QStringLiteral("83"));
        QCOMPARE(labelText(details, "FingerNameLabel"), thumb->name());

        // No sector: the selection stays as it was.
        details.setSector(thumb, -1);
        QCOMPARE(panel->selectedSectors(), QVector<int>({ 5 }));
        // A sector the thumb does hold replaces the selection, and its own area, 2, replaces the
        // ring finger's 83.
        details.setSector(thumb, 1);
        QCOMPARE(panel->selectedSectors(), QVector<int>({ 1 }));
        QCOMPARE(labelText(details, "AreaValueLabel"), QStringLiteral("2"));

        details.clear();
        for (const char *name : { "SectorNameLabel", "FingerNameLabel", "AreaValueLabel",
                                  "EnergyValueLabel", "IntensityValueLabel" })
            QVERIFY2(labelText(details, name).isEmpty(), name);
        QVERIFY(panel->isEmpty());
        QVERIFY(!panel->showFingerName());

        // The widget is sized and given a real sector before it is grabbed, so the picture saved
        // in the build folder shows a filled panel. The test fails if the file cannot be written.
        details.resize(520, 150);
        details.setSector(thumb, 1);
        const QString folder = QStringLiteral(LUMIVEX_BINARY_DIR "/tests/rendered");
        QDir().mkpath(folder);
        QVERIFY(details.grab().save(folder + QStringLiteral("/auradetails.png")));
    }

    // The builder puts the details under the chart in the holder it appends.
    void builderWithDetails()
    {
        QWidget container;
        auto *layout = new QVBoxLayout(&container);
        AuraDetailsWidget *details = nullptr;
        // The builder appends one holder to the container's layout and returns the chart. With
        // both flags true, the details pointer is set and a legend exists.
        AuraWidget *chart = createAuraWidget(&container, true, true, &details);
        QVERIFY(details);
        QCOMPARE(layout->count(), 1);
        QWidget *holder = layout->itemAt(0)->widget();
        QCOMPARE(holder->layout()->count(), 2);
        // The chart sits inside the holder's first widget rather than being that widget, so
        // isAncestorOf is used instead of an equality check.
        QVERIFY(holder->layout()->itemAt(0)->widget()->isAncestorOf(chart));
        QCOMPARE(holder->layout()->itemAt(1)->widget(), details);
        QVERIFY(chart->legendWidget());
    }
};

QTEST_MAIN(tst_AuraDetailsWidget)
#include "tst_auradetailswidget.moc"
