/*
 * Lays finger panels out in a QGridLayout and keeps them in m_panels, whose list order (not the
 * layout position) is the order setFingerParams, loadExperiment and renderPixmap walk. Every panel
 * comes from addPanel, which gives it the next "pindex" key and lists it. Then build places it row
 * by row, or addPanelAt appends it at the end of a row or column inside the scroll area. The image
 * set is keyed by those "pindex" values and shared by loadExperiment, setFinger, replaceFinger and
 * removePanel. clear empties panels and image set together. loadExperiment runs the picture
 * reading as parallel jobs and applies the results to the panels on the calling thread afterwards.
 */
#include "fingersgridwidget.h"

#include "analysis/ellipse.h"
#include "analysis/grayimages.h"
#include "core/imageutils.h"
#include "data/datafile.h"
#include "data/fingerimageset.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/paralleljobs.h"
#include "views/fingerpanel.h"
#include "widgets/guihelpers.h"
#include "widgets/keyboardreach.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <vector>

namespace {

// Name of the dynamic property on each panel that holds its key into the image set.
const char *const indexProperty = "pindex";
// Separates entries of the offline data string; buildFromString counts the pieces, skipping empty
// ones between two separators.
const QString entrySplitter = QStringLiteral("!expdatasplitter!");
// Gap in pixels between pictures that renderPixmap joins, both side by side and row under row.
constexpr int pictureSpacing = 10;

// The rows or columns the layout's items reach. QGridLayout itself never forgets a row or column
// once used, so after the grid is cleared its own counts would still describe the old build.
int occupiedLines(const QGridLayout *layout, bool columns)
{
    // An empty layout gives 0; an item at column 2 with span 1 makes the column count 3.
    int count = 0;
    for (int i = 0; i < layout->count(); ++i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        count = qMax(count, columns ? column + columnSpan : row + rowSpan);
    }
    return count;
}

// With vertical false the pictures go side by side; renderPixmap uses this both for each row and
// for stacking the rows.
QPixmap joinRow(const QList<QPixmap> &pictures, bool vertical)
{
    return joinPixmaps(pictures, vertical, pictureSpacing, Qt::white, Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

FingersGridWidget::FingersGridWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
    , m_imageSet(std::make_unique<FingerImageSet>())
{
    // addPanelAt and fitPanelsToScrollArea read this spacing back when they size panels.
    m_layout->setSpacing(4);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The image set goes with the grid, and with it the folder of its pictures.
FingersGridWidget::~FingersGridWidget() = default;

QScrollArea *FingersGridWidget::scrollArea() const
{
    return m_scrollArea;
}

QScrollArea *FingersGridWidget::createScrollArea()
{
    // The area has no parent, so the caller owns it; m_scrollArea is a QPointer and reads null
    // once the area is deleted.
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(this);
    scrollByKeysWhileItScrolls(area);
    // Until this is set, addPanelAt leaves new panels unplaced, and fitPanelsToScrollArea and
    // scrollToEnd do nothing.
    m_scrollArea = area;
    return area;
}

FingerPanel *FingersGridWidget::panel(int position) const
{
    // position is the index in m_panels, not the panel's "pindex".
    if (position < 0 || position >= m_panels.size())
        return nullptr;
    return m_panels.at(position);
}

int FingersGridWidget::panelIndex(const QObject *object)
{
    // A missing property yields 0, so a null object and a panel keyed 0 give the same result.
    return object ? object->property(indexProperty).toInt() : 0;
}

int FingersGridWidget::maxPanelIndex() const
{
    // Starting at -1 makes addPanel give the first panel key 0.
    int highest = -1;
    for (const FingerPanel *p : m_panels) {
        bool ok = false;
        const int index = p->property(indexProperty).toInt(&ok);
        // Panels whose property does not convert to int are ignored.
        if (ok)
            highest = qMax(highest, index);
    }
    return highest;
}

FingerPanel *FingersGridWidget::panelByIndex(int index) const
{
    for (FingerPanel *p : m_panels) {
        bool ok = false;
        // The ok check keeps a panel without a key from matching index 0.
        if (p->property(indexProperty).toInt(&ok) == index && ok)
            return p;
    }
    return nullptr;
}

int FingersGridWidget::positionOf(const FingerPanel *panel) const
{
    for (int i = 0; i < m_panels.size(); ++i) {
        if (m_panels.at(i) == panel)
            return i;
    }
    return -1;
}

void FingersGridWidget::build(int columns, const QList<int> &fingers, const QObject *receiver,
                              const char *clickedSlot, const char *editSlot, const char *removeSlot)
{
    clear();
    // A count below 1 puts every panel in one row; qMax(1, ...) avoids dividing by zero for an
    // empty list.
    const int perRow = columns > 0 ? columns : qMax(1, fingers.size());
    for (int i = 0; i < fingers.size(); ++i) {
        FingerPanel *p =
            addPanel(FingerType::Type(fingers.at(i)), receiver, clickedSlot, editSlot, removeSlot);
        // With 10 fingers and 5 per row, finger 7 lands at row 1, column 2.
        m_layout->addWidget(p, i / perRow, i % perRow);
    }
}

void FingersGridWidget::buildFullScan(const QObject *receiver, const char *clickedSlot,
                                      const char *editSlot, const char *removeSlot)
{
    QList<int> fingers;
    // Every code from FINGER_1R to FINGER_5L in enum order, five to a row.
    for (int finger = FingerType::FINGER_1R; finger <= FingerType::FINGER_5L; ++finger)
        fingers.append(finger);
    build(5, fingers, receiver, clickedSlot, editSlot, removeSlot);
}

void FingersGridWidget::buildStressTest(const QObject *receiver, const char *clickedSlot,
                                        const char *editSlot, const char *removeSlot)
{
    // Two columns, so both panels share one row: left ring finger first.
    build(2, { FingerType::FINGER_4L, FingerType::FINGER_4R }, receiver, clickedSlot, editSlot,
          removeSlot);
}

void FingersGridWidget::buildFromString(const QString &text, const QObject *receiver,
                                        const char *clickedSlot, const char *editSlot,
                                        const char *removeSlot)
{
    // Returning here leaves the current panels and image set untouched.
    if (text.isEmpty())
        return;
    // A string made only of separators gives 0 entries; build still clears the grid and then adds
    // no panel.
    const int entries = text.split(entrySplitter, Qt::SkipEmptyParts).size();
    // Every panel is a FINGER_1R placeholder until loadExperiment sets the real finger.
    build(entries, QVector<int>(entries, int(FingerType::FINGER_1R)).toList(), receiver,
          clickedSlot, editSlot, removeSlot);
}

bool FingersGridWidget::buildOneFinger(const DataFile *data, const QObject *receiver,
                                       const char *clickedSlot, const char *editSlot,
                                       const char *removeSlot)
{
    // Uses the results from before (false), as setFingerParams does below.
    const FingerParams *results = data ? data->fingerParams(false) : nullptr;
    // Failing here happens before build, so the grid is left as it was.
    if (!results || !results->loaded() || results->fingers().isEmpty())
        return false;
    // All panels take the first result's finger, one per result, all in one row.
    const int finger = results->fingers().first()->finger();
    const int count = results->fingers().size();
    build(count, QVector<int>(count, finger).toList(), receiver, clickedSlot, editSlot, removeSlot);
    // Panels are matched by position only when the data's experiment type is ONEFINGER_SCAN;
    // otherwise each looks up its finger.
    return setFingerParams(data, false);
}

FingerPanel *FingersGridWidget::addPanel(FingerType::Type finger, const QObject *receiver,
                                         const char *clickedSlot, const char *editSlot,
                                         const char *removeSlot)
{
    // The new panel is not listed yet, so it is not counted. After the panel with the highest key
    // is removed, the next panel gets that key again.
    const int index = maxPanelIndex() + 1;
    FingerPanel *p = FingerPanel::create(this, finger, receiver, clickedSlot, editSlot, removeSlot);
    p->setProperty(indexProperty, index);
    m_panels.append(p);
    return p;
}

FingerPanel *FingersGridWidget::addPanelAt(int row, int column, FingerType::Type finger,
                                           const QObject *receiver, const char *clickedSlot,
                                           const char *editSlot, const char *removeSlot)
{
    FingerPanel *p = addPanel(finger, receiver, clickedSlot, editSlot, removeSlot);
    // Such a panel is listed but not in the layout; clear deletes it as an unplaced panel.
    if (!m_scrollArea)
        return p;

    // Three panels across the visible strip, whatever its current content; a strip too narrow
    // for the spacing gives panels of no least size rather than an impossible one.
    if (m_panelWidth == -1)
        m_panelWidth = qMax(0, (m_scrollArea->width() - 5 * m_layout->horizontalSpacing()) / 3);

    // The new column is past every item of the grid, not only past the items of this row.
    if (row != -1) {
        p->setMinimumWidth(m_panelWidth);
        p->setMaximumHeight(m_panelWidth * 3 / 4);
        m_layout->addWidget(p, row, occupiedLines(m_layout, true));
        scrollToEnd(false);
    } else {
        // Column mode swaps the limits: height at least 3/4 of the width, width at most
        // m_panelWidth.
        p->setMinimumHeight(m_panelWidth * 3 / 4);
        p->setMaximumWidth(m_panelWidth);
        // Likewise, the new row is past every item in the grid.
        m_layout->addWidget(p, occupiedLines(m_layout, false), column);
        scrollToEnd(true);
    }
    return p;
}

FingerPanel *FingersGridWidget::appendPanelToRow(int row, FingerType::Type finger,
                                                 const QObject *receiver, const char *clickedSlot,
                                                 const char *editSlot, const char *removeSlot)
{
    // row -1 selects column mode in addPanelAt, so a row here must not be -1.
    return addPanelAt(row, -1, finger, receiver, clickedSlot, editSlot, removeSlot);
}

FingerPanel *FingersGridWidget::appendPanelToColumn(int column, FingerType::Type finger,
                                                    const QObject *receiver,
                                                    const char *clickedSlot, const char *editSlot,
                                                    const char *removeSlot)
{
    return addPanelAt(-1, column, finger, receiver, clickedSlot, editSlot, removeSlot);
}

void FingersGridWidget::clear()
{
    // Panels that were listed but never placed are the grid's too.
    QList<FingerPanel *> unplaced;
    // Only panels outside the layout and still parented to the grid are collected; panels
    // reparented elsewhere stay alive.
    for (FingerPanel *p : qAsConst(m_panels)) {
        if (m_layout->indexOf(p) < 0 && p->parent() == this)
            unplaced.append(p);
    }
    clearLayout(m_layout, true);
    qDeleteAll(unplaced);
    m_panels.clear();
    // The next addPanelAt measures the scroll area again.
    m_panelWidth = -1;
    // Emptied whatever the sync flag says.
    m_imageSet->clear();
}

void FingersGridWidget::removePanel(FingerPanel *panel)
{
    if (!panel || positionOf(panel) < 0)
        return;
    // With sync off the entry stays, so imagesToString still includes it.
    if (m_syncImageSet)
        m_imageSet->removeFinger(panelIndex(panel));
    // An unplaced panel has no item; otherwise the layout item is taken out and deleted before the
    // panel itself.
    const int at = m_layout->indexOf(panel);
    if (at >= 0)
        delete m_layout->takeAt(at);
    m_panels.removeAll(panel);
    delete panel;
}

bool FingersGridWidget::setFingerParams(const DataFile *data, bool after)
{
    const FingerParams *results = data ? data->fingerParams(after) : nullptr;
    if (!results || !results->loaded() || results->fingers().isEmpty())
        return false;

    // Other experiment types look up each panel's result by its finger code.
    if (data->expType() != ExperimentTypes::ONEFINGER_SCAN) {
        for (FingerPanel *p : qAsConst(m_panels)) {
            const FingerParam *result = results->get(p->finger());
            // Panels before this one already hold their new result.
            if (!result)
                return false;
            p->setFingerParam(result);
        }
        return true;
    }

    const QVector<FingerParam *> &list = results->fingers();
    for (int i = 0; i < m_panels.size(); ++i) {
        // More panels than results: the first list.size() panels are filled, then false.
        if (i >= list.size())
            return false;
        m_panels.at(i)->setFingerParam(list.at(i));
    }
    return true;
}

bool FingersGridWidget::loadExperiment(const QString &text, int first)
{
    // A failed read returns before any panel is touched.
    if (!m_imageSet->fromString(text, first))
        return false;

    // What the pool reads for one panel. The ellipses are made here, so that they belong to this
    // thread; each task fills only its own record and touches no widget.
    struct PanelLoad
    {
        // The panel's "pindex", read on this thread, since panels are widgets.
        int index = 0;
        int finger = 0;
        std::unique_ptr<Ellipse> ellipse = std::make_unique<Ellipse>();
        QImage image;
        Histogram histogram {};
        bool ok = false;
    };
    // Sized once and never resized, so the record pointers the jobs capture stay valid.
    std::vector<PanelLoad> loads(std::size_t(m_panels.size()));
    std::vector<std::function<void()>> jobs;
    jobs.reserve(loads.size());
    const FingerImageSet *set = m_imageSet.get();
    for (std::size_t i = 0; i < loads.size(); ++i) {
        PanelLoad *load = &loads[i];
        // Keys are read here, before any job runs, so no worker touches a widget.
        load->index = panelIndex(m_panels.at(int(i)));
        jobs.emplace_back([set, load] {
            QString deviceText;
            load->ok =
                set->get(load->index, load->finger, load->ellipse.get(), load->image, deviceText);
            if (load->ok)
                load->histogram = grayHistogram(load->image);
        });
    }
    runParallelJobs(jobs);

    // Results are applied only after runParallelJobs returns, in panel list order.
    bool all = true;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const PanelLoad &load = loads[i];
        if (!load.ok) {
            all = false;
            continue;
        }
        FingerPanel *p = m_panels.at(int(i));
        // Only panels whose finger differs are changed, such as the placeholders from
        // buildFromString.
        if (load.finger != p->finger())
            p->setFinger(FingerType::Type(load.finger));
        p->setEllipse(*load.ellipse);
        p->setImage(load.image, load.histogram, false, true);
    }
    return all;
}

void FingersGridWidget::clearImages()
{
    // Translated once for all panels.
    const QString text = tr("No image");
    for (FingerPanel *p : qAsConst(m_panels)) {
        p->clearImage(text);
        p->setPanelState(Scanner::NO_STATE);
        p->setEditButtonVisible(false);
    }
}

bool FingersGridWidget::hasAllImages() const
{
    for (const FingerPanel *p : m_panels) {
        if (p->isEmpty())
            return false;
    }
    return true;
}

void FingersGridWidget::setEditButtonsVisible(bool visible)
{
    for (FingerPanel *p : qAsConst(m_panels))
        p->setEditButtonVisible(visible);
}

void FingersGridWidget::setRemoveButtonsVisible(bool visible)
{
    for (FingerPanel *p : qAsConst(m_panels))
        p->setRemoveButtonVisible(visible);
}

void FingersGridWidget::setShowFingerNames(bool show)
{
    for (FingerPanel *p : qAsConst(m_panels))
        p->setShowFingerName(show);
}

void FingersGridWidget::setActivePanel(int position)
{
    if (position < 0 || position >= m_panels.size())
        return;
    for (FingerPanel *p : qAsConst(m_panels)) {
        // Clears every other active panel first, so only one stays active.
        if (p->active())
            p->setActive(false);
    }
    m_panels.at(position)->setActive(true);
}

void FingersGridWidget::setActivePanel(FingerPanel *panel)
{
    // A foreign panel gives -1, which the range check above ignores.
    setActivePanel(positionOf(panel));
}

void FingersGridWidget::setSyncImageSet(bool sync)
{
    m_syncImageSet = sync;
    // The image set is emptied whether sync is being turned on or off.
    m_imageSet->clear();
}

void FingersGridWidget::setFinger(int index, int finger, const Ellipse *ellipse,
                                  const QImage &image, const QString &deviceText)
{
    // index is a "pindex" key, not a list position.
    m_imageSet->setFinger(index, finger, ellipse, image, deviceText);
}

void FingersGridWidget::setFinger(const FingerPanel *panel, int finger, const Ellipse *ellipse,
                                  const QImage &image, const QString &deviceText)
{
    // A null panel is ignored.
    if (panel)
        setFinger(panelIndex(panel), finger, ellipse, image, deviceText);
}

void FingersGridWidget::replaceFinger(const FingerPanel *panel, int finger, const Ellipse *ellipse,
                                      const QImage &image)
{
    if (panel)
        m_imageSet->setFinger(panelIndex(panel), finger, ellipse, image);
}

QString FingersGridWidget::imagesToString() const
{
    return m_imageSet->toString();
}

void FingersGridWidget::fitPanelsToScrollArea()
{
    if (!m_scrollArea)
        return;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    m_layout->getContentsMargins(&left, &top, &right, &bottom);
    const int spacing = m_layout->spacing();
    // Four panels across: margins, three gaps and 2 pixels are taken off. With an 820-pixel area,
    // no margins and spacing 4: (820 - 12 - 2) / 4 = 201 wide, 150 high.
    const int width = (m_scrollArea->width() - left - right - 3 * spacing - 2) / 4;
    const int height = width * 3 / 4;
    for (FingerPanel *p : qAsConst(m_panels))
        p->setFixedSize(width, height);
    // One row's height plus the margins, the scroll bar's height and 2 pixels.
    m_scrollArea->setFixedHeight(height + top + bottom + m_scrollArea->verticalScrollBar()->height()
                                 + 2);
}

void FingersGridWidget::scrollToEnd(bool vertical)
{
    if (!m_scrollArea)
        return;
    // The scroll bar must know its new range before it slides. Running the event loop for that
    // would let clicks and timers act on the grid while a panel is being added, so what the loop
    // would do is done right here: panels the layout would show later are shown now, the grid
    // takes its new size and the scroll area recomputes its bars.
    if (isVisible()) {
        // Only panels in the layout are shown; panels hidden explicitly with hide() stay hidden.
        for (FingerPanel *p : qAsConst(m_panels)) {
            if (m_layout->indexOf(p) >= 0
                && !(p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                p->show();
        }
    }
    // The grid takes its full size at once, so the scroll bar's maximum covers the new panel.
    resize(sizeHint());
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_scrollArea, &layoutRequest);

    QScrollBar *bar =
        vertical ? m_scrollArea->verticalScrollBar() : m_scrollArea->horizontalScrollBar();
    // Parented to the bar and deleted when it stops; it slides from the current position to the
    // maximum over one second.
    auto *animation = new QPropertyAnimation(bar, "sliderPosition", bar);
    animation->setDuration(1000);
    animation->setStartValue(bar->sliderPosition());
    animation->setEndValue(bar->maximum());
    animation->setEasingCurve(QEasingCurve::OutSine);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QPixmap FingersGridWidget::renderPixmap(bool captionsOnFirstOnly)
{
    // Panels are cut into rows of the layout's column count in list order. 10 panels in 5 columns
    // give two rows; with no placed panel, columns is 0 and all go in one row.
    const int columns = occupiedLines(m_layout, true);
    QList<QPixmap> rows;
    QList<QPixmap> row;
    for (int i = 0; i < m_panels.size(); ++i) {
        if (columns > 0 && row.size() >= columns) {
            rows.append(joinRow(row, false));
            row.clear();
        }
        // Captions go under every picture, or only under the first panel's when
        // captionsOnFirstOnly is set.
        row.append(m_panels.at(i)->renderPixmap(!captionsOnFirstOnly || i == 0));
    }
    if (!row.isEmpty())
        rows.append(joinRow(row, false));
    // The joined rows are stacked top to bottom, left-aligned.
    return joinRow(rows, true);
}

bool FingersGridWidget::saveToPng(const QString &fileName, bool captionsOnFirstOnly, QString *error)
{
    // An empty name returns false before anything is rendered.
    if (fileName.isEmpty())
        return false;
    return writePictureFile(renderPixmap(captionsOnFirstOnly), fileName, "PNG", -1, error);
}
