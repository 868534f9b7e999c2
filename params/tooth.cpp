/*
 * Loads a tooth on top of the System fields: when the base load finds no name, nothing
 * tooth-specific is read; otherwise the tooth number and the meridian and vertebra position lists
 * follow under the same index suffix.
 */
#include "tooth.h"

#include "core/changerule.h"
#include "data/lvdnode.h"

#include <limits>

Tooth::Tooth(QObject *parent)
    : System(parent)
{ }

Tooth::~Tooth() = default;

bool Tooth::load(const LVDNode &node, int index)
{
    if (!System::load(node, index))
        return false;
    const QString i = QString::number(index);
    m_index = node.getInt(QStringLiteral("index") + i, 0);
    const int unlimited = std::numeric_limits<int>::max();
    m_meridians = node.getIntList(QStringLiteral("meridians") + i, unlimited);
    m_vertebra = node.getIntList(QStringLiteral("vertebra") + i, unlimited);
    return true;
}

void Tooth::setMeridians(const QVector<int> &meridians)
{
    assignChanged(this, m_meridians, meridians, &Tooth::meridiansChanged);
}
