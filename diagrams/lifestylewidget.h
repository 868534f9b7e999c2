#pragma once

#include "diagrams/lifestylesphere.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

class DataFile;

// The six lifestyle spheres of an experiment around a body picture: each sphere's icon with its
// score, a ring in the status colour where the score is outside the norm, the title on hover, and
// a click that names the sphere.
class LifeStyleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LifeStyleWidget(QWidget *parent = nullptr);

    // False, and nothing changed, when the experiment's lifestyle values are not loaded.
    bool setData(const DataFile *dataFile);
    // A copy; an empty record for an index out of range.
    LifestyleSphere sphere(int index) const;
    int sphereCount() const { return m_spheres.size(); }

    // Draws the picture into the rectangle; the spheres' areas become those drawn.
    void paintTo(QPainter *painter, const QRect &rect, bool dark);
    // The picture on white in the light theme, 650 x 400 when a size is negative. The areas the
    // pointer is tested against stay those of the screen.
    QPixmap render(int width, int height, double scale);
    bool saveImage(const QString &fileName, int width, int height, QString *error = nullptr);

    // The score as the picture writes it: the nearest whole percent.
    static QString valueText(double value);

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintSphere(QPainter *painter, const LifestyleSphere &sphere, bool dark);
    void setHovered(int index, bool hovered);

    QVector<LifestyleSphere> m_spheres;
};
