/*
 * Colours area-deviation values through the shared areaDeviationColor helper of the image
 * utilities.
 */
#include "fingerpropertyareac.h"

#include "core/imageutils.h"

QColor FingerPropertyAreaC::color(double value) const
{
    return areaDeviationColor(value);
}
