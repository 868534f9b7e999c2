/*
 * Builds the device configuration dialog in code and keeps it in step with a DeviceController.
 * buildForm creates every widget before the constructor wires them, so the constructor must call
 * it first. Each image arriving through imageReady feeds two paths: the quality-check sector
 * energies and inner radius, updated for every image, and, for images tagged RequestTag, the
 * stored raw and filtered images and spectra that the image, spectrum, isoline and series-results
 * views read. The QC tab drives a Calibrator, and completeCalibration judges its result from those
 * stored values. While a check runs, the device column is disabled and the dialog refuses to
 * close.
 */
#include "devicecontrol/ui/deviceconfigform.h"

#include "analysis/ellipse.h"
#include "analysis/numerichelpers.h"
#include "core/appconfig.h"
#include "core/iconcache.h"
#include "core/textutils.h"
#include "data/fingerparam.h"
#include "data/fingersector.h"
#include "data/spectrum.h"
#include "device/zovhardware.h"
#include "devicecontrol/calibrator.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ui/deviceparameterseditor.h"
#include "plot/isolineplot.h"
#include "reports/baseoutfile.h"
#include "views/fingerpanel.h"
#include "views/fingerpaneltools.h"
#include "views/imagehistogramwidget.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each icon name below is appended to this resource folder.
const QString IconPath = QStringLiteral(":/images/icons/");
// Text colours of the QC result rows: in progress, passed, failed, and charge-control parameters
// missing, in that order.
const QColor RunningColor(0x55, 0x55, 0x55);
const QColor PassColor(0x00, 0xa1, 0x4b);
const QColor FailColor(0xd3, 0x11, 0x45);
const QColor MissingColor(0xe8, 0x7d, 0x1d);

// Every real value on the form is shown with two decimals in the locale's form.
QString real(double value)
{
    return localeDecimal(value, 2);
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Averages energyI over the listed sectors. Every index must lie inside the vector, which is why
// imageReady calls this only when there are 16 sectors.
double meanEnergy(const QVector<FingerSector *> &sectors, std::initializer_list<int> indices)
{
    double sum = 0;
    for (int index : indices)
        sum += sectors.at(index)->energyI();
    return sum / double(indices.size());
}

} // namespace

DeviceConfigForm::DeviceConfigForm(QWidget *parent, DeviceController *controller)
    : QDialog(parent)
    , m_controller(controller ? controller : DeviceController::instance())
{
    // Every member widget is created here, so this must run before any line below touches them.
    buildForm();
    // The dialog deletes itself when closed, and the destructor then saves the image centre.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowModality(Qt::ApplicationModal);

    // The image panel and its centre, which the spin boxes follow without feeding back.
    m_panel->setImageCenter(AppConfig::instance()->value("device/imageCenter", QPoint()).toPoint());
    connect(m_panel, &FingerPanel::imageCenterChanged, this, [this] {
        // Blocking the spin boxes keeps their valueChanged from calling updateImageCenter and
        // pushing the same centre back into the panel.
        const QSignalBlocker blockX(m_centerX);
        const QSignalBlocker blockY(m_centerY);
        m_centerX->setValue(m_panel->imageCenter().x());
        m_centerY->setValue(m_panel->imageCenter().y());
    });
    // Set before the connects below, so this first fill sends nothing to the panel.
    m_centerX->setValue(m_panel->imageCenter().x());
    m_centerY->setValue(m_panel->imageCenter().y());
    connect(m_centerX, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DeviceConfigForm::updateImageCenter);
    connect(m_centerY, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DeviceConfigForm::updateImageCenter);
    // Pushes the spin box values to the panel once. The boxes hold 0 to 1000 at this point, so a
    // saved centre outside that range is clamped here.
    updateImageCenter();
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
            &DeviceConfigForm::histogramSelected);
    m_tabs->setCurrentIndex(0);
    // The model is a member that lives as long as the dialog, so the table is given its address.
    m_serieTable->setModel(&m_results);

    m_calibrator = new Calibrator(m_controller, this);
    m_calibrator->setOffline(true);
    connect(m_calibrator, &Calibrator::wait, this, &DeviceConfigForm::waitCalibration);
    connect(m_calibrator, &Calibrator::waitingChanged, this,
            &DeviceConfigForm::waitingCalibrationChanged);
    connect(m_calibrator, &Calibrator::progressChanged, this,
            &DeviceConfigForm::calibrationProgressChanged);
    connect(m_calibrator, &Calibrator::complete, this, &DeviceConfigForm::completeCalibration);
    connect(m_calibrator, &Calibrator::error, this, &DeviceConfigForm::errorCalibration);

    DeviceController *c = m_controller;
    connect(c, &DeviceController::connectedChanged, this, &DeviceConfigForm::processConnection);
    connect(c, &DeviceController::busyChanged, this, &DeviceConfigForm::processBusy);
    connect(c, &DeviceController::imageReady, this, &DeviceConfigForm::imageReady);
    connect(c, &DeviceController::isSerieChanged, this, &DeviceConfigForm::isSerieChanged);
    connect(c, &DeviceController::serieCounterChanged, this,
            &DeviceConfigForm::serieCounterChanged);
    connect(c, &DeviceController::serieMaxCounterChanged, this,
            &DeviceConfigForm::serieCounterChanged);
    // The connecting signal's flag shows or hides the "Connecting..." label directly.
    connect(c, &DeviceController::connecting, m_connectingLabel, &QWidget::setVisible);
    connect(c, &DeviceController::fixedNoiseLevelChanged, this,
            [this] { m_fixedNoiseCheck->setChecked(m_controller->fixedNoiseLevel()); });
    // These are two-way links: setting an unchanged value on a check box or spin box emits
    // nothing, so the controller's change signal and the widget's do not call each other in a
    // loop.
    connect(m_fixedNoiseCheck, &QCheckBox::toggled, c, &DeviceController::setFixedNoiseLevel);
    connect(c, &DeviceController::noiseLevelChanged, this,
            [this] { m_noiseSpin->setValue(m_controller->noiseLevel()); });
    connect(m_noiseSpin, QOverload<int>::of(&QSpinBox::valueChanged), c,
            &DeviceController::setNoiseLevel);
    m_fixedNoiseCheck->setChecked(c->fixedNoiseLevel());
    m_noiseSpin->setValue(c->noiseLevel());
    // Both spectra start all zero, so the spectrum view has data before the first requested image.
    m_spectrum.fill(0);
    m_spectrumFiltered.fill(0);

    // Index 0 is always "Auto", and each hardware type follows in the controller's list order, so
    // an index above 0 means a type was chosen.
    m_hardwareCombo->addItem(IconCache::icon(IconPath + QStringLiteral("auto-fix.svg")),
                             tr("Auto"));
    for (ZovHardware *hardware : c->hardwareList())
        m_hardwareCombo->addItem(IconCache::icon(IconPath + hardware->iconName()),
                                 hardware->typeName());
    m_hardwareItemCombo->addItem(tr("Auto"));
    // Only a change to the type the combo shows rebuilds the unit list.
    connect(c, &DeviceController::hardwareItemListChanged, this,
            [this](const QString &hardwareName) {
                if (hardwareName == m_hardwareCombo->currentText())
                    refreshHardwareItems();
            });
    // Signals are blocked so that restoring the saved type does not call setPrefferedHardware
    // back. findText gives -1 for a name that is no longer listed, which leaves Auto selected.
    if (!c->prefferedHardware().isEmpty()) {
        const QSignalBlocker block(m_hardwareCombo);
        const int index = m_hardwareCombo->findText(c->prefferedHardware());
        if (index > 0)
            m_hardwareCombo->setCurrentIndex(index);
    }
    m_hardwareItemCombo->setEnabled(m_hardwareCombo->currentIndex() > 0);
    // Runs before the handlers are connected, but it calls the unit handler itself, so the
    // controller still receives the unit that is shown.
    refreshHardwareItems();
    connect(m_hardwareCombo, &QComboBox::currentTextChanged, this,
            &DeviceConfigForm::on_HardwareCombo_currentTextChanged);
    connect(m_hardwareItemCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DeviceConfigForm::on_HardwareItemCombo_currentIndexChanged);
    c->connectRelay();
    // The label starts hidden, even if connectRelay signalled that it is connecting.
    m_connectingLabel->hide();
    // The energy palette is the first choice in the exclusive group.
    m_actionOldPalette->setChecked(true);

    // Export goes with the statistics of a finished series, as the Results button does.
    m_exportButton->setEnabled(false);
    // The QC tab at rest.
    m_qcStop->setEnabled(false);
    m_calibrationMessage->hide();
    m_qcProgress->hide();
    m_qcResults->hide();
    // Sets every connection-dependent widget for the current state, as later connectedChanged
    // signals do.
    processConnection();
}

DeviceConfigForm::~DeviceConfigForm()
{
    // Saved under the key the constructor reads, so the next dialog opens at this centre.
    AppConfig::instance()->setValue("device/imageCenter", m_panel->imageCenter());
}

void DeviceConfigForm::buildForm()
{
    setObjectName(QStringLiteral("DeviceConfigForm"));
    setWindowTitle(tr("Device config"));
    resize(1036, 651);
    auto *layout = new QHBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    // Tab order matters: index 3 is Results, which on_SerieResultsButton_clicked selects by
    // number.
    m_tabs->addTab(scrollablePage(buildImageTab(), m_tabs),
                   IconCache::icon(IconPath + QStringLiteral("image-outline.svg")), tr("Image"));
    m_tabs->addTab(scrollablePage(buildSpectrumTab(), m_tabs),
                   IconCache::icon(IconPath + QStringLiteral("chart-histogram.svg")),
                   tr("Spectrum"));
    // The isoline plot is the one tab added without a scroll area.
    m_isoline = new IsolinePlot(this);
    m_isoline->setObjectName(QStringLiteral("IsolinePlot"));
    m_tabs->addTab(m_isoline,
                   IconCache::icon(IconPath + QStringLiteral("chart-bell-curve-cumulative.svg")),
                   tr("Isoline"));
    m_tabs->addTab(scrollablePage(buildResultsTab(), m_tabs),
                   IconCache::icon(IconPath + QStringLiteral("calculator.svg")), tr("Results"));
    // The second letter is a Cyrillic capital Es, as the check has always been titled.
    m_tabs->addTab(scrollablePage(buildQcTab(), m_tabs),
                   IconCache::icon(IconPath + QStringLiteral("check-decagram-outline.svg")),
                   tr("QC \u0421heck"));
    layout->addWidget(m_tabs, 1);
    auto *right = new QVBoxLayout;
    // The device column scrolls on its own, beside the tabs.
    right->addWidget(scrollablePage(buildDeviceColumn(), this), 1);
    right->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
    layout->addLayout(right);
}

QToolButton *DeviceConfigForm::makeToolButton(QWidget *parent, const char *name,
                                              const QString &text, const QString &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(text);
    // With no icon the button shows text only; otherwise the text sits beside the icon.
    if (!icon.isEmpty()) {
        button->setIcon(IconCache::icon(IconPath + icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    return button;
}

// Adds a caption and an empty value label as one form row, and returns the value label for later
// setText calls.
QLabel *DeviceConfigForm::addValueRow(QFormLayout *form, QWidget *parent, const QString &caption,
                                      const char *name)
{
    auto *value = new QLabel(parent);
    value->setObjectName(QLatin1String(name));
    form->addRow(new QLabel(caption, parent), value);
    return value;
}

QWidget *DeviceConfigForm::buildImageTab()
{
    m_imageTab = new QWidget(this);
    auto *layout = new QVBoxLayout(m_imageTab);
    auto *tools = new QHBoxLayout;
    auto *copy = makeToolButton(m_imageTab, "CopyToClipBoardButton", tr("Copy to clipboard"),
                                QStringLiteral("content-copy.svg"));
    auto *save = makeToolButton(m_imageTab, "SaveAsPictureButton", tr("Save as picture"),
                                QStringLiteral("image-outline.svg"));
    m_showNonFiltered = makeToolButton(m_imageTab, "ShowNonFilteredImageButton", QString(),
                                       QStringLiteral("filter.svg"));
    m_showNonFiltered->setToolTip(tr("Non filtered image"));
    m_showNonFiltered->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_showNonFiltered->setCheckable(true);
    // Checked means the unfiltered image is shown; updateImage reads this state each time.
    m_showNonFiltered->setChecked(true);
    tools->addWidget(copy);
    tools->addWidget(save);
    tools->addWidget(m_showNonFiltered);

    auto *group = new QActionGroup(this);
    // Exclusive, so once one palette action is checked, exactly one stays checked.
    group->setExclusive(true);
    auto makeAction = [this, group](const char *name, const QString &text, const QString &icon) {
        auto *action = new QAction(IconCache::icon(IconPath + icon), text, this);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(text);
        action->setCheckable(true);
        group->addAction(action);
        return action;
    };
    m_actionOriginal = makeAction("actionShowOriginalImage", tr("Show original image"),
                                  QStringLiteral("one_finger_bw.svg"));
    m_actionOldPalette =
        makeAction("actionShowOldPalette", tr("Energy palette"), QStringLiteral("one_finger.svg"));
    m_actionNewPalette = makeAction("actionShowNewPalette", tr("Contrast palette"),
                                    QStringLiteral("one_finger_newp.svg"));
    auto *palettes = new QHBoxLayout;
    palettes->setSpacing(0);
    // Each palette button takes its action as its default action, so button and action share icon,
    // text and checked state; the class property is left for a style sheet.
    const struct
    {
        const char *name;
        QAction *action;
        const char *styleClass;
    } paletteButtons[] = {
        { "ShowOriginalImageButton", m_actionOriginal, "noright_border" },
        { "ShowOldPaletteButton", m_actionOldPalette, "noradius_border" },
        { "ShowNewPaletteButton", m_actionNewPalette, "noleft_border" },
    };
    for (const auto &entry : paletteButtons) {
        auto *button = new QToolButton(m_imageTab);
        button->setObjectName(QLatin1String(entry.name));
        button->setDefaultAction(entry.action);
        button->setProperty("class", QLatin1String(entry.styleClass));
        palettes->addWidget(button);
    }
    tools->addLayout(palettes);
    connect(m_actionOriginal, &QAction::triggered, this,
            &DeviceConfigForm::on_actionShowOriginalImage_triggered);
    connect(m_actionOldPalette, &QAction::triggered, this,
            &DeviceConfigForm::on_actionShowOldPalette_triggered);
    connect(m_actionNewPalette, &QAction::triggered, this,
            &DeviceConfigForm::on_actionShowNewPalette_triggered);

    auto *contours = makeToolButton(m_imageTab, "ShowContoursButton", tr("Show contours"),
                                    QStringLiteral("vector-circle.svg"));
    contours->setCheckable(true);
    auto *center = makeToolButton(m_imageTab, "ShowImageCenterButton", tr("Show image center"),
                                  QStringLiteral("image-filter-center-focus.svg"));
    center->setCheckable(true);
    tools->addWidget(contours);
    tools->addWidget(center);
    tools->addWidget(new QLabel(tr("Image center (X, Y)"), m_imageTab));
    m_centerX = new QSpinBox(m_imageTab);
    m_centerX->setObjectName(QStringLiteral("ImageCenterX"));
    // The bound of 1000 holds until processConnection sets it from the device's image size.
    m_centerX->setMaximum(1000);
    m_centerY = new QSpinBox(m_imageTab);
    m_centerY->setObjectName(QStringLiteral("ImageCenterY"));
    m_centerY->setMaximum(1000);
    tools->addWidget(m_centerX);
    tools->addWidget(new QLabel(QStringLiteral(","), m_imageTab));
    tools->addWidget(m_centerY);
    tools->addStretch(1);
    layout->addLayout(tools);

    connect(copy, &QToolButton::clicked, this, &DeviceConfigForm::on_CopyToClipBoardButton_clicked);
    connect(save, &QToolButton::clicked, this, &DeviceConfigForm::on_SaveAsPictureButton_clicked);
    connect(m_showNonFiltered, &QToolButton::toggled, this,
            &DeviceConfigForm::on_ShowNonFilteredImageButton_toggled);
    connect(contours, &QToolButton::clicked, this,
            &DeviceConfigForm::on_ShowContoursButton_clicked);
    connect(center, &QToolButton::clicked, this,
            &DeviceConfigForm::on_ShowImageCenterButton_clicked);

    auto *body = new QHBoxLayout;
    m_panel = FingerPanel::create(m_imageTab, FingerType::Type(0));
    m_panel->setObjectName(QStringLiteral("ImagePanel"));
    m_panel->setShowFingerName(false);
    m_panel->setShowSectors(false);
    body->addWidget(m_panel, 1);

    m_paramsContainer = new QWidget(m_imageTab);
    m_paramsContainer->setObjectName(QStringLiteral("ParamsContainerWidget"));
    auto *column = new QVBoxLayout(m_paramsContainer);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("Parameters"), m_paramsContainer);
    title->setProperty("class", QStringLiteral("panellabel"));
    column->addWidget(title);
    auto *scroll = new QScrollArea(m_paramsContainer);
    scroll->setProperty("class", QStringLiteral("panelwidget"));
    // Only vertical scrolling; fitParamsColumn fixes the container's width instead.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    m_paramsWidget = new QWidget(scroll);
    m_paramsWidget->setObjectName(QStringLiteral("ParamsWidget"));
    auto *form = new QFormLayout(m_paramsWidget);
    QWidget *p = m_paramsWidget;
    // Each value label below is filled in by imageReady for every requested image.
    m_imageSizeLabel = addValueRow(form, p, tr("Image size"), "ImageSizeLabel");
    m_ellipseLabel = addValueRow(form, p, tr("Ellipse dimensions"), "EllipseLabel");
    m_innerCircleLabel = addValueRow(form, p, tr("Inner circle radius"), "InnerCircleLabel");
    m_areaLabel = addValueRow(form, p, tr("Area"), "AreaLabel");
    m_normAreaLabel = addValueRow(form, p, tr("Normalized area"), "NormAreaLabel");
    m_energyLabel = addValueRow(form, p, tr("Energy, 10<sup>-2</sup> Joules"), "EnergyLabel");
    m_midIntensityLabel = addValueRow(form, p, tr("Average glow intensity"), "MidIntensityLabel");
    form->addRow(separator(p));
    m_innerLengthLabel = addValueRow(form, p, tr("Inner contour length"), "InnerLengthLabel");
    m_innerRadiusLabel = addValueRow(form, p, tr("Inner contour radius"), "InnerRadiusLabel");
    m_outerLengthLabel = addValueRow(form, p, tr("Outer contour length"), "OuterLengthLabel");
    m_outerRadiusLabel = addValueRow(form, p, tr("Outer contour radius"), "OuterRadiusLabel");
    m_entropyLabel = addValueRow(form, p, tr("Entropy coefficient"), "EntropyLabel");
    m_formLabel = addValueRow(form, p, tr("Form coefficient"), "FormLabel");
    form->addRow(separator(p));
    m_topLabel = addValueRow(form, p, tr("Top sector energy, 10<sup>-2</sup> Joules"), "TopLabel");
    m_bottomLabel =
        addValueRow(form, p, tr("Bottom sector energy, 10<sup>-2</sup> Joules"), "BottomLabel");
    m_leftLabel =
        addValueRow(form, p, tr("Left sector energy, 10<sup>-2</sup> Joules"), "LeftLabel");
    m_rightLabel =
        addValueRow(form, p, tr("Right sector energy, 10<sup>-2</sup> Joules"), "RightLabel");
    m_topBottomLabel = addValueRow(form, p, tr("Top/bottom difference, %"), "TopBottomLabel");
    m_leftRightLabel = addValueRow(form, p, tr("Left/right difference, %"), "LeftRightLabel");
    scroll->setWidget(m_paramsWidget);
    column->addWidget(scroll, 1);
    body->addWidget(m_paramsContainer);
    layout->addLayout(body, 1);
    return m_imageTab;
}

QWidget *DeviceConfigForm::buildSpectrumTab()
{
    m_spectrumTab = new QWidget(this);
    auto *layout = new QHBoxLayout(m_spectrumTab);
    m_histogram = new ImageHistogramWidget(m_spectrumTab);
    m_histogram->setObjectName(QStringLiteral("Histogram"));
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_histogram, 1);

    m_spectrumParamsContainer = new QWidget(m_spectrumTab);
    m_spectrumParamsContainer->setObjectName(QStringLiteral("SpectrumParamsContainerWidget"));
    auto *column = new QVBoxLayout(m_spectrumParamsContainer);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("Spectrum parameters"), m_spectrumParamsContainer);
    title->setProperty("class", QStringLiteral("panellabel"));
    column->addWidget(title);
    m_spectrumParamsWidget = new QWidget(m_spectrumParamsContainer);
    m_spectrumParamsWidget->setObjectName(QStringLiteral("SpectrumParamsWidget"));
    auto *form = new QFormLayout(m_spectrumParamsWidget);
    QWidget *p = m_spectrumParamsWidget;
    m_maxLabel = addValueRow(form, p, tr("Maximum intensity"), "MaxIntensityLabel");
    m_minLabel = addValueRow(form, p, tr("Minimum intensity:"), "MinIntensityLabel");
    m_meanLabel = addValueRow(form, p, tr("Mean intensity:"), "MeanIntensityLabel");
    m_peakLabel = addValueRow(form, p, tr("Peak intensity:"), "PeakIntensityLabel");
    m_widthLabel = addValueRow(form, p, tr("Spectrum width:"), "SpectrumWidthLabel");
    auto *heading = new QLabel(tr("Histogram position"), p);
    heading->setProperty("class", QStringLiteral("headline"));
    form->addRow(heading);
    m_positionIntensityLabel = addValueRow(form, p, tr("Intensity:"), "PositionIntensityLabel");
    // Shows "No" until a histogram position is selected; histogramSelected switches between this
    // and the values.
    m_positionIntensityLabel->setText(tr("No"));
    m_positionCountLabel = addValueRow(form, p, tr("Pixel count:"), "PositionCountLabel");
    m_positionCountLabel->setText(tr("No"));
    m_showFilteredSpectrum =
        makeToolButton(p, "ShowFilteredSpectrumButton", tr("Show filtered spectrum"), QString());
    m_showFilteredSpectrum->setCheckable(true);
    form->addRow(m_showFilteredSpectrum);
    connect(m_showFilteredSpectrum, &QToolButton::toggled, this,
            &DeviceConfigForm::on_ShowFilteredSpectrumButton_toggled);
    column->addWidget(m_spectrumParamsWidget);
    column->addStretch(1);
    layout->addWidget(m_spectrumParamsContainer);
    return m_spectrumTab;
}

QWidget *DeviceConfigForm::buildResultsTab()
{
    auto *tab = new QWidget(this);
    auto *layout = new QVBoxLayout(tab);
    m_exportButton = makeToolButton(tab, "ExportSerieResultsButton", tr("Export"), QString());
    layout->addWidget(m_exportButton, 0, Qt::AlignLeft);
    m_serieTable = new QTableView(tab);
    m_serieTable->setObjectName(QStringLiteral("SerieTable"));
    // A read-only table without selection: rows only display the model.
    m_serieTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_serieTable->setAlternatingRowColors(true);
    m_serieTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_serieTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_serieTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_serieTable->horizontalHeader()->setStretchLastSection(true);
    m_serieTable->verticalHeader()->hide();
    layout->addWidget(m_serieTable, 1);
    connect(m_exportButton, &QToolButton::clicked, this,
            &DeviceConfigForm::on_ExportSerieResultsButton_clicked);
    return tab;
}

QWidget *DeviceConfigForm::buildQcTab()
{
    auto *tab = new QWidget(this);
    auto *layout = new QVBoxLayout(tab);
    auto *buttons = new QHBoxLayout;
    m_qcStart = makeToolButton(tab, "QCStartButton", tr("Start"), QString());
    m_qcStop = makeToolButton(tab, "QCStopButton", tr("Stop"), QString());
    buttons->addWidget(m_qcStart);
    buttons->addStretch(1);
    buttons->addWidget(m_qcStop);
    layout->addLayout(buttons);
    m_calibrationMessage = new QLabel(tab);
    m_calibrationMessage->setObjectName(QStringLiteral("CalibrationMessageLabel"));
    m_calibrationMessage->setWordWrap(true);
    layout->addWidget(m_calibrationMessage);

    // This panel shows only the image: sectors, contours, ellipse and finger name are all turned
    // off.
    m_qcPanel = new FingerPanel(tab);
    m_qcPanel->setObjectName(QStringLiteral("QCPanel"));
    m_qcPanel->setNoImageText(QString());
    m_qcPanel->setNoImageFile(QString());
    m_qcPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_qcPanel->setShowSectors(false);
    m_qcPanel->setShowContours(false);
    m_qcPanel->setShowEllipse(false);
    m_qcPanel->setShowFingerName(false);
    layout->addWidget(m_qcPanel, 1);

    m_qcProgress = new QProgressBar(tab);
    m_qcProgress->setObjectName(QStringLiteral("QCProgressBar"));
    // The bar takes the calibrator's progress, cast to int, on a 0 to 100 scale.
    m_qcProgress->setRange(0, 100);
    m_qcProgress->setTextVisible(false);
    layout->addWidget(m_qcProgress);

    m_qcResults = new QGroupBox(tr("Results"), tab);
    m_qcResults->setObjectName(QStringLiteral("QCResultsWidget"));
    m_qcResults->setAlignment(Qt::AlignHCenter);
    auto *form = new QFormLayout(m_qcResults);
    form->setSpacing(8);
    m_qcCalibrationLabel = addValueRow(form, m_qcResults, tr("Calibration"), "QCCalibrationLabel");
    m_qcInnerEllipseLabel =
        addValueRow(form, m_qcResults, tr("Inner ellipse"), "QCInnerEllipseLabel");
    m_qcEnergyBalanceLabel =
        addValueRow(form, m_qcResults, tr("Energy balance"), "QCEnergyBalanceLabel");
    m_qcChargeControlLabel =
        addValueRow(form, m_qcResults, tr("Charge control"), "QCChargeControlLabel");
    layout->addWidget(m_qcResults);

    connect(m_qcStart, &QToolButton::clicked, this, &DeviceConfigForm::on_QCStartButton_clicked);
    connect(m_qcStop, &QToolButton::clicked, this, &DeviceConfigForm::on_QCStopButton_clicked);
    return tab;
}

QWidget *DeviceConfigForm::buildDeviceColumn()
{
    m_deviceColumn = new QWidget(this);
    m_deviceColumn->setObjectName(QStringLiteral("DeviceColumn"));
    auto *layout = new QVBoxLayout(m_deviceColumn);
    layout->setContentsMargins(0, 0, 0, 0);
    m_hardwareCombo = new QComboBox(m_deviceColumn);
    m_hardwareCombo->setObjectName(QStringLiteral("HardwareCombo"));
    m_hardwareItemCombo = new QComboBox(m_deviceColumn);
    m_hardwareItemCombo->setObjectName(QStringLiteral("HardwareItemCombo"));
    layout->addWidget(m_hardwareCombo);
    layout->addWidget(m_hardwareItemCombo);
    m_connectingLabel = new QLabel(tr("Connecting... Please wait."), m_deviceColumn);
    m_connectingLabel->setObjectName(QStringLiteral("ConnectingLabel"));
    m_connectingLabel->setAlignment(Qt::AlignCenter);
    QPalette palette = m_connectingLabel->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0xaa, 0x00, 0x00));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x78, 0x78, 0x78));
    m_connectingLabel->setPalette(palette);
    layout->addWidget(m_connectingLabel);

    auto *info = new QGroupBox(tr("Device info"), m_deviceColumn);
    auto *infoForm = new QFormLayout(info);
    m_chipIdLabel = addValueRow(infoForm, info, tr("Chip ID"), "ChipIDLabel");
    m_serialLabel = addValueRow(infoForm, info, tr("Serial number"), "SerialNumberLabel");
    for (QLabel *label : { m_chipIdLabel, m_serialLabel }) {
        // Both come from the device: never rich text.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    layout->addWidget(info);

    auto *noise = new QGroupBox(tr("Noise filter"), m_deviceColumn);
    auto *noiseGrid = new QGridLayout(noise);
    m_fixedNoiseCheck = new QCheckBox(tr("Manual"), noise);
    m_fixedNoiseCheck->setObjectName(QStringLiteral("FixedNoiseLevelCheck"));
    m_noiseSpin = new QSpinBox(noise);
    m_noiseSpin->setObjectName(QStringLiteral("NoiseLevelSpin"));
    // The noise level is limited to 0 to 254.
    m_noiseSpin->setRange(0, 254);
    noiseGrid->addWidget(m_fixedNoiseCheck, 0, 0, 1, 2);
    noiseGrid->addWidget(new QLabel(tr("Level"), noise), 1, 0);
    noiseGrid->addWidget(m_noiseSpin, 1, 1);
    layout->addWidget(noise);

    auto *scan = new QGroupBox(tr("Scan"), m_deviceColumn);
    auto *scanForm = new QFormLayout(scan);
    m_getImageButton = makeToolButton(scan, "GetImageButton", tr("Get image"), QString());
    m_readParamsButton = makeToolButton(scan, "ReadParamsButton", tr("Read parameters"), QString());
    scanForm->addRow(m_getImageButton, m_readParamsButton);
    auto *heading = new QLabel(tr("Scan serie"), scan);
    heading->setProperty("class", QStringLiteral("headline"));
    scanForm->addRow(heading);
    m_serieImagesSpin = new QSpinBox(scan);
    m_serieImagesSpin->setObjectName(QStringLiteral("SerieNumImagesSpin"));
    // The minimum of 20 equals the longer statistics window, so a complete series of the minimum
    // length has the 20-image statistics in its last row.
    m_serieImagesSpin->setRange(20, 100000);
    m_serieImagesSpin->setValue(20);
    scanForm->addRow(tr("Number of images"), m_serieImagesSpin);
    m_serieIntervalSpin = new QSpinBox(scan);
    m_serieIntervalSpin->setObjectName(QStringLiteral("SerieIntervalSpin"));
    m_serieIntervalSpin->setRange(1, 10000);
    m_serieIntervalSpin->setSuffix(tr(" seconds"));
    m_serieIntervalSpin->setValue(5);
    scanForm->addRow(tr("Interval"), m_serieIntervalSpin);
    auto *serieRow = new QHBoxLayout;
    m_startSerieButton = makeToolButton(scan, "StartSerie", tr("Start"), QString());
    m_stopSerieButton = makeToolButton(scan, "StopSerieButton", tr("Stop"), QString());
    m_serieCounterLabel = new QLabel(scan);
    m_serieCounterLabel->setObjectName(QStringLiteral("SerieNumImagesLabel"));
    m_serieResultsButton = makeToolButton(scan, "SerieResultsButton", tr("Results"), QString());
    serieRow->addWidget(m_startSerieButton);
    serieRow->addWidget(m_stopSerieButton);
    serieRow->addWidget(m_serieCounterLabel);
    serieRow->addStretch(1);
    serieRow->addWidget(m_serieResultsButton);
    scanForm->addRow(serieRow);
    layout->addWidget(scan);

    auto *parameters = new QGroupBox(tr("Device parameters"), m_deviceColumn);
    auto *parametersLayout = new QVBoxLayout(parameters);
    // The parameters editor works on the same controller as this form.
    m_parametersEditor = new DeviceParametersEditor(parameters, m_controller);
    m_parametersEditor->setWindowTitle(windowTitle());
    m_parametersEditor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    parametersLayout->addWidget(m_parametersEditor);
    layout->addWidget(parameters, 1);

    connect(m_getImageButton, &QToolButton::clicked, this,
            &DeviceConfigForm::on_GetImageButton_clicked);
    connect(m_readParamsButton, &QToolButton::clicked, this,
            &DeviceConfigForm::on_ReadParamsButton_clicked);
    connect(m_startSerieButton, &QToolButton::clicked, this,
            &DeviceConfigForm::on_StartSerie_clicked);
    // Stop goes straight to the controller; isSerieChanged then updates the buttons.
    connect(m_stopSerieButton, &QToolButton::clicked, m_controller, &DeviceController::stopSerie);
    connect(m_serieResultsButton, &QToolButton::clicked, this,
            &DeviceConfigForm::on_SerieResultsButton_clicked);
    return m_deviceColumn;
}

void DeviceConfigForm::processConnection()
{
    const bool connected = m_controller->connected();
    if (connected) {
        // The labels are plain text (set in buildDeviceColumn), so the device's strings are shown
        // as they are.
        m_chipIdLabel->setText(m_controller->chipId());
        m_serialLabel->setText(m_controller->serialNumber());
        // The centre spin boxes are bounded by the image size; qMax keeps a negative size from
        // giving a negative maximum.
        m_centerX->setMaximum(qMax(0, m_controller->imageSize().width()));
        m_centerY->setMaximum(qMax(0, m_controller->imageSize().height()));
    } else {
        m_chipIdLabel->setText(tr("Device not connected"));
        m_serialLabel->clear();
    }
    m_centerX->setEnabled(connected);
    m_centerY->setEnabled(connected);
    m_qcStart->setEnabled(connected);
    // Series controls are reset on every connection change; isSerieChanged enables them again when
    // a series starts.
    m_stopSerieButton->setEnabled(false);
    m_serieResultsButton->setEnabled(false);
    m_serieCounterLabel->hide();
    processBusy();
    // A QC check in progress (Stop enabled) is stopped whenever the connection changes.
    if (m_qcStop->isEnabled())
        on_QCStopButton_clicked();
    m_qcResults->hide();
}

// Called on busy changes, connection changes and series changes, so the three acquisition buttons
// always follow the latest state.
void DeviceConfigForm::processBusy()
{
    // The buttons need a connected, idle device with no series running.
    const bool idle =
        m_controller->connected() && !m_controller->busy() && !m_controller->isSerie();
    m_getImageButton->setEnabled(idle);
    m_startSerieButton->setEnabled(idle);
    m_readParamsButton->setEnabled(idle);
}

void DeviceConfigForm::imageReady(int currentScanId)
{
    const FingerParam *params = m_controller->fingerParameters();
    // While calibrating, every image reaches the QC panel whatever its tag, with the filtered
    // spectrum, or an empty histogram when there are no parameters.
    if (m_calibrator->working()) {
        m_qcPanel->setImage(m_controller->imageFiltered(),
                            params ? params->spectrumFiltered()->spectrum() : Histogram {}, true,
                            true);
    }
    if (!params)
        return;
    const QVector<FingerSector *> &sectors = params->sectors();
    // The sector grouping needs 16 sectors; with any other count the QC energies keep their last
    // values.
    const bool sixteen = sectors.size() == 16;
    if (sixteen) {
        // Sectors 0, 1, 14 and 15 make the top, 6 to 9 the bottom, 10 to 13 the left and 2 to 5
        // the right, four each.
        m_qcTop = meanEnergy(sectors, { 0, 1, 14, 15 });
        m_qcBottom = meanEnergy(sectors, { 6, 7, 8, 9 });
        m_qcLeft = meanEnergy(sectors, { 10, 11, 12, 13 });
        m_qcRight = meanEnergy(sectors, { 2, 3, 4, 5 });
    }
    // Energies and inner radius are taken from every image, so completeCalibration judges the
    // latest image of the calibration run.
    m_qcInnerRadius = params->innerContourRadius();
    // Only images this form requested, tagged RequestTag, change the views and the series table.
    if (currentScanId != RequestTag)
        return;

    m_image = m_controller->image();
    m_imageFiltered = m_controller->imageFiltered();
    m_spectrum = params->spectrum()->spectrum();
    m_spectrumFiltered = params->spectrumFiltered()->spectrum();
    updateSpectrum();
    m_panel->setFingerParam(params);
    updateImage();
    m_panel->setNoiseLevel(params->noiseLevel());

    const Ellipse *ellipse = params->ellipse();
    // The inner circle is the smaller of the two axes. Example: axes 60.4 and 57.8 show "57.80",
    // and the series row stores 57 after int truncation.
    const double innerCircle = qMin(ellipse->axisA(), ellipse->axisB());
    m_imageSizeLabel->setText(QStringLiteral("%1x%2")
                                  .arg(m_controller->imageSize().width())
                                  .arg(m_controller->imageSize().height()));
    m_ellipseLabel->setText(
        QStringLiteral("%1x%2").arg(real(ellipse->axisA()), real(ellipse->axisB())));
    m_innerCircleLabel->setText(real(innerCircle));
    m_areaLabel->setText(localeInteger(params->area()));
    m_normAreaLabel->setText(real(params->normArea()));
    m_energyLabel->setText(real(params->intensity() * 4 * 1e-6));
    m_midIntensityLabel->setText(real(params->midIntensity()));
    m_innerLengthLabel->setText(real(params->innerContourLength()));
    m_innerRadiusLabel->setText(real(params->innerContourRadius()));
    m_outerLengthLabel->setText(real(params->outerContourLength()));
    m_outerRadiusLabel->setText(real(params->outerContourRadius()));
    m_entropyLabel->setText(real(params->coeffEntropy()));
    m_formLabel->setText(real(params->outerFormCoeff()));
    // Sector values are shown only for 16 sectors; otherwise these labels keep the previous
    // image's text.
    if (sixteen) {
        m_topLabel->setText(real(m_qcTop));
        m_bottomLabel->setText(real(m_qcBottom));
        m_leftLabel->setText(real(m_qcLeft));
        m_rightLabel->setText(real(m_qcRight));
        m_topBottomLabel->setText(real(asymmetryPercent(m_qcTop, m_qcBottom, true)));
        m_leftRightLabel->setText(real(asymmetryPercent(m_qcLeft, m_qcRight, true)));
    }
    // The value labels have changed, so the column width is fitted again.
    fitParamsColumn();

    m_histogram->setColorTable(m_panel->colorTable(), true);
    m_isoline->setContour(params->contour(), m_controller->imageSize().width(), ellipse->theta());
    // Series rows are added only while a series runs, and only for images carrying this form's
    // tag.
    if (m_controller->isSerie())
        m_results.addRow(params->area(), params->midIntensity(), int(innerCircle));
}

void DeviceConfigForm::fitParamsColumn()
{
    // Leaves room for three digits beyond the widget's size hint.
    const int extra = fontMetrics().horizontalAdvance(QStringLiteral("000"));
    m_paramsContainer->setFixedWidth(m_paramsWidget->sizeHint().width() + extra);
}

void DeviceConfigForm::on_GetImageButton_clicked()
{
    // RequestTag marks the scan as this form's, which imageReady checks before showing it.
    m_controller->getImage(RequestTag, -1);
}

void DeviceConfigForm::on_StartSerie_clicked()
{
    // The interval goes from seconds to milliseconds: 5 s becomes 5000.
    m_controller->startSerie(m_serieIntervalSpin->value() * 1000, m_serieImagesSpin->value(),
                             RequestTag, 0, 5);
}

void DeviceConfigForm::isSerieChanged()
{
    const bool running = m_controller->isSerie();
    m_stopSerieButton->setEnabled(running);
    m_serieResultsButton->setEnabled(!running);
    m_exportButton->setEnabled(!running);
    if (running) {
        // A new series starts with an empty table; rows then arrive through imageReady.
        m_results.clear();
        m_serieCounterLabel->clear();
        m_serieCounterLabel->show();
    } else {
        m_serieCounterLabel->hide();
        // Statistics are computed once, when the series stops; while it runs the table shows only
        // the measured values.
        m_results.calculate();
    }
    processBusy();
}

void DeviceConfigForm::serieCounterChanged()
{
    // Shown as "done/total", e.g. "7/20"; both counter signals call this.
    m_serieCounterLabel->setText(QStringLiteral("%1/%2")
                                     .arg(m_controller->serieCounter())
                                     .arg(m_controller->serieMaxCounter()));
}

void DeviceConfigForm::on_ReadParamsButton_clicked()
{
    m_controller->readParams();
}

void DeviceConfigForm::on_SerieResultsButton_clicked()
{
    // The button belongs with the series' statistics: show their table.
    m_tabs->setCurrentIndex(3);
}

void DeviceConfigForm::on_ExportSerieResultsButton_clicked()
{
    exportTableFile(this, QStringLiteral("params.csv"),
                    [this](BaseOutFile *file) { m_results.exportTo(file); });
}

void DeviceConfigForm::on_CopyToClipBoardButton_clicked()
{
    copyFingerPanelToClipboard(m_panel);
}

void DeviceConfigForm::on_SaveAsPictureButton_clicked()
{
    saveFingerPanelAsPicture(this, m_panel);
}

void DeviceConfigForm::on_ShowContoursButton_clicked(bool checked)
{
    m_panel->setShowContours(checked);
}

void DeviceConfigForm::on_ShowImageCenterButton_clicked(bool checked)
{
    m_panel->setShowCenter(checked);
}

void DeviceConfigForm::updateImageCenter()
{
    m_panel->setImageCenter(QPoint(m_centerX->value(), m_centerY->value()));
}

void DeviceConfigForm::on_actionShowOriginalImage_triggered()
{
    showFingerPanelPalette(m_panel, m_histogram, ImagePaletteOriginal);
}

void DeviceConfigForm::on_actionShowOldPalette_triggered()
{
    showFingerPanelPalette(m_panel, m_histogram, ImagePaletteOld);
}

void DeviceConfigForm::on_actionShowNewPalette_triggered()
{
    showFingerPanelPalette(m_panel, m_histogram, ImagePaletteNew);
}

void DeviceConfigForm::on_ShowFilteredSpectrumButton_toggled(bool)
{
    updateSpectrum();
}

void DeviceConfigForm::on_ShowNonFilteredImageButton_toggled(bool)
{
    updateImage();
}

void DeviceConfigForm::updateSpectrum()
{
    // The filtered-spectrum toggle picks which stored spectrum the histogram and the labels show.
    const Histogram &active = m_showFilteredSpectrum->isChecked() ? m_spectrumFiltered : m_spectrum;
    m_histogram->setHistogram(m_panel->colorTable(), active);
    // Levels are shown as 8-bit values, and the width is the maximum minus the minimum. Example:
    // minimum 12 and maximum 230 give a width of 218.
    const int maximum = quint8(histogramMaxLevel(active));
    const int minimum = quint8(histogramMinLevel(active, false));
    const int peak = quint8(histogramModeLevel(active, false));
    const int mean = quint8(histogramMeanLevel(active));
    m_maxLabel->setText(localeInteger(maximum));
    m_minLabel->setText(localeInteger(minimum));
    m_meanLabel->setText(localeInteger(mean));
    m_peakLabel->setText(localeInteger(peak));
    m_widthLabel->setText(localeInteger(maximum - minimum));
    // -1 resets the position labels to "No" and refits the column to the new texts.
    histogramSelected(-1);
}

void DeviceConfigForm::updateImage()
{
    // When checked, the raw image is shown; the filtered spectrum goes with either image.
    m_panel->setImage(m_showNonFiltered->isChecked() ? m_image : m_imageFiltered,
                      m_spectrumFiltered, true, true);
    // The panel's colour table may change with the image, so the histogram takes it again.
    m_histogram->setColorTable(m_panel->colorTable(), true);
}

void DeviceConfigForm::histogramSelected(int index)
{
    // Casting to unsigned rejects negatives and values over 255 in one test: -1 becomes a huge
    // value and falls to "No".
    if (unsigned(index) < 256u) {
        m_positionIntensityLabel->setText(localeInteger(index));
        m_positionCountLabel->setText(localeInteger(m_histogram->value(index)));
    } else {
        m_positionIntensityLabel->setText(tr("No"));
        m_positionCountLabel->setText(tr("No"));
    }
    // Refits the column to the changed texts, plus two digits' width.
    const int extra = fontMetrics().horizontalAdvance(QStringLiteral("00"));
    m_spectrumParamsContainer->setFixedWidth(m_spectrumParamsWidget->sizeHint().width() + extra);
}

void DeviceConfigForm::on_HardwareCombo_currentTextChanged(const QString &text)
{
    // Index 0 is Auto: choosing it clears both the preferred type and the preferred unit.
    if (m_hardwareCombo->currentIndex() > 0) {
        m_controller->setPrefferedHardware(text);
        refreshHardwareItems();
        m_hardwareItemCombo->setEnabled(true);
    } else {
        m_controller->setPrefferedHardwareAndName(QString(), QString());
        m_hardwareItemCombo->setEnabled(false);
        // Blocked because the line above has already cleared the controller's unit.
        const QSignalBlocker block(m_hardwareItemCombo);
        m_hardwareItemCombo->setCurrentIndex(0);
    }
}

void DeviceConfigForm::on_HardwareItemCombo_currentIndexChanged(int index)
{
    // Index 0 (Auto) and -1 (empty combo) both clear the preferred unit; any other index passes
    // the unit key kept as item data.
    if (index <= 0)
        m_controller->setPrefferedHardwareName(QString());
    else
        m_controller->setPrefferedHardwareName(m_hardwareItemCombo->itemData(index).toString());
}

void DeviceConfigForm::refreshHardwareItems()
{
    {
        // Signals stay blocked while items are removed and added, so the controller never sees the
        // indices in between.
        const QSignalBlocker block(m_hardwareItemCombo);
        // Item 0, "Auto", is always kept.
        while (m_hardwareItemCombo->count() > 1)
            m_hardwareItemCombo->removeItem(1);
        if (m_hardwareCombo->currentIndex() > 0) {
            const QString remembered = m_controller->prefferedHardwareName();
            for (ZovHardware *hardware : m_controller->hardwareList()) {
                if (hardware->typeName() != m_hardwareCombo->currentText())
                    continue;
                for (const HardwareItem &item : hardware->deviceList())
                    m_hardwareItemCombo->addItem(
                        QStringLiteral("%1 (%2)").arg(item.name, item.detail), item.key);
            }
            const int index = m_hardwareItemCombo->findData(remembered);
            // findData gives -1 when the remembered key is no longer listed, and 0 is Auto itself,
            // so both fall back to Auto.
            m_hardwareItemCombo->setCurrentIndex(index > 0 ? index : 0);
        }
    }
    // The controller's unit always matches what the combo shows.
    if (m_hardwareCombo->currentIndex() > 0)
        on_HardwareItemCombo_currentIndexChanged(m_hardwareItemCombo->currentIndex());
}

void DeviceConfigForm::setDeviceColumnEnabled(bool enabled)
{
    m_deviceColumn->setEnabled(enabled);
}

void DeviceConfigForm::setQcRow(QLabel *label, const QString &text, const QColor &color)
{
    label->setText(text);
    setWidgetTextColor(label, color);
}

void DeviceConfigForm::on_QCStartButton_clicked()
{
    // Cleared so an earlier run's values are not judged again; imageReady refills them from the
    // calibration images.
    m_qcTop = m_qcBottom = m_qcLeft = m_qcRight = m_qcInnerRadius = 0;
    // The device column is disabled, so no other scan or parameter change starts during the check.
    setDeviceColumnEnabled(false);
    m_qcProgress->setValue(0);
    m_qcProgress->show();
    m_qcStart->setEnabled(false);
    m_qcStop->setEnabled(true);
    m_qcResults->show();
    // All four rows show "In progress..." until completeCalibration or errorCalibration sets them.
    for (QLabel *row : { m_qcCalibrationLabel, m_qcInnerEllipseLabel, m_qcEnergyBalanceLabel,
                         m_qcChargeControlLabel })
        setQcRow(row, tr("In progress..."), RunningColor);
    m_qcPanel->clearImage(tr("No image"));
    m_qcPanel->setPanelState(Scanner::FingerCheckState(0));
    m_calibrator->start();
}

void DeviceConfigForm::on_QCStopButton_clicked()
{
    setDeviceColumnEnabled(true);
    m_qcProgress->hide();
    // Start becomes available again only while the device is connected.
    m_qcStart->setEnabled(m_controller->connected());
    m_qcStop->setEnabled(false);
    // This slot is also called from processConnection and completeCalibration, so the calibrator
    // is stopped only if it is still working.
    if (m_calibrator->working())
        m_calibrator->stop();
    m_calibrationMessage->hide();
}

void DeviceConfigForm::waitingCalibrationChanged()
{
    m_calibrationMessage->setVisible(m_calibrator->waiting());
}

void DeviceConfigForm::waitCalibration(int seconds)
{
    // %n picks the plural form for the seconds count.
    m_calibrationMessage->setText(
        tr("Please take out the metal cylinder insert, ventilate the area around the glass "
           "electrode and put the metal cylinder insert back.")
        + QStringLiteral("\n\n") + tr("Next cycle will start in %n second(s)", nullptr, seconds));
}

void DeviceConfigForm::calibrationProgressChanged()
{
    m_qcProgress->setValue(int(m_calibrator->progress()));
}

void DeviceConfigForm::errorCalibration(const QString &error)
{
    // Only the calibration row shows the error; the check goes on until completeCalibration or
    // Stop ends it.
    setQcRow(m_qcCalibrationLabel, error, FailColor);
}

void DeviceConfigForm::completeCalibration(bool ok)
{
    // A failed calibration stops the check and leaves the other rows at "In progress...".
    if (!ok) {
        on_QCStopButton_clicked();
        return;
    }
    setQcRow(m_qcCalibrationLabel, tr("Passed"), PassColor);
    const double r = m_qcInnerRadius;
    // An inner radius of 56 to 58 inclusive passes: 57.6 passes, while 58.2 fails and is shown as
    // 58.
    const bool radiusPassed = r >= 56 && r <= 58;
    if (radiusPassed)
        setQcRow(m_qcInnerEllipseLabel, tr("Passed"), PassColor);
    else
        setQcRow(m_qcInnerEllipseLabel, tr("Wrong inner radius: %1").arg(int(r)), FailColor);

    bool balancePassed = false;
    // Top/bottom is checked first, with a limit of 50. Left/right is checked only if that passes,
    // with the tighter limit of 10, so the message reports at most one imbalance.
    const double tb = asymmetryPercent(m_qcTop, m_qcBottom, true);
    if (tb > 50) {
        setQcRow(m_qcEnergyBalanceLabel,
                 tr("Wrong energy balance between the top and bottom parts of the image %1% "
                    "(%2/%3)")
                     .arg(int(tb))
                     .arg(real(m_qcTop), real(m_qcBottom)),
                 FailColor);
    } else {
        const double lr = asymmetryPercent(m_qcLeft, m_qcRight, true);
        if (lr > 10) {
            setQcRow(m_qcEnergyBalanceLabel,
                     tr("Wrong energy balance between the left and right parts of the image "
                        "%1% (%2/%3)")
                         .arg(int(lr))
                         .arg(real(m_qcLeft), real(m_qcRight)),
                     FailColor);
        } else {
            setQcRow(m_qcEnergyBalanceLabel, tr("Passed"), PassColor);
            balancePassed = true;
        }
    }

    // Charge control runs only if both earlier checks passed; otherwise its row is emptied and the
    // check stops.
    if (!(radiusPassed && balancePassed)) {
        m_qcChargeControlLabel->clear();
        on_QCStopButton_clicked();
        return;
    }
    const QString power = QStringLiteral("power12_volt");
    const QString feedback = QStringLiteral("fb12_volt");
    if (m_controller->parameterExists(power) && m_controller->parameterExists(feedback)) {
        // The feedback parameter becomes 99% of the power value, rounded: 250 gives 247.5, which
        // qRound makes 248. It is then written to the device at once.
        const int value = qRound(m_controller->parameter(power).toDouble() * 0.99);
        m_controller->setParameter(feedback, value);
        m_controller->writeParameters();
        setQcRow(m_qcChargeControlLabel, tr("New value set: %1").arg(value), PassColor);
    } else {
        setQcRow(m_qcChargeControlLabel, tr("Parameters do not exist"), MissingColor);
    }
    // The success message is shown before the check stops.
    DialogChooser::current()->information(this, windowTitle(), tr("QC Check passed."));
    on_QCStopButton_clicked();
}

void DeviceConfigForm::closeEvent(QCloseEvent *event)
{
    // An enabled Stop means a check is running: the close is refused and the user is asked to stop
    // it first.
    if (m_qcStop->isEnabled()) {
        DialogChooser::current()->information(this, windowTitle(), tr("Please stop the QC Check."));
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
