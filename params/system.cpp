/*
 * Loads a System item from a group node: the shared side values first, then its list of organ
 * positions; description and value can be changed later, each with its change signal.
 */
#include "system.h"

#include "core/changerule.h"
#include "data/lvdnode.h"

#include <limits>

System::System(QObject *parent)
    : QObject(parent)
{ }

System::~System() = default;

bool System::load(const LVDNode &node, int index)
{
    if (!m_values.load(node, index))
        return false;
    m_organs = node.getIntList(QStringLiteral("Organs") + QString::number(index),
                               std::numeric_limits<int>::max());
    return true;
}

void System::setDescription(const QString &description)
{
    assignChanged(this, m_description, description, &System::descriptionChanged);
}

void System::setValue(double value)
{
    assignChanged(this, m_values.value, value, &System::valueChanged);
}
