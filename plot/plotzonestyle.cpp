/*
 * Builds zone styles and compares them by text and both colours; the constructor leaves secondText
 * empty.
 */
#include "plotzonestyle.h"

PlotZoneStyle::PlotZoneStyle(const QString &text, const QColor &fillColor,
                             const QColor &secondColor)
    : text(text)
    , fillColor(fillColor)
    , secondColor(secondColor)
{ }

bool PlotZoneStyle::operator==(const PlotZoneStyle &other) const
{
    return text == other.text && secondColor == other.secondColor && fillColor == other.fillColor;
}
