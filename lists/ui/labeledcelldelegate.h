#pragma once

#include "widgets/nofocusdelegate.h"

// The cell of a labelled record (a card, an experiment): drawn without focus frame, with the
// download pie where asked, and on a selected row a 2-pixel strip of the label's colour at the
// leading edge, which the selection colour would otherwise hide.
class LabeledCellDelegate : public NoFocusDelegate
{
    Q_OBJECT

public:
    explicit LabeledCellDelegate(QObject *parent = nullptr, bool drawBadges = false);
    ~LabeledCellDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The strip, when the filled option is selected and has a background brush, over the cell.
    static void paintLabelStrip(QPainter *painter, const QStyleOptionViewItem &filled,
                                const QRect &cell);
};
