/*
 * Builds the sector diagram of one part of an experiment from the node at path. It first reads the
 * summary hs from the common child, then one DiagramParam for each named item of the right and
 * left sides, and finally the four side means. Each load deletes the previous items before reading
 * new ones. Items without a name are dropped, so a list can be shorter than the count in the file.
 */
#include "diagramparams.h"

#include "core/changerule.h"
#include "data/datafile.h"
#include "data/lvdnode.h"
#include "data/readonlylistproperty.h"
#include "params/diagramparam.h"

namespace {

// The most items one side can hold: a diagram has a few dozen sectors, so a larger count in a
// file is damage, and must not drive the loop.
constexpr int maxItemsPerSide = 10000;

// Averages one getter over the items. For example, values 2, 4 and 9 give 15 / 3 = 5. An empty
// side gives 0 instead of dividing by zero.
template<typename Member>
double mean(const QVector<DiagramParam *> &items, Member member)
{
    if (items.isEmpty())
        return 0;
    double sum = 0;
    for (const DiagramParam *item : items)
        sum += (item->*member)();
    return sum / items.size();
}

} // namespace

DiagramParams::DiagramParams(DataFile *parent)
    : ParamsBase(parent)
{ }

DiagramParams::~DiagramParams() = default;

QQmlListProperty<DiagramParam> DiagramParams::leftValuesProperty()
{
    return readOnlyListProperty(this, &m_leftValues);
}

QQmlListProperty<DiagramParam> DiagramParams::rightValuesProperty()
{
    return readOnlyListProperty(this, &m_rightValues);
}

void DiagramParams::readSide(const LVDNode *side, QVector<DiagramParam *> &items, bool useW)
{
    if (!side)
        return;
    // A missing or negative count makes the loop run zero times, so that side ends up empty.
    const int count = qMin(side->getInt(QStringLiteral("count"), 0), maxItemsPerSide);
    for (int i = 0; i < count; ++i) {
        // The item is parented to the set so that Qt deletes any leftovers with it. An item that
        // fails to load is deleted at once.
        auto *item = new DiagramParam(this);
        if (item->load(*side, i, useW))
            items.append(item);
        else
            delete item;
    }
}

void DiagramParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const LVDNode *node = experiment()->findNode(path);
    if (!node) {
        setLoaded(false);
        return;
    }
    const bool useW = preferWLeaves();
    // Without a common child, hs keeps its last value, which is -100 for a set that has never read
    // it.
    if (const LVDNode *common = node->childNode(QStringLiteral("common")))
        assignChanged(this, m_hs, common->getDouble(QStringLiteral("hs"), -100.0),
                      &DiagramParams::hsChanged);

    // The old items are deleted before the lists are cleared, so a reload does not keep them alive
    // until the set itself is destroyed.
    qDeleteAll(m_rightValues);
    m_rightValues.clear();
    qDeleteAll(m_leftValues);
    m_leftValues.clear();
    readSide(node->childNode(QStringLiteral("right")), m_rightValues, useW);
    readSide(node->childNode(QStringLiteral("left")), m_leftValues, useW);
    emit leftValuesChanged();
    emit rightValuesChanged();

    assignChanged(this, m_leftValue, mean(m_leftValues, &DiagramParam::value),
                  &DiagramParams::leftValueChanged);
    assignChanged(this, m_leftValueI, mean(m_leftValues, &DiagramParam::valueI),
                  &DiagramParams::leftValueIChanged);
    assignChanged(this, m_rightValue, mean(m_rightValues, &DiagramParam::value),
                  &DiagramParams::rightValueChanged);
    assignChanged(this, m_rightValueI, mean(m_rightValues, &DiagramParam::valueI),
                  &DiagramParams::rightValueIChanged);
    setLoaded(true);
}
