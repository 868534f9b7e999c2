/*
 * Shows each energy-field set as a MultiImagePanel in a three-column grid and switches all panels
 * together between three projections and three palettes. addExperiment fills a panel with nine
 * pictures, palette-major (index = palette * 3 + view), and places it. finishLoading must follow
 * the last addExperiment: it pads each picture to the largest of its view across panels and
 * selects the front view and contrast palette. View and palette buttons sit in two exclusive
 * groups, and any toggle recomputes the one index that every panel shows. saveImage paints the
 * panels onto a white image at a fixed panel size.
 */
#include "compare/ui/comparefieldswidget.h"
#include "core/imageutils.h"

#include "compare/ui/formparts.h"
#include "core/iconcache.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "diagrams/auraview.h"
#include "diagrams/aurawidget.h"
#include "params/analysisparams.h"
#include "views/multiimagepanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int viewCount = 3;
constexpr int paletteCount = 3;
constexpr int columns = 3;
// Panel size and gap are used only for the saved picture; on screen the grid lays the panels out.
constexpr int panelWidth = 500;
constexpr int panelHeight = 700;
constexpr int panelGap = 8;

QToolButton *viewButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(130, 25);
    return button;
}

QToolButton *paletteButton(const char *name, const QString &icon, const QString &toolTip,
                           const char *styleClass, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setIcon(IconCache::icon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(toolTip);
    button->setProperty("class", QLatin1String(styleClass));
    return button;
}

} // namespace

CompareFieldsWidget::CompareFieldsWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout =
        formLayout<QHBoxLayout>(this, QStringLiteral("horizontalLayout"), 4, QMargins(0, 0, 0, 0));

    auto *fields = new QWidget(this);
    fields->setObjectName(QStringLiteral("CompareEfieldsWidget"));
    fields->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_grid = formLayout<QGridLayout>(fields, QStringLiteral("CompareEfieldsLayout"), 4);
    layout->addWidget(fields);

    auto *controls = new QWidget(this);
    controls->setObjectName(QStringLiteral("CompareControlButtonsWidget"));
    auto *column = formLayout<QVBoxLayout>(controls, QStringLiteral("verticalLayout_5"), 4,
                                           QMargins(4, 0, 0, 4));
    m_left = viewButton("CompareEFieldProjLeftButton", tr("Left"), controls);
    m_front = viewButton("CompareEFieldProjFrontButton", tr("Front"), controls);
    m_right = viewButton("CompareEFieldProjRightButton", tr("Right"), controls);
    column->addWidget(m_left);
    column->addWidget(m_front);
    column->addWidget(m_right);

    auto *palettes = new QWidget(controls);
    palettes->setObjectName(QStringLiteral("SelectPaletteWidget"));
    palettes->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    palettes->setMinimumWidth(130);
    palettes->setMaximumWidth(130);
    auto *paletteRow = formLayout<QHBoxLayout>(palettes, QStringLiteral("horizontalLayout_2"), 0,
                                               QMargins(0, 0, 0, 0));
    m_original =
        paletteButton("ShowOriginalImageButton", QStringLiteral(":/images/icons/one_finger_bw.svg"),
                      tr("Show original image"), "noright_border", palettes);
    m_oldPalette =
        paletteButton("ShowOldPaletteButton", QStringLiteral(":/images/icons/one_finger.svg"),
                      tr("Energy palette"), "noradius_border", palettes);
    m_newPalette =
        paletteButton("ShowNewPaletteButton", QStringLiteral(":/images/icons/one_finger_newp.svg"),
                      tr("Contrast palette"), "noleft_border", palettes);
    paletteRow->addStretch();
    paletteRow->addWidget(m_original);
    paletteRow->addWidget(m_oldPalette);
    paletteRow->addWidget(m_newPalette);
    paletteRow->addStretch();
    column->addWidget(palettes);
    auto *rest = new QWidget(controls);
    rest->setObjectName(QStringLiteral("widget"));
    column->addWidget(rest, 1);
    layout->addWidget(controls);

    auto *views = new QButtonGroup(this);
    for (QToolButton *button : { m_left, m_front, m_right })
        views->addButton(button);
    auto *paletteGroup = new QButtonGroup(this);
    for (QToolButton *button : { m_original, m_oldPalette, m_newPalette })
        paletteGroup->addButton(button);
    // This is checked before the toggled connections exist, so it does not call reloadProjections.
    m_newPalette->setChecked(true);

    // Switching within an exclusive group toggles two buttons, so reloadProjections may run twice
    // with the same index.
    for (QToolButton *button : { m_left, m_front, m_right, m_original, m_oldPalette, m_newPalette })
        connect(button, &QToolButton::toggled, this, &CompareFieldsWidget::reloadProjections);
    // Only the original button's toggle changes the ground: black under photographs, transparent
    // under the palettes.
    connect(m_original, &QToolButton::toggled, this, &CompareFieldsWidget::applyBackground);
}

CompareFieldsWidget::~CompareFieldsWidget()
{
    qDeleteAll(m_panels);
}

void CompareFieldsWidget::addExperiment(const DataFile *dataFile, const AuraWidget *auraWidget)
{
    const QString caption = dataFile->displayName();
    auto *panel = new MultiImagePanel(this);
    panel->setBgColor(Qt::transparent);
    // Pictures are rendered at no less than scale 1.
    const double scale = std::max(1.0, devicePixelRatioF());
    // Every picture's subcaption starts from the energy in analysisParams(false);
    // setLastEnergyCaption later replaces it on picture 1 only.
    const QString subCaption = energyText(dataFile->analysisParams(false)->energy(), true, false);
    // The chart's current entry is the one rendered, so the caller adds the set to the chart
    // first.
    const int entry = auraWidget->currentIndex();
    // The palettes' white paper is left transparent: on screen the panel's ground shows through
    // (the window's colour in either theme, as on the energy field's own tab), and the saved
    // picture lays the panels on white.
    for (int palette = 0; palette < paletteCount; ++palette)
        for (int view = 0; view < viewCount; ++view)
            panel->addImage(auraWidget->viewPixmap(entry, view, false, true, false, scale,
                                                   ImagePaletteOptions(palette), Qt::transparent),
                            caption, subCaption);
    m_grid->addWidget(panel, m_nextRow, m_nextColumn);
    m_panels.append(panel);
    // Example: the fourth panel goes to row 1, column 0.
    if (++m_nextColumn == columns) {
        m_nextColumn = 0;
        ++m_nextRow;
    }
}

void CompareFieldsWidget::setLastEnergyCaption(const AuraWidget *auraWidget)
{
    if (m_panels.isEmpty())
        return;
    // Uses view 1 of the chart's current entry and rewrites the subcaption of the last panel's
    // picture 1.
    const double energy = auraWidget->auraView(auraWidget->currentIndex(), 1).energy;
    m_panels.last()->setSubCaption(energyText(energy, true, false), 1);
}

void CompareFieldsWidget::finishLoading()
{
    // largest[v] is the biggest size of picture v over all panels. Only pictures 0..2 are
    // measured, and picture i uses largest[i % 3], so every palette of a view gets the same canvas
    // as its original.
    QSize largest[viewCount];
    for (const MultiImagePanel *panel : qAsConst(m_panels))
        for (int view = 0; view < viewCount; ++view) {
            const QPixmap picture = panel->pixmap(view);
            largest[view] = largest[view].expandedTo(picture.size());
        }
    const qreal scale = devicePixelRatioF();
    for (MultiImagePanel *panel : qAsConst(m_panels)) {
        for (int i = 0; i < panel->count(); ++i) {
            const QSize &size = largest[i % viewCount];
            // The canvas is sized in device pixels, rounded, and given the screen's pixel ratio so
            // its logical size is size. The picture is drawn centred on it.
            QPixmap canvas(int(std::floor(size.width() * scale + 0.5)),
                           int(std::floor(size.height() * scale + 0.5)));
            // Original images are photographs on black; the palettes draw on transparent.
            canvas.fill(i < viewCount ? Qt::black : Qt::transparent);
            canvas.setDevicePixelRatio(scale);
            const QPixmap picture = panel->pixmap(i);
            {
                QPainter painter(&canvas);
                painter.drawPixmap((size.width() - picture.width()) / 2,
                                   (size.height() - picture.height()) / 2, picture);
            }
            panel->setImage(i, canvas, panel->caption(i), panel->subCaption(i));
        }
    }
    // Checking fires reloadProjections only when a state changes; the explicit call covers the
    // case where both were already checked.
    m_front->setChecked(true);
    m_newPalette->setChecked(true);
    reloadProjections();
}

void CompareFieldsWidget::clear()
{
    qDeleteAll(m_panels);
    m_panels.clear();
    // The next panel goes to row 0, column 0 again.
    m_nextRow = 0;
    m_nextColumn = 0;
}

bool CompareFieldsWidget::saveImage(const QString &fileName, QString *error) const
{
    const int n = m_panels.size();
    if (n == 0)
        return false;
    // Example: 4 panels give 2 rows of 3 columns, an image of 3*508-8 = 1516 by 2*708-8 = 1408. 2
    // panels give 1 row of 2 columns, 1008 by 700.
    const int rows = (n - 1) / columns + 1;
    const int usedColumns = rows > 1 ? columns : (n - 1) % columns + 1;
    QImage picture(usedColumns * (panelWidth + panelGap) - panelGap,
                   rows * (panelHeight + panelGap) - panelGap, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // Panels are found by grid position, so the picture follows the on-screen order,
                // and empty cells stay white.
                QLayoutItem *item = m_grid->itemAtPosition(r, c);
                auto *panel = item ? qobject_cast<MultiImagePanel *>(item->widget()) : nullptr;
                if (panel)
                    panel->paintContents(&painter,
                                         QRect(c * (panelWidth + panelGap),
                                               r * (panelHeight + panelGap), panelWidth,
                                               panelHeight));
            }
    }
    return writePictureFile(picture, fileName, "PNG", -1, error);
}

QPixmap CompareFieldsWidget::renderPanel(int index, int width, int height, qreal scale) const
{
    // index must be within 0..panel count - 1.
    return m_panels.at(index)->renderPixmap(width, height, scale);
}

void CompareFieldsWidget::reloadProjections()
{
    // Example: right with the old palette gives 2 + 3 = 5. With no view button checked the view is
    // 0.
    const int view = m_right->isChecked() ? 2 : m_front->isChecked() ? 1 : 0;
    const int index =
        view + (m_oldPalette->isChecked() ? 3 : 0) + (m_newPalette->isChecked() ? 6 : 0);
    for (MultiImagePanel *panel : qAsConst(m_panels))
        panel->setCurrentIndex(index);
}

void CompareFieldsWidget::applyBackground(bool originalImage)
{
    // The palettes' ground is the paper, which the panels leave to what they lie on: the window
    // on screen (white only in the light theme), white in the saved picture.
    for (MultiImagePanel *panel : qAsConst(m_panels))
        panel->setBgColor(originalImage ? Qt::black : Qt::transparent);
}
