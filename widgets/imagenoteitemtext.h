#pragma once

#include "widgets/imagenoteitem.h"

// A text centred on its anchor, in the widget's text colour (its selection colour when selected).
class ImageNoteItemText : public ImageNoteItem
{
    Q_OBJECT

public:
    ImageNoteItemText(const QString &text, int uid, const QPointF &anchor, QObject *parent);

    QString text() const { return m_text; }
    void layout(const QRect &pictureRect, qreal ratio, QPainter *painter) override;
    void paint(QPainter *painter) override;

private:
    QString m_text;
};
