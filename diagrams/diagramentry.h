#pragma once

// The records of the circular organ and system diagram: one spoke value, one diagram per
// experiment, one coloured band of the value scale and one highlighted item sector.

#include <QColor>
#include <QList>
#include <QString>

struct DiagramItem
{
    QString name; // already translated by the parameter set
    double value = 0;
    int finger = 0;
    int sector = 0;
};

struct DiagramEntry
{
    double leftValue = 0;
    double rightValue = 0;
    double hs = 0; // kept for callers, not drawn
    int age = 0; // moves the green zone's bound on the deviation scale
    QList<DiagramItem> leftItems; // item i is spoke i
    QList<DiagramItem> rightItems;
    QString title;
    QColor color;
    QString comments;
    int penWidth = 1;
    bool visible = true;
};

struct DiagramZone
{
    double bound = 0; // a scale value; zones are held largest bound first
    QColor color;
};

struct DiagramMarker
{
    QColor color;
    int itemIndex = 0;
};
