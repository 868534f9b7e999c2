#pragma once

#include <QColor>
#include <QString>

// How a value band of a numeric plot axis looks: its name, the translucent colour the plot fills
// it with, and a second colour that travels with it (compared, never drawn by the plot).
class PlotZoneStyle
{
public:
    PlotZoneStyle() = default;
    PlotZoneStyle(const QString &text, const QColor &fillColor, const QColor &secondColor);

    QString text;
    QString secondText;
    QColor fillColor;
    QColor secondColor;

    void setFillColor(const QColor &colour) { fillColor = colour; }
    void setSecondColor(const QColor &colour) { secondColor = colour; }

    // The second text is a caption only and takes no part in the comparison.
    bool operator==(const PlotZoneStyle &other) const;
    bool operator!=(const PlotZoneStyle &other) const { return !(*this == other); }
};
