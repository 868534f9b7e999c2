#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

class ImageAreaWidgetPrivate;
class QUndoStack;

// A picture shown at a zoom factor that the user paints over with a round brush of a chosen size
// and colour (in practice a grey level that erases glow or noise). Every stroke, from a left press
// to the release, is one step on the area's own undo stack, which keeps the last 50. The result is
// read back as an 8-bit grey picture. GUI thread only.
class ImageAreaWidget : public QWidget
{
    Q_OBJECT

public:
    // How many strokes can be undone.
    static constexpr int UndoLimit = 50;

    explicit ImageAreaWidget(QWidget *parent = nullptr);
    ~ImageAreaWidget() override;

    // Replaces the picture (kept as premultiplied ARGB) and fits the widget to it; neither the
    // undo stack nor the modified flag changes.
    void setImage(const QImage &image);
    QImage image() const;
    // The picture as 8-bit grey: each pixel's level is its blue component. Null without picture.
    QImage grayImage() const;
    QSize sizeHint() const override;
    void setZoom(double zoom);
    double zoom() const;
    int brushSize() const;
    QColor paintColor() const;
    // Set by the first painted segment and never cleared, also not by undoing every stroke.
    bool isModified() const;
    QUndoStack *undoStack() const { return m_undoStack; }

public slots:
    void setBrushSize(int size);
    void setPaintColor(const QColor &clr);

signals:
    // After every painted segment of a stroke and at the release that ends it.
    void changed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintSegment();

    QUndoStack *m_undoStack;
    std::unique_ptr<ImageAreaWidgetPrivate> d;
};
