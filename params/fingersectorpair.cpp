/*
 * Setters for the finger and sector of a place on the fingers; each hands the new value and its
 * matching change signal to assignChanged.
 */
#include "fingersectorpair.h"

#include "core/changerule.h"

FingerSectorPair::FingerSectorPair(QObject *parent)
    : QObject(parent)
{ }

FingerSectorPair::~FingerSectorPair() = default;

void FingerSectorPair::setFinger(FingerType::Type finger)
{
    assignChanged(this, m_finger, finger, &FingerSectorPair::fingerChanged);
}

void FingerSectorPair::setSector(int sector)
{
    assignChanged(this, m_sector, sector, &FingerSectorPair::sectorChanged);
}
