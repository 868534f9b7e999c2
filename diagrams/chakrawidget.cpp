/*
 * Puts the chakra diagram on screen and into pictures. The public methods pass the data and view
 * settings to ChakraWidgetPrivate and ask for a repaint; painting, picture rendering and hit
 * testing of chakras are done there. Mouse moves and presses are hit tested: a hovered chakra is
 * reported with mouseOverChakra, and a clicked one with clickOnChakra, which createChakraWidget
 * may route to showChakraInfo. The selected set is shared with an attached legend, whose current
 * row selects it.
 */
#include "chakrawidget.h"

#include "core/imageutils.h"
#include "core/ui/thememanager.h"
#include "diagrams/chakrawidgetprivate.h"
#include "diagrams/chartplacement.h"
#include "params/chakrainformation.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

ChakraWidget::ChakraWidget(QWidget *parent)
    : QWidget(parent)
    , m_d(std::make_unique<ChakraWidgetPrivate>())
{
    // Mouse tracking delivers moves without a pressed button, which the hover needs.
    setAttribute(Qt::WA_MouseTracking);
}

ChakraWidget::~ChakraWidget() = default;

void ChakraWidget::clear()
{
    // No repaint is asked for here.
    m_d->clear();
    if (m_legend)
        m_legend->clear();
}

bool ChakraWidget::addExperiment(const DataFile *dataFile, const QString &name, bool after)
{
    // Repaints only when a set was added.
    if (!m_d->addExperiment(dataFile, name, after))
        return false;
    update();
    return true;
}

const QVector<ChakraSet> &ChakraWidget::chakraSets() const
{
    return m_d->chakraSets();
}

int ChakraWidget::selectedIndex() const
{
    return m_d->selectedIndex();
}

int ChakraWidget::hoverIndex() const
{
    return m_d->hoverIndex();
}

void ChakraWidget::setTitle(const QString &title)
{
    m_d->setTitle(title);
    update();
}

void ChakraWidget::setShowTitle(bool on)
{
    m_d->setShowTitle(on);
    update();
}

void ChakraWidget::setShowBalanced(bool on)
{
    m_d->setShowBalanced(on);
    update();
}

void ChakraWidget::setShowAlignment(bool on)
{
    m_d->setShowAlignment(on);
    update();
}

bool ChakraWidget::onlyCenters() const
{
    return m_d->onlyCenters();
}

void ChakraWidget::setOnlyCenters(bool on)
{
    m_d->setOnlyCenters(on);
    update();
}

bool ChakraWidget::simpleView() const
{
    return m_d->simpleView();
}

void ChakraWidget::setSimpleView(bool on)
{
    m_d->setSimpleView(on);
    update();
}

void ChakraWidget::saveSettings(const QString &group) const
{
    // Nothing shown changes, so there is no repaint.
    m_d->saveSettings(group);
}

void ChakraWidget::loadSettings(const QString &group)
{
    m_d->loadSettings(group);
    update();
}

void ChakraWidget::setLegendWidget(LegendWidget *legend)
{
    // Drops every connection from the old legend to this widget before attaching the new one; a
    // null legend leaves none attached.
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this,
                &ChakraWidget::currentLegendRowChanged);
}

void ChakraWidget::updateLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (const ChakraSet &set : m_d->chakraSets())
        m_legend->addItem(set.color, set.name, set.comments);
    // Row 0 is made current, not the selected set's row.
    m_legend->setCurrentRow(0);
}

void ChakraWidget::render(QPainter *painter, const QRect &rect)
{
    // Always paints in the light theme.
    m_d->paint(painter, rect, false);
}

QPixmap ChakraWidget::toPixmap(int width, int height, double scale, bool withLegend,
                               bool withComments) const
{
    const QPixmap chart = m_d->render(width, height, scale);
    // With no legend attached, the chart comes back alone even when the legend is asked for.
    if (!withLegend || !m_legend)
        return chart;
    return joinLegendPicture(chart, m_legend, scale, withComments);
}

QPixmap ChakraWidget::screenPixmap(int width, int height, double scale) const
{
    // The application's colours: a change of theme reaches this widget's own palette after its
    // window, which asks for the picture again.
    return m_d->render(width, height, scale, ThemeManager::instance()->isDark(),
                       QGuiApplication::palette().color(QPalette::Window));
}

bool ChakraWidget::saveImage(const QString &fileName, int width, int height, bool withLegend,
                             bool withComments, QString *error) const
{
    // Always rendered at scale 1.0.
    return writePictureFile(toPixmap(width, height, 1.0, withLegend, withComments), fileName, "PNG",
                            -1, error);
}

void ChakraWidget::currentLegendRowChanged(int currentrow)
{
    m_d->setSelectedIndex(currentrow);
    update();
}

void ChakraWidget::showChakraInfo(int index)
{
    // Only the seven chakra indices have descriptions; any other index, or no selected set, opens
    // no box.
    if (index < 0 || index >= ChakraSet::chakraCount)
        return;
    ChakraSet set;
    if (!m_d->selectedSet(&set))
        return;
    const bool centers = m_d->onlyCenters();
    const ChakraInformation *catalogue = ChakraInformation::instance();
    QMessageBox box(this);
    box.setWindowTitle(centers ? tr("Nervous center info") : tr("Chakra info"));
    box.setText(catalogue->getChakraDescriptionStr(index, set.values[std::size_t(index)],
                                                   set.aligns[std::size_t(index)], centers));
    QPixmap icon;
    // In nervous-center mode the icon is a swatch of this index's catalogue colour, or an invalid
    // colour when the catalogue has fewer records. Otherwise it is the chakra picture numbered
    // index + 1, as in the catalogue.
    if (centers) {
        const QVector<ChakraInfo *> &records = catalogue->chakras();
        const QColor colour = index < records.size() ? records.at(index)->color() : QColor();
        icon = colorSwatchPixmap(colour, 64, true);
    } else {
        icon = cachedPixmap(QStringLiteral(":/images/chakra_%1.png").arg(index + 1));
    }
    // Shows the icon at its logical size on high-density screens.
    icon.setDevicePixelRatio(devicePixelRatioF());
    box.setIconPixmap(icon);
    // Giving the box the widget's palette keeps it in the chart's theme.
    box.setPalette(palette());
    box.exec();
}

void ChakraWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF pos = event->localPos();
    // A result of -1 from hitTest means the press hit no chakra.
    const int index = m_d->hitTest(qRound(pos.x()), qRound(pos.y()));
    if (index != -1)
        emit clickOnChakra(index);
}

void ChakraWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pos = event->localPos();
    setHoverIndex(m_d->hitTest(qRound(pos.x()), qRound(pos.y())));
}

void ChakraWidget::leaveEvent(QEvent *event)
{
    // A pointer that leaves straight from a chakra no longer hovers it.
    setHoverIndex(-1);
    QWidget::leaveEvent(event);
}

void ChakraWidget::setHoverIndex(int index)
{
    // Moves within the same chakra cause no repaint and no signal.
    if (index == m_d->hoverIndex())
        return;
    m_d->setHoverIndex(index);
    update();
    // The sender is passed along so a listener that watches several diagrams, as in the compare
    // windows, can tell them apart.
    emit mouseOverChakra(this, index);
}

void ChakraWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Paints the styled background first, so a style sheet's background applies, and then the
    // diagram in the current theme.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    m_d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}

ChakraWidget *createChakraWidget(QWidget *container, bool withLegend, bool openInfoOnClick)
{
    auto *chart = new ChakraWidget(container);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (openInfoOnClick)
        QObject::connect(chart, &ChakraWidget::clickOnChakra, chart, &ChakraWidget::showChakraInfo);
    LegendWidget *legend = nullptr;
    // legend stays null unless placeChart creates one beside the chart.
    placeChart(container, chart, withLegend, &legend);
    if (legend)
        chart->setLegendWidget(legend);
    return chart;
}

LegendWidget *ChakraWidget::legendWidget() const
{
    // Null once the attached legend has been destroyed, since it is held by a QPointer.
    return m_legend;
}
