#pragma once

#include "diagrams/diagramentry.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

class DataFile;
class DiagramWidgetPrivate;
class LegendWidget;
class QAction;

// The circular diagram of an experiment's organ and system values: the left hand on one half,
// the right hand on the other, on the deviation scale (-3 to 3) or the energy-reserve scale
// (0 to 10). One diagram per experiment; the legend's current row selects one. Hovering an item
// shows its name, clicking it reports it through clickOnDiagram.
class DiagramWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DiagramWidget(bool reserveScale, QWidget *parent = nullptr);
    ~DiagramWidget() override;

    bool showLabels() const;
    bool showTitle() const;
    bool showParams() const;

    void clear();
    // Appends the experiment's diagram (energy values when valuesI is set) and selects it; false,
    // adding nothing, when its diagram parameters are not loaded.
    bool addDiagram(const DataFile *data, const QString &title, bool valuesI, bool after);
    const QList<DiagramEntry> &diagrams() const;
    int selectedDiagram() const;

    void setDiagramVisible(int index, bool visible);
    void setDiagramColor(int index, const QColor &color);
    void setDiagramPenWidth(int index, int width);
    // Every item value v of the diagram becomes offset + factor·v, kept within the scale.
    void scaleDiagramValues(int index, double offset, double factor);
    void setShowOptimal(bool on);
    void setOptimalLevel(double level);
    void setHighlightSelected(bool on);
    // Takes effect with the next repaint.
    void setShowZones(bool on);
    void setShowScaleLabels(bool on);
    void setShowItemMarkers(bool on);
    void setItemMarkers(const QList<DiagramMarker> &markers, bool left);

    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const;
    // One legend row per diagram (colour, title, comments), row 0 current.
    void updateLegend();

    // The diagram on white in the light theme, 1400 × 600 when a size is negative; the legend
    // joined to its right when asked for and attached.
    QPixmap toPixmap(int width, int height, double scale, bool withLegend, bool withComments) const;
    // The picture at scale 1 with the legend, as PNG.
    bool saveImage(const QString &fileName, int width, int height, bool withComments,
                   QString *error = nullptr) const;

    DiagramWidgetPrivate *drawing() const { return d.get(); }

signals:
    void clickOnDiagram(const QString &name, double value, int finger, int sector);

public slots:
    void setSelectedDiagram(int index);
    void setShowLabels(bool val);
    void setShowTitle(bool val);
    void setShowParams(bool val);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<DiagramWidgetPrivate> d;
    QPointer<LegendWidget> m_legend;
    QAction *m_showLabelsAction;
    QAction *m_showTitleAction;
};

// A new organ diagram in the container's layout, alone or beside a legend panel in a splitter;
// the value boxes under the circles are shown on the deviation scale only. layoutIndex -1
// appends; another index inserts at that position when the layout is a box layout.
DiagramWidget *createDiagramWidget(bool reserveScale, QWidget *container, bool withLegend,
                                   int layoutIndex = -1);
