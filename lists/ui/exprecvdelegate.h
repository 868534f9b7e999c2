#pragma once

#include "lists/ui/exppartsdelegate.h"

// A received scan in one cell of two lines: the sender in bold over the whole width, then the
// person and the creation time side by side.
class ExpRecvDelegate : public ExpPartsDelegate
{
    Q_OBJECT

public:
    explicit ExpRecvDelegate(QObject *parent = nullptr, bool drawBadges = false);
    ~ExpRecvDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
