#pragma once

#include "lists/ui/exppartsdelegate.h"

// A last scan in one cell: the person, then the creation time with the type icon.
class ExpLastDelegate : public ExpPartsDelegate
{
    Q_OBJECT

public:
    explicit ExpLastDelegate(QObject *parent = nullptr, bool drawBadges = false);
    ~ExpLastDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
