#pragma once

#include <QColor>
#include <QMap>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QVariant>

// One drawable value of a plot item, and what the hover signal of the plot carries.
class PlotValue
{
public:
    PlotValue(double value = 0.0)
        : value(value)
    { }
    PlotValue(double value, const QColor &colour, const QMap<QString, QVariant> &attributes)
        : value(value)
        , colour(colour)
        , attributes(attributes)
    { }

    double value;
    // Bars and boxes draw in it when valid; points ignore it.
    QColor colour;
    // Where the record was drawn last (marker, bar or box); hit tests look here.
    QRect rect;
    // Caller's data attached to the record.
    QMap<QString, QVariant> attributes;
    // The record carries its own label text.
    bool hasLabel = false;
    QString label;

    // The value compared as qFuzzyCompare does.
    bool fuzzyEquals(const PlotValue &other) const;
};

Q_DECLARE_METATYPE(PlotValue)
