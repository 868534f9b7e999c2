#pragma once

#include "diagrams/diagramentry.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class DataFile;
class QMouseEvent;
class QPainter;

// Drawing and hit-testing half of the organ diagram: the entries (one per experiment), the value
// scale with its zones, the background picture cached at the device pixel ratio, both hands'
// polar charts, the hover highlight and the hit test. The halves mirror each other: spokes start
// at 12 o'clock and run clockwise on the right hand, counter-clockwise on the left hand.
class DiagramWidgetPrivate
{
public:
    DiagramWidgetPrivate();

    void clear();
    // Loads the zones and optimal level of the energy-reserve (0 to 10) or deviation scale; the
    // range is set separately.
    void setScaleKind(bool reserve);
    // Stored in order; equal bounds give a span of 1.
    void setRange(int a, int b);
    void setScaleKindAndRange(bool reserve);
    // Appends the experiment's diagram (energy values when valuesI is set) and selects it; false,
    // changing nothing, when its diagram parameters are not loaded.
    bool addDiagram(const DataFile *data, const QString &title, bool valuesI, bool after);

    void setSelectedDiagram(int index);
    void setShowLabels(bool on);
    void setShowTitle(bool on);
    void setShowParams(bool on);
    void setShowScaleLabels(bool on);
    void setShowItemMarkers(bool on);
    void setShowOptimal(bool on);
    void setShowZones(bool on);
    void setItemMarkers(const QList<DiagramMarker> &markers, bool left);
    void setDiagramVisible(int index, bool visible);
    void setDiagramColor(int index, const QColor &color);
    void setDiagramPenWidth(int index, int width);
    // Every item value v of the entry becomes offset + factor·v, kept within the scale.
    void scaleDiagramValues(int index, double offset, double factor);
    void setHighlightSelected(bool on) { m_highlightSelected = on; }
    void setOptimalLevel(double level) { m_optimalLevel = level; }

    bool showLabels() const { return m_showLabels; }
    bool showTitle() const { return m_showTitle; }
    bool showParams() const { return m_showParams; }
    bool showScaleLabels() const { return m_showScaleLabels; }
    bool showItemMarkers() const { return m_showItemMarkers; }
    bool showOptimal() const { return m_showOptimal; }
    bool showZones() const { return m_showZones; }
    bool highlightSelected() const { return m_highlightSelected; }
    int selectedIndex() const { return m_selectedIndex; }
    const QList<DiagramEntry> &diagrams() const { return m_diagrams; }
    int scaleMin() const { return m_scaleMin; }
    int scaleMax() const { return m_scaleMax; }
    bool reserveScale() const { return m_reserveScale; }
    double optimalLevel() const { return m_optimalLevel; }
    const QList<DiagramZone> &zones() const { return m_zones; }
    int hoverIndex() const { return m_hoverIndex; }
    bool hoverLeft() const { return m_hoverLeft; }
    bool hoverRight() const { return m_hoverRight; }
    // Layout of the last paint.
    QPoint leftCentre() const { return m_leftCentre; }
    QPoint rightCentre() const { return m_rightCentre; }
    int radius() const { return m_radius; }
    bool hasCache() const { return !m_cache.isNull(); }

    void discardCache();
    int maxItemValue() const;

    // Draws into rect (right and bottom edges included).
    void paint(QPainter *painter, const QRect &rect, bool dark);
    // White picture of width·scale × height·scale device pixels at ratio scale in the light
    // theme; 1400 × 600 when a size is negative.
    QPixmap render(int width, int height, double scale);
    bool saveImage(const QString &fileName, int width, int height, QString *error = nullptr);

    // Hit test at the pointer: whether the hovered item changed; text gets its name.
    bool hoverAt(const QMouseEvent *event, QString &text);
    void clearHover();
    // The hovered item when the left button is pressed over one.
    bool pressAt(const QMouseEvent *event, DiagramItem &item) const;

private:
    struct Half
    {
        int xl, xr, yt, yb;
        bool left;
    };

    void storeFlag(bool &flag, bool on);
    const DiagramEntry &selectedEntry() const;
    void adjustZonesToAge(int age);
    void layoutHalf(const Half &half, bool labels, bool reduced);
    void drawHalfBackground(QPainter *painter, const Half &half, const QList<DiagramItem> &items,
                            bool labels, bool dark);
    void drawSpokes(QPainter *painter, const Half &half, const QList<DiagramItem> &items,
                    bool labels, bool dark);
    void drawItemLabel(QPainter *painter, const Half &half, int direction, const QString &name);
    void drawValueBoxes(QPainter *painter, int yb);
    void drawSectorWedge(QPainter *painter, bool left, int index, int count, const QColor &color);
    void drawDiagramCurve(QPainter *painter, const Half &half, const DiagramEntry &entry, bool left,
                          bool labels, bool selected);
    bool hitHalf(bool left, int x, int y, bool &stop);
    QPoint centre(bool left) const { return left ? m_leftCentre : m_rightCentre; }

    QPoint m_leftCentre;
    QPoint m_rightCentre;
    int m_radius = 0;

    QPixmap m_cache;
    bool m_cacheDark = false;

    int m_scaleMin = -3;
    int m_scaleMax = 3;
    QList<DiagramZone> m_zones;
    bool m_reserveScale = false;
    double m_optimalLevel = 0;

    QList<DiagramEntry> m_diagrams;
    int m_selectedIndex = -1;

    int m_hoverIndex = -1;
    bool m_hoverLeft = false;
    bool m_hoverRight = false;

    bool m_showZones = true;
    bool m_showLabels = true;
    bool m_showTitle = false;
    bool m_showParams = true;
    bool m_showScaleLabels = true;
    bool m_showItemMarkers = false;
    bool m_showOptimal = false;
    bool m_highlightSelected = true;

    QList<DiagramMarker> m_leftMarkers;
    QList<DiagramMarker> m_rightMarkers;
    QColor m_frameColor { 0x55, 0x55, 0x55 };

    QFont m_labelsFont;
    QFont m_captionFont;
    QFont m_titleFont;
};
