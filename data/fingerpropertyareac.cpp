#include "fingerpropertyareac.h"

#include "app/imageutils.h"

QColor FingerPropertyAreaC::color(double value) const
{
    return areaDeviationColor(value);
}
