/*
 * Tests the finger-viewing window against finger parameters assembled in memory as a tree of
 * LVDNode entries, which FingerParam then loads. The tree holds common measures, an ellipse, 256
 * spectrum counts, contour values, optional sectors and statistics sectors, an optional device
 * record and a PNG picture. The tests check page switching, label texts, sector selection through
 * the combo box and the panel, histogram readouts, device rows, and which actions and buttons user
 * options reveal. They also cover palettes, toolbar buttons, the clipboard, printing, proposed
 * file names, saving and exporting (read back through python), refused writes and the description
 * popup. User options live in the UserData singleton, so init resets them before each test.
 * cleanup deletes any window that showFinger opened, and initTestCase points the configuration and
 * the file dialogs' start path at a temporary folder.
 */
#include "core/appconfig.h"
#include "core/imageutils.h"
#include "data/fingerparam.h"
#include "data/fingerpropertylist.h"
#include "data/fingersector.h"
#include "data/lvdnode.h"
#include "data/spectrum.h"
#include "views/fingerpanel.h"
#include "views/imagehistogramwidget.h"
#include "views/viewfingerwindow.h"
#include "web/userdata.h"
#include "widgets/clickeventtextedit.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/nofocusdelegate.h"
#include "widgets/quickinfowidget.h"

#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One sector as a data file records it. Its corrected area ("Energy") and corrected energy
// ("EnergyI") are what the information page colours.
struct SectorValues
{
    QString name;
    int area;
    // Written under the sector's "Energy" key.
    double areaC;
    double energyI;
};

// The default values are the ones deviceRows expects to see on the device page. A negative value
// is used to hide a row.
struct DeviceValues
{
    QString type = QStringLiteral("LUMIVEX2");
    int blackLevel = 12;
    int gain = 3;
    int energy = 7;
    int frequency = 10;
    int pulseWidth = 5;
    int delay = 40;
    int advance = 2;
};

// An empty sectors list together with an empty statSectors list leaves out the "sectors" node.
// hasDevice false leaves out the "device" node.
struct FingerValues
{
    int finger = 0;
    QVector<SectorValues> sectors;
    QVector<SectorValues> statSectors;
    DeviceValues device;
    bool hasDevice = true;
};

// Builds a 24x16 grey image, which the window reports as "24x16". Pixels where (x + y) % 5 == 4
// are 0, and the rest are 38 + 8x + y. The largest such value, at x 23 and y 15, is 237, so it
// fits in a uchar.
QImage glowPicture()
{
    QImage image(24, 16, QImage::Format_Indexed8);
    setGrayColorTable(image);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = uchar((x + y) % 5 == 4 ? 0 : 38 + 8 * x + y);
    return image;
}

// The picture is kept as base64 text of PNG bytes, because a node holds it as a string.
QString pngBase64(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Each key is the measure name followed by the suffix and the sector number. Sector 1 with the
// "Stat" suffix gives "NameStat1", and plain sector 0 gives "Name0". Sector n spans the angles
// 0.4n to 0.4n + 0.4. Its other measures are base values plus n, so sectorValues can predict every
// label from the index alone.
void writeSector(LVDNode *sectors, const SectorValues &values, int number, const QString &suffix)
{
    const QString index = suffix + QString::number(number);
    const auto key = [&index](const char *name) { return QLatin1String(name) + index; };
    sectors->setString(key("Name"), values.name);
    sectors->setDouble(key("StartAngle"), 0.4 * number);
    sectors->setDouble(key("EndAngle"), 0.4 * number + 0.4);
    sectors->setInt(key("Area"), values.area);
    sectors->setDouble(key("Energy"), values.areaC);
    sectors->setDouble(key("EnergyI"), values.energyI);
    sectors->setDouble(key("MidIntencity"), 50.125 + number);
    sectors->setInt(key("InnerNoiseArea"), 3 + number);
    sectors->setDouble(key("InnerNoiseAreaPercent"), 1.5 + number);
    sectors->setDouble(key("OuterContourLength"), 40.25 + number);
    sectors->setDouble(key("OuterContourRadius"), 30.75 + number);
    sectors->setDouble(key("InnerContourLength"), 20.5 + number);
    sectors->setDouble(key("InnerContourRadius"), 10.25 + number);
    sectors->setDouble(key("CoeffEntropy"), 1.125 + number);
    sectors->setDouble(key("OuterFormCoeff"), 2.375 + number);
}

// A finger as a data file holds it, read the way the program reads it.
std::unique_ptr<FingerParam> makeFinger(const FingerValues &values)
{
    // All data sits under the child "F", which is the name passed to load. A failed load returns
    // nullptr, and the tests check for that before using the result.
    LVDNode root;
    LVDNode *finger = root.addChild(QStringLiteral("F"));
    LVDNode *common = finger->addChild(QStringLiteral("common"));
    common->setInt(QStringLiteral("Finger"), values.finger);
    common->setInt(QStringLiteral("Area"), 12345);
    common->setDouble(QStringLiteral("Energy"), 3.456789);
    common->setDouble(QStringLiteral("MidIntensity"), 81.255);
    common->setInt(QStringLiteral("InnerNoiseArea"), 345);
    common->setDouble(QStringLiteral("InnerNoiseAreaPercent"), 4.5);
    common->setDouble(QStringLiteral("CoeffEntropy"), 1.0625);
    common->setDouble(QStringLiteral("InnerArea"), 2345.5);
    common->setDouble(QStringLiteral("NormArea"), 0.875);

    LVDNode *ellipse = finger->addChild(QStringLiteral("ellipse"));
    ellipse->setDouble(QStringLiteral("CX"), 12);
    ellipse->setDouble(QStringLiteral("CY"), 8);
    ellipse->setDouble(QStringLiteral("AxisA"), 60.5);
    ellipse->setDouble(QStringLiteral("AxisB"), 55.254);
    ellipse->setDouble(QStringLiteral("Theta"), 0.25);

    QStringList counts;
    // Level 0 counts 900, level 255 counts 77, and every other level counts level % 7. For
    // example, level 13 counts 6, which histogramPosition expects.
    for (int level = 0; level < 256; ++level)
        counts << QString::number(level == 0 ? 900 : (level == 255 ? 77 : level % 7));
    finger->addChild(QStringLiteral("spectrum"))
        ->setString(QStringLiteral("filtered"), counts.join(QLatin1Char('|')));

    LVDNode *contour = finger->addChild(QStringLiteral("contour"));
    contour->setDouble(QStringLiteral("OuterFormCoeff"), 1.375);
    contour->setDouble(QStringLiteral("InnerContourLength"), 410.5);
    contour->setDouble(QStringLiteral("OuterContourLength"), 620.25);
    contour->setDouble(QStringLiteral("InnerContourRadius"), 55.5);
    contour->setDouble(QStringLiteral("OuterContourRadius"), 88.75);

    // The sectors node is written only when there is at least one sector of either kind.
    // informationWithoutSectors depends on it being absent.
    if (!values.sectors.isEmpty() || !values.statSectors.isEmpty()) {
        LVDNode *sectors = finger->addChild(QStringLiteral("sectors"));
        for (int i = 0; i < values.sectors.size(); ++i)
            writeSector(sectors, values.sectors[i], i, QString());
        for (int i = 0; i < values.statSectors.size(); ++i)
            writeSector(sectors, values.statSectors[i], i, QStringLiteral("Stat"));
    }

    if (values.hasDevice) {
        LVDNode *device = finger->addChild(QStringLiteral("device"));
        device->setString(QStringLiteral("type"), values.device.type);
        // The chip id is stored with a leading marker that deviceRows expects the chip label not
        // to show.
        device->setString(QStringLiteral("chipid"), QStringLiteral("%cid%A1B2"));
        device->setInt(QStringLiteral("blacklevel"), values.device.blackLevel);
        device->setInt(QStringLiteral("gain"), values.device.gain);
        device->setInt(QStringLiteral("energy"), values.device.energy);
        device->setInt(QStringLiteral("frequency"), values.device.frequency);
        device->setInt(QStringLiteral("pulsewidth"), values.device.pulseWidth);
        device->setInt(QStringLiteral("delay2"), values.device.delay);
        device->setInt(QStringLiteral("advance"), values.device.advance);
    }
    // The picture is a string on the finger node itself, not on a child node.
    finger->setString(QStringLiteral("picture"), pngBase64(glowPicture()));

    auto param = std::make_unique<FingerParam>();
    if (!param->load(&root, QStringLiteral("F"), false))
        return nullptr;
    // adoptSectors is called on the loaded parameters before they are returned.
    param->adoptSectors();
    return param;
}

FingerValues threeSectors()
{
    FingerValues values;
    // The corrected areas 0.5, 2.5 and -1.5 fall in different bands of the information table.
    // Heart's corrected energy of 5.125 checks how many decimals an export keeps.
    values.sectors = { { QStringLiteral("Heart"), 101, 0.5, 5.125 },
                     { QStringLiteral("Liver"), 202, 2.5, 1.5 },
                     { QStringLiteral("Lung"), 303, -1.5, 9.0 } };
    // Statistics sectors are named "1" and "2", yet the window lists them as "Sector 1" and
    // "Sector 2".
    values.statSectors = { { QStringLiteral("1"), 11, 0.25, 4.5 },
                         { QStringLiteral("2"), 22, 0.75, 5.5 } };
    return values;
}

// Builds {"functions": {"view": {...}}} and hands it to the UserData singleton. The options stay
// set for later tests until they are changed again, which is why init calls this.
void setOptions(bool exportAllowed, bool deviceInfo)
{
    const QJsonObject functions {
        { QStringLiteral("view"),
          QJsonObject { { QStringLiteral("export_to_csv"), exportAllowed },
                        { QStringLiteral("show_finger_device_info"), deviceInfo } } }
    };
    UserData::instance()->readFunctions(QJsonObject { { QStringLiteral("functions"), functions } });
}

template<typename T>
T *child(QWidget *window, const char *name)
{
    // qFatal stops the run with the missing object name, instead of letting a null pointer crash
    // later.
    T *widget = window->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

QString text(QWidget *window, const char *label)
{
    return child<QLabel>(window, label)->text();
}

// The order matches wholeFingerValues and sectorValues entry for entry, because shownValues
// compares the lists position by position.
const char *const valueLabels[] = {
    "MainAreaLabel",           "MainEnergyLabel",        "MainMidIntensityLabel",
    "InnerNoiseLabel",         "InnerNoisePercentLabel", "OuterContourLengthLabel",
    "OuterContourRadiusLabel", "NormAreaLabel",          "InnerContourLengthLabel",
    "InnerContourRadiusLabel", "CoeffEntropyLabel",      "OuterFormCoeffLabel",
};

QStringList shownValues(QWidget *window)
{
    QStringList values;
    for (const char *label : valueLabels)
        values << text(window, label);
    return values;
}

QStringList wholeFingerValues()
{
    // areaC is the mean of the sectors' corrected areas: (0.5 + 2.5 - 1.5) / 3.
    auto d = [](double v) { return QString::number(v, 'f', 2); };
    // "3.46" is 3.456789 rounded to two decimals. "4.50" is the InnerNoiseAreaPercent 4.5. The
    // other entries follow the same two-decimal rule.
    return { "12345", "3.46", d(81.255), "345",   "4.50",    "620.25",
             "88.75", "0.50", "410.50",  "55.50", d(1.0625), d(1.375) };
}

QStringList sectorValues(int i, const SectorValues &s)
{
    auto d = [](double v) { return QString::number(v, 'f', 2); };
    // The energy row shows the sector's corrected energy (energyI), and the norm-area row shows
    // its corrected area (areaC). The other rows show the base values that writeSector offset by
    // the index.
    return { QString::number(s.area),
             d(s.energyI),
             d(50.125 + i),
             QString::number(3 + i),
             d(1.5 + i),
             d(40.25 + i),
             d(30.75 + i),
             d(s.areaC),
             d(20.5 + i),
             d(10.25 + i),
             d(1.125 + i),
             d(2.375 + i) };
}

ViewFingerWindow *openWindow()
{
    // Returns the first ViewFingerWindow among the top-level widgets, or nullptr when none is
    // open.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ViewFingerWindow *>(widget))
            return window;
    }
    return nullptr;
}

QString runPython(const QString &script, const QStringList &arguments)
{
    QProcess python;
    // Starts python3 from a fixed path with the script passed after -c, followed by the file
    // arguments.
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList { QStringLiteral("-c"), script } + arguments);
    // Waits up to 60 seconds. On a timeout or a non-zero exit the result is "python failed: " plus
    // stderr, which then fails the caller's line comparisons and shows the reason.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QStringLiteral("python failed: ") + QString::fromUtf8(python.readAllStandardError());
    // Trimming drops the final newline, so split() yields no empty last line and the line counts
    // stay exact.
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_ViewFingerWindow : public QObject
{
    Q_OBJECT

private:
    // A temporary folder that holds the configuration file, the printed PDFs and the saved and
    // exported files for the whole test object.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        QApplication::setFont(font);
        QVERIFY(m_dir.isValid());
        // The configuration is loaded from the temporary folder, and the file dialogs' current
        // path is set to it. Proposed file names therefore start with m_dir's path, as
        // proposedFileNames expects.
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), m_dir.path());
    }

    void init() { setOptions(true, true); }

    void cleanup()
    {
        // A window opened by showFinger belongs to nobody but itself.
        while (ViewFingerWindow *window = openWindow())
            delete window;
    }

    void construction()
    {
        ViewFingerWindow window;
        QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(window.windowTitle(), QStringLiteral("View finger"));
        // A new window starts on page 0 with actionMain checked.
        QCOMPARE(child<QStackedWidget>(&window, "MainStackWidget")->currentIndex(), 0);
        QVERIFY(child<QAction>(&window, "actionMain")->isChecked());
        QVERIFY(window.titleFormat().isEmpty());
        QVERIFY(window.findChild<FingerPanel *>());
        QVERIFY(window.findChild<ImageHistogramWidget *>());
        // The panel starts with the right thumb, the histogram with no counts.
        QCOMPARE(window.findChild<FingerPanel *>()->finger(), FingerType::FINGER_1R);
        QCOMPARE(window.findChild<ImageHistogramWidget *>()->value(255), 0);

        // The position of each action in this list is the index of the stack page it selects.
        const QStringList actions = { "actionMain", "actionSpectrum", "actionIsoline",
                                      "actionInformation", "actionDevice" };
        auto *stack = child<QStackedWidget>(&window, "MainStackWidget");
        // Triggering runs from the last action to the first. Each step checks that only the
        // triggered action stays checked, so the actions act as one exclusive group.
        for (int page = actions.size() - 1; page >= 0; --page) {
            child<QAction>(&window, qPrintable(actions[page]))->trigger();
            QCOMPARE(stack->currentIndex(), page);
            for (int other = 0; other < actions.size(); ++other)
                QCOMPARE(child<QAction>(&window, qPrintable(actions[other]))->isChecked(),
                         other == page);
        }
    }

    void fillsThePages()
    {
        const auto param = makeFinger(threeSectors());
        QVERIFY(param);
        ViewFingerWindow window;
        // The spectrum page is chosen before the finger is set, which shows that setFingerParam
        // keeps the page already shown.
        child<QAction>(&window, "actionSpectrum")->trigger();
        window.setFingerParam(param.get(), false);
        // The page shown stays.
        QCOMPARE(child<QStackedWidget>(&window, "MainStackWidget")->currentIndex(), 1);
        QCOMPARE(text(&window, "MainImageSizeLabel"), QStringLiteral("24x16"));
        // AxisA 60.5 and AxisB 55.254 are shown to two decimals.
        QCOMPARE(text(&window, "EllipseDimensionsLabel"), QStringLiteral("60.50x55.25"));
        QCOMPARE(text(&window, "InnerCircleRadiusLabel"), QStringLiteral("55.25"));
        QCOMPARE(shownValues(&window), wholeFingerValues());

        QCOMPARE(text(&window, "SpectrumMaxIntesityLabel"), QStringLiteral("255"));
        QCOMPARE(text(&window, "SpectrumMinIntesityLabel"),
                 QString::number(param->spectrum()->minIntencity()));
        QCOMPARE(text(&window, "SpectrumMeanIntesityLabel"),
                 QString::number(param->spectrum()->midIntencity()));
        QCOMPARE(text(&window, "SpectrumPeakIntesityLabel"), QStringLiteral("255"));
        QCOMPARE(text(&window, "SpectrumWidthLabel"),
                 QString::number(255 - param->spectrum()->minIntencity()));
        // No histogram bar has been selected yet, so both histogram rows read "No".
        QCOMPARE(text(&window, "SpectrumHistogramIntesityLabel"), QStringLiteral("No"));
        QCOMPARE(text(&window, "SpectrumHistogramPixelCountLabel"), QStringLiteral("No"));
        auto *histogram = window.findChild<ImageHistogramWidget *>();
        QCOMPARE(histogram->value(0), 900);
        QCOMPARE(histogram->value(255), 77);
        auto *panel = window.findChild<FingerPanel *>();
        // The histogram bars take their colours from the panel's colour table.
        QCOMPARE(histogram->color(200).rgba(), panel->colorTable().at(200));

        auto *combo = child<QComboBox>(&window, "ViewSectorsComboBox");
        // Four entries: "All sectors" first, then the three sectors numbered from 1, so "2. Liver"
        // sits at index 2. valueTexts has one entry per combo item.
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->itemText(0), QStringLiteral("All sectors"));
        QCOMPARE(combo->itemText(2), QStringLiteral("2. Liver"));
        QCOMPARE(window.valueTexts().size(), 4);
    }

    void selectedSectors_data()
    {
        QTest::addColumn<QVector<int>>("before");
        QTest::addColumn<QVector<int>>("sectors");
        QTest::addColumn<int>("comboIndex");
        QTest::addColumn<QString>("comboText");
        QTest::addColumn<int>("valuesOf"); // -1 whole finger, -2 none, else the sector
        QTest::addColumn<QVector<int>>("marked");
        // One selected sector selects combo item sector + 1 and shows that sector's values. Two
        // sectors return the combo box to "All sectors" and the whole-finger values while the
        // panel marks both. Index 3 lies past the last sector, so nothing is selected and every
        // label is empty.
        QTest::newRow("none") << QVector<int>() << QVector<int>() << 0
                              << QStringLiteral("All sectors") << -1 << QVector<int>();
        QTest::newRow("one") << QVector<int>() << QVector<int> { 1 } << 2
                             << QStringLiteral("2. Liver") << 1 << QVector<int> { 1 };
        QTest::newRow("first") << QVector<int>() << QVector<int> { 0 } << 1
                               << QStringLiteral("1. Heart") << 0 << QVector<int> { 0 };
        QTest::newRow("two") << QVector<int>() << QVector<int> { 0, 2 } << 0
                             << QStringLiteral("All sectors") << -1 << QVector<int> { 0, 2 };
        QTest::newRow("beyond the last")
            << QVector<int>() << QVector<int> { 3 } << -1 << QString() << -2 << QVector<int>();
        QTest::newRow("none after two") << QVector<int> { 0, 2 } << QVector<int>() << 0
                                        << QStringLiteral("All sectors") << -1 << QVector<int>();
        QTest::newRow("one after one") << QVector<int> { 1 } << QVector<int> { 1 } << 2
                                       << QStringLiteral("2. Liver") << 1 << QVector<int> { 1 };
    }

    void selectedSectors()
    {
        QFETCH(QVector<int>, before);
        QFETCH(QVector<int>, sectors);
        QFETCH(int, comboIndex);
        QFETCH(QString, comboText);
        QFETCH(int, valuesOf);
        QFETCH(QVector<int>, marked);
        const FingerValues values = threeSectors();
        const auto param = makeFinger(values);
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        window.setSelectedSectors(before);
        // before is applied first, so each row also checks that a second call replaces the earlier
        // selection rather than adding to it.
        window.setSelectedSectors(sectors);

        auto *combo = child<QComboBox>(&window, "ViewSectorsComboBox");
        QCOMPARE(combo->currentIndex(), comboIndex);
        QCOMPARE(combo->currentText(), comboText);
        QStringList expected;
        if (valuesOf == -1)
            expected = wholeFingerValues();
        else if (valuesOf == -2)
            expected = QVector<QString>(12).toList();
        else
            expected = sectorValues(valuesOf, values.sectors[valuesOf]);
        QCOMPARE(shownValues(&window), expected);
        QCOMPARE(window.findChild<FingerPanel *>()->selectedSectors(), marked);
    }

    void energyRow()
    {
        // The whole finger shows its energy, a sector its corrected energy.
        const FingerValues values = threeSectors();
        const auto param = makeFinger(values);
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        QCOMPARE(text(&window, "MainEnergyLabel"), QStringLiteral("3.46"));
        // Selecting sector 2 (Lung) shows its corrected energy of 9.0.
        window.setSelectedSector(2);
        QCOMPARE(text(&window, "MainEnergyLabel"), QStringLiteral("9.00"));
        // Combo item 2 is sector 1 (Liver). Choosing it shows 1.50 and makes the panel mark sector
        // 1.
        child<QComboBox>(&window, "ViewSectorsComboBox")->setCurrentIndex(2);
        QCOMPARE(text(&window, "MainEnergyLabel"), QStringLiteral("1.50"));
        QCOMPARE(window.findChild<FingerPanel *>()->selectedSectors(), QVector<int> { 1 });
    }

    void statisticsSectorsNumberFromOne()
    {
        const FingerValues values = threeSectors();
        const auto param = makeFinger(values);
        ViewFingerWindow window;
        // true selects the statistics sectors. The combo box then lists "All sectors" plus the two
        // statistics sectors.
        window.setFingerParam(param.get(), true);
        auto *combo = child<QComboBox>(&window, "ViewSectorsComboBox");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(1), QStringLiteral("1. Sector 1"));
        QCOMPARE(combo->itemText(2), QStringLiteral("2. Sector 2"));
        QCOMPARE(window.valueTexts().size(), 3);
        // The entry at index 2 is the second statistics sector, so its predicted values use the
        // offsets for index 1.
        QCOMPARE(window.valueTexts().at(2), sectorValues(1, values.statSectors[1]));
        QVERIFY(window.findChild<FingerPanel *>()->statSectorsMode());
        auto *table = child<QTableWidget>(&window, "InfoTable");
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("1. Sector 1"));
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("2. Sector 2"));
    }

    void histogramPosition_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("count");
        QTest::newRow("255") << 255 << QStringLiteral("255") << QStringLiteral("77");
        QTest::newRow("0") << 0 << QStringLiteral("0") << QStringLiteral("900");
        QTest::newRow("13") << 13 << QStringLiteral("13") << QStringLiteral("6");
        QTest::newRow("256") << 256 << QStringLiteral("No") << QStringLiteral("No");
        QTest::newRow("-1") << -1 << QStringLiteral("No") << QStringLiteral("No");
    }

    void histogramPosition()
    {
        QFETCH(int, index);
        QFETCH(QString, level);
        QFETCH(QString, count);
        const auto param = makeFinger(threeSectors());
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        // Selecting bar 42 first shows that the later selection replaces it. That includes the
        // out-of-range -1 and 256, which must return both rows to "No".
        emit window.findChild<ImageHistogramWidget *>()->histogramSelected(42);
        emit window.findChild<ImageHistogramWidget *>()->histogramSelected(index);
        QCOMPARE(text(&window, "SpectrumHistogramIntesityLabel"), level);
        QCOMPARE(text(&window, "SpectrumHistogramPixelCountLabel"), count);
    }

    void deviceRows_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("frequency code 10")
            << QStringLiteral("FrequencyLabel") << QStringLiteral("1000");
        QTest::newRow("black level") << QStringLiteral("BlackLevelLabel") << QStringLiteral("12");
        QTest::newRow("gain") << QStringLiteral("GainLabel") << QStringLiteral("3");
        QTest::newRow("discharge energy")
            << QStringLiteral("DischargeEnergyLabel") << QStringLiteral("7");
        QTest::newRow("power level") << QStringLiteral("PowerLevelLabel") << QStringLiteral("5");
        QTest::newRow("delay") << QStringLiteral("DelayLabel") << QStringLiteral("40");
        QTest::newRow("advance") << QStringLiteral("AdvanceLabel") << QStringLiteral("2");
    }

    void deviceRows()
    {
        QFETCH(QString, label);
        QFETCH(QString, shown);
        const auto param = makeFinger(threeSectors());
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        QCOMPARE(text(&window, "DeviceNameLabel"), QStringLiteral("LUMIVEX2"));
        QCOMPARE(text(&window, "ChipIDLabel"), QStringLiteral("A1B2"));
        QCOMPARE(text(&window, qPrintable(label)), shown);
        // Both the value label and its caption label, whose name ends in 'C', must be shown.
        QVERIFY(!child<QLabel>(&window, qPrintable(label))->isHidden());
        QVERIFY(!child<QLabel>(&window, qPrintable(label + QLatin1Char('C')))->isHidden());
    }

    void negativeDeviceValueHidesItsRow()
    {
        FingerValues values = threeSectors();
        values.device.gain = -1;
        values.device.delay = -5;
        const auto gainless = makeFinger(values);
        const auto full = makeFinger(threeSectors());
        ViewFingerWindow window;
        window.setFingerParam(gainless.get(), false);
        // A negative gain or delay hides both the value and its caption, while rows with
        // non-negative values such as advance stay shown.
        for (const char *name : { "GainLabel", "GainLabelC", "DelayLabel", "DelayLabelC" })
            QVERIFY2(child<QLabel>(&window, name)->isHidden(), name);
        QVERIFY(!child<QLabel>(&window, "AdvanceLabel")->isHidden());
        // The next finger with the value shows the row again.
        window.setFingerParam(full.get(), false);
        QVERIFY(!child<QLabel>(&window, "GainLabel")->isHidden());
        QVERIFY(!child<QLabel>(&window, "GainLabelC")->isHidden());
        QCOMPARE(text(&window, "GainLabel"), QStringLiteral("3"));
    }

    void devicePage_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("hasDevice");
        QTest::addColumn<bool>("permission");
        QTest::addColumn<bool>("visible");
        // The device action is shown only for the known type when the finger has a device record
        // and the show_finger_device_info option is on. Each row removes one of these conditions.
        QTest::newRow("known device") << QStringLiteral("LUMIVEX2") << true << true << true;
        QTest::newRow("UNKNOWN device") << QStringLiteral("UNKNOWN") << true << true << false;
        QTest::newRow("no device record") << QString() << false << true << false;
        QTest::newRow("no show_finger_device_info")
            << QStringLiteral("LUMIVEX2") << true << false << false;
    }

    void devicePage()
    {
        QFETCH(QString, type);
        QFETCH(bool, hasDevice);
        QFETCH(bool, permission);
        QFETCH(bool, visible);
        setOptions(true, permission);
        FingerValues values = threeSectors();
        values.device.type = type;
        values.hasDevice = hasDevice;
        const auto param = makeFinger(values);
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        QCOMPARE(child<QAction>(&window, "actionDevice")->isVisible(), visible);
        if (!permission)
            QVERIFY(text(&window, "DeviceNameLabel").isEmpty());
    }

    void unknownDeviceLeavesTheDevicePage()
    {
        FingerValues values = threeSectors();
        values.device.type = QStringLiteral("UNKNOWN");
        const auto known = makeFinger(threeSectors());
        const auto unknown = makeFinger(values);
        ViewFingerWindow window;
        window.setFingerParam(known.get(), false);
        // The device page is opened, and then a finger whose device is unknown is loaded. The
        // window must return to the main page with actionMain checked.
        child<QAction>(&window, "actionDevice")->trigger();
        window.setFingerParam(unknown.get(), false);
        QCOMPARE(child<QStackedWidget>(&window, "MainStackWidget")->currentIndex(), 0);
        QVERIFY(child<QAction>(&window, "actionMain")->isChecked());
    }

    void exportNeedsItsOption_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("export_to_csv") << true;
        QTest::newRow("no export_to_csv") << false;
    }

    void exportNeedsItsOption()
    {
        QFETCH(bool, allowed);
        // The options are set before the window is built, and the button's visibility follows the
        // export option. The parameters-info button is shown either way.
        setOptions(allowed, true);
        ViewFingerWindow window;
        QCOMPARE(!child<QPushButton>(&window, "InfoExportToCSVButton")->isHidden(), allowed);
        QVERIFY(!child<QPushButton>(&window, "ShowFingerParamsInfopushButton")->isHidden());
    }

    void samePaletteStillRecolours()
    {
        const auto param = makeFinger(threeSectors());
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        auto *panel = window.findChild<FingerPanel *>();
        auto *histogram = window.findChild<ImageHistogramWidget *>();
        // The histogram is given a single flat colour. setPaletteMode with the palette the panel
        // already uses must still copy the panel's table back to the histogram, even though the
        // mode does not change.
        histogram->setColorTable(QVector<QRgb>(256, qRgb(1, 2, 3)), false);
        window.setPaletteMode(panel->showImagePalette());
        for (int i : { 0, 37, 128, 255 })
            QCOMPARE(histogram->color(i).rgba(), panel->colorTable().at(i));

        // Another palette: the panel follows, and so do the bars.
        child<QToolButton>(&window, "ShowOriginalImageButton")->click();
        QCOMPARE(panel->showImagePalette(), ImagePaletteOriginal);
        QVERIFY(child<QAction>(&window, "actionShowOriginalImage")->isChecked());
        // In the original palette, level 200 is the plain grey (200, 200, 200).
        QCOMPARE(histogram->color(200), QColor(200, 200, 200));
        child<QToolButton>(&window, "ShowOldPaletteButton")->click();
        QCOMPARE(panel->showImagePalette(), ImagePaletteOld);
        // The old palette takes the histogram colours from the finger's energy palette.
        QCOMPARE(histogram->color(200).rgba(), param->paletteEnergy().at(200));
    }

    void buttonsDriveThePanel()
    {
        const auto param = makeFinger(threeSectors());
        ViewFingerWindow window;
        auto *panel = window.findChild<FingerPanel *>();
        // The panel's state is set before the finger is loaded. The window's buttons and actions
        // must reflect that state once setFingerParam runs.
        panel->setShowContours(true);
        panel->setShowImagePalette(ImagePaletteOld);
        window.setFingerParam(param.get(), false);
        QVERIFY(child<QToolButton>(&window, "ShowContoursButton")->isChecked());
        QVERIFY(child<QToolButton>(&window, "ShowSectorsButton")->isChecked());
        QVERIFY(child<QAction>(&window, "actionShowOldPalette")->isChecked());
        child<QToolButton>(&window, "ShowSectorsButton")->click();
        QVERIFY(!panel->showSectors());
        child<QToolButton>(&window, "ShowContoursButton")->click();
        QVERIFY(!panel->showContours());
        window.setShowFingerName(false);
        QVERIFY(!panel->showFingerName());
    }

    void copiesThePictureToTheClipboard()
    {
        const auto param = makeFinger(threeSectors());
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        // The clipboard is cleared first, so a pixmap found afterwards must come from the click.
        // The two are compared by size only.
        QApplication::clipboard()->clear();
        child<QToolButton>(&window, "CopyToClipBoardButton")->click();
        const QPixmap expected = window.findChild<FingerPanel *>()->renderPixmap(true);
        QCOMPARE(QApplication::clipboard()->pixmap().size(), expected.size());
    }

    void printedHeader()
    {
        const auto param = makeFinger(threeSectors());
        // Opens a top-level window through showFinger with sector 1 selected and title prefix "X".
        // The title format becomes "X(%1 finger)", and the selected sector appears as combo item
        // 2.
        ViewFingerWindow::showFinger(param.get(), { 1 }, QStringLiteral("X"), false, 2);
        ViewFingerWindow *window = openWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Right thumb"));
        QCOMPARE(window->titleFormat(), QStringLiteral("X(%1 finger)"));
        QCOMPARE(child<QComboBox>(window, "ViewSectorsComboBox")->currentIndex(), 2);

        const QString pdf = m_dir.filePath(QStringLiteral("print.pdf"));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(QPageLayout::Landscape);
        // The window paints into the PDF printer directly. pdftotext must be installed, and its
        // exit code is checked so that a missing tool fails here.
        window->paintRequested(&printer);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
        QVERIFY(pdftotext.waitForFinished(30000));
        QCOMPARE(pdftotext.exitCode(), 0);
        // Compatibility forms fold the font's ligatures ("fi") back into their letters.
        const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                    .normalized(QString::NormalizationForm_KC);
        QVERIFY2(printed.contains(QStringLiteral("X(Right thumb finger)")), qPrintable(printed));
    }

    void printOpensALandscapePreview()
    {
        const auto param = makeFinger(threeSectors());
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        bool seen = false;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        std::function<void()> answer;
        // Clicking Print runs a modal preview that blocks click() until it closes. This zero-delay
        // timer callback therefore reschedules itself until the preview is the active modal
        // widget. It then paints through the preview's paintRequested signal and rejects the
        // dialog so that click() returns. The std::function is captured by reference so that the
        // lambda can schedule itself again.
        answer = [&] {
            auto *preview =
                qobject_cast<CustomPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!preview) {
                QTimer::singleShot(0, answer);
                return;
            }
            seen = true;
            orientation = preview->printer()->pageLayout().orientation();
            QPrinter pdf(QPrinter::ScreenResolution);
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setOutputFileName(m_dir.filePath(QStringLiteral("preview.pdf")));
            // What the preview asks for is painted by the window into the printer it is given.
            emit preview->paintRequested(&pdf);
            preview->reject();
        };
        QTimer::singleShot(0, answer);
        child<QToolButton>(&window, "PrintButton")->click();
        QVERIFY(seen);
        QCOMPARE(orientation, QPageLayout::Landscape);
        // A non-empty PDF shows that the window answered the preview's request by painting.
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("preview.pdf"))).size() > 0);
    }

    void proposedFileNames_data()
    {
        QTest::addColumn<bool>("topLevel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        // An embedded window proposes the finger's name. A top-level window opened by showFinger
        // proposes its title format filled with that name. Both use the start folder set in
        // initTestCase.
        QTest::newRow("embedded picture")
            << false << QStringLiteral("SaveAsPictureButton") << QStringLiteral("Right thumb.png");
        QTest::newRow("embedded export") << false << QStringLiteral("InfoExportToCSVButton")
                                         << QStringLiteral("Right thumb.csv");
        QTest::newRow("window picture") << true << QStringLiteral("SaveAsPictureButton")
                                        << QStringLiteral("X(Right thumb finger).png");
        QTest::newRow("window export") << true << QStringLiteral("InfoExportToCSVButton")
                                       << QStringLiteral("X(Right thumb finger).csv");
    }

    void proposedFileNames()
    {
        QFETCH(bool, topLevel);
        QFETCH(QString, button);
        QFETCH(QString, name);
        const auto param = makeFinger(threeSectors());
        QWidget host;
        ViewFingerWindow *window = nullptr;
        if (topLevel) {
            ViewFingerWindow::showFinger(param.get(), {}, QStringLiteral("X"), false, 2);
            window = openWindow();
        } else {
            window = new ViewFingerWindow(&host);
            window->setFingerParam(param.get(), false);
        }
        QVERIFY(window);
        // The chooser is left without a file name, so the dialog is cancelled and nothing may be
        // written.
        FakeDialogChooser chooser; // cancels
        window->findChild<QAbstractButton *>(button)->click();
        QCOMPARE(chooser.startPaths.size(), 1);
        QCOMPARE(chooser.startPaths.first(), m_dir.path() + QLatin1Char('/') + name);
        QVERIFY(chooser.warnings.isEmpty());
        // Neither pattern may match any file in the folder, which confirms that the cancel wrote
        // nothing.
        QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("Right*"), QStringLiteral("X*") }),
                 QStringList());
    }

    void saveAsPicture()
    {
        const auto param = makeFinger(threeSectors());
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        FakeDialogChooser chooser;
        chooser.nextFileName = m_dir.filePath(QStringLiteral("finger.png"));
        child<QToolButton>(&window, "SaveAsPictureButton")->click();
        QCOMPARE(chooser.captions.last(), QStringLiteral("Save finger picture"));
        QCOMPARE(chooser.filters.last(), QStringLiteral("PNG files (*.png)"));
        QVERIFY(chooser.warnings.isEmpty());
        // The saved file must be a PNG the same size as the panel's render.
        const QImage saved(chooser.nextFileName, "PNG");
        QCOMPARE(saved.size(), window.findChild<FingerPanel *>()->renderPixmap(true).size());

        // Saving into a subfolder that does not exist must produce exactly one warning that names
        // the file.
        chooser.nextFileName = m_dir.filePath(QStringLiteral("missing/finger.png"));
        child<QToolButton>(&window, "SaveAsPictureButton")->click();
        QCOMPARE(chooser.warnings.size(), 1);
        QVERIFY(chooser.warnings.first().contains(QStringLiteral("finger.png")));
    }

    void informationWithoutSectors()
    {
        // Default FingerValues have no sectors, so the table and the combo box hold only the whole
        // image.
        const auto param = makeFinger(FingerValues());
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        auto *table = child<QTableWidget>(&window, "InfoTable");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Whole image"));
        QCOMPARE(child<QComboBox>(&window, "ViewSectorsComboBox")->count(), 1);
        QCOMPARE(window.valueTexts().size(), 1);

        const QStringList titles = FingerPropertyList::instance()->propertyNames();
        QCOMPARE(titles.size(), 15);
        // The 15 property names plus the name column give 16 columns.
        QCOMPARE(table->columnCount(), 16);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(table->horizontalHeaderItem(i + 1)->text(), titles[i]);
        // Column 1 is the area, an integer; column 2 the corrected area, a real.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("12345"));
        // The area cell keeps its number under Qt::UserRole, stored as an int.
        QCOMPARE(table->item(0, 1)->data(Qt::UserRole), QVariant(12345));
        // With no sectors to average, the whole image's corrected area reads "0.00".
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0.00"));
        QVERIFY(qobject_cast<NoFocusDelegate *>(table->itemDelegateForColumn(0)));
        QVERIFY(qobject_cast<NoFocusDelegate *>(table->itemDelegateForColumn(15)));
    }

    void informationMarksOutOfNormValues_data()
    {
        QTest::addColumn<double>("areaC");
        QTest::addColumn<QColor>("background");
        // Each band of the corrected area has its own background colour. The optimal value 0.5
        // uses QColor(), an invalid colour that stands for no brush at all.
        QTest::newRow("optimal") << 0.5 << QColor();
        QTest::newRow("hightened") << 1.5 << QColor(0xFB, 0xF9, 0xD2);
        QTest::newRow("high") << 2.5 << QColor(0xFC, 0xF5, 0xA5);
        QTest::newRow("low") << -1.5 << QColor(0xF0, 0xBA, 0x8A);
        QTest::newRow("very low") << -2.5 << QColor(0xE6, 0x85, 0x9F);
    }

    void informationMarksOutOfNormValues()
    {
        QFETCH(double, areaC);
        QFETCH(QColor, background);
        FingerValues values;
        values.sectors = { { QStringLiteral("Heart"), 10, areaC, 5.0 } };
        const auto param = makeFinger(values);
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        auto *table = child<QTableWidget>(&window, "InfoTable");
        const int column =
            1 + FingerPropertyList::instance()->propertyNames().indexOf(QStringLiteral("Area (C)"));
        QCOMPARE(column, 2);
        // Row 0 is the whole image and row 1 the single sector. The whole image's corrected area
        // is the mean of one sector, so both rows carry areaC and the same colour.
        for (int row : { 0, 1 }) {
            const QTableWidgetItem *item = table->item(row, column);
            QCOMPARE(item->data(Qt::UserRole).toDouble(), areaC);
            // An optimal value sets neither brush. A coloured cell also gets the fixed grey text
            // colour.
            if (!background.isValid()) {
                QCOMPARE(item->background().style(), Qt::NoBrush);
                QCOMPARE(item->foreground().style(), Qt::NoBrush);
            } else {
                QCOMPARE(item->background().color(), background);
                QCOMPARE(item->foreground().color(), QColor(0x55, 0x55, 0x55));
            }
        }
        // A measure without a scale keeps the table's colours.
        QCOMPARE(table->item(1, 1)->background().style(), Qt::NoBrush);
    }

    void exportReadsBack_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("CSV") << QStringLiteral("csv");
        QTest::newRow("XLSX") << QStringLiteral("xlsx");
    }

    void exportReadsBack()
    {
        QFETCH(QString, suffix);
        // The file suffix that the chooser answers with selects the export format.
        const auto param = makeFinger(threeSectors());
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        FakeDialogChooser chooser;
        chooser.nextFileName = m_dir.filePath(QStringLiteral("finger.") + suffix);
        // A file left by an earlier run is removed, so the exists check proves that this export
        // wrote the file.
        QFile::remove(chooser.nextFileName);
        child<QPushButton>(&window, "InfoExportToCSVButton")->click();
        QVERIFY(chooser.warnings.isEmpty());
        QVERIFY(QFile::exists(chooser.nextFileName));

        // Rows as python's own readers see them: the type of each cell and its value.
        const QString script = suffix == QLatin1String("csv")
            ? QStringLiteral("import csv,sys\n"
                             "rows=list(csv.reader(open(sys.argv[1],newline=''),delimiter=';',"
                             "quoting=csv.QUOTE_NONNUMERIC))\n"
                             "for r in rows:\n"
                             "  r=[c for c in r if c!='']\n"
                             "  print('|'.join(type(c).__name__+':'+repr(c) for c in r))\n")
            : QStringLiteral("import openpyxl,sys\n"
                             "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                             "for r in ws.iter_rows(values_only=True):\n"
                             "  r=[c for c in r if c is not None]\n"
                             "  print('|'.join(type(c).__name__+':'+repr(c) for c in r))\n");
        const QStringList lines =
            runPython(script, { chooser.nextFileName }).split(QLatin1Char('\n'));
        // Five lines: the header, the whole image, then the three sectors in order.
        QCOMPARE(lines.size(), 5);
        const QStringList header = lines[0].split(QLatin1Char('|'));
        QCOMPARE(header.size(), 16);
        QCOMPARE(header[0], QStringLiteral("str:'Name'"));
        QCOMPARE(header[1], QStringLiteral("str:'Area'"));
        QCOMPARE(header[2], QStringLiteral("str:'Area (C)'"));

        const QStringList whole = lines[1].split(QLatin1Char('|'));
        QCOMPARE(whole.size(), 16);
        QCOMPARE(whole[0], QStringLiteral("str:'Whole image'"));
        // The area may come back as float or as int, depending on the reader.
        QVERIFY2(whole[1] == QLatin1String("float:12345.0")
                     || whole[1] == QLatin1String("int:12345"),
                 qPrintable(whole[1]));
        const QStringList heart = lines[2].split(QLatin1Char('|'));
        QCOMPARE(heart[0], QStringLiteral("str:'1. Heart'"));
        QCOMPARE(lines[4].split(QLatin1Char('|'))[0], QStringLiteral("str:'3. Lung'"));
        // Energy (C) of the sector: 5.125, which two decimals would cut to 5.12 or 5.13.
        const int energyColumn = 1
            + FingerPropertyList::instance()->propertyNames().indexOf(QStringLiteral("Energy (C)"));
        if (suffix == QLatin1String("xlsx")) {
            // The xlsx file keeps 5.125 exactly. The CSV file writes two decimals, so only the
            // "5.1" prefix is checked.
            QCOMPARE(heart[energyColumn], QStringLiteral("float:5.125"));
            // The whole finger's intensity at full precision.
            QVERIFY2(lines[1].contains(QStringLiteral("float:81.255")), qPrintable(lines[1]));
        } else {
            // The CSV table writes its reals with its own two decimals, as numbers.
            QVERIFY2(heart[energyColumn].startsWith(QLatin1String("float:5.1")),
                     qPrintable(heart[energyColumn]));
        }
    }

    // The finger information's table and the finger picture, when the system refuses them, are
    // reported with the file and the system's reason.
    void exportFailureIsReported_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failure");
        QTest::newRow("CSV into a locked folder")
            << "InfoExportToCSVButton"
            << "finger.csv" << int(WriteFailure::LockedFolder);
        QTest::newRow("XLSX onto a full disk") << "InfoExportToCSVButton"
                                               << "finger.xlsx" << int(WriteFailure::DiskFull);
        QTest::newRow("CSV into a missing folder")
            << "InfoExportToCSVButton"
            << "finger.csv" << int(WriteFailure::MissingFolder);
        QTest::newRow("picture through a plain file")
            << "SaveAsPictureButton"
            << "finger.png" << int(WriteFailure::PlainFileInPath);
    }

    void exportFailureIsReported()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(int, failure);
        const auto param = makeFinger(threeSectors());
        ViewFingerWindow window;
        window.setFingerParam(param.get(), false);
        FakeDialogChooser chooser;
        QTemporaryDir folder;
        {
            // The refusal exists only inside this block, and everything outside it runs without
            // it. The click must yield one warning naming the path and the system's reason, and no
            // file may be left at that path.
            const WriteFailure refusal(WriteFailure::Kind(failure), folder.path(), name);
            PREPARE_WRITE_FAILURE(refusal);
            chooser.nextFileName = refusal.path();
            window.findChild<QAbstractButton *>(button)->click();
            QCOMPARE(chooser.warnings.size(), 1);
            const QString message = chooser.warnings.first();
            VERIFY_NAMES_REFUSAL(message, refusal.path(), refusal);
            QVERIFY(!QFile::exists(refusal.path()));
        }

        // An empty answer cancels the dialog, so the warning count must stay at 1.
        chooser.nextFileName.clear(); // cancelled: no message
        window.findChild<QAbstractButton *>(button)->click();
        QCOMPARE(chooser.warnings.size(), 1);
    }

    void descriptionPopup_data()
    {
        QTest::addColumn<bool>("statSectors");
        QTest::newRow("sectors") << false;
        QTest::newRow("statistics sectors") << true;
    }

    void descriptionPopup()
    {
        QFETCH(bool, statSectors);
        const auto param = makeFinger(threeSectors());
        ViewFingerWindow window;
        window.setFingerParam(param.get(), statSectors);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *button = child<QPushButton>(&window, "ShowFingerParamsInfopushButton");
        // A second click must reuse the same popup rather than open another.
        button->click();
        const QList<QuickInfoWidget *> first = window.findChildren<QuickInfoWidget *>();
        QCOMPARE(first.size(), 1);
        button->click();
        const QList<QuickInfoWidget *> second = window.findChildren<QuickInfoWidget *>();
        QCOMPARE(second, first);

        const QString shown = first.first()->textView()->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("Area (C) - ratio of Area")));
        QVERIFY(shown.contains(QStringLiteral("FC = aL2/S")));
        // The norms text and its bands, such as "Hightened", appear only for ordinary sectors, not
        // for statistics sectors.
        QCOMPARE(shown.contains(QStringLiteral("Norms of the calculated parameters")),
                 !statSectors);
        QCOMPARE(shown.contains(QStringLiteral("Hightened")), !statSectors);
        first.first()->close();
        // After close the popup may leave the window's children only on a later turn of the event
        // loop, so QTRY_VERIFY keeps checking until it is gone.
        QTRY_VERIFY(window.findChildren<QuickInfoWidget *>().isEmpty());
    }
};

QTEST_MAIN(tst_ViewFingerWindow)
#include "tst_viewfingerwindow.moc"
