/*
 * Drives a before/after window over a data file with a "before" and an "after" set, written by
 * loadFile() and read back, and checks what the window shows and saves. setViewOptions() writes
 * view options into the shared UserData singleton, and init() restores every option before each
 * test because some tests narrow them. The legends, energy header, sector details and chakra
 * description follow the selected legend row. Saved pictures are measured with PIL through
 * pngProbe(), and dialogs and refused writes go through FakeDialogChooser and WriteFailure.
 */
#include "../diagrams/auratesttools.h"
#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"
#include "pngcheck.h"

#include "compare/ui/bawindow.h"
#include "compare/ui/comparefieldswidget.h"
#include "core/appconfig.h"
#include "core/textutils.h"
#include "diagrams/auradetailswidget.h"
#include "diagrams/auraview.h"
#include "diagrams/aurawidget.h"
#include "diagrams/chakraset.h"
#include "diagrams/chakrawidget.h"
#include "params/chakrainformation.h"
#include "views/multiimagepanel.h"
#include "web/userdata.h"
#include "widgets/legendwidget.h"

#include <QAction>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Builds {"functions": {"view": {option: true, ...}}} and hands it to UserData. Options not listed
// are simply absent.
void setViewOptions(const QStringList &options)
{
    QJsonObject view;
    for (const QString &option : options)
        view.insert(option, true);
    UserData::instance()->readFunctions(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "view", view } } } });
}

// All four view options, used by init() and by the "all" row.
const QStringList everyOption = { "efield", "efield_sectors", "chakras", "chakras_description" };

// One set of a before/after file under `part`: energy field, energy, chakras (values raised by
// `shift`) and ten fingers with four sectors each, named after the part.
void addSet(DataFile &data, const QString &part, bool withField, int shift, double energy)
{
    // The three field views are written only for a set with a field; loadFile() leaves them out to
    // make an invalid before set.
    if (withField)
        for (const char *view : { "efieldl", "efieldf", "efieldr" })
            addAuraView(data, part + QStringLiteral("/energy/efield/") + QLatin1String(view),
                        AuraViewFixture());
    makeNode(data, part + QStringLiteral("/energy/params/common"))
        ->setDouble(QStringLiteral("Energy"), energy);
    LVDNode *chakras = makeNode(data, part + QStringLiteral("/energy/chakras/common"));
    for (int i = 0; i < 7; ++i) {
        const QString n = QString::number(i);
        // Values stay in 1 to 9: with shift 3, chakra 6 gets 1 + 9 % 9 = 1, while the before set
        // gets 7. Align is 50 before and 65 after, so the two sets differ.
        chakras->setDouble(QStringLiteral("Value") + n, 1 + (i + shift) % 9);
        chakras->setDouble(QStringLiteral("Asymmetry") + n, 0);
        chakras->setDouble(QStringLiteral("Align") + n, 50 + 5 * shift);
    }
    // Ten fingers, right hand then left. Each finger's common node stores its index, 0 to 9.
    static const char *const names[10] = { "R1", "R2", "R3", "R4", "R5",
                                           "L1", "L2", "L3", "L4", "L5" };
    for (int f = 0; f < 10; ++f) {
        LVDNode *finger =
            makeNode(data, part + QStringLiteral("/energy/fingers/") + QLatin1String(names[f]));
        finger->addChild(QStringLiteral("common"))->setInt(QStringLiteral("Finger"), f);
        LVDNode *sectors = finger->addChild(QStringLiteral("sectors"));
        for (int i = 0; i < 4; ++i) {
            const QString n = QString::number(i);
            sectors->setInt(QStringLiteral("Area") + n, 10 + i + shift);
            sectors->setInt(QStringLiteral("Intencity") + n, 100 + i);
            sectors->setDouble(QStringLiteral("EnergyI") + n, 0.5 + i + shift);
            sectors->setDouble(QStringLiteral("MidIntencity") + n, 20.0 + i);
            // The sector name carries the part, so "before organ" or "after organ" shows which set
            // the details come from.
            sectors->setString(QStringLiteral("Name") + n, part + QStringLiteral(" organ"));
        }
    }
}

// Turns HTML into the plain text QTextDocument makes of it, so an expected description can be
// compared with what the description edit shows.
QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

class TestBAWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void legendsNameBothSets();
    void tabsFollowOptions_data();
    void tabsFollowOptions();
    void laterLoadKeepsTheTab();
    void afterRowSwitchesHeaderDetailsAndDescription();
    void invalidBeforeSetLeavesTheAfterSet();
    void balancedViewUncheckedAfterLoad();
    void comparePanelsAndPicture();
    void savePictures_data();
    void savePictures();
    void compareSaveNeedsPanels();
    void failedPicturesNameTheReason_data();
    void failedPicturesNameTheReason();

private:
    // A before/after file written and read back; the before set with or without its field.
    bool loadFile(DataFile &data, bool beforeField = true);

    // Holds the config, the written data file and the saved pictures for the whole run. Every
    // loadFile() call overwrites the same ba.lvd.
    QTemporaryDir m_dir;
    // Matches the "created" string loadFile() writes for the before set. The after time becomes
    // the file's creation time.
    const QDateTime m_beforeTime { QDate(2024, 6, 1), QTime(8, 15), Qt::UTC };
    const QDateTime m_afterTime { QDate(2024, 6, 1), QTime(9, 40), Qt::UTC };
};

void TestBAWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Settings are read from a fresh file in the temporary folder.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestBAWindow::cleanupTestCase()
{
    // Drops the ChakraInformation singleton once all tests are done.
    ChakraInformation::destroyInstance();
}

void TestBAWindow::init()
{
    // Every test starts with all options, since tabsFollowOptions and compareSaveNeedsPanels
    // narrow them in the shared UserData.
    setViewOptions(everyOption);
}

bool TestBAWindow::loadFile(DataFile &data, bool beforeField)
{
    DataFile source;
    // The before set has energy 40, no shift and an optional field; the after set has energy 70
    // and shift 3.
    addSet(source, QStringLiteral("before"), beforeField, 0, 40);
    addSet(source, QStringLiteral("after"), true, 3, 70);
    makeNode(source, QStringLiteral("before"))
        ->setString(QStringLiteral("created"), QStringLiteral("2024-06-01T08:15:00Z"));
    source.setCreated(m_afterTime);
    // "Ann" reappears in the proposed chakra picture name.
    source.setUserName(QStringLiteral("Ann"));
    const QString path = m_dir.filePath(QStringLiteral("ba.lvd"));
    source.setFileName(path);
    // Returns false if saving or loading fails, or if the file is not read as a before/after scan;
    // && stops at the first failure.
    return source.saveFile() && data.load(path) && data.expType() == ExperimentTypes::BA_SCAN;
}

void TestBAWindow::legendsNameBothSets()
{
    DataFile data;
    QVERIFY(loadFile(data));
    BAWindow window;
    QVERIFY(window.setDataFile(&data));
    // Names are "Before - " and "After - " plus each set's time in local time. Row 0 is the before
    // set and row 1 the after set, and the chakra sets carry the same names.
    const QString before = QStringLiteral("Before - ")
        + m_beforeTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    const QString after = QStringLiteral("After - ")
        + m_afterTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    LegendWidget *legend = window.auraWidget()->legendWidget();
    QCOMPARE(legend->rowCount(), 2);
    QCOMPARE(legend->legendModel()->index(0, 0).data().toString(), before);
    QCOMPARE(legend->legendModel()->index(1, 0).data().toString(), after);
    QCOMPARE(window.chakraWidget()->chakraSets().at(0).name, before);
    QCOMPARE(window.chakraWidget()->chakraSets().at(1).name, after);
}

void TestBAWindow::tabsFollowOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("page");
    // The compare and energy field tabs need "efield" ("efield_sectors" alone is not enough), and
    // the chakras tab needs "chakras". page is the tab shown first; with no option, the page stack
    // and toolbar are hidden.
    QTest::newRow("all") << everyOption
                         << QStringList { "actionCompare", "actionEnergy_field", "actionChakras" }
                         << "CompareTab";
    QTest::newRow("no efield") << QStringList { "chakras", "efield_sectors" }
                               << QStringList { "actionChakras" } << "ChakrasFieldTab";
    QTest::newRow("no chakras") << QStringList { "efield" }
                                << QStringList { "actionCompare", "actionEnergy_field" }
                                << "CompareTab";
    QTest::newRow("none") << QStringList() << QStringList() << QString();
}

void TestBAWindow::tabsFollowOptions()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, visible);
    QFETCH(QString, page);
    setViewOptions(options);
    DataFile data;
    QVERIFY(loadFile(data));
    BAWindow window;
    // The window is shown before loading, because isVisible() is false for any widget whose window
    // was never shown.
    window.show();
    QVERIFY(window.setDataFile(&data));
    QStringList shown;
    // Names are collected in toolbar order, which the expected lists follow.
    for (QAction *action : window.toolBar()->actions())
        if (action->isVisible())
            shown << action->objectName();
    QCOMPARE(shown, visible);
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(pages->isVisible(), !page.isEmpty());
    QCOMPARE(window.toolBar()->isVisible(), !page.isEmpty());
    if (!page.isEmpty())
        QCOMPARE(pages->currentWidget()->objectName(), page);
}

void TestBAWindow::laterLoadKeepsTheTab()
{
    DataFile data;
    QVERIFY(loadFile(data));
    BAWindow window;
    window.show();
    QVERIFY(window.setDataFile(&data));
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("CompareTab"));
    // After switching to the chakras tab, a new load must keep that tab rather than return to
    // CompareTab.
    window.findChild<QAction *>(QStringLiteral("actionChakras"))->trigger();
    QVERIFY(window.setDataFile(&data));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("ChakrasFieldTab"));
}

void TestBAWindow::afterRowSwitchesHeaderDetailsAndDescription()
{
    DataFile data;
    QVERIFY(loadFile(data));
    BAWindow window;
    QVERIFY(window.setDataFile(&data));
    auto *header = window.findChild<QLabel *>(QStringLiteral("EnergyHeaderLabel"));
    AuraWidget *aura = window.auraWidget();
    // At first the header shows row 0, the before set. The two sets' energies differ, so the
    // switch to row 1 is observable.
    QCOMPARE(header->text(), energyText(aura->auraView(0, 1).energy, true, true));
    QVERIFY(aura->auraView(0, 1).energy != aura->auraView(1, 1).energy);

    aura->legendWidget()->setCurrentRow(1);
    QCOMPARE(header->text(), energyText(aura->auraView(1, 1).energy, true, true));
    // Emitting the selection by hand stands in for a user's pick. The details then name the organ
    // of the set in the current legend row.
    emit aura->currentSelectionChanged(0, 2);
    auto *sector = window.auraDetails()->findChild<QLabel *>(QStringLiteral("SectorNameLabel"));
    QVERIFY2(sector->text().contains(QStringLiteral("after organ")), qPrintable(sector->text()));
    aura->legendWidget()->setCurrentRow(0);
    emit aura->currentSelectionChanged(0, 2);
    QVERIFY2(sector->text().contains(QStringLiteral("before organ")), qPrintable(sector->text()));

    ChakraWidget *chakras = window.chakraWidget();
    auto *description = window.findChild<QTextEdit *>(QStringLiteral("ChakraDescriptionLabel"));
    const QString beforeText =
        data.chakraParams(false)->smallDescription(2, chakras->onlyCenters());
    const QString afterText = data.chakraParams(true)->smallDescription(2, chakras->onlyCenters());
    // Chakra 2's descriptions must differ between the sets, so the check can tell which set the
    // description follows.
    QVERIFY(plainText(beforeText) != plainText(afterText));
    chakras->legendWidget()->setCurrentRow(1);
    emit chakras->mouseOverChakra(chakras, 2);
    QCOMPARE(description->toPlainText(), plainText(afterText));
    chakras->legendWidget()->setCurrentRow(0);
    emit chakras->mouseOverChakra(chakras, 2);
    QCOMPARE(description->toPlainText(), plainText(beforeText));
    // Leaving every chakra (-1) brings back the hint text.
    emit chakras->mouseOverChakra(chakras, -1);
    QCOMPARE(description->toPlainText(),
             QStringLiteral("Hover over each Chakra to see description"));
}

void TestBAWindow::invalidBeforeSetLeavesTheAfterSet()
{
    DataFile data;
    QVERIFY(loadFile(data, false));
    BAWindow window;
    QVERIFY(window.setDataFile(&data));
    AuraWidget *aura = window.auraWidget();
    // Without its field, the before set is left out of the aura widget, leaving one row.
    QCOMPARE(aura->count(), 1);
    QVERIFY(aura->legendWidget()->legendModel()->index(0, 0).data().toString().startsWith(
        QStringLiteral("After - ")));
    auto *header = window.findChild<QLabel *>(QStringLiteral("EnergyHeaderLabel"));
    QCOMPARE(header->text(), energyText(aura->auraView(0, 1).energy, true, true));
    // Its one row is the after set: the details show the after set's finger.
    emit aura->currentSelectionChanged(0, 1);
    auto *sector = window.auraDetails()->findChild<QLabel *>(QStringLiteral("SectorNameLabel"));
    QVERIFY2(sector->text().contains(QStringLiteral("after organ")), qPrintable(sector->text()));
    // The chakras of both sets are valid; the field's projections come from the after set alone.
    QCOMPARE(window.compareFields()->count(), 1);
}

void TestBAWindow::balancedViewUncheckedAfterLoad()
{
    DataFile data;
    QVERIFY(loadFile(data));
    BAWindow window;
    auto *balanced = window.findChild<QToolButton *>(QStringLiteral("BalancedChakrasButton"));
    QVERIFY(window.setDataFile(&data));
    // Checked between two loads; the second load must uncheck it.
    balanced->setChecked(true);
    QVERIFY(window.setDataFile(&data));
    QVERIFY(!balanced->isChecked());
}

void TestBAWindow::comparePanelsAndPicture()
{
    DataFile data;
    QVERIFY(loadFile(data));
    BAWindow window;
    QVERIFY(window.setDataFile(&data));
    CompareFieldsWidget *fields = window.compareFields();
    QCOMPARE(fields->count(), 2);
    for (int i = 0; i < 2; ++i) {
        // Both panels start on index 7, with the file's display name as their first caption.
        QCOMPARE(fields->panel(i)->currentIndex(), 7);
        QCOMPARE(fields->panel(i)->caption(0), data.displayName());
    }
    // The after panel's front original picture carries the after set's field energy.
    QCOMPARE(fields->panel(1)->subCaption(1),
             energyText(window.auraWidget()->auraView(1, 1).energy, true, false));
}

void TestBAWindow::savePictures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size");
    // Each row gives the button, the dialog caption, the start of the proposed name (%1 is the
    // after set's local time as yyyy-MM-dd hh_mm) and the "w h" that pngProbe must read.
    QTest::newRow("compare") << "CompareSaveAsPictureButton"
                             << "Save as picture"
                             << "Compare fields "
                             << "1008 700";
    QTest::newRow("chakras") << "ChakraSaveAsPictureButton"
                             << "Save as picture"
                             << "%1 - Ann (chakras).png"
                             << "900 650";
}

void TestBAWindow::savePictures()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, size);
    DataFile data;
    QVERIFY(loadFile(data));
    BAWindow window;
    QVERIFY(window.setDataFile(&data));
    FakeDialogChooser chooser;
    const QString file = m_dir.filePath(QStringLiteral("saved.png"));
    // With any earlier picture removed, a file that is never written reads as empty in pngProbe
    // and fails the size check.
    QFile::remove(file);
    // FakeDialogChooser answers the save dialog with this name and records its caption and start
    // path.
    chooser.nextFileName = file;
    window.findChild<QToolButton *>(button)->click();
    QCOMPARE(chooser.captions, QStringList { caption });
    const QString proposed = QFileInfo(chooser.startPaths.first()).fileName();
    const QString expected = name.contains(QLatin1String("%1"))
        ? name.arg(m_afterTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh_mm")))
        : name;
    // Only the start of the proposed name is fixed; the compare name goes on after "Compare fields
    // ".
    QVERIFY2(proposed.startsWith(expected), qPrintable(proposed));
    QCOMPARE(pngProbe(file), size);
}

void TestBAWindow::compareSaveNeedsPanels()
{
    // With only "chakras" and an empty file, there are no compared panels.
    setViewOptions({ "chakras" });
    DataFile empty;
    BAWindow window;
    QVERIFY(window.setDataFile(&empty));
    QVERIFY(window.compareFields()->isEmpty());
    FakeDialogChooser chooser;
    window.findChild<QToolButton *>(QStringLiteral("CompareSaveAsPictureButton"))->click();
    // With no panels, no save dialog opens, so the chooser records no caption.
    QVERIFY(chooser.captions.isEmpty());
}

// A picture that the system refuses is reported with the file and the system's reason.
void TestBAWindow::failedPicturesNameTheReason_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("failure");
    QTest::newRow("energy field into a locked folder")
        << "EnergyFieldSaveAsPictureButton" << int(WriteFailure::LockedFolder);
    QTest::newRow("chakras onto a full disk")
        << "ChakraSaveAsPictureButton" << int(WriteFailure::DiskFull);
    QTest::newRow("compared fields through a plain file")
        << "CompareSaveAsPictureButton" << int(WriteFailure::PlainFileInPath);
}

void TestBAWindow::failedPicturesNameTheReason()
{
    QFETCH(QString, button);
    QFETCH(int, failure);
    DataFile data;
    QVERIFY(loadFile(data));
    BAWindow window;
    QVERIFY(window.setDataFile(&data));
    FakeDialogChooser chooser;
    // The refusal is set up in a fresh temporary folder, which is removed when the test ends.
    QTemporaryDir folder;
    const WriteFailure refusal(WriteFailure::Kind(failure), folder.path(),
                               QStringLiteral("picture.png"));
    // Prepared before the click, so the window's write meets it.
    PREPARE_WRITE_FAILURE(refusal);
    chooser.nextFileName = refusal.path();
    window.findChild<QToolButton *>(button)->click();
    // Exactly one warning is expected; it must name the target path and the refusal, and no file
    // may be left behind.
    QCOMPARE(chooser.warnings.size(), 1);
    const QString message = chooser.warnings.first();
    VERIFY_NAMES_REFUSAL(message, refusal.path(), refusal);
    QVERIFY(!QFile::exists(refusal.path()));
}

// Widgets are built, so a full application is needed.
QTEST_MAIN(TestBAWindow)
#include "tst_bawindow.moc"
