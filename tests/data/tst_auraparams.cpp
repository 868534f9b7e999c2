/*
 * Tests for AuraParams, the set of three energy-field views (left, front, right) that a DataFile
 * hands out. Each test builds an in-memory tree with the helpers below, one view node per side
 * with totals, crop rectangle, contour ellipse, sectors and base64 PNG pictures, then calls load
 * with a path and experiment type and checks the views, signals and bound size. A view is expected
 * to be cut to its crop rectangle, with its ellipse centre moved into the cut picture. Some inputs
 * are broken or hostile; for these the tests expect the set not to be loaded, while memory and
 * loops stay bounded.
 */
#include "../params/paramstesttools.h"

#include "analysis/grayimages.h"
#include "core/imageutils.h"
#include "data/auraparams.h"
#include "data/datafile.h"
#include "data/glowpalette.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Defaults for one view; the test copies it and changes a field or two. With these defaults the
// crop corners (100, 50) and (499, 349) are inclusive, so the cut picture is 400 x 300, and the
// centre (300, 200) lands at (200, 150) in it.
struct ViewFixture
{
    QSize picture { 600, 400 };
    QRect crop { QPoint(100, 50), QPoint(499, 349) };
    QPoint centre { 300, 200 };
    int axisA = 40;
    int axisB = 30;
    // One contour point written as "x|y".
    QString contour = QStringLiteral("350|250");
    int sectorCount = 0;
    // When false, no "picturebw" leaf is written, which turns off the palette picture for that
    // view.
    bool blackAndWhite = true;
    // Spelled as the file key is; the expected energies scale with it (1000000 gives 4.0 in
    // totals, 500000 gives 2.0 in beforeAfterFile, 250000 gives 1.0 in brokenCropRectangle).
    int intencity = 1000000;
};

QString pngBase64(const QImage &image)
{
    return imageToBase64(image, "PNG");
}

// A view node as the web service writes it; the pictures are plain gradients of known size.
void addView(DataFile &data, const QString &path, const ViewFixture &fixture)
{
    // makeNode creates the whole path, so several views can be added under the same field node.
    LVDNode *view = makeNode(data, path);
    LVDNode *common = view->addChild(QStringLiteral("common"));
    common->setInt(QStringLiteral("area"), 1234);
    common->setInt(QStringLiteral("intencity"), fixture.intencity);
    common->setDouble(QStringLiteral("midintencity"), 87.5);
    common->setDouble(QStringLiteral("symm"), 0.25);
    LVDNode *crop = view->addChild(QStringLiteral("croprect"));
    crop->setInt(QStringLiteral("left"), fixture.crop.left());
    crop->setInt(QStringLiteral("top"), fixture.crop.top());
    crop->setInt(QStringLiteral("right"), fixture.crop.right());
    crop->setInt(QStringLiteral("bottom"), fixture.crop.bottom());
    // The contour node holds the ellipse as well: centre, the two axes and a width of 17, which
    // cropAndCentreShift reads back through ellipseWidth.
    LVDNode *contour = view->addChild(QStringLiteral("contour"));
    contour->setString(QStringLiteral("contour"), fixture.contour);
    contour->setInt(QStringLiteral("acenterx"), fixture.centre.x());
    contour->setInt(QStringLiteral("acentery"), fixture.centre.y());
    contour->setInt(QStringLiteral("axisa"), fixture.axisA);
    contour->setInt(QStringLiteral("axisb"), fixture.axisB);
    contour->setInt(QStringLiteral("awidth"), 17);
    LVDNode *sectors = view->addChild(QStringLiteral("sectors"));
    sectors->setInt(QStringLiteral("count"), fixture.sectorCount);
    // Sector i spans i*10 to i*10+5 degrees, names finger i and has finger sector i+1;
    // sectorsTiedToFingerSectors overwrites some of these leaves afterwards.
    for (int i = 0; i < fixture.sectorCount; ++i) {
        const QString prefix = QStringLiteral("sec%1").arg(i);
        sectors->setDouble(prefix + QStringLiteral("_angle1"), i * 10.0);
        sectors->setDouble(prefix + QStringLiteral("_angle2"), i * 10.0 + 5);
        sectors->setInt(prefix + QStringLiteral("_finger"), i);
        sectors->setInt(prefix + QStringLiteral("_finger_sec"), i + 1);
    }
    // The colour picture is a single flat colour, so only its size matters to the tests.
    QImage colour(fixture.picture, QImage::Format_RGB32);
    colour.fill(QColor(40, 90, 200));
    view->setString(QStringLiteral("picture"), pngBase64(colour));
    if (fixture.blackAndWhite) {
        QImage grey(fixture.picture, QImage::Format_Grayscale8);
        // Each row of the grey picture has its own level (y * 7) mod 256, so a pixel's grey value
        // tells which source row it came from after cropping.
        for (int y = 0; y < grey.height(); ++y)
            memset(grey.scanLine(y), (y * 7) % 256, size_t(grey.width()));
        view->setString(QStringLiteral("picturebw"), pngBase64(grey));
    }
}

// The suffixes l, f and r are the nodes the set reads into left(), front() and right(), in that
// order of arguments.
void addField(DataFile &data, const QString &path, const ViewFixture &left,
              const ViewFixture &front, const ViewFixture &right)
{
    addView(data, path + QStringLiteral("/efieldl"), left);
    addView(data, path + QStringLiteral("/efieldf"), front);
    addView(data, path + QStringLiteral("/efieldr"), right);
}

} // namespace

class tst_AuraParams : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        DataFile data;
        AuraParams *set = data.auraParams();
        // auraParams(true) is a separate set; beforeAfterFile fills it from the after field.
        QVERIFY(set != data.auraParams(true));
        // Before any load the bound size is the invalid (-1, -1).
        QCOMPARE(set->boundSize(), QSize(-1, -1));
        QVERIFY(!set->paletteSupported());
        QVERIFY(set->left() && set->front() && set->right());
        QCOMPARE(set->left()->parent(), set);
        QCOMPARE(set->left()->ellipse()->parent(), set->left());
        QVERIFY(set->left()->image().isNull());
    }

    // The pictures are cut to the crop rectangle and the centre and contour move into the cut
    // picture, unless the view has no ellipse.
    void cropAndCentreShift_data()
    {
        QTest::addColumn<int>("axisA");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QPoint>("point");

        // With an ellipse the centre (300, 200) minus the crop corner (100, 50) gives (200, 150);
        // with axisA 0 the centre stays at (300, 200) and the contour point gets another value.
        QTest::newRow("with an ellipse") << 40 << QPointF(200, 150) << QPoint(50, 50);
        QTest::newRow("axisA 0") << 0 << QPointF(300, 200) << QPoint(-50, 0);
    }

    void cropAndCentreShift()
    {
        QFETCH(int, axisA);
        QFETCH(QPointF, centre);
        QFETCH(QPoint, point);

        DataFile data;
        ViewFixture fixture;
        fixture.axisA = axisA;
        addField(data, QStringLiteral("energy/efield"), fixture, fixture, fixture);
        AuraParams *set = data.auraParams();
        set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        const AuraParam *view = set->front();
        QCOMPARE(view->image().size(), QSize(400, 300));
        QCOMPARE(view->imageOriginal().size(), QSize(400, 300));
        QCOMPARE(QPointF(view->ellipse()->cx(), view->ellipse()->cy()), centre);
        QCOMPARE(view->ellipse()->theta(), 0.0);
        QCOMPARE(view->contourPoints(), QVector<QPoint>({ point }));
        // contour() exposes the same points as variant maps with "x" and "y" keys, for QML.
        QCOMPARE(view->contour().first().toMap().value(QStringLiteral("x")).toInt(), point.x());
        QCOMPARE(view->ellipseWidth(), 17);
    }

    void totals()
    {
        DataFile data;
        ViewFixture fixture;
        addField(data, QStringLiteral("energy/efield"), fixture, fixture, fixture);
        AuraParams *set = data.auraParams();
        // The spy is made before load so that the single energyChanged emission of that load is
        // counted.
        QSignalSpy energy(set->right(), &AuraParam::energyChanged);
        set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        const AuraParam *view = set->right();
        QCOMPARE(view->area(), 1234);
        QCOMPARE(view->intencity(), 1000000);
        QCOMPARE(view->energy(), 4.0);
        QCOMPARE(view->midIntencity(), 87.5);
        QCOMPARE(view->symmetry(), 0.25);
        QCOMPARE(energy.count(), 1);
    }

    // Each sector names the finger and the finger's sector it stands for.
    void sectorsTiedToFingerSectors()
    {
        DataFile data;
        ViewFixture fixture;
        fixture.sectorCount = 3;
        addField(data, QStringLiteral("energy/efield"), fixture, fixture, fixture);
        LVDNode *sectors = makeNode(data, QStringLiteral("energy/efield/efieldl/sectors"));
        // Leaves set after addField replace the fixture's values: sector 2 becomes finger 7,
        // finger sector 3; sector 1 finger 12; sector 0 finger 100.
        sectors->setInt(QStringLiteral("sec2_finger"), 7);
        sectors->setInt(QStringLiteral("sec2_finger_sec"), 3);
        sectors->setInt(QStringLiteral("sec1_finger"), 12);
        sectors->setInt(QStringLiteral("sec0_finger"), 100); // no finger the program knows
        AuraParams *set = data.auraParams();
        set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);

        const QVector<AuraSector *> &list = set->left()->sectors();
        QCOMPARE(list.size(), 3);
        const AuraSector *sector = list.at(2);
        QCOMPARE(sector->finger(), FingerType::FINGER_3L);
        QCOMPARE(sector->sector(), 3);
        // The stored finger sector 3 is shown as 4, since the name counts sectors from 1; finger 7
        // maps to FINGER_3L.
        QCOMPARE(sector->name(), QStringLiteral("Left middle (sector: 4)"));
        // Sector 2's fixture angles are 2*10 = 20 and 20+5 = 25.
        QCOMPARE(sector->startAngle(), 20.0);
        QCOMPARE(sector->endAngle(), 25.0);
        // Finger 12 yields an empty finger name, so the text begins with the separator; finger
        // sector 2 is shown as 3.
        QVERIFY(list.at(1)->name().startsWith(QStringLiteral(" (sector: 3)")));
        // An unknown finger number is kept as it is rather than rejected or clamped.
        QCOMPARE(int(list.at(0)->finger()), 100);
        QCOMPARE(list.at(0)->property("finger").toInt(), 100);
        for (const AuraSector *s : list) {
            QCOMPARE(s->parent(), set->left());
            QCOMPARE(s->thread(), set->thread());
        }
        // The QML list property must report the same objects as sectors(), in the same order.
        QQmlListProperty<AuraSector> property = set->left()->sectorsProperty();
        QCOMPARE(property.count(&property), 3);
        QCOMPARE(property.at(&property, 0), list.first());

        // A reload replaces the sectors of every view.
        QPointer<AuraSector> old = list.first();
        set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        QVERIFY(old.isNull());
        QCOMPARE(set->left()->sectors().size(), 3);
    }

    void boundSizeAndExpansion()
    {
        DataFile data;
        ViewFixture small;
        small.picture = QSize(200, 200);
        small.crop = QRect(0, 0, 200, 200);
        small.centre = QPoint(100, 100);
        ViewFixture wide; // cut 400 x 300, centre (150, 100): needs 500 x 400
        wide.centre = QPoint(250, 150);
        addField(data, QStringLiteral("energy/efield"), small, wide, small);
        AuraParams *set = data.auraParams();
        set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(set->front()->image().size(), QSize(400, 300));
        QCOMPARE(QPointF(set->front()->ellipse()->cx(), set->front()->ellipse()->cy()),
                 QPointF(150, 100));
        QCOMPARE(set->boundSize(), QSize(500, 400));
        // expandedTo takes the larger of each dimension: width 600 from the argument, height 400
        // from the bound size.
        QCOMPARE(set->expandedTo(QSize(600, 300)), QSize(600, 400));
        QCOMPARE(set->property("boundSize").toSize(), QSize(500, 400));
    }

    void palettePictures()
    {
        DataFile data;
        ViewFixture plain;
        plain.blackAndWhite = false;
        ViewFixture bw;
        addField(data, QStringLiteral("energy/efield"), plain, bw, bw);
        AuraParams *set = data.auraParams();
        set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        // The left view has no black-and-white picture, and the test expects that alone to turn
        // palette support off for the set.
        QVERIFY(!set->paletteSupported());
        QVERIFY(set->left()->imageOriginal().isNull());
        // Without a black-and-white picture the palette picture falls back to the colour one.
        QCOMPARE(set->left()->imageNewPalette(), set->left()->image());

        const AuraParam *front = set->front();
        const QImage palette = front->imageNewPalette();
        QCOMPARE(palette.size(), QSize(400, 300));
        // Indexed, so that the table takes effect when the picture is drawn.
        QCOMPARE(palette.format(), QImage::Format_Indexed8);
        // Pixel (0, 0) of the cut picture is source row 50, grey (50 * 7) mod 256 = 94, so it must
        // show colour table entry 94.
        QCOMPARE(palette.pixel(0, 0), palette.colorTable().at((50 * 7) % 256));
        // The table must be the one newPaletteColorTable builds from the grey histogram of the cut
        // black-and-white picture.
        QCOMPARE(palette.colorTable(),
                 newPaletteColorTable(grayHistogram(front->imageOriginal()), false));
        // The cut black-and-white picture itself keeps its grey levels.
        QCOMPARE(qGray(front->imageOriginal().pixel(0, 0)), (50 * 7) % 256);

        DataFile other;
        addField(other, QStringLiteral("energy/efield"), bw, plain, plain);
        other.auraParams()->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        // Here only the left view has a black-and-white picture, and support is expected all the
        // same.
        QVERIFY(other.auraParams()->paletteSupported());
    }

    // A broken view: its totals are set, the set is not loaded and the bound size stays.
    void brokenCropRectangle()
    {
        DataFile data;
        ViewFixture good;
        addField(data, QStringLiteral("energy/efield"), good, good, good);
        AuraParams *set = data.auraParams();
        set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        const QSize before = set->boundSize();
        QVERIFY(set->loaded());

        ViewFixture broken;
        // Corners given in this order make a rectangle whose right edge lies left of its left
        // edge, so it has no valid size.
        broken.crop = QRect(QPoint(300, 50), QPoint(200, 60)); // right < left
        broken.intencity = 250000;
        addView(data, QStringLiteral("other/efield/efieldl"), good);
        addView(data, QStringLiteral("other/efield/efieldf"), broken);
        addView(data, QStringLiteral("other/efield/efieldr"), good);
        // Made after the first, good load, so the one expected emission is the change from loaded
        // to not loaded.
        QSignalSpy loaded(set, &AuraParams::loadedChanged);
        set->load(QStringLiteral("other/efield"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!set->loaded());
        QCOMPARE(loaded.count(), 1);
        // The broken view's totals are still read: intencity 250000 gives energy 1.0, while its
        // picture stays empty.
        QCOMPARE(set->front()->energy(), 1.0);
        QVERIFY(set->front()->image().isNull());
        QCOMPARE(set->boundSize(), before);
    }

    // A crop rectangle larger than any picture the program decodes is refused before anything
    // of that size is allocated; a huge sector count does not drive the loop.
    void hostileSizes()
    {
        DataFile data;
        ViewFixture good;
        ViewFixture huge;
        // A rectangle of about 4e9 by 4e9 pixels, whose width and height overflow int.
        huge.crop = QRect(QPoint(-2000000000, -2000000000), QPoint(2000000000, 2000000000));
        ViewFixture many;
        // The contour point holds the int extremes, and the test expects it to be kept as exactly
        // one point.
        many.contour = QStringLiteral("2147483647|-2147483648");
        addField(data, QStringLiteral("energy/efield"), good, huge, many);
        makeNode(data, QStringLiteral("energy/efield/efieldr/sectors"))
            ->setInt(QStringLiteral("count"), 2000000000);
        AuraParams *set = data.auraParams();
        set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!set->loaded());
        QVERIFY(set->front()->image().isNull());
        // The sector count of 2e9 written below must not be taken as the loop bound; the test only
        // requires the list to stay within 10000.
        QVERIFY(set->right()->sectors().size() <= 10000);
        QCOMPARE(set->right()->contourPoints().size(), 1);
    }

    void zeroSectorsStillLoad()
    {
        DataFile data;
        ViewFixture fixture;
        addField(data, QStringLiteral("energy/efield"), fixture, fixture, fixture);
        AuraParams *set = data.auraParams();
        // sectorsChanged is expected even when the list stays empty, so views bound to it refresh
        // after each load.
        QSignalSpy sectors(set->left(), &AuraParam::sectorsChanged);
        set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        QVERIFY(set->loaded());
        QCOMPARE(sectors.count(), 1);
        QVERIFY(set->left()->sectors().isEmpty());
    }

    void missingNodeKeepsTheViews()
    {
        DataFile data;
        ViewFixture fixture;
        addField(data, QStringLiteral("energy/efield"), fixture, fixture, fixture);
        AuraParams *set = data.auraParams();
        set->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        // A path with no nodes marks the set as not loaded, but the views keep the pictures and
        // bound size of the previous load.
        set->load(QStringLiteral("energy/none"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!set->loaded());
        QCOMPARE(set->left()->image().size(), QSize(400, 300));
        QCOMPARE(set->boundSize().isValid(), true);
    }

    // Saved and read back as a file, a before/after experiment fills both energy fields.
    void beforeAfterFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("ba.lvd"));
        {
            DataFile data;
            // The "expinfo" node together with the before/after paths is what lets load tell a
            // before/after scan from the saved file.
            makeNode(data, QStringLiteral("expinfo"));
            ViewFixture fixture;
            addField(data, QStringLiteral("before/energy/efield"), fixture, fixture, fixture);
            // Only the after field gets the lower intencity, so the two energies tell the before
            // and after sets apart.
            fixture.intencity = 500000;
            addField(data, QStringLiteral("after/energy/efield"), fixture, fixture, fixture);
            data.setFileName(path);
            QVERIFY(data.saveFile());
        }
        DataFile data;
        QVERIFY(data.load(path));
        QCOMPARE(data.expType(), ExperimentTypes::BA_SCAN);
        QVERIFY(data.auraParams()->loaded());
        QVERIFY(data.auraParams(true)->loaded());
        // auraParams() holds the before field and auraParams(true) the after field: 1000000 gives
        // 4.0 and 500000 gives 2.0.
        QCOMPARE(data.auraParams()->left()->energy(), 4.0);
        QCOMPARE(data.auraParams(true)->left()->energy(), 2.0);
    }
};

QTEST_MAIN(tst_AuraParams)
#include "tst_auraparams.moc"
