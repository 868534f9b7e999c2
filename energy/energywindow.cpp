#include "energywindow.h"

#include "core/appconfig.h"
#include "core/imageutils.h"
#include "core/languageswitch.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "diagrams/auradetailswidget.h"
#include "diagrams/aurawidget.h"
#include "diagrams/balancewidget.h"
#include "diagrams/chakrawidget.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/doshaswidget.h"
#include "diagrams/lifestylewidget.h"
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
#include "widgets/custommessageform.h"
#include "widgets/guihelpers.h"
#include "widgets/quickinfowidget.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString viewFunction = QStringLiteral("view");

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
const char *const lifestyleIntroduction = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<p>Six spheres of life affect the energy state most: nutrition, the sleeping regime, "
    "hormonal (sexual) activity, the environment, physical activity and psychology (the state of "
    "consciousness).</p><br><p>Each is linked to organs, systems and integral parameters. Click "
    "a sphere to read its description; the table below gives the norms.</p><br>");

// The options of the account that keep a tab, in the order they are checked.
struct TabOption
{
    QAction *EnergyWindowForm::*action;
    const char *option;
};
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

const char *const meridianPictures[] = {
    "lungs",           "intestine", "stomach",     "spleen",        "heart",      "small-intestine",
    "urinary-bladder", "kidney",    "pericardium", "triple-burner", "gallblader", "liver",
};

// The three actions of a palette, exclusive, as the default actions of its buttons, with the
// stored mode checked.
void bindPaletteActions(QWidget *window, const QList<QAction *> &actions,
                        const QList<QToolButton *> &buttons, int mode)
{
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
    return ImagePaletteOptions(AppConfig::instance()->intValue(QLatin1String(key), 2));
}

void setPanelPalette(FingerPanel *panel, ImagePaletteOptions mode)
{
    // The panel signals and repaints only on a change.
    if (panel)
        panel->setShowImagePalette(mode);
}

} // namespace

EnergyWindow::EnergyWindow(QWidget *parent, QWidget *host)
    : ExpWindow(parent, host)
    , ui(std::make_unique<EnergyWindowForm>())
{
    UserData *account = UserData::instance();
    ui->setupUi(this);
    updateToolBarBorders(ui->mainToolBar, true);

    // The music button's tool tip names the music program's site; what the account gives goes
    // into a link only as an escaped web address.
    const QString site =
        account->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site"));
    const QString siteName =
        account->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site_name"));
    const QUrl siteUrl(site, QUrl::StrictMode);
    const bool webSite = siteUrl.isValid()
        && (siteUrl.scheme() == QLatin1String("http")
            || siteUrl.scheme() == QLatin1String("https"));
    ui->CreateMusicButton->setToolTip(
        tr("To use individual music you need to have Tunari (<a href=\"%1\">%2</a>)")
            .arg(webSite ? siteUrl.toString(QUrl::FullyEncoded).toHtmlEscaped() : QString(),
                 siteName.toHtmlEscaped()));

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

    for (const TabOption &tab : tabOptions) {
        if (!account->checkPermission(viewFunction, QLatin1String(tab.option)))
            ui->mainToolBar->removeAction(ui.get()->*tab.action);
    }
    applyTabSettings();

    // Chakras.
    const bool chakraTexts =
        account->checkPermission(viewFunction, QStringLiteral("chakras_description"));
    m_chakraWidget = createChakraWidget(ui->ChakraContainerWidget, false, chakraTexts);
    if (!chakraTexts)
        ui->ChakraDescriptionWidget->hide();
    m_chakraMessage = new CustomMessageForm(1, QString(), QString(), m_chakraWidget);
    m_chakraMessage->hide();

    // Meridians.
    m_meridianImages = new MultiImagePanel(this);
    m_meridianImages->setBgColor(Qt::transparent);
    m_meridianImages->setHoverEnabled(true);
    m_meridianImages->setTransformMode(Qt::SmoothTransformation);
    m_meridianImages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (const char *meridian : meridianPictures)
        m_meridianImages->addImage(
            cachedPixmap(
                QStringLiteral(":/images/meridians/%1-meridian.png").arg(QLatin1String(meridian))),
            QString(), QString());
    ui->YinYangLayout->insertWidget(0, m_meridianImages);
    for (int i = 0; i < 3; ++i)
        ui->YinYangLayout->setStretch(i, i == 1 ? 40 : 30);

    const QString captions = QStringLiteral(" (%1/%2)")
                                 .arg(QCoreApplication::translate("common", "Energy"),
                                      QCoreApplication::translate("common", "Balance"));
    ui->ScreenTreeLabel->setText(ui->ScreenTreeLabel->text() + captions);
    ui->YinYangTreeLabel->setText(ui->YinYangTreeLabel->text() + captions);

    // Vertebrae.
    m_vertebrasWidget = new VertebrasWidget(this);
    ui->VertebrasContainerLayout->addWidget(m_vertebrasWidget);
    m_vertebrasBars = new SEBContainerWidget(false, ui->VertebrasInfoWidget);
    m_vertebrasBars->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_vertebrasBars->setAllBarsVisible(false);
    m_vertebrasBars->setBarVisible(1, true);
    m_vertebrasBars->setFixedHeight(m_vertebrasBars->preferredHeight());
    ui->VertebrasInfoLayout->insertWidget(1, m_vertebrasBars);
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
    connect(ui->AreaDiagramButton, &QToolButton::clicked, this,
            [this](bool checked) { updateDiagramLayout(checked); });
    connect(ui->EnergyDiagramButton, &QToolButton::clicked, this,
            [this](bool checked) { updateDiagramLayout(!checked); });
    const bool areaOn =
        AppConfig::instance()->boolValue(QStringLiteral("viewFullScan/areaDiagramOn"), true);
    ui->AreaDiagramButton->setChecked(areaOn);
    ui->EnergyDiagramButton->setChecked(!areaOn);
    updateDiagramLayout(areaOn);

    // Fingers.
    m_fingersGrid = new FingersGridWidget(this);
    m_fingersGrid->buildFullScan();
    ui->FingersTabLayout->addWidget(m_fingersGrid);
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
    if (m_auraDetails)
        m_auraDetails->clear();
    const ImagePaletteOptions auraPalette = paletteSetting("viewFullScan/paletteAura");
    bindPaletteActions(this,
                       { ui->actionShowOriginalImageAura, ui->actionShowOldPaletteAura,
                         ui->actionShowNewPaletteAura },
                       { ui->ShowOriginalImageButtonAura, ui->ShowOldPaletteButtonAura,
                         ui->ShowNewPaletteButtonAura },
                       auraPalette);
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
    m_howToInterpretButton->setIcon(QIcon(QStringLiteral(":/images/icons/web.svg")));
    connect(m_howToInterpretButton, &QToolButton::clicked, this, &EnergyWindow::openHelpVideo);
    if (auto *barsLayout = qobject_cast<QVBoxLayout *>(m_analysisBars->layout()))
        barsLayout->insertWidget(barsLayout->count() - 1, m_howToInterpretButton, 0,
                                 Qt::AlignHCenter);
    m_expandTextButton = new QToolButton(ui->AnalysisRecommendationsText);
    m_expandTextButton->setCheckable(true);
    m_expandTextButton->setText(tr("Expand"));
    m_expandTextButton->setProperty("class", QStringLiteral("btn-info btn_big"));

    // Biorhythms, doshas, teeth, lifestyle, enneagram.
    m_biorhythmsForm = new BiorhythmsForm(0, this);
    ui->BiorhytmsTabLayout->addWidget(m_biorhythmsForm);
    m_doshasWidget = createDoshasWidget(ui->DoshasTab, false);
    m_teethWidget = new TeethWidget(this);
    ui->TeethContainerLayout->insertWidget(0, m_teethWidget);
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
    m_chakrasTab = new ChakrasTab(chakras, chakraTexts, this);
}

EnergyWindow::~EnergyWindow()
{
    AppConfig *config = AppConfig::instance();
    m_chakraWidget->saveSettings(QStringLiteral("chakrawidget"));
    const FingerPanel *first = m_fingersGrid->panel(0);
    config->setValue(QStringLiteral("viewFullScan/palette"),
                     int(first ? first->showImagePalette() : ImagePaletteNew));
    config->setValue(QStringLiteral("viewFullScan/paletteAura"), int(m_auraWidget->paletteMode()));
    config->setValue(QStringLiteral("viewFullScan/areaDiagramOn"),
                     ui->DiagramStack->currentWidget() == ui->AreaDiagramPage);
}

CardWidget *EnergyWindow::resultCard(QAction *tab, void (EnergyWindow::*infoSlot)())
{
    auto *card = new CardWidget(this);
    card->setTitle(tab->text());
    card->setConclusionsButtonVisible(false);
    connect(card, &CardWidget::viewClicked, tab, &QAction::trigger);
    connect(card, &CardWidget::infoClicked, this, infoSlot);
    return card;
}

TrackerWidget *EnergyWindow::historyCard(CardWidget **card, const QString &title, int parameter)
{
    *card = new CardWidget(this);
    (*card)->setTitle(title);
    // Neither "View" nor "Conclusions" has anything to do for a history card.
    (*card)->setButtonsVisible(false);
    (*card)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *tracker = new TrackerWidget(this);
    tracker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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

    auto *history = new QHBoxLayout;
    history->setContentsMargins(0, 0, 0, 0);
    history->setSpacing(4);
    m_energyTracker = historyCard(&m_energyTrackerCard, tr("Energy"), 0);
    m_stressTracker = historyCard(&m_stressTrackerCard, tr("Stress"), 1);
    history->addWidget(m_energyTrackerCard);
    history->addWidget(m_stressTrackerCard);
    ui->SummaryTabLayout->addLayout(history);
    connect(ui->SummaryReportButton, &QToolButton::clicked, ui->actionConclusions,
            &QAction::trigger);

    auto fill = [](QHBoxLayout *row, const QList<CardWidget *> &cards) {
        row->addStretch();
        for (CardWidget *card : cards)
            row->addWidget(card);
        row->addStretch();
        for (int i = 0; i < row->count(); ++i)
            row->setStretch(i, 1);
    };
    fill(ui->SummaryMainCardsLayout,
         { m_lifestyleCard, m_energyFieldCard, m_chakrasCard, m_analysisCard });
    fill(ui->SummaryAddCardsLayout,
         { m_balanceCard, m_enneagramCard, m_doshasCard, m_vertebrasCard, m_teethCard });
    const int stretches[4] = { 0, 1, 1, 2 };
    for (int i = 0; i < 4; ++i)
        ui->SummaryTabLayout->setStretch(i, stretches[i]);
}

QList<CardWidget *> EnergyWindow::resultCards() const
{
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
    for (QAction *action : ui->mainToolBar->actions()) {
        const QString key = action->property("key").toString();
        if (!key.isEmpty())
            tabs.append({ key, action->icon(), action->text() });
    }
    return tabs;
}

void EnergyWindow::applyTabSettings()
{
    ItemOrderEntries entries;
    for (const auto &pair : AppConfig::instance()->pairList(QStringLiteral("viewFullScan/tabs")))
        entries.append({ pair.first, pair.second });
    applyActionOrder(ui->mainToolBar, entries);
    if (dataFile())
        setDataFile(dataFile());
    activateFirstVisibleAction(m_tabGroup->actions(), true);
    updateToolBarBorders(ui->mainToolBar, true);
}

void EnergyWindow::resizeEvent(QResizeEvent *event)
{
    ExpWindow::resizeEvent(event);
    if (m_chakraMessage)
        m_chakraMessage->reposition();
}

void EnergyWindow::showPage(QWidget *page)
{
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
}

void EnergyWindow::updateDiagramLayout(bool showArea)
{
    ui->DiagramStack->setCurrentWidget(showArea ? ui->AreaDiagramPage : ui->EnergyDiagramPage);
    ui->OptimalHealthStatusButton->setVisible(showArea);
    ui->OptimalEnergyStatusButton->setVisible(!showArea);
    ui->ShowHealthStatusButton->setVisible(!showArea);
}

void EnergyWindow::currentAuraSelectionChanged(int finger, int sector)
{
    if (!m_auraDetails)
        return;
    m_auraDetails->clear();
    if (sector == -1 || !dataFile())
        return;
    if (const FingerParam *param = dataFile()->fingerParams(false)->get(FingerType::Type(finger)))
        m_auraDetails->setSector(param, sector);
}

void EnergyWindow::setFingersPalette(ImagePaletteOptions mode)
{
    for (FingerPanel *panel : m_fingersGrid->panels())
        setPanelPalette(panel, mode);
}

void EnergyWindow::setAuraPalette(ImagePaletteOptions mode)
{
    m_auraWidget->setPaletteMode(mode);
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
    m_energyDiagram->setDiagramVisible(1, shown);
    m_energyDiagram->setShowZones(!shown);
    m_energyDiagram->setShowScaleLabels(!shown);
    m_energyDiagram->setShowItemMarkers(shown);
    m_energyDiagram->update();
}

void EnergyWindow::showInformation(QWidget *anchor, const QString &html)
{
    for (QuickInfoWidget *open : findChildren<QuickInfoWidget *>())
        open->close();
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
    showSphereDialog(index, params->fullDescription(index), params->normsText(index));
}

void EnergyWindow::showSphereDialog(int index, const QString &description, const QString &norms)
{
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
    const bool russian = language && language->currentLanguageLocale() == QLatin1String("ru");
    AppConfig *config = AppConfig::instance();
    const QString address = russian
        ? config->stringValue(QLatin1String(helpVideoRuKey), QLatin1String(helpVideoRuDefault))
        : config->stringValue(QLatin1String(helpVideoKey), QLatin1String(helpVideoDefault));
    QDesktopServices::openUrl(QUrl(address));
}
