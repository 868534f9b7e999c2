#pragma once

#include "analysis/glowanalysis.h"

#include <QObject>
#include <QPoint>
#include <QVariantList>
#include <QVector>

class LVDNode;

// The points as script-friendly maps {"x": x, "y": y}, in order.
QVariantList pointsToVariantList(const QVector<QPoint> &points);

// The glow contour of one finger image as rays from the centre of the finger's ellipse: per ray the
// inner and outer contour point, their distances and the ray's direction in radians. From the live
// analysis the five lists run in parallel; read from a data file each list has its own length, so
// a reader that walks them together stops at the shortest.
class Contour : public QObject
{
    Q_OBJECT
    // Converted on every read; callers that need the points use innerPoints and outerPoints.
    Q_PROPERTY(QVariantList inner READ inner CONSTANT)
    Q_PROPERTY(QVariantList outer READ outer CONSTANT)
    Q_PROPERTY(QVector<QPoint> innerPoints READ innerPoints CONSTANT)
    Q_PROPERTY(QVector<QPoint> outerPoints READ outerPoints CONSTANT)
    Q_PROPERTY(QVector<int> iDist READ iDist CONSTANT)
    Q_PROPERTY(QVector<int> oDist READ oDist CONSTANT)
    Q_PROPERTY(QVector<qreal> angles READ angles CONSTANT)

public:
    // Most numbers read from one leaf of a data file.
    static constexpr int maxLeafValues = 10000;

    explicit Contour(QObject *parent = nullptr);
    ~Contour() override;

    // Replaces the lists with the leaves "inner", "outer", "dist" (inner and outer distance
    // pairs) and "angle" of a contour node.
    void load(const LVDNode *node);
    void clear();
    // Replaces the lists with count rays of the live analysis.
    void setFromAnalysis(const GlowContourRay *rays, int count);

    QVariantList inner() const;
    QVariantList outer() const;
    QVector<QPoint> innerPoints() const { return m_innerPoints; }
    QVector<QPoint> outerPoints() const { return m_outerPoints; }
    QVector<int> iDist() const { return m_iDist; }
    QVector<int> oDist() const { return m_oDist; }
    QVector<qreal> angles() const { return m_angles; }

private:
    QVector<QPoint> m_innerPoints;
    QVector<QPoint> m_outerPoints;
    QVector<int> m_iDist;
    QVector<int> m_oDist;
    QVector<qreal> m_angles;
};
