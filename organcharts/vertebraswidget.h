#pragma once

#include "widgets/imagenoteswidget.h"

#include <QColor>
#include <QPointF>
#include <QVector>

class System;

// One anchor of a vertebra note: where its leader line ends on the spine picture (fractions of
// the picture's width and height) and the colour of the line and of the dot there.
struct VertebraAnchor
{
    QColor colour;
    QPointF point;
};

// The vertebra chart of a full scan: the spine on ":/images/vertebras.svg" with a column of notes
// at its right, "Overall" with the mean value first, then one per vertebra, each filled with the
// colour of its value and tied to its vertebra. clickedOnNote reports the note index.
class VertebrasWidget : public ImageNotesWidget
{
    Q_OBJECT

public:
    explicit VertebrasWidget(QWidget *parent = nullptr);

    // Replaces the notes; true when the list is not empty. With sexFlag the anchor of the 23rd
    // vertebra is skipped; a list longer than the anchors starts again at the first.
    bool setValues(const QVector<System *> &vertebras, double overall, bool sexFlag);

    const QVector<VertebraAnchor> &anchors() const { return m_anchors; }

private:
    QVector<VertebraAnchor> m_anchors;
};
