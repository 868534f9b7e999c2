#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

// A round magnifier window that floats over a picture and shows an enlarged part of it around the
// mouse. The source widget renders its picture at the zoom into a pixmap, hands it over, and moves
// the lens with setCenter as the mouse moves.
class LensWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LensWidget(QWidget *parent = nullptr);

    void setZoom(int zoom) { m_zoom = zoom; }
    void setSourceWidget(QWidget *widget) { m_source = widget; }
    void setPixmap(const QPixmap &pixmap) { m_pixmap = pixmap; }
    // The pixmap point (logical pixels) shown at the lens centre.
    QPoint sourcePoint() const { return QPoint(m_sourceX, m_sourceY); }

    // Centres the lens on a point of the source widget, kept inside its contents.
    void setCenter(int x, int y);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
    int m_sourceX = 0;
    int m_sourceY = 0;
    int m_lastX = -1;
    int m_lastY = -1;
    int m_zoom = 2;
    QPointer<QWidget> m_source;
};
