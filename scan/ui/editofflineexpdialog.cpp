/*
 * Runs the dialog that retouches the finger images of an offline experiment. setDataFile picks a
 * grid layout by experiment type and loads the file's offline image string into it. Each panel's
 * edit request comes to onEditFingerClicked, which opens the image editor, puts the painted grey
 * picture back into the panel and the grid, and enables Save. saveChanges then turns the grid's
 * images back into the offline string and writes the file; it works only after a successful
 * setDataFile, because it needs the grid.
 */
#include "scan/ui/editofflineexpdialog.h"

#include "analysis/ellipse.h"
#include "analysis/glowanalysis.h"
#include "analysis/glowcomponents.h"
#include "analysis/grayimages.h"
#include "core/imageutils.h"
#include "data/datafile.h"
#include "data/experimenttypes.h"
#include "scan/ui/editimagewindow.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/imageareawidget.h"
#include "scan/ui/scanuihelpers.h"
#include "views/fingerpanel.h"
#include "widgets/guihelpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The glow's centre: the mean position of the pixels of its kept components (components smaller
// than 30 pixels are noise), the picture's middle when there is no glow.
QPointF glowCentre(const QImage &gray)
{
    // The labelling pass works on a writable copy of the picture's raw pixel bytes and stores the
    // centre it finds in the GlowAnalysis record.
    QByteArray bytes = imageToRawBytes(gray);
    GlowAnalysis record;
    labelGlowComponents(reinterpret_cast<std::uint8_t *>(bytes.data()), gray.width(), gray.height(),
                        30, record, 255);
    return QPointF(record.CX, record.CY);
}

} // namespace

EditOfflineExpDialog::EditOfflineExpDialog(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Disabled until a finger has been edited and accepted, so an untouched experiment cannot be
    // saved.
    m_saveButton->setEnabled(false);
}

EditOfflineExpDialog::~EditOfflineExpDialog() = default;

void EditOfflineExpDialog::buildForm()
{
    setObjectName(QStringLiteral("EditOfflineExpDialog"));
    setWindowTitle(tr("Edit offline experiment"));
    resize(790, 500);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPanelWidget"));
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("TopPanelLayout"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_saveButton = new QToolButton(top);
    m_saveButton->setObjectName(QStringLiteral("SaveButton"));
    m_saveButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_saveButton->setProperty("class", QStringLiteral("btn-success"));
    m_saveButton->setText(tr("Save changes"));
    m_closeButton = new QToolButton(top);
    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_closeButton->setProperty("class", QStringLiteral("btn-danger"));
    m_closeButton->setText(tr("Close"));
    topLayout->addWidget(m_saveButton);
    topLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    topLayout->addWidget(m_closeButton);
    layout->addWidget(top);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("ContainerWidget"));
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_containerLayout = new QVBoxLayout(container);
    m_containerLayout->setObjectName(QStringLiteral("ContainerLayout"));
    m_containerLayout->setSpacing(0);
    m_containerLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
    // Save only accepts the dialog; writing the file is the caller's job, through saveChanges.
    connect(m_saveButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_closeButton, &QToolButton::clicked, this, &QDialog::reject);
}

bool EditOfflineExpDialog::isEditableType(int expType)
{
    return expType == ExperimentTypes::FULL_SCAN || expType == ExperimentTypes::STRESSTEST_SCAN
        || expType == ExperimentTypes::ONEFINGER_SCAN;
}

bool EditOfflineExpDialog::setDataFile(const DataFile *data)
{
    // The old grid is cleared away and m_grid is dropped first, so a refused or null file leaves
    // no grid behind and a later saveChanges returns false.
    clearLayout(m_containerLayout, true);
    m_grid = nullptr;
    if (!data)
        return false;
    const int type = data->expType();
    if (!isEditableType(type))
        return false;
    // An old-style slot string: it must match the slot's signature exactly. It is passed for both
    // connections each build method takes.
    const char *slot = SLOT(onEditFingerClicked(FingerType::Type));
    m_grid = new FingersGridWidget(this);
    m_grid->setObjectName(QStringLiteral("FingersGrid"));
    if (type == ExperimentTypes::FULL_SCAN)
        m_grid->buildFullScan(this, slot, slot);
    else if (type == ExperimentTypes::STRESSTEST_SCAN)
        m_grid->buildStressTest(this, slot, slot);
    else
        m_grid->buildFromString(data->offlineDataString(), this, slot, slot);
    m_grid->setEditButtonsVisible(true);
    if (type == ExperimentTypes::ONEFINGER_SCAN)
        m_containerLayout->addWidget(m_grid->createScrollArea());
    else
        m_containerLayout->addWidget(m_grid);
    // The grid stays in place even if loading fails; the caller learns of the failure only from
    // the returned false.
    const bool loaded = m_grid->loadExperiment(data->offlineDataString(), 0);
    if (type == ExperimentTypes::ONEFINGER_SCAN)
        m_grid->fitPanelsToScrollArea();
    return loaded;
}

void EditOfflineExpDialog::onEditFingerClicked(FingerType::Type finger)
{
    auto *panel = qobject_cast<FingerPanel *>(sender());
    if (!panel)
        return;
    // The editor runs its own event loop, during which the panel can be destroyed; the guard turns
    // that into a plain return instead of a use of a dead panel.
    QPointer<FingerPanel> guard(panel);
    auto *editor = new EditImageWindow(this);
    // Deletes the editor on every return path, instead of leaving it as a child of this dialog
    // until the dialog itself goes.
    const std::unique_ptr<EditImageWindow> owner(editor);
    // No ellipse: a stored finger is only painted.
    const Ellipse none;
    editor->setImage(panel->image(), none);
    if (execDialog(editor) != QDialog::Accepted || !guard)
        return;
    const QImage gray = editor->imageArea()->grayImage();
    panel->setImage(gray, grayHistogram(gray), false, true);
    // The grid is told only when the panel sits directly in it. It gets a fresh ellipse centred on
    // the painted picture's glow, since painting can move the glow.
    if (auto *grid = qobject_cast<FingersGridWidget *>(panel->parentWidget())) {
        const QPointF centre = glowCentre(gray);
        Ellipse ellipse;
        ellipse.setCx(centre.x());
        ellipse.setCy(centre.y());
        grid->replaceFinger(panel, finger, &ellipse, gray);
    }
    m_saveButton->setEnabled(true);
}

bool EditOfflineExpDialog::saveChanges(DataFile *data, QString *error)
{
    if (!data || !isEditableType(data->expType()) || !m_grid)
        return false;
    // The cursor is restored whether the save succeeds or not, because nothing between the two
    // calls returns early.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    data->setOfflineDataString(m_grid->imagesToString());
    const bool saved = data->saveFile(error);
    QApplication::restoreOverrideCursor();
    return saved;
}

void EditOfflineExpDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The refit is deferred to the event loop so it sees the size the layouts have applied. The
    // guard covers a grid that setDataFile replaces before the timer fires; with no grid at all
    // the lambda does nothing.
    QPointer<FingersGridWidget> grid(m_grid);
    QTimer::singleShot(0, this, [grid] {
        if (grid)
            grid->fitPanelsToScrollArea();
    });
}
