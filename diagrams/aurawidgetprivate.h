#pragma once

#include "diagrams/auraentry.h"

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>

class DataFile;
class FingerParams;
class QPainter;

// The drawing half of the energy-field chart: one entry per experiment, each with a left, front
// and right view of the glow around the body, laid out side by side with the current entry on
// top over its body silhouette. Draws on screen and off screen and answers the hover and click
// hit tests against the geometry of the latest drawing.
class AuraWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(AuraWidgetPrivate)

public:
    // Picture palettes: 0 original image, 1 old palette, 2 new palette.
    static constexpr int defaultPaletteMode = 1;
    static constexpr int defaultWidth = 1800;
    static constexpr int defaultHeight = 900;

    // Appends the experiment's energy field (before or after) with the next chart colour and makes
    // it current; false, with nothing changed, when the field was not loaded.
    bool addExperiment(const DataFile *data, const QString &name, bool after);
    // Removes every entry; the flags and the palette mode stay.
    void clear();
    // Sums the finger sectors behind each sector into the last entry's views; with an energy of
    // 0 or more only the front view shows it. Needs all ten fingers.
    void recalculateLast(const FingerParams *fingers, double energy);

    // Draws every visible entry into the rectangle, the current one last; for the dark theme's
    // screen when dark is set (the palettes' white in the application's window colour).
    void paint(QPainter *painter, const QRect &rect, bool dark, bool labels, int paletteMode);
    // The chart on white at width x height logical pixels (1800 x 900 when either is negative).
    QPixmap toPixmap(int width, int height, bool labels, double scale, int paletteMode);
    bool saveImage(const QString &fileName, int width, int height, bool labels, int paletteMode,
                   QString *error = nullptr);
    // One view of one entry on transparent at the reference size times the scale, the palettes'
    // white drawn in the paper's colour; null for an entry or view that does not exist.
    QPixmap viewPixmap(int entry, int view, bool withSilhouette, bool withPicture, bool withOutline,
                       double scale, int paletteMode, const QColor &paper);

    // Hover at a widget point: true when the hovered sector changed to a valid one, which is
    // then given by finger and sector.
    bool hoverAt(const QPoint &point, int &finger, int &sector);
    // The hovered sector of the current entry; false when there is none.
    bool selectedSector(int &finger, int &sector) const;
    // Forgets the hover of the first entry that has one; false when none had.
    bool clearHover();

    void setEntryVisible(int index, bool visible);
    void showAllEntries();
    void hideAllEntries();

    const QList<AuraEntry> &entries() const { return m_entries; }
    int count() const { return m_entries.size(); }
    const AuraView &auraView(int entry, int view) const { return m_entries.at(entry).views[view]; }
    QSize referenceSize() const { return m_referenceSize; }
    // The view rectangles (0 left, 1 front, 2 right) of the latest drawing.
    QRect viewRect(int view) const { return m_viewRects[view]; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    int paletteMode() const { return m_paletteMode; }
    void setPaletteMode(int mode) { m_paletteMode = mode; }
    bool paletteSupported() const { return m_paletteSupported; }
    bool showImage() const { return m_showImage; }
    void setShowImage(bool show) { m_showImage = show; }
    bool showValues() const { return m_showValues; }
    void setShowValues(bool show) { m_showValues = show; }

private:
    // The current entry, or 0 when the index lies outside the list.
    int currentOrFirst() const;
    void drawEntry(QPainter *painter, const QRect &rect, AuraEntry &entry, bool darkText,
                   bool current, bool labels, int paletteMode, const QColor &paper);
    void drawView(QPainter *painter, const QRect &rect, AuraEntry &entry, int view, bool current,
                  bool showImage, bool several, int paletteMode, const QColor &paper);

    QList<AuraEntry> m_entries;
    QSize m_referenceSize { -1, -1 };
    QFont m_valueFont;
    QFont m_captionFont;
    int m_currentIndex = -1;
    bool m_showImage = true;
    bool m_showValues = true;
    QRect m_viewRects[AuraEntry::viewCount];
    int m_paletteMode = defaultPaletteMode;
    bool m_paletteSupported = false;
};
