/*
 * Builds and drives the finger-image editor dialog. The constructor lays out the tool row, then
 * adds a painting area, its undo and redo actions, a grey-only colour picker and an ellipse editor
 * that starts hidden. The painting area and the ellipse editor take turns in the same place,
 * switched by the "Edit ellipse" toggle. setImage loads a picture and its ellipse with m_loading
 * raised, so the window's own changes to the ellipse never count as moves. updateButtons enables
 * Save only when there was painting or a real ellipse move, and copies the brush size and paint
 * colour back into their controls.
 */
#include "scan/ui/editimagewindow.h"

#include "analysis/ellipse.h"
#include "core/appconfig.h"
#include "core/iconcache.h"
#include "devicecontrol/ellipsepossettings.h"
#include "scan/ui/ellipsepositionwidget.h"
#include "scan/ui/imageareawidget.h"
#include "scan/ui/scanuihelpers.h"
#include "web/userdata.h"
#include "widgets/guihelpers.h"
#include "widgets/rcolorpicker.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Settings key shared by the constructor, which reads the brush size, and the destructor, which
// writes it back; the default of 24 applies when nothing is stored yet.
const QString BrushSizeKey = QStringLiteral("editimage/brushsize");
constexpr int DefaultBrushSize = 24;

// The object name matters: connectSlotsByName binds the on_<name>_<signal> slots by it, so
// renaming a button silently unbinds its slot.
QToolButton *makeButton(QWidget *parent, const char *name, const QString &icon, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(IconCache::icon(QStringLiteral(":/images/icons/") + icon));
    button->setIconSize(QSize(16, 16));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

EditImageWindow::EditImageWindow(QWidget *parent)
    : QDialog(parent)
    , m_startEllipse(std::make_unique<Ellipse>())
{
    buildForm();
    // The title is "Edit image" only for a user who has this permission; everyone else keeps the
    // "Edit finger image" title that buildForm set just before.
    if (UserData::instance()->checkPermission(QStringLiteral("scan"),
                                              QStringLiteral("one_finger_not_finger")))
        setWindowTitle(tr("Edit image"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_undoGroup = new QUndoGroup(this);
    m_imageArea = new ImageAreaWidget(this);
    m_imageArea->setObjectName(QStringLiteral("ImageArea"));
    // Until the painting area exists there is nothing to hold the size, so the stored size is
    // applied here; the spin box only catches up when updateButtons runs at the end.
    m_imageArea->setBrushSize(AppConfig::instance()->intValue(BrushSizeKey, DefaultBrushSize));
    connect(m_imageArea, &ImageAreaWidget::changed, this, &EditImageWindow::updateButtons);
    m_mainLayout->addWidget(m_imageArea);

    // The undo and redo actions follow the group's active stack, so the painting area's stack must
    // be both added and made active before the actions are created from the group.
    m_undoGroup->addStack(m_imageArea->undoStack());
    m_undoGroup->setActiveStack(m_imageArea->undoStack());
    m_undoAction = m_undoGroup->createUndoAction(this, tr("Undo"));
    m_undoAction->setIcon(IconCache::icon(QStringLiteral(":/images/icons/undo.svg")));
    m_undoAction->setEnabled(false);
    // setDefaultAction makes the button take its enabled state, icon and text from the action from
    // now on.
    m_undoButton->setDefaultAction(m_undoAction);
    m_redoAction = m_undoGroup->createRedoAction(this, tr("Redo"));
    m_redoAction->setIcon(IconCache::icon(QStringLiteral(":/images/icons/redo.svg")));
    m_redoAction->setEnabled(false);
    m_redoButton->setDefaultAction(m_redoAction);

    // Connected only after the painting area has its stored size; otherwise the spin box's initial
    // value of 14 would reach the painting area and overwrite that size.
    connect(m_brushSizeSpin, QOverload<int>::of(&QSpinBox::valueChanged), m_imageArea,
            &ImageAreaWidget::setBrushSize);

    m_colorPicker = new RColorPicker(this);
    m_colorPicker->setObjectName(QStringLiteral("FillColorPicker"));
    m_colorPicker->setMoreButtonVisible(false);
    m_colorPicker->setText(tr("Fill color"));
    m_colorPicker->setProperty("class", QStringLiteral("defbutton"));
    // Levels 0 to 255 as equal red, green and blue, so the only fill colours offered are the 256
    // greys.
    QVector<QColor> greys;
    greys.reserve(256);
    for (int level = 0; level < 256; ++level)
        greys.append(QColor(level, level, level));
    m_colorPicker->setColorList(greys);
    // Index 3 is the "Brush size" label's slot from buildForm (after Save, Undo and Redo), so the
    // picker lands between Redo and that label.
    m_topLayout->insertWidget(3, m_colorPicker);
    connect(m_colorPicker, &RColorPicker::colorChanged, m_imageArea,
            &ImageAreaWidget::setPaintColor);

    m_settings = new EllipsePosSettings(this);
    // Shows a 370 by 285 noise picture until a real picture arrives through the "Edit ellipse"
    // toggle.
    m_ellipseEditor = new EllipsePositionWidget(m_settings, QSize(370, 285), this);
    m_ellipseEditor->setObjectName(QStringLiteral("EllipseEditor"));
    m_ellipseEditor->setShowEraseRadius(false);
    m_ellipseEditor->hide();
    connect(m_ellipseEditor, &EllipsePositionWidget::changedChanged, this,
            &EditImageWindow::editorChanged);
    m_mainLayout->addWidget(m_ellipseEditor);
    m_mainLayout->addStretch();

    updateButtons();
}

EditImageWindow::~EditImageWindow()
{
    // Saved on every close, accepted or not, so the next editor opens with the last brush size.
    AppConfig::instance()->setValue(BrushSizeKey, m_imageArea->brushSize());
}

void EditImageWindow::buildForm()
{
    setObjectName(QStringLiteral("EditImageWindow"));
    setWindowTitle(tr("Edit finger image"));
    resize(654, 307);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setObjectName(QStringLiteral("MainLayout"));
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(8, 8, 8, 8);
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("topWidget"));
    m_topLayout = new QHBoxLayout(top);
    m_topLayout->setObjectName(QStringLiteral("TopHorizontalLayout"));
    m_topLayout->setSpacing(4);
    m_topLayout->setContentsMargins(0, 0, 0, 4);
    m_saveButton =
        makeButton(top, "SaveAndCloseButton", QStringLiteral("content-save.svg"), tr("Save"));
    m_undoButton = makeButton(top, "UndoButton", QStringLiteral("undo.svg"), tr("Undo"));
    m_redoButton = makeButton(top, "RedoButton", QStringLiteral("redo.svg"), tr("Redo"));
    m_brushLabel = new QLabel(tr("Brush size"), top);
    m_brushLabel->setObjectName(QStringLiteral("label"));
    m_brushSizeSpin = new QSpinBox(top);
    m_brushSizeSpin->setObjectName(QStringLiteral("BrushSizeSpinBox"));
    m_brushSizeSpin->setRange(1, 40);
    // This value is temporary: updateButtons at the end of the constructor overwrites it with the
    // painting area's size.
    m_brushSizeSpin->setValue(14);
    m_editEllipseButton = makeButton(top, "EditEllipseButton",
                                     QStringLiteral("selection-ellipse.svg"), tr("Edit ellipse"));
    m_editEllipseButton->setCheckable(true);
    m_resetEllipseButton =
        makeButton(top, "ResetEllipseButton", QStringLiteral("selection-ellipse-remove.svg"),
                   tr("Reset ellipse"));
    m_topLayout->addWidget(m_saveButton);
    m_topLayout->addWidget(m_undoButton);
    m_topLayout->addWidget(m_redoButton);
    m_topLayout->addWidget(m_brushLabel);
    m_topLayout->addWidget(m_brushSizeSpin);
    // The expanding spacer pushes the two ellipse buttons to the right end of the row.
    m_topLayout->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Expanding));
    m_topLayout->addWidget(m_editEllipseButton);
    m_topLayout->addWidget(m_resetEllipseButton);
    m_mainLayout->addWidget(top);
    // Must run after every button exists and has its object name, or the on_..._ slots stay
    // unconnected.
    QMetaObject::connectSlotsByName(this);
}

void EditImageWindow::setImage(const QImage &image, const Ellipse &ellipse)
{
    m_loading = true;
    m_imageArea->setImage(image);
    updateButtons();
    // The lambda gives the picture's height on screen at a given zoom; a 480-row picture at zoom
    // 1.5 is 720 pixels, and that height is weighed against the screen height less 45 pixels.
    const int limit = screenHeightFor(this) - 45;
    const QSize size = image.size();
    m_imageArea->setZoom(zoomToFit(
        m_imageArea->zoom(), [size](double zoom) { return int(std::round(size.height() * zoom)); },
        limit));
    m_startEllipse->assign(&ellipse);
    // Assigning fires the ellipse's change signals. The editor then reports a change, which
    // editorChanged ignores while m_loading is set.
    m_settings->ellipse()->assign(&ellipse);
    // An axis of 0 or less means there is no fitted ellipse, so both ellipse buttons are hidden
    // rather than just disabled.
    if (m_startEllipse->axisA() <= 0 || m_startEllipse->axisB() <= 0) {
        m_editEllipseButton->hide();
        m_resetEllipseButton->hide();
    } else {
        m_editEllipseButton->setChecked(false);
        m_resetEllipseButton->setEnabled(false);
    }
    // setScale reloads the editor's picture, and that reload clears the change flag the assignment
    // above raised, so it has to come after the assignment.
    m_ellipseEditor->setScale(m_imageArea->zoom());
    // With a fixed-size constraint the dialog follows its layout's size hint, so it resizes itself
    // when the editor and the painting area swap places.
    m_mainLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_ellipseMoved = false;
    m_loading = false;
    updateButtons();
}

const Ellipse *EditImageWindow::ellipse() const
{
    return m_settings->ellipse();
}

bool EditImageWindow::ellipseChanged() const
{
    return m_ellipseMoved || m_ellipseEditor->changed();
}

void EditImageWindow::editorChanged()
{
    // A change reported during loading is ignored, and the flag is only ever set here, never
    // cleared. That way a move survives a later reload that clears the editor's own flag.
    if (!m_loading && m_ellipseEditor->changed())
        m_ellipseMoved = true;
    updateButtons();
}

void EditImageWindow::updateButtons()
{
    // The controls are refreshed from the painting area, because the painting area and not the
    // controls holds the current brush size and colour.
    m_saveButton->setEnabled(m_imageArea->isModified() || ellipseChanged());
    m_colorPicker->setColor(m_imageArea->paintColor());
    m_brushSizeSpin->setValue(m_imageArea->brushSize());
}

void EditImageWindow::on_SaveAndCloseButton_clicked()
{
    accept();
}

void EditImageWindow::on_EditEllipseButton_toggled(bool checked)
{
    if (checked) {
        m_imageArea->hide();
        m_loading = true;
        // Hands the editor the picture with all painting so far. The reload can clamp the ellipse
        // and then clears the editor's change flag, hence m_loading around it; an earlier move
        // survives in m_ellipseMoved.
        m_ellipseEditor->setImage(m_imageArea->image());
        m_loading = false;
        m_ellipseEditor->show();
        m_resetEllipseButton->setEnabled(true);
    } else {
        m_ellipseEditor->hide();
        m_imageArea->show();
        m_resetEllipseButton->setEnabled(false);
    }
}

void EditImageWindow::on_ResetEllipseButton_clicked()
{
    m_loading = true;
    // Assigning the starting copy fires change signals; m_loading stops editorChanged from
    // counting them, and both change flags are then cleared so Save depends only on painting
    // again.
    m_settings->ellipse()->assign(m_startEllipse.get());
    m_ellipseEditor->setChanged(false);
    m_ellipseMoved = false;
    m_loading = false;
    updateButtons();
}

void EditImageWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring runs after the base show so it works from the dialog's size once it is shown.
    centerOnScreen(this);
}
