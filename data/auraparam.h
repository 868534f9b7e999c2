#pragma once

#include "analysis/ellipse.h"
#include "data/aurasector.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QQmlListProperty>
#include <QVariantList>
#include <QVector>

class LVDNode;
class PictureBudget;

// One view of the energy field (left, front or right): its totals, ellipse, contour, sectors and
// the picture cut to its crop rectangle in colour, in black and white and in the new palette.
// Filled by a load on a pool thread; its owner gives the sectors their parent afterwards.
class AuraParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int area READ area NOTIFY areaChanged)
    Q_PROPERTY(int intencity READ intencity NOTIFY intencityChanged)
    Q_PROPERTY(double midIntencity READ midIntencity NOTIFY midIntencityChanged)
    Q_PROPERTY(double symmetry READ symmetry NOTIFY symmetryChanged)
    Q_PROPERTY(double energy READ energy NOTIFY energyChanged)
    Q_PROPERTY(Ellipse *ellipse READ ellipse CONSTANT)
    Q_PROPERTY(int ellipseWidth READ ellipseWidth NOTIFY ellipseWidthChanged)
    Q_PROPERTY(QQmlListProperty<AuraSector> sectors READ sectorsProperty NOTIFY sectorsChanged)
    Q_PROPERTY(QVariantList contour READ contour CONSTANT)
    Q_PROPERTY(QVector<QPoint> contourPoints READ contourPoints NOTIFY contourPointsChanged)
    Q_PROPERTY(QImage imageOriginal READ imageOriginal NOTIFY imageOriginalChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(QImage imageNewPalette READ imageNewPalette NOTIFY imageNewPaletteChanged)

public:
    explicit AuraParam(QObject *parent = nullptr);
    ~AuraParam() override;

    // Empties the view: totals 0, ellipse 0, no sectors, no contour, null pictures.
    void clear();
    // Reads one view node; false at the first missing or broken part, keeping what was set up
    // to there. Safe on a pool thread while nobody changes the tree. The pictures claim their
    // decoded size from the budget, which notes a picture not read under the view's name.
    bool load(const LVDNode *node, PictureBudget *budget = nullptr,
              const QString &name = QString());
    // Makes the view the Qt parent of its sectors (on the view's thread, after a load).
    void adoptSectors();

    int area() const { return m_area; }
    int intencity() const { return m_intencity; }
    double midIntencity() const { return m_midIntencity; }
    double symmetry() const { return m_symmetry; }
    // intencity * 4e-6.
    double energy() const { return m_energy; }
    Ellipse *ellipse() const { return m_ellipse; }
    int ellipseWidth() const { return m_ellipseWidth; }
    const QVector<AuraSector *> &sectors() const { return m_sectors; }
    QQmlListProperty<AuraSector> sectorsProperty();
    // contourPoints as maps {"x", "y"}.
    QVariantList contour() const;
    // The contour relative to the ellipse centre in the cut picture.
    const QVector<QPoint> &contourPoints() const { return m_contourPoints; }
    QImage imageOriginal() const { return m_imageOriginal; }
    QImage image() const { return m_image; }
    QImage imageNewPalette() const { return m_imageNewPalette; }

signals:
    void areaChanged();
    void intencityChanged();
    void midIntencityChanged();
    void symmetryChanged();
    void energyChanged();
    void ellipseWidthChanged();
    void sectorsChanged();
    void contourPointsChanged();
    void imageOriginalChanged();
    void imageChanged();
    void imageNewPaletteChanged();

private:

    int m_area = 0;
    int m_intencity = 0;
    double m_midIntencity = 0;
    double m_symmetry = 0;
    double m_energy = 0;
    Ellipse *m_ellipse;
    int m_ellipseWidth = 0;
    QVector<AuraSector *> m_sectors;
    QVector<QPoint> m_contourPoints;
    QImage m_imageOriginal;
    QImage m_image;
    QImage m_imageNewPalette;
};
