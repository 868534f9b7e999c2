/*
 * Builds the spine chart. The constructor turns the pixel anchor table into picture fractions and
 * loads the image. setValues rebuilds the notes: Overall first, then the vertebrae, each paired
 * with an anchor in table order. A note's fill follows energyColor of its value, and its line
 * colour is the anchor's.
 */
#include "organcharts/vertebraswidget.h"

#include "core/imageutils.h"
#include "params/system.h"

namespace {

struct VertebraAnchorUnits
{
    const char *colour;
    double x;
    double y;
};

// In units of the 190 × 1264 picture: seven cervical, twelve thoracic and five lumbar vertebrae,
// the sacrum and the coccyx, from the neck down.
const VertebraAnchorUnits vertebraAnchorTable[26] = {
    { "#ffc922", 107, 17 },   { "#ffc922", 116, 51 },  { "#ffc922", 127, 79 },
    { "#ffc922", 133, 108 },  { "#ffc922", 141, 137 }, { "#ffc922", 148, 168 },
    { "#ffc922", 152, 205 },  { "#00b3c8", 149, 244 }, { "#00b3c8", 143, 290 },
    { "#00b3c8", 134, 328 },  { "#00b3c8", 124, 363 }, { "#00b3c8", 114, 407 },
    { "#00b3c8", 108, 444 },  { "#00b3c8", 103, 485 }, { "#00b3c8", 109, 531 },
    { "#00b3c8", 117, 574 },  { "#00b3c8", 127, 618 }, { "#00b3c8", 138, 665 },
    { "#00b3c8", 153, 715 },  { "#ccdb00", 169, 765 }, { "#ccdb00", 181, 828 },
    { "#ccdb00", 187, 887 },  { "#ccdb00", 187, 948 }, { "#ccdb00", 181, 1010 },
    { "#ff5000", 123, 1126 }, { "#a86ac6", 81, 1231 },
};

// The anchor that a sex flag leaves out.
const int vertebraSkippedAnchor = 22;

} // namespace

VertebrasWidget::VertebrasWidget(QWidget *parent)
    : ImageNotesWidget(parent)
{
    // Dividing by the picture size gives fractions: the first anchor, 107 by 17, becomes about
    // 0.563 by 0.013.
    for (const VertebraAnchorUnits &anchor : vertebraAnchorTable)
        m_anchors.append(
            { QColor(QLatin1String(anchor.colour)), QPointF(anchor.x / 190.0, anchor.y / 1264.0) });
    setImageFile(QStringLiteral(":/images/vertebras.svg"));
}

bool VertebrasWidget::setValues(const QVector<System *> &vertebras, double overall, bool sexFlag)
{
    clearNotes();
    addNote(tr("Overall"), energyColor(overall), palette().color(QPalette::WindowText),
            QPointF(0, 0));
    int a = 0;
    for (const System *vertebra : vertebras) {
        const VertebraAnchor &anchor = m_anchors.at(a);
        addNote(vertebra->name(), energyColor(vertebra->value()), anchor.colour, anchor.point);
        ++a;
        // With sexFlag, 25 vertebrae take anchors 0 to 21 and 23 to 25, so index 22, the fourth of
        // the lumbar group, goes unused.
        if (a == vertebraSkippedAnchor && sexFlag)
            a = vertebraSkippedAnchor + 1;
        if (a >= m_anchors.size())
            a = 0;
    }
    // The Overall note is added even for an empty list.
    return !vertebras.isEmpty();
}
