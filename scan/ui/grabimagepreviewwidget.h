#pragma once

#include "analysis/histogram.h"

#include <QColor>
#include <QWidget>

class FingerPanel;
class QImage;

// The live preview of the capture page: the latest camera frame in the glow palette under the
// caption "Image preview", on a solid blue ground, floating centred over its parent. Hidden, it
// forgets its picture, so that it shows "No image" again until the next frame arrives.
// GUI thread only.
class GrabImagePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GrabImagePreviewWidget(QWidget *parent = nullptr);
    ~GrabImagePreviewWidget() override;

    void setImage(const QImage &image, const Histogram &histogram);
    // "No image", without a check state.
    void clear();
    // The camera frame's proportions at most 500 wide, 20 pixels clear of each edge of the
    // parent, centred in it; nothing in a parent too small for that margin.
    void placeInParent();

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QColor m_background;
    FingerPanel *m_panel;
};
