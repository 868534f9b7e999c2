#pragma once

#include "widgets/imagenoteitem.h"

#include <QPainterPath>
#include <QVector>

#include <utility>

// A filled outline in unit coordinates (0..1 across the picture). Commands: 0 move to (x, y),
// 1 line to (x, y), 2 cubic curve through two control points to an end point; short or unknown
// commands are skipped.
class ImageNoteItemPath : public ImageNoteItem
{
    Q_OBJECT

public:
    using Command = std::pair<int, QVector<double>>;

    ImageNoteItemPath(const QVector<Command> &commands, int uid, QObject *parent);

    QPainterPath path() const { return m_path; }
    void layout(const QRect &pictureRect, qreal ratio, QPainter *painter) override;
    void paint(QPainter *painter) override;
    bool contains(const QPoint &point) const override;

private:
    QPainterPath m_path;
};
