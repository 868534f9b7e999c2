#pragma once

#include "widgets/imagenoteitem.h"

#include <QSizeF>

// An ellipse of a size relative to the picture, centred on its anchor.
class ImageNoteItemEllipse : public ImageNoteItem
{
    Q_OBJECT

public:
    ImageNoteItemEllipse(const QSizeF &size, int uid, const QPointF &anchor, QObject *parent);

    void layout(const QRect &pictureRect, qreal ratio, QPainter *painter) override;
    void paint(QPainter *painter) override;
    bool contains(const QPoint &point) const override;

private:
    QSizeF m_size;
};
