/*
 * Holds one chart entry's three views and routes the pointer's hover between them. loadViews fills
 * the views, setHoverView either moves the hover to another view or hit-tests within the current
 * one, and hoveredSector reads the hover view's selection back as a finger and a sector.
 */
#include "auraentry.h"

#include "data/auraparams.h"

void AuraEntry::loadViews(const AuraParams *params, const QString &silhouetteTemplate)
{
    const AuraParam *sources[viewCount] = { params->left(), params->front(), params->right() };
    const char *sides[viewCount] = { "left", "front", "right" };
    for (int i = 0; i < viewCount; ++i)
        views[i].load(sources[i], silhouetteTemplate.arg(QLatin1String(sides[i])));
}

bool AuraEntry::setHoverView(int view, const QPoint &point)
{
    // Leaving every view clears the selection of the view that held the hover, so hoveredSector
    // then reports nothing.
    if (view < 0) {
        if (hoverView < 0)
            return false;
        views[hoverView].selectedSector = -1;
        hoverView = -1;
        return true;
    }
    // Only a move within the same view hit-tests the point; the first move into a new view only
    // switches it.
    if (view == hoverView)
        return views[view].hitSector(point);
    // Back in a view hovered before: its earlier selection holds until the pointer hits another
    // sector there.
    hoverView = view;
    return true;
}

bool AuraEntry::hoveredSector(int &finger, int &sector) const
{
    // Guards the -1 set when the pointer left every view.
    if (hoverView < 0 || hoverView >= viewCount)
        return false;
    const AuraView &view = views[hoverView];
    if (view.selectedSector < 0 || view.selectedSector >= view.sectors.size())
        return false;
    finger = view.sectors.at(view.selectedSector).finger;
    sector = view.sectors.at(view.selectedSector).sector;
    return true;
}
