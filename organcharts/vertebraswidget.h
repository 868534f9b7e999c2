#pragma once

#include "widgets/imagenoteswidget.h"

#include <QVector>

class System;

// The vertebra chart of a full scan. Stand-in until the chart is built: the note "Overall" with
// the mean energy, then one note per vertebra; a click on note k reports k (clickedOnNote).
class VertebrasWidget : public ImageNotesWidget
{
    Q_OBJECT

public:
    explicit VertebrasWidget(QWidget *parent = nullptr);

    // True when there are vertebrae to show; for a woman the note after the 22nd is left out.
    bool setValues(const QVector<System *> &vertebras, double mean, bool female);
};
