/*
 * Exercises the grid of finger panels. It covers building the grid from recipes (full scan, stress
 * test, offline strings, explicit finger lists), the "pindex" property that numbers panels, and
 * loading pictures from offline strings and XML data files. It also covers the per-grid image set
 * kept as files, rendering and PNG export (read back by python3's imaging library), scroll-area
 * sizing and slide animations, and removal, clearing and panel state. Helpers make deterministic
 * pictures from a seed, so every loaded image identifies the entry it came from. The data files
 * are written into a temporary folder, which the test case also installs as the application
 * directory.
 */
#include "analysis/ellipse.h"
#include "analysis/glowanalysis.h"
#include "analysis/grayimages.h"
#include "core/fileutils.h"
#include "data/datafile.h"
#include "data/fingerimageset.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "scan/ui/fingersgridwidget.h"
#include "views/fingerpanel.h"

#include <QBuffer>
#include <QDir>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QPropertyAnimation>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Separates entries of an offline string; used to append a hand-made malformed entry.
const QString entrySplitter = QStringLiteral("!expdatasplitter!");
// Separates fields within one entry; the malformed entry gets only two fields, "7" and "1".
const QString fieldSplitter = QStringLiteral("!expdatasplitter_int!");

// A grey picture whose pattern depends on the seed.
QImage picture(int seed, int width = 64, int height = 48)
{
    // Each pixel is (3x + 5y + 29 seed) & 0xFF; e.g. seed 1 gives 29 at (0, 0) and 32 at (1, 0),
    // so different seeds give different pictures.
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = uchar((x * 3 + y * 5 + seed * 29) & 0xFF);
    }
    return image;
}

// What a panel showed before an operation that must leave it alone.
QImage marker()
{
    // A 20 x 10 picture filled with 200; its size alone separates it from any 64 x 48 test
    // picture.
    QImage image(20, 10, QImage::Format_Grayscale8);
    image.fill(200);
    return image;
}

QImage grey(const QImage &image)
{
    // Converts to Grayscale8 so that panel images compare equal to the test pictures whatever
    // format the panel stores.
    return image.convertToFormat(QImage::Format_Grayscale8);
}

void showMarker(FingerPanel *panel)
{
    const QImage m = marker();
    // Sets the marker together with its own histogram, so the panel counts as showing an image.
    panel->setImage(m, grayHistogram(m), false, false);
}

QString base64Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// The centre of entry k of the offline strings below.
double entryCx(int k)
{
    // Entry 2, for example, gets centre (102.5, 52); the half pixel on x shows whether a loaded
    // centre keeps its fraction.
    return 100.5 + k;
}

double entryCy(int k)
{
    return 50 + k;
}

// An offline data string as the capture controller writes it: entry k has finger fingers[k],
// centre (entryCx(k), entryCy(k)) and picture(k + 1), unless k is in withoutPicture.
QString offlineString(const QList<int> &fingers, const QList<int> &withoutPicture = {},
                      int width = 64, int height = 48)
{
    // Builds the string through FingerImageSet::toString, so the test uses the same format the
    // grid writes back in imagesToString.
    FingerImageSet set;
    Ellipse ellipse;
    for (int k = 0; k < fingers.size(); ++k) {
        ellipse.set(entryCx(k), entryCy(k), 60, 50, Ellipse::upright);
        // Entry k uses seed k + 1, so entry 0 gets picture(1) and no entry gets seed 0.
        set.setFinger(k, fingers.at(k), &ellipse,
                      withoutPicture.contains(k) ? QImage() : picture(k + 1, width, height),
                      QStringLiteral("device %1").arg(k));
    }
    return set.toString();
}

// The finger nodes of a full scan in the order R1..R5, L1..L5.
const QStringList fullScanKeys = { QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"),
                                   QStringLiteral("R4"), QStringLiteral("R5"), QStringLiteral("L1"),
                                   QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L4"),
                                   QStringLiteral("L5") };

// One finger node: its finger code, an ellipse centred at 100 + seed and picture(seed).
QString fingerNode(const QString &key, int finger, int seed)
{
    // Area is 1000 + seed and CX is 100 + seed, so the tests can check which node a panel was
    // filled from by its cx alone.
    return QStringLiteral("<%1><common><Finger value=\"%2\"/><Area value=\"%3\"/></common>"
                          "<ellipse><CX value=\"%4\"/><CY value=\"40\"/><AxisA value=\"30\"/>"
                          "<AxisB value=\"20\"/><Theta value=\"4.712389\"/></ellipse>"
                          "<picture value=\"%5\"/></%1>\n")
        .arg(key)
        .arg(finger)
        .arg(1000 + seed)
        .arg(100 + seed)
        .arg(base64Png(picture(seed)));
}

bool writeExperiment(const QString &path, const QString &top, const QString &nodes)
{
    // The top element name decides the experiment type: the tests use "energy" for a full scan and
    // "fingerlist" for a one-finger series.
    const QString xml =
        QStringLiteral("<lumivex>\n<expinfo><created value=\"2023-05-02T10:00:00Z\"/>"
                       "</expinfo>\n<%1><fingers>\n%2</fingers></%1>\n</lumivex>\n")
            .arg(top, nodes);
    return writeFileBytes(path, xml.toUtf8());
}

QList<int> indexesOf(const FingersGridWidget &grid)
{
    QList<int> indexes;
    // Collects pindex in the order of panels(); tests compare it with the expected numbering.
    for (const FingerPanel *panel : grid.panels())
        indexes << FingersGridWidget::panelIndex(panel);
    return indexes;
}

QList<int> fingersOf(const FingersGridWidget &grid)
{
    QList<int> fingers;
    for (const FingerPanel *panel : grid.panels())
        fingers << panel->finger();
    return fingers;
}

// Row and column of every panel in the layout; (-1, -1) for one that is not placed.
QList<QPoint> cellsOf(const FingersGridWidget &grid)
{
    QList<QPoint> cells;
    for (FingerPanel *panel : grid.panels()) {
        // indexOf returns -1 for a panel that is listed but not in the layout, which leaves the
        // cell at (-1, -1).
        const int at = grid.gridLayout()->indexOf(panel);
        int row = -1;
        int column = -1;
        int rowSpan = 0;
        int columnSpan = 0;
        if (at >= 0)
            grid.gridLayout()->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        // Stored as (column, row), so x is the column.
        cells << QPoint(column, row);
    }
    return cells;
}

std::vector<SectorResult> sectors()
{
    // Three named sectors covering the angles 0 to 2, 2 to 4 and 4 to 6.
    std::vector<SectorResult> list(3);
    const char *const names[] = { "Heart", "Lungs", "Liver" };
    for (int i = 0; i < 3; ++i) {
        list[std::size_t(i)].StartAngle = i * 2.0;
        list[std::size_t(i)].EndAngle = i * 2.0 + 2.0;
        list[std::size_t(i)].Name = names[i];
    }
    return list;
}

// What python3's imaging library reads from a PNG file: its size and the colours at the points.
QJsonObject pngSeenByPil(const QString &path, const QList<QPoint> &points)
{
    // The script takes the file path and then one "x,y" argument per point, and prints the
    // detected format, the size and the RGB value at each point as JSON.
    QStringList arguments { QStringLiteral("-c"),
                            QStringLiteral(
                                "import json, sys\n"
                                "from PIL import Image\n"
                                "im = Image.open(sys.argv[1])\n"
                                "fmt = im.format\n"
                                "im = im.convert('RGB')\n"
                                "pts = [tuple(map(int, p.split(','))) for p in sys.argv[2:]]\n"
                                "print(json.dumps({'format': fmt, 'size': list(im.size),\n"
                                "    'pixels': [list(im.getpixel(p)) for p in pts]}))\n"),
                            path };
    for (const QPoint &p : points)
        arguments << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    QProcess python;
    // Runs the interpreter at a fixed path with a 30 second limit.
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    // On timeout or a failing exit, stderr is logged and an empty object is returned, so every
    // later comparison on it fails.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace

// Logs the panels' connections.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Records each received signal with its finger number, in arrival order, for comparison with
    // an expected list.
    QStringList log;
public slots:
    void onClicked(FingerType::Type finger) { log << QStringLiteral("clicked %1").arg(finger); }
    void onEdit(FingerType::Type finger) { log << QStringLiteral("edit %1").arg(finger); }
    void onRemove(FingerType::Type finger) { log << QStringLiteral("remove %1").arg(finger); }
};

class tst_FingersGridWidget : public QObject
{
    Q_OBJECT

private:
    // Holds the data files written by the tests and serves as the application directory for the
    // whole run.
    std::unique_ptr<QTemporaryDir> m_dataDir;

    QString dataPath(const QString &name) const { return m_dataDir->filePath(name); }

private slots:
    void initTestCase()
    {
        m_dataDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dataDir->isValid());
        // Redirects the application directory into the temporary folder until cleanupTestCase.
        setAppDirPathOverride(m_dataDir->path());
    }

    void cleanupTestCase()
    {
        // Removes the override before the folder is deleted.
        setAppDirPathOverride(QString());
        m_dataDir.reset();
    }

    void emptyGrid()
    {
        FingersGridWidget grid;
        QCOMPARE(grid.panelCount(), 0);
        // An empty grid reports -1 as its highest pindex.
        QCOMPARE(grid.maxPanelIndex(), -1);
        // hasAllImages holds for an empty grid, because there is no panel without an image.
        QVERIFY(grid.hasAllImages());
        QVERIFY(!grid.panel(0));
        QVERIFY(!grid.panelByIndex(0));
        // A grid has no scroll area until createScrollArea is called.
        QVERIFY(!grid.scrollArea());
        QCOMPARE(grid.gridLayout()->spacing(), 4);
        QVERIFY(grid.renderPixmap(true).isNull());
        QVERIFY(grid.renderPixmap(false).isNull());
        const QString path = dataPath(QStringLiteral("empty-grid.png"));
        // Saving an empty grid fails and must create no file.
        QVERIFY(!grid.saveToPng(path, true));
        QVERIFY(!QFile::exists(path));
        QVERIFY(grid.imagesToString().isEmpty());
    }

    void keys_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QList<int>>("fingers");
        QTest::addColumn<QList<QPoint>>("cells");
        const QPoint unplaced(-1, -1);

        // addPanel lists the panel with pindex 0 but does not place it in the layout.
        QTest::newRow("first panel of an empty grid")
            << "add" << QList<int> { 0 } << QList<int> { 7 } << QList<QPoint> { unplaced };
        QList<int> tenIndexes;
        QList<QPoint> twoRows;
        for (int i = 0; i < 10; ++i) {
            tenIndexes << i;
            // A full scan lays ten panels out in two rows of five, e.g. panel 7 at column 2, row
            // 1.
            twoRows << QPoint(i % 5, i / 5);
        }
        QTest::newRow("full scan") << "full" << tenIndexes << tenIndexes << twoRows;
        // The stress test builds two panels, with fingers 8 and 3.
        QTest::newRow("stress test") << "stress" << QList<int> { 0, 1 } << QList<int> { 8, 3 }
                                     << QList<QPoint> { { 0, 0 }, { 1, 0 } };
        // buildFromString gives every entry a panel with finger 0; the fingers 4, 7 and 2 are
        // applied only by loadExperiment (see loadExperimentSetsTheFingersRead).
        QTest::newRow("three entries of a string")
            << "string" << QList<int> { 0, 1, 2 } << QList<int> { 0, 0, 0 }
            << QList<QPoint> { { 0, 0 }, { 1, 0 }, { 2, 0 } };
        // After pindex 1 is removed, the new panel gets 3, one more than the highest left; column
        // 1 stays empty and the new panel is not placed.
        QTest::newRow("pindex 1 of three removed, one added")
            << "remove 1, add" << QList<int> { 0, 2, 3 } << QList<int> { 0, 0, 7 }
            << QList<QPoint> { { 0, 0 }, { 2, 0 }, unplaced };
        // With 2 removed the highest left is 1, so the added panel gets 2 again.
        QTest::newRow("highest removed, one added")
            << "remove 2, add" << QList<int> { 0, 1, 2 } << QList<int> { 0, 0, 7 }
            << QList<QPoint> { { 0, 0 }, { 1, 0 }, unplaced };
        // A new build discards the previous panels and numbers from 0 again.
        QTest::newRow("a build starts again from 0")
            << "full, stress" << QList<int> { 0, 1 } << QList<int> { 8, 3 }
            << QList<QPoint> { { 0, 0 }, { 1, 0 } };
    }

    void keys()
    {
        QFETCH(QString, recipe);
        FingersGridWidget grid;
        const QString three = offlineString({ 4, 7, 2 });
        for (const QString &step : recipe.split(QStringLiteral(", "))) {
            if (step == QLatin1String("add"))
                grid.addPanel(FingerType::FINGER_3L);
            else if (step == QLatin1String("full"))
                grid.buildFullScan();
            else if (step == QLatin1String("stress"))
                grid.buildStressTest();
            else if (step == QLatin1String("string"))
                grid.buildFromString(three);
            else if (step.startsWith(QLatin1String("remove"))) {
                grid.buildFromString(three);
                // The text after "remove " is the pindex to remove, e.g. "remove 1" gives 1.
                const int index = step.mid(7).toInt();
                FingerPanel *removed = grid.panelByIndex(index);
                QVERIFY(removed);
                grid.removePanel(removed);
            }
        }
        QTEST(indexesOf(grid), "indexes");
        QTEST(fingersOf(grid), "fingers");
        QTEST(cellsOf(grid), "cells");
        // Panels are kept in increasing pindex order, so the last one carries the highest index.
        QCOMPARE(grid.maxPanelIndex(), indexesOf(grid).last());
        for (int i = 0; i < grid.panelCount(); ++i) {
            QCOMPARE(grid.panel(i), grid.panels().at(i));
            QCOMPARE(grid.panelByIndex(FingersGridWidget::panelIndex(grid.panel(i))),
                     grid.panel(i));
            QCOMPARE(grid.panel(i)->parentWidget(), &grid);
        }
        QVERIFY(!grid.panel(-1));
        QVERIFY(!grid.panel(grid.panelCount()));
        QVERIFY(!grid.panelByIndex(99));
    }

    void panelIndexOfAnyObject()
    {
        QObject plain;
        // An object without the property, or no object at all, yields 0.
        QCOMPARE(FingersGridWidget::panelIndex(&plain), 0);
        QCOMPARE(FingersGridWidget::panelIndex(nullptr), 0);
        plain.setProperty("pindex", 12);
        QCOMPARE(FingersGridWidget::panelIndex(&plain), 12);
    }

    void buildFromAnEmptyStringKeepsTheGrid()
    {
        FingersGridWidget grid;
        grid.buildFullScan();
        // An empty string is ignored and the ten full-scan panels stay.
        grid.buildFromString(QString());
        QCOMPARE(grid.panelCount(), 10);
    }

    void buildConnectsTheReceiver()
    {
        Receiver receiver;
        FingersGridWidget grid;
        // The slots are connected to every panel; clicking panel 0 (finger 8) and pressing its
        // edit button log 8, and removing panel 1 logs 3.
        grid.buildStressTest(&receiver, SLOT(onClicked(FingerType::Type)),
                             SLOT(onEdit(FingerType::Type)), SLOT(onRemove(FingerType::Type)));
        FingerPanel *left = grid.panel(0);
        QTest::mouseClick(left, Qt::LeftButton);
        left->findChild<QToolButton *>(QStringLiteral("editButton"))->click();
        grid.panel(1)->findChild<QToolButton *>(QStringLiteral("removeButton"))->click();
        QCOMPARE(receiver.log,
                 QStringList({ QStringLiteral("clicked 8"), QStringLiteral("edit 8"),
                               QStringLiteral("remove 3") }));

        // Without slots nothing is connected.
        grid.buildStressTest(&receiver);
        // The rebuild without slot arguments replaced the earlier panels and connected nothing, so
        // a click now reaches no slot.
        receiver.log.clear();
        QTest::mouseClick(grid.panel(0), Qt::LeftButton);
        QVERIFY(receiver.log.isEmpty());
    }

    void loadExperiment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("panels");
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("result");
        // Per panel: the entry whose finger, centre and picture it shows; -1 keeps what it showed.
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("fingers");

        // Each panel shows the entry with the same position and takes that entry's finger.
        QTest::newRow("three entries") << offlineString({ 4, 7, 2 }) << 3 << 0 << true
                                       << QList<int> { 0, 1, 2 } << QList<int> { 4, 7, 2 };
        QList<int> ten;
        for (int i = 0; i < 10; ++i)
            ten << i;
        QTest::newRow("ten camera frames")
            << offlineString(ten, {}, 370, 285) << 10 << 0 << true << ten << ten;
        // An empty string fails and changes no panel: each keeps the marker and finger 0.
        QTest::newRow("empty string")
            << QString() << 3 << 0 << false << QList<int> { -1, -1, -1 } << QList<int> { 0, 0, 0 };
        // Two entries fill the first two panels; the third keeps the marker and the call reports
        // failure.
        QTest::newRow("fewer entries than panels")
            << offlineString({ 4, 7 }) << 3 << 0 << false << QList<int> { 0, 1, -1 }
            << QList<int> { 4, 7, 0 };
        // The entry without a picture leaves panel 1 unchanged with finger 0, while entries 0 and
        // 2 still load; the result is false.
        QTest::newRow("an entry without picture")
            << offlineString({ 4, 7, 2 }, { 1 }) << 3 << 0 << false << QList<int> { 0, -1, 2 }
            << QList<int> { 4, 0, 2 };
        // A trailing entry with only two fields makes the whole load fail before any panel
        // changes, even the panel for the valid entry 0.
        QTest::newRow("an entry with too few fields")
            << QString(offlineString({ 4 }) + entrySplitter + QStringLiteral("7") + fieldSplitter
                       + QStringLiteral("1"))
            << 3 << 0 << false << QList<int> { -1, -1, -1 } << QList<int> { 0, 0, 0 };
        // Starting at entry 1, panel 0 shows entry 1 and panel 1 shows entry 2.
        QTest::newRow("from the second entry") << offlineString({ 4, 7, 2 }) << 2 << 1 << true
                                               << QList<int> { 1, 2 } << QList<int> { 7, 2 };
    }

    // The pictures are decoded on the thread pool; each panel gets its own entry's data.
    void loadExperiment()
    {
        QFETCH(QString, text);
        QFETCH(int, panels);
        QFETCH(int, first);
        QFETCH(QList<int>, shown);

        FingersGridWidget grid;
        // Every panel starts with finger 0, so fingerChanged fires only when an entry brings
        // another finger.
        grid.build(panels, QVector<int>(panels, 0).toList());
        QList<std::shared_ptr<QSignalSpy>> fingerSpies;
        for (FingerPanel *panel : grid.panels()) {
            showMarker(panel);
            // Spies are shared pointers because QSignalSpy cannot be copied into the list.
            fingerSpies << std::make_shared<QSignalSpy>(panel, &FingerPanel::fingerChanged);
        }

        QTEST(grid.loadExperiment(text, first), "result");
        QTEST(fingersOf(grid), "fingers");
        for (int i = 0; i < panels; ++i) {
            const FingerPanel *panel = grid.panel(i);
            const int entry = shown.at(i);
            if (entry < 0) {
                QCOMPARE(grey(panel->image()), marker());
                QCOMPARE(fingerSpies.at(i)->count(), 0);
                continue;
            }
            // The expected picture takes the panel's own image size, so the 370 x 285 rows are
            // checked at their real size.
            const QImage expected =
                picture(entry + 1, panel->image().width(), panel->image().height());
            QCOMPARE(grey(panel->image()), expected);
            QVERIFY(panel->histogram() == grayHistogram(expected));
            QCOMPARE(panel->ellipse().cx(), entryCx(entry));
            QCOMPARE(panel->ellipse().cy(), entryCy(entry));
            // In "ten camera frames" entry 0 has finger 0, so that panel expects no fingerChanged
            // signal.
            QCOMPARE(fingerSpies.at(i)->count(), panel->finger() != 0 ? 1 : 0);
        }
        // Expected in every row, because panels that were not loaded still show the marker.
        QCOMPARE(grid.hasAllImages(), true);
    }

    void loadExperimentSetsTheFingersRead()
    {
        const QString text = offlineString({ 4, 7, 2 });
        FingersGridWidget grid;
        grid.buildFromString(text);
        QCOMPARE(fingersOf(grid), QList<int>({ 0, 0, 0 }));
        QVERIFY(grid.loadExperiment(text));
        QCOMPARE(fingersOf(grid), QList<int>({ 4, 7, 2 }));
        // The strings built this way carry no fingers into the panels until loadExperiment reads
        // them.
        QVERIFY(grid.hasAllImages());
        // The grid's own copy writes the same text back.
        QCOMPARE(grid.imagesToString(), text);
    }

    void gridsKeepTheirOwnPictures_data()
    {
        QTest::addColumn<bool>("deleteOther");
        QTest::newRow("other grid cleared") << false;
        QTest::newRow("other grid deleted") << true;
    }

    void gridsKeepTheirOwnPictures()
    {
        QFETCH(bool, deleteOther);
        // Both grids load the same text, so any files shared between them would be found missing
        // after the other grid goes.
        const QString text = offlineString({ 0, 1, 2, 3 });
        FingersGridWidget kept;
        auto other = std::make_unique<FingersGridWidget>();
        kept.buildFromString(text);
        other->buildFromString(text);
        QVERIFY(kept.loadExperiment(text));
        QVERIFY(other->loadExperiment(text));

        // Deleting and clearing the other grid must both leave kept's files in place.
        if (deleteOther)
            other.reset();
        else
            other->clear();

        for (int index = 0; index < 4; ++index)
            QVERIFY(QFile::exists(kept.imageSet().filePath(index)));
        QCOMPARE(kept.imagesToString(), text);
        // The same panels can be loaded again from the set that stayed.
        kept.clearImages();
        // Clearing the images and reloading from the grid's own string must restore every picture.
        QVERIFY(kept.loadExperiment(kept.imagesToString()));
        QVERIFY(kept.hasAllImages());
    }

    void setFingerParams_data()
    {
        QTest::addColumn<QList<int>>("nodeFingers");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<int>>("shown");

        QList<int> all;
        for (int i = 0; i < 10; ++i)
            all << i;
        QTest::newRow("complete") << all << true << all;
        // The left ring finger's node says it is the right ring finger: found first in the
        // file's order, it serves the right ring panel, and the left ring panel finds nothing.
        QList<int> renamed = all;
        // The L4 node is written with finger 3, the same code as the R4 node.
        renamed[8] = 3;
        QTest::newRow("left ring finger missing")
            << renamed << false << QList<int> { 0, 1, 2, 8, 4, 5, 6, 7, -1, -1 };
        // A file that lacks a finger node is not loaded at all.
        QList<int> lacking = all;
        // A code of -1 means the node is not written; here R5 is missing.
        lacking[4] = -1;
        QTest::newRow("node missing from the file")
            << lacking << false << QVector<int>(10, -1).toList();
    }

    void setFingerParams()
    {
        QFETCH(QList<int>, nodeFingers);
        QFETCH(QList<int>, shown);

        QString nodes;
        for (int i = 0; i < fullScanKeys.size(); ++i) {
            // Nodes with a negative code are skipped, which removes that finger from the file.
            if (nodeFingers.at(i) >= 0)
                nodes += fingerNode(fullScanKeys.at(i), nodeFingers.at(i), i);
        }
        const QString path = dataPath(QStringLiteral("fullscan.lvd"));
        QVERIFY(writeExperiment(path, QStringLiteral("energy"), nodes));
        DataFile data;
        QVERIFY(data.load(path));
        // The "energy" top element is read as a full scan.
        QCOMPARE(data.expType(), ExperimentTypes::FULL_SCAN);

        FingersGridWidget grid;
        grid.buildFullScan();
        for (FingerPanel *panel : grid.panels())
            showMarker(panel);

        QTEST(grid.setFingerParams(&data, false), "result");
        for (int i = 0; i < 10; ++i) {
            const FingerPanel *panel = grid.panel(i);
            if (shown.at(i) < 0) {
                QCOMPARE(grey(panel->image()), marker());
                // An unfilled panel keeps the marker and its full-scan finger, which is its
                // position i.
                QCOMPARE(int(panel->finger()), i);
            } else {
                // The cx of 100 + seed identifies the node the panel was filled from.
                QCOMPARE(panel->ellipse().cx(), 100.0 + shown.at(i));
                QCOMPARE(grey(panel->image()), picture(shown.at(i)));
            }
        }
        // There are no results after the scan.
        QVERIFY(!grid.setFingerParams(&data, true));
        // Without a data file the call reports failure.
        QVERIFY(!grid.setFingerParams(nullptr, false));
    }

    void oneFingerSeries_data()
    {
        QTest::addColumn<int>("results");
        QTest::addColumn<int>("panels"); // 0: buildOneFinger
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("filled");

        // buildOneFinger makes one panel per result, here 4.
        QTest::newRow("built from four results") << 4 << 0 << true << 4;
        // Two existing panels take the first two results and succeed.
        QTest::newRow("two panels, four results") << 4 << 2 << true << 2;
        // Six panels with four results: four are filled, two stay empty, and the call reports
        // failure.
        QTest::newRow("six panels, four results") << 4 << 6 << false << 4;
        // No results: buildOneFinger fails and the full scan built before stays.
        QTest::newRow("no results to build from") << 0 << 0 << false << 0;
    }

    // The i-th result of a one-finger series goes to the i-th panel, whatever its finger.
    void oneFingerSeries()
    {
        QFETCH(int, results);
        QFETCH(int, panels);
        QFETCH(int, filled);

        QString nodes;
        // Nodes are named shot1, shot2 and so on; all carry finger 3R with seeds 0 to results - 1.
        for (int i = 0; i < results; ++i)
            nodes += fingerNode(QStringLiteral("shot%1").arg(i + 1), FingerType::FINGER_3R, i);
        const QString path = dataPath(QStringLiteral("onefinger.lvd"));
        QVERIFY(writeExperiment(path, QStringLiteral("fingerlist"), nodes));
        DataFile data;
        QVERIFY(data.load(path));
        QCOMPARE(data.expType(), ExperimentTypes::ONEFINGER_SCAN);

        FingersGridWidget grid;
        if (panels == 0) {
            grid.buildFullScan();
            QTEST(grid.buildOneFinger(&data), "result");
        } else {
            // Every panel starts as 1L, so panels left unfilled can be told from filled ones,
            // which switch to 3R.
            grid.build(panels, QVector<int>(panels, FingerType::FINGER_1L).toList());
            QTEST(grid.setFingerParams(&data, false), "result");
        }
        if (results == 0) {
            // Nothing to build from: the grid stays as it was.
            QCOMPARE(grid.panelCount(), 10);
            return;
        }
        // buildOneFinger sizes the grid to the results; otherwise the grid keeps its own panel
        // count.
        const int count = panels == 0 ? results : panels;
        QCOMPARE(grid.panelCount(), count);
        for (int i = 0; i < count; ++i) {
            const FingerPanel *panel = grid.panel(i);
            if (i < filled) {
                QCOMPARE(panel->ellipse().cx(), 100.0 + i);
                QCOMPARE(grey(panel->image()), picture(i));
                // A filled panel takes the node's finger, whatever finger it had before.
                QCOMPARE(panel->finger(), FingerType::FINGER_3R);
            } else {
                QVERIFY(panel->isEmpty());
                QCOMPARE(panel->finger(), FingerType::FINGER_1L);
            }
        }
        // buildOneFinger places its panels in one row, so the last one sits at column results - 1.
        if (panels == 0)
            QCOMPARE(cellsOf(grid).last(), QPoint(results - 1, 0));
    }

    void renderPixmap_data()
    {
        QTest::addColumn<bool>("firstOnly");
        QTest::newRow("captions on the first only") << true;
        QTest::newRow("captions on every picture") << false;
    }

    // Two rows of five, 10 pixels apart on white; each picture is the panel's own rendering.
    void renderPixmap()
    {
        QFETCH(bool, firstOnly);
        FingersGridWidget grid;
        grid.buildFullScan();
        for (FingerPanel *panel : grid.panels()) {
            // Each panel's picture is seeded by its finger, so the ten tiles differ.
            const QImage image = picture(panel->finger());
            panel->setImage(image, grayHistogram(image), false, false);
            panel->setSectors(sectors(), false);
        }
        const QImage picture =
            grid.renderPixmap(firstOnly).toImage().convertToFormat(QImage::Format_RGB32);

        // Captions add height below the picture, so a captioned rendering is taller than a plain
        // one.
        const QSize captioned = grid.panel(0)->renderPixmap(true).size();
        const QSize plain = grid.panel(0)->renderPixmap(false).size();
        QVERIFY(captioned.height() > plain.height());
        // The first row holds panel 0, which always has captions, so the second row starts 10
        // pixels below its captioned height.
        const int secondRow = captioned.height() + 10;
        const int bottom = firstOnly ? plain.height() : captioned.height();
        // Five 64-pixel tiles with four 10-pixel gaps give a width of 360; the last row's height
        // depends on whether its panels have captions.
        QCOMPARE(picture.size(), QSize(5 * 64 + 4 * 10, secondRow + bottom));
        for (int i = 0; i < 10; ++i) {
            const bool captions = !firstOnly || i == 0;
            const QImage expected = grid.panel(i)->renderPixmap(captions).toImage().convertToFormat(
                QImage::Format_RGB32);
            // Columns are 64 + 10 = 74 pixels apart.
            const QPoint at((i % 5) * 74, i < 5 ? 0 : secondRow);
            QCOMPARE(picture.copy(QRect(at, expected.size())), expected);
        }

        // python3's imaging library reads the saved file back: size, the gap between the first
        // two pictures, the space under the right fore finger and between the rows.
        const QString path = dataPath(QStringLiteral("grid-%1.png").arg(firstOnly));
        QVERIFY(grid.saveToPng(path, firstOnly));
        // (66, 5) lies in the gap between tiles 0 and 1, (100, plain height + 1) lies just under
        // tile 1's picture, and (30, secondRow - 5) lies in the gap between the rows.
        const QJsonObject seen = pngSeenByPil(
            path, { QPoint(66, 5), QPoint(100, plain.height() + 1), QPoint(30, secondRow - 5) });
        QCOMPARE(seen.value(QStringLiteral("format")).toString(), QStringLiteral("PNG"));
        QCOMPARE(seen.value(QStringLiteral("size")).toArray(),
                 QJsonArray({ picture.width(), picture.height() }));
        const QJsonArray white { 255, 255, 255 };
        // Both gap points must read back as white.
        QCOMPARE(seen.value(QStringLiteral("pixels")).toArray().at(0).toArray(), white);
        QCOMPARE(seen.value(QStringLiteral("pixels")).toArray().at(2).toArray(), white);
        // Under tile 1 the saved file must match the rendering: white without captions, caption
        // pixels with them.
        const QRgb underFore = picture.pixel(100, plain.height() + 1);
        QCOMPARE(seen.value(QStringLiteral("pixels")).toArray().at(1).toArray(),
                 QJsonArray({ qRed(underFore), qGreen(underFore), qBlue(underFore) }));
        // The checks below only apply when only the first panel carries captions.
        if (!firstOnly)
            return;
        // Only the right thumb's captions reach below the first row's pictures.
        for (int i = 1; i < 5; ++i) {
            // The strip under tiles 1 to 4 down to the captioned height must be all white, so only
            // tile 0's captions reach below the pictures.
            const QImage below =
                picture.copy(i * 74, plain.height(), 64, captioned.height() - plain.height());
            for (int y = 0; y < below.height(); ++y) {
                for (int x = 0; x < below.width(); ++x)
                    QCOMPARE(below.pixel(x, y), qRgb(255, 255, 255));
            }
        }
    }

    void saveToPngRefusesWithoutAFile()
    {
        FingersGridWidget grid;
        grid.buildStressTest();
        for (FingerPanel *panel : grid.panels())
            showMarker(panel);
        const QDir folder(m_dataDir->path());
        const QStringList before = folder.entryList(QDir::Files);
        // An empty path fails before anything is written.
        QVERIFY(!grid.saveToPng(QString(), true));
        // A path into a missing folder fails; the folder listing must stay the same and no folder
        // may be created.
        QVERIFY(!grid.saveToPng(dataPath(QStringLiteral("no-such-folder/grid.png")), true));
        QCOMPARE(folder.entryList(QDir::Files), before);
        QVERIFY(!QFile::exists(dataPath(QStringLiteral("no-such-folder"))));
    }

    // A grid used again lays out and renders by its new build, not by the widest one before.
    void rebuildForgetsTheEarlierColumns()
    {
        // Allocated without an owner because the scroll area takes it as its widget (checked in
        // fitPanelsToScrollArea), and deleting the area deletes the grid.
        auto grid = new FingersGridWidget;
        std::unique_ptr<QScrollArea> area(grid->createScrollArea());
        area->resize(800, 300);
        // A seven-column build comes first, so a render sized by the widest earlier build would
        // show up as too wide.
        grid->buildFromString(offlineString({ 0, 1, 2, 3, 4, 5, 6 }));
        grid->buildFullScan();
        for (FingerPanel *panel : grid->panels())
            showMarker(panel);
        const QSize one = grid->panel(0)->renderPixmap(true).size();
        // Five tiles with four 10-pixel gaps and two rows with one 10-pixel gap give the expected
        // size.
        QCOMPARE(grid->renderPixmap(false).size(),
                 QSize(5 * one.width() + 40, 2 * one.height() + 10));

        grid->clear();
        // After clear, the new panels go to columns 0 and 1 of row 0, not after the seven earlier
        // columns.
        grid->appendPanelToRow(0, FingerType::FINGER_1R);
        grid->appendPanelToRow(0, FingerType::FINGER_1R);
        QCOMPARE(cellsOf(*grid), QList<QPoint>({ QPoint(0, 0), QPoint(1, 0) }));
    }

    void fitPanelsToScrollArea_data()
    {
        QTest::addColumn<QList<int>>("margins"); // left, top, right, bottom
        QTest::addColumn<QSize>("panel");
        // Without margins: (800 - 3 x 4 - 2) / 4 = 196 wide and 196 x 3 / 4 = 147 high.
        QTest::newRow("spacing 4, no margins") << QList<int> { 0, 0, 0, 0 } << QSize(196, 147);
        // (800 - 5 - 7 - 3 x 4 - 2) / 4 = 193 wide, 193 x 3 / 4 = 144 high.
        QTest::newRow("margins 5, 6, 7, 8") << QList<int> { 5, 6, 7, 8 } << QSize(193, 144);
    }

    // Four panels fill the strip's width; it is one panel high plus its vertical bar's height.
    void fitPanelsToScrollArea()
    {
        QFETCH(QList<int>, margins);
        QFETCH(QSize, panel);
        auto grid = new FingersGridWidget;
        // Called before a scroll area exists, this must return without effect.
        grid->fitPanelsToScrollArea(); // no scroll area: nothing to fit
        std::unique_ptr<QScrollArea> area(grid->createScrollArea());
        QCOMPARE(grid->scrollArea(), area.get());
        QCOMPARE(area->widget(), grid);
        QVERIFY(area->widgetResizable());
        area->resize(800, 300);
        grid->gridLayout()->setContentsMargins(margins.at(0), margins.at(1), margins.at(2),
                                               margins.at(3));
        // Seven panels in one row, of which four fit the area's width.
        for (int i = 0; i < 7; ++i)
            grid->appendPanelToRow(0, FingerType::FINGER_2R);
        grid->fitPanelsToScrollArea();
        for (const FingerPanel *p : grid->panels()) {
            QCOMPARE(p->minimumSize(), panel);
            QCOMPARE(p->maximumSize(), panel);
        }
        // For example, without margins the strip is 147 + scroll bar height + 2 high; the minimum
        // and maximum both pin it there.
        const int height = panel.height() + margins.at(1) + margins.at(3)
            + area->verticalScrollBar()->height() + 2;
        QCOMPARE(area->minimumHeight(), height);
        QCOMPARE(area->maximumHeight(), height);
    }

    void appendPanel_data()
    {
        QTest::addColumn<bool>("toRow");
        QTest::newRow("to a row") << true;
        QTest::newRow("to a column") << false;
    }

    // Each panel goes to the end of its row or column and the strip slides there; the grid is
    // laid out without running the event loop in the middle of the call.
    void appendPanel()
    {
        QFETCH(bool, toRow);
        auto grid = new FingersGridWidget;
        std::unique_ptr<QScrollArea> area(grid->createScrollArea());
        area->resize(800, 300);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));

        QScrollBar *bar = toRow ? area->horizontalScrollBar() : area->verticalScrollBar();
        // (800 - 20) / 3 = 260 wide, and 260 x 3 / 4 = 195 high for each appended panel.
        const int width = (800 - 5 * 4) / 3;
        for (int i = 0; i < 4; ++i) {
            bool ranMeanwhile = false;
            // The zero-delay timer only fires once the event loop runs, so a set flag after the
            // call would show that the append ran it.
            QTimer::singleShot(0, this, [&ranMeanwhile] { ranMeanwhile = true; });
            FingerPanel *panel = toRow ? grid->appendPanelToRow(0, FingerType::FINGER_2R)
                                       : grid->appendPanelToColumn(0, FingerType::FINGER_2R);
            QVERIFY(!ranMeanwhile);
            // The animation's end value and the bar's final range are both compared with the
            // maximum seen right after the call.
            const int maximumAtCall = bar->maximum();
            QCOMPARE(cellsOf(*grid).last(), toRow ? QPoint(i, 0) : QPoint(0, i));
            if (toRow) {
                QCOMPARE(panel->minimumWidth(), width);
                QCOMPARE(panel->maximumHeight(), width * 3 / 4);
            } else {
                QCOMPARE(panel->minimumHeight(), width * 3 / 4);
                QCOMPARE(panel->maximumWidth(), width);
            }
            // Slides are created as children of the scroll bar; the last one found is the newest.
            const auto animations = bar->findChildren<QPropertyAnimation *>();
            QVERIFY(!animations.isEmpty());
            QPropertyAnimation *last = animations.last();
            QCOMPARE(last->propertyName(), QByteArray("sliderPosition"));
            QCOMPARE(last->duration(), 1000);
            QCOMPARE(last->easingCurve().type(), QEasingCurve::OutSine);
            QCOMPARE(last->endValue().toInt(), maximumAtCall);
            // The bar already knew its new range when the slide began: the event loop adds
            // nothing to it.
            QTRY_VERIFY(ranMeanwhile);
            // Extra event processing must not extend the range that the slide was aimed at.
            QCoreApplication::processEvents();
            QCOMPARE(bar->maximum(), maximumAtCall);
        }
        QVERIFY(bar->maximum() > 0);
        // All slides together end with the bar at its maximum.
        QTRY_COMPARE(bar->value(), bar->maximum());
        // Finished slides are gone.
        QTRY_VERIFY(bar->findChildren<QPropertyAnimation *>().isEmpty());
    }

    void addPanelAtWithoutScrollAreaLeavesItUnplaced()
    {
        FingersGridWidget grid;
        // Without a scroll area the panel is listed but the layout stays empty.
        FingerPanel *panel = grid.appendPanelToRow(0, FingerType::FINGER_5L);
        QCOMPARE(grid.panelCount(), 1);
        QCOMPARE(grid.panel(0), panel);
        QCOMPARE(grid.gridLayout()->count(), 0);
        QCOMPARE(panel->finger(), FingerType::FINGER_5L);
    }

    void removePanel_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::newRow("image set kept") << false;
        QTest::newRow("image set in sync") << true;
    }

    void removePanel()
    {
        QFETCH(bool, sync);
        FingersGridWidget grid;
        grid.buildFromString(offlineString({ 4, 7, 2 }));
        grid.setSyncImageSet(sync);
        QCOMPARE(grid.syncImageSet(), sync);
        Ellipse ellipse;
        // Each panel gets an image-set entry keyed by its pindex, so the set holds three.
        for (int i = 0; i < 3; ++i)
            grid.setFinger(grid.panel(i), i, &ellipse, picture(i), QString());
        QCOMPARE(grid.imageSet().count(), 3);

        QPointer<FingerPanel> removed = grid.panelByIndex(1);
        grid.removePanel(removed);
        QVERIFY(removed.isNull());
        QCOMPARE(grid.panelCount(), 2);
        QCOMPARE(grid.gridLayout()->count(), 2);
        QCOMPARE(cellsOf(grid), QList<QPoint>({ QPoint(0, 0), QPoint(2, 0) }));
        QCOMPARE(indexesOf(grid), QList<int>({ 0, 2 }));
        // With sync on, removing a panel removes its entry and its file; with sync off both stay.
        QCOMPARE(grid.imageSet().contains(1), !sync);
        QCOMPARE(QFile::exists(grid.imageSet().filePath(1)), !sync);
        QVERIFY(grid.imageSet().contains(2));

        // A panel of another grid, or none, is not the grid's to delete.
        FingersGridWidget other;
        // A panel of another grid, or a null pointer, is ignored, so neither grid loses a panel.
        QPointer<FingerPanel> foreign = other.addPanel(FingerType::FINGER_1R);
        grid.removePanel(foreign);
        grid.removePanel(nullptr);
        QVERIFY(!foreign.isNull());
        QCOMPARE(grid.panelCount(), 2);
        QCOMPARE(other.panelCount(), 1);
    }

    void setSyncImageSetEmptiesTheSet()
    {
        FingersGridWidget grid;
        const QString text = offlineString({ 1, 2 });
        grid.buildFromString(text);
        QVERIFY(grid.loadExperiment(text));
        const QString file = grid.imageSet().filePath(0);
        QVERIFY(QFile::exists(file));
        // Turning sync on empties the set and deletes the files already written.
        grid.setSyncImageSet(true);
        QCOMPARE(grid.imageSet().count(), 0);
        QVERIFY(!QFile::exists(file));
    }

    void clearDeletesEveryPanel()
    {
        FingersGridWidget grid;
        const QString text = offlineString({ 1, 2, 3 });
        grid.buildFromString(text);
        QVERIFY(grid.loadExperiment(text));
        // A panel listed but never placed must still be deleted by clear.
        grid.addPanel(FingerType::FINGER_1R); // listed, never placed
        const QString file = grid.imageSet().filePath(2);
        QVERIFY(QFile::exists(file));

        grid.clear();
        QCOMPARE(grid.panelCount(), 0);
        QVERIFY(grid.findChildren<FingerPanel *>().isEmpty());
        QCOMPARE(grid.gridLayout()->count(), 0);
        QCOMPARE(grid.imageSet().count(), 0);
        QVERIFY(!QFile::exists(file));
        // Numbering starts again at 0 after clear.
        QCOMPARE(grid.addPanel(FingerType::FINGER_1R)->property("pindex").toInt(), 0);
    }

    void imageSetByPanel()
    {
        FingersGridWidget grid;
        grid.buildFromString(offlineString({ 0, 0, 0 }));
        // Panels 0 and 2 remain, so the added panel gets pindex 3.
        grid.removePanel(grid.panelByIndex(1));
        // buildFromString alone leaves the image set empty, so only the entries set below exist.
        FingerPanel *added = grid.addPanel(FingerType::FINGER_2L);
        Ellipse ellipse;
        ellipse.set(11, 12, 30, 20, Ellipse::upright);
        grid.setFinger(added, 6, &ellipse, picture(5), QStringLiteral("energy 3"));
        // replaceFinger changes finger and picture but keeps the text stored by setFinger, so
        // entry 3 still reads "energy 3".
        grid.replaceFinger(added, 7, &ellipse, picture(6));
        // Panel 0 had no entry, so replaceFinger creates one with empty text.
        grid.replaceFinger(grid.panel(0), 1, &ellipse, picture(7));

        int finger = -1;
        Ellipse read;
        QImage image;
        QString text;
        QVERIFY(grid.imageSet().get(3, finger, &read, image, text));
        QCOMPARE(finger, 7);
        QCOMPARE(text, QStringLiteral("energy 3"));
        QCOMPARE(grey(image), picture(6));
        QCOMPARE(read.cx(), 11.0);
        QVERIFY(grid.imageSet().get(0, finger, &read, image, text));
        QCOMPARE(finger, 1);
        QVERIFY(text.isEmpty());
        // The set is keyed by pindex, so it lists 0 and 3 and no entry for the panel at position
        // 1.
        QCOMPARE(grid.imageSet().indexes(), QList<int>({ 0, 3 }));
    }

    void panelStates()
    {
        FingersGridWidget grid;
        grid.buildFullScan();
        for (FingerPanel *panel : grid.panels()) {
            showMarker(panel);
            // Every panel starts in the warning state, so clearImages must emit exactly one state
            // change per panel.
            panel->setPanelState(Scanner::IMG_WARNING);
        }
        grid.setEditButtonsVisible(true);
        grid.setRemoveButtonsVisible(true);
        // Marker images count as images, so every panel is filled.
        QVERIFY(grid.hasAllImages());
        for (const FingerPanel *panel : grid.panels())
            QVERIFY(panel->isEditButtonVisible() && panel->isRemoveButtonVisible());

        QSignalSpy stateSpy(grid.panel(3), &FingerPanel::panelStateChanged);
        // Clears the pictures, resets the state to NO_STATE and hides edit buttons, while remove
        // buttons stay visible.
        grid.clearImages();
        QCOMPARE(stateSpy.count(), 1);
        QVERIFY(!grid.hasAllImages());
        for (const FingerPanel *panel : grid.panels()) {
            QVERIFY(panel->isEmpty());
            QCOMPARE(panel->noImageText(), QStringLiteral("No image"));
            QCOMPARE(panel->panelState(), Scanner::NO_STATE);
            QVERIFY(!panel->isEditButtonVisible());
            QVERIFY(panel->isRemoveButtonVisible());
        }
        grid.setRemoveButtonsVisible(false);
        QVERIFY(!grid.panel(9)->isRemoveButtonVisible());

        QSignalSpy nameSpy(grid.panel(2), &FingerPanel::showFingerNameChanged);
        grid.setShowFingerNames(false);
        // The second call with the same value must emit nothing, so the spy counts one change.
        grid.setShowFingerNames(false);
        QCOMPARE(nameSpy.count(), 1);
        QVERIFY(!grid.panel(7)->showFingerName());
    }

    void setActivePanel()
    {
        FingersGridWidget grid;
        grid.buildFullScan();
        grid.panel(2)->setActive(true);
        grid.panel(5)->setActive(true);
        QSignalSpy fiveSpy(grid.panel(5), &FingerPanel::activeChanged);
        QSignalSpy sevenSpy(grid.panel(7), &FingerPanel::activeChanged);
        const auto active = [&grid] {
            QList<int> positions;
            for (int i = 0; i < grid.panelCount(); ++i) {
                if (grid.panel(i)->active())
                    positions << i;
            }
            return positions;
        };

        // Activating position 7 deactivates every other panel, so panels 2 and 5 switch off and
        // panel 5 emits once.
        grid.setActivePanel(7);
        QCOMPARE(active(), QList<int>({ 7 }));
        QCOMPARE(fiveSpy.count(), 1);
        QCOMPARE(sevenSpy.count(), 1);

        grid.setActivePanel(grid.panel(1));
        QCOMPARE(active(), QList<int>({ 1 }));

        // Invalid positions and foreign panels change nothing.
        FingersGridWidget other;
        other.buildStressTest();
        // Positions 10 and -1 are out of range, and a panel of another grid or null matches none
        // of this grid's panels, so the active panel stays 1.
        grid.setActivePanel(10);
        grid.setActivePanel(-1);
        grid.setActivePanel(other.panel(0));
        grid.setActivePanel(nullptr);
        QCOMPARE(active(), QList<int>({ 1 }));
        QVERIFY(!other.panel(0)->active());
    }
};

QTEST_MAIN(tst_FingersGridWidget)
#include "tst_fingersgridwidget.moc"
