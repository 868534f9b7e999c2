/*
 * Holds one experiment type's entry of the type list as notifying properties, and each setter
 * emits its signal only on a real change.
 */
#include "lists/expitemtype.h"

ExpItemType::ExpItemType(QObject *parent)
    : BaseItem(parent)
{ }

ExpItemType::~ExpItemType() = default;

void ExpItemType::setType(ExperimentTypes::Type type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void ExpItemType::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void ExpItemType::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}
