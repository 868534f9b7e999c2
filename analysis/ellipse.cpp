/*
 * Keeps an ellipse's five values as Qt properties and routes every write, whether from one setter,
 * set, assign, reset or fromString, through assignChanged with that member's own signal, so only a
 * real change is stored and announced. set writes cx, cy, axisA, axisB and theta in that order, so
 * a slot run by an early signal still sees the later fields at their old values.
 */
#include "ellipse.h"

#include "core/changerule.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

Ellipse::Ellipse(QObject *parent)
    : QObject(parent)
{
    // Lets scripts and queued calls pass another ellipse to assign().
    static const int registered = qRegisterMetaType<const Ellipse *>("const Ellipse *");
    // The static is initialised on the first construction only, so the registration runs once per
    // process; Q_UNUSED keeps the otherwise unread variable from drawing a warning.
    Q_UNUSED(registered)
}

Ellipse::~Ellipse() = default;

bool Ellipse::fuzzyEqual(double a, double b)
{
    // True exactly when a setter holding a and given b would neither store nor signal.
    return !valueChanges(a, b);
}

void Ellipse::setCx(double cx)
{
    assignChanged(this, m_cx, cx, &Ellipse::cxChanged);
}

void Ellipse::setCy(double cy)
{
    assignChanged(this, m_cy, cy, &Ellipse::cyChanged);
}

void Ellipse::setAxisA(double axisA)
{
    assignChanged(this, m_axisA, axisA, &Ellipse::axisAChanged);
}

void Ellipse::setAxisB(double axisB)
{
    assignChanged(this, m_axisB, axisB, &Ellipse::axisBChanged);
}

void Ellipse::setTheta(double theta)
{
    assignChanged(this, m_theta, theta, &Ellipse::thetaChanged);
}

void Ellipse::reset()
{
    set(0.0, 0.0, 0.0, 0.0, 0.0);
}

void Ellipse::assign(const Ellipse *other)
{
    if (!other)
        return;
    set(other->m_cx, other->m_cy, other->m_axisA, other->m_axisB, other->m_theta);
}

void Ellipse::set(double cx, double cy, double axisA, double axisB, double theta)
{
    setCx(cx);
    setCy(cy);
    setAxisA(axisA);
    setAxisB(axisB);
    setTheta(theta);
}

bool Ellipse::isNull() const
{
    return m_axisA <= 0.0 || m_axisB <= 0.0;
}

bool Ellipse::notIn(int w, int h) const
{
    // Example: for w = 640, a cx of 0.5 or 640.0 is outside, while 1.0 and 639.9 are inside.
    return m_cx < 1.0 || m_cy < 1.0 || m_cx >= w || m_cy >= h;
}

double Ellipse::radius() const
{
    return std::min(m_axisA, m_axisB);
}

QString Ellipse::toString(const QString &splitter) const
{
    // asprintf formats in the C locale; the splitter is joined afterwards so that a "%" in it
    // stays literal.
    QStringList parts;
    for (double value : { m_cx, m_cy, m_axisA, m_axisB, m_theta })
        parts << QString::asprintf("%lf", value);
    return parts.join(splitter);
}

void Ellipse::fromString(const QString &string, const QString &splitter)
{
    // Example: "1|2||3|4|5" still gives five pieces, since the empty one is dropped.
    const QStringList parts = string.split(splitter, Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 5)
        return;
    // QString::toDouble reads the C locale's form and gives 0 for text that is no number.
    set(parts.at(0).toDouble(), parts.at(1).toDouble(), parts.at(2).toDouble(),
        parts.at(3).toDouble(), parts.at(4).toDouble());
}
