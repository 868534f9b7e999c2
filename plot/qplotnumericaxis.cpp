/*
 * Maps values on a numeric axis to pixel offsets and back, and writes the tick labels. position
 * goes through fraction, which is 0 at the minimum and 1 at the maximum, and through plotPixel,
 * which turns the result into an int within fixed bounds. Tick labels are spaced evenly from the
 * minimum to the maximum, and very long labels are switched to a short general form.
 */
#include "qplotnumericaxis.h"

#include "core/textutils.h"

#include <QLocale>

#include <cmath>

namespace {
// The bound is 16777216 pixels either way.
constexpr double PixelLimit = 1 << 24;
}

int plotPixel(double coordinate)
{
    // NaN lands at pixel 0.
    if (std::isnan(coordinate))
        return 0;
    if (coordinate > PixelLimit)
        return int(PixelLimit);
    if (coordinate < -PixelLimit)
        return -int(PixelLimit);
    // The fraction is cut toward zero, so 2.7 gives 2 and -2.7 gives -2.
    return int(coordinate);
}

QPlotNumericAxis::QPlotNumericAxis(const QString &title, double minimum, double maximum,
                                   int tickCount, int minorTicks, int precision, bool plusSign)
    : QPlotAxis(title, Numeric)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_tickCount(tickCount)
    , m_minorTicks(minorTicks)
    , m_precision(precision)
    , m_plusSign(plusSign)
{
    // The precision is also passed to the base class, which item labels read through
    // valuePrecision.
    setValuePrecision(precision);
}

QPlotAxis *QPlotNumericAxis::clone() const
{
    return new QPlotNumericAxis(*this);
}

int QPlotNumericAxis::tickCount() const
{
    return m_tickCount < 2 ? 2 : m_tickCount;
}

QString QPlotNumericAxis::tickLabel(int index) const
{
    const int n = tickCount();
    // With minimum 0, maximum 100 and 5 ticks, index 2 gives 50.
    const double value = m_minimum + index * (m_maximum - m_minimum) / (n - 1);
    // The length of the C form decides, so that every language shortens the same labels; the
    // label itself is written as the interface language writes numbers.
    const QString format = QString::asprintf("%%%s.%dlf", m_plusSign ? "+" : "", m_precision);
    const QString label = QString::asprintf(format.toLatin1().constData(), value);
    // With precision 2, the value 12345678.9 prints as 11 characters, which is more than 8. It is
    // then shown with five significant digits in the locale's 'g' form.
    if (label.size() > m_precision + 6)
        return QLocale().toString(value, 'g', 5);
    const QString number = localeDecimal(value, m_precision);
    // +0 gets the plus sign and -0 does not, because only the sign bit is tested.
    return m_plusSign && !std::signbit(value) ? QLocale().positiveSign() + number : number;
}

void QPlotNumericAxis::setRange(double low, double high)
{
    m_minimum = low;
    m_maximum = high;
}

int QPlotNumericAxis::zoneIndexAt(double value) const
{
    // When zones overlap, the earlier one in the list wins.
    for (int i = 0; i < m_zones.size(); ++i) {
        if (m_zones.at(i).from <= value && value <= m_zones.at(i).to)
            return i;
    }
    return -1;
}

double QPlotNumericAxis::fraction(double value) const
{
    const double span = m_maximum - m_minimum;
    if (span == 0.0)
        return 0.0;
    const double f = (value - m_minimum) / span;
    // An infinite or NaN result also maps to the minimum.
    return std::isfinite(f) ? f : 0.0;
}

void QPlotNumericAxis::position(int length, double value, int *out) const
{
    if (!out)
        return;
    // Rounding uses floor(x + 0.5), so 2.5 becomes 3 and -2.5 becomes -2.
    const double offset = length * fraction(value);
    // qRound: halves go up.
    *out = plotPixel(std::floor(offset + 0.5));
}

void QPlotNumericAxis::valueAt(int length, int offset, double *out) const
{
    if (!out)
        return;
    *out = length == 0 ? m_minimum : m_minimum + (m_maximum - m_minimum) * offset / length;
}
