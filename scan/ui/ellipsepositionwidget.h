#pragma once

#include "views/sectorspan.h"

#include <QImage>
#include <QPointF>
#include <QVector>
#include <QWidget>

#include <array>

class EllipsePosSettings;

// One finger picture, magnified, with the manual ellipse of an EllipsePosSettings over it: five
// handles (the ends of both axes and the centre) reshape and move it with the mouse. The settings'
// ellipse is edited in place and kept inside the picture's margins; other code that changes it
// reaches the widget through the ellipse's signals. Optionally draws the sector lines with their
// numbers and the circle of the analysis radius. GUI thread only.
class EllipsePositionWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool changed READ changed WRITE setChanged NOTIFY changedChanged)
    Q_PROPERTY(bool showSectors READ showSectors WRITE setShowSectors NOTIFY showSectorsChanged)
    Q_PROPERTY(bool showEraseRadius READ showEraseRadius WRITE setShowEraseRadius NOTIFY
                   showEraseRadiusChanged)

public:
    // No handle grabbed.
    static constexpr int NoHandle = 5;

    // The settings are not owned; the picture starts as background noise of that size.
    EllipsePositionWidget(EllipsePosSettings *settings, const QSize &pictureSize,
                          QWidget *parent = nullptr);
    ~EllipsePositionWidget() override;

    // A copy of the picture is shown; the widget takes its scaled size; clears `changed`.
    void setImage(const QImage &image);
    QImage image() const { return m_picture; }
    // Widget pixels per picture pixel; clears `changed` as a new picture does.
    void setScale(double zoom);
    double scale() const { return m_zoom; }
    void setSectors(const QVector<SectorSpan> &sectors);
    QSize sizeHint() const override;

    // Picture coordinates of the handles: 0 and 1 the ends of axis A (at theta and theta + pi),
    // 2 and 3 the ends of axis B (at theta + pi/2 and theta + 3 pi/2), 4 the centre.
    QPointF handle(int index) const;
    // The handle under a widget position, the lowest index first; NoHandle when there is none.
    int handleAt(const QPoint &position) const;
    int grabbedHandle() const { return m_grabbed; }

    bool changed() const { return m_changed; }
    void setChanged(bool changed);
    bool showSectors() const { return m_showSectors; }
    void setShowSectors(bool show);
    bool showEraseRadius() const { return m_showEraseRadius; }
    void setShowEraseRadius(bool show);

public slots:
    // Analysis radius 120, the ellipse an upright circle of a fifth of the picture's smaller side
    // in the picture's middle.
    void resetEllipse();

signals:
    void changedChanged();
    void showSectorsChanged();
    void showEraseRadiusChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void ellipseChanged();

private:
    void clampEllipse();
    void updateHandles();
    void dragHandleTo(double x, double y);
    void updateCursor(const QPoint &position);
    void drawSectors(QPainter &painter, double diagonal);

    EllipsePosSettings *m_settings;
    QImage m_picture;
    int m_margin = 10;
    double m_zoom = 1.0;
    QVector<SectorSpan> m_sectors;
    std::array<QPointF, 5> m_handles;
    double m_handleRadius = 2.0;
    int m_grabbed = NoHandle;
    bool m_changed = false;
    bool m_showSectors = false;
    bool m_showEraseRadius = true;
};
