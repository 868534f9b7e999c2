/*
 * Builds the capture page's widget tree in code rather than from a designer file. setupUi stacks
 * the error and calibration-warning labels, a stacked widget holding the five pages (environment,
 * full scan, stress scan, one finger, calibration) and the note area, then adds the Ctrl+D device
 * action. Each page builder stores its widgets in the form's public members so the page class can
 * reach them; the full-scan and stress pages share one builder that chooses object names and
 * target members by a flag. Every visible text comes from one table keyed by object name and
 * applied by retranslateUi, so each widget must carry its name before that runs.
 */
#include "scan/ui/newexpwidgetform.h"

#include "core/iconcache.h"
#include "widgets/informationlabel.h"
#include "widgets/progressindicator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Resource prefix for every icon on the form; setIcon appends the file name, e.g. "fan.svg".
const QString IconPath = QStringLiteral(":/images/icons/");

// Where a table entry's text goes: the widget's text, its tool tip, both, or the page's window
// title.
enum Role { Text, ToolTip, TextAndToolTip, WindowTitle };

// One row of the translation table: the object name retranslateUi looks up, where the text goes,
// and the untranslated source text.
struct Translated
{
    const char *objectName;
    Role role;
    // QT_TRANSLATE_NOOP only marks this for extraction under the "NewExpWidget" context; the
    // translation happens when retranslateUi passes it through tr().
    const char *text;
};

// Every translated text of the form, by object name.
const Translated Texts[] = {
    { "NewExpWidget", WindowTitle, QT_TRANSLATE_NOOP("NewExpWidget", "Experiment") },
    { "WarningCalibrationLabel", Text,
      QT_TRANSLATE_NOOP(
          "NewExpWidget",
          "Calibration data doesn't exist or is obsolete. Please proceed to calibration.") },
    { "label", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Add a note") },
    { "actionSelectDevice", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Select device") },
    { "VarnikLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Environment") },
    { "EnvironmentUserNameLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Environment") },
    { "VarnikImportButton", TextAndToolTip, QT_TRANSLATE_NOOP("NewExpWidget", "Import") },
    { "StartEStateButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Start") },
    { "StopEStateButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Stop") },
    { "EnergyStateSettingsButton", TextAndToolTip,
      QT_TRANSLATE_NOOP("NewExpWidget", "Settings...") },
    { "AddLabelEStateButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Add label") },
    { "EState_OnlyGraphsButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Full screen") },
    { "EState_CancelButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Cancel") },
    { "EStateWaitLabel", Text,
      QT_TRANSLATE_NOOP("NewExpWidget", "<b>Please wait. Background evaluation.</b>") },
    { "EnergyLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Full Scan") },
    { "FullScanUserNameLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Full Scan") },
    { "EnergyFanButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Fan") },
    { "EnergyImportButton", TextAndToolTip, QT_TRANSLATE_NOOP("NewExpWidget", "Import") },
    { "Energy_InfoLabel", Text,
      QT_TRANSLATE_NOOP(
          "NewExpWidget",
          "Apply your <b>right thumb (1R)</b> finger to the electrode.<br /><br />After that press "
          "<b>SCAN</b> button.") },
    { "Energy_GetDataButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Scan") },
    { "Energy_WaitLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Please wait...") },
    { "Energy_AutoCleanCheck", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Auto clean") },
    { "Energy_CleanButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Clean") },
    { "Energy_EllipseUpButton", TextAndToolTip, QT_TRANSLATE_NOOP("NewExpWidget", "Ellipse up") },
    { "Energy_NextButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Analyze") },
    { "EnergyResetButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Stop") },
    { "Energy_CancelButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Cancel") },
    { "StressTestLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Stress Scan") },
    { "StressTestScanUserNameLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Stress Scan") },
    { "ParamsFanButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Fan") },
    { "ParamsImportButton", TextAndToolTip, QT_TRANSLATE_NOOP("NewExpWidget", "Import") },
    { "Params_InfoLabel", Text,
      QT_TRANSLATE_NOOP(
          "NewExpWidget",
          "Place your <b>right thumb</b> on the device lens and either press the spacebar or click "
          "on <b>Scan</b>.") },
    { "Params_GetDataButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Scan") },
    { "Params_WaitLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Please wait...") },
    { "Params_AutoCleanCheck", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Auto clean") },
    { "Params_CleanButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Clean") },
    { "Params_EllipseUpButton", TextAndToolTip, QT_TRANSLATE_NOOP("NewExpWidget", "Ellipse up") },
    { "Params_NextButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Analyze") },
    { "Params_ResetButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Stop") },
    { "Params_CancelButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Cancel") },
    { "OneFingerLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "One Finger Scan") },
    { "OneFingerUserNameLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "One Finger Scan") },
    { "OneFingerFanButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Fan") },
    { "OneFingerImportButton", TextAndToolTip, QT_TRANSLATE_NOOP("NewExpWidget", "Import") },
    { "OneFingerInfo1Label", Text,
      QT_TRANSLATE_NOOP("NewExpWidget", "Please select finger to scan") },
    { "OneFinger_InfoLabel", Text,
      QT_TRANSLATE_NOOP(
          "NewExpWidget",
          "Place your finger on the device lens and either press the spacebar or click on "
          "<b>Scan</b>.") },
    { "OneFinger_GetDataButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Scan") },
    { "OneFinger_ScanSerieButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Scan serie") },
    { "OneFinger_StopSerieButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Stop") },
    { "label_2", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Images") },
    { "label_3", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Interval") },
    { "OneFinger_WaitLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Please wait...") },
    { "OneFinger_AutoCleanCheck", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Auto clean") },
    { "OneFinger_CleanButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Clean") },
    { "OneFinger_NextButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Analyze") },
    { "OneFingerSettingsButton", TextAndToolTip, QT_TRANSLATE_NOOP("NewExpWidget", "Settings...") },
    { "OneFinger_ResetButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Reset") },
    { "OneFinger_CancelButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Cancel") },
    { "label_12", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Calibration") },
    { "DeviceInfoButton", ToolTip, QT_TRANSLATE_NOOP("NewExpWidget", "Device info") },
    { "Calibration_InfoLabel", Text,
      QT_TRANSLATE_NOOP(
          "NewExpWidget",
          "Insert the metal cylinder to the lens window of the device and click <b>Start</b>. "
          "Before calibration clean glass surfaces with dry cloth.") },
    { "Calibration_StartButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Start") },
    { "Calibration_ResetButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Reset") },
    { "Calibration_StopButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Stop") },
    { "Calibration_CancelButton", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Cancel") },
    { "CalibrationImagePreviewLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Image preview") },
    { "Calibration_WaitLabel", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Please wait...") },
    { "label_25", Text, QT_TRANSLATE_NOOP("NewExpWidget", "Please wait...") },
};

#undef T

// Every widget is named at creation, because both retranslateUi's lookup and connectSlotsByName
// find widgets only by object name.
template<typename W>
W *make(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The layout is created without a parent and owned by whatever it is set on or added to. A
// negative spacing keeps the style's spacing. A negative left margin skips setContentsMargins
// entirely, so top, right and bottom are then ignored too: makeLayout(name, 8, -1, 0, 0, 0) keeps
// all four default margins.
template<typename L>
L *makeLayout(const char *name, int spacing, int left, int top, int right, int bottom)
{
    auto *layout = new L;
    layout->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    if (left >= 0)
        layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

// The style class goes into the dynamic "class" property, which style-sheet selectors can match.
// Qt::TabFocus is a QToolButton's own default, so the policy is set only when a caller asks for
// something else.
QToolButton *button(QWidget *parent, const char *name, const char *styleClass,
                    Qt::FocusPolicy focus = Qt::TabFocus)
{
    auto *b = make<QToolButton>(parent, name);
    if (styleClass)
        b->setProperty("class", QLatin1String(styleClass));
    if (focus != Qt::TabFocus)
        b->setFocusPolicy(focus);
    return b;
}

// Every icon on the form is drawn at 24 by 24 pixels, including the one on the 32-pixel ellipse
// button.
void setIcon(QToolButton *b, const char *icon)
{
    b->setIcon(IconCache::icon(IconPath + QLatin1String(icon)));
    b->setIconSize(QSize(24, 24));
}

// Word wrap is always set explicitly, so a label that should not wrap gets false rather than
// relying on the default.
QLabel *label(QWidget *parent, const char *name, const char *styleClass = nullptr,
              bool wrap = false)
{
    auto *l = make<QLabel>(parent, name);
    if (styleClass)
        l->setProperty("class", QLatin1String(styleClass));
    l->setWordWrap(wrap);
    return l;
}

// A horizontal stretch is 40 by 20 and expands in width; a vertical one is 20 by 40 and expands in
// height. In both cases it pushes the widgets after it to the far end.
void addStretch(QBoxLayout *layout, Qt::Orientation orientation = Qt::Horizontal)
{
    if (orientation == Qt::Horizontal)
        layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    else
        layout->addSpacerItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// A fixed spacer, so the gap stays exactly width pixels however the row is resized.
void addGap(QBoxLayout *layout, int width)
{
    layout->addSpacerItem(new QSpacerItem(width, 20, QSizePolicy::Fixed));
}

// The title row of a page: title, person's name, fan and import buttons at the right.
QHBoxLayout *titleRow(QWidget *parent, const char *layoutName, const char *title,
                      QLabel *&titleLabel, const char *nameLabel, QLabel *&name,
                      const char *fanName, QToolButton *&fan, const char *importName,
                      QToolButton *&import)
{
    // Spacing 8 with a negative left margin keeps the default margins; the next statement then
    // zeroes only the top margin and keeps the style's left, right and bottom.
    auto *row = makeLayout<QHBoxLayout>(layoutName, 8, -1, 0, -1, -1);
    row->setContentsMargins(row->contentsMargins().left(), 0, row->contentsMargins().right(),
                            row->contentsMargins().bottom());
    titleLabel = label(parent, title, "largetitle");
    name = label(parent, nameLabel, "title");
    name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A stretch factor of 100 on the title makes it take all spare width, which keeps the name and
    // the buttons against the right edge.
    row->addWidget(titleLabel, 100);
    row->addWidget(name);
    // With a null fanName no fan button is made, and the fan reference keeps whatever the caller
    // put in it. Every call in this file passes a name.
    if (fanName) {
        fan = button(parent, fanName, nullptr);
        setIcon(fan, "fan.svg");
        fan->setCheckable(true);
        fan->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        row->addWidget(fan);
    }
    import = button(parent, importName, nullptr, Qt::NoFocus);
    setIcon(import, "file-import.svg");
    row->addWidget(import);
    return row;
}

// A wait panel: the spinning indicator and "Please wait...".
QWidget *waitPanel(QWidget *parent, const char *name, const char *layoutName,
                   const char *progressName, ProgressIndicator *&progress, const char *labelName,
                   QLabel **waitLabel)
{
    // The panel uses zero margins so it sits flush inside the control row. The indicator keeps at
    // least 24 pixels of width. The label pointer is returned only when the caller asks for it:
    // the calibration panel passes null because no member holds its label.
    auto *panel = make<QWidget>(parent, name);
    auto *layout = makeLayout<QHBoxLayout>(layoutName, 4, 0, 0, 0, 0);
    panel->setLayout(layout);
    progress = make<ProgressIndicator>(panel, progressName);
    progress->setMinimumWidth(24);
    QLabel *l = label(panel, labelName);
    if (waitLabel)
        *waitLabel = l;
    layout->addWidget(progress);
    layout->addWidget(l);
    return panel;
}

} // namespace

// The initial size is only a starting point; the stacked widget expands with the page.
void NewExpWidgetForm::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("NewExpWidget"));
    page->resize(1034, 429);
    verticalLayout = makeLayout<QVBoxLayout>("verticalLayout", 0, 0, 0, 0, 0);
    page->setLayout(verticalLayout);

    // The placeholder "Error TextLabel" has no table entry, so retranslateUi never touches it.
    ErrorLabel = make<InformationLabel>(page, "ErrorLabel");
    ErrorLabel->setText(QStringLiteral("Error TextLabel"));
    WarningCalibrationLabel = make<InformationLabel>(page, "WarningCalibrationLabel");
    WarningCalibrationLabel->setTextFormat(Qt::RichText);
    stackedWidget = make<QStackedWidget>(page, "stackedWidget");
    stackedWidget->setFrameShape(QFrame::NoFrame);
    stackedWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The order of these calls fixes the stack indices: environment 0, full scan 1, stress scan 2,
    // one finger 3, calibration 4. Reordering them changes what every index means.
    stackedWidget->addWidget(buildEnvironmentPage(stackedWidget));
    stackedWidget->addWidget(buildFingerPage(stackedWidget, false));
    stackedWidget->addWidget(buildFingerPage(stackedWidget, true));
    stackedWidget->addWidget(buildOneFingerPage(stackedWidget));
    stackedWidget->addWidget(buildCalibrationPage(stackedWidget));

    // The note area is capped at 100 pixels and its editor at 70, so the stacked pages keep almost
    // all of the height.
    ExpcommentWidget = make<QWidget>(page, "ExpcommentWidget");
    ExpcommentWidget->setMaximumHeight(100);
    auto *comment = makeLayout<QVBoxLayout>("verticalLayout_2", 4, 8, 8, 8, 8);
    ExpcommentWidget->setLayout(comment);
    comment->addWidget(label(ExpcommentWidget, "label", "subtitle"));
    CommentsTextEdit = make<QPlainTextEdit>(ExpcommentWidget, "CommentsTextEdit");
    CommentsTextEdit->setMaximumHeight(70);
    comment->addWidget(CommentsTextEdit);

    verticalLayout->addWidget(ErrorLabel);
    verticalLayout->addWidget(WarningCalibrationLabel);
    verticalLayout->addWidget(stackedWidget);
    verticalLayout->addWidget(ExpcommentWidget);

    // The action belongs to the page but is not added to any widget here. Because it is a child of
    // the page, connectSlotsByName can still reach it, and its text comes from the table's special
    // case in retranslateUi.
    actionSelectDevice = new QAction(page);
    actionSelectDevice->setObjectName(QStringLiteral("actionSelectDevice"));
    actionSelectDevice->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));

    // This must run after every page is built, since it looks widgets up by name and silently
    // skips any it cannot find.
    retranslateUi(page);
    // The one-finger page is current until the page class switches pages.
    stackedWidget->setCurrentIndex(OneFingerPage);
    // This must come last. It connects each on_<objectName>_<signal> slot of the page to the child
    // with that name, so renaming a widget or action quietly unhooks its slot.
    QMetaObject::connectSlotsByName(page);
}

QWidget *NewExpWidgetForm::buildEnvironmentPage(QWidget *parent)
{
    // The page widget and its layout are both kept in members; the margins are 8 on the sides and
    // bottom and 4 on top.
    QWidget *p = EnergyStatePageWidget = make<QWidget>(parent, "EnergyStatePage");
    EnergyStatePageLayout = makeLayout<QVBoxLayout>("EnergyStatePageLayout", 4, 8, 4, 8, 8);
    p->setLayout(EnergyStatePageLayout);

    auto *top = make<QWidget>(p, "TopPanelWidget");
    auto *topLayout = makeLayout<QHBoxLayout>("TopPanelLayout", 4, 0, 0, 0, 0);
    top->setLayout(topLayout);
    VarnikLabel = label(top, "VarnikLabel", "largetitle");
    EnvironmentUserNameLabel = label(top, "EnvironmentUserNameLabel", "title");
    EnvironmentUserNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The import button cannot take focus, like every import button on the form.
    VarnikImportButton = button(top, "VarnikImportButton", nullptr, Qt::NoFocus);
    setIcon(VarnikImportButton, "file-import.svg");
    topLayout->addWidget(VarnikLabel, 100);
    topLayout->addWidget(EnvironmentUserNameLabel);
    topLayout->addWidget(VarnikImportButton);
    EnergyStatePageLayout->addWidget(top);

    // Spacing 8; the -1 left margin keeps the default margins on all four sides.
    auto *buttons = makeLayout<QHBoxLayout>("EnergyStateHorizontalTopLayout", 8, -1, 0, 0, 0);
    // Start is the only control in this row that takes focus (StrongFocus). The other five are
    // NoFocus, so focus cannot move onto them from Start and Space presses Start.
    StartEStateButton = button(p, "StartEStateButton", "btn-success btn_big", Qt::StrongFocus);
    StopEStateButton = button(p, "StopEStateButton", "btn-warning btn_big", Qt::NoFocus);
    EnergyStateSettingsButton = button(p, "EnergyStateSettingsButton", "btn_big", Qt::NoFocus);
    AddLabelEStateButton = button(p, "AddLabelEStateButton", "btn-primary btn_big", Qt::NoFocus);
    EState_OnlyGraphsButton = button(p, "EState_OnlyGraphsButton", "btn_big", Qt::NoFocus);
    EState_OnlyGraphsButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    EState_CancelButton = button(p, "EState_CancelButton", "btn-danger btn_big", Qt::NoFocus);
    buttons->addWidget(StartEStateButton);
    buttons->addWidget(StopEStateButton);
    buttons->addWidget(EnergyStateSettingsButton);
    buttons->addWidget(AddLabelEStateButton);
    // The stretch splits the row: Start, Stop, Settings and Add label sit on the left, and Full
    // screen and Cancel on the right, with a fixed 16-pixel gap between those two.
    addStretch(buttons);
    buttons->addWidget(EState_OnlyGraphsButton);
    addGap(buttons, 16);
    buttons->addWidget(EState_CancelButton);
    EnergyStatePageLayout->addLayout(buttons);

    auto *wait = makeLayout<QHBoxLayout>("horizontalLayout_4", 4, -1, 0, 0, 0);
    EStateWaitLabel = label(p, "EStateWaitLabel");
    EStateWaitLabel->setFrameShape(QFrame::NoFrame);
    // The clock starts at zero in large red rich text; it has no table entry, so translation
    // leaves it as it is.
    ViewEStateTimerLabel = label(p, "ViewEStateTimerLabel");
    ViewEStateTimerLabel->setText(
        QStringLiteral("<font size=\"+3\" color=\"red\">00:00:00</font>"));
    ViewEStateTimerLabel->setAlignment(Qt::AlignCenter);
    ViewEStateTimerLabel->setScaledContents(false);
    wait->addWidget(EStateWaitLabel);
    addStretch(wait);
    wait->addWidget(ViewEStateTimerLabel);
    EnergyStatePageLayout->addLayout(wait);

    // The plots row stays empty in this file; it is a public member so the plots can be added to
    // it later.
    PlotsLayout = makeLayout<QHBoxLayout>("PlotsLayout", 4, -1, 0, 0, 0);
    EnergyStatePageLayout->addLayout(PlotsLayout);
    return p;
}

// Both finger pages get the same widgets and layout. Only the object names and the members they
// are stored in differ.
QWidget *NewExpWidgetForm::buildFingerPage(QWidget *parent, bool stress)
{
    // Picks the name for this page: n("EnergyPage", "ParamsPage") gives "ParamsPage" when stress
    // is true and "EnergyPage" otherwise.
    const auto n = [stress](const char *full, const char *params) {
        return stress ? params : full;
    };
    QWidget *p = make<QWidget>(parent, n("EnergyPage", "ParamsPage"));
    auto *pageLayout =
        makeLayout<QVBoxLayout>(n("EnergyPageLayout", "ParamsPageLayout"), 4, 8, 4, 8, 8);
    p->setLayout(pageLayout);

    // titleRow fills these through references; fan is always set because both pages pass a fan
    // name.
    QLabel *title = nullptr;
    QLabel *name = nullptr;
    QToolButton *fan = nullptr;
    QToolButton *import = nullptr;
    pageLayout->addLayout(titleRow(p, n("horizontalLayout_2", "horizontalLayout_3"),
                                   n("EnergyLabel", "StressTestLabel"), title,
                                   n("FullScanUserNameLabel", "StressTestScanUserNameLabel"), name,
                                   n("EnergyFanButton", "ParamsFanButton"), fan,
                                   n("EnergyImportButton", "ParamsImportButton"), import));

    auto *body =
        makeLayout<QVBoxLayout>(n("verticalLayout_16", "verticalLayout_116"), 4, -1, 0, 0, 0);
    // The instruction wraps. The error line is styled "text-danger" and holds a placeholder until
    // it is given its real text.
    QLabel *info = label(p, n("Energy_InfoLabel", "Params_InfoLabel"), nullptr, true);
    QLabel *errors =
        label(p, n("EnergyErrorFingersLabel", "ParamsErrorFingersLabel"), "text-danger", true);
    errors->setText(QStringLiteral("TextLabel"));
    auto *container =
        make<QWidget>(p, n("Energy_ControlButtonsContainer", "Params_ControlButtonsContainer"));
    // A minimum height of 24 keeps the row from collapsing when most of its buttons are hidden.
    container->setMinimumHeight(24);
    auto *controls =
        makeLayout<QHBoxLayout>(n("horizontalLayout_8", "horizontalLayout_18"), 8, 0, 0, 0, 0);
    container->setLayout(controls);
    // The scan button is the only control in this row with StrongFocus; the one above it in the
    // layout is also the only widget given it on this page.
    QToolButton *scan = button(container, n("Energy_GetDataButton", "Params_GetDataButton"),
                               "btn-success btn_big", Qt::StrongFocus);
    ProgressIndicator *progress = nullptr;
    QLabel *waitLabel = nullptr;
    QWidget *wait = waitPanel(container, n("Energy_WaitPanel", "Params_WaitPanel"),
                              n("Energy_WaitHLayout", "Params_WaitHLayout"),
                              n("Energy_WaitProgress", "Params_WaitProgress"), progress,
                              n("Energy_WaitLabel", "Params_WaitLabel"), &waitLabel);
    auto *autoClean =
        make<QCheckBox>(container, n("Energy_AutoCleanCheck", "Params_AutoCleanCheck"));
    autoClean->setFocusPolicy(Qt::NoFocus);
    QToolButton *clean =
        button(container, n("Energy_CleanButton", "Params_CleanButton"), "btn_big", Qt::NoFocus);
    // Unlike its neighbours, the ellipse button keeps the default TabFocus. It is fixed at 32 by
    // 32 with zero padding so the 24-pixel icon fits.
    QToolButton *ellipseUp =
        button(container, n("Energy_EllipseUpButton", "Params_EllipseUpButton"), "btn_big");
    ellipseUp->setFixedSize(32, 32);
    ellipseUp->setStyleSheet(QStringLiteral("padding: 0"));
    setIcon(ellipseUp, "ellipseup.svg");
    QToolButton *next = button(container, n("Energy_NextButton", "Params_NextButton"),
                               "btn-info btn_big", Qt::NoFocus);
    QToolButton *reset = button(container, n("EnergyResetButton", "Params_ResetButton"),
                                "btn-warning btn_big", Qt::NoFocus);
    QToolButton *cancel = button(container, n("Energy_CancelButton", "Params_CancelButton"),
                                 "btn-danger btn_big", Qt::NoFocus);
    // Left to right: scan and the wait panel, then a stretch, then the cleaning controls and the
    // ellipse button, a 16-pixel gap, and Analyze, Stop and Cancel.
    controls->addWidget(scan);
    controls->addWidget(wait);
    addStretch(controls);
    controls->addWidget(autoClean);
    controls->addWidget(clean);
    controls->addWidget(ellipseUp);
    addGap(controls, 16);
    controls->addWidget(next);
    controls->addWidget(reset);
    controls->addWidget(cancel);
    body->addWidget(info);
    body->addWidget(errors);
    body->addWidget(container);
    pageLayout->addLayout(body);

    // Only here do the widgets become members, and each branch fills its own full set. Any widget
    // added to the builder needs an assignment in both branches, or one page's member stays unset.
    if (stress) {
        ParamsPageWidget = p;
        ParamsPageLayout = pageLayout;
        StressTestLabel = title;
        StressTestScanUserNameLabel = name;
        ParamsFanButton = fan;
        ParamsImportButton = import;
        Params_InfoLabel = info;
        ParamsErrorFingersLabel = errors;
        Params_GetDataButton = scan;
        Params_WaitPanel = wait;
        Params_WaitProgress = progress;
        Params_WaitLabel = waitLabel;
        Params_AutoCleanCheck = autoClean;
        Params_CleanButton = clean;
        Params_EllipseUpButton = ellipseUp;
        Params_NextButton = next;
        Params_ResetButton = reset;
        Params_CancelButton = cancel;
    } else {
        EnergyPageWidget = p;
        EnergyPageLayout = pageLayout;
        EnergyLabel = title;
        FullScanUserNameLabel = name;
        EnergyFanButton = fan;
        EnergyImportButton = import;
        Energy_InfoLabel = info;
        EnergyErrorFingersLabel = errors;
        Energy_GetDataButton = scan;
        Energy_WaitPanel = wait;
        Energy_WaitProgress = progress;
        Energy_WaitLabel = waitLabel;
        Energy_AutoCleanCheck = autoClean;
        Energy_CleanButton = clean;
        Energy_EllipseUpButton = ellipseUp;
        Energy_NextButton = next;
        EnergyResetButton = reset;
        Energy_CancelButton = cancel;
    }
    return p;
}

// Builds the one-finger page: the title row, then an info row (finger choice and instruction), a
// control row, and the sector choice below.
QWidget *NewExpWidgetForm::buildOneFingerPage(QWidget *parent)
{
    QWidget *p = OneFingerPageWidget = make<QWidget>(parent, "OneFingerPage");
    OneFingerPageLayout = makeLayout<QVBoxLayout>("OneFingerPageLayout", 4, 8, 4, 8, 8);
    p->setLayout(OneFingerPageLayout);
    OneFingerPageLayout->addLayout(
        titleRow(p, "horizontalLayout_13", "OneFingerLabel", OneFingerLabel,
                 "OneFingerUserNameLabel", OneFingerUserNameLabel, "OneFingerFanButton",
                 OneFingerFanButton, "OneFingerImportButton", OneFingerImportButton));

    // Holds the info row and the control row; the sector container is added to the page layout
    // separately.
    OneFingerLayout = makeLayout<QVBoxLayout>("OneFingerLayout", 4, -1, 0, 0, 0);
    auto *info = make<QWidget>(p, "OnefingerInfoContainerWidget");
    auto *infoLayout = makeLayout<QHBoxLayout>("horizontalLayout_14", 4, 0, 0, 0, 0);
    info->setLayout(infoLayout);
    OneFingerSelectFingerWidget = make<QWidget>(info, "OneFingerSelectFingerWidget");
    auto *select = makeLayout<QHBoxLayout>("horizontalLayout_15", 4, 0, 0, 0, 0);
    OneFingerSelectFingerWidget->setLayout(select);
    select->addWidget(label(OneFingerSelectFingerWidget, "OneFingerInfo1Label"));
    OneFingerSelectFingerCombo =
        make<QComboBox>(OneFingerSelectFingerWidget, "OneFingerSelectFingerCombo");
    select->addWidget(OneFingerSelectFingerCombo);
    // The instruction takes all the spare width of the info row and wraps within it.
    OneFinger_InfoLabel = label(info, "OneFinger_InfoLabel", nullptr, true);
    OneFinger_InfoLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    infoLayout->addWidget(OneFingerSelectFingerWidget);
    infoLayout->addWidget(OneFinger_InfoLabel);
    OneFingerLayout->addWidget(info);

    auto *container = make<QWidget>(p, "OneFinger_ControlButtonsContainer");
    container->setMinimumHeight(24);
    auto *controls = makeLayout<QHBoxLayout>("horizontalLayout_19", 8, 0, 0, 0, 0);
    container->setLayout(controls);
    // Scan takes the page's keys (StrongFocus). Scan serie and Stop are NoFocus, so Space always
    // means a single scan.
    OneFinger_GetDataButton =
        button(container, "OneFinger_GetDataButton", "btn-success btn_big", Qt::StrongFocus);
    OneFinger_ScanSerieButton =
        button(container, "OneFinger_ScanSerieButton", "btn-success btn_big", Qt::NoFocus);
    OneFinger_StopSerieButton =
        button(container, "OneFinger_StopSerieButton", "btn-warning btn_big", Qt::NoFocus);
    // The series panel holds the "Images" caption, a counter label that starts as "1/", the
    // image-count box, the "Interval" caption and the interval box.
    OneFinger_SeriePanel = make<QWidget>(container, "OneFinger_SeriePanel");
    auto *serie = makeLayout<QHBoxLayout>("horizontalLayout_6", 4, 8, 8, 8, 8);
    OneFinger_SeriePanel->setLayout(serie);
    serie->addWidget(label(OneFinger_SeriePanel, "label_2"));
    OneFinger_ImageNumLabel = label(OneFinger_SeriePanel, "OneFinger_ImageNumLabel");
    OneFinger_ImageNumLabel->setText(QStringLiteral("1/"));
    serie->addWidget(OneFinger_ImageNumLabel);
    OneFinger_NumImagesEdit = make<QSpinBox>(OneFinger_SeriePanel, "OneFinger_NumImagesEdit");
    // A series has 1 to 1000 images. QSpinBox starts at 0, so setting the range clamps the initial
    // value to 1.
    OneFinger_NumImagesEdit->setRange(1, 1000);
    serie->addWidget(OneFinger_NumImagesEdit);
    serie->addWidget(label(OneFinger_SeriePanel, "label_3"));
    OneFinger_IntervalEdit = make<QDoubleSpinBox>(OneFinger_SeriePanel, "OneFinger_IntervalEdit");
    // The interval runs from 0.1 to 100 seconds and starts at 5. With QDoubleSpinBox's default two
    // decimals, 5.00 means 5000 ms. The " seconds" suffix is added in retranslateUi.
    OneFinger_IntervalEdit->setRange(0.1, 100.0);
    OneFinger_IntervalEdit->setValue(5.0);
    serie->addWidget(OneFinger_IntervalEdit);
    // The wait label is kept through the out-pointer so it can be translated and reached as a
    // member.
    OneFinger_WaitPanel = waitPanel(container, "OneFinger_WaitPanel", "OneFinger_WaitHLayout",
                                    "OneFinger_WaitProgress", OneFinger_WaitProgress,
                                    "OneFinger_WaitLabel", &OneFinger_WaitLabel);
    // AutoClean and Clean sit right after the stretch; Analyze, Settings, Reset and Cancel follow
    // a 16-pixel gap.
    OneFinger_AutoCleanCheck = make<QCheckBox>(container, "OneFinger_AutoCleanCheck");
    OneFinger_AutoCleanCheck->setFocusPolicy(Qt::NoFocus);
    OneFinger_CleanButton = button(container, "OneFinger_CleanButton", "btn_big", Qt::NoFocus);
    OneFinger_NextButton =
        button(container, "OneFinger_NextButton", "btn-info btn_big", Qt::NoFocus);
    OneFingerSettingsButton = button(container, "OneFingerSettingsButton", "btn_big", Qt::NoFocus);
    OneFinger_ResetButton =
        button(container, "OneFinger_ResetButton", "btn-warning btn_big", Qt::NoFocus);
    OneFinger_CancelButton =
        button(container, "OneFinger_CancelButton", "btn-danger btn_big", Qt::NoFocus);
    controls->addWidget(OneFinger_GetDataButton);
    controls->addWidget(OneFinger_ScanSerieButton);
    controls->addWidget(OneFinger_StopSerieButton);
    controls->addWidget(OneFinger_SeriePanel);
    controls->addWidget(OneFinger_WaitPanel);
    addStretch(controls);
    controls->addWidget(OneFinger_AutoCleanCheck);
    controls->addWidget(OneFinger_CleanButton);
    addGap(controls, 16);
    controls->addWidget(OneFinger_NextButton);
    controls->addWidget(OneFingerSettingsButton);
    controls->addWidget(OneFinger_ResetButton);
    controls->addWidget(OneFinger_CancelButton);
    OneFingerLayout->addWidget(container);
    OneFingerPageLayout->addLayout(OneFingerLayout);

    // Sector choice sits in its own row below the controls. Spacing -1 keeps the default, and the
    // stretch holds the combo at the left.
    OneFinger_SelectSectorContainer = make<QWidget>(p, "OneFinger_SelectSectorContainer");
    auto *sectors = makeLayout<QHBoxLayout>("horizontalLayout_7", -1, 0, 0, 0, 0);
    OneFinger_SelectSectorContainer->setLayout(sectors);
    OneFingerSelectSectorCombo =
        make<QComboBox>(OneFinger_SelectSectorContainer, "OneFingerSelectSectorCombo");
    sectors->addWidget(OneFingerSelectSectorCombo);
    addStretch(sectors);
    OneFingerPageLayout->addWidget(OneFinger_SelectSectorContainer);
    return p;
}

// Builds the calibration page: the title with a device-info button, the instruction and buttons,
// the preview caption, the progress row and the wait panel.
QWidget *NewExpWidgetForm::buildCalibrationPage(QWidget *parent)
{
    QWidget *p = CalibrationPageWidget = make<QWidget>(parent, "CalibrationPage");
    CalibrationVerticalLayout = makeLayout<QVBoxLayout>("CalibrationVerticalLayout", 4, 8, 4, 8, 8);
    p->setLayout(CalibrationVerticalLayout);

    // Zero spacing and a zeroed top margin, as in titleRow, but with no name label and no import
    // button.
    auto *title = makeLayout<QHBoxLayout>("horizontalLayout_5", 0, -1, 0, -1, -1);
    title->setContentsMargins(title->contentsMargins().left(), 0, title->contentsMargins().right(),
                              title->contentsMargins().bottom());
    title->addWidget(label(p, "label_12", "largetitle"), 100);
    DeviceInfoButton = button(p, "DeviceInfoButton", nullptr, Qt::NoFocus);
    // The table gives this button only a tool tip, so this text is never replaced.
    DeviceInfoButton->setText(QStringLiteral("..."));
    setIcon(DeviceInfoButton, "information.svg");
    title->addWidget(DeviceInfoButton);
    CalibrationVerticalLayout->addLayout(title);

    auto *body = makeLayout<QVBoxLayout>("verticalLayout_18", 4, -1, 0, 0, 0);
    Calibration_InfoLabel = label(p, "Calibration_InfoLabel", nullptr, true);
    body->addWidget(Calibration_InfoLabel);
    auto *buttons = makeLayout<QHBoxLayout>("horizontalLayout_10", 4, -1, 0, 0, 0);
    // On a QToolButton, "default" and "flat" are not built-in properties, so these calls create
    // dynamic properties that only style-sheet selectors or code reading them by name would see.
    Calibration_StartButton =
        button(p, "Calibration_StartButton", "btn-success btn_big", Qt::StrongFocus);
    Calibration_StartButton->setProperty("default", true);
    Calibration_StartButton->setProperty("flat", false);
    // Reset keeps the default TabFocus; Stop and Cancel are NoFocus.
    Calibration_ResetButton = button(p, "Calibration_ResetButton", "btn-warning btn_big");
    Calibration_StopButton =
        button(p, "Calibration_StopButton", "btn-warning btn_big", Qt::NoFocus);
    Calibration_CancelButton =
        button(p, "Calibration_CancelButton", "btn-danger btn_big", Qt::NoFocus);
    // Start, a fixed 20-pixel gap, then Reset on the left; Stop and Cancel are pushed to the right
    // by the stretch.
    buttons->addWidget(Calibration_StartButton);
    addGap(buttons, 20);
    buttons->addWidget(Calibration_ResetButton);
    addStretch(buttons);
    buttons->addWidget(Calibration_StopButton);
    buttons->addWidget(Calibration_CancelButton);
    body->addLayout(buttons);
    CalibrationVerticalLayout->addLayout(body);

    CalibrationImagePreviewLabel = label(p, "CalibrationImagePreviewLabel", "largetitle");
    CalibrationImagePreviewLabel->setAlignment(Qt::AlignCenter);
    CalibrationVerticalLayout->addWidget(CalibrationImagePreviewLabel);

    CalibrationProgressWidget = make<QWidget>(p, "CalibrationProgressWidget");
    auto *progress = makeLayout<QHBoxLayout>("horizontalLayout", 4, 0, 0, 0, 0);
    CalibrationProgressWidget->setLayout(progress);
    Calibration_WaitLabel = label(CalibrationProgressWidget, "Calibration_WaitLabel");
    // The percentage text is hidden, so the "%p%" format shows only if text is turned on later.
    CalibrationProgressBar =
        make<QProgressBar>(CalibrationProgressWidget, "CalibrationProgressBar");
    CalibrationProgressBar->setTextVisible(false);
    CalibrationProgressBar->setFormat(QStringLiteral("%p%"));
    progress->addWidget(Calibration_WaitLabel);
    progress->addWidget(CalibrationProgressBar);
    CalibrationVerticalLayout->addWidget(CalibrationProgressWidget);

    auto *waitRow = makeLayout<QHBoxLayout>("horizontalLayout_11", 4, -1, 0, 0, 0);
    // The wait label is named "label_25" and no member points to it; its "Please wait..." comes
    // from the table entry with that name.
    Calibration_WaitPanel =
        waitPanel(p, "Calibration_WaitPanel", "Calibration_WaitHLayout", "Calibration_WaitProgress",
                  Calibration_WaitProgress, "label_25", nullptr);
    waitRow->addWidget(Calibration_WaitPanel);
    addStretch(waitRow);
    CalibrationVerticalLayout->addLayout(waitRow);
    return p;
}

// The suffix is not in the table because it is not an object's text. It is set first on every
// call, so calling this again, for instance after a language change, replaces it.
void NewExpWidgetForm::retranslateUi(QWidget *page)
{
    OneFinger_IntervalEdit->setSuffix(tr(" seconds"));
    // Each entry goes through tr() afresh, so a second call picks up the current translator.
    for (const Translated &entry : Texts) {
        const QString name = QLatin1String(entry.objectName);
        const QString text = tr(entry.text);
        // The window-title entry applies to the page itself, whatever its object name.
        if (entry.role == WindowTitle) {
            page->setWindowTitle(text);
            continue;
        }
        // The action is handled by name because it is a QAction rather than a QWidget, so
        // findChild<QWidget *> below would never find it.
        if (name == QLatin1String("actionSelectDevice")) {
            actionSelectDevice->setText(text);
            continue;
        }
        // findChild searches all descendants and returns the first match, so object names in the
        // table must be unique under the page. An entry with no matching widget is skipped without
        // complaint.
        QWidget *widget = page->findChild<QWidget *>(name);
        if (!widget)
            continue;
        // A TextAndToolTip entry gets both: "VarnikImportButton" gets the tool tip "Import" here
        // and the text "Import" below. A ToolTip entry, such as "DeviceInfoButton", stops after
        // the tool tip.
        if (entry.role == ToolTip || entry.role == TextAndToolTip)
            widget->setToolTip(text);
        if (entry.role == ToolTip)
            continue;
        // Only labels and buttons take text; check boxes count as buttons. A widget of any other
        // type gets nothing beyond a possible tool tip.
        if (auto *l = qobject_cast<QLabel *>(widget))
            l->setText(text);
        else if (auto *b = qobject_cast<QAbstractButton *>(widget))
            b->setText(text);
    }
}
