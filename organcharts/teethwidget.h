#pragma once

#include "widgets/imagenoteitempath.h"
#include "widgets/imagenoteswidget.h"

#include <QVector>

class Tooth;

// The tooth chart of a full scan: the 32 permanent teeth on ":/images/teeth.svg", each tinted by
// its energy value and selectable (itemSelected reports the tooth index 0 to 31), with the tooth
// numbers around the arches and the words "Upper" and "Lower". Index i is tooth
// 10 × (i div 8 + 1) + i mod 8 + 1; its outline item has uid i, its tint item uid 1000 + i.
class TeethWidget : public ImageNotesWidget
{
    Q_OBJECT

public:
    explicit TeethWidget(QWidget *parent = nullptr);

    // Tints tooth i with the value colour of teeth[i] (alpha 128); true when the list is not
    // empty. Teeth beyond the 32th change nothing; teeth not in the list keep their tint.
    bool setToothValues(const QVector<Tooth *> &teeth);

private:
    void addToothPath(const QVector<ImageNoteItemPath::Command> &path, int index);
};
