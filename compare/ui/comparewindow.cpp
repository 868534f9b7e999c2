/*
 * Builds the comparison window: a top row of buttons and a stack with one page per experiment type
 * (environment, full scan, stress test analysis and one finger). The full-scan page has a tool bar
 * of tab actions over a stack of view pages. The constructor builds the form, creates the views
 * inside its pages, removes the tabs the account's "view" options forbid, loads the chakra
 * settings and then applies the saved tab order. Each step relies on the widgets made by the ones
 * before it. The compareTabs table feeds both the window's bar and the static availableTabs.
 */
#include "compare/ui/comparewindow.h"

#include "analysis/fingertype.h"
#include "compare/ui/comparefieldswidget.h"
#include "compare/ui/formparts.h"
#include "compare/ui/monwindow.h"
#include "core/appconfig.h"
#include "core/iconcache.h"
#include "core/textutils.h"
#include "data/fingerpropertylist.h"
#include "diagrams/auradetailswidget.h"
#include "diagrams/aurawidget.h"
#include "diagrams/balancewidget.h"
#include "diagrams/barchartwidget.h"
#include "diagrams/chakrawidget.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/doshaswidget.h"
#include "diagrams/environmentcloudwidget.h"
#include "diagrams/lifestylecomparewidget.h"
#include "diagrams/radardiagramwidget.h"
#include "diagrams/sebcontainerwidget.h"
#include "params/chakrainfo.h"
#include "params/chakrainformation.h"
#include "plot/energybalanceplot.h"
#include "plot/lineplotwidget.h"
#include "plot/multiplotwidget.h"
#include "plot/plotentry.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"
#include "reports/neuroreport.h"
#include "views/viewfingerwindow.h"
#include "web/userdata.h"
#include "widgets/guihelpers.h"
#include "widgets/itemorderentry.h"
#include "widgets/tabstripkeeper.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"
#include "widgets/menubuttonaction.h"
#include "widgets/overlaywidget.h"
#include "widgets/simplelabel.h"
#include "widgets/toolbaricons.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Every tab, chart and option shown depends on the account's permission under the "view" group.
bool compareViewOption(const char *option)
{
    return UserData::instance()->checkPermission(QStringLiteral("view"), QLatin1String(option));
}

// The full-scan comparison's tabs in the bar's own order: the window makes its tab bar from this
// list, and Settings offers the same tabs to order and hide without making the window.
struct CompareTab
{
    // Object name of the tab's action.
    const char *objectName;
    // Stored on the action as the "key" property. It is also the key used in the saved tab
    // settings and in accountShowsCompareTab.
    const char *key;
    // File name under :/images/icons/.
    const char *icon;
    // Untranslated source text, translated in the CompareWindow context when used.
    const char *text;
};

// buildEnFieldPage stores the action made from entry i into the i-th field of its tabActions
// array, so the order of the two lists must agree. The static_assert there checks only that the
// counts match.
const CompareTab compareTabs[] = {
    { "actionLifestyle", "lifestyle", "lifestyle.svg",
      QT_TRANSLATE_NOOP("CompareWindow", "Lifestyle") },
    { "actionCompare", "compare", "aura_double.svg",
      QT_TRANSLATE_NOOP("CompareWindow", "Compare") },
    { "actionEnergy_field", "fullscan", "aura.svg",
      QT_TRANSLATE_NOOP("CompareWindow", "Energy field") },
    { "actionChakras", "chakras", "chakras.svg", QT_TRANSLATE_NOOP("CompareWindow", "Chakras") },
    { "actionDoshas", "doshas", "ayurveda.svg", QT_TRANSLATE_NOOP("CompareWindow", "Doshas") },
    { "actionEnneagram", "enneagram", "enneagram.svg",
      QT_TRANSLATE_NOOP("CompareWindow", "Enneagram") },
    { "actionAnalysis", "analysis", "analysis.svg",
      QT_TRANSLATE_NOOP("CompareWindow", "Analysis") },
    { "actionBalance", "balance", "balance.svg", QT_TRANSLATE_NOOP("CompareWindow", "Balance") },
    { "actionDiagram_J", "diagramj", "diagram.svg",
      QT_TRANSLATE_NOOP("CompareWindow", "Energy diagram") },
    { "actionDiagram_S", "diagrams", "diagram.svg",
      QT_TRANSLATE_NOOP("CompareWindow", "Area diagram") },
    { "actionFingers", "fingers", "one_finger.svg", QT_TRANSLATE_NOOP("CompareWindow", "Fingers") },
    { "actionGraphs", "graphs", "graphs.svg", QT_TRANSLATE_NOOP("CompareWindow", "Graphs") },
    { "actionNeurodynamic", "neurodynamic", "brain.svg",
      QT_TRANSLATE_NOOP("CompareWindow", "Neurodynamic") },
};

const CompareTab &compareTab(const char *key)
{
    // Linear search by key. The key must be in the table: Q_UNREACHABLE makes any other key
    // undefined behaviour. The callers here pass only "analysis" and "chakras".
    for (const CompareTab &tab : compareTabs)
        if (qstrcmp(tab.key, key) == 0)
            return tab;
    Q_UNREACHABLE();
}

QString compareTabIcon(const CompareTab &tab)
{
    return QStringLiteral(":/images/icons/") + QLatin1String(tab.icon);
}

// Whether the account's "view" options keep the tab on the bar: each option offers its tabs, and
// the graphs need the energy field or the chakras.
bool accountShowsCompareTab(const QString &key)
{
    // Each option names up to two tab keys, with nullptr filling the unused slot.
    const struct
    {
        const char *option;
        const char *keys[2];
    } options[] = {
        { "efield", { "fullscan", "compare" } },   { "fingers", { "fingers", nullptr } },
        { "analysis", { "analysis", nullptr } },   { "organs_balance", { "balance", nullptr } },
        { "chakras", { "chakras", nullptr } },     { "doshas", { "doshas", nullptr } },
        { "lifestyle", { "lifestyle", nullptr } }, { "enneagram", { "enneagram", nullptr } },
        { "diagram", { "diagramj", "diagrams" } }, { "neurodynamic", { "neurodynamic", nullptr } },
    };
    // A tab is hidden when an option that names it is off. For example, with "efield" off both
    // "fullscan" and "compare" go.
    for (const auto &option : options)
        for (const char *tab : option.keys)
            if (tab && key == QLatin1String(tab) && !compareViewOption(option.option))
                return false;
    // A key named by no option, including "graphs", passes the loop. "graphs" then needs "efield"
    // or "chakras" on. With efield off and chakras on, the graphs tab stays while the energy field
    // tabs go.
    return key != QLatin1String("graphs") || compareViewOption("efield")
        || compareViewOption("chakras");
}

// The analysis tab bears the account's name for the analysis, the chakra tab the view's.
QString compareTabText(const CompareTab &tab, bool nervousCenters)
{
    const QLatin1String key(tab.key);
    // This text comes from the account's translated "analysis_name" setting, not from the table.
    if (key == QLatin1String("analysis"))
        return UserData::instance()->getTranslated(QStringLiteral("view"),
                                                   QStringLiteral("analysis_name"));
    if (key == QLatin1String("chakras"))
        return nervousCenters ? CompareWindow::tr("Nervous centers") : CompareWindow::tr("Chakras");
    // Every other tab uses its table text, translated at call time.
    return QCoreApplication::translate("CompareWindow", tab.text);
}

// Icons start at 16 pixels; buildForm resizes the top bars' icons afterwards with
// setToolButtonIconSizes.
QToolButton *compareTopButton(const QString &objectName, const QString &text,
                              const QString &toolTip, const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setIcon(IconCache::icon(icon));
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// A negative spacing or margin keeps the layout's own default. The neurodynamic page passes -1 for
// both; the enneagram page keeps the default spacing with 8-pixel margins.
QWidget *comparePage(const QString &objectName, QWidget *parent, int spacing = 4, int margins = 8)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(objectName);
    auto *layout = new QVBoxLayout(widget);
    layout->setObjectName(objectName + QStringLiteral("Layout"));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    if (margins >= 0)
        layout->setContentsMargins(margins, margins, margins, margins);
    return widget;
}

QSplitter *comparePageSplitter(const QString &objectName, QWidget *page)
{
    // The page must already have a layout, as pages made by comparePage do. The splitter is named
    // so that later setup can find it with findChild.
    auto *splitter = new QSplitter(Qt::Horizontal, page);
    splitter->setObjectName(objectName);
    page->layout()->addWidget(splitter);
    return splitter;
}

// The zone legend under both organ diagrams.
QString compareZoneLegendHtml()
{
    // Colour and label of each zone. Only "Low" keeps its label on one line.
    const struct
    {
        const char *colour;
        const char *text;
        bool noWrap;
    } zones[] = {
        { "#e6859f", QT_TRANSLATE_NOOP("CompareWindow", "Very low"), false },
        { "#f0ba8a", QT_TRANSLATE_NOOP("CompareWindow", "Low"), true },
        { "#b3d79c", QT_TRANSLATE_NOOP("CompareWindow", "Optimal"), false },
        { "#fbf9d2", QT_TRANSLATE_NOOP("CompareWindow", "High"), false },
        { "#fcf5a5", QT_TRANSLATE_NOOP("CompareWindow", "Very High"), false },
    };
    // A spacer cell of two non-breaking spaces separates zones but is not put before the first.
    // Each zone is a 15-wide coloured swatch followed by its escaped, translated label.
    QString cells;
    for (const auto &zone : zones) {
        if (!cells.isEmpty())
            cells += QStringLiteral("<td>&nbsp;&nbsp;</td>");
        cells += QStringLiteral("<td width=\"15\" bgcolor=\"%1\"></td><td%2>&nbsp;%3</td>")
                     .arg(QLatin1String(zone.colour),
                          zone.noWrap ? QStringLiteral(" nowrap") : QString(),
                          QCoreApplication::translate("CompareWindow", zone.text).toHtmlEscaped());
    }
    // One centred table row holding all five zones.
    return QStringLiteral("<table align=\"center\"><tr>%1</tr></table>").arg(cells);
}

} // namespace

CompareWindow::CompareWindow(QWidget *parent)
    : QWidget(parent)
{
    // buildForm makes the pages, buttons and actions that the later steps fill and read.
    buildForm();
    setupViews();
    // Tabs are removed before applyTabSettings orders the bar and picks the first visible tab.
    applyAccountOptions();
    // Needs the chakra widget made in setupViews and the chakra action made in buildForm. It sets
    // the tab text and the chakra names.
    reloadChakraSettings();
    applyTabSettings();
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::buildForm()
{
    setObjectName(QStringLiteral("CompareWindow"));
    resize(1026, 379);
    setWindowTitle(tr("Compare"));
    auto *layout =
        formLayout<QVBoxLayout>(this, QStringLiteral("verticalLayout"), -1, QMargins(4, 4, 4, 4));

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopViewWidget"));
    auto *topLayout = formLayout<QHBoxLayout>(top, QStringLiteral("horizontalLayout_2"), 4);
    m_returnButton = compareTopButton(QStringLiteral("ReturnButton"), tr("Back"), QString(),
                                      QStringLiteral(":/images/icons/arrow-left.svg"), top);
    m_saveAsPictureButton = compareTopButton(
        QStringLiteral("SaveAsPictureButton"), tr("Save as picture"), tr("Save as picture"),
        QStringLiteral(":/images/icons/image-outline.svg"), top);
    m_reportButton = compareTopButton(QStringLiteral("ReportButton"), tr("Report"), QString(),
                                      QStringLiteral(":/images/icons/printer.svg"), top);
    m_saveAsCsvButton =
        compareTopButton(QStringLiteral("SaveAsCSVButton"), tr("Export"), tr("Export"),
                         QStringLiteral(":/images/icons/file-delimited.svg"), top);
    m_statisticsButton =
        compareTopButton(QStringLiteral("StatisticsButton"), tr("Statistics"), tr("Statistics"),
                         QStringLiteral(":/images/icons/school.svg"), top);
    // Buttons in left-to-right order, with a stretch after them pushing them to the left.
    for (QToolButton *button : { m_returnButton, m_saveAsPictureButton, m_reportButton,
                                 m_saveAsCsvButton, m_statisticsButton })
        topLayout->addWidget(button);
    topLayout->addStretch();
    layout->addWidget(top);

    m_typePages = new QStackedWidget(this);
    m_typePages->setObjectName(QStringLiteral("VEexpTypesViewWidget"));
    m_envPage = buildEnvPage();
    m_enFieldPage = buildEnFieldPage();
    m_analysisPage = comparePage(QStringLiteral("AnalysisPage"), m_typePages, 0, 0);
    m_ofPage = buildOfPage();
    // Stack order is environment, energy field, stress analysis, one finger. The full-scan page is
    // shown first.
    for (QWidget *typePage : { m_envPage, m_enFieldPage, m_analysisPage, m_ofPage })
        m_typePages->addWidget(typePage);
    m_typePages->setCurrentWidget(m_enFieldPage);
    layout->addWidget(m_typePages);

    // Large icons apply only to the window's top row and the environment page's button row. The
    // latter is found by the object name given in buildEnvPage.
    const bool large = largeToolBarIcons();
    setToolButtonIconSizes(top, large);
    setToolButtonIconSizes(m_envPage->findChild<QWidget *>(QStringLiteral("EnTopWidget")), large);

    // These slots are connected one by one here.
    connect(m_returnButton, &QToolButton::clicked, this, &CompareWindow::on_ReturnButton_clicked);
    connect(m_enPlotsButton, &QToolButton::clicked, this, &CompareWindow::on_EnPlotsButton_clicked);
    connect(m_enChartsButton, &QToolButton::clicked, this,
            &CompareWindow::on_EnChartsButton_clicked);
    connect(m_enCloudButton, &QToolButton::clicked, this, &CompareWindow::on_EnCloudButton_clicked);
    connect(m_ofAnalysisButton, &QToolButton::toggled, this,
            &CompareWindow::on_OfStatAnalysisButton_toggled);
    connect(m_saveAsPictureButton, &QToolButton::clicked, this,
            &CompareWindow::on_SaveAsPictureButton_clicked);
    connect(m_reportButton, &QToolButton::clicked, this, &CompareWindow::on_ReportButton_clicked);
    connect(m_statisticsButton, &QToolButton::clicked, this,
            &CompareWindow::on_StatisticsButton_clicked);
    connect(m_actionPrintParameters, &QAction::triggered, this,
            &CompareWindow::on_actionPrintParameters_triggered);
    connect(m_actionExport, &QAction::triggered, this,
            &CompareWindow::on_actionParametersExport_to_CSV_triggered);
}

// An environment page: three checkable buttons over a stack of three sub-pages, plots, charts and
// cloud, at indexes 0, 1 and 2. setupEnvironmentViews fills them by index, and
// setEnvironmentSubPage keeps exactly one button checked.
QWidget *CompareWindow::buildEnvPage()
{
    QWidget *env = comparePage(QStringLiteral("EnvPage"), m_typePages, 0, 0);
    auto *envTop = new QWidget(env);
    envTop->setObjectName(QStringLiteral("EnTopWidget"));
    auto *topLayout = formLayout<QHBoxLayout>(envTop, QStringLiteral("horizontalLayout_3"), 4,
                                              QMargins(0, 0, 0, 4));
    m_enPlotsButton = compareTopButton(QStringLiteral("EnPlotsButton"), tr("Plots"), QString(),
                                       QStringLiteral(":/images/icons/chart-multiple.svg"), envTop);
    m_enChartsButton = compareTopButton(QStringLiteral("EnChartsButton"), tr("Charts"), QString(),
                                        QStringLiteral(":/images/icons/chart-bar.svg"), envTop);
    m_enCloudButton = compareTopButton(QStringLiteral("EnCloudButton"), tr("Cloud"), QString(),
                                       QStringLiteral(":/images/icons/dots-hexagon.svg"), envTop);
    // There is no button group; setEnvironmentSubPage sets the checked states itself.
    for (QToolButton *button : { m_enPlotsButton, m_enChartsButton, m_enCloudButton }) {
        button->setCheckable(true);
        topLayout->addWidget(button);
    }
    topLayout->addStretch();
    env->layout()->addWidget(envTop);

    m_envPages = new QStackedWidget(env);
    m_envPages->setObjectName(QStringLiteral("EnStackedWidget"));
    const QStringList names = { QStringLiteral("EnPlots"), QStringLiteral("EnCharts"),
                                QStringLiteral("EnCloud") };
    for (const QString &name : names) {
        auto *sub = new QWidget(m_envPages);
        sub->setObjectName(name + QStringLiteral("Page"));
        formLayout<QVBoxLayout>(sub, name + QStringLiteral("Layout"), 0);
        m_envPages->addWidget(sub);
    }
    env->layout()->addWidget(m_envPages);
    return env;
}

// The full-scan page: a tool bar of tab actions above a stack of view pages. Each action shows one
// page through its slot, and the exclusive action group keeps one tab checked.
QWidget *CompareWindow::buildEnFieldPage()
{
    QWidget *field = comparePage(QStringLiteral("EnFieldPage"), m_typePages, 0, 0);
    m_fieldToolBar = tabToolBar(Qt::ToolButtonTextBesideIcon, field);
    m_fieldToolBar->setObjectName(QStringLiteral("EnFieldToolBar"));
    // The bar is held to one row of 31 pixels and cannot be dragged out or docked elsewhere.
    m_fieldToolBar->setMaximumHeight(31);
    m_fieldToolBar->setMovable(false);
    m_fieldToolBar->setAllowedAreas(Qt::NoToolBarArea);
    field->layout()->addWidget(m_fieldToolBar);
    m_fieldPages = tabArea(field);
    m_fieldPages->setObjectName(QStringLiteral("EnFieldStackedWidget"));
    field->layout()->addWidget(m_fieldPages);

    // Pages are later chosen with setCurrentWidget, so their order in the stack does not matter.
    m_comparePage = comparePage(QStringLiteral("ComparePage"), m_fieldPages);
    m_lifestylePage = comparePage(QStringLiteral("LifestylePage"), m_fieldPages);
    m_auraPage = comparePage(QStringLiteral("AuraPage"), m_fieldPages);
    m_chakraPage = comparePage(QStringLiteral("ChakraPage"), m_fieldPages);
    m_enAnalysisPage = comparePage(QStringLiteral("EnAnalysisPage"), m_fieldPages);
    m_diagramPage = comparePage(QStringLiteral("DiagramPage"), m_fieldPages);
    m_diagramIPage = comparePage(QStringLiteral("DiagramIPage"), m_fieldPages);
    m_balancePage = comparePage(QStringLiteral("BalancePage"), m_fieldPages);
    m_fingersPage = comparePage(QStringLiteral("FingersPage"), m_fieldPages);
    m_graphsPage = comparePage(QStringLiteral("GraphsPage"), m_fieldPages);
    m_neurodynamicPage = comparePage(QStringLiteral("NeurodynamicPage"), m_fieldPages, -1, -1);
    m_doshasPage = comparePage(QStringLiteral("DoshasPage"), m_fieldPages);
    m_enneagramPage = comparePage(QStringLiteral("EnneagramPage"), m_fieldPages, -1, 8);
    for (QWidget *fieldPage :
         { m_comparePage, m_lifestylePage, m_auraPage, m_chakraPage, m_enAnalysisPage,
           m_diagramPage, m_diagramIPage, m_balancePage, m_fingersPage, m_graphsPage,
           m_neurodynamicPage, m_doshasPage, m_enneagramPage })
        m_fieldPages->addWidget(fieldPage);

    // Both diagram pages get the same zone legend. setupFullScanViews moves each label into a
    // column with its diagram.
    m_diagramLegendLabel = new QLabel(compareZoneLegendHtml(), m_diagramPage);
    m_diagramLegendLabel->setObjectName(QStringLiteral("DiagramLegendLabel"));
    m_diagramILegendLabel = new QLabel(compareZoneLegendHtml(), m_diagramIPage);
    m_diagramILegendLabel->setObjectName(QStringLiteral("DiagramILegendLabel"));
    for (QLabel *label : { m_diagramLegendLabel, m_diagramILegendLabel })
        label->setTextFormat(Qt::RichText);

    // The balance and fingers splitters are found again by object name in setupFullScanViews,
    // which adds their views and legends.
    comparePageSplitter(QStringLiteral("BalanceSplitter"), m_balancePage);
    QSplitter *fingersSplitter =
        comparePageSplitter(QStringLiteral("FingersPageSplitter"), m_fingersPage);
    m_fingersTab = new QTabWidget(fingersSplitter);
    m_fingersTab->setObjectName(QStringLiteral("FingersTab"));
    // The ten finger tabs scroll where the page is narrower than they are, so that the page
    // gives way to its legend rather than the legend being cut.
    m_fingersTab->setUsesScrollButtons(true);
    fingersSplitter->addWidget(m_fingersTab);
    QSplitter *graphsSplitter =
        comparePageSplitter(QStringLiteral("GraphsPageSplitter"), m_graphsPage);
    // The grid takes the four graphs charts on row 0; the legend goes beside it in the splitter.
    auto *graphsHolder = new QWidget(graphsSplitter);
    graphsHolder->setObjectName(QStringLiteral("widget"));
    m_graphsGrid = new QGridLayout(graphsHolder);
    m_graphsGrid->setObjectName(QStringLiteral("GraphsGridLayout"));
    m_graphsGrid->setContentsMargins(0, 0, 0, 0);
    m_graphsGrid->setSpacing(4);
    graphsSplitter->addWidget(graphsHolder);

    auto *neuroHeader = new QLabel(tr("Neurodynamic characteristics"), m_neurodynamicPage);
    neuroHeader->setObjectName(QStringLiteral("NeurodynamicsHeaderLabel"));
    neuroHeader->setProperty("class", QStringLiteral("largetitle"));
    m_neurodynamicsContent = new QTextEdit(m_neurodynamicPage);
    m_neurodynamicsContent->setObjectName(QStringLiteral("NeurodynamicsContent"));
    m_neurodynamicsContent->setReadOnly(true);
    m_neurodynamicPage->layout()->addWidget(neuroHeader);
    m_neurodynamicPage->layout()->addWidget(m_neurodynamicsContent);
    // The page shown until a tab action selects another.
    m_fieldPages->setCurrentWidget(m_neurodynamicPage);

    // Addresses of the action fields, so that the loop can store each new action into its field in
    // compareTabs order.
    QAction **const tabActions[] = { &m_actionLifestyle,   &m_actionCompare, &m_actionEnergyField,
                                     &m_actionChakras,     &m_actionDoshas,  &m_actionEnneagram,
                                     &m_actionAnalysis,    &m_actionBalance, &m_actionDiagramJ,
                                     &m_actionDiagramS,    &m_actionFingers, &m_actionGraphs,
                                     &m_actionNeurodynamic };
    static_assert(std::size(tabActions) == std::size(compareTabs), "one action per tab");
    for (std::size_t i = 0; i < std::size(compareTabs); ++i) {
        const CompareTab &tab = compareTabs[i];
        QAction *action = tabAction(QLatin1String(tab.objectName),
                                    QCoreApplication::translate("CompareWindow", tab.text),
                                    compareTabIcon(tab), this);
        // tabList and applyAccountOptions identify tabs by this property. The parameters menu
        // action added later has none.
        action->setProperty("key", QLatin1String(tab.key));
        m_fieldToolBar->addAction(action);
        *tabActions[i] = action;
    }
    m_actionNeurodynamic->setToolTip(QString());

    // Print and export are reached through the Parameters menu and the top row's Export button,
    // not the tab bar.
    m_actionPrintParameters = new QAction(
        IconCache::icon(QStringLiteral(":/images/icons/printer.svg")), tr("Print"), this);
    m_actionPrintParameters->setObjectName(QStringLiteral("actionPrintParameters"));
    m_actionPrintParameters->setToolTip(tr("Print"));
    m_actionExport = new QAction(
        IconCache::icon(QStringLiteral(":/images/icons/file-delimited.svg")), tr("Export"), this);
    m_actionExport->setObjectName(QStringLiteral("actionParametersExport_to_CSV"));
    m_actionExport->setToolTip(tr("Export"));

    // Pairs each tab action with the slot that shows its page.
    const QList<QPair<QAction *, void (CompareWindow::*)()>> tabSlots = {
        { m_actionLifestyle, &CompareWindow::on_actionLifestyle_triggered },
        { m_actionCompare, &CompareWindow::on_actionCompare_triggered },
        { m_actionEnergyField, &CompareWindow::on_actionEnergy_field_triggered },
        { m_actionChakras, &CompareWindow::on_actionChakras_triggered },
        { m_actionDoshas, &CompareWindow::on_actionDoshas_triggered },
        { m_actionEnneagram, &CompareWindow::on_actionEnneagram_triggered },
        { m_actionAnalysis, &CompareWindow::on_actionAnalysis_triggered },
        { m_actionBalance, &CompareWindow::on_actionBalance_triggered },
        { m_actionDiagramJ, &CompareWindow::on_actionDiagram_J_triggered },
        { m_actionDiagramS, &CompareWindow::on_actionDiagram_S_triggered },
        { m_actionFingers, &CompareWindow::on_actionFingers_triggered },
        { m_actionGraphs, &CompareWindow::on_actionGraphs_triggered },
        { m_actionNeurodynamic, &CompareWindow::on_actionNeurodynamic_triggered },
    };
    for (const auto &entry : tabSlots)
        connect(entry.first, &QAction::triggered, this, entry.second);

    // The group's order decides which tab opens first.
    m_tabActionGroup = new QActionGroup(this);
    // Only one tab action is checked at a time. The group's order differs from the bar's: Doshas
    // and Enneagram come last here, but fifth and sixth in compareTabs.
    m_tabActionGroup->setExclusive(true);
    for (QAction *action :
         { m_actionLifestyle, m_actionCompare, m_actionEnergyField, m_actionChakras,
           m_actionAnalysis, m_actionDiagramS, m_actionDiagramJ, m_actionBalance, m_actionFingers,
           m_actionGraphs, m_actionNeurodynamic, m_actionDoshas, m_actionEnneagram })
        m_tabActionGroup->addAction(action);
    return field;
}

// The one-finger page: sector and parameter boxes and an Analysis toggle above a splitter.
// setupViews finds the splitter by name and puts the statistics plot and its legend into it.
QWidget *CompareWindow::buildOfPage()
{
    QWidget *of = comparePage(QStringLiteral("OfPage"), m_typePages, 4, 0);
    auto *options = new QWidget(of);
    options->setObjectName(QStringLiteral("StatOptionsContainerWidget"));
    auto *optionsLayout = formLayout<QHBoxLayout>(options, QStringLiteral("horizontalLayout_4"), 4);
    m_ofSectorCombo = new QComboBox(options);
    m_ofSectorCombo->setObjectName(QStringLiteral("OfStatSectorCombo"));
    m_ofParamCombo = new QComboBox(options);
    m_ofParamCombo->setObjectName(QStringLiteral("OfStatParamCombo"));
    m_ofAnalysisButton = new QToolButton(options);
    m_ofAnalysisButton->setObjectName(QStringLiteral("OfStatAnalysisButton"));
    m_ofAnalysisButton->setText(tr("Analysis"));
    m_ofAnalysisButton->setCheckable(true);
    m_ofAnalysisButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_ofAnalysisButton->setProperty("class", QStringLiteral("btn-success"));
    optionsLayout->addWidget(m_ofSectorCombo);
    optionsLayout->addWidget(m_ofParamCombo);
    optionsLayout->addWidget(m_ofAnalysisButton);
    optionsLayout->addStretch();
    of->layout()->addWidget(options);
    comparePageSplitter(QStringLiteral("ofSplitter"), of);
    return of;
}

void CompareWindow::setupViews()
{
    setupEnvironmentViews();
    setupFullScanViews();

    // Stress test bars on the stress analysis page. The full-scan analysis tab gets its own bar
    // container below.
    m_stressBars = createSEBContainer(m_analysisPage, true);
    // A stress test shows only its stress and energy bars.
    for (int bar = 2; bar <= 4; ++bar)
        m_stressBars->setBarVisible(bar, false);
    m_analysisBars = createSEBContainer(m_enAnalysisPage, true);

    m_ofStatPlot = new QPlotWidget(tr("Statistics"), this);
    m_ofStatPlot->setObjectName(QStringLiteral("ofStatPlot"));
    m_ofStatPlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ofStatPlot->setLegendVisible(false);
    m_ofStatPlot->setTitleVisible(true);
    auto *valueAxis = new QPlotNumericAxis(QString(), 0, 10, 11, 0, 2, false);
    valueAxis->setGridVisible(true);
    valueAxis->setLabelsVisible(true);
    m_ofStatPlot->setYAxis(valueAxis);
    // Positions along the bottom have grid lines but no labels.
    auto *positionAxis = new QPlotSymbolicAxis(QString(), QStringList());
    positionAxis->setGridVisible(true);
    positionAxis->setLabelsVisible(false);
    m_ofStatPlot->setXAxis(positionAxis);
    auto *ofSplitter = m_ofPage->findChild<QSplitter *>(QStringLiteral("ofSplitter"));
    ofSplitter->addWidget(m_ofStatPlot);
    ofSplitter->addWidget(createLegendPanel(&m_ofLegend));
    // The plot and the legend start at a 5:1 width ratio. QSplitter spreads any other total width
    // by these weights, so a 600-pixel splitter gives 500 and 100.
    ofSplitter->setSizes({ 1000, 200 });
    setupSplitter(ofSplitter);
    // Only the parameter box is filled here, and before its signal is connected, so filling it
    // does not call ofStatComboSelected. Afterwards, any index change in either box does.
    m_ofParamCombo->clear();
    m_ofParamCombo->addItems(FingerPropertyList::instance()->propertyNames());
    for (QComboBox *combo : { m_ofSectorCombo, m_ofParamCombo })
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CompareWindow::ofStatComboSelected);

    m_neuroReport = new NeuroReport(this);
    m_doshasWidget = createDoshasWidget(m_doshasPage, true);
    m_doshasWidget->setShowIcons(false);
    m_lifestyleWidget = createLifestyleCompareWidget(m_lifestylePage, true);
    m_enneagramWidget = createRadarDiagramWidget(m_enneagramPage, true);
    connect(m_enneagramWidget, &RadarDiagramWidget::clicked, this,
            &CompareWindow::clickedOnEnneagram);

    // Fully opaque white cover with grey text and the balance icon, hidden until a load shows it.
    // While m_loading is set, the Back button is ignored.
    m_loadingCover = new OverlayWidget(this);
    m_loadingCover->setObjectName(QStringLiteral("loadingCover"));
    m_loadingCover->setAlpha(255);
    m_loadingCover->setBgColor(QColor(QStringLiteral("#ffffff")));
    m_loadingCover->setTextColor(QColor(QStringLiteral("#555555")));
    m_loadingCover->setIcon(IconCache::icon(QStringLiteral(":/images/icons/scale-balance.svg")));
    m_loadingCover->setIconSize(QSize(128, 128));
    m_loadingCover->hide();
}

// Fills the three environment sub-pages: the plot window with its legend, a grid of bar chart
// groups with one group per plot, and the cloud view, each in a splitter beside its own legend.
void CompareWindow::setupEnvironmentViews()
{
    m_envPlotView = new MonWindow(nullptr, this, { 0, 1 });
    m_envPlotView->setObjectName(QStringLiteral("envPlotView"));
    QToolBar *bar = m_envPlotView->toolBar();
    // Finds a bar action by object name, or null.
    auto barAction = [bar](const char *name) -> QAction * {
        for (QAction *action : bar->actions())
            if (action->objectName() == QLatin1String(name))
                return action;
        return nullptr;
    };
    QAction *zoomIn = barAction("actionZoomIn");
    QAction *print = barAction("actionPrint");
    QAction *analysis = barAction("actionAnalysis");
    QAction *cut = barAction("actionCut");
    // All changes to the bar depend on the zoom-in action being present. Actions before it are
    // hidden. Print is moved to just before it and shows its text. Analysis is shown after a
    // separator, and Cut is shown.
    if (zoomIn) {
        for (QAction *action : bar->actions()) {
            if (action == zoomIn)
                break;
            action->setVisible(false);
        }
        if (print) {
            print->setEnabled(true);
            // Removing the action and inserting it again moves it on the bar.
            bar->removeAction(print);
            bar->insertAction(zoomIn, print);
            if (QToolButton *button = toolButtonForAction(print))
                button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        if (analysis) {
            analysis->setEnabled(true);
            analysis->setVisible(true);
            bar->insertSeparator(analysis);
        }
        bar->insertSeparator(zoomIn);
        if (cut)
            cut->setVisible(true);
    }
    // createLegendPanel stores its legend in the field passed, and the plot widget is then told to
    // use that legend.
    auto *plotsSplitter = new QSplitter(Qt::Horizontal, this);
    plotsSplitter->addWidget(m_envPlotView);
    plotsSplitter->addWidget(createLegendPanel(&m_envPlotLegend));
    setupSplitter(plotsSplitter);
    m_envPages->widget(0)->layout()->addWidget(plotsSplitter);
    MultiPlotWidget *plots = m_envPlotView->plotWidget();
    plots->setLegendWidget(m_envPlotLegend);

    QWidget *chartsLegendPanel = createLegendPanel(&m_envChartsLegend);
    m_envChartsWidget = new QWidget;
    auto *grid = new QGridLayout(m_envChartsWidget);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    // One group per plot of the plot window, titled with the plot's title. All groups share the
    // charts legend.
    for (int i = 0; i < plots->plotCount(); ++i)
        createEnvironmentChartGroup(plots->plotAt(i)->title, m_envChartsLegend, grid, i);
    auto *chartsSplitter = new QSplitter(Qt::Horizontal, this);
    chartsSplitter->addWidget(m_envChartsWidget);
    chartsSplitter->addWidget(chartsLegendPanel);
    chartsSplitter->setSizes({ 1000, 200 });
    setupSplitter(chartsSplitter);
    m_envPages->widget(1)->layout()->addWidget(chartsSplitter);

    m_cloudWidget = new EnvironmentCloudWidget(this);
    auto *cloudSplitter = new QSplitter(Qt::Horizontal, this);
    cloudSplitter->addWidget(m_cloudWidget);
    cloudSplitter->addWidget(createLegendPanel(&m_cloudLegend));
    cloudSplitter->setSizes({ 1000, 200 });
    setupSplitter(cloudSplitter);
    m_cloudWidget->setLegendWidget(m_cloudLegend);
    m_envPages->widget(2)->layout()->addWidget(cloudSplitter);
    // The environment type opens on its plots.
    m_envPages->setCurrentIndex(0);
}

// Three bar charts titled Min, Max and Mid side by side under the group's title. Groups are placed
// three to a row: index 4 goes to row 1, column 1. Each group is appended to m_envChartGroups, so
// its position there matches the plot index.
void CompareWindow::createEnvironmentChartGroup(const QString &title, LegendWidget *legend,
                                                QGridLayout *grid, int index)
{
    QVector<BarChartWidget *> group;
    auto *charts = new QHBoxLayout;
    charts->setContentsMargins(0, 0, 0, 0);
    charts->setSpacing(4);
    for (const QString &caption : { tr("Min"), tr("Max"), tr("Mid") }) {
        auto *chart = new BarChartWidget;
        chart->setTitle(caption);
        chart->setLegendWidget(legend);
        chart->setPrecision(1);
        chart->setFrameShape(QFrame::StyledPanel);
        chart->setFrameShadow(QFrame::Plain);
        charts->addWidget(chart);
        group.append(chart);
    }
    auto *label = new SimpleLabel;
    label->setText(title);
    QFont font = label->font();
    font.setPointSize(10);
    label->setFont(font);
    label->setMinimumHeight(QFontMetrics(font).height());
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Stretch factors of 1 and 100 leave the title little more than its minimum height and give
    // the rest to the charts.
    column->addWidget(label, 1);
    column->addLayout(charts, 100);
    grid->addLayout(column, index / 3, index % 3);
    m_envChartGroups.append(group);
}

void CompareWindow::setupFullScanViews()
{
    // The "efield_sectors" option decides both whether the aura widget gets sectors and whether
    // hovering selects them.
    const bool sectors = compareViewOption("efield_sectors");
    m_auraWidget = createAuraWidget(m_auraPage, true, sectors, &m_auraDetails);
    m_auraWidget->setShowImage(false);
    m_auraWidget->setHoverSelection(sectors);
    m_auraWidget->setPaletteMode(ImagePaletteOptions(2));
    connect(m_auraWidget, &AuraWidget::currentSelectionChanged, this,
            &CompareWindow::currentAuraSelectionChanged);
    connect(m_auraWidget, &AuraWidget::clickedOnSector, this, &CompareWindow::clickedOnAuraSector);
    // createAuraWidget may leave the details pointer null, so it is checked.
    if (m_auraDetails)
        m_auraDetails->clear();

    m_fieldProjections = new CompareFieldsWidget(this);
    m_comparePage->layout()->addWidget(m_fieldProjections);

    m_chakraWidget =
        createChakraWidget(m_chakraPage, true, compareViewOption("chakras_description"));
    m_chakraWidget->setShowAlignment(true);
    // Both buttons float on the chakra widget at fixed positions, 17 pixels down, outside any
    // layout. Nervous centers is placed from the Colored view button's width at this point.
    m_coloredViewButton = new QToolButton(m_chakraWidget);
    m_coloredViewButton->setObjectName(QStringLiteral("coloredViewButton"));
    m_coloredViewButton->setText(tr("Colored view"));
    m_coloredViewButton->setCheckable(true);
    m_coloredViewButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_coloredViewButton->move(2, 17);
    m_nervousCentersButton = new QToolButton(m_chakraWidget);
    m_nervousCentersButton->setObjectName(QStringLiteral("nervousCentersButton"));
    m_nervousCentersButton->setText(tr("Nervous centers"));
    m_nervousCentersButton->setCheckable(true);
    m_nervousCentersButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_nervousCentersButton->move(m_coloredViewButton->width() - 1, 17);
    connect(m_coloredViewButton, &QToolButton::clicked, this,
            [this](bool checked) { m_chakraWidget->setSimpleView(!checked); });
    connect(m_nervousCentersButton, &QToolButton::clicked, this, [this](bool checked) {
        m_chakraWidget->setOnlyCenters(checked);
        // Switching to nervous centers also changes the tab text, the alignment chart title and
        // the plot's names.
        updateChakraCaptions();
    });

    m_energyBalancePlot = new EnergyBalancePlot(this);
    m_energyBalancePlot->setLegendVisible(false);
    m_energyBalancePlot->setValuesVisible(true);
    m_energyBalancePlot->setOrganLabelsForced(true);
    m_energyBalancePlot->setTitle(QCoreApplication::translate("common", "Energy")
                                  + QStringLiteral(", ") + energyUnitText(false));
    m_energyBalancePlot->setXAxisTitle(QString());
    m_energyBalancePlot->setYAxisTitle(QString());
    m_energyBalancePlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The page's layout is the QVBoxLayout made by comparePage, which is a QBoxLayout.
    auto *chakraLayout = static_cast<QBoxLayout *>(m_chakraPage->layout());
    chakraLayout->addWidget(m_energyBalancePlot);
    // The page's first item and the plot share its height 5:3; an 800-pixel page gives roughly 500
    // and 300.
    chakraLayout->setStretch(0, 5);
    chakraLayout->setStretch(1, 3);

    // The area diagram serves the Diagram_S tab and the energy diagram serves Diagram_J.
    m_areaDiagram = createDiagramWidget(false, m_diagramPage, true, 0);
    m_energyDiagram = createDiagramWidget(true, m_diagramIPage, true, 0);
    m_energyReserveLabel = new QLabel(this);
    m_energyReserveLabel->setObjectName(QStringLiteral("energyReserveLabel"));
    m_energyReserveLabel->setAlignment(Qt::AlignCenter);
    m_energyReserveLabel->setProperty("class", QStringLiteral("subtitle"));
    // For each diagram, the widgets to stack in one column: the diagram, then the energy reserve
    // label for the energy diagram, then its legend label.
    const QList<QPair<DiagramWidget *, QList<QWidget *>>> diagrams = {
        { m_areaDiagram, { m_areaDiagram, m_diagramLegendLabel } },
        { m_energyDiagram, { m_energyDiagram, m_energyReserveLabel, m_diagramILegendLabel } },
    };
    for (const auto &diagram : diagrams) {
        connect(diagram.first, &DiagramWidget::clickOnDiagram, this,
                &CompareWindow::onClickOnDiagram);
        QSplitter *splitter = nullptr;
        // Walks up from the diagram to the nearest QSplitter. If there is none, the diagram and
        // its labels stay where they are.
        for (QWidget *parent = diagram.first->parentWidget(); parent && !splitter;
             parent = parent->parentWidget())
            splitter = qobject_cast<QSplitter *>(parent);
        if (!splitter)
            continue;
        auto *container = new QWidget;
        container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *column = new QVBoxLayout(container);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // The column goes first in the splitter, and adding the widgets moves them into it, with
        // the legend label last.
        splitter->insertWidget(0, container);
        for (QWidget *widget : diagram.second)
            column->addWidget(widget);
        container->show();
        splitter->setSizes({ 1000, 200 });
    }
    connect(m_energyDiagram->legendWidget(), &LegendWidget::currentRowChanged, this,
            &CompareWindow::currentDiagramILegendRowChanged);

    auto *balanceSplitter =
        m_balancePage->findChild<QSplitter *>(QStringLiteral("BalanceSplitter"));
    m_balanceWidget = new BalanceWidget(this);
    balanceSplitter->addWidget(m_balanceWidget);
    balanceSplitter->addWidget(createLegendPanel(&m_balanceLegend));
    connect(m_balanceLegend, &LegendWidget::currentRowChanged, this,
            &CompareWindow::currentBalanceLegendRowChanged);
    balanceSplitter->setSizes({ 1000, 200 });
    setupSplitter(balanceSplitter);

    // Ten fingers, numbered 0 to 9. Each has a ViewFingerWindow in its own tab with 9-pixel
    // margins, so the tab index, the finger number and the position in m_fingerViews match.
    for (int finger = 0; finger < 10; ++finger) {
        const QString name = FingerType::fingerName(finger);
        auto *view = new ViewFingerWindow(this);
        view->setWindowTitle(name);
        m_fingerViews.append(view);
        auto *holder = new QWidget;
        auto *holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(9, 9, 9, 9);
        holderLayout->addWidget(view);
        m_fingersTab->addTab(holder, name);
    }
    auto *fingersSplitter =
        m_fingersPage->findChild<QSplitter *>(QStringLiteral("FingersPageSplitter"));
    fingersSplitter->addWidget(createLegendPanel(&m_fingersLegend));
    connect(m_fingersLegend, &LegendWidget::currentRowChanged, this,
            &CompareWindow::currentFingersLegendRowChanged);
    fingersSplitter->setSizes({ 1000, 200 });
    setupSplitter(fingersSplitter);

    m_leftEnergyChart = new BarChartWidget(this);
    m_frontEnergyChart = new BarChartWidget(this);
    m_rightEnergyChart = new BarChartWidget(this);
    m_chakraAlignmentChart = new BarChartWidget(this);
    const QList<QPair<BarChartWidget *, QString>> charts = {
        { m_leftEnergyChart, tr("Left energy") },
        { m_frontEnergyChart, tr("Front energy") },
        { m_rightEnergyChart, tr("Right energy") },
        { m_chakraAlignmentChart, tr("Chakras alignment") },
    };
    auto *graphsSplitter =
        m_graphsPage->findChild<QSplitter *>(QStringLiteral("GraphsPageSplitter"));
    graphsSplitter->addWidget(createLegendPanel(&m_graphsLegend));
    // The four charts fill row 0 of the graphs grid in list order and share one legend. Each shows
    // values to two decimals, includes zero and uses no rounded range. applyAccountOptions sets
    // which of them are visible.
    for (int column = 0; column < charts.size(); ++column) {
        BarChartWidget *chart = charts.at(column).first;
        chart->setTitle(charts.at(column).second);
        chart->setPrecision(2);
        chart->setNiceRange(false);
        chart->setIncludeZero(true);
        chart->setFrameShape(QFrame::StyledPanel);
        chart->setFrameShadow(QFrame::Plain);
        chart->setLegendWidget(m_graphsLegend);
        m_graphsGrid->addWidget(chart, 0, column);
    }
    graphsSplitter->setSizes({ 1000, 200 });
    setupSplitter(graphsSplitter);
}

void CompareWindow::applyAccountOptions()
{
    const bool efield = compareViewOption("efield");
    const bool chakras = compareViewOption("chakras");
    // A removed tab only leaves the bar; it stays in the group.
    for (QAction *action : m_fieldToolBar->actions())
        if (!accountShowsCompareTab(action->property("key").toString()))
            m_fieldToolBar->removeAction(action);

    const QString analysisName = compareTabText(compareTab("analysis"), false);
    m_actionAnalysis->setText(analysisName);
    m_actionAnalysis->setToolTip(analysisName);

    // The Export button shows the export action and is visible only with the "export_to_csv"
    // option.
    m_saveAsCsvButton->setDefaultAction(m_actionExport);
    m_actionExport->setVisible(compareViewOption("export_to_csv"));
    m_saveAsCsvButton->setVisible(m_actionExport->isVisible());

    // The Parameters menu always has Print, and has Export after a separator only when export is
    // allowed. Its action goes after every tab on the bar.
    auto *menu = new QMenu(this);
    menu->addAction(m_actionPrintParameters);
    if (m_actionExport->isVisible()) {
        menu->addSeparator();
        menu->addAction(m_actionExport);
    }
    m_parametersMenuAction = new MenuButtonAction(
        this, menu, IconCache::icon(QStringLiteral(":/images/icons/printer.svg")),
        tr("Parameters"));
    m_parametersMenuAction->setObjectName(QStringLiteral("parametersMenuAction"));
    m_fieldToolBar->addAction(m_parametersMenuAction);
    m_fieldToolBar->setIconSize(toolBarIconSize());
    updateToolBarBorders(m_fieldToolBar, true);

    // Each of the three energy charts needs "efield", and the alignment chart needs "chakras".
    m_leftEnergyChart->setVisible(efield);
    m_frontEnergyChart->setVisible(efield);
    m_rightEnergyChart->setVisible(efield);
    m_chakraAlignmentChart->setVisible(chakras);
}

QList<ToolBarTabInfo> CompareWindow::tabList() const
{
    QList<ToolBarTabInfo> tabs;
    // Tabs in the bar's current order. Actions without a key, such as the Parameters menu, are
    // skipped.
    for (QAction *action : TabStripKeeper::tabOrder(m_fieldToolBar)) {
        const QString key = action->property("key").toString();
        if (!key.isEmpty())
            tabs.append({ key, action->icon(), action->text() });
    }
    return tabs;
}

// Needs no window: it builds the list from the table in table order, keeps the tabs the account
// allows, and names the chakra tab as nervousCenters asks.
QList<ToolBarTabInfo> CompareWindow::availableTabs(bool nervousCenters)
{
    QList<ToolBarTabInfo> tabs;
    for (const CompareTab &tab : compareTabs)
        if (accountShowsCompareTab(QLatin1String(tab.key)))
            tabs.append({ QLatin1String(tab.key), IconCache::icon(compareTabIcon(tab)),
                          compareTabText(tab, nervousCenters) });
    return tabs;
}

void CompareWindow::applyTabSettings()
{
    ItemOrderEntries entries;
    // The saved pairs from "viewCompare/tabs" become order entries, which applyActionOrder applies
    // to the bar. The group then activates its first visible action in the group's own order.
    for (const auto &pair : AppConfig::instance()->pairList(QStringLiteral("viewCompare/tabs")))
        entries.append({ pair.first, pair.second });
    applyActionOrder(m_fieldToolBar, entries);
    activateFirstVisibleAction(m_tabActionGroup->actions(), true);
    updateToolBarBorders(m_fieldToolBar, true);
}

void CompareWindow::reloadChakraSettings()
{
    m_chakraWidget->loadSettings(QStringLiteral("chakrawidget"));
    m_chakraWidget->update();
    // The buttons follow the loaded settings. Colored view is checked when simple view is off, and
    // Nervous centers when only centers are shown.
    m_coloredViewButton->setChecked(!m_chakraWidget->simpleView());
    m_nervousCentersButton->setChecked(m_chakraWidget->onlyCenters());
    updateChakraCaptions();
}

void CompareWindow::updateChakraCaptions()
{
    // Every chakra caption follows this one flag: the tab text and tooltip, the alignment chart's
    // title and the organ names of the energy balance plot.
    const bool centers = m_chakraWidget->onlyCenters();
    m_actionChakras->setText(compareTabText(compareTab("chakras"), centers));
    m_chakraAlignmentChart->setTitle(centers ? tr("Nervous centers alignment")
                                             : tr("Chakras alignment"));
    QStringList names;
    for (const ChakraInfo *info : ChakraInformation::instance()->chakras())
        names.append(centers ? info->nameCenter() : info->name());
    m_energyBalancePlot->setOrganNames(names);
    // The names change length when switching, so the plot lays itself out again.
    m_energyBalancePlot->invalidateLayout();
    m_actionChakras->setToolTip(m_actionChakras->text());
}

void CompareWindow::on_ReturnButton_clicked()
{
    // Back is ignored while a comparison is loading.
    if (m_loading)
        return;
    emit backClicked();
}

void CompareWindow::showFieldPage(QWidget *fieldPage, QWidget *focus)
{
    m_fieldPages->setCurrentWidget(fieldPage);
    // A null focus leaves the keys where they are. The compare and neurodynamic tabs pass null.
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void CompareWindow::on_actionLifestyle_triggered()
{
    // The first legend found under the lifestyle widget takes the keys, if there is one.
    showFieldPage(m_lifestylePage, m_lifestyleWidget->findChild<LegendWidget *>());
}
void CompareWindow::on_actionCompare_triggered()
{
    showFieldPage(m_comparePage, nullptr);
}
void CompareWindow::on_actionEnergy_field_triggered()
{
    showFieldPage(m_auraPage, m_auraWidget->legendWidget());
}
void CompareWindow::on_actionChakras_triggered()
{
    showFieldPage(m_chakraPage, m_chakraWidget->legendWidget());
}
void CompareWindow::on_actionDoshas_triggered()
{
    // The first legend found anywhere on the doshas page takes the keys.
    showFieldPage(m_doshasPage, m_doshasPage->findChild<LegendWidget *>());
}
void CompareWindow::on_actionEnneagram_triggered()
{
    showFieldPage(m_enneagramPage, m_enneagramWidget->legendWidget());
}
void CompareWindow::on_actionAnalysis_triggered()
{
    showFieldPage(m_enAnalysisPage, m_analysisBars->legendWidget());
}
void CompareWindow::on_actionBalance_triggered()
{
    showFieldPage(m_balancePage, m_balanceLegend);
}
void CompareWindow::on_actionDiagram_J_triggered()
{
    // Diagram_J shows the energy diagram's page, DiagramIPage.
    showFieldPage(m_diagramIPage, m_energyDiagram->legendWidget());
}
void CompareWindow::on_actionDiagram_S_triggered()
{
    // Diagram_S shows the area diagram's page, DiagramPage.
    showFieldPage(m_diagramPage, m_areaDiagram->legendWidget());
}
void CompareWindow::on_actionFingers_triggered()
{
    showFieldPage(m_fingersPage, m_fingersLegend);
}
void CompareWindow::on_actionGraphs_triggered()
{
    showFieldPage(m_graphsPage, m_graphsLegend);
}
void CompareWindow::on_actionNeurodynamic_triggered()
{
    showFieldPage(m_neurodynamicPage, nullptr);
}

void CompareWindow::setEnvironmentSubPage(int index)
{
    // The index must lie in 0 to 2, matching the sub-pages, buttons and legends in the same order.
    m_envPages->setCurrentIndex(index);
    const QList<QToolButton *> buttons = { m_enPlotsButton, m_enChartsButton, m_enCloudButton };
    const QList<LegendWidget *> legends = { m_envPlotLegend, m_envChartsLegend, m_cloudLegend };
    legends.at(index)->setFocus(Qt::OtherFocusReason);
    // Setting every button after the click keeps exactly one checked. A click on the already
    // checked button unchecks it, and this checks it again.
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setChecked(i == index);
}

void CompareWindow::on_EnPlotsButton_clicked()
{
    setEnvironmentSubPage(0);
}
void CompareWindow::on_EnChartsButton_clicked()
{
    setEnvironmentSubPage(1);
}
void CompareWindow::on_EnCloudButton_clicked()
{
    setEnvironmentSubPage(2);
}
