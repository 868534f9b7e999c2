#include "fingerpropertyenergy.h"

#include "app/imageutils.h"

QColor FingerPropertyEnergy::color(double value) const
{
    return energyColor(value);
}
