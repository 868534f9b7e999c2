/*
 * Loads one organ item from a scan node: its values, its show-in-list flag and the finger-sector
 * pairs that reflect it, which QML reads as a read-only list.
 */
#include "organ.h"

#include "data/lvdnode.h"
#include "data/readonlylistproperty.h"

#include <limits>

Organ::Organ(QObject *parent)
    : QObject(parent)
{ }

Organ::~Organ() = default;

QQmlListProperty<FingerSectorPair> Organ::fingersSectorsProperty()
{
    return readOnlyListProperty(this, &m_fingersSectors);
}

bool Organ::load(const LVDNode &node, int index)
{
    // If the values fail to load, false is returned before the flag or the pairs are touched.
    if (!m_values.load(node, index))
        return false;
    const QString i = QString::number(index);
    m_showInOrgans = node.getInt(QStringLiteral("ShowInOrgans") + i, 0) != 0;
    qDeleteAll(m_fingersSectors);
    m_fingersSectors.clear();
    const QVector<QPoint> pairs =
        node.getPointList(QStringLiteral("FingersSectors") + i, std::numeric_limits<int>::max());
    for (const QPoint &pair : pairs) {
        auto *place = new FingerSectorPair(this);
        place->setFinger(static_cast<FingerType::Type>(pair.x()));
        place->setSector(pair.y());
        m_fingersSectors.append(place);
    }
    emit fingersSectorsChanged();
    return true;
}
