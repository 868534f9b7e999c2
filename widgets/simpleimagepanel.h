#pragma once

#include <QFrame>
#include <QPixmap>

// One picture at a whole-number zoom, sized exactly to it; reports clicks.
class SimpleImagePanel : public QFrame
{
    Q_OBJECT

public:
    explicit SimpleImagePanel(QWidget *parent = nullptr);

    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);
    int zoom() const { return m_zoom; }
    // Ignored when not positive.
    void setZoom(int zoom);

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    int m_zoom = 1;
};
