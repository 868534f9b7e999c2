#pragma once

#include <QRubberBand>

// The resize frame shown over a picture of the document editor: a rubber band with a handle in
// each corner and, in its middle, the size text carried by its window title.
class RubberBandWidget : public QRubberBand
{
    Q_OBJECT

public:
    explicit RubberBandWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
