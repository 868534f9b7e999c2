/*
 * Reads one dosha by doing the base System reading first. It then shifts the value down by 5 and
 * reads the deviation and percentage leaves for the same index.
 */
#include "dosha.h"

#include "data/lvdnode.h"

Dosha::Dosha(QObject *parent)
    : System(parent)
{ }

Dosha::~Dosha() = default;

bool Dosha::load(const LVDNode &node, int index)
{
    if (!System::load(node, index))
        return false;
    setValue(value() - 5);
    const QString i = QString::number(index);
    m_dev = node.getDouble(QStringLiteral("dev") + i, 0);
    m_perc = node.getDouble(QStringLiteral("perc") + i, 0);
    return true;
}
