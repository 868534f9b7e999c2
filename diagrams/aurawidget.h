#pragma once

#include "views/imagepaletteoptions.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>

class AuraDetailsWidget;
class AuraWidgetPrivate;
class DataFile;
class FingerParams;
class LegendWidget;
class LensWidget;
struct AuraView;

// The energy-field chart: for each experiment a left, front and right view of the glow around the
// body, side by side, with their sectors. Reports the sector under the mouse and the sector
// clicked, shows a magnifying lens while the right button is held (when enabled), shows the
// original picture or either glow palette, and renders itself into pictures.
class AuraWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int lensZoom = 3;
    static constexpr int lensSize = 199;

    explicit AuraWidget(QWidget *parent = nullptr);
    ~AuraWidget() override;

    // Removes every entry and clears the legend; no repaint.
    void clear();
    // Appends the experiment's energy field (before or after); false, with nothing changed, when it
    // was not loaded. No repaint.
    bool addExperiment(const DataFile *data, const QString &name, bool after = false);
    // Sums the finger sectors into the last entry's views; an energy of 0 or more is shown under
    // the front view alone. No repaint.
    void recalculateLast(const FingerParams *fingers, double energy);

    int count() const;
    int currentIndex() const;
    // The caller passes an existing entry and a view 0 (left), 1 (front) or 2 (right).
    const AuraView &auraView(int entry, int view) const;
    // Where the latest drawing put the view (0 left, 1 front, 2 right).
    QRect viewRect(int view) const;
    ImagePaletteOptions paletteMode() const;
    void setPaletteMode(ImagePaletteOptions mode);
    // Whether the loaded field carries the palette pictures.
    bool paletteSupported() const;
    bool showImage() const;
    // Off: the contours of all entries in place of the pictures (with more than one entry).
    void setShowImage(bool show);
    void setShowValues(bool show);
    void setLensEnabled(bool enabled);
    bool lensActive() const { return m_lensActive; }
    void setHoverSelection(bool enabled);
    void setEntryVisible(int entry, bool visible);
    void hideAllEntries();
    void showAllEntries();
    // One view of one entry on transparent, at the field's size times the scale. The palettes
    // draw the glow on white paper; `paper` is the colour that white is drawn in (white for a
    // picture as saved, the colour it will lie on for the screen, transparent for one that takes
    // the colour of what it is drawn over).
    QPixmap viewPixmap(int entry, int view, bool selected, bool withImage, bool withContour,
                       double scale, ImagePaletteOptions paletteMode,
                       const QColor &paper = Qt::white) const;

    // Binds the legend (not owned); its current row selects the current entry.
    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const;
    // One legend row per entry, row 0 current; repaints.
    void updateLegend();
    // Forgets the hovered sector and reports that none is hovered.
    void clearHover();

    // The chart on white (1800 x 900 when a size is negative) at the scale in the light theme,
    // with the legend joined to its right when asked for and bound.
    QPixmap toPixmap(int width, int height, bool withCaptions, double scale, bool withLegend,
                     bool withComments, ImagePaletteOptions paletteMode) const;
    // toPixmap at scale 1 with the legend, as PNG.
    bool saveImage(const QString &fileName, int width, int height, bool withCaptions,
                   bool withComments, ImagePaletteOptions paletteMode,
                   QString *error = nullptr) const;

signals:
    // Finger 0 and sector -1: no sector.
    void currentSelectionChanged(int finger, int sector);
    void clickedOnSector(int finger, int sector);

public slots:
    void currentLegendRowChanged(int currentrow);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showLens(const QPoint &centre);

    std::unique_ptr<AuraWidgetPrivate> d;
    std::unique_ptr<LensWidget> m_lens;
    QPointer<LegendWidget> m_legend;
    bool m_lensEnabled = false;
    bool m_lensActive = false;
    bool m_hoverSelection = true;
};

// Places a new chart into the container's layout inside a holder: alone or beside a legend panel
// in a splitter, with the details panel under it when asked for (handed back through details,
// null otherwise).
AuraWidget *createAuraWidget(QWidget *container, bool withLegend, bool withDetails,
                             AuraDetailsWidget **details);
