/*
 * Setters for the eight fields of one dosha record, six texts and two numbers. Each one passes its
 * field, the new value and its own change signal to assignChanged.
 */
#include "doshainfo.h"

#include "core/changerule.h"

DoshaInfo::DoshaInfo(QObject *parent)
    : QObject(parent)
{ }

DoshaInfo::~DoshaInfo() = default;

void DoshaInfo::setName(const QString &value)
{
    assignChanged(this, m_name, value, &DoshaInfo::nameChanged);
}

void DoshaInfo::setAssociation(const QString &value)
{
    assignChanged(this, m_association, value, &DoshaInfo::associationChanged);
}

void DoshaInfo::setGoverns(const QString &value)
{
    assignChanged(this, m_governs, value, &DoshaInfo::governsChanged);
}

void DoshaInfo::setOrgans(const QString &value)
{
    assignChanged(this, m_organs, value, &DoshaInfo::organsChanged);
}

void DoshaInfo::setImbalance(const QString &value)
{
    assignChanged(this, m_imbalance, value, &DoshaInfo::imbalanceChanged);
}

void DoshaInfo::setBalance(const QString &value)
{
    assignChanged(this, m_balance, value, &DoshaInfo::balanceChanged);
}

// The numbers have setters just like the texts, so QML can write any field through its WRITE
// property.
void DoshaInfo::setEnergy(double value)
{
    assignChanged(this, m_energy, value, &DoshaInfo::energyChanged);
}

void DoshaInfo::setDeviation(double value)
{
    assignChanged(this, m_deviation, value, &DoshaInfo::deviationChanged);
}
