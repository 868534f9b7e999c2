/*
 * Builds the tooth chart on the image-notes widget. The constructor loads the teeth picture,
 * places the tooth numbers and the arch words as text items, and adds two path items for each
 * tooth from the shared outlines, rescaled from picture units to fractions of the picture. Each
 * tooth gets a tint item and a selectable outline item on separate uids, so colouring and
 * selection never touch the same item. setToothValues later recolours only the tint items,
 * matching them by position in the list it is given.
 */
#include "organcharts/teethwidget.h"

#include "core/imageutils.h"
#include "core/textutils.h"
#include "organcharts/toothoutlines.h"
#include "params/tooth.h"
#include "widgets/imagenoteitemtext.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// The size of the picture that the anchors and outlines are measured in; dividing by it gives the
// 0 to 1 fractions the items take.
const double teethPictureWidth = 160.0;
const double teethPictureHeight = 256.0;
// Added to a tooth index to make its tint item's uid, which keeps the tint uids apart from the
// outline uids 0 to 31.
const int toothFillUid = 1000;

// Centres of the tooth numbers of quadrant 1 (upper) and 4 (lower), n = 1 (central incisor) to 8,
// in picture units; quadrants 2 and 3 take their mirror images.
const QPointF upperLabelAnchors[8] = { { 67, -3 }, { 45, 6 }, { 29, 19 }, { 18, 34 },
                                       { 10, 50 }, { 3, 67 }, { -1, 89 }, { -2, 111 } };
const QPointF lowerLabelAnchors[8] = { { 69, 260 }, { 49, 255 }, { 32, 244 }, { 20, 229 },
                                       { 11, 214 }, { 4, 197 },  { -1, 177 }, { -2, 155 } };

// Turns picture units into fractions of the picture, e.g. (80, 70) gives (0.5, 0.2734).
QPointF teethFraction(const QPointF &point)
{
    return { point.x() / teethPictureWidth, point.y() * (1.0 / teethPictureHeight) };
}

} // namespace

TeethWidget::TeethWidget(QWidget *parent)
    : ImageNotesWidget(parent)
{
    QFont chartFont = font();
    chartFont.setPointSize(14);
    setFont(chartFont);
    setImageFile(QStringLiteral(":/images/teeth.svg"));
    const QFontMetrics metrics(chartFont);
    // Some anchors, such as (-2, 111) or (69, 260), lie outside the 160 × 256 picture, so the
    // margin is at least one line of text or two characters wide, whichever is larger.
    setMargin(std::max(metrics.height(), metrics.horizontalAdvance(QStringLiteral("AA"))));

    // The arch words sit on the picture's vertical centre line, x = 80 of 160.
    addItem(new ImageNoteItemText(tr("Upper"), -1, teethFraction({ 80, 70 }), this));
    addItem(new ImageNoteItemText(tr("Lower"), -1, teethFraction({ 80, 186 }), this));
    for (int n = 1; n <= 8; ++n) {
        const QPointF upper = teethFraction(upperLabelAnchors[n - 1]);
        const QPointF lower = teethFraction(lowerLabelAnchors[n - 1]);
        // Quadrants 2 and 3 reflect x about the picture's centre: 67 / 160 = 0.419 becomes 0.581.
        const auto mirror = [](const QPointF &point) { return QPointF(1 - point.x(), point.y()); };
        // The tooth numbers are written in the language's digits, as every figure beside them.
        const auto number = [n](int quadrant) {
            // The tooth number is the quadrant then n, e.g. quadrant 2 and n = 3 give 23.
            return languageDigits(QString::number(quadrant * 10 + n));
        };
        addItem(new ImageNoteItemText(number(1), -1, upper, this));
        addItem(new ImageNoteItemText(number(2), -1, mirror(upper), this));
        addItem(new ImageNoteItemText(number(4), -1, lower, this));
        addItem(new ImageNoteItemText(number(3), -1, mirror(lower), this));
    }

    // The higher index first: where two outlines overlap, a press selects the one added first.
    for (int index = 31; index >= 0; --index) {
        QVector<ImageNoteItemPath::Command> path = toothOutline(index);
        for (ImageNoteItemPath::Command &segment : path) {
            QVector<double> &numbers = segment.second;
            // The numbers come in x, y pairs; x is divided by the width and y by the height.
            for (int i = 0; i + 1 < numbers.size(); i += 2) {
                numbers[i] /= teethPictureWidth;
                numbers[i + 1] *= 1.0 / teethPictureHeight;
            }
        }
        addToothPath(path, index);
    }
}

void TeethWidget::addToothPath(const QVector<ImageNoteItemPath::Command> &path, int index)
{
    // The tint item is transparent in every state until setToothValues gives it a colour.
    auto *fill = new ImageNoteItemPath(path, toothFillUid + index, this);
    fill->setSelectedBrushColor(Qt::transparent);
    fill->setSelectedPenColor(Qt::transparent);
    fill->setBrushColor(Qt::transparent);
    fill->setPenColor(Qt::transparent);
    addItem(fill);

    auto *outline = new ImageNoteItemPath(path, index, this);
    // Only the outline item is made selectable, and its uid is the tooth index that selection
    // reports; it stays invisible until selected, then fills half-transparent blue with a darker
    // border.
    outline->setSelectable(true);
    QColor selectedBrush(QStringLiteral("#428bca"));
    selectedBrush.setAlpha(128);
    outline->setSelectedBrushColor(selectedBrush);
    outline->setSelectedPenColor(QColor(QStringLiteral("#004693")));
    outline->setBrushColor(Qt::transparent);
    outline->setPenColor(Qt::transparent);
    addItem(outline);
}

bool TeethWidget::setToothValues(const QVector<Tooth *> &teeth)
{
    for (int i = 0; i < teeth.size(); ++i) {
        // Item i of the list goes to tint uid 1000 + i, so the list must be in tooth index order,
        // 0 to 31.
        QColor tint = energyColor(teeth.at(i)->value());
        tint.setAlpha(128);
        setItemColor(toothFillUid + i, false, false, tint);
    }
    return !teeth.isEmpty();
}
