/*
 * Colours calibrated energy values through the shared energyColor helper of the image utilities.
 */
#include "fingerpropertyenergy.h"

#include "core/imageutils.h"

QColor FingerPropertyEnergy::color(double value) const
{
    return energyColor(value);
}
