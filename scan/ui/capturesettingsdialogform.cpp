/*
 * Builds the capture settings dialog's widget tree in code. The top-level layout holds a three-tab
 * widget (ellipse, image, spectrum) on the left and a column of three group boxes on the right.
 * setupUi exposes the layouts the dialog fills later, creates three checkable palette actions and
 * sets every value label to a placeholder. retranslateUi sets all visible text, finding caption
 * labels by object name through the Captions table. setupUi ends with connectSlotsByName, so the
 * dialog's on_<object>_<signal> slots depend on the object names given here.
 */
#include "scan/ui/capturesettingsdialogform.h"

#include "core/iconcache.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Resource prefix; every icon file name below is appended to it.
const QString IconPath = QStringLiteral(":/images/icons/");

// Pairs a caption label's object name with its source text. QT_TRANSLATE_NOOP only marks the text
// for extraction; the tr call in retranslateUi translates it.
struct Caption
{
    // Must equal the name passed to makeLabel in setupUi. Otherwise findChild finds nothing and
    // the caption stays empty.
    const char *objectName;
    const char *text;
};

// Every caption label of the form, with its text.
const Caption Captions[] = {
    { "label_18", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Image size") },
    { "label_19", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Ellipse dimensions") },
    { "label_20", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Inner circle radius") },
    { "label_21", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Area") },
    { "label_22", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Normalized area") },
    { "label_23", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Energy, 10<sup>-2</sup> Joules") },
    { "label_24", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Average glow intensity") },
    { "label_25", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Inner noise") },
    { "label_26", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Inner noise, %") },
    { "Innercontourlengthlbl", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Inner contour length") },
    { "label_27", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Inner contour radius") },
    { "label_28", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Outer contour length") },
    { "label_29", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Outer contour radius") },
    { "label_30", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Entropy coefficient") },
    { "label_31", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Form coefficient") },
    { "label_11", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Maximum intensity") },
    { "label_12", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Minimum intensity:") },
    { "label_13", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Mean intensity:") },
    { "label_14", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Peak intensity:") },
    { "label_15", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Spectrum width:") },
    { "label_16", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Histogram position") },
    { "label_17", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Intensity:") },
    { "label_32", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Pixel count:") },
    { "label_4", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Chip ID") },
    { "label_5", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Serial number") },
    { "label_3", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Radius of the analysis area") },
    { "label", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Interval") },
    { "ParamsTitleLabel", QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Parameters") },
    { "SpectrumParamsTitleLabel",
      QT_TRANSLATE_NOOP("CaptureSettingsDialog", "Spectrum parameters") },
};

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// An empty icon name, as for GetImageButton, leaves the button without an icon. Other buttons get
// a 16×16 icon from IconCache.
QToolButton *makeToolButton(QWidget *parent, const char *name, const QString &icon,
                            Qt::ToolButtonStyle style, bool checkable = false)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    if (!icon.isEmpty()) {
        button->setIcon(IconCache::icon(IconPath + icon));
        button->setIconSize(QSize(16, 16));
    }
    button->setToolButtonStyle(style);
    button->setCheckable(checkable);
    return button;
}

// Every form here uses 4-pixel spacing and 8-pixel margins.
QFormLayout *makeForm(QWidget *parent, const char *name)
{
    auto *form = new QFormLayout(parent);
    form->setObjectName(QLatin1String(name));
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(4);
    form->setContentsMargins(8, 8, 8, 8);
    return form;
}

// Works for QHBoxLayout and QVBoxLayout. Building a layout with a parent widget installs it as
// that widget's layout, so each call also lays out its parent.
template<typename Box>
Box *makeBox(QWidget *parent, const char *name, int spacing, int margin)
{
    auto *box = new Box(parent);
    box->setObjectName(QLatin1String(name));
    box->setSpacing(spacing);
    box->setContentsMargins(margin, margin, margin, margin);
    return box;
}

// A caption and a value label named as given; the value starts with its placeholder text.
QLabel *addValueRow(QFormLayout *form, QWidget *parent, const char *caption, const char *value,
                    const QString &initial)
{
    QLabel *label = makeLabel(parent, value, initial);
    form->addRow(makeLabel(parent, caption), label);
    return label;
}

// The horizontal bar is off and the content resizes with the area, so the column scrolls only
// vertically.
QScrollArea *makePanelScroll(QWidget *parent, const char *name)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(QLatin1String(name));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setProperty("class", QStringLiteral("panelwidget"));
    return scroll;
}

} // namespace

void CaptureSettingsDialogForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("CaptureSettingsDialog"));
    // The dialog is modal and opens at 839×585 until the owning dialog calls adjustSize.
    dialog->setModal(true);
    dialog->resize(839, 585);
    // Placeholder for value labels until imageReady fills them.
    const QString textLabel = QStringLiteral("TextLabel");

    // The actions are checkable and owned by the dialog, so connectSlotsByName can find them.
    // Their text comes from retranslateUi.
    auto makeAction = [dialog](const char *name, const QString &icon) {
        auto *action = new QAction(IconCache::icon(IconPath + icon), QString(), dialog);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        return action;
    };
    actionShowOriginalImage = makeAction("actionShowOriginalImage", "one_finger_bw.svg");
    actionShowOldPalette = makeAction("actionShowOldPalette", "one_finger.svg");
    actionShowNewPalette = makeAction("actionShowNewPalette", "one_finger_newp.svg");

    // With the dialog as parent, this becomes its top-level layout. The tabs are added at 680 and
    // the device column at 716, so the tabs sit left.
    ParamsLayout = makeBox<QHBoxLayout>(dialog, "ParamsLayout", 4, 8);
    tabWidget = new QTabWidget(dialog);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));

    // Ellipse position.
    EllipseTab = new QWidget;
    EllipseTab->setObjectName(QStringLiteral("EllipseTab"));
    EllipseTabLayout = makeBox<QVBoxLayout>(EllipseTab, "EllipseTabLayout", 4, 8);
    ResultsToolBarWidget = new QWidget(EllipseTab);
    ResultsToolBarWidget->setObjectName(QStringLiteral("ResultsToolBarWidget"));
    auto *ellipseTools = makeBox<QHBoxLayout>(ResultsToolBarWidget, "horizontalLayout_6", 4, 0);
    AutoEllipseRadioButton = new QRadioButton(ResultsToolBarWidget);
    AutoEllipseRadioButton->setObjectName(QStringLiteral("AutoEllipseRadioButton"));
    // Auto starts checked. The two radio buttons share a parent and are therefore auto-exclusive.
    // The dialog switches to Manual if the stored settings ask for it.
    AutoEllipseRadioButton->setChecked(true);
    ManualEllipseRadioButton = new QRadioButton(ResultsToolBarWidget);
    ManualEllipseRadioButton->setObjectName(QStringLiteral("ManualEllipseRadioButton"));
    ShowSectorsEllipseButton =
        makeToolButton(ResultsToolBarWidget, "ShowSectorsEllipseButton",
                       QStringLiteral("chart-pie.svg"), Qt::ToolButtonTextBesideIcon, true);
    ResetEllipseButton =
        makeToolButton(ResultsToolBarWidget, "ResetEllipseButton",
                       QStringLiteral("vector-circle.svg"), Qt::ToolButtonTextBesideIcon);
    ellipseTools->addWidget(AutoEllipseRadioButton);
    ellipseTools->addWidget(ManualEllipseRadioButton);
    // The two expanding spacers centre the sectors button and push the reset button to the right
    // edge.
    ellipseTools->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    ellipseTools->addWidget(ShowSectorsEllipseButton);
    ellipseTools->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    ellipseTools->addWidget(ResetEllipseButton);
    EllipseTabLayout->addWidget(ResultsToolBarWidget);
    // Tabs get only an icon here. retranslateUi sets their text by index 0–2, so the addTab order
    // must match.
    tabWidget->addTab(EllipseTab, IconCache::icon(IconPath + QStringLiteral("vector-circle.svg")),
                      QString());

    // Image.
    ImageTab = new QWidget;
    ImageTab->setObjectName(QStringLiteral("ImageTab"));
    auto *imageLayout = makeBox<QVBoxLayout>(ImageTab, "verticalLayout", 4, 8);
    auto *imageTools = new QWidget(ImageTab);
    imageTools->setObjectName(QStringLiteral("FingerParamsToolbarWidget"));
    auto *imageToolsLayout = makeBox<QHBoxLayout>(imageTools, "horizontalLayout_3", 4, 0);
    CopyToClipBoardButton =
        makeToolButton(imageTools, "CopyToClipBoardButton", QStringLiteral("content-copy.svg"),
                       Qt::ToolButtonIconOnly);
    SaveAsPictureButton =
        makeToolButton(imageTools, "SaveAsPictureButton", QStringLiteral("image-outline.svg"),
                       Qt::ToolButtonIconOnly);
    auto *palettes = new QWidget(imageTools);
    palettes->setObjectName(QStringLiteral("widget"));
    // Zero spacing and margins place the three palette buttons edge to edge.
    auto *paletteLayout = makeBox<QHBoxLayout>(palettes, "horizontalLayout", 0, 0);
    ShowOriginalImageButton =
        makeToolButton(palettes, "ShowOriginalImageButton", QStringLiteral("one_finger_bw.svg"),
                       Qt::ToolButtonIconOnly, true);
    ShowOriginalImageButton->setProperty("class", QStringLiteral("noright_border"));
    ShowOldPaletteButton =
        makeToolButton(palettes, "ShowOldPaletteButton", QStringLiteral("one_finger.svg"),
                       Qt::ToolButtonIconOnly, true);
    // With icon-only style this text is not shown. Once the dialog assigns the palette action as
    // default action, the button takes that action's text and icon.
    ShowOldPaletteButton->setText(QStringLiteral("..."));
    ShowOldPaletteButton->setProperty("class", QStringLiteral("noradius_border"));
    ShowNewPaletteButton =
        makeToolButton(palettes, "ShowNewPaletteButton", QStringLiteral("one_finger_newp.svg"),
                       Qt::ToolButtonIconOnly, true);
    ShowNewPaletteButton->setText(QStringLiteral("..."));
    ShowNewPaletteButton->setProperty("class", QStringLiteral("noleft_border"));
    paletteLayout->addWidget(ShowOriginalImageButton);
    paletteLayout->addWidget(ShowOldPaletteButton);
    paletteLayout->addWidget(ShowNewPaletteButton);
    ShowSectorsButton =
        makeToolButton(imageTools, "ShowSectorsButton", QStringLiteral("chart-pie.svg"),
                       Qt::ToolButtonIconOnly, true);
    ShowContoursButton =
        makeToolButton(imageTools, "ShowContoursButton", QStringLiteral("vector-circle.svg"),
                       Qt::ToolButtonIconOnly, true);
    imageToolsLayout->addWidget(CopyToClipBoardButton);
    imageToolsLayout->addWidget(SaveAsPictureButton);
    imageToolsLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    imageToolsLayout->addWidget(palettes);
    imageToolsLayout->addWidget(ShowSectorsButton);
    imageToolsLayout->addWidget(ShowContoursButton);
    imageToolsLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    imageLayout->addWidget(imageTools);

    // Created without a parent and added to imageLayout at 635. The dialog later inserts the
    // finger panel at index 0, left of the parameter column.
    FPanelLayout = new QHBoxLayout;
    FPanelLayout->setObjectName(QStringLiteral("FPanelLayout"));
    FPanelLayout->setSpacing(4);
    ParamsContainerWidget = new QWidget(ImageTab);
    ParamsContainerWidget->setObjectName(QStringLiteral("ParamsContainerWidget"));
    auto *paramsColumn = makeBox<QVBoxLayout>(ParamsContainerWidget, "verticalLayout_4", 0, 0);
    ParamsTitleLabel = makeLabel(ParamsContainerWidget, "ParamsTitleLabel");
    ParamsTitleLabel->setProperty("class", QStringLiteral("panellabel"));
    // The parameter form sits in a scroll area, so a short dialog scrolls instead of clipping
    // rows.
    FPanelParamsSrollArea = makePanelScroll(ParamsContainerWidget, "FPanelParamsSrollArea");
    auto *paramsContents = new QWidget;
    paramsContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *paramsContentsLayout = makeBox<QVBoxLayout>(paramsContents, "verticalLayout_2", 0, 0);
    BaseParamsWidget = new QWidget(paramsContents);
    BaseParamsWidget->setObjectName(QStringLiteral("BaseParamsWidget"));
    // Expanding vertically lets the form fill the scroll area's height.
    BaseParamsWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    formLayout_3 = makeForm(BaseParamsWidget, "formLayout_3");
    // Shorthand parent for the rows below; it is reassigned to the spectrum widget at 657.
    QWidget *p = BaseParamsWidget;
    // Each row pairs a caption name from Captions with a value label that imageReady fills. Rows
    // appear in the order added.
    MainImageSizeLabel = addValueRow(formLayout_3, p, "label_18", "MainImageSizeLabel", textLabel);
    EllipseDimensionsLabel =
        addValueRow(formLayout_3, p, "label_19", "EllipseDimensionsLabel", textLabel);
    InnerCircleRadiusLabel =
        addValueRow(formLayout_3, p, "label_20", "InnerCircleRadiusLabel", textLabel);
    MainAreaLabel = addValueRow(formLayout_3, p, "label_21", "MainAreaLabel", textLabel);
    NormAreaLabel = addValueRow(formLayout_3, p, "label_22", "NormAreaLabel", textLabel);
    MainEnergyLabel = addValueRow(formLayout_3, p, "label_23", "MainEnergyLabel", textLabel);
    MainMidIntensityLabel =
        addValueRow(formLayout_3, p, "label_24", "MainMidIntensityLabel", textLabel);
    InnerNoiseLabel = addValueRow(formLayout_3, p, "label_25", "InnerNoiseLabel", textLabel);
    InnerNoisePercentLabel =
        addValueRow(formLayout_3, p, "label_26", "InnerNoisePercentLabel", textLabel);
    // This caption name breaks the label_N pattern but matches its Captions entry exactly.
    InnerContourLengthLabel =
        addValueRow(formLayout_3, p, "Innercontourlengthlbl", "InnerContourLengthLabel", textLabel);
    InnerContourRadiusLabel =
        addValueRow(formLayout_3, p, "label_27", "InnerContourRadiusLabel", textLabel);
    OuterContourLengthLabel =
        addValueRow(formLayout_3, p, "label_28", "OuterContourLengthLabel", textLabel);
    OuterContourRadiusLabel =
        addValueRow(formLayout_3, p, "label_29", "OuterContourRadiusLabel", textLabel);
    CoeffEntropyLabel = addValueRow(formLayout_3, p, "label_30", "CoeffEntropyLabel", textLabel);
    OuterFormCoeffLabel =
        addValueRow(formLayout_3, p, "label_31", "OuterFormCoeffLabel", textLabel);
    paramsContentsLayout->addWidget(BaseParamsWidget);
    FPanelParamsSrollArea->setWidget(paramsContents);
    paramsColumn->addWidget(ParamsTitleLabel);
    paramsColumn->addWidget(FPanelParamsSrollArea);
    FPanelLayout->addWidget(ParamsContainerWidget);
    imageLayout->addLayout(FPanelLayout);
    tabWidget->addTab(ImageTab, IconCache::icon(IconPath + QStringLiteral("image-outline.svg")),
                      QString());

    // Spectrum.
    SpectrumTab = new QWidget;
    SpectrumTab->setObjectName(QStringLiteral("SpectrumTab"));
    // The dialog later inserts the histogram at index 0 of this layout, before the parameter
    // column.
    SpectrumLayout = makeBox<QHBoxLayout>(SpectrumTab, "SpectrumLayout", 4, 8);
    SpectrumParamsContainerWidget = new QWidget(SpectrumTab);
    SpectrumParamsContainerWidget->setObjectName(QStringLiteral("SpectrumParamsContainerWidget"));
    auto *spectrumColumn =
        makeBox<QVBoxLayout>(SpectrumParamsContainerWidget, "verticalLayout_6", 0, 0);
    SpectrumParamsTitleLabel = makeLabel(SpectrumParamsContainerWidget, "SpectrumParamsTitleLabel");
    SpectrumParamsTitleLabel->setProperty("class", QStringLiteral("panellabel"));
    auto *spectrumScroll =
        makePanelScroll(SpectrumParamsContainerWidget, "SpectrumParamsScrollArea");
    auto *spectrumContents = new QWidget;
    spectrumContents->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    auto *spectrumContentsLayout = makeBox<QVBoxLayout>(spectrumContents, "verticalLayout_7", 0, 0);
    SpectrumParamsWidget = new QWidget(spectrumContents);
    SpectrumParamsWidget->setObjectName(QStringLiteral("SpectrumParamsWidget"));
    auto *spectrumForm = makeForm(SpectrumParamsWidget, "formLayout_2");
    p = SpectrumParamsWidget;
    SpectrumMaxIntesityLabel =
        addValueRow(spectrumForm, p, "label_11", "SpectrumMaxIntesityLabel", textLabel);
    SpectrumMinIntesityLabel =
        addValueRow(spectrumForm, p, "label_12", "SpectrumMinIntesityLabel", textLabel);
    SpectrumMeanIntesityLabel =
        addValueRow(spectrumForm, p, "label_13", "SpectrumMeanIntesityLabel", textLabel);
    SpectrumPeakIntesityLabel =
        addValueRow(spectrumForm, p, "label_14", "SpectrumPeakIntesityLabel", textLabel);
    SpectrumWidthLabel = addValueRow(spectrumForm, p, "label_15", "SpectrumWidthLabel", textLabel);
    // A single-widget row spans both form columns, so this caption heads the histogram-position
    // rows.
    spectrumForm->addRow(makeLabel(p, "label_16"));
    SpectrumHistogramIntesityLabel =
        addValueRow(spectrumForm, p, "label_17", "SpectrumHistogramIntesityLabel", tr("No"));
    SpectrumHistogramPixelCountLabel =
        addValueRow(spectrumForm, p, "label_32", "SpectrumHistogramPixelCountLabel", tr("No"));
    // The minimum width stops the pixel-count column from shrinking too far for large counts.
    SpectrumHistogramPixelCountLabel->setMinimumWidth(60);
    spectrumContentsLayout->addWidget(SpectrumParamsWidget);
    spectrumScroll->setWidget(spectrumContents);
    spectrumColumn->addWidget(SpectrumParamsTitleLabel);
    spectrumColumn->addWidget(spectrumScroll);
    SpectrumLayout->addWidget(SpectrumParamsContainerWidget);
    tabWidget->addTab(SpectrumTab,
                      IconCache::icon(IconPath + QStringLiteral("chart-histogram.svg")), QString());
    ParamsLayout->addWidget(tabWidget);

    // The column of device groups.
    auto *column = new QWidget(dialog);
    // The right-hand column holds the common, device parameters and dynamic group boxes, top to
    // bottom.
    column->setObjectName(QStringLiteral("widget_5"));
    auto *columnLayout = makeBox<QVBoxLayout>(column, "verticalLayout_3", 4, 0);
    groupBox = new QGroupBox(column);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *common = makeForm(groupBox, "formLayout_4");
    // Chip id and serial number can be selected with mouse or keyboard, so they can be copied.
    const auto selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    ChipIDLabel = addValueRow(common, groupBox, "label_4", "ChipIDLabel", textLabel);
    ChipIDLabel->setTextInteractionFlags(selectable);
    SerialNumberLabel = addValueRow(common, groupBox, "label_5", "SerialNumberLabel", textLabel);
    SerialNumberLabel->setTextInteractionFlags(selectable);
    EraseRadiusSpin = new QSpinBox(groupBox);
    EraseRadiusSpin->setObjectName(QStringLiteral("EraseRadiusSpin"));
    // The range is 10–1000. QSpinBox raises smaller values to 10, and the dialog caps larger
    // stored radii at 1000 itself.
    EraseRadiusSpin->setRange(10, 1000);
    common->addRow(makeLabel(groupBox, "label_3"), EraseRadiusSpin);
    GetImageButton = makeToolButton(groupBox, "GetImageButton", QString(), Qt::ToolButtonTextOnly);
    common->addRow(GetImageButton, makeLabel(groupBox, "label_6"));
    groupBox_2 = new QGroupBox(column);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    // This group box takes the spare height. Its layout has no margin and receives the dialog's
    // DeviceParametersEditor.
    groupBox_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    DeviceParametersLayout = makeBox<QVBoxLayout>(groupBox_2, "DeviceParametersLayout", 4, 0);
    groupBox_3 = new QGroupBox(column);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    auto *dynamic = makeForm(groupBox_3, "formLayout_5");
    // Starts empty; the owning dialog fills it through addIntervals.
    FPSComboBox = new QComboBox(groupBox_3);
    FPSComboBox->setObjectName(QStringLiteral("FPSComboBox"));
    dynamic->addRow(makeLabel(groupBox_3, "label"), FPSComboBox);
    RecordVideoCheck = new QCheckBox(groupBox_3);
    RecordVideoCheck->setObjectName(QStringLiteral("RecordVideoCheck"));
    dynamic->addRow(makeLabel(groupBox_3, "label_2"), RecordVideoCheck);
    columnLayout->addWidget(groupBox);
    columnLayout->addWidget(groupBox_2);
    columnLayout->addWidget(groupBox_3);
    ParamsLayout->addWidget(column);

    // Runs after every widget exists, because it uses the member pointers and findChild on the
    // dialog.
    retranslateUi(dialog);
    tabWidget->setCurrentIndex(1);
    // Must come last so all named children and actions exist. It binds slots such as
    // on_GetImageButton_clicked and on_actionShowOldPalette_triggered by object name.
    QMetaObject::connectSlotsByName(dialog);
}

void CaptureSettingsDialogForm::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Capture settings"));
    // Actions and most tool buttons get the same string as text and tooltip.
    const auto setAction = [](QAction *action, const QString &text) {
        action->setText(text);
        action->setToolTip(text);
    };
    setAction(actionShowOriginalImage, tr("Show original image"));
    setAction(actionShowOldPalette, tr("Energy palette"));
    setAction(actionShowNewPalette, tr("Contrast palette"));
    const auto setButton = [](QToolButton *button, const QString &text) {
        button->setText(text);
        button->setToolTip(text);
    };
    // Indexes follow the addTab order in setupUi: ellipse, image, spectrum.
    tabWidget->setTabText(0, tr("Ellipse position"));
    tabWidget->setTabText(1, tr("Image"));
    tabWidget->setTabText(2, tr("Spectrum"));
    AutoEllipseRadioButton->setText(tr("Auto"));
    ManualEllipseRadioButton->setText(tr("Manual"));
    setButton(ShowSectorsEllipseButton, tr("Show sectors"));
    // Only the text is set here because this button shows its text beside the icon, unlike the
    // icon-only buttons.
    ResetEllipseButton->setText(tr("Reset ellipse position"));
    setButton(CopyToClipBoardButton, tr("Copy to clipboard"));
    setButton(SaveAsPictureButton, tr("Save as picture"));
    // Only tooltips are set; the dialog's default actions supply these buttons' icon and text.
    ShowOriginalImageButton->setToolTip(tr("Show original image"));
    ShowOldPaletteButton->setToolTip(tr("Energy palette"));
    ShowNewPaletteButton->setToolTip(tr("Contrast palette"));
    setButton(ShowSectorsButton, tr("Show sectors"));
    setButton(ShowContoursButton, tr("Show contours"));
    // findChild searches all descendants of the dialog. A caption whose name matches no label is
    // skipped without error.
    for (const Caption &caption : Captions) {
        if (auto *label = dialog->findChild<QLabel *>(QLatin1String(caption.objectName)))
            label->setText(tr(caption.text));
    }
    groupBox->setTitle(tr("Common"));
    GetImageButton->setText(tr("Get image"));
    groupBox_2->setTitle(tr("Device parameters"));
    groupBox_3->setTitle(tr("Dynamic"));
    RecordVideoCheck->setText(tr("Record video"));
}
