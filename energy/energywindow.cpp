/*
 * Shows one full-scan experiment as a tool bar of tabs over a stacked set of pages, and the tab
 * actions form one exclusive group. The constructor builds every tab's charts once. setDataFile
 * then refills them through refreshCalculated, which shows each tab's action only when its data
 * was accepted and the user has not hidden it. The summary's cards mirror the visible tabs; they
 * are redrawn after each refresh and on a palette change, or on the next showing if the summary is
 * hidden. The chakras tab is run by a ChakrasTab; the rest handles pictures, sharing, export,
 * products and the conclusions report.
 */
#include "energywindow.h"

#include "analysis/numerichelpers.h"
#include "core/appconfig.h"
#include "core/fileutils.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "core/languageswitch.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "diagrams/auradetailswidget.h"
#include "diagrams/auraview.h"
#include "diagrams/aurawidget.h"
#include "diagrams/balancewidget.h"
#include "diagrams/chakrawidget.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/doshaswidget.h"
#include "diagrams/lifestylepictures.h"
#include "diagrams/lifestylewidget.h"
#include "diagrams/hzonesbarwidget.h"
#include "diagrams/hzonesbarrow.h"
#include "diagrams/hzonesbarzone.h"
#include "diagrams/diagramentry.h"
#include "core/chartpalette.h"
#include "widgets/imagenoteswidget.h"
#include "widgets/tabstripkeeper.h"
#include "diagrams/radardiagramwidget.h"
#include "diagrams/sebcontainerwidget.h"
#include "diagrams/spheredialog.h"
#include "energy/chakrastab.h"
#include "energy/energywindowform.h"
#include "organcharts/biorhythmsform.h"
#include "organcharts/teethwidget.h"
#include "organcharts/trackerwidget.h"
#include "organcharts/vertebraswidget.h"
#include "params/chakrainformation.h"
#include "params/chakraparams.h"
#include "params/analysisparams.h"
#include "params/diagramparams.h"
#include "params/doshainfo.h"
#include "params/fingersectorpair.h"
#include "params/organ.h"
#include "params/organsparams.h"
#include "params/system.h"
#include "params/tooth.h"
#include "plot/qplotwidget.h"
#include "reports/energyfullreport.h"
#include "reports/products2report.h"
#include "reports/qvreport.h"
#include "reports/ui/editdocumentwindow.h"
#include "reports/ui/exttextbrowser.h"
#include "reports/ui/fullreportoptionsdialog.h"
#include "reports/ui/paramsexportdialog.h"
#include "reports/ui/sharebutton.h"
#include "views/viewfingerwindow.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/networkmanager.h"
#include "params/doshainformation.h"
#include "params/enneagramparams.h"
#include "data/fingerparams.h"
#include "params/lifestyleparams.h"
#include "plot/energybalanceplot.h"
#include "scan/ui/fingersgridwidget.h"
#include "views/fingerpanel.h"
#include "views/multiimagepanel.h"
#include "web/userdata.h"
#include "widgets/cardwidget.h"
#include "widgets/flowlayout.h"
#include "widgets/custommessageform.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/quickinfowidget.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The busy cursor while it lives: the program works, and still takes input.
struct BusyCursor
{
    // Each instance pushes one entry on Qt's override-cursor stack and pops it on destruction, so
    // any cursor set around it comes back unchanged.
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Copying is forbidden because each copy's destructor would pop the stack once more.
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The account function whose permissions and translated names decide which tabs exist and what
// some of them are called.
const QString viewFunction = QStringLiteral("view");
// Tooth outlines report uids from this value up. The teeth connection subtracts it to get the
// index into the experiment's teeth.
const int toothUidBase = 1000;
// Finger indices run from 0 to 9. buildFingerColumns sizes its panel table by this and skips any
// finger outside the range.
const int fingerCount = 10;
// The document name of the animated loader of the products tab.
const char *const loaderPictureName = "lx-wait-loader.gif";

// Shows a tab's action when its data is valid and the user has not hidden it.
void showUnlessHidden(QAction *action, bool valid)
{
    // An action without a "hidden" property reads false here, so it is shown whenever its data is
    // valid. Invalid data hides it whatever the property says.
    action->setVisible(valid && !action->property("hidden").toBool());
}

// An energy square and, for a left/right pair, a balance square beside it.
QPixmap valueSwatches(double energy, bool isPair, double balance)
{
    // A single organ still gets a second, transparent square, so every icon has the same width and
    // the names in a list start at the same place.
    return joinPixmaps(
        { colorSwatchPixmap(energyColor(energy), 16, false),
          colorSwatchPixmap(isPair ? percentColor(balance) : QColor(Qt::transparent), 16, false) },
        false, 4, Qt::transparent, Qt::AlignLeft | Qt::AlignTop);
}

// "Liver (4.52/87%)" for a pair, "Brain (3.10)" for a single organ.
QString valueItemText(const QString &name, double energy, bool isPair, double balance)
{
    // The energy always has two decimals, in the user's locale.
    QString text = name + QStringLiteral(" (") + localeDecimal(energy, 2);
    if (isPair)
        text += QStringLiteral("/%1%").arg(localeInteger(qint64(std::floor(balance + 0.5))));
    return text + QLatin1Char(')');
}

// Help video pages; settings, so that a distributor can point them at its own pages.
const char *const helpVideoKey = "viewFullScan/helpVideo";
const char *const helpVideoRuKey = "viewFullScan/helpVideoRu";
const char *const helpVideoDefault = "https://video.example.org/lumivex/how-to-interpret";
const char *const helpVideoRuDefault = "https://video.example.org/lumivex/how-to-interpret-ru";

// The fixed information texts of the tabs.
const char *const fingersText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>Click a finger to open a pop-up with the layout of that finger's sectors.</p><br>"
    "<p>The palette button in the top left corner of the pop-up shows the raw image in grey "
    "scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.</p>");
// QT_TRANSLATE_NOOP only marks these texts for translation. They are translated where shown,
// through tr(), whose context is this class's name, so the "EnergyWindow" context here must stay
// that name.
const char *const energyFieldText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>This tab is meant for a visual assessment of the glow, to find abnormal emissions.</p>"
    "<br><p>The light around the body model is a projection of the finger sectors, not an "
    "aura. Its colours are artificial: the real glow is grey scale and can be seen on the "
    "Fingers tab.</p><br><p>The images serve a structural analysis against the manual of image "
    "types, which you can obtain from your local Lumivex distributor.</p>");
const char *const yinYangText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them "
    "have points on the hands.</p><br><p>The sector diagram follows Su-Jok, so the tab bridges "
    "the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has "
    "no balance.</p><br><p>Two values are shown:</p><ul><li>the energy of the meridian: the mean "
    "energy of its sectors;</li><li>its balance: the difference between its left and right "
    "sectors, in percent.</li></ul>");
const char *const enneagramText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>The Enneagram sorts personality into nine types in three centres:</p><ul><li>heart "
    "types 2, 3 and 4;</li><li>head types 5, 6 and 7;</li><li>body types 8, 9 and 1.</li></ul>"
    "<br><p>The analysis concentrates on the seven types 1 to 7.</p>");
const char *const teethText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>The tooth-organ (meridian) chart links each tooth to organs and to the nervous system."
    "</p><br><p>Such charts are no diagnostic tool, but they may reflect the energy state of the "
    "teeth and of the whole body.</p>");
const char *const vertebrasText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra "
    "relates to organs.</p><br><p>This tab bridges the energies of the organs to the vertebrae. "
    "The energy norms are the same as on all other tabs.</p>");
const char *const areaDiagramText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>The value of each organ comes from the glow area: the ratio of the calibration cylinder "
    "to the finger glow.</p><br><p>A disbalance between the left and the right side can be "
    "read in four ways: both sides low, both high, one low and one high, or one side normal and "
    "the other not.</p><br><p>The integral area (the HS parameter) is the mean of the diagram. "
    "Its zones:</p><ul><li>very low [-2.0 &gt; -3.0]: exhaustion, chronic states;</li><li>low "
    "[-0.6 &gt; -2.0]: fatigue, lowered resources;</li><li>normal [-0.6 &gt; 1.0]: a balanced "
    "state;</li><li>high [1.0 &lt; 2.0]: activation, tension;</li><li>very high [2.0 &lt; 3.0]: "
    "overexcitement, acute states.</li></ul>");
const char *const energyDiagramText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>Each value is the energy of the organ (area &times; intensity &times; correction "
    "coefficient), the same values as on the Balance and Organs energy tabs.</p><br><p>A "
    "disbalance between the left and the right side is read as on the area diagram.</p><br>"
    "<p>The button that shows the area diagram lays both curves over each other, so that the "
    "largest and the smallest gaps between them can be found.</p><br><p>The energy reserve in "
    "percent is experimental and has no norms.</p>");
const char *const balanceText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>The organs and systems with sectors on both hands.</p><br><p>Dimmed columns differ by "
    "less than 20 % between the hands (normal); highlighted columns by more than 20 %. An "
    "imbalance above 40 % counts as significant even in a single scan.</p><br><p>Judge over "
    "several scans. Hint: concentrate on at most the 3 most imbalanced organs.</p>");
const char *const organsEnergyText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>The full list of organs and systems with their energy and balance.</p><br><p>The left "
    "square shows the energy, the right one the balance; the values follow the name in "
    "brackets, in the same order.</p><br><p>Most digestive organs have sectors on one hand only "
    "and so have no balance.</p>");
const char *const analysisText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p><b>Stress index</b>: calm [0.0 &gt; 2.0]; optimal [2.0 &gt; 3.0]; increased [3.0 &gt; "
    "4.0]; high [4.0 &gt; 6.0]; very high [6.0 &gt; 8.0]; excessive [8.0 &gt; 10.0].</p><br>"
    "<p><b>Energy</b>: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - "
    "80]; high [80 - 100].</p><br><p><b>Sympathetic / parasympathetic balance</b>, in units of "
    "10<sup>-2</sup> Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&gt; 2.3].</p><br>"
    "<p><b>Resilience</b>: optimal [&gt; 50%]; low [&lt; 50%].</p><br><p><b>Energy "
    "reserve</b>: low [&lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; "
    "high [&gt; 80%].</p>");
const char *const biorhythmsText = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>The three cycles (physical, emotional and intellectual) start at the date of birth; "
    "without a birth date on the card the tab is not shown.</p><br><p>Each cycle has its own "
    "length. Days on which all three are at the bottom deserve care.</p>");
// Ends in a break because on_LifestyleInfoButton_clicked appends the norms table right after it.
const char *const lifestyleIntroduction = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>Six spheres of life affect the energy state most: nutrition, the sleeping regime, "
    "hormonal (sexual) activity, the environment, physical activity and psychology (the state of "
    "consciousness).</p><br><p>Each is linked to organs, systems and integral parameters. Click "
    "a sphere to read its description; the table below gives the norms.</p><br>");

// The options of the account that keep a tab, in the order they are checked.
struct TabOption
{
    // A pointer to a member of the form, so one static table can name the actions of the form that
    // each window makes.
    QAction *EnergyWindowForm::*action;
    const char *option;
};
// Checked once, in the constructor. An action whose option the account lacks is removed from the
// tool bar rather than hidden, so no later visibility change brings it back. The summary tab has
// no entry.
const TabOption tabOptions[] = {
    { &EnergyWindowForm::actionFingers, "fingers" },
    { &EnergyWindowForm::actionChakras, "chakras" },
    { &EnergyWindowForm::actionExportParameters, "export_to_csv" },
    { &EnergyWindowForm::actionAnalysis, "analysis" },
    { &EnergyWindowForm::actionEnergy_field, "efield" },
    { &EnergyWindowForm::actionBalance, "organs_balance" },
    { &EnergyWindowForm::actionScreening, "organs_energy" },
    { &EnergyWindowForm::actionYinYang, "yin_yang" },
    { &EnergyWindowForm::actionVertebras, "vertebras" },
    { &EnergyWindowForm::actionTeeth, "teeth" },
    { &EnergyWindowForm::actionDoshas, "doshas" },
    { &EnergyWindowForm::actionLifestyle, "lifestyle" },
    { &EnergyWindowForm::actionEnneagram, "enneagram" },
    { &EnergyWindowForm::actionBiorhythms, "biorthytms" },
    { &EnergyWindowForm::actionProducts, "products" },
    { &EnergyWindowForm::actionProducts2, "products2" },
    { &EnergyWindowForm::actionConclusions, "report" },
    { &EnergyWindowForm::actionDiagram, "diagram" },
};

// The meridian list's row is used as the index into these pictures, both for the figure beside the
// list and for the report's meridian pictures. They line up only while this order follows the
// experiment's meridian list.
const char *const meridianPictures[] = {
    "lungs",           "intestine", "stomach",     "spleen",        "heart",      "small-intestine",
    "urinary-bladder", "kidney",    "pericardium", "triple-burner", "gallblader", "liver",
};

// The three actions of a palette, exclusive, as the default actions of its buttons, with the
// stored mode checked.
void bindPaletteActions(QWidget *window, const QList<QAction *> &actions,
                        const QList<QToolButton *> &buttons, int mode)
{
    // The group is parented to the window, so it lives as long as the window. Actions and buttons
    // are paired by position, so both lists need the same order and length. The action at position
    // mode is checked; a mode outside the lists checks none.
    auto *group = new QActionGroup(window);
    group->setExclusive(true);
    for (int i = 0; i < actions.size(); ++i) {
        group->addAction(actions.at(i));
        buttons.at(i)->setDefaultAction(actions.at(i));
        actions.at(i)->setChecked(i == mode);
    }
}

ImagePaletteOptions paletteSetting(const char *key)
{
    // The palette is stored as an integer and converted straight to the enum; 2 is used when the
    // key is missing.
    return ImagePaletteOptions(AppConfig::instance()->intValue(QLatin1String(key), 2));
}

void setPanelPalette(FingerPanel *panel, ImagePaletteOptions mode)
{
    // The panel signals and repaints only on a change.
    if (panel)
        panel->setShowImagePalette(mode);
}

// A picture written as a PNG file; error says why it could not be.
bool savePngFile(const QPixmap &picture, const QString &fileName, QString *error)
{
    return writePictureFile(picture, fileName, "PNG", -1, error);
}

// The file-name suffix of a tab named by an action or label: its text in lower case, in
// parentheses, so that it follows the translation and the account's own names.
QString tabSuffix(const QString &text)
{
    // For example, "Chakras" gives "(chakras)".
    return QStringLiteral("(%1)").arg(text.toLower());
}

// The heading of a tooth's or vertebra's description: blue, in a shade that reads on the window.
QString descriptionHeading(const QWidget *window, const QString &text)
{
    // The fixed blue is adjusted by legibleColor against the window's own background, so the
    // heading changes with the theme. This is why coloursChanged redraws any open description.
    const QColor blue =
        legibleColor(QColor(0x03, 0x97, 0xd6), window->palette().color(QPalette::Window));
    return QStringLiteral("<span style=\"font-size: 16px; color: %1\">%2</span><br><br>")
        .arg(blue.name(), text);
}

} // namespace

EnergyWindow::EnergyWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
    , ui(std::make_unique<EnergyWindowForm>())
{
    // Permissions read in the constructor are fixed for the window's life; those read in
    // refreshCalculated and refreshProducts are read again on every refresh.
    UserData *account = UserData::instance();
    ui->setupUi(this);
    updateToolBarBorders(ui->mainToolBar, true);

    // The music button's tool tip names the music program's site; what the account gives goes
    // into a link only as an escaped web address.
    const QString site =
        account->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site"));
    const QString siteName =
        account->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site_name"));
    // Strict parsing rejects a malformed address instead of guessing at it.
    const QUrl siteUrl(site, QUrl::StrictMode);
    // Only http and https addresses become a link target. Any other address leaves the href empty,
    // while the site name is still shown.
    const bool webSite = siteUrl.isValid()
        && (siteUrl.scheme() == QLatin1String("http")
            || siteUrl.scheme() == QLatin1String("https"));
    ui->CreateMusicButton->setToolTip(
        tr("To use individual music you need to have Tunari (<a href=\"%1\">%2</a>)")
            .arg(webSite ? siteUrl.toString(QUrl::FullyEncoded).toHtmlEscaped() : QString(),
                 siteName.toHtmlEscaped()));

    // Only the page tabs join the group, and one is checked at a time; Conclusions and Export
    // parameters are commands and stay outside it. activateFirstVisibleAction later picks from
    // this group's actions.
    m_tabGroup = new QActionGroup(this);
    m_tabGroup->setExclusive(true);
    for (QAction *tab :
         { ui->actionSummary, ui->actionLifestyle, ui->actionEnergy_field, ui->actionChakras,
           ui->actionYinYang, ui->actionVertebras, ui->actionDoshas, ui->actionTeeth,
           ui->actionEnneagram, ui->actionDiagram, ui->actionBalance, ui->actionAnalysis,
           ui->actionFingers, ui->actionScreening, ui->actionBiorhythms, ui->actionProducts,
           ui->actionProducts2 })
        m_tabGroup->addAction(tab);

    // The account's names of the analysis and vertebrae views.
    ui->actionAnalysis->setText(
        account->getTranslated(viewFunction, QStringLiteral("analysis_name")));
    ui->actionAnalysis->setToolTip(ui->actionAnalysis->text());
    ui->AnalysisHeaderLabel->setText(
        account->getTranslated(viewFunction, QStringLiteral("analysis_header")));
    ui->actionVertebras->setText(
        account->getTranslated(viewFunction, QStringLiteral("vertebras_name")));
    ui->actionVertebras->setToolTip(ui->actionVertebras->text());
    ui->VertebrasHeaderLabel->setText(ui->actionVertebras->text());

    // Removed actions disappear from the tool bar. Save all checks the tool bar for exactly this,
    // to skip tabs the account may not view.
    for (const TabOption &tab : tabOptions) {
        if (!account->checkPermission(viewFunction, QLatin1String(tab.option)))
            ui->mainToolBar->removeAction(ui.get()->*tab.action);
    }
    // Runs after the removals, so the stored order and the first tab to activate are chosen among
    // the permitted tabs only.
    applyTabSettings();

    // Chakras.
    const bool chakraTexts =
        account->checkPermission(viewFunction, QStringLiteral("chakras_description"));
    m_chakraWidget = createChakraWidget(ui->ChakraContainerWidget, false, chakraTexts);
    // Without the description right the box is hidden, and ChakrasTab, given the same flag, never
    // connects the hover.
    if (!chakraTexts)
        ui->ChakraDescriptionWidget->hide();
    // The progress panel lives on the chart and stays hidden until a music build shows it;
    // resizeEvent keeps it placed.
    m_chakraMessage = new CustomMessageForm(1, QString(), QString(), m_chakraWidget);
    m_chakraMessage->hide();
    addShareButton(ui->chakrasTopButtonLayout, &EnergyWindow::chakrasSharePicture);

    // Meridians.
    m_meridianImages = new MultiImagePanel(this);
    m_meridianImages->setBgColor(Qt::transparent);
    m_meridianImages->setHoverEnabled(true);
    m_meridianImages->setTransformMode(Qt::SmoothTransformation);
    m_meridianImages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // On a page narrower than its contents (it scrolls then) the figure keeps a width it can be
    // seen at, rather than the nothing its own smallest size would leave it.
    m_meridianImages->setMinimumWidth(120);
    // One picture per meridian, in meridianPictures' order, with no title or text.
    for (const char *meridian : meridianPictures)
        m_meridianImages->addImage(
            cachedPixmap(
                QStringLiteral(":/images/meridians/%1-meridian.png").arg(QLatin1String(meridian))),
            QString(), QString());
    ui->YinYangLayout->insertWidget(0, m_meridianImages);
    // Item 0 (the meridian figure) and item 2 get a stretch of 30 each; item 1 gets 40.
    for (int i = 0; i < 3; ++i)
        ui->YinYangLayout->setStretch(i, i == 1 ? 40 : 30);

    // Built once from the common translations, e.g. " (Energy/Balance)". It names the two values
    // in the order valueItemText writes them.
    const QString captions = QStringLiteral(" (%1/%2)")
                                 .arg(QCoreApplication::translate("common", "Energy"),
                                      QCoreApplication::translate("common", "Balance"));
    ui->ScreenTreeLabel->setText(ui->ScreenTreeLabel->text() + captions);
    ui->YinYangTreeLabel->setText(ui->YinYangTreeLabel->text() + captions);

    // Vertebrae.
    m_vertebrasWidget = new VertebrasWidget(this);
    connect(m_vertebrasWidget, &VertebrasWidget::clickedOnNote, this,
            &EnergyWindow::clickedOnVertebrasNote);
    ui->VertebrasContainerLayout->addWidget(m_vertebrasWidget);
    // Only bar 1 is visible here. The fixed height is recomputed in clickedOnVertebrasNote once
    // the bars hold rows.
    m_vertebrasBars = new SEBContainerWidget(false, ui->VertebrasInfoWidget);
    m_vertebrasBars->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_vertebrasBars->setAllBarsVisible(false);
    m_vertebrasBars->setBarVisible(1, true);
    m_vertebrasBars->setFixedHeight(m_vertebrasBars->preferredHeight());
    ui->VertebrasInfoLayout->insertWidget(1, m_vertebrasBars);
    // The vertebrae and teeth tabs each get an identical plot from this lambda, titled with the
    // energy unit and without a legend or axis titles.
    auto energyPlot = [this] {
        auto *plot = new EnergyBalancePlot(this);
        plot->setLegendVisible(false);
        plot->setOrganLabelsForced(true);
        plot->setTitle(QCoreApplication::translate("common", "Energy") + QStringLiteral(", ")
                       + energyUnitText(false));
        plot->setXAxisTitle(QString());
        plot->setYAxisTitle(QString());
        plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return plot;
    };
    m_vertebrasPlot = energyPlot();
    ui->VertebrasInfoLayout->insertWidget(2, m_vertebrasPlot);

    // Diagrams.
    m_areaDiagram = createDiagramWidget(false, ui->AreaDiagramPage, false);
    m_energyDiagram = createDiagramWidget(true, ui->EnergyDiagramPage, false, 0);
    // A click on either diagram opens the finger and sector it names.
    for (DiagramWidget *diagram : { m_areaDiagram, m_energyDiagram })
        connect(diagram, &DiagramWidget::clickOnDiagram, this, &EnergyWindow::onClickOnDiagram);
    // The two buttons are complementary: each button's clicked state decides which page is shown.
    // The code below sets both from the stored choice.
    connect(ui->AreaDiagramButton, &QToolButton::clicked, this,
            [this](bool checked) { updateDiagramLayout(checked); });
    connect(ui->EnergyDiagramButton, &QToolButton::clicked, this,
            [this](bool checked) { updateDiagramLayout(!checked); });
    // The destructor stores whether the area page was on display; the area diagram is the default.
    const bool areaOn =
        AppConfig::instance()->boolValue(QStringLiteral("viewFullScan/areaDiagramOn"), true);
    ui->AreaDiagramButton->setChecked(areaOn);
    ui->EnergyDiagramButton->setChecked(!areaOn);
    // Called directly because setChecked does not emit clicked, so the connections above do not
    // fire now.
    updateDiagramLayout(areaOn);

    // Fingers.
    m_fingersGrid = new FingersGridWidget(this);
    // The slot is named by its signature string and resolved at run time, so fingerPanelClicked
    // must keep this exact name and argument type.
    m_fingersGrid->buildFullScan(this, SLOT(fingerPanelClicked(FingerType::Type)));
    ui->FingersTabLayout->addWidget(m_fingersGrid);
    // The finger pictures' palette from last time. The destructor writes back panel 0's mode,
    // which setFingersPalette keeps the same as every other panel's.
    const ImagePaletteOptions fingersPalette = paletteSetting("viewFullScan/palette");
    bindPaletteActions(
        this, { ui->actionShowOriginalImage, ui->actionShowOldPalette, ui->actionShowNewPalette },
        { ui->ShowOriginalImageButton, ui->ShowOldPaletteButton, ui->ShowNewPaletteButton },
        fingersPalette);
    for (FingerPanel *panel : m_fingersGrid->panels())
        setPanelPalette(panel, fingersPalette);

    // Energy field.
    const bool sectors = account->checkPermission(viewFunction, QStringLiteral("efield_sectors"));
    m_auraWidget = createAuraWidget(ui->EnergyFieldTab, false, sectors, &m_auraDetails);
    m_auraWidget->setShowValues(false);
    m_auraWidget->setLensEnabled(true);
    m_auraWidget->setHoverSelection(sectors);
    connect(m_auraWidget, &AuraWidget::currentSelectionChanged, this,
            &EnergyWindow::currentAuraSelectionChanged);
    connect(m_auraWidget, &AuraWidget::clickedOnSector, this, &EnergyWindow::clickedOnAuraSector);
    // createAuraWidget may leave m_auraDetails null, so every use of it checks first.
    if (m_auraDetails)
        m_auraDetails->clear();
    addShareButton(ui->energyFieldTopButtonsLayout, &EnergyWindow::energyFieldSharePicture);
    const ImagePaletteOptions auraPalette = paletteSetting("viewFullScan/paletteAura");
    bindPaletteActions(this,
                       { ui->actionShowOriginalImageAura, ui->actionShowOldPaletteAura,
                         ui->actionShowNewPaletteAura },
                       { ui->ShowOriginalImageButtonAura, ui->ShowOldPaletteButtonAura,
                         ui->ShowNewPaletteButtonAura },
                       auraPalette);
    // The aura widget holds the mode itself, and the destructor saves it from there.
    m_auraWidget->setPaletteMode(auraPalette);

    // Balance.
    m_balanceWidget = new BalanceWidget(this);
    m_balanceWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->BalanceTabLayout->insertWidget(1, m_balanceWidget);

    // Analysis.
    m_analysisBars = createSEBContainer(ui->AnalysisTab, false, 1);
    m_howToInterpretButton = new QToolButton(m_analysisBars);
    m_howToInterpretButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_howToInterpretButton->setText(tr("How to interpret?"));
    m_howToInterpretButton->setIcon(IconCache::icon(QStringLiteral(":/images/icons/web.svg")));
    connect(m_howToInterpretButton, &QToolButton::clicked, this, &EnergyWindow::openHelpVideo);
    // The button goes before the last item of the bars' layout. On an empty layout the index is
    // -1, which QBoxLayout treats as appending.
    if (auto *barsLayout = qobject_cast<QVBoxLayout *>(m_analysisBars->layout()))
        barsLayout->insertWidget(barsLayout->count() - 1, m_howToInterpretButton, 0,
                                 Qt::AlignHCenter);
    addShareButton(ui->analysisTopButtonLayout, &EnergyWindow::analysisSharePicture);
    // A child of the text box that is in no layout: updateExpandAnalysisTextButtonPosition moves
    // it by hand into the box's top right corner.
    m_expandTextButton = new QToolButton(ui->AnalysisRecommendationsText);
    m_expandTextButton->setCheckable(true);
    m_expandTextButton->setText(tr("Expand"));
    // The "class" dynamic property lets the style sheet select this button.
    m_expandTextButton->setProperty("class", QStringLiteral("btn-info btn_big"));
    connect(m_expandTextButton, &QToolButton::toggled, this,
            &EnergyWindow::expandAnalysisTextButtonClicked);
    // Placed again one second after construction, once the pages have their sizes. The resize
    // filter and showing the analysis tab also place it.
    QTimer::singleShot(1000, this, &EnergyWindow::updateExpandAnalysisTextButtonPosition);
    // The text's width follows its page, which may scroll rather than take the window's width.
    ui->AnalysisRecommendationsText->installEventFilter(this);
    // Cards drawn for colours that changed while the summary was hidden are drawn again on showing.
    ui->SummaryTab->installEventFilter(this);

    // Biorhythms, doshas, teeth, lifestyle, enneagram.
    m_biorhythmsForm = new BiorhythmsForm(0, this);
    ui->BiorhytmsTabLayout->addWidget(m_biorhythmsForm);
    m_doshasWidget = createDoshasWidget(ui->DoshasTab, false);
    m_teethWidget = new TeethWidget(this);
    // The tooth outlines carry the ids 1000 and up; the refresh selects id 0, tooth 0's details.
    connect(m_teethWidget, &TeethWidget::itemSelected, this,
            [this](int uid) { toothSelected(uid >= toothUidBase ? uid - toothUidBase : uid); });
    ui->TeethContainerLayout->insertWidget(0, m_teethWidget);
    // The teeth chart and the information column share the row in a ratio of 2 to 3.
    ui->TeethContainerLayout->setStretch(0, 2);
    ui->TeethContainerLayout->setStretch(1, 3);
    m_teethPlot = energyPlot();
    ui->TeethInfoLayout->insertWidget(1, m_teethPlot);
    m_lifestyleWidget = new LifeStyleWidget(this);
    m_lifestyleWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_lifestyleWidget, &LifeStyleWidget::clicked, this, &EnergyWindow::clickedOnLifeStyle);
    ui->LifestyleLayout->addWidget(m_lifestyleWidget);
    m_enneagramWidget = new RadarDiagramWidget(this);
    m_enneagramWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_enneagramWidget, &RadarDiagramWidget::clicked, this,
            &EnergyWindow::clickedOnEnneagram);
    ui->EnneagramLayout->addWidget(m_enneagramWidget);

    // The charts keep a size they can be read at: a page with less room scrolls instead of
    // squeezing them to nothing. A widget that lays out children of its own keeps the smallest
    // size its layout gives it; the enneagram asks for the room its badges' names need.
    const QSize readable(160, 160);
    QList<QWidget *> charts = { m_chakraWidget, m_areaDiagram, m_energyDiagram,
                                m_auraWidget,   m_teethWidget, m_lifestyleWidget };
    // Every QPlotWidget below the window joins the list, wherever it was made.
    for (QPlotWidget *plot : findChildren<QPlotWidget *>())
        charts.append(plot);
    for (QWidget *chart : qAsConst(charts))
        if (chart && !chart->layout())
            chart->setMinimumSize(chart->minimumSize().expandedTo(readable));

    buildProducts();
    // buildSummary creates m_chakrasCard, which the chakras tab below takes, so the tab must be
    // made after it.
    buildSummary();

    ChakrasTab::Widgets chakras;
    chakras.window = this;
    chakras.actionChakras = ui->actionChakras;
    chakras.headerLabel = ui->ChakrasHeaderLabel;
    chakras.descriptionLabel = ui->ChakraDescriptionLabel;
    chakras.simpleViewButton = ui->ChakraSimpleViewButton;
    chakras.onlyCentersButton = ui->ChakraOnlyCentersButton;
    chakras.balancedButton = ui->BalancedChakrasButton;
    chakras.dynamicButton = ui->ChakrasDynamicButton;
    chakras.createMusicButton = ui->CreateMusicButton;
    chakras.chakraWidget = m_chakraWidget;
    chakras.chakrasCard = m_chakrasCard;
    chakras.chakraMessage = m_chakraMessage;
    // Its constructor applies the chart's stored view flags, so the chakras action, header and
    // card get their titles here.
    m_chakrasTab = new ChakrasTab(chakras, chakraTexts, this);
}

EnergyWindow::~EnergyWindow()
{
    AppConfig *config = AppConfig::instance();
    // The group name matches the one ChakrasTab loads from, so the next window starts with the
    // same chart views.
    m_chakraWidget->saveSettings(QStringLiteral("chakrawidget"));
    // Panel 0 stands for all finger panels, which setFingersPalette keeps alike. Without a panel
    // 0, the new palette is stored.
    const FingerPanel *first = m_fingersGrid->panel(0);
    config->setValue(QStringLiteral("viewFullScan/palette"),
                     int(first ? first->showImagePalette() : ImagePaletteNew));
    config->setValue(QStringLiteral("viewFullScan/paletteAura"), int(m_auraWidget->paletteMode()));
    // True when the area diagram is the page on display at closing.
    config->setValue(QStringLiteral("viewFullScan/areaDiagramOn"),
                     ui->DiagramStack->currentWidget() == ui->AreaDiagramPage);
}

CardWidget *EnergyWindow::resultCard(QAction *tab, void (EnergyWindow::*infoSlot)())
{
    // The title is the action's text when the card is made. ChakrasTab later renames the chakras
    // card; the other cards keep their titles.
    auto *card = new CardWidget(this);
    card->setTitle(tab->text());
    card->setConclusionsButtonVisible(false);
    // View on a card triggers the tab's action, which shows that tab's page.
    connect(card, &CardWidget::viewClicked, tab, &QAction::trigger);
    connect(card, &CardWidget::infoClicked, this, infoSlot);
    return card;
}

// Returns the card through the out-parameter and the chart as the result, so buildSummary keeps
// both.
TrackerWidget *EnergyWindow::historyCard(CardWidget **card, const QString &title, int parameter)
{
    *card = new CardWidget(this);
    (*card)->setTitle(title);
    // Neither "View" nor "Conclusions" has anything to do for a history card.
    (*card)->setButtonsVisible(false);
    (*card)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *tracker = new TrackerWidget(this);
    tracker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The summary scrolls down where its cards take the page's height: the chart keeps a height
    // it can be read at rather than what is left.
    tracker->setMinimumHeight(200);
    // Shows at most 10 experiments of the card, newest first, with the chart's own controls,
    // biorhythms and legend hidden. parameter picks the charted value: 0 for the energy card and 1
    // for the stress card, going by the calls in buildSummary.
    tracker->setExpLimit(10);
    tracker->setExperimentType(2, true, true);
    tracker->setParameterIndex(parameter);
    tracker->setControlsVisible(false);
    tracker->setBiorhythmsVisible(false, false);
    tracker->setSortDescending(true);
    tracker->setLegendVisible(false);
    tracker->showAllDates();
    (*card)->addWidget(tracker);
    return tracker;
}

void EnergyWindow::buildSummary()
{
    m_lifestyleCard = resultCard(ui->actionLifestyle, &EnergyWindow::lifestyleCardInfoClicked);
    m_energyFieldCard =
        resultCard(ui->actionEnergy_field, &EnergyWindow::energyFieldCardInfoClicked);
    m_chakrasCard = resultCard(ui->actionChakras, &EnergyWindow::chakrasCardInfoClicked);
    m_analysisCard = resultCard(ui->actionAnalysis, &EnergyWindow::analysisCardInfoClicked);
    m_balanceCard = resultCard(ui->actionBalance, &EnergyWindow::balanceCardInfoClicked);
    m_enneagramCard = resultCard(ui->actionEnneagram, &EnergyWindow::enneagramCardInfoClicked);
    m_doshasCard = resultCard(ui->actionDoshas, &EnergyWindow::doshasCardInfoClicked);
    m_vertebrasCard = resultCard(ui->actionVertebras, &EnergyWindow::vertebrasCardInfoClicked);
    m_teethCard = resultCard(ui->actionTeeth, &EnergyWindow::teethCardInfoClicked);

    // The energy and stress history cards share a row appended to the summary's layout.
    auto *history = new QHBoxLayout;
    history->setContentsMargins(0, 0, 0, 0);
    history->setSpacing(4);
    m_energyTracker = historyCard(&m_energyTrackerCard, tr("Energy"), 0);
    m_stressTracker = historyCard(&m_stressTrackerCard, tr("Stress"), 1);
    history->addWidget(m_energyTrackerCard);
    history->addWidget(m_stressTrackerCard);
    ui->SummaryTabLayout->addLayout(history);
    // The summary's report button does exactly what the tool bar's Conclusions action does.
    connect(ui->SummaryReportButton, &QToolButton::clicked, ui->actionConclusions,
            &QAction::trigger);

    // The cards of a row flow into as many lines as the page's width needs, centred, so that a
    // narrow page shows each card whole rather than cutting it or scrolling sideways.
    auto fill = [](QHBoxLayout *row, const QList<CardWidget *> &cards) {
        // Made without a parent; adding it to the row's layout gives it one.
        auto *host = new QWidget;
        auto *flow = new FlowLayout(host);
        flow->setContentsMargins(0, 0, 0, 0);
        flow->setSpacing(4);
        for (CardWidget *card : cards)
            flow->addWidget(card);
        row->addWidget(host);
    };
    fill(ui->SummaryMainCardsLayout,
         { m_lifestyleCard, m_energyFieldCard, m_chakrasCard, m_analysisCard });
    fill(ui->SummaryAddCardsLayout,
         { m_balanceCard, m_enneagramCard, m_doshasCard, m_vertebrasCard, m_teethCard });
    // Item 0 keeps its natural height. Of the height left, items 1 and 2 take a quarter each and
    // item 3 takes half.
    const int stretches[4] = { 0, 1, 1, 2 };
    for (int i = 0; i < 4; ++i)
        ui->SummaryTabLayout->setStretch(i, stretches[i]);
}

QList<CardWidget *> EnergyWindow::resultCards() const
{
    // The nine result cards in the summary's order; the two history cards are not among them.
    return { m_lifestyleCard, m_energyFieldCard, m_chakrasCard,   m_analysisCard, m_balanceCard,
             m_enneagramCard, m_doshasCard,      m_vertebrasCard, m_teethCard };
}

QToolBar *EnergyWindow::toolBar()
{
    return ui->mainToolBar;
}

QList<ToolBarTabInfo> EnergyWindow::tabList() const
{
    QList<ToolBarTabInfo> tabs;
    // Only actions carrying a non-empty "key" property are listed, in the tool bar's tab order.
    for (QAction *action : TabStripKeeper::tabOrder(ui->mainToolBar)) {
        const QString key = action->property("key").toString();
        if (!key.isEmpty())
            tabs.append({ key, action->icon(), action->text() });
    }
    return tabs;
}

void EnergyWindow::applyTabSettings()
{
    ItemOrderEntries entries;
    // Each stored pair goes into the order entries as it is, first then second.
    for (const auto &pair : AppConfig::instance()->pairList(QStringLiteral("viewFullScan/tabs")))
        entries.append({ pair.first, pair.second });
    applyActionOrder(ui->mainToolBar, entries);
    // With an experiment shown, its tabs are worked out again so the new settings take effect.
    if (dataFile())
        setDataFile(dataFile());
    // Shows the first visible tab of the group, because the tab that was shown may just have been
    // hidden.
    activateFirstVisibleAction(m_tabGroup->actions(), true);
    updateToolBarBorders(ui->mainToolBar, true);
}

void EnergyWindow::applyChakraSettings()
{
    m_chakrasTab->applyChakraSettings();
}

void EnergyWindow::resizeEvent(QResizeEvent *event)
{
    ExpWindow::resizeEvent(event);
    // The panel lies over the chart and is placed by hand, so it must follow every resize.
    if (m_chakraMessage)
        m_chakraMessage->reposition();
    updateExpandAnalysisTextButtonPosition();
}

void EnergyWindow::changeEvent(QEvent *event)
{
    ExpWindow::changeEvent(event);
    // A palette change means a theme switch: the summary cards and any described tooth or vertebra
    // were drawn for the old colours.
    if (event->type() == QEvent::PaletteChange)
        coloursChanged();
}

void EnergyWindow::coloursChanged()
{
    // Hidden, the cards wait until the summary is shown: a switch of theme draws none of the
    // pictures of a summary that is not on screen.
    if (ui->SummaryTab->isVisible())
        updateSummaryCards();
    else
        m_summaryCardsStale = true;
    // The descriptions' headings are in a blue that reads on the window's colour.
    if (m_describedTooth >= 0)
        toothSelected(m_describedTooth);
    if (m_describedVertebra >= 0)
        clickedOnVertebrasNote(m_describedVertebra);
}

bool EnergyWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Both filters are installed in the constructor. The event always goes on to the base filter,
    // so nothing is consumed here.
    if (watched == ui->AnalysisRecommendationsText && event->type() == QEvent::Resize)
        updateExpandAnalysisTextButtonPosition();
    // updateSummaryCards clears the stale flag itself.
    if (watched == ui->SummaryTab && event->type() == QEvent::Show && m_summaryCardsStale)
        updateSummaryCards();
    return ExpWindow::eventFilter(watched, event);
}

void EnergyWindow::showPage(QWidget *page)
{
    // Each tab's action only switches the page; refreshCalculated is what fills the tabs.
    ui->stackedWidget->setCurrentWidget(page);
}

void EnergyWindow::on_actionSummary_triggered()
{
    showPage(ui->SummaryTab);
}
void EnergyWindow::on_actionFingers_triggered()
{
    showPage(ui->FingersTab);
}
void EnergyWindow::on_actionEnergy_field_triggered()
{
    showPage(ui->EnergyFieldTab);
}
void EnergyWindow::on_actionChakras_triggered()
{
    showPage(ui->ChakrasFieldTab);
}
void EnergyWindow::on_actionYinYang_triggered()
{
    showPage(ui->YinYangTab);
}
void EnergyWindow::on_actionDoshas_triggered()
{
    showPage(ui->DoshasTab);
}
void EnergyWindow::on_actionTeeth_triggered()
{
    showPage(ui->TeethTab);
}
void EnergyWindow::on_actionLifestyle_triggered()
{
    showPage(ui->LifestyleTab);
}
void EnergyWindow::on_actionEnneagram_triggered()
{
    showPage(ui->EnneagramTab);
}
void EnergyWindow::on_actionVertebras_triggered()
{
    showPage(ui->VertebrasTab);
}
void EnergyWindow::on_actionDiagram_triggered()
{
    showPage(ui->DiagramTab);
}
void EnergyWindow::on_actionBalance_triggered()
{
    showPage(ui->BalanceTab);
}
void EnergyWindow::on_actionScreening_triggered()
{
    showPage(ui->ScreenTab);
}
void EnergyWindow::on_actionBiorhythms_triggered()
{
    showPage(ui->BiorhytmsTab);
}
void EnergyWindow::on_actionProducts_triggered()
{
    showPage(ui->ProductsTab);
}
void EnergyWindow::on_actionProducts2_triggered()
{
    showPage(ui->Products2Tab);
}
void EnergyWindow::on_actionAnalysis_triggered()
{
    showPage(ui->AnalysisTab);
    // The text box has its real width only once its page is on display, so the button is placed
    // again here.
    updateExpandAnalysisTextButtonPosition();
}

void EnergyWindow::updateDiagramLayout(bool showArea)
{
    // The area page shows the area optimum button; the energy page shows the energy optimum and
    // the health status buttons.
    ui->DiagramStack->setCurrentWidget(showArea ? ui->AreaDiagramPage : ui->EnergyDiagramPage);
    ui->OptimalHealthStatusButton->setVisible(showArea);
    ui->OptimalEnergyStatusButton->setVisible(!showArea);
    ui->ShowHealthStatusButton->setVisible(!showArea);
}

void EnergyWindow::currentAuraSelectionChanged(int finger, int sector)
{
    // Without a details panel there is nothing to fill.
    if (!m_auraDetails)
        return;
    m_auraDetails->clear();
    // A sector of -1 leaves the details empty, and so does the lack of an experiment.
    if (sector == -1 || !dataFile())
        return;
    // get may return null for a finger; the details then stay empty.
    if (const FingerParam *param = dataFile()->fingerParams(false)->get(FingerType::Type(finger)))
        m_auraDetails->setSector(param, sector);
}

void EnergyWindow::setFingersPalette(ImagePaletteOptions mode)
{
    // Every finger panel gets the same mode, so saving panel 0 covers all of them.
    for (FingerPanel *panel : m_fingersGrid->panels())
        setPanelPalette(panel, mode);
}

void EnergyWindow::setAuraPalette(ImagePaletteOptions mode)
{
    m_auraWidget->setPaletteMode(mode);
    // The details' finger panel follows the aura's palette, so the enlarged finger matches the
    // field.
    if (m_auraDetails)
        setPanelPalette(m_auraDetails->fingerPanel(), mode);
}

void EnergyWindow::on_actionShowOriginalImage_triggered()
{
    setFingersPalette(ImagePaletteOriginal);
}
void EnergyWindow::on_actionShowOldPalette_triggered()
{
    setFingersPalette(ImagePaletteOld);
}
void EnergyWindow::on_actionShowNewPalette_triggered()
{
    setFingersPalette(ImagePaletteNew);
}
void EnergyWindow::on_actionShowOriginalImageAura_triggered()
{
    setAuraPalette(ImagePaletteOriginal);
}
void EnergyWindow::on_actionShowOldPaletteAura_triggered()
{
    setAuraPalette(ImagePaletteOld);
}
void EnergyWindow::on_actionShowNewPaletteAura_triggered()
{
    setAuraPalette(ImagePaletteNew);
}

void EnergyWindow::on_OptimalHealthStatusButton_clicked()
{
    m_areaDiagram->setShowOptimal(ui->OptimalHealthStatusButton->isChecked());
}

void EnergyWindow::on_OptimalEnergyStatusButton_clicked()
{
    m_energyDiagram->setShowOptimal(ui->OptimalEnergyStatusButton->isChecked());
}

void EnergyWindow::on_ShowHealthStatusButton_clicked()
{
    setHealthStatusShown(ui->ShowHealthStatusButton->isChecked());
}

void EnergyWindow::setHealthStatusShown(bool shown)
{
    // With the status shown, entry 1 appears along with the item markers, while the zones and
    // scale labels go. With it hidden, the reverse.
    m_energyDiagram->setDiagramVisible(1, shown);
    m_energyDiagram->setShowZones(!shown);
    m_energyDiagram->setShowScaleLabels(!shown);
    m_energyDiagram->setShowItemMarkers(shown);
    m_energyDiagram->update();
}

void EnergyWindow::showInformation(QWidget *anchor, const QString &html)
{
    // Any open information box under the window is closed first, so only one is open at a time.
    for (QuickInfoWidget *open : findChildren<QuickInfoWidget *>())
        open->close();
    // The box is anchored to the page it describes.
    auto *info = new QuickInfoWidget(anchor);
    info->setWindowTitle(tr("Information"));
    info->setHtml(html, true);
    info->show();
    info->raise();
    info->activateWindow();
}

void EnergyWindow::on_FingersInfoButton_clicked()
{
    showInformation(ui->FingersTab, tr(fingersText));
}
void EnergyWindow::on_EnergyFieldInfoButton_clicked()
{
    showInformation(ui->EnergyFieldTab, tr(energyFieldText));
}
void EnergyWindow::on_ChakraInfoButton_clicked()
{
    showInformation(
        ui->ChakrasFieldTab,
        ChakraInformation::instance()->getChakrasDescription(m_chakraWidget->onlyCenters()));
}
void EnergyWindow::on_YinYangInfoButton_clicked()
{
    showInformation(ui->YinYangTab, tr(yinYangText));
}
void EnergyWindow::on_DoshasInfoButton_clicked()
{
    showInformation(ui->DoshasTab, DoshaInformation::instance()->getDoshasDescription());
}
void EnergyWindow::on_LifestyleInfoButton_clicked()
{
    // Without an experiment, a default-constructed LifestyleParams provides the norms table, so
    // the box still has content.
    const LifestyleParams reference;
    const LifestyleParams *params = dataFile() ? dataFile()->lifestyleParams() : &reference;
    showInformation(ui->LifestyleTab, tr(lifestyleIntroduction) + params->normsTable());
}
void EnergyWindow::on_EnneagramInfoButton_clicked()
{
    showInformation(ui->EnneagramTab, tr(enneagramText));
}
void EnergyWindow::on_TeethInfoButton_clicked()
{
    showInformation(ui->TeethTab, tr(teethText));
}
void EnergyWindow::on_VertebrasInfoButton_clicked()
{
    showInformation(ui->VertebrasTab, tr(vertebrasText));
}
void EnergyWindow::on_DiagramInfoButton_clicked()
{
    // The text and anchor follow the diagram on display.
    if (ui->AreaDiagramButton->isChecked())
        showInformation(ui->DiagramTab, tr(areaDiagramText));
    else
        showInformation(ui->DiagramTabI, tr(energyDiagramText));
}
void EnergyWindow::on_BalanceInfoButton_clicked()
{
    showInformation(ui->BalanceTab, tr(balanceText));
}
void EnergyWindow::on_OrgansEnergyInfoButton_clicked()
{
    showInformation(ui->ScreenTab, tr(organsEnergyText));
}
void EnergyWindow::on_AnalysisInfoButton_clicked()
{
    showInformation(ui->AnalysisTab, tr(analysisText));
}
void EnergyWindow::on_BiorhytmsInfoButton_clicked()
{
    showInformation(ui->BiorhytmsTab, tr(biorhythmsText));
}

void EnergyWindow::clickedOnLifeStyle(int index)
{
    const LifestyleParams reference;
    const LifestyleParams *params = dataFile() ? dataFile()->lifestyleParams() : &reference;
    // The dialog gets the description and the norms separately. A default-constructed
    // LifestyleParams is used when no experiment is shown.
    showSphereDialog(index, params->fullDescription(index), params->normsText(index));
}

void EnergyWindow::showSphereDialog(int index, const QString &description, const QString &norms)
{
    // Modal: exec() returns once the dialog is closed, and the dialog is destroyed when this call
    // ends.
    SphereDialog dialog(m_lifestyleWidget, index, description, norms);
    dialog.exec();
}

void EnergyWindow::clickedOnEnneagram(int index)
{
    const EnneagramParams reference;
    const EnneagramParams *params = dataFile() ? dataFile()->enneagramParams() : &reference;
    showEnneagramBox(params->title(index), params->fullDescription(index));
}

void EnergyWindow::showEnneagramBox(const QString &title, const QString &text)
{
    QMessageBox::information(this, title, text, QMessageBox::Ok);
}

void EnergyWindow::lifestyleCardInfoClicked()
{
    showInformation(ui->SummaryTab, QString());
}
void EnergyWindow::energyFieldCardInfoClicked()
{
    showInformation(ui->SummaryTab, QString());
}
void EnergyWindow::chakrasCardInfoClicked()
{
    showInformation(ui->SummaryTab, QString());
}
void EnergyWindow::analysisCardInfoClicked()
{
    showInformation(ui->SummaryTab, QString());
}
void EnergyWindow::balanceCardInfoClicked()
{
    showInformation(ui->SummaryTab, QString());
}
void EnergyWindow::doshasCardInfoClicked()
{
    showInformation(ui->SummaryTab, QString());
}
void EnergyWindow::vertebrasCardInfoClicked()
{
    showInformation(ui->SummaryTab, QString());
}
void EnergyWindow::enneagramCardInfoClicked()
{
    showInformation(ui->SummaryTab, QString());
}
void EnergyWindow::teethCardInfoClicked()
{
    showInformation(ui->SummaryTab, QString());
}

void EnergyWindow::openHelpVideo()
{
    const LanguageSwitch *language = LanguageSwitch::instance();
    // Only the exact locale name "ru" selects the Russian page. Any other language, or no language
    // switch at all, gets the other page.
    const bool russian = language && language->currentLanguageLocale() == QLatin1String("ru");
    AppConfig *config = AppConfig::instance();
    // An address stored in the settings overrides the built-in one.
    const QString address = russian
        ? config->stringValue(QLatin1String(helpVideoRuKey), QLatin1String(helpVideoRuDefault))
        : config->stringValue(QLatin1String(helpVideoKey), QLatin1String(helpVideoDefault));
    QDesktopServices::openUrl(QUrl(address));
}

// ---- Products -------------------------------------------------------------------------------

void EnergyWindow::buildProducts()
{
    // No products report is ready until loadProductsReport shows one. The conclusions report
    // checks this flag before taking the report's images.
    m_productsReportReady = false;
    QNetworkAccessManager *manager = NetworkManager::accessManager(true);
    m_productsBrowser = new ExtTextBrowser(manager, this);
    // The loader picture's name in the page's HTML is mapped to an animated resource, so the
    // loading page in refreshProducts shows it moving.
    m_productsBrowser->addMovie(QUrl(QString::fromLatin1(loaderPictureName)),
                                QStringLiteral(":/images/loader@2x.gif"));
    m_productsBrowser->setOpenLinksExternally(true);
    ui->ProductsLayout->addWidget(m_productsBrowser);
    // One connection serves all downloads; reportDownloadFinished keeps only the shown
    // experiment's result.
    if (DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::REPORT_DOWNLOAD_SOURCE))
        connect(source, &DownloadSource::finished, this, &EnergyWindow::reportDownloadFinished);
    m_products2Browser = new ExtTextBrowser(manager, this);
    m_products2Browser->setOpenLinksExternally(true);
    ui->Products2Layout->addWidget(m_products2Browser);
}

void EnergyWindow::refreshProducts(DataFile *data)
{
    m_productsReportReady = false;
    const int id = data->expId();
    // An experiment without an id (-1) has no products: both tabs are hidden and the download
    // source is not asked.
    if (id == -1) {
        ui->actionProducts->setVisible(false);
        ui->actionProducts2->setVisible(false);
        return;
    }
    if (UserData::instance()->checkPermission(viewFunction, QStringLiteral("products"))) {
        DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        // A report already downloaded for this id is shown at once.
        if (source && source->exists(id)) {
            loadProductsReport(id);
        } else {
            m_productsBrowser->setHtml(
                QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"24\" height=\"24\" "
                               "/><br />%2</p>")
                    .arg(QLatin1String(loaderPictureName), tr("Loading...").toHtmlEscaped()));
            // Otherwise the loading page is shown while the id is queued: moved to the top if it
            // is already downloading, appended if not.
            if (source && source->isDownloading(id))
                source->moveToTop(id);
            else if (source)
                source->append(id);
        }
        showUnlessHidden(ui->actionProducts, true);
    } else {
        ui->actionProducts->setVisible(false);
    }
    // The locally built report needs no download; its tab is offered like every other.
    Products2Report report(this);
    report.setDataFile(data);
    m_products2Browser->showReport(report.content());
    showUnlessHidden(ui->actionProducts2, true);
}

void EnergyWindow::loadProductsReport(int id)
{
    QVReport report(this);
    report.setDataFile(dataFile());
    QString json;
    if (DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::REPORT_DOWNLOAD_SOURCE)) {
        // The cached file is read raw. Everything from the first NUL byte on is dropped before the
        // rest is read as UTF-8, so zero padding at the end never reaches the report.
        QByteArray bytes = readFileBytes(source->getTempCacheFileName(id));
        const int end = bytes.indexOf('\0');
        if (end >= 0)
            bytes.truncate(end);
        json = QString::fromUtf8(bytes);
    }
    // The content is set only when it differs from what the report already holds.
    if (report.jsonContent() != json)
        report.setJsonContent(json);
    m_productsBrowser->showReport(report.content());
    // From now on the conclusions report takes this browser's images.
    m_productsReportReady = true;
}

void EnergyWindow::reportDownloadFinished(int id, bool iserror, const QString &errorstring)
{
    // Downloads run for every experiment the user opens; only the shown one's result counts.
    if (!dataFile() || id != dataFile()->expId())
        return;
    // A failed download replaces the loading page with the error message, and
    // m_productsReportReady stays false.
    if (iserror)
        showProductsMessage(tr("Download failed: %1").arg(errorstring));
    else
        loadProductsReport(id);
}

void EnergyWindow::showProductsMessage(const QString &text)
{
    // The message is HTML-escaped before it goes into the page.
    m_productsBrowser->setHtml(
        QStringLiteral("<p style=\"font-size: 14pt; color: %1; text-align: center;\">%2</p>")
            .arg(QColor(0xD3, 0x11, 0x45).name(), text.toHtmlEscaped()));
}

void EnergyWindow::saveProductsPdf(ExtTextBrowser *browser)
{
    // The file name carries the "(products)" suffix for both products tabs.
    saveDocumentAsPdf(this, defaultSaveFileName(QString(), tr("(products)")), browser->document());
}

void EnergyWindow::on_ProductsSaveAsPDFButton_clicked()
{
    saveProductsPdf(m_productsBrowser);
}

void EnergyWindow::on_Products2SaveAsPDFButton_clicked()
{
    saveProductsPdf(m_products2Browser);
}

// ---- Data refresh ---------------------------------------------------------------------------

bool EnergyWindow::setDataFile(DataFile *data)
{
    // A refused experiment changes nothing here, and the refusal is passed on.
    if (!ExpWindow::setDataFile(data))
        return false;
    // Without an experiment there is nothing to show or hide.
    if (!data)
        return true;
    // The chakras tab gets the experiment before any refresh, so its hover and music use the new
    // one.
    m_chakrasTab->setDataFile(data);
    if (data->isOffline()) {
        // An offline experiment shows only finger pictures, and the Fingers tab only if they load;
        // every other tab is hidden.
        ui->actionFingers->setVisible(m_fingersGrid->loadExperiment(data->offlineDataString()));
        for (QAction *action :
             { ui->actionChakras, ui->actionYinYang, ui->actionVertebras, ui->actionDiagram,
               ui->actionEnergy_field, ui->actionConclusions, ui->actionExportParameters,
               ui->actionBalance, ui->actionScreening, ui->actionAnalysis, ui->actionBiorhythms,
               ui->actionProducts, ui->actionProducts2, ui->actionDoshas, ui->actionLifestyle,
               ui->actionEnneagram, ui->actionTeeth, ui->actionSummary })
            action->setVisible(false);
    } else {
        refreshCalculated(data, data->displayName());
    }
    // With no tab visible, the whole page area is hidden.
    const bool any = activateFirstVisibleAction(m_tabGroup->actions(), true);
    ui->stackedWidgetArea->setVisible(any);
    // An offline experiment has no results to conclude on.
    ui->actionConclusions->setVisible(any && !data->isOffline());
    updateToolBarBorders(ui->mainToolBar, true);
    return true;
}

void EnergyWindow::refreshCalculated(DataFile *data, const QString &name)
{
    UserData *account = UserData::instance();

    // Chakras.
    m_chakraWidget->clear();
    // The chart is cleared first, so a rejected experiment leaves it empty rather than still
    // showing the previous one.
    showUnlessHidden(ui->actionChakras, m_chakraWidget->addExperiment(data, name, false));
    if (ui->actionChakras->isVisible()) {
        const ChakraParams *chakras = data->chakraParams(false);
        // For example, midAlign 86.9 and midValue 4.53 give "Alignment 86% Average energy 4.5"
        // followed by the energy unit. The cast cuts the alignment to a whole number.
        m_chakraHeaderSuffix =
            QStringLiteral("%1 %2% %3 %4%5")
                .arg(QCoreApplication::translate("ChakraParams", "Alignment"))
                .arg(localeInteger(qint64(chakras->midAlign())))
                .arg(QCoreApplication::translate("ChakraParams", "Average energy"))
                .arg(localeDecimal(chakras->midValue(), 1))
                .arg(energyUnitText(true));
        // The suffix goes into the header before the titles are renamed for the chart's current
        // view.
        m_chakrasTab->setHeaderSuffix(m_chakraHeaderSuffix);
        m_chakrasTab->updateChakraTitles();
    }
    ui->BalancedChakrasButton->setChecked(false);
    ui->CreateMusicButton->setEnabled(ui->actionChakras->isEnabled());

    // Diagrams.
    ui->OptimalHealthStatusButton->setChecked(false);
    m_areaDiagram->clear();
    ui->OptimalEnergyStatusButton->setChecked(false);
    m_energyDiagram->clear();
    // The energy diagram's first entry is added only after the area diagram accepts the
    // experiment. The tab is shown according to whether that entry was accepted.
    if (m_areaDiagram->addDiagram(data, name, false, false)) {
        const bool energy = m_energyDiagram->addDiagram(data, name, true, false);
        showUnlessHidden(ui->actionDiagram, energy);
        if (ui->actionDiagram->isVisible()) {
            // The energy reserve rounds half up: 37.5 gives 38, shown as "Energy reserve* 38%". A
            // negative reserve hides the label.
            const int reserve = int(std::floor(data->diagramParams(false)->hs() + 0.5));
            ui->HSLabel->setVisible(reserve >= 0);
            if (reserve >= 0)
                ui->HSLabel->setText(tr("Energy reserve") + QStringLiteral("* ")
                                     + localeInteger(reserve) + QLatin1Char('%'));
        }
    } else {
        ui->actionDiagram->setVisible(false);
    }
    // The area curve is added to the energy diagram as well, after the energy entry, so
    // fillItemMarkers can compare the two item by item.
    m_energyDiagram->addDiagram(data, name, false, false);
    m_energyDiagram->setSelectedDiagram(0);
    // Entry 0 keeps a fixed colour; entry 1 takes the chart palette's first colour and a pen width
    // of 3.
    m_energyDiagram->setDiagramColor(0, QColor(0xD3, 0x11, 0x45));
    m_energyDiagram->setDiagramColor(1, chartPaletteColor(0));
    m_energyDiagram->setDiagramPenWidth(1, 3);
    m_energyDiagram->scaleDiagramValues(1, 4.0, 5.0 / 3.0);
    ui->ShowHealthStatusButton->setChecked(false);
    // The health status button is unchecked on each refresh, and the diagram is set to match.
    setHealthStatusShown(false);
    // Needs both entries in the diagram, so it runs after they are added.
    fillItemMarkers();

    // Fingers.
    if (m_fingersGrid->setFingerParams(data, false)) {
        showUnlessHidden(ui->actionFingers, true);
        ui->actionExportParameters->setVisible(ui->actionFingers->isVisible());
    } else {
        ui->actionFingers->setVisible(false);
        ui->actionExportParameters->setVisible(false);
    }

    // Analysis.
    m_analysisBars->clear();
    const bool analysis = m_analysisBars->addExperiment(data, name, false);
    showUnlessHidden(ui->actionAnalysis, analysis);
    if (analysis) {
        // The report is built here only for its recommendations text, with every optional part off
        // and the chart's centres view passed in.
        EnergyFullReport report(m_chakraWidget->onlyCenters(), false, false, false, false, this);
        report.setDataFile(data);
        ui->AnalysisRecommendationsText->setHtml(report.recommendationsText());
    }

    // Energy field.
    m_auraWidget->clear();
    showUnlessHidden(ui->actionEnergy_field, m_auraWidget->addExperiment(data, name, false));

    // The balance, resilience and energy reserve bars need their own account option.
    const bool balance = account->checkPermission(viewFunction, QStringLiteral("analysis_balance"));
    // A bar that is already hidden stays hidden. A visible bar stays visible only if the account
    // has the balance option.
    for (int bar : { int(SEBContainerWidget::BalanceBar), int(SEBContainerWidget::ResilienceBar),
                     int(SEBContainerWidget::EnergyReserveBar) })
        if (m_analysisBars->isBarVisible(bar))
            m_analysisBars->setBarVisible(bar, balance);
    // The help button is shown together with the energy reserve bar.
    m_howToInterpretButton->setVisible(
        m_analysisBars->isBarVisible(SEBContainerWidget::EnergyReserveBar));

    m_auraWidget->updateLegend();
    if (m_auraDetails)
        m_auraDetails->clear();
    ui->SelectAuraPaletteWidget->setVisible(m_auraWidget->paletteSupported());
    // The three palette actions are checked to match the aura widget's current mode.
    const ImagePaletteOptions aura = m_auraWidget->paletteMode();
    ui->actionShowOriginalImageAura->setChecked(aura == ImagePaletteOriginal);
    ui->actionShowOldPaletteAura->setChecked(aura == ImagePaletteOld);
    ui->actionShowNewPaletteAura->setChecked(aura == ImagePaletteNew);
    if (ui->actionEnergy_field->isVisible()) {
        m_auraWidget->recalculateLast(data->fingerParams(false),
                                      data->analysisParams(false)->energy());
        const int entry = m_auraWidget->currentIndex();
        ui->EnergyHeaderLabel->setText(
            energyText(m_auraWidget->auraView(entry, 1).energy, true, true));
    } else {
        ui->EnergyHeaderLabel->setText(tr("Energy"));
    }

    // Organs energy.
    ui->ScreenOrgNameLabel->clear();
    // Expanded systems are remembered by row before the tree is cleared, and fillOrganTree expands
    // them again. The same systems reopen only if the new experiment lists its systems in the same
    // order.
    m_expandedOrganRows.clear();
    for (int row = 0; row < ui->ScreenTreeWidget->topLevelItemCount(); ++row)
        if (ui->ScreenTreeWidget->topLevelItem(row)->isExpanded())
            m_expandedOrganRows.append(row);
    ui->ScreenTreeWidget->clear();
    clearOrganFingerPanels();
    const OrgansParams *organs = data->organsParams();
    if (organs->loaded()) {
        fillOrganTree();
        showUnlessHidden(ui->actionBalance, true);
    } else {
        ui->actionBalance->setVisible(false);
    }
    // The organs energy tab is offered exactly when the balance tab is.
    showUnlessHidden(ui->actionScreening, ui->actionBalance->isVisible());
    m_balanceWidget->setData(data, true);

    // Yin and yang.
    ui->YinYangOrgNameLabel->clear();
    ui->YinYangListWidget->clear();
    clearYinYangFingerPanels();
    if (organs->loaded()) {
        fillMeridians();
        showUnlessHidden(ui->actionYinYang, true);
    } else {
        ui->actionYinYang->setVisible(false);
    }

    // Vertebrae and teeth.
    if (organs->loaded()
        && m_vertebrasWidget->setValues(organs->vertebras(), organs->midEnergyVertebras(),
                                        data->userSex() != 0)) {
        fillVertebrasPlot();
        m_vertebrasWidget->setSelectedNote(0);
        clickedOnVertebrasNote(0);
        showUnlessHidden(ui->actionVertebras, true);
    } else {
        // -1 tells coloursChanged there is no description to redraw.
        m_describedVertebra = -1;
        ui->actionVertebras->setVisible(false);
    }
    // Tooth 0 is selected and described, as when the chart selects uid 0.
    if (organs->loaded() && m_teethWidget->setToothValues(organs->teeths())) {
        fillTeethPlot();
        m_teethWidget->setSelectedItem(0);
        toothSelected(0);
        showUnlessHidden(ui->actionTeeth, true);
    } else {
        m_describedTooth = -1;
        ui->actionTeeth->setVisible(false);
    }

    // Doshas, lifestyle, enneagram, biorhythms.
    m_doshasWidget->clear();
    showUnlessHidden(ui->actionDoshas, m_doshasWidget->addExperiment(data, name));
    showUnlessHidden(ui->actionLifestyle, m_lifestyleWidget->setData(data));
    m_enneagramWidget->clear();
    showUnlessHidden(ui->actionEnneagram, m_enneagramWidget->addEnneagram(data, name));
    // Axes without a value are dropped, and only when the enneagram is shown.
    if (ui->actionEnneagram->isVisible())
        m_enneagramWidget->removeEmptyAxes();
    m_biorhythmsForm->setBirthday(data->userBirthday());
    // The biorhythms need the birth date; without a valid one the tab is hidden.
    showUnlessHidden(ui->actionBiorhythms, data->userBirthday().isValid());

    refreshProducts(data);

    // An online experiment always has the summary, even when every other tab is hidden.
    ui->actionSummary->setVisible(true);
    updateSummaryCards();
}

QList<QColor> EnergyWindow::diagramMarkerColors(const QList<double> &differences)
{
    QList<QColor> colors;
    const int n = differences.size();
    // No differences give no colours.
    if (n < 1)
        return colors;
    const QVector<double> values(differences.begin(), differences.end());
    const double mean = meanOfDoubles(values.constData(), n);
    // A mean within 1e-12 of zero gives no colours, and so no markers, instead of dividing by it.
    if (std::fabs(mean) <= 1e-12)
        return colors;
    for (double difference : differences) {
        // Measured against the size of the mean, so that a negative mean keeps high above low.
        const double ratio = (difference - mean) / std::fabs(mean);
        // There are three bands. A ratio of 0.9 or more takes the first colour, -0.9 or less takes
        // the second, and anything between takes the third. Differences 0, 10 and 20 have mean 10
        // and ratios -1, 0 and 1, one in each band.
        QColor color = ratio >= 0.9 ? QColor(0xFF, 0xF3, 0x53)
            : ratio <= -0.9         ? QColor(0xD3, 0x11, 0x45)
                                    : QColor(0x6C, 0xB3, 0x3E);
        // Alpha 64 of 255 keeps the markers translucent.
        color.setAlpha(64);
        colors.append(color);
    }
    return colors;
}

void EnergyWindow::fillItemMarkers()
{
    // Entry 0 is the energy curve and entry 1 is the area curve, in the order refreshCalculated
    // adds them.
    const QList<DiagramEntry> &entries = m_energyDiagram->diagrams();
    for (bool left : { true, false }) {
        QList<DiagramMarker> markers;
        // Without both entries there is nothing to compare.
        if (entries.size() >= 2) {
            const QList<DiagramItem> &energy =
                left ? entries.at(0).leftItems : entries.at(0).rightItems;
            const QList<DiagramItem> &area =
                left ? entries.at(1).leftItems : entries.at(1).rightItems;
            QList<double> differences;
            // Items are paired by position, up to the length of the shorter side.
            for (int i = 0; i < std::min(energy.size(), area.size()); ++i)
                differences.append(energy.at(i).value - area.at(i).value);
            const QList<QColor> colors = diagramMarkerColors(differences);
            // Each marker carries its item's index.
            for (int i = 0; i < colors.size(); ++i)
                markers.append({ colors.at(i), i });
        }
        // Markers are set for both sides every time, so an empty list clears a side's old markers.
        m_energyDiagram->setItemMarkers(markers, left);
    }
}

QTreeWidgetItem *EnergyWindow::createOrganTreeItem(const QString &name, double energy, int index,
                                                   bool isPair, double balance,
                                                   QTreeWidgetItem *parent)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ui->ScreenTreeWidget);
    // UserRole holds the index: the system's place in systems() for a top-level row, or the
    // organ's place in its system's list for a child row.
    item->setData(0, Qt::UserRole, index);
    item->setIcon(0, QIcon(valueSwatches(energy, isPair, balance)));
    item->setText(0, valueItemText(name, energy, isPair, balance));
    return item;
}

void EnergyWindow::fillOrganTree()
{
    const OrgansParams *organs = dataFile()->organsParams();
    QString longest;
    // The longest row text, counted in characters, sets the tree's width below.
    const auto measure = [&longest](const QTreeWidgetItem *item) {
        if (item->text(0).size() > longest.size())
            longest = item->text(0);
    };
    const QVector<System *> &systems = organs->systems();
    for (int k = 0; k < systems.size(); ++k) {
        const System *system = systems.at(k);
        QTreeWidgetItem *item = createOrganTreeItem(system->name(), system->value(), k,
                                                    system->isPair(), system->balance(), nullptr);
        measure(item);
        const OrgansParams::OrganList list = organs->systemOrgans(k);
        for (int j = 0; j < list.size(); ++j) {
            const Organ *organ = list.at(j);
            measure(createOrganTreeItem(organ->name(), organ->value(), j, organ->isPair(),
                                        organ->balance(), item));
        }
    }
    QTreeWidget *tree = ui->ScreenTreeWidget;
    // Selecting row 0 when nothing is selected fires the selection handler, which shows that
    // system's finger panels.
    if (tree->selectedItems().isEmpty() && tree->topLevelItemCount() > 0)
        tree->topLevelItem(0)->setSelected(true);
    // Rows remembered in refreshCalculated are expanded again; any row past the new tree's end is
    // skipped.
    for (int row : qAsConst(m_expandedOrganRows))
        if (row >= 0 && row < tree->topLevelItemCount())
            tree->topLevelItem(row)->setExpanded(true);
    // The width is the longest text's advance plus 100 pixels, but never narrower than the legend
    // label's size hint.
    tree->setFixedWidth(std::max(tree->fontMetrics().horizontalAdvance(longest) + 100,
                                 ui->ScreenLegendLabel->sizeHint().width()));
}

void EnergyWindow::fillMeridians()
{
    const QVector<System *> &meridians = dataFile()->organsParams()->meridians();
    for (const System *meridian : meridians) {
        auto *item = new QListWidgetItem(ui->YinYangListWidget);
        item->setText(valueItemText(meridian->name(), meridian->value(), meridian->isPair(),
                                    meridian->balance()));
        // UserRole holds the meridian's energy.
        item->setData(Qt::UserRole, meridian->value());
        item->setData(Qt::DecorationRole,
                      valueSwatches(meridian->value(), meridian->isPair(), meridian->balance()));
    }
    // Selecting the first row fires the selection handler, which fills the figure, values, finger
    // panels and description.
    if (ui->YinYangListWidget->count() > 0)
        ui->YinYangListWidget->setCurrentRow(0);
}

void EnergyWindow::fillVertebrasPlot()
{
    QStringList names;
    QVector<double> values;
    for (const System *vertebra : dataFile()->organsParams()->vertebras()) {
        names.append(vertebra->name());
        values.append(vertebra->value());
    }
    m_vertebrasPlot->setOrganEnergies(names, values);
}

void EnergyWindow::fillTeethPlot()
{
    QStringList names;
    QVector<double> values;
    for (const Tooth *tooth : dataFile()->organsParams()->teeths()) {
        // Teeth are labelled on the plot by their number.
        names.append(localeInteger(tooth->index()));
        values.append(tooth->value());
    }
    m_teethPlot->setOrganEnergies(names, values);
}

// ---- Summary cards --------------------------------------------------------------------------

QColor EnergyWindow::cardColor(const QColor &color)
{
    // Exactly one fixed colour is swapped for another; every other colour passes through
    // unchanged.
    if (color.rgba() == qRgb(0xFB, 0xF9, 0xD2))
        return QColor(0xFC, 0xF5, 0xA5);
    return color;
}

QColor EnergyWindow::sharedZoneColor(const QList<QColor> &zones)
{
    // Colours are keyed by RGB, so colours that differ only in alpha count as one.
    QMap<QRgb, int> counts;
    for (const QColor &zone : zones)
        ++counts[zone.rgb()];
    // Of equally frequent colours the one with the lowest RGB value wins.
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    // If no colour is shared by at least two zones, a fixed default is used. For example, zones A,
    // A and B give cardColor(A), while A and B alone give the default.
    return most < 2 ? QColor(0xB3, 0xD7, 0x9C) : cardColor(QColor::fromRgb(best));
}

QPixmap EnergyWindow::chartThumb(const QPixmap &picture) const
{
    // Scaled to m_pictureThumbSize, keeping the aspect ratio.
    return picture.scaled(m_pictureThumbSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void EnergyWindow::updateSummaryCards()
{
    // The flag is cleared first, even when no experiment is shown, so the summary's next showing
    // does not redraw again.
    m_summaryCardsStale = false;
    DataFile *data = dataFile();
    if (!data)
        return;
    const double ratio = devicePixelRatioF();
    const QList<QPair<CardWidget *, QAction *>> cards = {
        { m_lifestyleCard, ui->actionLifestyle }, { m_energyFieldCard, ui->actionEnergy_field },
        { m_chakrasCard, ui->actionChakras },     { m_analysisCard, ui->actionAnalysis },
        { m_balanceCard, ui->actionBalance },     { m_enneagramCard, ui->actionEnneagram },
        { m_doshasCard, ui->actionDoshas },       { m_vertebrasCard, ui->actionVertebras },
        { m_teethCard, ui->actionTeeth }
    };
    // A card is shown exactly when its tab's action is visible.
    for (const auto &card : cards)
        card.first->setVisible(card.second->isVisible());
    // Appends an entry, putting the separator only between entries and never before the first.
    const auto line = [](QString *text, const QString &entry, const char *separator) {
        if (!text->isEmpty())
            *text += QLatin1String(separator);
        *text += entry;
    };
    // A zone's colour stays recognisable, moved only as far as the theme's background needs for
    // the text to be read.
    const QColor background = palette().color(QPalette::Window);
    const auto coloured = [&background](const QColor &color, const QString &body) {
        return QStringLiteral("<font color=\"%1\">%2</font>")
            .arg(legibleColor(color, background).name(), body);
    };

    if (ui->actionLifestyle->isVisible()) {
        const LifestyleParams *lifestyle = data->lifestyleParams();
        QString text;
        for (int i = 0; i < lifestyle->count(); ++i)
            line(&text,
                 coloured(lifestyle->color(i),
                          QStringLiteral("%1: %2%")
                              .arg(lifestyle->title(i).toHtmlEscaped())
                              .arg(localeInteger(qint64(lifestyle->value(i))))),
                 "<br><br>");
        m_lifestyleCard->setText(text);
        const int status = lifestyle->fullStatus();
        // Status 4, and statuses 0 or 1, get fixed border colours; any other status takes the
        // palette's Mid colour.
        m_lifestyleCard->setBorderColor(status == 4 ? QColor(0xE6, 0x85, 0x9F)
                                            : status == 0 || status == 1
                                            ? QColor(0x66, 0x00, 0x99)
                                            : palette().brush(QPalette::Mid).color());
    }

    // The pictures of the cards are drawn for the theme's screen: on the dark theme the charts'
    // white (the glow palettes', the chakra chart's) would stand out as light boxes.
    if (ui->actionEnergy_field->isVisible()) {
        const QColor window = palette().color(QPalette::Window);
        const QPixmap view = chartThumb(
            m_auraWidget->viewPixmap(0, 1, true, true, false, ratio, ImagePaletteNew, window));
        // The thumbnail is painted over a pixmap filled with the window colour, so its transparent
        // parts show the theme's background on the card.
        QPixmap picture(view.size());
        picture.fill(window);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, view);
        painter.end();
        m_energyFieldCard->setPixmap(picture);
        const double energy = data->analysisParams(false)->energy();
        m_energyFieldCard->setText(energyText(energy, false, true));
        m_energyFieldCard->setBorderColor(cardColor(energyColor(energy)));
    }

    if (ui->actionChakras->isVisible()) {
        // Rendered at m_pictureRenderSize with the screen's pixel ratio, then scaled down to the
        // thumbnail size.
        m_chakrasCard->setPixmap(chartThumb(m_chakraWidget->screenPixmap(
            m_pictureRenderSize.width(), m_pictureRenderSize.height(), ratio)));
        const double energy = data->chakraParams(false)->midValue();
        m_chakrasCard->setText(energyText(energy, false, true));
        m_chakrasCard->setBorderColor(cardColor(energyColor(energy)));
    }

    if (ui->actionAnalysis->isVisible()) {
        QString text;
        QList<QColor> zones;
        for (const HZonesBarWidget *bar :
             { m_analysisBars->stressBar(), m_analysisBars->energyBar(),
               m_analysisBars->resilienceBar(), m_analysisBars->energyReserveBar() }) {
            // Bars that are not shown, or that hold no row, are left out of both the text and the
            // border colour.
            const HZonesBarRow *row = bar->row(0);
            if (!m_analysisBars->isBarShown(bar) || !row)
                continue;
            zones.append(row->color);
            const QString unit =
                bar == m_analysisBars->energyBar() ? energyUnitText(true) : QString();
            // darker(150) divides the colour's brightness by 1.5; legibleColor then adjusts the
            // result against the theme's background.
            line(&text,
                 coloured(cardColor(row->color).darker(150),
                          QStringLiteral("%1: %2%3")
                              .arg(bar->title().toHtmlEscaped())
                              .arg(localeDecimal(row->value, 2))
                              .arg(unit)),
                 "<br><br>");
        }
        m_analysisCard->setText(text);
        // The border takes the colour shared by the most bars.
        m_analysisCard->setBorderColor(sharedZoneColor(zones));
    }

    if (ui->actionBalance->isVisible()) {
        QList<QPair<QString, double>> pairs;
        // Only paired organs have a balance. They are listed from the lowest balance up, and
        // stable_sort keeps their order when balances are equal.
        for (const Organ *organ : data->organsParams()->systemOrgans(-1))
            if (organ->isPair())
                pairs.append({ organ->name(), organ->balance() });
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto &a, const auto &b) { return a.second < b.second; });
        QString text;
        // The cast cuts the balance toward zero, so -12.7 shows as -12%.
        for (const auto &pair : qAsConst(pairs))
            line(&text,
                 coloured(cardColor(percentColor(pair.second)).darker(150),
                          QStringLiteral("%1: %2%")
                              .arg(pair.first.toHtmlEscaped())
                              .arg(localeInteger(qint64(pair.second)))),
                 "<br><br>");
        m_balanceCard->setText(text);
        if (const HZonesBarRow *row = m_analysisBars->balanceBar()->row(0)) {
            // With two different colours, the border takes the colour of the value with the larger
            // magnitude: value -30 against value2 10 gives color.
            const QColor border = row->color == row->color2
                ? row->color
                : (std::fabs(row->value) > std::fabs(row->value2) ? row->color : row->color2);
            m_balanceCard->setBorderColor(cardColor(border));
        }
    }

    if (ui->actionEnneagram->isVisible()) {
        const EnneagramParams *enneagram = data->enneagramParams();
        QString text;
        // Only types with a positive value are listed, rounded half up (12.5 shows as 13%), with
        // one break between entries.
        for (int i = 0; i < enneagram->count(); ++i)
            if (enneagram->value(i) > 0)
                line(&text,
                     QStringLiteral("%1: %2%")
                         .arg(enneagram->title(i).toHtmlEscaped())
                         .arg(localeInteger(qint64(enneagram->value(i) + 0.5))),
                     "<br>");
        m_enneagramCard->setText(text);
    }

    if (ui->actionDoshas->isVisible()) {
        QString text;
        QList<QColor> zones;
        const QVector<DoshaInfo *> &names = DoshaInformation::instance()->doshas();
        // Runs over the bars until bar(j) returns null.
        for (int j = 0; const HZonesBarWidget *bar = m_doshasWidget->bar(j); ++j) {
            const HZonesBarRow *row = bar->row(0);
            const HZonesBarZone *zone = row ? bar->zoneForValue(row->value) : nullptr;
            // A bar with no row, or with no zone for its value, is skipped.
            if (!zone)
                continue;
            QColor color = zone->zoneColor();
            const double span = zone->max() - zone->min();
            // place is the value's position within the zone, from 0 to 1; a zone with zero span
            // gives 0.
            const double place = span != 0 ? (row->value - zone->min()) / span : 0;
            // Inside a sub-zone of non-zero width, the sub-zone's colour wins. For example, a zone
            // from 2 to 4 and a value of 3.5 give place 0.75, which falls in a sub-zone at 0.6 of
            // width 0.3.
            if (std::fabs(zone->subZoneWidth()) > 1e-12 && zone->subZonePos() <= place
                && place <= zone->subZonePos() + zone->subZoneWidth())
                color = zone->subZoneColor();
            zones.append(color);
            // Names are taken from the dosha list by bar index; a bar past the list's end gets no
            // name.
            const QString name = j < names.size() ? names.at(j)->name() : QString();
            line(&text,
                 coloured(cardColor(color).darker(150),
                          QStringLiteral("%1: %2%3")
                              .arg(name.toHtmlEscaped())
                              .arg(localeDecimal(row->value, 2))
                              .arg(energyUnitText(true))),
                 "<br><br>");
        }
        m_doshasCard->setText(text);
        m_doshasCard->setBorderColor(sharedZoneColor(zones));
    }

    const OrgansParams *organs = data->organsParams();
    // The card pictures show the charts without the user's selection, which is kept.
    const auto chartCard = [this](CardWidget *card, ImageNotesWidget *chart, int none, int width,
                                  double energy, double ratio) {
        // The selection is read before drawing and put back after it; none is the uid set during
        // the drawing, -10 for the vertebrae and -1 for the teeth.
        const int selected = chart->selectedItemUid();
        chart->setSelectedItem(none);
        card->setPixmap(chartThumb(chart->toPixmap(width, m_pictureRenderSize.height(), ratio)));
        chart->setSelectedItem(selected);
        card->setText(energyText(energy, false, true));
        card->setBorderColor(cardColor(energyColor(energy)));
    };
    if (ui->actionVertebras->isVisible())
        chartCard(m_vertebrasCard, m_vertebrasWidget, -10, m_pictureRenderSize.width(),
                  organs->midEnergyVertebras(), ratio);
    // The teeth picture is drawn at two thirds of the render width.
    if (ui->actionTeeth->isVisible())
        chartCard(m_teethCard, m_teethWidget, -1, m_pictureRenderSize.width() * 2 / 3,
                  organs->midEnergyTeeth(), ratio);

    // Both history charts follow the person's card.
    m_energyTracker->setCardId(data->cardId());
    m_stressTracker->setCardId(data->cardId());
}

void EnergyWindow::expandAnalysisTextButtonClicked(bool checked)
{
    m_expandTextButton->setText(checked ? tr("Collapse") : tr("Expand"));
    // Expanded, the text may grow to 2000 pixels while the widget two levels above the analysis
    // bars is held to 150; collapsed, the reverse.
    ui->AnalysisRecommendationsText->setMaximumHeight(checked ? 2000 : 150);
    if (QWidget *holder = m_analysisBars->parentWidget())
        if (QWidget *scroll = holder->parentWidget())
            scroll->setMaximumHeight(checked ? 150 : 2000);
}

void EnergyWindow::updateExpandAnalysisTextButtonPosition()
{
    // Guarded because resizeEvent and the event filter may run before the button is made.
    if (!m_expandTextButton)
        return;
    // The button sits in the text's top right corner, beside the scroll bar; the text is never
    // narrower than the button there.
    const int beside = 26;
    ui->AnalysisRecommendationsText->setMinimumWidth(m_expandTextButton->width() + beside + 4);
    // For a text 600 pixels wide and a button 80 wide, the button goes to x = 600 - 80 - 26 = 494,
    // y = 4. The minimum width set above is then 80 + 26 + 4 = 110.
    m_expandTextButton->move(
        ui->AnalysisRecommendationsText->width() - m_expandTextButton->width() - beside, 4);
}

// ---- Organs, meridians, teeth and vertebrae ---------------------------------------------------

void EnergyWindow::clearFingerColumns(QVBoxLayout *left, QVBoxLayout *right, QLabel *leftValue,
                                      QLabel *rightValue)
{
    clearLayout(left, true);
    clearLayout(right, true);
    // The value labels stay hidden until a selection fills the columns again.
    leftValue->hide();
    rightValue->hide();
}

void EnergyWindow::clearOrganFingerPanels()
{
    clearFingerColumns(ui->LeftScreenLayout, ui->RightScreenLayout, ui->LeftScreenValueLabel,
                       ui->RightScreenValueLabel);
}

void EnergyWindow::clearYinYangFingerPanels()
{
    clearFingerColumns(ui->LeftYinYangLayout, ui->RightYinYangLayout, ui->YinYangLeftValueLabel,
                       ui->YinYangRightValueLabel);
}

void EnergyWindow::buildFingerColumns(const QVector<Organ *> &organs, const QString &prefix,
                                      bool yinYang)
{
    QVBoxLayout *left = yinYang ? ui->LeftYinYangLayout : ui->LeftScreenLayout;
    QVBoxLayout *right = yinYang ? ui->RightYinYangLayout : ui->RightScreenLayout;
    // At most one panel per finger, however many organs or sectors use it.
    FingerPanel *panels[fingerCount] = {};
    for (const Organ *organ : organs) {
        for (const FingerSectorPair *pair : organ->fingersSectors()) {
            const int finger = int(pair->finger());
            if (finger < 0 || finger >= fingerCount)
                continue;
            FingerPanel *&panel = panels[finger];
            if (!panel) {
                panel = new FingerPanel(this);
                panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                // A new panel takes the Fingers tab's panel of the same finger through assign(),
                // when that panel exists.
                if (const FingerPanel *source = m_fingersGrid->panelByIndex(finger))
                    panel->assign(source);
                panel->setFinger(FingerType::Type(finger));
                connect(panel, &FingerPanel::clicked, this,
                        yinYang ? &EnergyWindow::onYinYangFingerPanelClicked
                                : &EnergyWindow::onOrgansAndSystemsFingerPanelClicked);
                // The object name, the prefix plus the finger number, is how
                // fingerColumnPanelClicked finds the panel again.
                panel->setObjectName(prefix + QString::number(finger));
                (finger > 4 ? left : right)->addWidget(panel);
            }
            // Fingers 5 to 9 go to the left column and 0 to 4 to the right. Every sector the
            // organs have on a finger is marked on that finger's single panel.
            panel->addSelectedSector(pair->sector());
        }
    }
    // A column's value and name labels show only when the column holds a panel.
    const bool hasLeft = left->count() > 0;
    const bool hasRight = right->count() > 0;
    (yinYang ? ui->YinYangLeftValueLabel : ui->LeftScreenValueLabel)->setVisible(hasLeft);
    (yinYang ? ui->YinYangLeftNameLabel : ui->ScreenLeftNameLabel)->setVisible(hasLeft);
    (yinYang ? ui->YinYangRightValueLabel : ui->RightScreenValueLabel)->setVisible(hasRight);
    (yinYang ? ui->YinYangRightNameLabel : ui->ScreenRightNameLabel)->setVisible(hasRight);
}

void EnergyWindow::on_ScreenTreeWidget_itemSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = ui->ScreenTreeWidget->selectedItems();
    if (selected.isEmpty() || !dataFile())
        return;
    const QTreeWidgetItem *item = selected.first();
    // The columns are cleared before the index is checked, so a row that fails the check leaves
    // them empty.
    clearOrganFingerPanels();
    ui->ScreenOrgNameLabel->setText(item->text(0).toHtmlEscaped() + energyUnitText(true));
    const OrgansParams *params = dataFile()->organsParams();
    const int index = item->data(0, Qt::UserRole).toInt();
    OrgansParams::OrganList organs;
    double leftValue = 0;
    double rightValue = 0;
    // A top-level row is a system, with or without organs; only a child row is an organ.
    if (!item->parent()) {
        if (index < 0 || index >= params->systems().size())
            return;
        organs = params->systemOrgans(index);
        leftValue = params->systems().at(index)->leftValue();
        rightValue = params->systems().at(index)->rightValue();
    } else {
        const OrgansParams::OrganList list =
            params->systemOrgans(item->parent()->data(0, Qt::UserRole).toInt());
        if (index < 0 || index >= list.size())
            return;
        // A single organ's columns show only its own sectors and its own left and right values.
        organs = { list.at(index) };
        leftValue = list.at(index)->leftValue();
        rightValue = list.at(index)->rightValue();
    }
    ui->LeftScreenValueLabel->setText(energyText(leftValue, false, false));
    ui->RightScreenValueLabel->setText(energyText(rightValue, false, false));
    buildFingerColumns(organs, QStringLiteral("OSFingerPanel"), false);
}

void EnergyWindow::on_YinYangListWidget_itemSelectionChanged()
{
    const QList<QListWidgetItem *> selected = ui->YinYangListWidget->selectedItems();
    if (selected.isEmpty() || !dataFile())
        return;
    QListWidgetItem *item = selected.first();
    // The list row is used as the index into the meridian pictures, the meridians and
    // meridianOrgans alike.
    const int row = ui->YinYangListWidget->row(item);
    clearYinYangFingerPanels();
    m_meridianImages->setCurrentIndex(row);
    ui->YinYangOrgNameLabel->setText(item->text().toHtmlEscaped() + energyUnitText(true));
    const OrgansParams *params = dataFile()->organsParams();
    const QVector<System *> &meridians = params->meridians();
    if (row >= 0 && row < meridians.size()) {
        ui->YinYangLeftValueLabel->setText(
            energyText(meridians.at(row)->leftValue(), false, false));
        ui->YinYangRightValueLabel->setText(
            energyText(meridians.at(row)->rightValue(), false, false));
    }
    buildFingerColumns(params->meridianOrgans(row), QStringLiteral("YinYangFingerPanel"), true);
    ui->YinYangFingersWidget->show();
    QString description =
        row >= 0 && row < meridians.size() ? meridians.at(row)->description() : QString();
    // A description that the separator comment splits into two or more parts shows its first two
    // parts side by side, 30% and 70% wide; otherwise it is shown as it is.
    const QStringList parts = description.split(QStringLiteral("<!-- sep -->"), Qt::SkipEmptyParts);
    if (parts.size() > 1)
        description = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"5\" border=\"0\"><tr>"
                                     "<td width=\"30%\">%1</td><td width=\"70%\">%2</td></tr>"
                                     "</table>")
                          .arg(parts.at(0), parts.at(1));
    ui->YinYangDescriptionText->setHtml(description);
}

void EnergyWindow::toothSelected(int index)
{
    if (!dataFile())
        return;
    const OrgansParams *params = dataFile()->organsParams();
    // An index outside the teeth list changes nothing, so the last description stays.
    if (index < 0 || index >= params->teeths().size())
        return;
    // Remembered so that coloursChanged can redraw the heading in the new theme's blue.
    m_describedTooth = index;
    const Tooth *tooth = params->teeths().at(index);
    const auto names = [](const QStringList &list) {
        QStringList escaped;
        for (const QString &name : list)
            escaped.append(name.toHtmlEscaped());
        return escaped.join(QStringLiteral(", "));
    };
    QString html = QStringLiteral("<p style=\"font-size: 12px;\">");
    // For example, tooth 3 gives the heading "Tooth #3" followed by its name.
    html += descriptionHeading(this, QStringLiteral("%1 #%2 %3")
                                         .arg(tr("Tooth"))
                                         .arg(localeInteger(tooth->index()))
                                         .arg(tooth->name().toHtmlEscaped()));
    html += QStringLiteral("<b>%1:</b> %2%3<br><br>")
                .arg(QCoreApplication::translate("common", "Energy"))
                .arg(localeDecimal(tooth->value(), 2))
                .arg(energyUnitText(true));
    // Three paragraphs follow: the tooth's organs, its meridians and its vertebrae, each name
    // escaped and the names joined by commas.
    html += names(params->toothOrganNames(index)) + QStringLiteral("<br><br>");
    html += names(params->toothMeridianNames(index)) + QStringLiteral("<br><br>");
    html += names(params->toothVertebraNames(index)) + QStringLiteral("</p>");
    ui->TeethLabel->setText(html);
}

void EnergyWindow::clickedOnVertebrasNote(int index)
{
    if (!dataFile())
        return;
    const OrgansParams *params = dataFile()->organsParams();
    const QVector<System *> &vertebras = params->vertebras();
    // Note 0 is the overview of all vertebrae, and note k is vertebra k - 1, so valid notes run
    // from 0 to the count: with 5 vertebrae, from 0 to 5.
    if (index < 0 || index > vertebras.size())
        return;
    m_describedVertebra = index;
    m_vertebrasWidget->setSelectedNote(index);
    QString title;
    double energy = 0;
    double balance = 0;
    QStringList organs;
    if (index != 0) {
        const System *vertebra = vertebras.at(index - 1);
        title = vertebra->name();
        energy = vertebra->value();
        balance = vertebra->balance();
        organs = params->vertebraOrganNames(index - 1);
    } else {
        title = ui->actionVertebras->text();
        energy = params->midEnergyVertebras();
        balance = params->midBalanceVertebras();
        // The overview's organs are the union of all vertebrae's organs, each listed once, in the
        // order first met.
        for (int i = 0; i < vertebras.size(); ++i)
            for (const QString &name : params->vertebraOrganNames(i))
                if (!organs.contains(name))
                    organs.append(name);
    }
    for (QString &name : organs)
        name = name.toHtmlEscaped();
    ui->VertebrasOrgansLabel->setText(
        descriptionHeading(this, title.toHtmlEscaped())
        + QStringLiteral("<b>%1:</b> %2").arg(tr("Organs"), organs.join(QStringLiteral(", "))));
    // The bars are refilled with one energy row and one balance row for the note shown.
    m_vertebrasBars->clear();
    m_vertebrasBars->addBarRow(SEBContainerWidget::EnergyBar, QString(), energy, QString(),
                               QColor());
    m_vertebrasBars->addBarRow(SEBContainerWidget::BalanceBar, QString(), balance, QString(),
                               QColor());
    m_vertebrasBars->recalculate();
    // A bar with a row is taller than the empty one the tab was built with.
    m_vertebrasBars->setFixedHeight(m_vertebrasBars->preferredHeight());
}

void EnergyWindow::fingerColumnPanelClicked(const QString &prefix, FingerType::Type finger)
{
    // Found by the object name that buildFingerColumns gave it, searching all descendants.
    const auto *panel = findChild<FingerPanel *>(prefix + QString::number(int(finger)),
                                                 Qt::FindChildrenRecursively);
    // The pop-up opens with that panel's marked sectors.
    if (panel)
        showFingerWindow(int(finger), panel->selectedSectors());
}

void EnergyWindow::onOrgansAndSystemsFingerPanelClicked(FingerType::Type finger)
{
    fingerColumnPanelClicked(QStringLiteral("OSFingerPanel"), finger);
}

void EnergyWindow::onYinYangFingerPanelClicked(FingerType::Type finger)
{
    fingerColumnPanelClicked(QStringLiteral("YinYangFingerPanel"), finger);
}

void EnergyWindow::onVertebrasFingerPanelClicked(FingerType::Type finger)
{
    fingerColumnPanelClicked(QStringLiteral("VertebrasFingerPanel"), finger);
}

void EnergyWindow::fingerPanelClicked(FingerType::Type finger)
{
    // The grid's click carries no sector, so -1 is passed as the only sector.
    showFingerWithSector(int(finger), -1);
}

void EnergyWindow::clickedOnAuraSector(int finger, int sector)
{
    // A click outside any sector (-1) opens nothing.
    if (sector != -1)
        showFingerWithSector(finger, sector);
}

void EnergyWindow::onClickOnDiagram(const QString &, double, int finger, int sector)
{
    showFingerWithSector(finger, sector);
}

void EnergyWindow::showFingerWithSector(int finger, int sector)
{
    showFingerWindow(finger, { sector });
}

void EnergyWindow::showFingerWindow(int finger, const QVector<int> &sectors)
{
    if (!dataFile())
        return;
    const FingerPanel *first = m_fingersGrid->panel(0);
    // The pop-up uses the Fingers tab's palette, read from panel 0.
    const int palette = first ? int(first->showImagePalette()) : int(ImagePaletteNew);
    FingerParam *param = dataFile()->fingerParams(false)->get(FingerType::Type(finger));
    if (!param)
        return;
    ViewFingerWindow::showFinger(param, sectors, defaultSaveFileName(QString(), QString()), false,
                                 palette);
}

// ---- Conclusions report ---------------------------------------------------------------------

bool EnergyWindow::chooseReportModules(const Report *report, QStringList *modules)
{
    FullReportOptionsDialog dialog(report, this, QStringLiteral("fullreport/"));
    // modules is written only when the dialog is accepted; a rejection returns false and leaves it
    // unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *modules = dialog.selectedModules();
    return true;
}

void EnergyWindow::openReportWindow(const QString &html, const QMap<QUrl, QVariant> &images,
                                    const QString &title)
{
    auto *window = new EditDocumentWindow(QStringLiteral("energyfullreport"), this);
    // Deleted when closed, so each report gets its own window, which frees itself.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->addImageResources(images);
    window->setHtml(html, title);
    window->show();
}

void EnergyWindow::addShareButton(QLayout *layout,
                                  void (EnergyWindow::*picture)(QString &, QString &, QString &))
{
    // When sharing, the button calls the given member to fill in the name, content and type.
    auto *share =
        new ShareButton(this, [this, picture](QString &name, QString &content, QString &type) {
            (this->*picture)(name, content, type);
        });
    layout->addWidget(share);
    // Made after the whole form, the button would come last in the Tab chain, after the tool
    // bar, far from the row it stands in: it follows the button beside it.
    for (int i = layout->count() - 2; i >= 0; --i) {
        // Layout items that are not widgets, such as spacers, are skipped.
        if (QWidget *beside = layout->itemAt(i)->widget()) {
            QWidget::setTabOrder(beside, share);
            break;
        }
    }
}

EnergyWindow::TabPicture EnergyWindow::tabPicture(QAction *tab)
{
    // Each tab maps to a file-name suffix and a function that writes its picture. An unknown tab
    // gets an empty result, and its missing writer makes saveTabPicture warn.
    if (tab == ui->actionEnergy_field)
        return { tr("(energy field)"), [this](const QString &file, QString *error) {
                    return m_auraWidget->saveImage(file, -1, -1, false, false,
                                                   m_auraWidget->paletteMode(), error);
                } };
    if (tab == ui->actionChakras)
        return { tabSuffix(tab->text()), [this](const QString &file, QString *error) {
                    return m_chakraWidget->saveImage(file, -1, -1, false, false, error);
                } };
    if (tab == ui->actionDiagram) {
        const bool area = ui->AreaDiagramButton->isChecked();
        DiagramWidget *diagram = area ? m_areaDiagram : m_energyDiagram;
        return { area ? tr("(area diagram)") : tr("(energy diagram)"),
                 [diagram](const QString &file, QString *error) {
                     return diagram->saveImage(file, -1, -1, false, error);
                 } };
    }
    // The balance suffix names the system currently shown, in lower case.
    if (tab == ui->actionBalance)
        return { tr("(balance %1)").arg(m_balanceWidget->currentSystemName()).toLower(),
                 [this](const QString &file, QString *error) {
                     return m_balanceWidget->saveImage(file, false, error);
                 } };
    if (tab == ui->actionDoshas)
        return { tabSuffix(tab->text()), [this](const QString &file, QString *error) {
                    return m_doshasWidget->saveImage(file, -1, -1, false, error);
                } };
    if (tab == ui->actionTeeth)
        return { tabSuffix(tab->text()), [this](const QString &file, QString *error) {
                    return m_teethWidget->savePicture(file, -1, -1, error);
                } };
    if (tab == ui->actionLifestyle)
        return { tabSuffix(tab->text()), [this](const QString &file, QString *error) {
                    return m_lifestyleWidget->saveImage(file, -1, -1, error);
                } };
    if (tab == ui->actionEnneagram)
        return { tabSuffix(tab->text()), [this](const QString &file, QString *error) {
                    return m_enneagramWidget->saveImage(file, -1, -1, false, false, error);
                } };
    if (tab == ui->actionAnalysis)
        return { tabSuffix(ui->AnalysisHeaderLabel->text()),
                 [this](const QString &file, QString *error) {
                     return m_analysisBars->saveImage(file, -1, -1, false, error);
                 } };
    if (tab == ui->actionBiorhythms)
        return { tr("(biorhythms)"), [this](const QString &file, QString *error) {
                    return m_biorhythmsForm->plotWidget()->saveImage(file, -1, -1, error);
                } };
    if (tab == ui->actionFingers)
        return { tr("(fingers)"), [this](const QString &file, QString *error) {
                    // A grid without finger pictures has no picture to write.
                    const QPixmap picture = m_fingersGrid->renderPixmap(false);
                    // A null picture counts as written.
                    return picture.isNull() || savePngFile(picture, file, error);
                } };
    // The organs energy, meridian and vertebrae tabs are saved as a grab of their page's widget,
    // as it looks on screen.
    QWidget *container = tab == ui->actionScreening ? ui->ScreenWidget
        : tab == ui->actionYinYang                  ? ui->YinYangWidget
        : tab == ui->actionVertebras                ? ui->VertebrasWidget
                                                    : nullptr;
    if (!container)
        return {};
    const QString suffix = tab == ui->actionScreening ? tr("(organs energy)")
        : tab == ui->actionYinYang                    ? tr("(yin yang)")
                                                      : tabSuffix(tab->text());
    return { suffix, [container](const QString &file, QString *error) {
                return savePngFile(container->grab(), file, error);
            } };
}

bool EnergyWindow::saveTabPicture(QAction *tab)
{
    const TabPicture picture = tabPicture(tab);
    const QString caption =
        tab == ui->actionEnergy_field ? tr("Save energy field") : tr("Save as picture");
    const QString fileName = getSaveFileNameInLastDir(
        this, caption, defaultSaveFileName(QStringLiteral("png"), picture.suffix),
        tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return false;
    QString reason;
    // A missing writer and a failed write both end in the warning.
    if (!picture.write || !picture.write(fileName, &reason))
        warnFileNotWritten(this, caption, fileName, reason);
    // True once a file name was chosen, even if writing failed; callers use it to give the focus
    // back to the chart.
    return true;
}

void EnergyWindow::on_EnergyFieldSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionEnergy_field);
}

void EnergyWindow::on_ChakraSaveAsPictureButton_clicked()
{
    if (saveTabPicture(ui->actionChakras))
        m_chakraWidget->setFocus(Qt::OtherFocusReason);
}

void EnergyWindow::on_DiagramSaveAsPictureButton_clicked()
{
    DiagramWidget *diagram = ui->AreaDiagramButton->isChecked() ? m_areaDiagram : m_energyDiagram;
    // The chart chosen before saving gets the focus back.
    if (saveTabPicture(ui->actionDiagram))
        diagram->setFocus(Qt::OtherFocusReason);
}

void EnergyWindow::on_BalanceSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionBalance);
}

void EnergyWindow::on_DoshasSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionDoshas);
}

void EnergyWindow::on_TeethSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionTeeth);
}

void EnergyWindow::on_LifestyleSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionLifestyle);
}

void EnergyWindow::on_EnneagramSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionEnneagram);
}

void EnergyWindow::on_AnalysisSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionAnalysis);
}

void EnergyWindow::on_BiorhytmsSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionBiorhythms);
}

void EnergyWindow::on_FingersSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionFingers);
}

void EnergyWindow::on_ScreenSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionScreening);
}

void EnergyWindow::on_YinYangSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionYinYang);
}

void EnergyWindow::on_VertebrasSaveAsPictureButton_clicked()
{
    saveTabPicture(ui->actionVertebras);
}

void EnergyWindow::on_EnergyFieldSaveAllPicturesButton_clicked()
{
    const QString folder = DialogChooser::current()->directory(
        this, tr("Select a directory to save the pictures"), QString());
    // Cancelling the folder choice saves nothing.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);

    // The tabs in the order of their files; the diagram tab gives both diagrams, the energy one
    // always without the area curve, and the energy field and balance pictures show more than
    // their single pictures do.
    QList<TabPicture> pictures;
    const auto add = [&](QAction *tab, const TabPicture &picture) {
        // A tab that the account may not view has left the tool bar; a hidden one has not.
        if (ui->mainToolBar->actions().contains(tab))
            pictures.append(picture);
    };
    // The energy field is written with saveImage's fourth argument set, unlike the single save.
    add(ui->actionEnergy_field,
        { tr("(energy field)"), [this](const QString &file, QString *error) {
             return m_auraWidget->saveImage(file, -1, -1, true, false, m_auraWidget->paletteMode(),
                                            error);
         } });
    for (QAction *tab : { ui->actionAnalysis, ui->actionBiorhythms, ui->actionChakras })
        add(tab, tabPicture(tab));
    add(ui->actionDiagram, { tr("(area diagram)"), [this](const QString &file, QString *error) {
                                return m_areaDiagram->saveImage(file, -1, -1, false, error);
                            } });
    add(ui->actionDiagram, { tr("(energy diagram)"), [this](const QString &file, QString *error) {
                                // The energy diagram is saved with the health status off, whatever
                                // the button says; the button's state is applied again afterwards.
                                setHealthStatusShown(false);
                                const bool saved =
                                    m_energyDiagram->saveImage(file, -1, -1, false, error);
                                setHealthStatusShown(ui->ShowHealthStatusButton->isChecked());
                                return saved;
                            } });
    add(ui->actionFingers, tabPicture(ui->actionFingers));
    add(ui->actionBalance, { tr("(organs balance)"), [this](const QString &file, QString *error) {
                                return m_balanceWidget->saveImage(file, true, error);
                            } });
    for (QAction *tab : { ui->actionVertebras, ui->actionDoshas, ui->actionTeeth,
                          ui->actionLifestyle, ui->actionEnneagram })
        add(tab, tabPicture(tab));

    // The person's name is part of every file name: made safe, and kept inside the folder.
    QStringList files;
    QStringList failed;
    bool exists = false;
    for (const TabPicture &picture : pictures) {
        // Each name is sanitised and must then resolve to a file directly in the chosen folder.
        // Otherwise it is reported as failed, and an empty slot keeps the files aligned with the
        // pictures.
        const QString name =
            sanitizeFileName(defaultSaveFileName(QStringLiteral("png"), picture.suffix));
        const QString file = dir.absoluteFilePath(name);
        if (name.isEmpty() || QFileInfo(file).absolutePath() != dir.absolutePath()) {
            failed << (name.isEmpty() ? picture.suffix : name);
            files << QString();
            continue;
        }
        // One question covers all the files: if any file already exists, the user is asked once
        // whether to replace them, and a No saves none.
        exists = exists || QFileInfo::exists(file);
        files << file;
    }
    if (exists
        && !DialogChooser::current()->askYesNo(
            this, tr("Save all pictures"),
            tr("Pictures of this experiment are already in the folder %1. Replace them?")
                .arg(QDir::toNativeSeparators(dir.absolutePath()))))
        return;
    for (int i = 0; i < pictures.size(); ++i) {
        QString reason;
        // Slots left empty above are skipped; each failed write adds a line with the file name and
        // the reason.
        if (!files.at(i).isEmpty() && !pictures.at(i).write(files.at(i), &reason))
            failed << fileNotWrittenLine(QFileInfo(files.at(i)).fileName(), reason);
    }
    // All failures, from naming and from writing, are reported together.
    if (!failed.isEmpty())
        DialogChooser::current()->warning(
            this, tr("Save all pictures"),
            tr("These pictures could not be written to %1:\n%2")
                .arg(QDir::toNativeSeparators(dir.absolutePath()), failed.join(QLatin1Char('\n'))));
}

void EnergyWindow::energyFieldSharePicture(QString &name, QString &picture, QString &type)
{
    type.clear();
    name = defaultSaveFileName(QString(), tr("(energy field)"));
    // The picture is sent as base64 PNG drawn at ratio 1.
    picture = pixmapToBase64(
        m_auraWidget->toPixmap(-1, -1, false, 1, false, false, m_auraWidget->paletteMode()), "PNG");
}

void EnergyWindow::chakrasSharePicture(QString &name, QString &picture, QString &type)
{
    type.clear();
    picture = pixmapToBase64(m_chakraWidget->toPixmap(-1, -1, 1, false, false), "PNG");
    m_chakraWidget->setFocus(Qt::OtherFocusReason);
    name = defaultSaveFileName(QString(), tabSuffix(ui->actionChakras->text()));
}

void EnergyWindow::analysisSharePicture(QString &name, QString &picture, QString &type)
{
    type.clear();
    picture = pixmapToBase64(m_analysisBars->toPixmap(-1, -1, 1, false), "PNG");
    name = defaultSaveFileName(QString(), tabSuffix(ui->AnalysisHeaderLabel->text()));
}

void EnergyWindow::on_actionExportParameters_triggered()
{
    DataFile *data = dataFile();
    if (!data)
        return;
    // The chakras tab's current title and centres view go into the export along with the
    // experiment.
    exportFullScanParameters(this, ui->actionChakras->text(), m_chakraWidget->onlyCenters(),
                             defaultSaveFileName(QStringLiteral("csv"), tr("(parameters)")),
                             { data });
}

void EnergyWindow::on_actionConclusions_triggered()
{
    DataFile *data = dataFile();
    // One report at a time: the Report pressed again while one is being made does nothing.
    if (!data || m_makingReport)
        return;
    // The report's lifestyle, dosha, vertebrae and teeth parts are enabled only when the
    // experiment holds such data.
    const OrgansParams *organs = data->organsParams();
    // Without a parent: the window may go while the report is made (see below), and must not
    // take this report with it.
    EnergyFullReport report(m_chakraWidget->onlyCenters(), data->lifestyleParams()->loaded(),
                            !organs->doshas().isEmpty(), !organs->vertebras().isEmpty(),
                            !organs->teeths().isEmpty());
    report.setDataFile(data);
    QStringList modules;
    // Cancelling the module dialog makes no report.
    if (!chooseReportModules(&report, &modules))
        return;
    report.setModules(modules);

    // The pictures are drawn one module at a time. Between them the program goes on with
    // everything, input too, so that it never stands still for the whole report; the busy
    // cursor shows the work. Whatever that input does, the report stays whole or is not opened:
    // the Report pressed again does nothing until this one is open; should the window show
    // another experiment meanwhile, there is no report (it would mix the two); should the window
    // itself be destroyed meanwhile, nothing of it is touched again.
    const BusyCursor busy;
    const QPointer<EnergyWindow> self(this);
    const QPointer<DataFile> reported(data);
    m_makingReport = true;
    // Lets pending events run, then reports whether the window and the experiment both still exist
    // and whether the window still shows that experiment.
    const auto carryOn = [this, &self, &reported, data] {
        QCoreApplication::processEvents();
        return self && reported && dataFile() == data;
    };
    // Done, given up or gone: the window (while it lives) takes a report again.
    const auto made = qScopeGuard([&self] {
        if (self)
            self->m_makingReport = false;
    });

    const bool describe = report.hasModule(QStringLiteral("chakrasdescr"));
    // When the chakra descriptions are chosen, exactly one of the two flags is set, according to
    // the chart's view; otherwise neither is.
    report.setReportFlag(QStringLiteral("CHAKRASCENTERS"),
                         describe && m_chakraWidget->onlyCenters());
    report.setReportFlag(QStringLiteral("CHAKRASNORMAL"),
                         describe && !m_chakraWidget->onlyCenters());
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), ui->actionChakras->text());
    report.setReportValue(QStringLiteral("ANALYSISHEADER"), ui->actionAnalysis->text());
    report.setReportValue(QStringLiteral("VERTEBRAENAME"), ui->actionVertebras->text());
    report.addPixmap(QStringLiteral("logo.png"), QPixmap(QStringLiteral(":/images/logo@2x.png")));

    // Printed pictures are rendered at three times the size the template shows them, and given
    // the ratio 1 so that the report sees every pixel.
    const auto add = [&report](const QString &name, QPixmap picture) {
        // Ratio 1 makes the report use the pixmap's full pixel size.
        picture.setDevicePixelRatio(1);
        report.addPixmap(name, picture);
    };
    // Each side is divided by 2 and rounded: 2161 by 961 pixels becomes 1081 by 481.
    const auto halved = [](QPixmap picture) {
        picture.setDevicePixelRatio(1);
        return picture.scaled(qRound(picture.width() / 2.0), qRound(picture.height() / 2.0),
                              Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    if (report.hasModule(QStringLiteral("efield")))
        add(QStringLiteral("aura.png"),
            m_auraWidget->toPixmap(540, 360, false, 3, true, false, ImagePaletteNew));
    if (!carryOn())
        return;
    if (report.hasModule(QStringLiteral("chakras")))
        add(QStringLiteral("chakras.png"), m_chakraWidget->toPixmap(540, 360, 3, false, false));
    if (!carryOn())
        return;
    if (report.hasModule(QStringLiteral("areadiagram"))) {
        // Parameters are hidden for the picture, and the user's setting is restored afterwards.
        const bool params = m_areaDiagram->showParams();
        m_areaDiagram->setShowParams(false);
        report.addPixmap(QStringLiteral("diagram.png"),
                         halved(m_areaDiagram->toPixmap(1080, 480, 2, true, false)));
        m_areaDiagram->setShowParams(params);
    }
    if (!carryOn())
        return;
    if (report.hasModule(QStringLiteral("energydiagram"))) {
        const bool params = m_energyDiagram->showParams();
        m_energyDiagram->setShowParams(false);
        // As in save all, the energy diagram is drawn with the health status off, then set back to
        // the button's state.
        setHealthStatusShown(false);
        report.addPixmap(QStringLiteral("diagrami.png"),
                         halved(m_energyDiagram->toPixmap(1080, 480, 2, true, false)));
        setHealthStatusShown(ui->ShowHealthStatusButton->isChecked());
        m_energyDiagram->setShowParams(params);
    }
    if (!carryOn())
        return;
    if (report.hasModule(QStringLiteral("analysis"))) {
        const QPixmap picture = m_analysisBars->toPixmapForSize(QSize(540, 240));
        report.addPixmap(QStringLiteral("params.png"), picture);
        // The template height is a third of the picture's height: a 720-pixel picture gives 240.
        report.setReportValue(QStringLiteral("PARAMSHEIGHT"), picture.height() / 3);
    }
    if (!carryOn())
        return;
    if (report.hasModule(QStringLiteral("doshas"))) {
        const QPixmap picture = m_doshasWidget->toPixmapForSize(QSize(540, 360));
        report.addPixmap(QStringLiteral("doshas.png"), picture);
        report.setReportValue(QStringLiteral("DOSHASHEIGHT"), picture.height() / 3);
    }
    if (!carryOn())
        return;
    if (report.hasModule(QStringLiteral("vertebra"))) {
        // The selected note is cleared for the picture and restored after it.
        const int note = m_vertebrasWidget->selectedNoteIndex();
        m_vertebrasWidget->setSelectedNote(-1);
        add(QStringLiteral("vertebrae.png"), m_vertebrasWidget->toPixmap(220, 480, 3));
        m_vertebrasWidget->setSelectedNote(note);
    }
    if (!carryOn())
        return;
    if (report.hasModule(QStringLiteral("teeth"))) {
        // The selected tooth is cleared for the picture and restored after it.
        const int item = m_teethWidget->selectedItemUid();
        m_teethWidget->setSelectedItem(-1);
        add(QStringLiteral("teeth.png"), m_teethWidget->toPixmap(220, 480, 3));
        m_teethWidget->setSelectedItem(item);
    }
    if (!carryOn())
        return;
    if (report.hasModule(QStringLiteral("enneagram")))
        add(QStringLiteral("enneagram.png"),
            m_enneagramWidget->toPixmap(500, 500, 3, false, false));
    if (!carryOn())
        return;
    if (report.hasModule(QStringLiteral("energybalance")))
        add(QStringLiteral("orgbalance.png"), m_balanceWidget->toPixmap(540, 460, 3, true, false));
    if (!carryOn())
        return;
    // The biorhythms picture also needs a birth date, even when the module is chosen.
    if (report.hasModule(QStringLiteral("biorhythms")) && data->userBirthday().isValid()) {
        add(QStringLiteral("biorhythms.png"),
            m_biorhythmsForm->plotWidget()->toPixmap(540, 360, 3));
        report.setReportValue(QStringLiteral("BRCURDATE"), m_biorhythmsForm->periodTitle());
    }
    if (!carryOn())
        return;
    // The balance legend's text goes in whether or not the balance module was chosen.
    report.setReportValue(QStringLiteral("BALANCELEGEND"),
                          m_balanceWidget->descriptionLabel()->text());
    // When the list holds meridians, every meridian picture goes in, numbered from 0.
    if (report.hasModule(QStringLiteral("yinyang")) && ui->YinYangListWidget->count() > 0)
        for (int i = 0; i < m_meridianImages->count(); ++i)
            add(QStringLiteral("meridian%1.png").arg(i), m_meridianImages->pixmap(i));
    if (!carryOn())
        return;
    // The downloaded products report's images are added only once that report has been shown.
    if (m_productsReportReady)
        report.addImageResources(ExtTextBrowser::documentImages(m_productsBrowser));
    // Six sphere icons, named lifestyle_1 to lifestyle_6, each 160 by 160 at ratio 1.
    if (report.hasModule(QStringLiteral("lifestyle")))
        for (int i = 1; i <= 6; ++i)
            report.addPixmap(QStringLiteral("lifestyle_%1.png").arg(i),
                             lifestyleSphereIcon(m_lifestyleWidget->sphere(i - 1).number,
                                                 QSize(160, 160), 1, false, false));
    if (!carryOn())
        return;
    // The window opens only if every check above passed.
    openReportWindow(report.content(), report.imageResources(),
                     defaultSaveFileName(QString(), tr("(Conclusions)")));
}
