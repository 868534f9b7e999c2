#pragma once

#include "diagrams/auraview.h"

#include <QColor>
#include <QString>

class AuraParams;

// One experiment of the energy-field chart: its three views (0 left, 1 front, 2 right), legend
// colour, name and comment, and which view holds the hover selection.
struct AuraEntry
{
    static constexpr int viewCount = 3;

    // Fills the three views from the parameters; the silhouette template holds "%1" for "left",
    // "front" and "right".
    void loadViews(const AuraParams *params, const QString &silhouetteTemplate);
    // Moves the hover to the view (-1 none) at the widget point; returns whether the hover state
    // changed.
    bool setHoverView(int view, const QPoint &point);
    // The finger and finger sector of the hover view's selected sector; false without one.
    bool hoveredSector(int &finger, int &sector) const;

    AuraView views[viewCount];
    bool visible = true;
    QColor colour;
    QString name;
    QString comments;
    int hoverView = 1;
};
