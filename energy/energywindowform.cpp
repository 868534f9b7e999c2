/*
 * Builds the energy window's whole interface in code: a toolbar of actions above a stack of
 * eighteen pages, each page with a header of title and icon buttons and a body of its own. setupUi
 * creates every object, names it, gives it a style-sheet class and records each translatable text
 * in m_texts through translate. retranslateUi then walks m_texts and applies the translated
 * strings, so any text that must follow a language change has to be registered through translate.
 * Helpers in the anonymous namespace and lambdas inside setupUi share the repeated construction
 * steps. setupUi must run before retranslateUi, because retranslateUi dereferences widgets that
 * setupUi created.
 */
#include "energywindowform.h"

#include "core/iconcache.h"
#include "widgets/flowlayout.h"
#include "widgets/guihelpers.h"
#include "widgets/tabstripkeeper.h"
#include "widgets/shownpagestack.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The zone legend under several pages: a colour cell and the name of each zone.
const char *const zoneLegend = QT_TRANSLATE_NOOP(
    "EnergyWindow",
    "<table align=\"center\" border=\"0\"><tr>"
    "<td width=\"15\" bgcolor=\"#e6859f\">&nbsp;</td><td>Low</td><td>&nbsp;&nbsp;</td>"
    "<td width=\"15\" bgcolor=\"#f0ba8a\">&nbsp;</td><td nowrap>Lowered</td><td>&nbsp;&nbsp;</td>"
    "<td width=\"15\" bgcolor=\"#b3d79c\">&nbsp;</td><td>Optimal</td><td>&nbsp;&nbsp;</td>"
    "<td width=\"15\" bgcolor=\"#fbf9d2\">&nbsp;</td><td>Increased</td><td>&nbsp;&nbsp;</td>"
    "<td width=\"15\" bgcolor=\"#fcf5a5\">&nbsp;</td><td>High</td></tr></table>");

// What the form's value labels read until an experiment fills them.
const char *const designText = "TextLabel";

// Builds a Qt resource path (the leading colon selects compiled-in resources) from a bare file
// name and hands it to IconCache::icon. For example, "printer.svg" becomes
// ":/images/icons/printer.svg".
QIcon formIcon(const char *file)
{
    return IconCache::icon(QStringLiteral(":/images/icons/") + QLatin1String(file));
}

// Sets the object name and returns the same pointer with its own type, so creating, naming and
// assigning fit one expression. The names matter beyond debugging: QMetaObject::connectSlotsByName
// at the end of setupUi matches slots named on_<objectName>_<signal> against them. Renaming an
// object here therefore detaches any such slot without a compile error.
template<typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// Stores the style class as the dynamic property "class", which style sheets can match with
// attribute selectors such as [class="largetitle"]. A value may carry several space-separated
// classes, as "btn-info btn_big" does for the Summary report button.
void setClass(QWidget *widget, const char *styleClass)
{
    widget->setProperty("class", QLatin1String(styleClass));
}

// Every page body in setupUi starts from this layout. It has 8-pixel left, right and bottom
// margins, a 4-pixel top margin and 4 pixels between items.
QVBoxLayout *pageLayout(QWidget *page, const char *name)
{
    auto *layout = named(new QVBoxLayout(page), name);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    return layout;
}

// For layouts nested in another layout or a container: zero margins, so nested content lines up
// with the page's own margins. Spacing is 4 unless the caller passes another value, such as the 0
// used for the window's root layout and for the description panels. An empty name leaves the
// object name empty.
template<typename Layout>
Layout *nestedLayout(Layout *layout, const char *name, int spacing = 4)
{
    named(layout, name);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Labels that code fills later start with the untranslated placeholder. They are never registered
// through translate, so retranslateUi cannot overwrite values written into them.
QLabel *designTextLabel(QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(parent), name);
    label->setText(QLatin1String(designText));
    return label;
}

} // namespace

// Only records the entry; nothing appears until retranslateUi runs. source is kept as a raw
// pointer and read again on every retranslation, so it must point to storage that lives as long as
// the form. The string literals and zoneLegend passed in setupUi meet that rule. Registering one
// object twice with the same kind keeps both entries, and the later one wins because retranslateUi
// applies them in order.
void EnergyWindowForm::translate(QObject *object, TextKind kind, const char *source)
{
    m_texts.append({ object, kind, source });
}

void EnergyWindowForm::setupUi(QWidget *window)
{
    // A name the caller already set is kept; only an unnamed window gets the form's default name.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("EnergyWindow"));
    window->resize(1171, 543);
    // Clearing first means a repeated setupUi does not keep entries that point at objects from an
    // earlier build, which retranslateUi would otherwise dereference.
    m_texts.clear();

    // Actions, in the order of creation.
    auto action = [&](QAction **member, const char *name, const char *text, bool toolTip,
                      const char *icon, bool checkable) {
        *member = named(new QAction(window), name);
        (*member)->setCheckable(checkable);
        (*member)->setIcon(formIcon(icon));
        // Each action registers its text, and when toolTip is true the same source again as its
        // tooltip, so both follow a language change. actionConclusions and actionDoshas pass
        // false, so their tooltip falls back to QAction's default, which is derived from the text.
        translate(*member, Text, text);
        if (toolTip)
            translate(*member, ToolTip, text);
    };
    // The order of creation here does not decide the toolbar order; the loop near the end of
    // setupUi adds the actions in an order of its own.
    action(&actionFingers, "actionFingers", QT_TRANSLATE_NOOP("EnergyWindow", "Fingers"), true,
           "one_finger.svg", true);
    action(&actionEnergy_field, "actionEnergy_field",
           QT_TRANSLATE_NOOP("EnergyWindow", "Energy field"), true, "aura.svg", true);
    action(&actionChakras, "actionChakras", QT_TRANSLATE_NOOP("EnergyWindow", "Chakras"), true,
           "chakras.svg", true);
    action(&actionBalance, "actionBalance", QT_TRANSLATE_NOOP("EnergyWindow", "Balance"), true,
           "balance.svg", true);
    action(&actionAnalysis, "actionAnalysis", QT_TRANSLATE_NOOP("EnergyWindow", "Analysis"), true,
           "analysis.svg", true);
    action(&actionDiagram, "actionDiagram", QT_TRANSLATE_NOOP("EnergyWindow", "Diagrams"), true,
           "diagram.svg", true);
    action(&actionExportParameters, "actionExportParameters",
           QT_TRANSLATE_NOOP("EnergyWindow", "Export"), true, "file-delimited.svg", false);
    action(&actionConclusions, "actionConclusions", QT_TRANSLATE_NOOP("EnergyWindow", "Report"),
           false, "printer.svg", false);
    action(&actionScreening, "actionScreening", QT_TRANSLATE_NOOP("EnergyWindow", "Organs energy"),
           true, "organs_energy.svg", true);
    action(&actionYinYang, "actionYinYang", QT_TRANSLATE_NOOP("EnergyWindow", "Yin Yang"), true,
           "yin-yang.svg", true);
    action(&actionBiorhythms, "actionBiorhythms", QT_TRANSLATE_NOOP("EnergyWindow", "Biorhythms"),
           true, "biorthythms.svg", true);
    action(&actionProducts, "actionProducts", QT_TRANSLATE_NOOP("EnergyWindow", "Products"), true,
           "cart.svg", true);
    action(&actionVertebras, "actionVertebras", QT_TRANSLATE_NOOP("EnergyWindow", "Vertebrae"),
           true, "vertebra.svg", true);
    // The six palette actions share texts and icons with the palette buttons built by paletteRow,
    // but they are separate objects. setupUi neither links them to those buttons nor puts them on
    // the toolbar.
    action(&actionShowOriginalImage, "actionShowOriginalImage",
           QT_TRANSLATE_NOOP("EnergyWindow", "Show original image"), true, "one_finger_bw.svg",
           true);
    action(&actionShowOldPalette, "actionShowOldPalette",
           QT_TRANSLATE_NOOP("EnergyWindow", "Energy palette"), true, "one_finger.svg", true);
    action(&actionShowNewPalette, "actionShowNewPalette",
           QT_TRANSLATE_NOOP("EnergyWindow", "Contrast palette"), true, "one_finger_newp.svg",
           true);
    action(&actionShowOriginalImageAura, "actionShowOriginalImageAura",
           QT_TRANSLATE_NOOP("EnergyWindow", "Show original image"), true, "one_finger_bw.svg",
           true);
    action(&actionShowOldPaletteAura, "actionShowOldPaletteAura",
           QT_TRANSLATE_NOOP("EnergyWindow", "Energy palette"), true, "one_finger.svg", true);
    action(&actionShowNewPaletteAura, "actionShowNewPaletteAura",
           QT_TRANSLATE_NOOP("EnergyWindow", "Contrast palette"), true, "one_finger_newp.svg",
           true);
    action(&actionDoshas, "actionDoshas", QT_TRANSLATE_NOOP("EnergyWindow", "Doshas"), false,
           "ayurveda.svg", true);
    action(&actionTeeth, "actionTeeth", QT_TRANSLATE_NOOP("EnergyWindow", "Teeth"), true,
           "teeth.svg", true);
    action(&actionLifestyle, "actionLifestyle", QT_TRANSLATE_NOOP("EnergyWindow", "Lifestyle"),
           true, "lifestyle.svg", true);
    action(&actionEnneagram, "actionEnneagram", QT_TRANSLATE_NOOP("EnergyWindow", "Enneagram"),
           true, "enneagram.svg", true);
    // The nutrition products of the finger sectors out of balance, beside the products the web
    // service recommends: a name of its own, so that the two are told apart in the strip, its
    // menu and the tab settings.
    action(&actionProducts2, "actionProducts2",
           QT_TRANSLATE_NOOP("EnergyWindow", "Nutrition products"), true, "cart.svg", true);
    action(&actionSummary, "actionSummary", QT_TRANSLATE_NOOP("EnergyWindow", "Summary"), true,
           "summary.svg", true);
    // Gives each tab action a "key" property that other code can read back. actionSummary,
    // actionConclusions, actionExportParameters and the six palette actions get none. A reader of
    // the property sees exactly these strings, spelling included.
    const QPair<QAction *, const char *> keys[] = {
        { actionFingers, "fingers" },     { actionEnergy_field, "fullscan" },
        { actionChakras, "chakras" },     { actionYinYang, "yinyang" },
        { actionDoshas, "doshas" },       { actionTeeth, "teeth" },
        { actionLifestyle, "lifestyle" }, { actionEnneagram, "enneagram" },
        { actionVertebras, "vertebras" }, { actionDiagram, "diagram" },
        { actionBalance, "balance" },     { actionAnalysis, "analysis" },
        { actionScreening, "screening" }, { actionBiorhythms, "biorhytms" },
        { actionProducts, "products" },   { actionProducts2, "products2" },
    };
    for (const auto &key : keys)
        key.first->setProperty("key", QLatin1String(key.second));
    // Only actionSummary carries the "first" property, set to true. On every other action,
    // property("first") returns an invalid QVariant.
    actionSummary->setProperty("first", true);

    // The window's root layout has no margins and no spacing, so the toolbar and the page area
    // meet edge to edge.
    verticalLayout = nestedLayout(new QVBoxLayout(window), "verticalLayout", 0);
    mainToolBar = named(new QToolBar(window), "mainToolBar");
    mainToolBar->setIconSize(QSize(16, 16));
    // Text beside 16-pixel icons lets each action read as a labelled tab in the strip styled by
    // the "tabtoolbar" class.
    mainToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mainToolBar->setFloatable(false);
    setClass(mainToolBar, "tabtoolbar");
    TabStripKeeper::keepCheckedTabShown(mainToolBar);
    verticalLayout->addWidget(mainToolBar);
    // A page wider or taller than the window leaves scrolls; each page asks only for its own room.
    stackedWidget = named(new ShownPageStack, "stackedWidget");
    setClass(stackedWidget, "tabarea");
    // The stack is not added directly: the widget that scrollablePage returns for it is what goes
    // into the root layout.
    stackedWidgetArea = scrollablePage(stackedWidget, window);
    verticalLayout->addWidget(stackedWidgetArea);

    // Common pieces of the pages.
    auto iconButton = [&](QWidget *parent, const char *name, const char *icon,
                          const char *toolTip) {
        // Shared icon-only button with a 24-pixel icon, placeholder text "..." and a tooltip
        // registered for translation. The text is not registered here, so it stays "..." unless a
        // caller registers a Text entry and changes the style, as the Summary report button does.
        auto *button = named(new QToolButton(parent), name);
        button->setText(QStringLiteral("..."));
        button->setIcon(formIcon(icon));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        translate(button, ToolTip, toolTip);
        return button;
    };
    // Every save button uses one icon and the "Save as picture" tooltip.
    auto saveButton = [&](QWidget *parent, const char *name) {
        return iconButton(parent, name, "image-outline.svg",
                          QT_TRANSLATE_NOOP("EnergyWindow", "Save as picture"));
    };
    // An info button differs from a save button only in its icon, its tooltip and the
    // "btn-danger-std" style class.
    auto infoButton = [&](QWidget *parent, const char *name) {
        QToolButton *button = iconButton(parent, name, "information_white.svg",
                                         QT_TRANSLATE_NOOP("EnergyWindow", "Information"));
        setClass(button, "btn-danger-std");
        return button;
    };
    // Title labels get the "largetitle" class and rich text only when asked. A null text skips
    // registration, as the product page titles do; retranslateUi clears those titles instead of
    // translating them.
    auto titleLabel = [&](QWidget *parent, const char *name, const char *text, bool rich) {
        auto *label = named(new QLabel(parent), name);
        setClass(label, "largetitle");
        if (rich)
            label->setTextFormat(Qt::RichText);
        if (text)
            translate(label, Text, text);
        return label;
    };
    // Every legend label shows the same zoneLegend table, centred. rich selects Qt::RichText
    // explicitly; otherwise the label keeps QLabel's default automatic format.
    auto legendLabel = [&](QWidget *parent, const char *name, bool rich) {
        auto *label = named(new QLabel(parent), name);
        if (rich)
            label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignCenter);
        translate(label, Text, zoneLegend);
        return label;
    };
    // The header grid: the title at the left, the buttons in a row at its right.
    auto header = [&](QBoxLayout *layout, const char *gridName, QLabel *title,
                      const QList<QWidget *> &buttons, QHBoxLayout **rowOut, const char *rowName) {
        // Column 0 gets a stretch of 20 while column 1 has none, so extra width goes to the title
        // and the button row stays packed at the right. The grid has no parent until addLayout
        // gives it one.
        auto *grid = named(new QGridLayout, gridName);
        grid->setSpacing(4);
        grid->setColumnStretch(0, 20);
        grid->addWidget(title, 0, 0);
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        // rowName and rowOut may each be null; the callers that keep the row also name it after
        // the member it is stored in.
        if (rowName)
            row->setObjectName(QLatin1String(rowName));
        for (QWidget *button : buttons)
            row->addWidget(button);
        grid->addLayout(row, 0, 1);
        layout->addLayout(grid);
        if (rowOut)
            *rowOut = row;
        return grid;
    };
    auto newPage = [&](QWidget **member, const char *name) {
        *member = named(new QWidget, name);
        // Pages enter the stack in the order newPage is called, which fixes their indices (the
        // numbers in the section comments). Inserting a page shifts the index of every page after
        // it. The new page has no parent until QStackedWidget::addWidget takes it.
        stackedWidget->addWidget(*member);
        return *member;
    };
    // A row of three palette buttons joined into one.
    auto paletteRow = [&](QWidget *container, QToolButton **original, QToolButton **old,
                          QToolButton **newer, const char *originalName, const char *oldName,
                          const char *newName) {
        // The row is installed directly on container with zero margins and zero spacing, so the
        // three buttons touch and their border classes can make them look like one control.
        auto *row = nestedLayout(new QHBoxLayout(container), "", 0);
        *original = iconButton(container, originalName, "one_finger_bw.svg",
                               QT_TRANSLATE_NOOP("EnergyWindow", "Show original image"));
        *old = iconButton(container, oldName, "one_finger.svg",
                          QT_TRANSLATE_NOOP("EnergyWindow", "Energy palette"));
        *newer = iconButton(container, newName, "one_finger_newp.svg",
                            QT_TRANSLATE_NOOP("EnergyWindow", "Contrast palette"));
        setClass(*original, "noright_border");
        setClass(*old, "noradius_border");
        setClass(*newer, "noleft_border");
        // All three buttons are checkable, but nothing here makes them mutually exclusive; no
        // one-at-a-time rule is set in this function.
        for (QToolButton *button : { *original, *old, *newer }) {
            button->setCheckable(true);
            row->addWidget(button);
        }
    };
    // Text-only buttons whose checkability is chosen per call. Toggles such as the chakra view
    // buttons pass true, while the Dynamic button passes false.
    auto textButton = [&](QWidget *parent, const char *name, const char *text, bool checkable) {
        auto *button = named(new QToolButton(parent), name);
        button->setCheckable(checkable);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        translate(button, Text, text);
        return button;
    };
    // Read-only text panes for descriptions written by code. The "panelwidget" class is shared
    // with the Yin-Yang list and the organs tree.
    auto panelText = [&](QWidget *parent, const char *name) {
        auto *text = named(new QTextEdit(parent), name);
        text->setReadOnly(true);
        setClass(text, "panelwidget");
        return text;
    };
    // Captions shown above those panels, registered for translation.
    auto panelLabel = [&](QWidget *parent, const char *name, const char *text) {
        auto *label = named(new QLabel(parent), name);
        setClass(label, "panellabel");
        translate(label, Text, text);
        return label;
    };

    // 0 Summary
    newPage(&SummaryTab, "SummaryTab");
    // The cards' texts run long: on a small screen the page scrolls rather than making the
    // window larger than the screen.
    auto *summaryBody = named(new QWidget, "SummaryBody");
    // The Summary page itself holds only the scroll wrapper, with zero margins. The real content,
    // with its pageLayout, goes on summaryBody.
    auto *summaryPageLayout = new QVBoxLayout(SummaryTab);
    summaryPageLayout->setContentsMargins(0, 0, 0, 0);
    summaryPageLayout->addWidget(scrollablePage(summaryBody, SummaryTab));
    SummaryTabLayout = pageLayout(summaryBody, "SummaryTabLayout");
    SummaryHeaderLabel = titleLabel(SummaryTab, "SummaryHeaderLabel",
                                    QT_TRANSLATE_NOOP("EnergyWindow", "Summary"), false);
    SummaryReportButton = iconButton(SummaryTab, "SummaryReportButton", "printer.svg",
                                     QT_TRANSLATE_NOOP("EnergyWindow", "Save as picture"));
    // The Report button starts as an icon button and keeps its "Save as picture" tooltip, but now
    // shows text beside the printer icon. Its Text entry replaces the "..." placeholder on the
    // first retranslateUi.
    SummaryReportButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setClass(SummaryReportButton, "btn-info btn_big");
    translate(SummaryReportButton, Text, QT_TRANSLATE_NOOP("EnergyWindow", "Report"));
    // Summary keeps no pointer to its button row, so both row arguments are null.
    SummaryTopLayout = header(SummaryTabLayout, "SummaryTopLayout", SummaryHeaderLabel,
                              { SummaryReportButton }, nullptr, nullptr);
    // The main cards sit in a bare layout added straight to the page layout, while the additional
    // cards get a widget of their own around their layout.
    SummaryMainCardsLayout = nestedLayout(new QHBoxLayout, "SummaryMainCardsLayout");
    SummaryTabLayout->addLayout(SummaryMainCardsLayout);
    SummaryAddCardsWidget = named(new QWidget(summaryBody), "SummaryAddCardsWidget");
    SummaryAddCardsLayout =
        nestedLayout(new QHBoxLayout(SummaryAddCardsWidget), "SummaryAddCardsLayout");
    SummaryTabLayout->addWidget(SummaryAddCardsWidget);

    // 1 Fingers
    newPage(&FingersTab, "FingersTab");
    FingersTabLayout = pageLayout(FingersTab, "FingersTabLayout");
    // The Fingers header is built by hand instead of with header because it needs four columns:
    // title, palette row, save button and info button. Only column 0 stretches.
    FingersTopLayout = named(new QGridLayout, "FingersTopLayout");
    FingersTopLayout->setSpacing(4);
    FingersTopLayout->setColumnStretch(0, 20);
    label_4 =
        titleLabel(FingersTab, "label_4", QT_TRANSLATE_NOOP("EnergyWindow", "Fingers"), false);
    // widget_2 only hosts the palette row; paletteRow installs its layout on it.
    widget_2 = named(new QWidget(FingersTab), "widget_2");
    paletteRow(widget_2, &ShowOriginalImageButton, &ShowOldPaletteButton, &ShowNewPaletteButton,
               "ShowOriginalImageButton", "ShowOldPaletteButton", "ShowNewPaletteButton");
    FingersSaveAsPictureButton = saveButton(FingersTab, "FingersSaveAsPictureButton");
    FingersInfoButton = infoButton(FingersTab, "FingersInfoButton");
    FingersTopLayout->addWidget(label_4, 0, 0);
    FingersTopLayout->addWidget(widget_2, 0, 1);
    FingersTopLayout->addWidget(FingersSaveAsPictureButton, 0, 2);
    FingersTopLayout->addWidget(FingersInfoButton, 0, 3);
    FingersTabLayout->addLayout(FingersTopLayout);

    // 2 Energy field
    newPage(&EnergyFieldTab, "EnergyFieldTab");
    EnergyFieldLayout = pageLayout(EnergyFieldTab, "EnergyFieldLayout");
    EnergyTopWidget = named(new QWidget(EnergyFieldTab), "EnergyTopWidget");
    // Unlike header, the energy header is a widget of its own carrying a zero-margin grid. The
    // palette row goes in column 1 and a three-button layout in column 2.
    EnergyTopLayout = nestedLayout(new QGridLayout(EnergyTopWidget), "EnergyTopLayout");
    EnergyTopLayout->setColumnStretch(0, 20);
    EnergyHeaderLabel = titleLabel(EnergyTopWidget, "EnergyHeaderLabel",
                                   QT_TRANSLATE_NOOP("EnergyWindow", "Energy"), true);
    SelectAuraPaletteWidget = named(new QWidget(EnergyTopWidget), "SelectAuraPaletteWidget");
    paletteRow(SelectAuraPaletteWidget, &ShowOriginalImageButtonAura, &ShowOldPaletteButtonAura,
               &ShowNewPaletteButtonAura, "ShowOriginalImageButtonAura", "ShowOldPaletteButtonAura",
               "ShowNewPaletteButtonAura");
    energyFieldTopButtonsLayout = nestedLayout(new QHBoxLayout, "energyFieldTopButtonsLayout");
    EnergyFieldSaveAsPictureButton = saveButton(EnergyTopWidget, "EnergyFieldSaveAsPictureButton");
    EnergyFieldSaveAllPicturesButton = iconButton(
        EnergyTopWidget, "EnergyFieldSaveAllPicturesButton", "image-multiple-outline.svg",
        QT_TRANSLATE_NOOP("EnergyWindow", "Save all pictures"));
    EnergyFieldInfoButton = infoButton(EnergyTopWidget, "EnergyFieldInfoButton");
    for (QWidget *button : { static_cast<QWidget *>(EnergyFieldSaveAsPictureButton),
                             static_cast<QWidget *>(EnergyFieldSaveAllPicturesButton),
                             static_cast<QWidget *>(EnergyFieldInfoButton) })
        energyFieldTopButtonsLayout->addWidget(button);
    EnergyTopLayout->addWidget(EnergyHeaderLabel, 0, 0);
    EnergyTopLayout->addWidget(SelectAuraPaletteWidget, 0, 1);
    EnergyTopLayout->addLayout(energyFieldTopButtonsLayout, 0, 2);
    EnergyFieldLayout->addWidget(EnergyTopWidget);

    // 3 Chakras
    newPage(&ChakrasFieldTab, "ChakrasFieldTab");
    ChakrasLayout = pageLayout(ChakrasFieldTab, "ChakrasLayout");
    ChakrasHeaderLabel = titleLabel(ChakrasFieldTab, "ChakrasHeaderLabel",
                                    QT_TRANSLATE_NOOP("EnergyWindow", "Chakras"), true);
    // The title carries the alignment and the average energy: on a narrow page it wraps.
    ChakrasHeaderLabel->setWordWrap(true);
    ChakraSaveAsPictureButton = saveButton(ChakrasFieldTab, "ChakraSaveAsPictureButton");
    ChakraInfoButton = infoButton(ChakrasFieldTab, "ChakraInfoButton");
    ChakrasTopLayout = header(ChakrasLayout, "ChakrasTopLayout", ChakrasHeaderLabel,
                              { ChakraSaveAsPictureButton, ChakraInfoButton },
                              &chakrasTopButtonLayout, "chakrasTopButtonLayout");
    // The Chakras control row: the music button, then the flowing group of view buttons, 24 pixels
    // apart.
    auto *chakraButtons = new QHBoxLayout;
    chakraButtons->setSpacing(24);
    CreateMusicButton = iconButton(ChakrasFieldTab, "CreateMusicButton", "music.svg",
                                   QT_TRANSLATE_NOOP("EnergyWindow", "Chakra music"));
    // 10000 milliseconds keeps the music tooltip on screen for ten seconds instead of the platform
    // default.
    CreateMusicButton->setToolTipDuration(10000);
    chakraButtons->addWidget(CreateMusicButton);
    BalancedChakrasButton =
        textButton(ChakrasFieldTab, "BalancedChakrasButton",
                   QT_TRANSLATE_NOOP("EnergyWindow", "See balanced view"), true);
    ChakraSimpleViewButton = textButton(ChakrasFieldTab, "ChakraSimpleViewButton",
                                        QT_TRANSLATE_NOOP("EnergyWindow", "Colored view"), true);
    ChakraOnlyCentersButton =
        textButton(ChakrasFieldTab, "ChakraOnlyCentersButton",
                   QT_TRANSLATE_NOOP("EnergyWindow", "Nervous centers"), true);
    ChakrasDynamicButton = textButton(ChakrasFieldTab, "ChakrasDynamicButton",
                                      QT_TRANSLATE_NOOP("EnergyWindow", "Dynamic"), false);
    // Dynamic is the only one of the four view buttons that is not checkable, and it alone carries
    // the "btn-info" class.
    setClass(ChakrasDynamicButton, "btn-info");
    // The view buttons take a second row where the page is narrower than the row, so that the
    // page never needs to scroll sideways to show them.
    auto *viewButtons = named(new QWidget(ChakrasFieldTab), "ChakraViewButtonsWidget");
    auto *viewButtonsFlow = new FlowLayout(viewButtons);
    viewButtonsFlow->setContentsMargins(0, 0, 0, 0);
    viewButtonsFlow->setSpacing(24);
    for (QToolButton *button : { BalancedChakrasButton, ChakraSimpleViewButton,
                                 ChakraOnlyCentersButton, ChakrasDynamicButton }) {
        // Each view button is at least 30 pixels tall.
        button->setMinimumHeight(30);
        viewButtonsFlow->addWidget(button);
    }
    // Stretch 1 gives the flow widget all the width left after the music button; that width is
    // what its rows have to fit into.
    chakraButtons->addWidget(viewButtons, 1);
    ChakrasLayout->addLayout(chakraButtons);
    // The container stays empty here. ChakraContainerLayout is kept in a member, with zero margins
    // and spacing, so content placed in it fills the container.
    ChakraContainerWidget = named(new QWidget(ChakrasFieldTab), "ChakraContainerWidget");
    ChakraContainerLayout =
        nestedLayout(new QVBoxLayout(ChakraContainerWidget), "ChakraContainerLayout", 0);
    ChakrasLayout->addWidget(ChakraContainerWidget);
    ChakraDescriptionWidget = named(new QWidget(ChakrasFieldTab), "ChakraDescriptionWidget");
    // The description panel is capped at 110 pixels so it cannot crowd the chakra view; longer
    // text scrolls inside the read-only edit.
    ChakraDescriptionWidget->setMaximumHeight(110);
    auto *chakraDescription = nestedLayout(new QVBoxLayout(ChakraDescriptionWidget), "", 0);
    ChakraDetailsLabel = panelLabel(ChakraDescriptionWidget, "ChakraDetailsLabel",
                                    QT_TRANSLATE_NOOP("EnergyWindow", "Description"));
    ChakraDescriptionLabel = panelText(ChakraDescriptionWidget, "ChakraDescriptionLabel");
    chakraDescription->addWidget(ChakraDetailsLabel);
    chakraDescription->addWidget(ChakraDescriptionLabel);
    ChakrasLayout->addWidget(ChakraDescriptionWidget);

    // 4 Yin-yang
    newPage(&YinYangTab, "YinYangTab");
    YinYangTabLayout = pageLayout(YinYangTab, "YinYangTabLayout");
    label_15 = titleLabel(YinYangTab, "label_15",
                          QT_TRANSLATE_NOOP("EnergyWindow", "Yin – Yang balance"), false);
    YinYangSaveAsPictureButton = saveButton(YinYangTab, "YinYangSaveAsPictureButton");
    YinYangInfoButton = infoButton(YinYangTab, "YinYangInfoButton");
    YinYangTopLayout = header(YinYangTabLayout, "YinYangTopLayout", label_15,
                              { YinYangSaveAsPictureButton, YinYangInfoButton }, nullptr, nullptr);
    // A horizontal row holding the two-sided finger grid, then the meridian list panel.
    YinYangWidget = named(new QWidget(YinYangTab), "YinYangWidget");
    YinYangLayout = nestedLayout(new QHBoxLayout(YinYangWidget), "YinYangLayout");
    YinYangFingersWidget = named(new QWidget(YinYangWidget), "YinYangFingersWidget");
    // Only the finger widget expands horizontally, so spare width goes to it rather than to the
    // list.
    YinYangFingersWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The grid of a selected item's sides: name, side captions, values and finger panels.
    auto sidesGrid = [&](QWidget *parent, int columnsPerSide, QLabel **name, QLabel **leftName,
                         QLabel **rightName, QLabel **leftValue, QLabel **rightValue,
                         QWidget **leftGroup, QVBoxLayout **leftLayout, QWidget **rightGroup,
                         QVBoxLayout **rightLayout, const char *const names[9]) {
        // names must hold nine object names in this order: name, left caption, right caption, left
        // value, right value, left group, left layout, right group, right layout. Row 0 holds the
        // item name across both sides; rows 1 to 3 hold each side's caption, value and group. With
        // columnsPerSide 2, as for Yin-Yang, the name spans columns 0 to 3, the left side takes 0
        // and 1 and the right side 2 and 3. With 1, as for Organs energy, left is column 0 and
        // right is column 1.
        auto *grid = nestedLayout(new QGridLayout(parent), "");
        *name = designTextLabel(parent, names[0]);
        (*name)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        (*name)->setWordWrap(true);
        setClass(*name, "subtitle");
        grid->addWidget(*name, 0, 0, 1, 2 * columnsPerSide);
        *leftName = named(new QLabel(parent), names[1]);
        *rightName = named(new QLabel(parent), names[2]);
        // Only the side captions are translated. The item name and both values start as the
        // placeholder, for code to fill.
        translate(*leftName, Text, QT_TRANSLATE_NOOP("EnergyWindow", "Left side"));
        translate(*rightName, Text, QT_TRANSLATE_NOOP("EnergyWindow", "Right side"));
        *leftValue = designTextLabel(parent, names[3]);
        *rightValue = designTextLabel(parent, names[4]);
        *leftGroup = named(new QWidget(parent), names[5]);
        *rightGroup = named(new QWidget(parent), names[7]);
        *leftLayout = nestedLayout(new QVBoxLayout(*leftGroup), names[6]);
        *rightLayout = nestedLayout(new QVBoxLayout(*rightGroup), names[8]);
        // One pass per side, 0 for left and 1 for right, so both sides get the same alignment,
        // class and column span.
        for (int side = 0; side < 2; ++side) {
            QLabel *caption = side ? *rightName : *leftName;
            QLabel *value = side ? *rightValue : *leftValue;
            QWidget *group = side ? *rightGroup : *leftGroup;
            caption->setAlignment(Qt::AlignCenter);
            caption->setWordWrap(true);
            setClass(caption, "headline");
            value->setAlignment(Qt::AlignCenter);
            // The groups expand both ways and take the grid's leftover room for the finger panels.
            group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            const int column = side * columnsPerSide;
            grid->addWidget(caption, 1, column, 1, columnsPerSide);
            grid->addWidget(value, 2, column, 1, columnsPerSide);
            grid->addWidget(group, 3, column, 1, columnsPerSide);
        }
    };
    static const char *const yinYangNames[9] = { "YinYangOrgNameLabel",    "YinYangLeftNameLabel",
                                                 "YinYangRightNameLabel",  "YinYangLeftValueLabel",
                                                 "YinYangRightValueLabel", "LeftYinYangGroup",
                                                 "LeftYinYangLayout",      "RightYinYangGroup",
                                                 "RightYinYangLayout" };
    // columnsPerSide 2 gives each Yin-Yang side two grid columns.
    sidesGrid(YinYangFingersWidget, 2, &YinYangOrgNameLabel, &YinYangLeftNameLabel,
              &YinYangRightNameLabel, &YinYangLeftValueLabel, &YinYangRightValueLabel,
              &LeftYinYangGroup, &LeftYinYangLayout, &RightYinYangGroup, &RightYinYangLayout,
              yinYangNames);
    YinYangTreeContainerWidget = named(new QWidget(YinYangWidget), "YinYangTreeContainerWidget");
    auto *yinYangList = nestedLayout(new QVBoxLayout(YinYangTreeContainerWidget), "", 0);
    YinYangTreeLabel = panelLabel(YinYangTreeContainerWidget, "YinYangTreeLabel",
                                  QT_TRANSLATE_NOOP("EnergyWindow", "Meridian"));
    YinYangListWidget = named(new QListWidget(YinYangTreeContainerWidget), "YinYangListWidget");
    // The list is for display only: it takes no keyboard focus, cannot be edited, and scrolls by
    // pixel rather than by item.
    YinYangListWidget->setFocusPolicy(Qt::NoFocus);
    YinYangListWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Item icons are 36 by 16 pixels; the tree on the Organs energy page uses the same size.
    YinYangListWidget->setIconSize(QSize(36, 16));
    YinYangListWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    YinYangListWidget->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    YinYangListWidget->setSpacing(1);
    setClass(YinYangListWidget, "panelwidget");
    // Passes false for rich; the "smallfont" class is added on top of the legend's own settings.
    YinYangLegendLabel = legendLabel(YinYangTreeContainerWidget, "YinYangLegendLabel", false);
    setClass(YinYangLegendLabel, "smallfont");
    yinYangList->addWidget(YinYangTreeLabel);
    yinYangList->addWidget(YinYangListWidget);
    yinYangList->addWidget(YinYangLegendLabel);
    YinYangLayout->addWidget(YinYangFingersWidget);
    YinYangLayout->addWidget(YinYangTreeContainerWidget);
    YinYangTabLayout->addWidget(YinYangWidget);
    YinYangDescription = named(new QWidget(YinYangTab), "YinYangDescription");
    // As on the Chakras page, the description panel is capped at 110 pixels.
    YinYangDescription->setMaximumHeight(110);
    auto *yinYangDescription = nestedLayout(new QVBoxLayout(YinYangDescription), "", 0);
    YinYangDescrHeaderLabel = panelLabel(YinYangDescription, "YinYangDescrHeaderLabel",
                                         QT_TRANSLATE_NOOP("EnergyWindow", "Description"));
    YinYangDescriptionText = panelText(YinYangDescription, "YinYangDescriptionText");
    yinYangDescription->addWidget(YinYangDescrHeaderLabel);
    yinYangDescription->addWidget(YinYangDescriptionText);
    YinYangTabLayout->addWidget(YinYangDescription);

    // Pages that hold only their header until the window adds its chart.
    auto simplePage = [&](QWidget **page, const char *pageName, QVBoxLayout **layout,
                          const char *layoutName, QGridLayout **grid, const char *gridName,
                          QLabel **title, const char *titleName, const char *titleText,
                          QToolButton **save, const char *saveName, QToolButton **info,
                          const char *infoName) {
        // Builds the page, its layout, a plain title, save and info buttons and the header grid in
        // one call, writing each object through its out-pointer. The page is added to the stack
        // first, so its index follows the order of the simplePage calls.
        newPage(page, pageName);
        *layout = pageLayout(*page, layoutName);
        *title = titleLabel(*page, titleName, titleText, false);
        *save = saveButton(*page, saveName);
        *info = infoButton(*page, infoName);
        *grid = header(*layout, gridName, *title, { *save, *info }, nullptr, nullptr);
    };
    // 5 Doshas, 6 Lifestyle, 7 Enneagram, 8 Teeth, 9 Vertebrae
    simplePage(&DoshasTab, "DoshasTab", &DoshasTabLayout, "DoshasTabLayout", &DoshasTopLayout,
               "DoshasTopLayout", &DoshasHeaderLabel, "DoshasHeaderLabel",
               QT_TRANSLATE_NOOP("EnergyWindow", "Doshas"), &DoshasSaveAsPictureButton,
               "DoshasSaveAsPictureButton", &DoshasInfoButton, "DoshasInfoButton");
    simplePage(&LifestyleTab, "LifestyleTab", &LifestyleLayout, "LifestyleLayout",
               &LifestyleTopLayout, "LifestyleTopLayout", &LifestyleHeaderLabel,
               "LifestyleHeaderLabel", QT_TRANSLATE_NOOP("EnergyWindow", "Lifestyle"),
               &LifestyleSaveAsPictureButton, "LifestyleSaveAsPictureButton", &LifestyleInfoButton,
               "LifestyleInfoButton");
    simplePage(&EnneagramTab, "EnneagramTab", &EnneagramLayout, "EnneagramLayout",
               &EnneagramTopLayout, "EnneagramTopLayout", &EnneagramHeaderLabel,
               "EnneagramHeaderLabel", QT_TRANSLATE_NOOP("EnergyWindow", "Enneagram"),
               &EnneagramSaveAsPictureButton, "EnneagramSaveAsPictureButton", &EnneagramInfoButton,
               "EnneagramInfoButton");
    // Teeth and Vertebrae take their header from simplePage and then append their own body below
    // it.
    simplePage(&TeethTab, "TeethTab", &TeethVerticalLayout, "TeethVerticalLayout", &TeethTopLayout,
               "TeethTopLayout", &TeethHeaderLabel, "TeethHeaderLabel",
               QT_TRANSLATE_NOOP("EnergyWindow", "Teeth"), &TeethSaveAsPictureButton,
               "TeethSaveAsPictureButton", &TeethInfoButton, "TeethInfoButton");
    // A horizontal container that holds only the info column here, with the text above the zone
    // legend.
    TeethContainer = named(new QWidget(TeethTab), "TeethContainer");
    TeethContainerLayout = nestedLayout(new QHBoxLayout(TeethContainer), "TeethContainerLayout");
    TeethInfoWidget = named(new QWidget(TeethContainer), "TeethInfoWidget");
    TeethInfoLayout = nestedLayout(new QVBoxLayout(TeethInfoWidget), "TeethInfoLayout");
    // Rich text, aligned top-left and wrapped, so a long description written later flows down the
    // column above the legend.
    TeethLabel = designTextLabel(TeethInfoWidget, "TeethLabel");
    TeethLabel->setTextFormat(Qt::RichText);
    TeethLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TeethLabel->setWordWrap(true);
    TeethLegendLabel = legendLabel(TeethInfoWidget, "TeethLegendLabel", false);
    TeethInfoLayout->addWidget(TeethLabel);
    TeethInfoLayout->addWidget(TeethLegendLabel);
    TeethContainerLayout->addWidget(TeethInfoWidget);
    TeethVerticalLayout->addWidget(TeethContainer);

    simplePage(&VertebrasTab, "VertebrasTab", &VertebrasTabLayout, "VertebrasTabLayout",
               &VertebrasTopLayout, "VertebrasTopLayout", &VertebrasHeaderLabel,
               "VertebrasHeaderLabel", QT_TRANSLATE_NOOP("EnergyWindow", "Vertebrae"),
               &VertebrasSaveAsPictureButton, "VertebrasSaveAsPictureButton", &VertebrasInfoButton,
               "VertebrasInfoButton");
    VertebrasWidget = named(new QWidget(VertebrasTab), "VertebrasWidget");
    VertebrasLayout = nestedLayout(new QHBoxLayout(VertebrasWidget), "VertebrasLayout");
    VertebrasContainerWidget = named(new QWidget(VertebrasWidget), "VertebrasContainerWidget");
    // At least 300 pixels wide, so the vertebra column keeps its room while the info column
    // expands.
    VertebrasContainerWidget->setMinimumWidth(300);
    VertebrasContainerLayout =
        nestedLayout(new QVBoxLayout(VertebrasContainerWidget), "VertebrasContainerLayout", 0);
    VertebrasInfoWidget = named(new QWidget(VertebrasWidget), "VertebrasInfoWidget");
    VertebrasInfoWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VertebrasInfoLayout = nestedLayout(new QVBoxLayout(VertebrasInfoWidget), "VertebrasInfoLayout");
    // Left, top and bottom drop to zero. The -1 on the right leaves that margin unset, so the
    // layout falls back to the style's default on that side.
    VertebrasInfoLayout->setContentsMargins(0, 0, -1, 0);
    VertebrasOrgansLabel = designTextLabel(VertebrasInfoWidget, "VertebrasOrgansLabel");
    // font() returns a copy; the copy is set to 10 points and assigned back, so only this label
    // gets smaller.
    QFont smaller = VertebrasOrgansLabel->font();
    smaller.setPointSize(10);
    VertebrasOrgansLabel->setFont(smaller);
    VertebrasOrgansLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VertebrasOrgansLabel->setWordWrap(true);
    TeethLegendLabel_2 = legendLabel(VertebrasInfoWidget, "TeethLegendLabel_2", false);
    VertebrasInfoLayout->addWidget(VertebrasOrgansLabel);
    VertebrasInfoLayout->addWidget(TeethLegendLabel_2);
    VertebrasLayout->addWidget(VertebrasContainerWidget);
    VertebrasLayout->addWidget(VertebrasInfoWidget);
    VertebrasTabLayout->addWidget(VertebrasWidget);

    // 10 Diagrams
    newPage(&DiagramTab, "DiagramTab");
    MainDiagramLayout = pageLayout(DiagramTab, "MainDiagramLayout");
    // The diagram header is a single row: two switch buttons, an expanding spacer, three toggles,
    // a fixed 40-pixel gap, then the save and info buttons.
    DiagramTopLayout = nestedLayout(new QHBoxLayout, "DiagramTopLayout");
    AreaDiagramButton = textButton(DiagramTab, "AreaDiagramButton",
                                   QT_TRANSLATE_NOOP("EnergyWindow", "Area diagram"), true);
    // Area starts checked, matching index 0 of DiagramStack, which is set at the end of setupUi.
    // Changing one without the other shows a page that disagrees with the checked button.
    AreaDiagramButton->setChecked(true);
    EnergyDiagramButton = textButton(DiagramTab, "EnergyDiagramButton",
                                     QT_TRANSLATE_NOOP("EnergyWindow", "Energy diagram"), true);
    for (QToolButton *button : { AreaDiagramButton, EnergyDiagramButton }) {
        // autoExclusive groups checkable buttons by parent widget. These two, both children of
        // DiagramTab, act as a pair: checking one unchecks the other. The three toggles below
        // share that parent but are not auto-exclusive, so they stay outside the pair.
        button->setAutoExclusive(true);
        setClass(button, "largetitle");
        DiagramTopLayout->addWidget(button);
    }
    DiagramTopLayout->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    OptimalHealthStatusButton =
        textButton(DiagramTab, "OptimalHealthStatusButton",
                   QT_TRANSLATE_NOOP("EnergyWindow", "See optimal area diagram"), true);
    OptimalEnergyStatusButton =
        textButton(DiagramTab, "OptimalEnergyStatusButton",
                   QT_TRANSLATE_NOOP("EnergyWindow", "See optimal energy diagram"), true);
    ShowHealthStatusButton =
        textButton(DiagramTab, "ShowHealthStatusButton",
                   QT_TRANSLATE_NOOP("EnergyWindow", "Show area diagram"), true);
    DiagramTopLayout->addWidget(OptimalHealthStatusButton);
    DiagramTopLayout->addWidget(OptimalEnergyStatusButton);
    DiagramTopLayout->addWidget(ShowHealthStatusButton);
    DiagramTopLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    DiagramSaveAsPictureButton = saveButton(DiagramTab, "DiagramSaveAsPictureButton");
    DiagramInfoButton = infoButton(DiagramTab, "DiagramInfoButton");
    DiagramTopLayout->addWidget(DiagramSaveAsPictureButton);
    DiagramTopLayout->addWidget(DiagramInfoButton);
    MainDiagramLayout->addLayout(DiagramTopLayout);
    // The stack receives the Area page first and the Energy page second, so their indices 0 and 1
    // follow the order of the two switch buttons.
    DiagramStack = named(new QStackedWidget(DiagramTab), "DiagramStack");
    // Both pages are created without a parent; DiagramStack takes them when they are added.
    AreaDiagramPage = named(new QWidget, "AreaDiagramPage");
    AreaDiagramLayout = nestedLayout(new QVBoxLayout(AreaDiagramPage), "AreaDiagramLayout");
    EnergyDiagramPage = named(new QWidget, "EnergyDiagramPage");
    EnergyDiagramLayout = nestedLayout(new QVBoxLayout(EnergyDiagramPage), "EnergyDiagramLayout");
    HSLabel = designTextLabel(EnergyDiagramPage, "HSLabel");
    // The bold weight comes from an inline style sheet, on top of whatever the "subtitle" class
    // gives.
    HSLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    HSLabel->setAlignment(Qt::AlignCenter);
    setClass(HSLabel, "subtitle");
    EnergyDiagramLayout->addWidget(HSLabel);
    DiagramStack->addWidget(AreaDiagramPage);
    DiagramStack->addWidget(EnergyDiagramPage);
    MainDiagramLayout->addWidget(DiagramStack);
    DiagramLegendLabel = legendLabel(DiagramTab, "DiagramLegendLabel", true);
    MainDiagramLayout->addWidget(DiagramLegendLabel);

    // 11 The energy diagram's information anchor
    simplePage(&DiagramTabI, "DiagramTabI", &DiagramILayout, "DiagramILayout", &DiagramITopLayout,
               "DiagramITopLayout", &EnergyReserveTitleLabel, "EnergyReserveTitleLabel",
               QT_TRANSLATE_NOOP("EnergyWindow", "Energy diagram"), &DiagramISaveAsPictureButton,
               "DiagramISaveAsPictureButton", &DiagramIInfoButton, "DiagramIInfoButton");
    // After setupUi this page holds only its header and the zone legend.
    DiagramILegendLabel = legendLabel(DiagramTabI, "DiagramILegendLabel", true);
    DiagramILayout->addWidget(DiagramILegendLabel);

    // 12 Balance
    simplePage(&BalanceTab, "BalanceTab", &BalanceTabLayout, "BalanceTabLayout", &BalanceTopLayout,
               "BalanceTopLayout", &label_10, "label_10",
               QT_TRANSLATE_NOOP("EnergyWindow", "Energy balance"), &BalanceSaveAsPictureButton,
               "BalanceSaveAsPictureButton", &BalanceInfoButton, "BalanceInfoButton");
    BalanceLegendLabel = legendLabel(BalanceTab, "BalanceLegendLabel", true);
    BalanceTabLayout->addWidget(BalanceLegendLabel);

    // 13 Organs energy
    simplePage(&ScreenTab, "ScreenTab", &ScreenTabLayout, "ScreenTabLayout", &ScreenTopLayout,
               "ScreenTopLayout", &label_14, "label_14",
               QT_TRANSLATE_NOOP("EnergyWindow", "Organs energy"), &ScreenSaveAsPictureButton,
               "ScreenSaveAsPictureButton", &OrgansEnergyInfoButton, "OrgansEnergyInfoButton");
    // Same two-sided layout as Yin-Yang, but each side gets one grid column and the right panel is
    // a tree instead of a list.
    ScreenWidget = named(new QWidget(ScreenTab), "ScreenWidget");
    ScreenLayout = nestedLayout(new QHBoxLayout(ScreenWidget), "ScreenLayout");
    ScreenFingersWidget = named(new QWidget(ScreenWidget), "ScreenFingersWidget");
    static const char *const screenNames[9] = { "ScreenOrgNameLabel",    "ScreenLeftNameLabel",
                                                "ScreenRightNameLabel",  "LeftScreenValueLabel",
                                                "RightScreenValueLabel", "LeftScreenWidget",
                                                "LeftScreenLayout",      "RightScreenWidget",
                                                "RightScreenLayout" };
    sidesGrid(ScreenFingersWidget, 1, &ScreenOrgNameLabel, &ScreenLeftNameLabel,
              &ScreenRightNameLabel, &LeftScreenValueLabel, &RightScreenValueLabel,
              &LeftScreenWidget, &LeftScreenLayout, &RightScreenWidget, &RightScreenLayout,
              screenNames);
    TreeContainerWidget = named(new QWidget(ScreenWidget), "TreeContainerWidget");
    auto *treeLayout = nestedLayout(new QVBoxLayout(TreeContainerWidget), "", 0);
    ScreenTreeLabel = panelLabel(TreeContainerWidget, "ScreenTreeLabel",
                                 QT_TRANSLATE_NOOP("EnergyWindow", "Organs and systems"));
    ScreenTreeWidget = named(new QTreeWidget(TreeContainerWidget), "ScreenTreeWidget");
    // One column with its header hidden. retranslateUi still sets the header label, so the header
    // would show translated text if made visible.
    ScreenTreeWidget->setColumnCount(1);
    ScreenTreeWidget->header()->setVisible(false);
    ScreenTreeWidget->header()->setMinimumSectionSize(30);
    ScreenTreeWidget->setFocusPolicy(Qt::NoFocus);
    ScreenTreeWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ScreenTreeWidget->setIconSize(QSize(36, 16));
    ScreenTreeWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Long item texts wrap at word breaks within the single column.
    ScreenTreeWidget->setWordWrap(true);
    ScreenTreeWidget->setAllColumnsShowFocus(false);
    setClass(ScreenTreeWidget, "panelwidget");
    // Unlike the other legends, this label gets no text here, and retranslateUi clears it every
    // time it runs. Any text must therefore be set again after each retranslation.
    ScreenLegendLabel = named(new QLabel(TreeContainerWidget), "ScreenLegendLabel");
    setClass(ScreenLegendLabel, "smallfont");
    treeLayout->addWidget(ScreenTreeLabel);
    treeLayout->addWidget(ScreenTreeWidget);
    treeLayout->addWidget(ScreenLegendLabel);
    // Stretch factors 80 and 20 split spare width about four to one between the finger grid and
    // the tree panel. For example, 500 spare pixels give roughly 400 and 100.
    ScreenLayout->addWidget(ScreenFingersWidget, 80);
    ScreenLayout->addWidget(TreeContainerWidget, 20);
    ScreenTabLayout->addWidget(ScreenWidget);

    // 14 Analysis
    newPage(&AnalysisTab, "AnalysisTab");
    AnalysisTabLayout = pageLayout(AnalysisTab, "AnalysisTabLayout");
    AnalysisHeaderLabel =
        titleLabel(AnalysisTab, "AnalysisHeaderLabel",
                   QT_TRANSLATE_NOOP("EnergyWindow", "Energy Scan Analysis"), false);
    AnalysisSaveAsPictureButton = saveButton(AnalysisTab, "AnalysisSaveAsPictureButton");
    AnalysisInfoButton = infoButton(AnalysisTab, "AnalysisInfoButton");
    // The button row is stored in analysisTopButtonLayout and carries that name as its object
    // name.
    AnalysisTopLayout = header(AnalysisTabLayout, "AnalysisTopLayout", AnalysisHeaderLabel,
                               { AnalysisSaveAsPictureButton, AnalysisInfoButton },
                               &analysisTopButtonLayout, "analysisTopButtonLayout");
    // The member is named just label; its "title" class sets it apart from the page's "largetitle"
    // header.
    label = named(new QLabel(AnalysisTab), "label");
    setClass(label, "title");
    translate(label, Text, QT_TRANSLATE_NOOP("EnergyWindow", "Recommendations"));
    AnalysisRecommendationsText = named(new QTextEdit(AnalysisTab), "AnalysisRecommendationsText");
    AnalysisRecommendationsText->setReadOnly(true);
    // Capped at 150 pixels; longer recommendations scroll inside the read-only edit.
    AnalysisRecommendationsText->setMaximumHeight(150);
    AnalysisTabLayout->addWidget(label);
    AnalysisTabLayout->addWidget(AnalysisRecommendationsText);

    // Pages whose header sits in a container of its own.
    auto boxedHeader = [&](QWidget *page, QVBoxLayout *layout, QWidget **box, const char *boxName,
                           QGridLayout **grid, const char *gridName, QLabel *title,
                           const QList<QWidget *> &buttons) {
        *box = named(new QWidget(page), boxName);
        *grid = nestedLayout(new QGridLayout(*box), gridName);
        (*grid)->setColumnStretch(0, 20);
        // The title and buttons arrive as children of the page. setParent moves each into the box
        // before it is laid out, so the box holds the whole header as one widget in the page
        // layout.
        title->setParent(*box);
        (*grid)->addWidget(title, 0, 0);
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        for (QWidget *button : buttons) {
            button->setParent(*box);
            row->addWidget(button);
        }
        (*grid)->addLayout(row, 0, 1);
        layout->addWidget(*box);
    };
    // 15 Biorhythms
    newPage(&BiorhytmsTab, "BiorhytmsTab");
    BiorhytmsTabLayout = pageLayout(BiorhytmsTab, "BiorhytmsTabLayout");
    BiorhytmsHeaderLabel = titleLabel(BiorhytmsTab, "BiorhytmsHeaderLabel",
                                      QT_TRANSLATE_NOOP("EnergyWindow", "Biorhythms"), true);
    BiorhytmsSaveAsPictureButton = saveButton(BiorhytmsTab, "BiorhytmsSaveAsPictureButton");
    BiorhytmsInfoButton = infoButton(BiorhytmsTab, "BiorhytmsInfoButton");
    // Unlike the simple pages, the title is rich text and the header sits inside
    // BiorhytmsTopWidget. Nothing else is added to this page here.
    boxedHeader(BiorhytmsTab, BiorhytmsTabLayout, &BiorhytmsTopWidget, "BiorhytmsTopWidget",
                &BiorhytmsTopLayout, "BiorhytmsTopLayout", BiorhytmsHeaderLabel,
                { BiorhytmsSaveAsPictureButton, BiorhytmsInfoButton });
    // 16, 17 Products
    auto productsPage = [&](QWidget **page, const char *pageName, QVBoxLayout **layout,
                            const char *layoutName, QWidget **box, const char *boxName,
                            QGridLayout **grid, const char *gridName, QLabel **title,
                            const char *titleName, QToolButton **pdf, const char *pdfName) {
        // Both product pages share this shape: a rich title with no registered text and one button
        // with a PDF icon, in a boxed header. Because the title is never registered, retranslateUi
        // clears it rather than translating it.
        newPage(page, pageName);
        *layout = pageLayout(*page, layoutName);
        *title = titleLabel(*page, titleName, nullptr, true);
        *pdf = iconButton(*page, pdfName, "file-pdf-box.svg",
                          QT_TRANSLATE_NOOP("EnergyWindow", "Save as picture"));
        boxedHeader(*page, *layout, box, boxName, grid, gridName, *title, { *pdf });
    };
    productsPage(&ProductsTab, "ProductsTab", &ProductsLayout, "ProductsLayout", &ProductsTopWidget,
                 "ProductsTopWidget", &ProductsTopLayout_2, "ProductsTopLayout_2",
                 &ProductsHeaderLabel, "ProductsHeaderLabel", &ProductsSaveAsPDFButton,
                 "ProductsSaveAsPDFButton");
    // Added right after ProductsTab, which makes it the last page of the stack.
    productsPage(&Products2Tab, "Products2Tab", &Products2Layout, "Products2Layout",
                 &ProductsTopWidget_2, "ProductsTopWidget_2", &Products2TopLayout,
                 "Products2TopLayout", &Products2HeaderLabel, "Products2HeaderLabel",
                 &Products2SaveAsPDFButton, "Products2SaveAsPDFButton");

    // The toolbar order is set here and differs from the stack order. Summary comes first, Fingers
    // follows the product pages, and Report and Export come last. The palette actions are not
    // added.
    for (QAction *tab :
         { actionSummary, actionLifestyle, actionEnergy_field, actionChakras, actionDoshas,
           actionVertebras, actionTeeth, actionEnneagram, actionAnalysis, actionDiagram,
           actionBalance, actionScreening, actionYinYang, actionBiorhythms, actionProducts,
           actionProducts2, actionFingers, actionConclusions, actionExportParameters })
        mainToolBar->addAction(tab);

    // Runs after the last translate call and applies every recorded text for the current language.
    // Until then, actions and registered labels are blank or still show placeholders.
    retranslateUi(window);
    // Index 0 is the Summary page, the first one passed to newPage.
    stackedWidget->setCurrentIndex(0);
    // Shows the Area page, matching the checked Area button.
    DiagramStack->setCurrentIndex(0);
    // Comes last so every object already has its final name. It connects signals of the window's
    // named descendants to slots on the window named on_<objectName>_<signal>.
    QMetaObject::connectSlotsByName(window);
}

void EnergyWindowForm::retranslateUi(QWidget *window)
{
    Q_UNUSED(window);
    // Entries are applied in registration order. For an action, any kind other than Text sets the
    // tooltip. For a widget, ToolTip sets the tooltip on any widget type, while Text reaches only
    // QToolButton and QLabel; a Text entry on any other widget type is skipped without notice.
    for (const TranslatedText &entry : qAsConst(m_texts)) {
        // The context must equal the one given to QT_TRANSLATE_NOOP in setupUi, "EnergyWindow".
        // Otherwise the lookup finds no translation and the source text is shown.
        const QString text = QCoreApplication::translate("EnergyWindow", entry.source);
        if (auto *action = qobject_cast<QAction *>(entry.object)) {
            if (entry.kind == Text)
                action->setText(text);
            else
                action->setToolTip(text);
        } else if (auto *widget = qobject_cast<QWidget *>(entry.object)) {
            if (entry.kind == ToolTip)
                widget->setToolTip(text);
            else if (auto *button = qobject_cast<QToolButton *>(widget))
                button->setText(text);
            else if (auto *labelWidget = qobject_cast<QLabel *>(widget))
                labelWidget->setText(text);
        }
    }
    // Set directly rather than through m_texts. It reuses the source string of ScreenTreeLabel's
    // caption, so one translation serves both.
    ScreenTreeWidget->setHeaderLabel(
        QCoreApplication::translate("EnergyWindow", "Organs and systems"));
    // These three labels have no entry in m_texts, and each retranslation blanks them. Their
    // content has to be written again after every call.
    ScreenLegendLabel->clear();
    ProductsHeaderLabel->clear();
    Products2HeaderLabel->clear();
}
