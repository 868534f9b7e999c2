#pragma once

#include "widgets/imagenoteswidget.h"

#include <QVector>

class Tooth;

// The tooth chart of a full scan. Stand-in until the chart is built: one note per tooth with its
// energy; a click on a note reports the tooth as item 1000 + its position.
class TeethWidget : public ImageNotesWidget
{
    Q_OBJECT

public:
    explicit TeethWidget(QWidget *parent = nullptr);

    // True when there are teeth to show.
    bool setToothValues(const QVector<Tooth *> &teeth);
};
