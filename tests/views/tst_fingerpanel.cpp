// Qt's own count of the pixmap cache's use (exported, declared only for its tests).
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include "analysis/ellipse.h"
#include "analysis/glowsequences.h"
#include "core/appconfig.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "core/ui/thememanager.h"
#include "data/contour.h"
#include "data/fingerparam.h"
#include "data/fingersector.h"
#include "data/glowpalette.h"
#include "data/spectrum.h"
#include "tests/paintedtext.h"
#include "views/fingerpanel.h"
#include "widgets/guihelpers.h"
#include "widgets/overlaywidget.h"

#include "../analysis/syntheticframes.h"
#include "../diagrams/chartpicturetools.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Size of the synthetic camera frame; setFingerParamCopiesTheFinger expects the image centre at
// ((320 - 1) / 2, (240 - 1) / 2) = (159, 119).
constexpr int frameWidth = 320;
constexpr int frameHeight = 240;

// A finger glow as the camera delivers it, analysed by the live sequence: a real picture with its
// ellipse, contour and named sectors.
std::unique_ptr<FingerParam> analysedFinger(int finger)
{
    // One byte per pixel, row after row, frameWidth * frameHeight bytes in all.
    std::vector<std::uint8_t> frame = SyntheticFrames::glowFrame(frameWidth, frameHeight, 7);
    LiveAnalysisSettings settings;
    settings.currentFinger = finger;
    settings.eraseRadius = 1000;
    auto record = std::make_unique<GlowAnalysis>();
    // The live analysis fills the record with the ellipse, contour and sectors found in the frame.
    analyseLiveFrame(frame.data(), frameWidth, frameHeight, settings, *record);
    // The same bytes become an 8-bit grey picture; QImage pads each scan line to a multiple of
    // four bytes, so the copy goes row by row rather than in one block.
    QImage picture(frameWidth, frameHeight, QImage::Format_Indexed8);
    setGrayColorTable(picture);
    for (int y = 0; y < frameHeight; ++y)
        std::memcpy(picture.scanLine(y), frame.data() + std::size_t(y * frameWidth),
                    std::size_t(frameWidth));
    auto param = std::make_unique<FingerParam>();
    // The finger's picture, ellipse, contour and sectors come from the record and the picture
    // together; the caller owns the result.
    param->setFromAnalysis(*record, picture);
    return param;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Installs itself as the widget's event filter at once, so every paint after construction is
    // counted.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets every event, paints included, reach the widget as usual.
        return false;
    }
};

// Shows the panel and lets its first paints pass, so that later repaints can be counted.
void showSettled(FingerPanel &panel, PaintCounter &counter)
{
    // A fixed size keeps the paint area the same for every test using this helper.
    panel.resize(200, 260);
    panel.show();
    // A failed QVERIFY here returns only from this helper; the failure is still recorded for the
    // calling test.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Delivers the first paints now, so the reset below leaves only later repaints to count.
    QCoreApplication::processEvents();
    counter.count = 0;
}

// Area and the contour indices get non-default values so that sectorsRoundTrip can show
// currentSectors does not hand them back: it returns 0 and -1 instead of 17, 3 and 9.
SectorResult sectorRecord(double start, double end, const std::string &name)
{
    SectorResult record;
    record.StartAngle = start;
    record.EndAngle = end;
    record.Name = name;
    record.Area = 17;
    record.StartContourIndex = 3;
    record.EndContourIndex = 9;
    return record;
}

// The panel's content drawn into a picture of the given size (no frame).
QImage painted(FingerPanel &panel, const QSize &size, bool dark)
{
    QImage image(size, QImage::Format_RGB32);
    // Magenta marks every pixel the panel leaves unpainted; noImageShowsTextOnly expects none to
    // remain.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    // Draws straight into the image through paint(), with the dark flag choosing the dark drawing,
    // without showing a widget.
    panel.paint(&painter, image.rect(), dark);
    return image;
}

int countColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
}

// An 8-bit picture of one grey level.
QImage flatPicture(int width, int height, int level)
{
    QImage image(width, height, QImage::Format_Indexed8);
    // The colour table is set before the fill, which writes the index level into every pixel.
    setGrayColorTable(image);
    image.fill(uint(level));
    return image;
}

// A 200 x 200 picture with one sector pointing right (its middle ray is +x), so that its
// number lands at the right edge, about (185, 100).
void oneSectorToTheRight(FingerPanel &panel)
{
    // The name strip is hidden and the old palette chosen, so the picture under the sector is
    // plain.
    panel.setShowFingerName(false);
    panel.setShowImagePalette(ImagePaletteOld);
    panel.setImage(flatPicture(200, 200, 0), Histogram {}, false, false);
    Ellipse e;
    // A circle of radius 30 about the picture's middle, with no rotation.
    e.set(100.0, 100.0, 30.0, 30.0, 0.0);
    panel.setEllipse(e);
    const double pi = 3.14159265358979323846;
    // One sector from -pi/4 to pi/4, so its middle ray has angle 0 and points along +x.
    panel.setSectors({ sectorRecord(-pi / 4, pi / 4, "Right") }, false);
}

// The values python3's own ini reader finds in one group of an ini file, "key=value" joined by
// blanks in key order.
QString iniGroup(const QString &path, const QString &group)
{
    QProcess python;
    // Python's ConfigParser is a second reader of the file, apart from the program's own settings
    // code; optionxform = str keeps the keys' case, which it would otherwise lower, and sorting
    // the items puts the line in key order.
    python.start(
        QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
          QStringLiteral("import configparser, sys\n"
                         "p = configparser.RawConfigParser()\n"
                         "p.optionxform = str\n"
                         "p.read(sys.argv[1])\n"
                         "print(' '.join('%s=%s' % kv for kv in sorted(p.items(sys.argv[2]))))\n"),
          path, group });
    // A missing interpreter, a run over 30 seconds or a failed read all give an empty string,
    // which fails the caller's comparison.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QString();
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}

} // namespace

// Logs the factory's connections.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QStringList log;
public slots:
    // Each entry holds the finger's number; factoryConnectsTheGivenSlots expects FINGER_4L to log
    // as clicked 8.
    void onClicked(FingerType::Type finger) { log << QStringLiteral("clicked %1").arg(finger); }
    void onEdit(FingerType::Type finger) { log << QStringLiteral("edit %1").arg(finger); }
    void onRemove(FingerType::Type finger) { log << QStringLiteral("remove %1").arg(finger); }
};

class tst_FingerPanel : public QObject
{
    Q_OBJECT

private slots:
    // A new panel starts with no image, sectors and the finger name shown, the new palette, a
    // noise level of 255, no state and neither button visible.
    void initialState()
    {
        FingerPanel panel;
        QVERIFY(panel.isEmpty());
        QVERIFY(panel.showSectors());
        QVERIFY(!panel.active());
        QVERIFY(!panel.showContours());
        QVERIFY(!panel.showEllipse());
        QVERIFY(!panel.showCenter());
        QVERIFY(panel.showFingerName());
        QCOMPARE(panel.showImagePalette(), ImagePaletteNew);
        QCOMPARE(panel.noiseLevel(), quint8(255));
        QCOMPARE(panel.panelState(), Scanner::NO_STATE);
        QCOMPARE(panel.imageCenter(), QPoint(0, 0));
        QVERIFY(panel.noImageFile().isEmpty());
        QVERIFY(!panel.isEditButtonVisible());
        QVERIFY(!panel.isRemoveButtonVisible());
        QCOMPARE(panel.ellipse().axisA(), 0.0);
    }

    void propertySetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("repaints");
        // Each row names a property, a value that differs from its default and whether changing it
        // repaints the panel; only the noise level does not.
        QTest::newRow("finger") << QByteArray("finger")
                                << QVariant::fromValue(FingerType::FINGER_3L) << true;
        QTest::newRow("noImageText") << QByteArray("noImageText") << QVariant("No image") << true;
        QTest::newRow("noImageFile") << QByteArray("noImageFile") << QVariant(":/x.svg") << true;
        QTest::newRow("overrideFingerName")
            << QByteArray("overrideFingerName") << QVariant("Probe") << true;
        QTest::newRow("panelState")
            << QByteArray("panelState") << QVariant::fromValue(Scanner::IMG_OK) << true;
        QTest::newRow("showSectors") << QByteArray("showSectors") << QVariant(false) << true;
        QTest::newRow("active") << QByteArray("active") << QVariant(true) << true;
        QTest::newRow("showContours") << QByteArray("showContours") << QVariant(true) << true;
        QTest::newRow("showEllipse") << QByteArray("showEllipse") << QVariant(true) << true;
        QTest::newRow("showCenter") << QByteArray("showCenter") << QVariant(true) << true;
        QTest::newRow("imageCenter") << QByteArray("imageCenter") << QVariant(QPoint(0, 5)) << true;
        QTest::newRow("showFingerName") << QByteArray("showFingerName") << QVariant(false) << true;
        QTest::newRow("showImagePalette")
            << QByteArray("showImagePalette") << QVariant::fromValue(ImagePaletteOld) << true;
        QTest::newRow("noiseLevel")
            << QByteArray("noiseLevel") << QVariant::fromValue(quint8(40)) << false;
    }

    // Every property signals and repaints on a real change only; the noise level never repaints.
    void propertySetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(bool, repaints);

        FingerPanel panel;
        PaintCounter counter(&panel);
        showSettled(panel, counter);
        // The property is looked up by name in the meta-object; its notify signal is what the spy
        // watches, so a property without one fails here.
        const QMetaProperty meta =
            panel.metaObject()->property(panel.metaObject()->indexOfProperty(property));
        QVERIFY(meta.isValid() && meta.hasNotifySignal());
        QSignalSpy spy(&panel, meta.notifySignal());

        // setProperty returns true only when the property exists and the value fits its type.
        QVERIFY(panel.setProperty(property, value));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(panel.property(property), value);
        QCoreApplication::processEvents();
        // A first change sends one signal and, except for the noise level, at least one repaint.
        QCOMPARE(counter.count > 0, repaints);

        counter.count = 0;
        // Setting the same value again must neither signal nor repaint.
        QVERIFY(panel.setProperty(property, value));
        QCOMPARE(spy.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 0);
    }

    void setFingerParamCopiesTheFinger()
    {
        // A real analysed finger: it must have a picture, more than two sectors and an ellipse
        // before the panel is tested with it.
        const std::unique_ptr<FingerParam> param = analysedFinger(FingerType::FINGER_2L);
        QVERIFY(!param->picture().isNull());
        QVERIFY(param->sectors().size() > 2);
        QVERIFY(param->ellipse()->axisA() > 0);

        FingerPanel panel;
        QSignalSpy fingerSpy(&panel, &FingerPanel::fingerChanged);
        QSignalSpy centreSpy(&panel, &FingerPanel::imageCenterChanged);
        // The panel takes the finger number, picture, ellipse, sectors and contours from the
        // finger, without sending fingerChanged.
        panel.setFingerParam(param.get());

        QCOMPARE(panel.finger(), FingerType::FINGER_2L);
        QCOMPARE(fingerSpy.count(), 0);
        QCOMPARE(panel.image(), param->picture());
        QCOMPARE(panel.ellipse().cx(), param->ellipse()->cx());
        QCOMPARE(panel.ellipse().theta(), param->ellipse()->theta());
        // The image centre was unset, so it is set once, to the picture's middle.
        QCOMPARE(centreSpy.count(), 1);
        QCOMPARE(panel.imageCenter(), QPoint((frameWidth - 1) / 2, (frameHeight - 1) / 2));
        QCOMPARE(panel.sectors().size(), param->sectors().size());
        for (int i = 0; i < param->sectors().size(); ++i) {
            const FingerSector *sector = param->sectors().at(i);
            // Each sector is kept as its start angle, end angle and name, in the finger's order.
            QCOMPARE(panel.sectors().at(i),
                     (SectorSpan { sector->startAngle(), sector->endAngle(), sector->name() }));
        }
        QCOMPARE(panel.innerContour(), param->contour()->innerPoints());
        QCOMPARE(panel.outerContour(), param->contour()->outerPoints());
        // The colour table follows the palette: the old palette shows the table of the finger's
        // energy picture, the new one that of its new-energy picture.
        panel.setShowImagePalette(ImagePaletteOld);
        QCOMPARE(panel.colorTable(), param->pictureEnergy().colorTable());
        panel.setShowImagePalette(ImagePaletteNew);
        QCOMPARE(panel.colorTable(), param->pictureNewEnergy().colorTable());
        // The histogram is only ever taken from setImage.
        QCOMPARE(panel.histogram(), Histogram {});
        // The panel keeps copies: the finger may go away.
        QVERIFY(!panel.isEmpty());
    }
    void factory_data()
    {
        QTest::addColumn<int>("finger");
        QTest::addColumn<QString>("noImageFile");
        // Fingers 0 to 4 map to R1 to R5 and 5 to 9 to L1 to L5; any other number, 10 or -1, gives
        // the empty name :/images/.svg.
        QTest::newRow("right thumb") << 0 << ":/images/R1.svg";
        QTest::newRow("right little") << 4 << ":/images/R5.svg";
        QTest::newRow("left thumb") << 5 << ":/images/L1.svg";
        QTest::newRow("left little") << 9 << ":/images/L5.svg";
        QTest::newRow("no finger") << 10 << ":/images/.svg";
        QTest::newRow("negative") << -1 << ":/images/.svg";
    }

    void factory()
    {
        QFETCH(int, finger);
        QFETCH(QString, noImageFile);
        QWidget parent;
        // The factory parents the panel to the given widget, which then owns and deletes it.
        FingerPanel *panel = FingerPanel::create(&parent, FingerType::Type(finger));
        QCOMPARE(panel->parentWidget(), &parent);
        QCOMPARE(int(panel->finger()), finger);
        QCOMPARE(panel->noImageFile(), noImageFile);
        // Every finger's picture ships with the program; no other name does.
        QCOMPARE(QFile::exists(noImageFile), finger >= 0 && finger <= 9);
        // Both size policies are Expanding, so the panel grows with its layout.
        QCOMPARE(panel->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(panel->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QVERIFY(!panel->isEditButtonVisible());
        QVERIFY(!panel->isRemoveButtonVisible());
    }

    void factoryConnectsTheGivenSlots_data()
    {
        QTest::addColumn<bool>("withEdit");
        QTest::addColumn<bool>("withRemove");
        // Each row gives which of the edit and remove slots are passed to the factory; the click
        // slot is always passed.
        QTest::newRow("click only") << false << false;
        QTest::newRow("edit") << true << false;
        QTest::newRow("remove") << false << true;
        QTest::newRow("both") << true << true;
    }

    void factoryConnectsTheGivenSlots()
    {
        QFETCH(bool, withEdit);
        QFETCH(bool, withRemove);
        QWidget parent;
        Receiver receiver;
        // Slots are passed in the SLOT string form; a null string leaves that signal unconnected.
        FingerPanel *panel = FingerPanel::create(
            &parent, FingerType::FINGER_4L, &receiver, SLOT(onClicked(FingerType::Type)),
            withEdit ? SLOT(onEdit(FingerType::Type)) : nullptr,
            withRemove ? SLOT(onRemove(FingerType::Type)) : nullptr);
        // Each button is shown only when its slot was given.
        QCOMPARE(panel->isEditButtonVisible(), withEdit);
        QCOMPARE(panel->isRemoveButtonVisible(), withRemove);

        // A left click emits clicked with the finger's number, 8 for FINGER_4L.
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(receiver.log, QStringList { "clicked 8" });
        // The buttons exist even when hidden and click() still fires them, so only the connections
        // decide what is logged.
        panel->findChild<QToolButton *>("editButton")->click();
        panel->findChild<QToolButton *>("removeButton")->click();
        QStringList expected { "clicked 8" };
        if (withEdit)
            expected << "edit 8";
        if (withRemove)
            expected << "remove 8";
        QCOMPARE(receiver.log, expected);
    }

    void factoryWithoutReceiverConnectsNothing()
    {
        QWidget parent;
        // Without a receiver the given slots are ignored: the edit button stays hidden, yet
        // clicked is still emitted.
        FingerPanel *panel =
            FingerPanel::create(&parent, FingerType::FINGER_1R, nullptr,
                                SLOT(onClicked(FingerType::Type)), SLOT(onEdit(FingerType::Type)));
        QVERIFY(!panel->isEditButtonVisible());
        QSignalSpy spy(panel, &FingerPanel::clicked);
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    void buttonsArePlacedInTheTopCorners()
    {
        QWidget parent;
        Receiver receiver;
        FingerPanel *panel =
            FingerPanel::create(&parent, FingerType::FINGER_1R, &receiver, nullptr,
                                SLOT(onEdit(FingerType::Type)), SLOT(onRemove(FingerType::Type)));
        // The buttons' places depend on the panel's width, so the panel is sized before the parent
        // is shown.
        panel->resize(150, 190);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QToolButton *edit = panel->findChild<QToolButton *>("editButton");
        QToolButton *remove = panel->findChild<QToolButton *>("removeButton");
        QCOMPARE(edit->toolTip(), QStringLiteral("Edit image"));
        // The edit button sits at the top right: x = 150 - 28 - 1 = 121.
        QCOMPARE(edit->pos(), QPoint(150 - 28 - 1, 0));
        QCOMPARE(remove->toolTip(), QStringLiteral("Remove finger image"));
        QCOMPARE(remove->pos(), QPoint(0, 0));
        // After a resize the edit button follows the right edge, 240 - 28 - 1 = 211, while the
        // remove button stays at the origin.
        panel->resize(240, 190);
        QCOMPARE(edit->pos(), QPoint(240 - 28 - 1, 0));
        QCOMPARE(remove->pos(), QPoint(0, 0));
    }

    void setImageConvertsAndColours()
    {
        // A colour picture is kept as 8-bit indexed.
        QImage colour(30, 20, QImage::Format_RGB32);
        for (int y = 0; y < colour.height(); ++y) {
            for (int x = 0; x < colour.width(); ++x)
                colour.setPixel(x, y, qRgb(8 * x, 8 * y, 100));
        }
        // Levels 30 to 199 get counts equal to their level, every other level zero, so the palette
        // tables are built from a spread of levels.
        Histogram histogram {};
        for (int level = 30; level < 200; ++level)
            histogram[std::size_t(level)] = level;

        FingerPanel panel;
        panel.setShowImagePalette(ImagePaletteOriginal);
        // The old and new tables are expected to be exactly those the palette functions build from
        // this histogram with the flag true.
        panel.setImage(colour, histogram, true, true);
        QCOMPARE(panel.image().format(), QImage::Format_Indexed8);
        QCOMPARE(panel.image().size(), colour.size());
        QVERIFY(!panel.colorTable().isEmpty());
        // For the original palette the panel shows the converted image's own colour table.
        QCOMPARE(panel.colorTable(), panel.image().colorTable());
        QCOMPARE(panel.histogram(), histogram);
        panel.setShowImagePalette(ImagePaletteOld);
        QCOMPARE(panel.colorTable(), oldPaletteColorTable(histogram, true));
        panel.setShowImagePalette(ImagePaletteNew);
        QCOMPARE(panel.colorTable(), newPaletteColorTable(histogram, true));
        // A palette value beyond the known ones gives an empty table.
        panel.setShowImagePalette(ImagePaletteOptions(3));
        QVERIFY(panel.colorTable().isEmpty());
    }

    void imageCentreIsSetOnlyWhenUnset()
    {
        QImage image(41, 30, QImage::Format_Indexed8);
        setGrayColorTable(image);
        image.fill(0);
        FingerPanel panel;
        panel.setImage(image, Histogram {}, false, false);
        // The centre is ((41 - 1) / 2, (30 - 1) / 2) = (20, 14).
        QCOMPARE(panel.imageCenter(), QPoint(20, 14));

        // Once a centre is set, a later image leaves it alone.
        panel.setImageCenter(QPoint(3, 4));
        panel.setImage(image, Histogram {}, false, false);
        QCOMPARE(panel.imageCenter(), QPoint(3, 4));

        // Clearing the image also unsets the centre to (0, 0) and stores the given text.
        panel.clearImage(QStringLiteral("Waiting"));
        QVERIFY(panel.isEmpty());
        QCOMPARE(panel.imageCenter(), QPoint(0, 0));
        QCOMPARE(panel.noImageText(), QStringLiteral("Waiting"));
        panel.setImage(image.copy(0, 0, 11, 9), Histogram {}, false, false);
        // Unset again, so the new 11 x 9 image gives ((11 - 1) / 2, (9 - 1) / 2) = (5, 4).
        QCOMPARE(panel.imageCenter(), QPoint(5, 4));
    }

    void clearImageKeepsTheResults()
    {
        const std::unique_ptr<FingerParam> param = analysedFinger(FingerType::FINGER_1R);
        FingerPanel panel;
        panel.setFingerParam(param.get());
        panel.setSelectedSectors({ 1, 2 });
        // clearImage stores its text without sending noImageTextChanged.
        QSignalSpy textSpy(&panel, &FingerPanel::noImageTextChanged);
        panel.clearImage(QStringLiteral("Gone"));
        QCOMPARE(textSpy.count(), 0);
        // Only the picture and its colour table go; sectors, contours, selection and ellipse stay.
        QVERIFY(panel.isEmpty());
        QCOMPARE(panel.sectors().size(), param->sectors().size());
        QCOMPARE(panel.innerContour(), param->contour()->innerPoints());
        QCOMPARE(panel.selectedSectors(), QVector<int>({ 1, 2 }));
        QCOMPARE(panel.ellipse().cx(), param->ellipse()->cx());
        QVERIFY(panel.colorTable().isEmpty());
    }

    void setEllipseSignalsRealChangesOnly()
    {
        FingerPanel panel;
        Ellipse source;
        // cx and theta both differ from a default ellipse, so each changed signal fires once.
        source.set(100.0, 80.0, 40.0, 30.0, 4.5);
        QSignalSpy cx(&panel.ellipse(), &Ellipse::cxChanged);
        QSignalSpy theta(&panel.ellipse(), &Ellipse::thetaChanged);
        panel.setEllipse(source);
        QCOMPARE(cx.count(), 1);
        QCOMPARE(theta.count(), 1);
        // Within one part in 10^12 is no change.
        source.set(100.0 * (1 + 1e-13), 80.0, 40.0, 30.0, 4.6);
        // cx moves by 1e-13 of itself and stays unsignalled, while theta's step from 4.5 to 4.6 is
        // signalled and stored.
        panel.setEllipse(source);
        QCOMPARE(cx.count(), 1);
        QCOMPARE(theta.count(), 2);
        QCOMPARE(panel.ellipse().theta(), 4.6);
    }

    void sectorsRoundTrip()
    {
        FingerPanel panel;
        // The first six x's are replaced by five bytes, Caf, the byte 0xE9 and a blank, leaving
        // 149 bytes with 144 x's.
        std::string longName(150, 'x');
        longName.replace(0, 6, "Caf\xe9 ");
        // The false list holds the named sectors, the true list the statistics sectors; both are
        // kept, and sectors() shows the named ones while statistics mode is off.
        panel.setSectors({ sectorRecord(0.0, 1.0, "Heart"), sectorRecord(1.0, 2.5, longName) },
                         false);
        panel.setSectors({ sectorRecord(0.5, 0.7, "7") }, true);

        QCOMPARE(panel.sectors().size(), 2);
        // The byte 0xE9 is read as the character U+00E9.
        QCOMPARE(panel.sectors().at(1).name,
                 QStringLiteral("Caf") + QChar(0xE9) + QLatin1Char(' ')
                     + QString(144, QLatin1Char('x')));
        // currentSectors turns the shown sectors back into analysis records.
        const std::vector<SectorResult> records = panel.currentSectors();
        QCOMPARE(records.size(), std::size_t(2));
        QCOMPARE(records[0].StartAngle, 0.0);
        QCOMPARE(records[1].EndAngle, 2.5);
        QCOMPARE(records[0].Name, std::string("Heart"));
        // The analysis keeps names in 100-byte fields: 99 bytes and the terminator.
        QCOMPARE(records[1].Name,
                 QString(panel.sectors().at(1).name).toLocal8Bit().left(99).toStdString());
        QCOMPARE(records[1].Name.size(), std::size_t(99));
        // Only the angles and name come back: the wide name is empty, the area 0 and both contour
        // indices -1, not the 17, 3 and 9 given.
        QVERIFY(records[0].NameW.empty());
        QCOMPARE(records[0].Area, 0);
        QCOMPARE(records[0].StartContourIndex, -1);
        QCOMPARE(records[0].EndContourIndex, -1);

        // Switching to statistics mode shows the single sector stored with true.
        panel.setStatSectorsMode(true);
        QVERIFY(panel.statSectorsMode());
        QCOMPARE(panel.sectors().size(), 1);
        QCOMPARE(panel.currentSectors().at(0).Name, std::string("7"));
    }

    void setContoursSplitsThePairs()
    {
        FingerPanel panel;
        // Each pair is (inner point, outer point); the two lists are split out in the given order.
        panel.setContours({ { QPoint(1, 2), QPoint(10, 20) }, { QPoint(3, 4), QPoint(30, 40) } });
        QCOMPARE(panel.innerContour(), QVector<QPoint>({ QPoint(1, 2), QPoint(3, 4) }));
        QCOMPARE(panel.outerContour(), QVector<QPoint>({ QPoint(10, 20), QPoint(30, 40) }));
    }

    void selection()
    {
        FingerPanel panel;
        PaintCounter counter(&panel);
        showSettled(panel, counter);

        // Selections keep the order they were added in, and each addition repaints.
        panel.addSelectedSector(2);
        panel.addSelectedSector(0);
        QCoreApplication::processEvents();
        QVERIFY(counter.count > 0);
        QCOMPARE(panel.selectedSectors(), QVector<int>({ 2, 0 }));

        // Already selected: nothing at all happens.
        counter.count = 0;
        panel.addSelectedSector(2);
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 0);
        QCOMPARE(panel.selectedSectors(), QVector<int>({ 2, 0 }));

        // Removing a sector that is not selected is ignored, without a repaint.
        panel.removeSelectedSector(5);
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 0);
        panel.removeSelectedSector(2);
        QCoreApplication::processEvents();
        QVERIFY(counter.count > 0);
        QCOMPARE(panel.selectedSectors(), QVector<int>({ 0 }));

        // -1 empties the selection, and repaints even when it is empty already.
        panel.addSelectedSector(-1);
        QVERIFY(panel.selectedSectors().isEmpty());
        counter.count = 0;
        panel.addSelectedSector(-1);
        QCoreApplication::processEvents();
        QVERIFY(counter.count > 0);

        // A given list is taken as it is.
        panel.setSelectedSectors({ 1, 1, 3 });
        // Duplicates and order survive: 1, 1, 3.
        QCOMPARE(panel.selectedSectors(), QVector<int>({ 1, 1, 3 }));
    }

    void statSectorsModeAlwaysClearsTheSelection()
    {
        FingerPanel panel;
        // Even switching to the mode already in force, false, clears the selection.
        panel.setSelectedSectors({ 0, 1 });
        panel.setStatSectorsMode(false);
        QVERIFY(panel.selectedSectors().isEmpty());
        panel.setSelectedSectors({ 3 });
        panel.setStatSectorsMode(true);
        QVERIFY(panel.selectedSectors().isEmpty());
        QVERIFY(panel.statSectorsMode());
    }

    void mouseButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("rightClicks");
        // Left presses emit clicked, right presses rightClicked, a middle press neither; both
        // signals carry the finger number.
        QTest::newRow("left") << int(Qt::LeftButton) << 1 << 0;
        QTest::newRow("right") << int(Qt::RightButton) << 0 << 1;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << 0;
    }

    void mouseButtons()
    {
        QFETCH(int, button);
        QFETCH(int, clicks);
        QFETCH(int, rightClicks);
        FingerPanel panel;
        panel.setFinger(FingerType::FINGER_5R);
        QSignalSpy clickSpy(&panel, &FingerPanel::clicked);
        QSignalSpy rightSpy(&panel, &FingerPanel::rightClicked);
        // A press alone is enough; no release is sent.
        QTest::mousePress(&panel, Qt::MouseButton(button));
        QCOMPARE(clickSpy.count(), clicks);
        QCOMPARE(rightSpy.count(), rightClicks);
        if (clicks)
            QCOMPARE(clickSpy.at(0).at(0).value<FingerType::Type>(), FingerType::FINGER_5R);
        if (rightClicks)
            QCOMPARE(rightSpy.at(0).at(0).value<FingerType::Type>(), FingerType::FINGER_5R);
    }

    void doubleClick_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("editVisible");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("edits");
        // A left double click counts as a click and, only while the edit button is visible, as an
        // edit request; a right double click does nothing.
        QTest::newRow("left, edit shown") << int(Qt::LeftButton) << true << 1 << 1;
        QTest::newRow("left, edit hidden") << int(Qt::LeftButton) << false << 1 << 0;
        QTest::newRow("right, edit shown") << int(Qt::RightButton) << true << 0 << 0;
    }

    void doubleClick()
    {
        QFETCH(int, button);
        QFETCH(bool, editVisible);
        QFETCH(int, clicks);
        QFETCH(int, edits);
        FingerPanel panel;
        panel.setFinger(FingerType::FINGER_2R);
        panel.setEditButtonVisible(editVisible);
        QSignalSpy clickSpy(&panel, &FingerPanel::clicked);
        QSignalSpy editSpy(&panel, &FingerPanel::editButtonClicked);
        // Built by hand and sent straight to the panel, so its double-click handler runs without a
        // preceding press.
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::MouseButton(button),
                          Qt::MouseButton(button), Qt::NoModifier);
        QApplication::sendEvent(&panel, &event);
        QCOMPARE(clickSpy.count(), clicks);
        QCOMPARE(editSpy.count(), edits);
        if (edits)
            QCOMPARE(editSpy.at(0).at(0).value<FingerType::Type>(), FingerType::FINGER_2R);
    }

    void removeClickedAlwaysSignals()
    {
        FingerPanel panel;
        panel.setFinger(FingerType::FINGER_3R);
        QSignalSpy spy(&panel, &FingerPanel::removeButtonClicked);
        // The remove button was never shown, yet the call still emits the finger number.
        panel.removeClicked();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<FingerType::Type>(), FingerType::FINGER_3R);
    }
    void settings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.ini"));
        // Settings go to a fresh ini file in a temporary folder, so earlier runs leave nothing
        // behind.
        AppConfig::instance()->load(path);

        // Nothing stored: sectors on, contours and ellipse off, the old palette.
        FingerPanel fresh;
        // Values are set away from the defaults first, to see loadSettings put them back.
        fresh.setShowSectors(false);
        fresh.setShowContours(true);
        fresh.setShowEllipse(true);
        QSignalSpy paletteSpy(&fresh, &FingerPanel::showImagePaletteChanged);
        QSignalSpy sectorSpy(&fresh, &FingerPanel::showSectorsChanged);
        // An empty group restores the defaults: showSectors returns to true without its signal,
        // while the palette change from new to old is signalled once.
        fresh.loadSettings(QStringLiteral("emptyGroup"));
        QVERIFY(fresh.showSectors());
        QVERIFY(!fresh.showContours());
        QVERIFY(!fresh.showEllipse());
        QCOMPARE(fresh.showImagePalette(), ImagePaletteOld);
        QCOMPARE(paletteSpy.count(), 1);
        QCOMPARE(sectorSpy.count(), 0);

        FingerPanel panel;
        panel.setShowSectors(false);
        panel.setShowContours(true);
        // ImagePaletteOriginal is written as 0.
        panel.setShowImagePalette(ImagePaletteOriginal);
        panel.saveSettings(QStringLiteral("fingerView"));
        AppConfig::instance()->load(path); // written out
        // Booleans are written as true and false, the palette as its number, each key in its own
        // case.
        QCOMPARE(iniGroup(path, QStringLiteral("fingerView")),
                 QStringLiteral("showContours=true showEllipse=false showImagePalette=0 "
                                "showSectors=false"));

        FingerPanel other;
        // A new panel reads back exactly what was saved.
        other.loadSettings(QStringLiteral("fingerView"));
        QVERIFY(!other.showSectors());
        QVERIFY(other.showContours());
        QVERIFY(!other.showEllipse());
        QCOMPARE(other.showImagePalette(), ImagePaletteOriginal);
    }

    void assignCopiesWhatIsShown()
    {
        const std::unique_ptr<FingerParam> param = analysedFinger(FingerType::FINGER_4R);
        FingerPanel source;
        source.setFingerParam(param.get());
        // setImage adds the spectrum's histogram, which setFingerParam leaves empty.
        source.setImage(param->picture(), param->spectrum()->spectrum(), false, false);
        source.setStatSectorsMode(true);
        source.setSelectedSectors({ 1 });
        source.setShowContours(true);
        source.setShowCenter(true);
        source.setImageCenter(QPoint(7, 9));
        source.setOverrideFingerName(QStringLiteral("Probe"));
        source.setNoiseLevel(33);
        source.setPanelState(Scanner::IMG_WARNING);
        source.setShowImagePalette(ImagePaletteOld);
        source.setActive(true);

        FingerPanel target;
        Histogram histogram {};
        histogram[5] = 9;
        // The target has its own picture and a histogram with level 5 set to 9, so that what
        // assign leaves alone can be seen.
        target.setImage(flatPicture(4, 4, 5), histogram, false, false);
        target.setActive(false);
        QSignalSpy fingerSpy(&target, &FingerPanel::fingerChanged);
        QSignalSpy cxSpy(&target.ellipse(), &Ellipse::cxChanged);
        // assign copies the finger, image, colour table, ellipse, both sector lists, selection,
        // contours, display flags, centre, name, noise level, state and palette, without sending
        // fingerChanged.
        target.assign(&source);

        QCOMPARE(fingerSpy.count(), 0);
        // The ellipse's cx changes once, from the default to the finger's.
        QCOMPARE(cxSpy.count(), 1);
        QCOMPARE(target.finger(), FingerType::FINGER_4R);
        QCOMPARE(target.image(), source.image());
        QCOMPARE(target.colorTable(), source.colorTable());
        QCOMPARE(target.ellipse().axisB(), source.ellipse().axisB());
        QVERIFY(target.statSectorsMode());
        QCOMPARE(target.sectors(), source.sectors());
        QCOMPARE(target.selectedSectors(), QVector<int>({ 1 }));
        QCOMPARE(target.outerContour(), source.outerContour());
        QVERIFY(target.showContours());
        QVERIFY(target.showCenter());
        QCOMPARE(target.imageCenter(), QPoint(7, 9));
        QCOMPARE(target.overrideFingerName(), QStringLiteral("Probe"));
        QCOMPARE(target.noiseLevel(), quint8(33));
        QCOMPARE(target.panelState(), Scanner::IMG_WARNING);
        QCOMPARE(target.showImagePalette(), ImagePaletteOld);
        // Not copied: the active flag and the histogram.
        QVERIFY(!target.active());
        QCOMPARE(target.histogram(), histogram);
        // Back in the named sectors both lists arrived.
        target.setStatSectorsMode(false);
        QCOMPARE(target.sectors().size(), param->sectors().size());
    }

    void noImageShowsTextOnly_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRgb>("background");
        // The fill behind the text: white in the light drawing, black in the dark one.
        QTest::newRow("light") << false << qRgb(255, 255, 255);
        QTest::newRow("dark") << true << qRgb(0, 0, 0);
    }

    void noImageShowsTextOnly()
    {
        QFETCH(bool, dark);
        QFETCH(QRgb, background);
        FingerPanel panel;
        panel.setShowFingerName(false);
        panel.setShowSectors(true);
        panel.setEllipse(Ellipse());
        panel.setNoImageText(QStringLiteral("No image of this finger"));
        const QImage image = painted(panel, QSize(160, 120), dark);
        // Every pixel is painted: no magenta is left.
        QCOMPARE(countColour(image, qRgb(255, 0, 255)), 0);
        int text = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Grey text on the fill, nothing coloured, nothing in the 10-pixel margin.
                QCOMPARE(qRed(pixel), qGreen(pixel));
                QCOMPARE(qGreen(pixel), qBlue(pixel));
                if ((pixel & 0xFFFFFF) != (background & 0xFFFFFF)) {
                    ++text;
                    // Text pixels lie inside 10 <= x < 150 and 10 <= y < 110 of the 160 x 120
                    // picture.
                    QVERIFY(x >= 10 && x < 150 && y >= 10 && y < 110);
                }
            }
        }
        // More than 20 text pixels shows that the text was drawn at all.
        QVERIFY(text > 20);
    }

    void noImageFileIsPainted()
    {
        QWidget parent;
        // The factory sets the hand picture for the finger, which is shown while there is no
        // image.
        FingerPanel *panel = FingerPanel::create(&parent, FingerType::FINGER_3R);
        panel->setShowFingerName(false);
        const QImage image = painted(*panel, QSize(100, 120), false);
        // The hand picture: the middle finger in the right hand's colour.
        QVERIFY(countColour(image, qRgb(0x00, 0x96, 0xD6)) > 100);
        // None of the green 0x6CB33E appears, only the blue.
        QCOMPARE(countColour(image, qRgb(0x6C, 0xB3, 0x3E)), 0);
    }

    void nameStrip_data()
    {
        QTest::addColumn<int>("finger");
        QTest::addColumn<QRgb>("colour");
        // Blue and green, dark enough for the white name.
        QTest::newRow("right thumb") << 0 << qRgb(0x00, 0x7E, 0xB0);
        QTest::newRow("right little") << 4 << qRgb(0x00, 0x7E, 0xB0);
        QTest::newRow("left thumb") << 5 << qRgb(0x4F, 0x83, 0x2D);
        QTest::newRow("left little") << 9 << qRgb(0x4F, 0x83, 0x2D);
        // Any finger past the right hand's 0 to 4 gets the green strip, 12 included.
        QTest::newRow("beyond the hands") << 12 << qRgb(0x4F, 0x83, 0x2D);
    }

    void nameStrip()
    {
        QFETCH(int, finger);
        QFETCH(QRgb, colour);
        FingerPanel panel;
        panel.setFinger(FingerType::Type(finger));
        const QImage image = painted(panel, QSize(140, 160), false);
        // The strip is 7/5 of the 12-pixel font's line height, e.g. 15 * 7 / 5 = 21 pixels.
        const int stripHeight = QFontMetrics(fontForPixelSize(&panel, 12), &image).height() * 7 / 5;
        // The strip's colour fills the bottom-left corner and the strip's top-right corner, and
        // the row just above is white.
        QCOMPARE(image.pixel(0, 159) & 0xFFFFFF, colour & 0xFFFFFF);
        QCOMPARE(image.pixel(139, 160 - stripHeight) & 0xFFFFFF, colour & 0xFFFFFF);
        QCOMPARE(image.pixel(139, 160 - stripHeight - 1) & 0xFFFFFF, 0xFFFFFFu);
        // The name is written in white, unless there is no name.
        int white = 0;
        for (int y = 160 - stripHeight; y < 160; ++y) {
            for (int x = 0; x < 140; ++x) {
                const QRgb pixel = image.pixel(x, y);
                white += qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel))) > 200;
            }
        }
        // Only fingers 0 to 9 have a name to write; finger 12 gets the strip but no white text.
        QCOMPARE(white > 0, finger <= 9);
    }

    void overrideFingerName()
    {
        FingerPanel panel;
        panel.setFinger(FingerType::FINGER_1R);
        // An empty but non-null name hides the finger name: all 140 * 160 = 22400 pixels are white
        // or the strip's blue.
        panel.setOverrideFingerName(QStringLiteral(""));
        QVERIFY(!panel.overrideFingerName().isNull());
        const QImage empty = painted(panel, QSize(140, 160), false);
        QCOMPARE(countColour(empty, qRgb(255, 255, 255)) + countColour(empty, qRgb(0, 0x7E, 0xB0)),
                 140 * 160);
        // A null string drops the override, so the finger's own name is written again.
        panel.setOverrideFingerName(QString());
        const QImage named = painted(panel, QSize(140, 160), false);
        QVERIFY(countColour(named, qRgb(255, 255, 255)) + countColour(named, qRgb(0, 0x7E, 0xB0))
                < 140 * 160);
    }

    void sectorsNeedBothAxes_data()
    {
        QTest::addColumn<double>("axisA");
        QTest::addColumn<double>("axisB");
        QTest::addColumn<bool>("showEllipse");
        QTest::addColumn<bool>("rays");
        QTest::addColumn<bool>("axisLine");
        QTest::addColumn<bool>("ellipse");
        // A zero axis hides sectors and ellipse even when the ellipse is asked for; with both axes
        // the rays and the axis line show, and the ellipse only when showEllipse is on.
        QTest::newRow("axis A 0") << 0.0 << 30.0 << false << false << false << false;
        QTest::newRow("axis B 0") << 40.0 << 0.0 << true << false << false << false;
        QTest::newRow("sectors, no ellipse") << 40.0 << 30.0 << false << true << true << false;
        QTest::newRow("sectors and ellipse") << 40.0 << 30.0 << true << true << true << true;
    }

    void sectorsNeedBothAxes()
    {
        QFETCH(double, axisA);
        QFETCH(double, axisB);
        QFETCH(bool, showEllipse);
        QFETCH(bool, rays);
        QFETCH(bool, axisLine);
        QFETCH(bool, ellipse);
        FingerPanel panel;
        panel.setShowFingerName(false);
        panel.setShowImagePalette(ImagePaletteOld);
        panel.setImage(flatPicture(200, 150, 0), Histogram {}, false, false);
        Ellipse e;
        e.set(100.0, 75.0, axisA, axisB, 0.3);
        panel.setEllipse(e);
        panel.setShowEllipse(showEllipse);
        // No border ray on the axis, which it would hide.
        panel.setSectors({ sectorRecord(0.5, 2.0, "A"), sectorRecord(2.0, 4.0, "B"),
                           sectorRecord(4.0, 6.0, "C") },
                         false);
        const QImage image = painted(panel, QSize(200, 150), false);
        // Sector rays are drawn in 0xD31145.
        QCOMPARE(countColour(image, qRgb(0xD3, 0x11, 0x45)) > 0, rays);
        // The ellipse's pens are half a pixel wide, so they show as lighter shades.
        int blue = 0;
        int green = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Blue and green are judged by margins over the other channels, since the
                // half-pixel pens never reach the pure colours.
                blue += qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 20;
                green += qGreen(pixel) > qRed(pixel) + 40 && qGreen(pixel) > qBlue(pixel) + 20;
            }
        }
        // More than 20 bluish pixels count as an axis line, more than 50 greenish ones as an
        // ellipse.
        QCOMPARE(blue > 20, axisLine);
        QCOMPARE(green > 50, ellipse);
        // The palette picture of an empty frame is white on a light background.
        QVERIFY(countColour(image, qRgb(255, 255, 255)) > 200 * 150 * 9 / 10);
    }

    void sectorNumbersSitOnTheMiddleRays()
    {
        FingerPanel panel;
        oneSectorToTheRight(panel);
        // With the ellipse shown too, the number still lands on the right.
        panel.setShowEllipse(true);
        const QImage image = painted(panel, QSize(200, 200), false);
        // The number is antialiased text: count reddish pixels.
        const auto reddish = [&image](int x, int y) {
            const QRgb pixel = image.pixel(x, y);
            return qRed(pixel) > 150 && qGreen(pixel) < 150 && qRed(pixel) - qBlue(pixel) > 40;
        };
        int right = 0;
        int left = 0;
        // Rows 80 to 119 span the middle ray's height; the number must show in x 170 to 199 and
        // nowhere in x 0 to 89.
        for (int y = 80; y < 120; ++y) {
            for (int x = 170; x < 200; ++x)
                right += reddish(x, y);
            for (int x = 0; x < 90; ++x)
                left += reddish(x, y);
        }
        QVERIFY(right > 3);
        QCOMPARE(left, 0);
    }

    // The sector numbers read on the background round the glow, light or dark.
    void sectorNumbersRead_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void sectorNumbersRead()
    {
        QFETCH(bool, dark);
        FingerPanel panel;
        oneSectorToTheRight(panel);
        const QImage image = painted(panel, QSize(200, 200), dark);
        // The helper returns an empty string when the text in the 30 x 40 box round (185, 100)
        // passes its check, otherwise the message shown on failure.
        const QString problem = paintedTextShortfall(image, QRect(170, 80, 30, 40));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void selectionVeilsTheOtherSectors_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("cover");
        // Mode 0 shows the camera image and is veiled in black; palette modes are veiled in white
        // in the light drawing and in black in the dark one.
        QTest::newRow("original image: black cover") << 0 << false << 0;
        QTest::newRow("palette, light: white cover") << 1 << false << 255;
        QTest::newRow("palette, dark: black cover") << 2 << true << 0;
    }

    void selectionVeilsTheOtherSectors()
    {
        QFETCH(int, mode);
        QFETCH(bool, dark);
        QFETCH(int, cover);
        FingerPanel panel;
        panel.setShowFingerName(false);
        // Sector rays are hidden so only the veil changes pixels.
        panel.setShowSectors(false);
        // A glow level of 200 everywhere: grey in the camera image, a palette colour otherwise.
        Histogram histogram {};
        histogram[200] = 40000;
        panel.setImage(flatPicture(200, 200, 200), histogram, false, false);
        panel.setShowImagePalette(ImagePaletteOptions(mode));
        Ellipse e;
        e.set(100.0, 100.0, 30.0, 30.0, 0.0);
        panel.setEllipse(e);
        const double pi = 3.14159265358979323846;
        // Four quadrants; y grows downwards, so the first is the lower right one.
        panel.setSectors({ sectorRecord(0, pi / 2, "1"), sectorRecord(pi / 2, pi, "2"),
                           sectorRecord(pi, 3 * pi / 2, "3"),
                           sectorRecord(3 * pi / 2, 2 * pi, "4") },
                         false);
        const QImage plain = painted(panel, QSize(200, 200), dark);
        panel.setSelectedSectors({ 0 });
        const QImage image = painted(panel, QSize(200, 200), dark);
        // Inside the selected lower-right quadrant, at (150, 150) and just off the centre at (105,
        // 105), nothing changes.
        QCOMPARE(image.pixel(150, 150), plain.pixel(150, 150));
        QCOMPARE(image.pixel(105, 105), plain.pixel(105, 105));
        // Elsewhere 230 of 255 of the cover over the picture.
        const auto veiled = [cover](int below) { return (below * 25 + cover * 230) / 255; };
        for (const QPoint &p :
             { QPoint(50, 50), QPoint(150, 50), QPoint(50, 150), QPoint(95, 105) }) {
            const QRgb under = plain.pixel(p);
            const QRgb over = image.pixel(p);
            const QString where = QStringLiteral("(%1, %2): %3 over %4")
                                      .arg(p.x())
                                      .arg(p.y())
                                      .arg(over, 0, 16)
                                      .arg(under, 0, 16);
            // Each channel may be off by 2 for rounding in the blend.
            QVERIFY2(qAbs(qRed(over) - veiled(qRed(under))) <= 2, qPrintable(where));
            QVERIFY2(qAbs(qGreen(over) - veiled(qGreen(under))) <= 2, qPrintable(where));
            QVERIFY2(qAbs(qBlue(over) - veiled(qBlue(under))) <= 2, qPrintable(where));
        }
    }

    void darkThemeShowsPaletteWhiteAsBackground()
    {
        // Left half empty (white in the palettes), right half a bright glow level.
        QImage picture = flatPicture(100, 60, 0);
        // The right half, columns 50 to 99, is set to level 250.
        for (int y = 0; y < 60; ++y)
            std::memset(picture.scanLine(y) + 50, 250, 50);
        Histogram histogram {};
        // Levels 20 to 255 each count 10, so both palette tables are built from a spread of
        // levels.
        for (int level = 20; level < 256; ++level)
            histogram[std::size_t(level)] = 10;
        const QVector<QRgb> oldTable = oldPaletteColorTable(histogram, false);
        const QVector<QRgb> newTable = newPaletteColorTable(histogram, false);
        // The two palettes must differ at level 250, or the later check that the cache follows the
        // palette would prove nothing.
        QVERIFY(oldTable[250] != newTable[250]);

        FingerPanel panel;
        panel.setShowFingerName(false);
        panel.setShowSectors(false);
        panel.setImage(picture, histogram, false, false);
        panel.setShowImagePalette(ImagePaletteOld);
        const QImage light = painted(panel, QSize(100, 60), false);
        // In the light drawing the empty left half is white and the glow at (90, 30) has the old
        // palette's colour for level 250.
        QCOMPARE(light.pixel(10, 30) & 0xFFFFFF, 0xFFFFFFu);
        QCOMPARE(light.pixel(90, 30) & 0xFFFFFF, oldTable[250] & 0xFFFFFF);

        const QImage dark = painted(panel, QSize(100, 60), true);
        // In the dark drawing the white of the empty half becomes black while the glow keeps its
        // colour.
        QCOMPARE(dark.pixel(10, 30) & 0xFFFFFF, 0u);
        QCOMPARE(dark.pixel(90, 30) & 0xFFFFFF, oldTable[250] & 0xFFFFFF);

        // The cached dark copy belongs to the palette it was made from.
        panel.setShowImagePalette(ImagePaletteNew);
        const QImage darkNew = painted(panel, QSize(100, 60), true);
        QCOMPARE(darkNew.pixel(10, 30) & 0xFFFFFF, 0u);
        QCOMPARE(darkNew.pixel(90, 30) & 0xFFFFFF, newTable[250] & 0xFFFFFF);

        // A new image replaces the cached copy too.
        QImage other = picture.copy();
        for (int y = 0; y < 60; ++y)
            std::memset(other.scanLine(y) + 50, 0, 50);
        // The right half is level 0 now too, so a cached copy of the old picture would still show
        // the glow at (90, 30).
        panel.setImage(other, histogram, false, false);
        QCOMPARE(painted(panel, QSize(100, 60), true).pixel(90, 30) & 0xFFFFFF, 0u);
    }

    void panelFrame_data()
    {
        QTest::addColumn<bool>("darkTheme");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRgb>("outer");
        QTest::addColumn<bool>("twoLines");
        // Frame colour by theme, active flag and palette mode: light grey or dark grey when
        // inactive; when active, black on the light palette, red on the camera image and on the
        // dark palette, and two pixels wide.
        QTest::newRow("light, inactive") << false << false << 1 << qRgb(0xE7, 0xE7, 0xE7) << false;
        QTest::newRow("light, active palette") << false << true << 1 << qRgb(0, 0, 0) << true;
        QTest::newRow("light, active original")
            << false << true << 0 << qRgb(0xD3, 0x11, 0x45) << true;
        QTest::newRow("dark, inactive") << true << false << 1 << qRgb(0x55, 0x55, 0x55) << false;
        QTest::newRow("dark, active palette")
            << true << true << 2 << qRgb(0xD3, 0x11, 0x45) << true;
    }

    void panelFrame()
    {
        QFETCH(bool, darkTheme);
        QFETCH(bool, active);
        QFETCH(int, mode);
        QFETCH(QRgb, outer);
        QFETCH(bool, twoLines);
        // The theme is global; it is set back to light right after the grab, before any comparison
        // can fail and leave it dark.
        ThemeManager::instance()->setDark(darkTheme);
        FingerPanel panel;
        panel.resize(120, 100);
        panel.setShowFingerName(false);
        panel.setImage(flatPicture(120, 100, 0), Histogram {}, false, false);
        panel.setShowImagePalette(ImagePaletteOptions(mode));
        panel.setActive(active);
        // grab() paints the whole widget, frame included, unlike the painted() helper.
        const QImage image = panel.grab().toImage();
        ThemeManager::instance()->setDark(false);
        QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, outer & 0xFFFFFF);
        QCOMPARE(image.pixel(119, 99) & 0xFFFFFF, outer & 0xFFFFFF);
        QCOMPARE(image.pixel(60, 0) & 0xFFFFFF, outer & 0xFFFFFF);
        // The second row from the top and the second column from the right carry the frame colour
        // only when active.
        QCOMPARE((image.pixel(60, 1) & 0xFFFFFF) == (outer & 0xFFFFFF), twoLines);
        QCOMPARE((image.pixel(118, 50) & 0xFFFFFF) == (outer & 0xFFFFFF), twoLines);
        // Inside the frame: the empty palette picture is white in the light theme, the
        // background black in the dark one and behind the camera image.
        const QRgb inside = darkTheme || mode == 0 ? 0u : 0xFFFFFFu;
        QCOMPARE(image.pixel(60, 50) & 0xFFFFFF, inside);
    }

    void contoursAndCentre_data()
    {
        QTest::addColumn<bool>("contours");
        QTest::addColumn<bool>("centre");
        QTest::newRow("neither") << false << false;
        QTest::newRow("contours") << true << false;
        QTest::newRow("centre") << false << true;
    }

    void contoursAndCentre()
    {
        QFETCH(bool, contours);
        QFETCH(bool, centre);
        FingerPanel panel;
        panel.setShowFingerName(false);
        panel.setShowSectors(false);
        panel.setShowImagePalette(ImagePaletteOld);
        panel.setImage(flatPicture(200, 200, 0), Histogram {}, false, false);
        // The four pairs make an inner square with corners at 60 and 140 and an outer one with
        // corners at 30 and 170.
        panel.setContours({ { QPoint(60, 60), QPoint(30, 30) },
                            { QPoint(140, 60), QPoint(170, 30) },
                            { QPoint(140, 140), QPoint(170, 170) },
                            { QPoint(60, 140), QPoint(30, 170) } });
        panel.setShowContours(contours);
        panel.setShowCenter(centre);
        const QImage image = painted(panel, QSize(200, 200), false);
        // Contours: closed one-pixel outlines, the inner square's edge at x = 60 included.
        QCOMPARE(countColour(image, qRgb(0x00, 0x46, 0x93)) > 4 * 80 + 4 * 140 - 16, contours);
        // Lines fall on one of the two pixels beside their coordinate.
        const auto near = [&image](int x, int y, bool vertical, const auto &test) {
            // For a vertical line the pixel left of x is tried too, for a horizontal one the pixel
            // above y.
            return test(image.pixel(vertical ? x - 1 : x, vertical ? y : y - 1))
                || test(image.pixel(x, y));
        };
        const auto contourBlue = [](QRgb pixel) { return (pixel & 0xFFFFFF) == 0x004693; };
        QCOMPARE(near(60, 100, true, contourBlue), contours);
        QCOMPARE(near(30, 100, true, contourBlue), contours);
        // The centre cross runs through the image's middle, (99, 99), from edge to edge, in
        // half-pixel lines.
        const auto greenish = [](QRgb pixel) {
            return qGreen(pixel) > qRed(pixel) + 40 && qGreen(pixel) > qBlue(pixel) + 20;
        };
        // Checked near the top, bottom and left edges, on x or y = 99 of the 200-pixel picture.
        QCOMPARE(near(99, 2, true, greenish), centre);
        QCOMPARE(near(99, 197, true, greenish), centre);
        QCOMPARE(near(2, 99, false, greenish), centre);
        // The contour at x = 60 is never drawn in green.
        QCOMPARE(near(60, 100, true, greenish), false);
    }

    void cloudCover()
    {
        FingerPanel panel;
        panel.resize(120, 100);
        // The panel has an OverlayWidget child, hidden until a cloud icon is asked for.
        auto *cover = panel.findChild<OverlayWidget *>();
        QVERIFY(cover);
        QVERIFY(cover->isHidden());
        // Icons are compared through their 32-pixel images, as QIcon has no equality operator.
        const auto iconImage = [](const QIcon &icon) { return icon.pixmap(32).toImage(); };
        // true, true shows the cover with the download cloud; true, false the upload cloud; false
        // hides it whatever the second flag.
        panel.setCloudIconVisible(true, true);
        QVERIFY(!cover->isHidden());
        QCOMPARE(iconImage(cover->icon()),
                 iconImage(IconCache::icon(QStringLiteral(":/images/icons/cloud-download.svg"))));
        panel.setCloudIconVisible(true, false);
        QCOMPARE(iconImage(cover->icon()),
                 iconImage(IconCache::icon(QStringLiteral(":/images/icons/cloud-upload.svg"))));
        QVERIFY(iconImage(cover->icon())
                != iconImage(IconCache::icon(QStringLiteral(":/images/icons/cloud-download.svg"))));
        panel.setCloudIconVisible(false, true);
        QVERIFY(cover->isHidden());
    }

    // Every finger of every scan shows the cloud while it uploads: its icon is drawn from the
    // pixmap cache each time, never rendered into it again. (The cache counts its use in whole
    // MiB: the cloud is drawn larger than one here.)
    void uploadsLeaveThePixmapCacheAsItWas()
    {
        FingerPanel panel;
        panel.resize(120, 100);
        // 640 x 640 pixels at four bytes each is 1638400 bytes, so a fresh render would change the
        // cache's count.
        panel.findChild<OverlayWidget *>()->setIconSize(QSize(640, 640));
        const auto upload = [&panel](bool download) {
            panel.setCloudIconVisible(true, download);
            panel.grab();
            panel.setCloudIconVisible(false, download);
        };
        // One upload of each kind puts both icons in the cache before the count is taken.
        upload(false);
        upload(true);
        const int used = QPixmapCache::totalUsed();
        // Six more, alternating download and upload, must add nothing.
        for (int i = 0; i < 6; ++i)
            upload(i % 2 == 0);
        QCOMPARE(QPixmapCache::totalUsed(), used);
    }

    void compactFontsMakeTheStripSmaller()
    {
        FingerPanel panel;
        panel.setImage(flatPicture(90, 70, 0), Histogram {}, false, false);
        // Whatever lies beyond the 70-pixel image height is the name strip.
        const int normal = panel.renderPixmap(false).height() - 70;
        panel.setCompactFonts(true);
        const int compact = panel.renderPixmap(false).height() - 70;
        QVERIFY2(compact > 0 && compact < normal,
                 qPrintable(QStringLiteral("%1 %2").arg(compact).arg(normal)));
        panel.setCompactFonts(false);
        // Turning compact fonts off restores the normal strip exactly.
        QCOMPARE(panel.renderPixmap(false).height() - 70, normal);
    }

    void stateIcons_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("warning") << int(Scanner::IMG_WARNING) << qRgb(0xD3, 0x11, 0x45);
        QTest::newRow("ok") << int(Scanner::IMG_OK) << qRgb(0x00, 0xA1, 0x4B);
    }

    void stateIcons()
    {
        QFETCH(int, state);
        QFETCH(QRgb, colour);
        QWidget parent;
        FingerPanel *panel = FingerPanel::create(&parent, FingerType::FINGER_1R);
        panel->setShowFingerName(false);
        panel->setShowSectors(false);
        panel->setShowImagePalette(ImagePaletteOld);
        panel->setImage(flatPicture(120, 100, 0), Histogram {}, false, false);
        const QImage none = painted(*panel, QSize(120, 100), false);
        // Without a state, the state colour appears nowhere.
        QCOMPARE(countColour(none, colour), 0);
        panel->setPanelState(Scanner::FingerCheckState(state));
        const QImage image = painted(*panel, QSize(120, 100), false);
        // The icon sits in the 24-pixel square 2 pixels inside the bottom-right corner.
        const QRect iconRect(120 - 2 - 24, 100 - 2 - 24, 24, 24);
        // Every pixel of the state colour lies inside the icon square from (94, 94) to (117, 117).
        QCOMPARE(countColour(image.copy(iconRect), colour), countColour(image, colour));
        QVERIFY(countColour(image, colour) > 20);
    }

    void renderPixmapSizes_data()
    {
        QTest::addColumn<bool>("showName");
        QTest::addColumn<bool>("captions");
        QTest::addColumn<bool>("statistics");
        QTest::addColumn<int>("nameLines");
        QTest::addColumn<int>("captionLines");
        // Lines below the picture: one name strip when the name is shown, and one caption line per
        // named sector when captions are asked for, none in statistics mode.
        QTest::newRow("bare") << false << false << false << 0 << 0;
        QTest::newRow("name") << true << false << false << 1 << 0;
        QTest::newRow("captions") << false << true << false << 0 << 3;
        QTest::newRow("name and captions") << true << true << false << 1 << 3;
        QTest::newRow("statistics: no captions") << true << true << true << 1 << 0;
    }

    void renderPixmapSizes()
    {
        QFETCH(bool, showName);
        QFETCH(bool, captions);
        QFETCH(bool, statistics);
        QFETCH(int, nameLines);
        QFETCH(int, captionLines);
        FingerPanel panel;
        panel.setShowFingerName(showName);
        panel.setImage(flatPicture(90, 70, 0), Histogram {}, false, false);
        panel.setSectors({ sectorRecord(0, 1, "Alpha"), sectorRecord(1, 2, "Beta"),
                           sectorRecord(2, 6, "Gamma") },
                         false);
        // Three named sectors give three caption lines; the two statistics sectors give none.
        panel.setSectors({ sectorRecord(0, 3, "1"), sectorRecord(3, 6, "2") }, true);
        panel.setStatSectorsMode(statistics);
        const QPixmap pixmap = panel.renderPixmap(captions);
        const int fh = QFontMetrics(fontForPixelSize(&panel, 12), &pixmap).height();
        QCOMPARE(pixmap.width(), 90);
        // Width is the image's 90; height with fh = 15, name and captions, is 70 + 21 + 45 = 136.
        QCOMPARE(pixmap.height(), 70 + nameLines * (fh * 7 / 5) + captionLines * fh);
        if (captionLines) {
            // Grey caption text below the picture and the strip.
            const QImage image = pixmap.toImage();
            const QImage captionArea = image.copy(0, 70 + nameLines * (fh * 7 / 5), 90, 3 * fh);
            // Caption text makes some of the 3 * fh rows non-white.
            QVERIFY(countColour(captionArea, qRgb(255, 255, 255)) < 90 * 3 * fh);
        }
    }

    void renderPixmapOfAnEmptyPanelIsNull()
    {
        FingerPanel panel;
        // No image means nothing to render, whatever the captions flag.
        QVERIFY(panel.renderPixmap(true).isNull());
    }

    void saveImage()
    {
        QTemporaryDir dir;
        const QString emptyPath = dir.filePath(QStringLiteral("empty.png"));
        FingerPanel empty;
        // An empty panel writes no file and returns false.
        QVERIFY(!empty.saveImage(emptyPath, true));
        QVERIFY(!QFile::exists(emptyPath));

        const std::unique_ptr<FingerParam> param = analysedFinger(FingerType::FINGER_3R);
        FingerPanel panel;
        panel.setFingerParam(param.get());
        panel.setShowEllipse(true);
        panel.setShowContours(true);
        panel.setShowCenter(true);
        panel.setPanelState(Scanner::IMG_OK);
        panel.setSelectedSectors({ 1 });
        const QString path = dir.filePath(QStringLiteral("finger.png"));
        QVERIFY(panel.saveImage(path, true));
        const QPixmap expected = panel.renderPixmap(true);
        // pngHeader gives the saved file's width and height; they must match renderPixmap with
        // captions.
        QCOMPARE(pngHeader(path),
                 QStringLiteral("%1 %2").arg(expected.width()).arg(expected.height()));
        // Taller than the frame, since the name strip and captions add rows.
        QVERIFY(expected.height() > frameHeight);
        // Setting FINGERPANEL_KEEP_RENDERS to a folder copies the saved picture there and adds
        // grabs in each palette mode, dark drawings and empty hand panels for fingers 0 and 6;
        // nothing is checked in them.
        const QString keep = qEnvironmentVariable("FINGERPANEL_KEEP_RENDERS");
        if (!keep.isEmpty()) {
            QFile::copy(path, keep + QStringLiteral("/finger.png"));
            for (int mode = 0; mode < 3; ++mode) {
                panel.setShowImagePalette(ImagePaletteOptions(mode));
                // -1 clears the selection before these pictures are taken.
                panel.addSelectedSector(-1);
                panel.resize(260, 240);
                panel.grab().save(keep + QStringLiteral("/panel%1.png").arg(mode));
                QImage dark(260, 240, QImage::Format_RGB32);
                QPainter painter(&dark);
                panel.paint(&painter, dark.rect(), true);
                painter.end();
                dark.save(keep + QStringLiteral("/dark%1.png").arg(mode));
            }
            QWidget parent;
            for (int finger : { 0, 6 }) {
                FingerPanel *hand = FingerPanel::create(&parent, FingerType::Type(finger));
                hand->resize(150, 190);
                hand->grab().save(keep + QStringLiteral("/empty%1.png").arg(finger));
            }
        }
    }
};

QTEST_MAIN(tst_FingerPanel)
#include "tst_fingerpanel.moc"
