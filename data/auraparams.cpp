/*
 * Loads the three energy-field views in parallel and then measures one box that fits them all.
 * load clears each view, starts one task per view on Qt's global pool and waits for every task
 * before any sector is adopted. Only after a full success does it recompute boundSize.
 */
#include "auraparams.h"

#include "data/datafile.h"
#include "data/lvdnode.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <limits>

AuraParams::AuraParams(DataFile *parent)
    : ParamsBase(parent)
    , m_left(new AuraParam(this))
    , m_front(new AuraParam(this))
    , m_right(new AuraParam(this))
{ }

AuraParams::~AuraParams() = default;

QSize AuraParams::expandedTo(const QSize &size) const
{
    return m_boundSize.expandedTo(size);
}

void AuraParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const LVDNode *node = experiment()->findNode(path);
    if (!node) {
        setLoaded(false);
        return;
    }
    const LVDNode *leftNode = node->childNode(QStringLiteral("efieldl"));
    // Only the left view's node is checked; its "picturebw" item decides paletteSupported for all
    // three views.
    m_paletteSupported = leftNode && leftNode->item(QStringLiteral("picturebw"));

    const std::array<AuraParam *, 3> views = { m_left, m_front, m_right };
    const std::array<const LVDNode *, 3> viewNodes = { leftNode,
                                                       node->childNode(QStringLiteral("efieldf")),
                                                       node->childNode(QStringLiteral("efieldr")) };
    // Each view is emptied first, so a view whose node is missing ends with zero totals and null
    // pictures rather than data from an earlier file.
    for (AuraParam *view : views)
        view->clear();
    const std::array<QString, 3> names = { tr("Left view"), tr("Front view"), tr("Right view") };
    PictureBudget *budget = experiment()->pictureBudget();
    // Each task reads the shared tree, which nobody changes meanwhile, and fills only its view.
    std::array<QFuture<bool>, 3> tasks;
    for (size_t i = 0; i < views.size(); ++i) {
        AuraParam *view = views[i];
        const LVDNode *viewNode = viewNodes[i];
        const QString name = names[i];
        // The view, node, budget and name are captured by value. Each task touches only its own
        // view and the shared budget.
        tasks[i] = QtConcurrent::run(QThreadPool::globalInstance(), [view, viewNode, budget, name] {
            return view->load(viewNode, budget, name);
        });
    }
    bool ok = true;
    // Every task is waited for, even after one has failed. No task is still writing into a view
    // when its sectors are adopted or when the views are measured.
    for (size_t i = 0; i < views.size(); ++i) {
        tasks[i].waitForFinished();
        // result() comes first in the expression, so it is called for every task whatever ok
        // already holds.
        ok = tasks[i].result() && ok;
    }
    // The sectors were created without a parent on pool threads; they get their parent here, on
    // this object's thread.
    for (AuraParam *view : views)
        view->adoptSectors();

    if (ok) {
        int width = 0;
        int height = 0;
        for (const AuraParam *view : views) {
            const QSize picture = view->image().size();
            const double cx = view->ellipse()->cx();
            const double cy = view->ellipse()->cy();
            // Half of the box that keeps the picture centred on its ellipse centre (a centre far
            // outside the picture is held where the doubled half still fits an int).
            const double limit = std::numeric_limits<int>::max() / 2;
            // For example, a picture 400 wide with cx 150 gives max(150, 250) = 250, so that view
            // needs a box 500 wide.
            const int halfWidth = int(qMin(qMax(cx, picture.width() - cx), limit));
            const int halfHeight = int(qMin(qMax(cy, picture.height() - cy), limit));
            width = qMax(width, 2 * halfWidth);
            height = qMax(height, 2 * halfHeight);
        }
        // On failure boundSize keeps whatever it held before this load.
        m_boundSize = QSize(width, height);
    }
    setLoaded(ok);
}
