#pragma once

#include "diagrams/chakraset.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QVector>

#include <array>

class DataFile;
class QFontMetrics;
class QPainter;

// The drawing and hit-testing half of the chakra diagram: one chakra set per experiment drawn over
// a body picture, each chakra a disc on its row whose horizontal place shows its asymmetry (-3 at
// the right end of the axis, +3 at the left) and whose radius shows its value (0..8). The selected
// set is filled, the others are outlines in their colours.
//
// Two looks: the simple view (plain body, translucent zone bands, numbered rows, shaded balls) and
// the coloured view (photograph, dark body, glowing discs with the chakra symbols). The centres
// view zooms on the upper body with the vertebral column. GUI thread only.
class ChakraWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(ChakraWidgetPrivate)

public:
    // Pixels of soft edge around a glowing disc.
    static constexpr int glowWidth = 20;
    static constexpr int minRadius = 5;

    // The layout of the last paint; the hit test works on it.
    struct Geometry
    {
        QRect rect;
        int rowStep = 0; // u
        int maxRadius = minRadius;
        int margin = 0; // C: room for the row numbers
        int axisLeft = 0;
        int axisRight = 0;
        int axisWidth = 0;
        int centerX = 0;
        int unit = 0; // one asymmetry step: axis width / 6
    };

    ChakraWidgetPrivate();

    void clear();
    // False and nothing changed when the experiment's chakra parameters are not loaded; else the
    // new set is appended in the next chart colour and selected.
    bool addExperiment(const DataFile *dataFile, const QString &name, bool after);

    const QVector<ChakraSet> &chakraSets() const { return m_sets; }
    int selectedIndex() const { return m_selectedIndex; }
    // Unchecked: it is the legend's current row, which may be -1.
    void setSelectedIndex(int index);
    int hoverIndex() const { return m_hoverIndex; }
    void setHoverIndex(int index) { m_hoverIndex = index; }
    // A copy of the selected set; false when the selection is out of range.
    bool selectedSet(ChakraSet *set) const;
    // Writes chakra index (0..6) of the last set; ignored without sets or out of range.
    void setChakraValues(int index, double value, double asymmetry, double align);

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    bool showTitle() const { return m_showTitle; }
    void setShowTitle(bool on) { m_showTitle = on; }
    bool showBalanced() const { return m_showBalanced; }
    void setShowBalanced(bool on) { m_showBalanced = on; }
    bool showAlignment() const { return m_showAlignment; }
    void setShowAlignment(bool on) { m_showAlignment = on; }
    bool onlyCenters() const { return m_onlyCenters; }
    void setOnlyCenters(bool on);
    bool simpleView() const { return m_simpleView; }
    void setSimpleView(bool on);

    // "simpleview" and "onlyCenters" in the settings group.
    void saveSettings(const QString &group) const;
    void loadSettings(const QString &group);

    // The chakra (0..6) of the selected set whose disc holds the point, the lowest first; -1 for
    // none or without a selected set.
    int hitTest(int x, int y) const;
    void paint(QPainter *painter, const QRect &rect, bool dark);
    // Picture of width x height (900 x 650 when either is negative) at the scale: by default on
    // white in the light theme, as pictures are saved; the screen's picture of the dark theme
    // gives dark and the window colour. The on-screen layout is kept for the hit test.
    QPixmap render(int width, int height, double scale, bool dark = false,
                   const QColor &background = Qt::white);
    bool saveImage(const QString &fileName, int width, int height, QString *error = nullptr);

    const Geometry &geometry() const { return m_geometry; }
    // Layout values of the last paint.
    int rowY(int chakra) const;
    int radiusOf(double value) const;
    int xOfAsymmetry(double asymmetry) const;

private:
    void computeGeometry(const QRect &rect, const QFontMetrics &labels);
    void discardBodyPicture() { m_bodyPicture = QPixmap(); }
    void paintBackground(QPainter *painter, qreal ratio);
    void paintZoneBands(QPainter *painter, bool dark);
    void paintBody(QPainter *painter, qreal ratio);
    void paintLines(QPainter *painter, bool dark);
    void paintCaptions(QPainter *painter, bool dark);
    void paintSet(QPainter *painter, const ChakraSet &set, bool selected, qreal ratio);
    void paintGlow(QPainter *painter, int chakra, int x, int y, int radius, qreal ratio);
    QPixmap bodyPicture(int width, int height, int sex) const;
    const QImage &glowImage(int chakra, int radius, qreal ratio);

    QVector<ChakraSet> m_sets;
    int m_selectedIndex = -1;
    int m_hoverIndex = -1;
    QString m_title;
    bool m_showTitle = false;
    bool m_showBalanced = false;
    bool m_showAlignment = false;
    bool m_onlyCenters = false;
    bool m_simpleView = true;

    Geometry m_geometry;
    std::array<QBrush, ChakraSet::chakraCount> m_ballBrushes;
    std::array<QColor, ChakraSet::chakraCount> m_chakraColors;

    QPixmap m_bodyPicture;
    QSize m_bodyPictureSize; // the size it was made to fit
    int m_bodyPictureSex = -1;
    QPixmap m_background;
    QSize m_backgroundSize { -1, -1 };
    std::array<QImage, ChakraSet::chakraCount> m_glowImages;

    QFont m_labelsFont;
    QFont m_captionsFont;
};
