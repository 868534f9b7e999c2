/*
 * Qt Test suite for EnergyWindow. Before each test, init gives the AppConfig singleton a fresh
 * config file in a temporary folder and turns on every account view option through UserData. Each
 * test then builds a window and checks one area: the designer form, which tabs appear for given
 * options and stored tab settings, settings written back on destruction, palettes, diagram
 * overlays, information pop-ups, result cards, help-video links and link escaping. RecordingWindow
 * captures dialog text instead of showing it, and FixedLanguage reports one locale code. Because
 * both singletons outlive a single test, each test relies on init to reset them.
 */
#include "../core/encodedpairs.h"
#include "../core/completelanguages.h"
#include "../diagrams/resultfixture.h"
#include "../core/crudini.h"
#include "core/appconfig.h"
#include "core/languageswitch.h"
#include "diagrams/aurawidget.h"
#include "diagrams/chakrawidget.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/diagramwidgetprivate.h"
#include "energy/energywindow.h"
#include "energy/energywindowform.h"
#include "params/chakrainformation.h"
#include "params/enneagramparams.h"
#include "scan/ui/fingersgridwidget.h"
#include "views/fingerpanel.h"
#include "web/userdata.h"
#include "widgets/cardwidget.h"
#include "widgets/clickeventtextedit.h"
#include "widgets/quickinfowidget.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Every account view option key, handed in whole by init. Option keys are not tab keys:
// viewOptions_data maps "efield" to "fullscan" and "biorthytms" to "biorhytms", and "every option"
// yields no key for export_to_csv, report, efield_sectors or chakras_description.
const QStringList allViewOptions = {
    "fingers",        "chakras",       "export_to_csv", "analysis",       "efield",
    "organs_balance", "organs_energy", "yin_yang",      "vertebras",      "teeth",
    "doshas",         "lifestyle",     "enneagram",     "biorthytms",     "products",
    "products2",      "report",        "diagram",       "efield_sectors", "chakras_description"
};

// The account's "view" options: each named one on, with the texts given.
void setViewOptions(const QStringList &options, const QJsonObject &texts = {})
{
    // Starting from texts lets string entries such as "analysis_name" sit beside the boolean flags
    // in the same "view" object; an option named like a text key would overwrite that text with
    // true.
    QJsonObject view = texts;
    for (const QString &option : options)
        view.insert(option, true);
    // Options not listed are simply absent from "view", and the "none" row of viewOptions shows
    // the window then builds no tab keys at all.
    UserData::instance()->readFunctions(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "view", view } } } });
}

// Keys from window.tabList() in its own order, which viewOptions compares against the expected
// order regardless of the order options were given in.
QStringList tabKeys(const EnergyWindow &window)
{
    QStringList keys;
    for (const ToolBarTabInfo &tab : window.tabList())
        keys.append(tab.key);
    return keys;
}

// The visible actions of the bar, by object name.
QStringList visibleBar(EnergyWindow &window)
{
    // Hidden actions stay in the bar's action list (tabSettings checks the list is unchanged after
    // applyTabSettings), so only visibility tells shown tabs from hidden ones here.
    QStringList names;
    for (QAction *action : window.toolBar()->actions())
        if (action->isVisible())
            names.append(action->objectName());
    return names;
}


// Keeps what the window would show in pop-ups and boxes.
class RecordingWindow : public EnergyWindow
{
public:
    using EnergyWindow::EnergyWindow;
    using EnergyWindow::showInformation;
    // One "index|description|norms" entry per sphere dialog the window asked for.
    QStringList spheres;
    // One "title|text" entry per enneagram box the window asked for.
    QStringList boxes;

protected:
    // Overrides the box so tests compare its text without a dialog being shown.
    void showEnneagramBox(const QString &title, const QString &text) override
    {
        boxes.append(title + QLatin1Char('|') + text);
    }

    // arg(index) fills %1 first, then arg(description, norms) fills %2 and %3 in one pass.
    void showSphereDialog(int index, const QString &description, const QString &norms) override
    {
        spheres.append(QStringLiteral("%1|%2|%3").arg(index).arg(description, norms));
    }
};

// LanguageSwitch that only reports a locale code: no language items, index 0, and setting an index
// does nothing.
class FixedLanguage : public LanguageSwitch
{
public:
    explicit FixedLanguage(const QString &code)
        : m_code(code)
    { }
    QVector<LanguageItem *> languageItems() const override { return {}; }
    int currentLanguageIndex() const override { return 0; }
    QString currentLanguageLocale() const override { return m_code; }
    void setCurrentLangIndex(int) override { }

private:
    QString m_code;
};

} // namespace

// Registered as the https URL handler in helpVideo, so opened links land in m_opened.
class TestEnergyWindow : public QObject
{
    Q_OBJECT

public slots:
    // A public slot so QDesktopServices::setUrlHandler can invoke it by the name "openUrl"; it
    // only records the address.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    // QtTest calls init before each test function and each data row. Replacing m_folder destroys
    // the previous QTemporaryDir and its files, so every test reads and writes its own config.ini.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_config = m_folder->filePath(QStringLiteral("config.ini"));
        AppConfig::instance()->load(m_config);
        // All options on by default, so tests that are not about options see every tab.
        setViewOptions(allViewOptions);
    }

    // Once all tests have run, the singleton is loaded with no path, away from the temporary
    // folder about to be removed.
    void cleanupTestCase() { AppConfig::instance()->load(QString()); }

    // Builds the designer form on a plain QWidget with no EnergyWindow logic, so the raw layout,
    // texts and style classes are checked.
    void form()
    {
        QWidget window;
        EnergyWindowForm ui;
        ui.setupUi(&window);
        QCOMPARE(window.objectName(), QStringLiteral("EnergyWindow"));

        // Direct children only, in creation order: the window-level actions, without anything the
        // pages own.
        const QList<QAction *> actions =
            window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
        // Row format is objectName|text|"key" property|checkable. Export and Report have no key
        // and are not checkable, so they act as commands; Summary has no key but is checkable.
        const QStringList expected = {
            "actionFingers|Fingers|fingers|1",
            "actionEnergy_field|Energy field|fullscan|1",
            "actionChakras|Chakras|chakras|1",
            "actionBalance|Balance|balance|1",
            "actionAnalysis|Analysis|analysis|1",
            "actionDiagram|Diagrams|diagram|1",
            "actionExportParameters|Export||0",
            "actionConclusions|Report||0",
            "actionScreening|Organs energy|screening|1",
            "actionYinYang|Yin Yang|yinyang|1",
            "actionBiorhythms|Biorhythms|biorhytms|1",
            "actionProducts|Products|products|1",
            "actionVertebras|Vertebrae|vertebras|1",
            "actionShowOriginalImage|Show original image||1",
            "actionShowOldPalette|Energy palette||1",
            "actionShowNewPalette|Contrast palette||1",
            "actionShowOriginalImageAura|Show original image||1",
            "actionShowOldPaletteAura|Energy palette||1",
            "actionShowNewPaletteAura|Contrast palette||1",
            "actionDoshas|Doshas|doshas|1",
            "actionTeeth|Teeth|teeth|1",
            "actionLifestyle|Lifestyle|lifestyle|1",
            "actionEnneagram|Enneagram|enneagram|1",
            "actionProducts2|Nutrition products|products2|1",
            "actionSummary|Summary||1",
        };
        // arg with three strings fills %1 to %3, then arg(int) fills %4 with 0 or 1.
        QStringList found;
        for (QAction *action : actions)
            found.append(
                QStringLiteral("%1|%2|%3|%4")
                    .arg(action->objectName(), action->text(), action->property("key").toString())
                    .arg(int(action->isCheckable())));
        QCOMPARE(found, expected);
        QVERIFY(ui.actionSummary->property("first").toBool());
        QVERIFY(!ui.actionFingers->icon().isNull());

        // mid(6) drops the "action" prefix. The bar holds 19 of the 25 actions above, leaving out
        // the six palette actions, and in a different order from creation.
        QStringList bar;
        for (QAction *action : ui.mainToolBar->actions())
            bar.append(action->objectName().mid(6));
        QCOMPARE(bar,
                 QStringList({ "Summary", "Lifestyle", "Energy_field", "Chakras", "Doshas",
                               "Vertebras", "Teeth", "Enneagram", "Analysis", "Diagram", "Balance",
                               "Screening", "YinYang", "Biorhythms", "Products", "Products2",
                               "Fingers", "Conclusions", "ExportParameters" }));
        QCOMPARE(ui.mainToolBar->property("class").toString(), QStringLiteral("tabtoolbar"));

        // The stack's page order differs from the bar's, and DiagramTabI is a page of its own.
        QStringList pages;
        for (int i = 0; i < ui.stackedWidget->count(); ++i)
            pages.append(ui.stackedWidget->widget(i)->objectName());
        QCOMPARE(
            pages,
            QStringList({ "SummaryTab", "FingersTab", "EnergyFieldTab", "ChakrasFieldTab",
                          "YinYangTab", "DoshasTab", "LifestyleTab", "EnneagramTab", "TeethTab",
                          "VertebrasTab", "DiagramTab", "DiagramTabI", "BalanceTab", "ScreenTab",
                          "AnalysisTab", "BiorhytmsTab", "ProductsTab", "Products2Tab" }));
        // Objects of the pages by name: their class and style class.
        const QStringList objects = {
            "mainToolBar|QToolBar|tabtoolbar",
            "stackedWidget|QStackedWidget|tabarea",
            "SummaryReportButton|QToolButton|btn-info btn_big",
            "SummaryHeaderLabel|QLabel|largetitle",
            "ChakrasDynamicButton|QToolButton|btn-info",
            "ChakraDescriptionLabel|QTextEdit|panelwidget",
            "ChakraDetailsLabel|QLabel|panellabel",
            "YinYangListWidget|QListWidget|panelwidget",
            "YinYangOrgNameLabel|QLabel|subtitle",
            "ScreenLeftNameLabel|QLabel|headline",
            "ScreenTreeWidget|QTreeWidget|panelwidget",
            "ScreenLegendLabel|QLabel|smallfont",
            "DiagramStack|QStackedWidget|",
            "AreaDiagramButton|QToolButton|largetitle",
            "ShowOldPaletteButton|QToolButton|noradius_border",
            "AnalysisRecommendationsText|QTextEdit|",
            "label|QLabel|title",
            "ProductsSaveAsPDFButton|QToolButton|",
            "EnergyReserveTitleLabel|QLabel|largetitle",
        };
        // Each row is name|class name|style class; an empty third field expects no "class"
        // property, since an invalid QVariant converts to an empty string. findChild searches all
        // descendants.
        for (const QString &row : objects) {
            const QStringList fields = row.split('|');
            QObject *object = window.findChild<QObject *>(fields.at(0));
            QVERIFY2(object, qPrintable(fields.at(0)));
            QCOMPARE(QString::fromLatin1(object->metaObject()->className()), fields.at(1));
            QCOMPARE(object->property("class").toString(), fields.at(2));
        }
        // Defaults: the first page is shown, and the diagram stack starts on the area diagram with
        // its button checked.
        QCOMPARE(ui.stackedWidget->currentIndex(), 0);
        QCOMPARE(ui.DiagramStack->currentWidget(), ui.AreaDiagramPage);
        QVERIFY(ui.AreaDiagramButton->isChecked());
        QCOMPARE(ui.HSLabel->text(), QStringLiteral("TextLabel"));
        QVERIFY(ui.ProductsHeaderLabel->text().isEmpty());
        QCOMPARE(ui.DoshasInfoButton->toolTip(), QStringLiteral("Information"));
        QCOMPARE(ui.DoshasInfoButton->property("class").toString(),
                 QStringLiteral("btn-danger-std"));
        QCOMPARE(ui.LifestyleSaveAsPictureButton->toolTip(), QStringLiteral("Save as picture"));
        QVERIFY(ui.BalanceLegendLabel->text().contains(QStringLiteral("#f0ba8a")));
        // Triggering a non-checkable action never leaves it checked.
        ui.actionConclusions->trigger();
        QVERIFY(!ui.actionConclusions->isChecked());
    }

    // No two of the strip's tabs and commands bear the same name, in English and in each language
    // whose translation is complete, so that the strip, its arrow's menu and the tab settings
    // tell every tab apart.
    void tabNamesAreDistinct_data()
    {
        // The "en" row has an empty code, which installs no translator.
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << QString();
        const QStringList codes = completeLanguages();
        // A failing QVERIFY in a _data function fails the whole test, so an empty language list is
        // caught rather than silently skipping every translation.
        QVERIFY(!codes.isEmpty());
        for (const QString &code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }
    void tabNamesAreDistinct()
    {
        QFETCH(QString, code);
        QTranslator translation;
        if (!code.isEmpty()) {
            // Loads the compiled translation for the code from the application's resources and
            // installs it before the window exists, so its texts are built translated.
            QVERIFY(translation.load(QStringLiteral(":/lang/lumivex_%1.qm").arg(code)));
            QCoreApplication::installTranslator(&translation);
        }
        // The guard removes the translator on every exit, including an early return from a failed
        // check, so later rows and tests run in English.
        const auto english =
            qScopeGuard([&translation] { QCoreApplication::removeTranslator(&translation); });
        // The two tabs the account names, as the service names them.
        setViewOptions(allViewOptions,
                       { { "analysis_name", "Energy Scan Analysis" },
                         { "vertebras_name", "Vertebrae" } });
        // Default-constructed here, while the other tests pass (nullptr, nullptr).
        EnergyWindow window;
        QStringList names;
        for (const QAction *action : window.toolBar()->actions())
            names.append(action->text());
        // All 19 bar actions are compared, hidden ones included, so a clash counts even for a tab
        // the stored settings hide.
        QCOMPARE(names.size(), 19);
        // Each repeated name is collected once, quoted, to build the failure message.
        QStringList twice;
        for (const QString &name : qAsConst(names))
            if (names.count(name) > 1 && !twice.contains(name))
                twice.append(QLatin1Char('"') + name + QLatin1Char('"'));
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral(", "))));
    }

    // Rows map account options to the tab keys the window builds. Summary, Conclusions and Export
    // never appear among the keys, even in "every option".
    void viewOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("none") << QStringList() << QStringList();
        QTest::newRow("lifestyle") << QStringList { "lifestyle" } << QStringList { "lifestyle" };
        QTest::newRow("energy field") << QStringList { "efield" } << QStringList { "fullscan" };
        QTest::newRow("balance and organs energy")
            << QStringList { "organs_balance", "organs_energy" }
            << QStringList { "balance", "screening" };
        QTest::newRow("biorhythms") << QStringList { "biorthytms" } << QStringList { "biorhytms" };
        QTest::newRow("both products")
            << QStringList { "products", "products2" } << QStringList { "products", "products2" };
        QTest::newRow("every option")
            << allViewOptions << QStringList { "lifestyle", "fullscan", "chakras",   "doshas",
                                               "vertebras", "teeth",    "enneagram", "analysis",
                                               "diagram",   "balance",  "screening", "yinyang",
                                               "biorhytms", "products", "products2", "fingers" };
    }

    void viewOptions()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, keys);
        setViewOptions(options);
        EnergyWindow window(nullptr, nullptr);
        QCOMPARE(tabKeys(window), keys);
        // Summary comes first and starts checked with its page shown, whatever the options; the
        // "none" row shows this with no tabs at all.
        QCOMPARE(window.toolBar()->actions().first(), window.form()->actionSummary);
        QVERIFY(window.form()->actionSummary->isChecked());
        QCOMPARE(window.form()->stackedWidget->currentWidget(), window.form()->SummaryTab);
        // The Report action joins the bar only when the "report" option is on.
        QCOMPARE(window.toolBar()->actions().contains(window.form()->actionConclusions),
                 options.contains("report"));
    }

    // "_name" texts rename both the action and its page header, while "analysis_header" replaces
    // only the analysis header.
    void accountTexts()
    {
        setViewOptions(allViewOptions,
                       { { "analysis_name", "Scan analysis" },
                         { "analysis_header", "Analysis of the scan" },
                         { "vertebras_name", "Spine" } });
        EnergyWindow window(nullptr, nullptr);
        QCOMPARE(window.form()->actionAnalysis->text(), QStringLiteral("Scan analysis"));
        QCOMPARE(window.form()->AnalysisHeaderLabel->text(),
                 QStringLiteral("Analysis of the scan"));
        QCOMPARE(window.form()->actionVertebras->text(), QStringLiteral("Spine"));
        QCOMPARE(window.form()->VertebrasHeaderLabel->text(), QStringLiteral("Spine"));
        QCOMPARE(window.resultCards().at(7)->findChild<QLabel *>() != nullptr, true);
    }

    // Pairs are plain "key:flag" text that tabSettings encodes with encodedPairs before storing; a
    // row starting with '!' is stored as it is.
    void tabSettings_data()
    {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QStringList>("visible");
        const QStringList formOrder = {
            "actionSummary",  "actionLifestyle",   "actionEnergy_field",    "actionChakras",
            "actionDoshas",   "actionVertebras",   "actionTeeth",           "actionEnneagram",
            "actionAnalysis", "actionDiagram",     "actionBalance",         "actionScreening",
            "actionYinYang",  "actionBiorhythms",  "actionProducts",        "actionProducts2",
            "actionFingers",  "actionConclusions", "actionExportParameters"
        };
        // A missing value and one that cannot be decoded both give the form order with everything
        // visible.
        QTest::newRow("nothing stored") << QString() << formOrder;
        QTest::newRow("damaged") << QStringLiteral("!!not base64 of pairs") << formOrder;
        QStringList reordered = formOrder;
        reordered.removeAll("actionFingers");
        reordered.removeAll("actionTeeth");
        // With "fingers:1,teeth:0", visible listed tabs move right after Summary in listed order,
        // hidden ones leave the visible list, and unlisted ones keep form order: Summary, Fingers,
        // Lifestyle, Energy_field, and so on without Teeth.
        reordered.insert(1, "actionFingers");
        QTest::newRow("fingers first, teeth hidden")
            << QStringLiteral("fingers:1,teeth:0") << reordered;
        QStringList products = formOrder;
        products.removeAll("actionProducts2");
        products.removeAll("actionProducts");
        products.insert(1, "actionProducts");
        QTest::newRow("second products hidden")
            << QStringLiteral("products:1,products2:0") << products;
        QStringList firstProducts = formOrder;
        firstProducts.removeAll("actionProducts");
        // Only Products is hidden and Products2 stays in place, so a key that is a prefix of
        // another is still told apart.
        QTest::newRow("first products hidden") << QStringLiteral("products:0") << firstProducts;
        QStringList all;
        for (const QString &key :
             { "lifestyle", "fullscan", "chakras", "doshas", "vertebras", "teeth", "enneagram",
               "analysis", "diagram", "balance", "screening", "yinyang", "biorhytms", "products",
               "products2", "fingers" })
            all.append(key + QStringLiteral(":0"));
        // Hiding all 16 tab keys leaves exactly the three entries the settings do not govern.
        QTest::newRow("every tab hidden")
            << all.join(',')
            << QStringList { "actionSummary", "actionConclusions", "actionExportParameters" };
    }

    void tabSettings()
    {
        QFETCH(QString, pairs);
        QFETCH(QStringList, visible);
        // An empty row leaves viewFullScan/tabs unset.
        if (!pairs.isEmpty()) {
            const QString stored = pairs.startsWith('!') ? pairs : encodedPairs(pairs);
            QVERIFY(!stored.isEmpty());
            // Stored before the window is built, so its constructor is what applies the settings.
            AppConfig::instance()->setValue(QStringLiteral("viewFullScan/tabs"), stored);
        }
        EnergyWindow window(nullptr, nullptr);
        QCOMPARE(visibleBar(window), visible);
        QVERIFY(window.form()->actionSummary->isChecked());
        const QList<QAction *> before = window.toolBar()->actions();
        // Applying the settings a second time must keep the same actions in the same order with
        // the same visibility.
        window.applyTabSettings();
        QCOMPARE(window.toolBar()->actions(), before);
        QCOMPARE(visibleBar(window), visible);
    }

    // Presets an old aura palette and the energy diagram, checks the window opens that way, then
    // lets the window be destroyed and reads the file on disk.
    void settingsWrittenOnDestruction()
    {
        AppConfig::instance()->setValue(QStringLiteral("viewFullScan/paletteAura"), 1);
        AppConfig::instance()->setValue(QStringLiteral("viewFullScan/areaDiagramOn"), false);
        {
            EnergyWindow window(nullptr, nullptr);
            EnergyWindowForm *ui = window.form();
            QCOMPARE(ui->DiagramStack->currentWidget(), ui->EnergyDiagramPage);
            QVERIFY(ui->EnergyDiagramButton->isChecked());
            // With the energy diagram shown, only the energy-side optimal button and the
            // health-status button are visible.
            QVERIFY(ui->OptimalHealthStatusButton->isHidden());
            QVERIFY(!ui->OptimalEnergyStatusButton->isHidden());
            QVERIFY(!ui->ShowHealthStatusButton->isHidden());
            QVERIFY(ui->actionShowOldPaletteAura->isChecked());
            // The finger palette is not preset and starts on the contrast palette.
            QVERIFY(ui->actionShowNewPalette->isChecked());
        }
        // The singleton moves to another file, and crudini then reads m_config itself, so the
        // checks see what reached the file rather than values held in memory.
        AppConfig::instance()->load(m_folder->filePath(QStringLiteral("other.ini")));
        // Not preset, yet written: "2" is stored while the contrast palette action is checked.
        QCOMPARE(crudini(m_config, "viewFullScan", "palette"), QStringLiteral("2"));
        QCOMPARE(crudini(m_config, "viewFullScan", "paletteAura"), QStringLiteral("1"));
        QCOMPARE(crudini(m_config, "viewFullScan", "areaDiagramOn"), QStringLiteral("false"));
        QCOMPARE(crudini(m_config, "chakrawidget", "onlyCenters"), QStringLiteral("false"));
    }

    void palettes()
    {
        // indexOf gives 18, so mid(0, 18) keeps the first 18 options and drops efield_sectors and
        // chakras_description; with that, auraDetails is off.
        setViewOptions(allViewOptions.mid(0, allViewOptions.indexOf("efield_sectors")));
        EnergyWindow window(nullptr, nullptr);
        EnergyWindowForm *ui = window.form();
        QVERIFY(!window.auraDetails());
        const QList<FingerPanel *> panels = window.fingersGrid()->panels();
        QCOMPARE(panels.size(), 10);
        // One spy per finger panel; QSignalSpy cannot be copied, so shared pointers hold them in
        // the list.
        QList<QSharedPointer<QSignalSpy>> spies;
        for (FingerPanel *panel : panels)
            spies.append(
                QSharedPointer<QSignalSpy>::create(panel, &FingerPanel::showImagePaletteChanged));
        ui->actionShowNewPalette->trigger(); // what all of them show already
        for (const auto &spy : spies)
            QCOMPARE(spy->count(), 0);
        // Each of the 10 panels emits exactly one change and now shows the original image.
        ui->actionShowOriginalImage->trigger();
        for (int i = 0; i < panels.size(); ++i) {
            QCOMPARE(spies.at(i)->count(), 1);
            QCOMPARE(panels.at(i)->showImagePalette(), ImagePaletteOriginal);
        }
        // The aura palette changes only the aura widget; every finger panel keeps the original
        // image, so the two palette groups are independent.
        ui->actionShowOldPaletteAura->trigger();
        QCOMPARE(window.auraWidget()->paletteMode(), ImagePaletteOld);
        for (int i = 0; i < panels.size(); ++i)
            QCOMPARE(panels.at(i)->showImagePalette(), ImagePaletteOriginal);
    }

    // The energy diagram starts with zones shown. The health-status button toggles between zones
    // with scale labels and item markers, and the optimal button affects only the energy diagram,
    // not the area diagram.
    void areaOverlay()
    {
        EnergyWindow window(nullptr, nullptr);
        EnergyWindowForm *ui = window.form();
        const DiagramWidgetPrivate *energy = window.energyDiagram()->drawing();
        QVERIFY(energy->showZones());
        ui->EnergyDiagramButton->click();
        QCOMPARE(ui->DiagramStack->currentWidget(), ui->EnergyDiagramPage);
        ui->ShowHealthStatusButton->click();
        QVERIFY(!energy->showZones());
        QVERIFY(!energy->showScaleLabels());
        QVERIFY(energy->showItemMarkers());
        ui->ShowHealthStatusButton->click();
        QVERIFY(energy->showZones());
        QVERIFY(energy->showScaleLabels());
        QVERIFY(!energy->showItemMarkers());
        ui->OptimalEnergyStatusButton->click();
        QVERIFY(energy->showOptimal());
        QVERIFY(!window.areaDiagram()->drawing()->showOptimal());
    }

    // Opening a second pop-up leaves one, parented to the later button's page. QTRY_COMPARE keeps
    // running the event loop until the count settles, so the earlier pop-up need not vanish at
    // once.
    void information()
    {
        RecordingWindow window(nullptr, nullptr);
        EnergyWindowForm *ui = window.form();
        ui->FingersInfoButton->click();
        ui->BalanceInfoButton->click();
        QList<QuickInfoWidget *> open = window.findChildren<QuickInfoWidget *>();
        QTRY_COMPARE(window.findChildren<QuickInfoWidget *>().size(), 1);
        open = window.findChildren<QuickInfoWidget *>();
        QCOMPARE(open.first()->parentWidget(), ui->BalanceTab);
        QCOMPARE(open.first()->windowTitle(), QStringLiteral("Information"));

        ChakraInformation *chakras = ChakraInformation::instance();
        // The chakra information follows onlyCenters. Texts are compared as plain text through
        // QTextDocument, so differences in HTML markup do not matter.
        window.chakraWidget()->setOnlyCenters(true);
        ui->ChakraInfoButton->click();
        QTRY_COMPARE(window.findChildren<QuickInfoWidget *>().size(), 1);
        QuickInfoWidget *info = window.findChildren<QuickInfoWidget *>().first();
        QTextDocument expected;
        expected.setHtml(chakras->getChakrasDescription(true));
        QCOMPARE(info->textView()->toPlainText(), expected.toPlainText());
        window.chakraWidget()->setOnlyCenters(false);
        ui->ChakraInfoButton->click();
        QTRY_COMPARE(window.findChildren<QuickInfoWidget *>().size(), 1);
        expected.setHtml(chakras->getChakrasDescription(false));
        QCOMPARE(window.findChildren<QuickInfoWidget *>().first()->textView()->toPlainText(),
                 expected.toPlainText());

        // After switching to the energy diagram, the diagram pop-up sits on DiagramTabI; with the
        // default area diagram, informationAnchors shows it on DiagramTab.
        ui->EnergyDiagramButton->click();
        ui->DiagramInfoButton->click();
        QTRY_COMPARE(window.findChildren<QuickInfoWidget *>().size(), 1);
        QCOMPARE(window.findChildren<QuickInfoWidget *>().first()->parentWidget(), ui->DiagramTabI);
    }

    // Each information button with the page its pop-up must be parented to, each checked in a
    // fresh window.
    void informationAnchors_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        const QPair<const char *, const char *> rows[] = {
            { "FingersInfoButton", "FingersTab" },
            { "EnergyFieldInfoButton", "EnergyFieldTab" },
            { "ChakraInfoButton", "ChakrasFieldTab" },
            { "YinYangInfoButton", "YinYangTab" },
            { "DoshasInfoButton", "DoshasTab" },
            { "LifestyleInfoButton", "LifestyleTab" },
            { "EnneagramInfoButton", "EnneagramTab" },
            { "TeethInfoButton", "TeethTab" },
            { "VertebrasInfoButton", "VertebrasTab" },
            { "DiagramInfoButton", "DiagramTab" },
            { "BalanceInfoButton", "BalanceTab" },
            { "OrgansEnergyInfoButton", "ScreenTab" },
            { "AnalysisInfoButton", "AnalysisTab" },
            { "BiorhytmsInfoButton", "BiorhytmsTab" },
        };
        for (const auto &row : rows)
            QTest::newRow(row.first) << row.first << row.second;
    }

    void informationAnchors()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        EnergyWindow window(nullptr, nullptr);
        // A single click on a fresh window must give exactly one pop-up at once, with no waiting.
        window.findChild<QToolButton *>(button)->click();
        const QList<QuickInfoWidget *> open = window.findChildren<QuickInfoWidget *>();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->parentWidget()->objectName(), page);
        QVERIFY(!open.first()->textView()->toPlainText().isEmpty());
    }

    // The window as the experiment host sees it: its own bar, no data of its own; the cards open
    // their tabs.
    void hostAndCards()
    {
        EnergyWindow window(nullptr, nullptr);
        QWidget strip;
        auto *layout = new QHBoxLayout(&strip);
        window.installToolBar(layout);
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), window.form()->mainToolBar);
        QVERIFY(window.viewData().isEmpty());

        const QList<CardWidget *> cards = window.resultCards();
        // Nine cards; card 1 has an open button and a conclusions button, the latter hidden. Its
        // open button switches to the Energy field page and checks that action.
        QCOMPARE(cards.size(), 9);
        const QList<QToolButton *> buttons = cards.at(1)->findChildren<QToolButton *>();
        QCOMPARE(buttons.size(), 2);
        QVERIFY(buttons.at(1)->isHidden()); // no conclusions on the cards
        buttons.at(0)->click();
        QCOMPARE(window.form()->stackedWidget->currentWidget(), window.form()->EnergyFieldTab);
        QVERIFY(window.form()->actionEnergy_field->isChecked());
    }

    // Each setDataFile swaps the experiment, and the lifestyle pop-up must end with that
    // experiment's norms table, not the first one's.
    void lifestyleFollowsTheExperiment()
    {
        RecordingWindow window(nullptr, nullptr);
        // Two fixture experiments with six lifestyle values each, so the norms tables compared
        // below can come from different data.
        const auto first = lifestyleExperiment({ 50, 60, 70, 80, 90, 95 });
        const auto second = lifestyleExperiment({ 90, 90, 90, 90, 90, 90 });
        for (const DataFile *data : { first.get(), second.get() }) {
            window.setDataFile(const_cast<DataFile *>(data));
            window.form()->LifestyleInfoButton->click();
            QTRY_COMPARE(window.findChildren<QuickInfoWidget *>().size(), 1);
            QTextDocument expected;
            expected.setHtml(data->lifestyleParams()->normsTable());
            QVERIFY(window.findChildren<QuickInfoWidget *>()
                        .first()
                        ->textView()
                        ->toPlainText()
                        .endsWith(expected.toPlainText()));
        }
        const EnneagramParams types;
        // Exactly one box is recorded, its title and text taken from EnneagramParams for index 2.
        window.clickedOnEnneagram(2);
        QCOMPARE(window.boxes,
                 QStringList { types.title(2) + QLatin1Char('|') + types.fullDescription(2) });
        // Rules out a match between two empty titles.
        QVERIFY(!types.title(2).isEmpty());

        // The sphere text comes from the data file set last, so second's parameters are expected.
        window.clickedOnLifeStyle(1);
        QCOMPARE(window.spheres,
                 QStringList {
                     QStringLiteral("1|%1|%2").arg(second->lifestyleParams()->fullDescription(1),
                                                   second->lifestyleParams()->normsText(1)) });
    }

    // Only the locale "ru" selects helpVideoRu; any other locale, including an empty one, selects
    // helpVideo.
    void helpVideo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("russian");
        QTest::newRow("ru") << "ru" << true;
        QTest::newRow("de") << "de" << false;
        QTest::newRow("empty") << "" << false;
    }

    void helpVideo()
    {
        QFETCH(QString, language);
        QFETCH(bool, russian);
        FixedLanguage switcher(language);
        AppConfig::instance()->setValue(QStringLiteral("viewFullScan/helpVideo"),
                                        QStringLiteral("https://127.0.0.1/intl"));
        AppConfig::instance()->setValue(QStringLiteral("viewFullScan/helpVideoRu"),
                                        QStringLiteral("https://127.0.0.1/ru"));
        // Registered just before the window is built and removed right after the click, so only
        // that click's link reaches openUrl.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        m_opened.clear();
        EnergyWindow window(nullptr, nullptr);
        window.howToInterpretButton()->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(m_opened,
                 QList<QUrl> { QUrl(russian ? "https://127.0.0.1/ru" : "https://127.0.0.1/intl") });
    }

    // The window's chakras tab works on its own buttons: the centres view renames the tab and its
    // summary card, and clicking again names them chakras.
    void chakrasTabFollowsTheButtons()
    {
        EnergyWindow window(nullptr, nullptr);
        QAbstractButton *centers = window.form()->ChakraOnlyCentersButton;
        QVERIFY(!centers->isChecked());
        centers->click();
        QVERIFY(window.chakraWidget()->onlyCenters());
        QCOMPARE(window.form()->actionChakras->text(), QStringLiteral("Nervous centers"));
        // The header only has to start with the new name, leaving room for more text after it.
        QVERIFY(window.form()->ChakrasHeaderLabel->text().startsWith("Nervous centers"));
        centers->click();
        QVERIFY(!window.chakraWidget()->onlyCenters());
        QCOMPARE(window.form()->actionChakras->text(), QStringLiteral("Chakras"));
    }

    // A site value that is not a web address must leave href empty, and HTML in site_name must
    // appear as entities in the tooltip.
    void musicLinkIsEscaped()
    {
        UserData::instance()->readFunctions(QJsonObject {
            { "functions",
              QJsonObject { { "view", QJsonObject { { "chakras", true } } },
                            { "urls",
                              QJsonObject { { "site", "javascript:alert(1)\"><b>x" },
                                            { "site_name", "<b>Tunari</b>" } } } } } });
        EnergyWindow window(nullptr, nullptr);
        const QString tip = window.form()->CreateMusicButton->toolTip();
        QVERIFY(tip.contains(QStringLiteral("href=\"\"")));
        QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;Tunari&lt;/b&gt;")));

        // No "view" object this time, so every view option is absent for the second window.
        UserData::instance()->readFunctions(QJsonObject {
            { "functions",
              QJsonObject { { "urls",
                              QJsonObject { { "site", "https://music.example.org/a?b=1&c=2" },
                                            { "site_name", "music" } } } } } });
        // The & in the query must become &amp; inside the href attribute.
        EnergyWindow second(nullptr, nullptr);
        QVERIFY(second.form()->CreateMusicButton->toolTip().contains(
            QStringLiteral("href=\"https://music.example.org/a?b=1&amp;c=2\"")));
    }

private:
    // Recreated by init before every test; m_config is config.ini inside it.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_config;
    // Filled by openUrl; helpVideo clears it before each click.
    QList<QUrl> m_opened;
};

// QTEST_MAIN creates the application and runs each private slot as a test. The .moc include is
// needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestEnergyWindow)
#include "tst_energywindow.moc"
