/*
 * Holds a finger's glow contour as five lists, filled either from a data-file node or from the
 * rays of the live analysis. Both fill paths clear all the lists first. QML reads the points
 * through maps built on each call by pointsToVariantList.
 */
#include "contour.h"

#include "data/lvdnode.h"

QVariantList pointsToVariantList(const QVector<QPoint> &points)
{
    QVariantList list;
    list.reserve(points.size());
    for (const QPoint &point : points)
        list.append(QVariantMap { { QStringLiteral("x"), point.x() },
                                  { QStringLiteral("y"), point.y() } });
    return list;
}

Contour::Contour(QObject *parent)
    : QObject(parent)
{
}

Contour::~Contour() = default;

void Contour::load(const LVDNode *node)
{
    // A null node empties every list, so a missing contour does not keep the previous finger's
    // points.
    if (!node) {
        clear();
        return;
    }
    // Each leaf is capped at maxLeafValues numbers, so the lists may differ in length when the
    // leaves do.
    m_innerPoints = node->getPointList(QStringLiteral("inner"), maxLeafValues);
    m_outerPoints = node->getPointList(QStringLiteral("outer"), maxLeafValues);
    m_iDist.clear();
    m_oDist.clear();
    const QVector<QPoint> distances = node->getPointList(QStringLiteral("dist"), maxLeafValues);
    m_iDist.reserve(distances.size());
    m_oDist.reserve(distances.size());
    // Each "dist" point is one pair: x goes to the inner distances and y to the outer, so m_iDist
    // and m_oDist always have the same length.
    for (const QPoint &pair : distances) {
        m_iDist.append(pair.x());
        m_oDist.append(pair.y());
    }
    m_angles = node->getDoubleList(QStringLiteral("angle"), maxLeafValues);
}

void Contour::clear()
{
    m_innerPoints.clear();
    m_outerPoints.clear();
    m_iDist.clear();
    m_oDist.clear();
    m_angles.clear();
}

void Contour::setFromAnalysis(const GlowContourRay *rays, int count)
{
    // Clearing comes first, so a null ray array or a count of zero or less leaves all five lists
    // empty.
    clear();
    if (!rays || count <= 0)
        return;
    m_innerPoints.reserve(count);
    m_outerPoints.reserve(count);
    m_iDist.reserve(count);
    m_oDist.reserve(count);
    m_angles.reserve(count);
    for (int i = 0; i < count; ++i) {
        const GlowContourRay &ray = rays[i];
        m_innerPoints.append(QPoint(ray.innerX, ray.innerY));
        m_outerPoints.append(QPoint(ray.outerX, ray.outerY));
        m_iDist.append(ray.innerRadius);
        m_oDist.append(ray.outerRadius);
        m_angles.append(ray.angle);
    }
}

QVariantList Contour::inner() const
{
    return pointsToVariantList(m_innerPoints);
}

QVariantList Contour::outer() const
{
    return pointsToVariantList(m_outerPoints);
}
