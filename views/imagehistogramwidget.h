#pragma once

#include <QColor>
#include <QFrame>
#include <QRect>
#include <QVector>

#include <array>
#include <memory>

class ImageHistogramWidgetPrivate;

// The brightness histogram of one finger image: a bar per grey level 0..255 over a strip that
// shows each level in the picture's palette and in grey. Level 0, the background, gets no bar and
// does not count for the scale. Moving the mouse over the bars highlights a level and reports it
// (histogramSelected), so that the window around can show the level and its pixel count.
// GUI thread only.
class ImageHistogramWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ImageHistogramWidget(QWidget *parent = nullptr);
    ~ImageHistogramWidget() override;

    // Colour i becomes entry i of the table for the entries there are (up to 256); the others
    // stay. An empty table changes nothing.
    void setColorTable(const QVector<QRgb> &colorTable, bool repaint);
    void setHistogram(const QVector<QRgb> &colorTable, const std::array<int, 256> &counts);

    // The count of a level; 0 outside 0..255.
    int value(int index) const;
    // The palette colour of a level; invalid outside 0..255 and for a level never coloured.
    QColor color(int index) const;
    // The level under the mouse, -1 for none.
    int hoverIndex() const;
    // The bar area of the last paint, in widget coordinates; null before the first paint.
    QRect plotRect() const;

signals:
    // The hovered level changed: the new level, or -1 when the mouse left the bars.
    void histogramSelected(int index);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void hoverAt(int x);

    std::unique_ptr<ImageHistogramWidgetPrivate> d;
};
