#include "auraparam.h"

#include "analysis/grayimages.h"
#include "core/changerule.h"
#include "core/imageutils.h"
#include "data/contour.h"
#include "data/fingerpicture.h"
#include "data/glowpalette.h"
#include "data/lvdnode.h"
#include "data/readonlylistproperty.h"

#include <QRect>
#include <QThread>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The most sectors one view can hold; a view has a few dozen, so a larger count is damage and
// must not drive the loop.
constexpr int maxSectors = 10000;

// Truncated toward zero; coordinates far outside any picture are held at the int range.
int truncatedToInt(double value)
{
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return int(qBound(low, std::trunc(value), high));
}

// The grey levels as the indexes of an 8-bit indexed picture, so that a colour table recolours
// them: a grey-scale picture ignores its colour table when it is drawn.
QImage indexedGrey(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QImage indexed(grey.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return indexed;
    for (int y = 0; y < grey.height(); ++y)
        memcpy(indexed.scanLine(y), grey.constScanLine(y), size_t(grey.width()));
    return indexed;
}

} // namespace

AuraParam::AuraParam(QObject *parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
{ }

AuraParam::~AuraParam() = default;

QQmlListProperty<AuraSector> AuraParam::sectorsProperty()
{
    return readOnlyListProperty(this, &m_sectors);
}

QVariantList AuraParam::contour() const
{
    return pointsToVariantList(m_contourPoints);
}

void AuraParam::clear()
{
    assignChanged(this, m_area, 0, &AuraParam::areaChanged);
    assignChanged(this, m_intencity, 0, &AuraParam::intencityChanged);
    assignChanged(this, m_ellipseWidth, 0, &AuraParam::ellipseWidthChanged);
    assignChanged(this, m_midIntencity, 0.0, &AuraParam::midIntencityChanged);
    assignChanged(this, m_symmetry, 0.0, &AuraParam::symmetryChanged);
    assignChanged(this, m_energy, 0.0, &AuraParam::energyChanged);
    m_ellipse->set(0, 0, 0, 0, 0);
    qDeleteAll(m_sectors);
    m_sectors.clear();
    m_contourPoints.clear();
    assignChanged(this, m_imageOriginal, QImage(), &AuraParam::imageOriginalChanged);
    assignChanged(this, m_image, QImage(), &AuraParam::imageChanged);
    assignChanged(this, m_imageNewPalette, QImage(), &AuraParam::imageNewPaletteChanged);
}

bool AuraParam::load(const LVDNode *node, PictureBudget *budget, const QString &name)
{
    if (!node)
        return false;

    const LVDNode *common = node->childNode(QStringLiteral("common"));
    if (!common)
        return false;
    assignChanged(this, m_area, common->getInt(QStringLiteral("area"), 0), &AuraParam::areaChanged);
    assignChanged(this, m_intencity, common->getInt(QStringLiteral("intencity"), 0),
                  &AuraParam::intencityChanged);
    assignChanged(this, m_midIntencity, common->getDouble(QStringLiteral("midintencity"), 0),
                  &AuraParam::midIntencityChanged);
    assignChanged(this, m_symmetry, common->getDouble(QStringLiteral("symm"), 0),
                  &AuraParam::symmetryChanged);
    assignChanged(this, m_energy, m_intencity * 4.0 * 0.000001, &AuraParam::energyChanged);

    const LVDNode *cropNode = node->childNode(QStringLiteral("croprect"));
    if (!cropNode)
        return false;
    const int bottom = cropNode->getInt(QStringLiteral("bottom"), 0);
    const int right = cropNode->getInt(QStringLiteral("right"), 0);
    const int top = cropNode->getInt(QStringLiteral("top"), 0);
    const int left = cropNode->getInt(QStringLiteral("left"), 0);
    if (right < left || bottom < top)
        return false;
    // The cut pictures are this size: a rectangle larger than any picture the program decodes is
    // damage and must not size an allocation.
    if (qint64(right) - left + 1 > maxPictureSide || qint64(bottom) - top + 1 > maxPictureSide)
        return false;
    const QRect crop(QPoint(left, top), QPoint(right, bottom));

    const LVDNode *contourNode = node->childNode(QStringLiteral("contour"));
    if (!contourNode)
        return false;
    const QVector<QPoint> stored =
        contourNode->getPointList(QStringLiteral("contour"), std::numeric_limits<int>::max());
    m_ellipse->setCx(contourNode->getInt(QStringLiteral("acenterx"), 0));
    m_ellipse->setCy(contourNode->getInt(QStringLiteral("acentery"), 0));
    m_ellipse->setAxisA(contourNode->getInt(QStringLiteral("axisa"), 0));
    m_ellipse->setAxisB(contourNode->getInt(QStringLiteral("axisb"), 0));
    m_ellipse->setTheta(0);
    assignChanged(this, m_ellipseWidth, contourNode->getInt(QStringLiteral("awidth"), 0),
                  &AuraParam::ellipseWidthChanged);

    const LVDNode *sectors = node->childNode(QStringLiteral("sectors"));
    if (!sectors)
        return false;
    const int count = qMin(sectors->getInt(QStringLiteral("count"), 0), maxSectors);
    for (int i = 0; i < count; ++i) {
        // Created here on the pool thread without a parent; the owner adopts them on its own
        // thread once every view has loaded.
        auto *sector = new AuraSector;
        sector->moveToThread(thread());
        sector->load(*sectors, i);
        m_sectors.append(sector);
    }
    emit sectorsChanged();

    // A view keeps only the cut pictures: the colour picture cut, the black-and-white one cut and
    // once more with the new palette.
    // Each picture is cut while its decoded whole still holds its room in the budget, and the
    // whole goes before the next one is decoded. A rectangle that is the whole picture keeps the
    // picture rather than a copy of it.
    const QSize cut = crop.size();
    const auto cutOut = [&crop](const QImage &picture) {
        return picture.isNull() || crop == picture.rect() ? picture : picture.copy(crop);
    };
    const QImage colour = fingerPictureFromBase64(
        node->getString(QStringLiteral("picture")), budget, tr("%1, colour picture").arg(name),
        [cut](const QSize &, QImage::Format format) { return decodedPictureBytes(cut, format); },
        cutOut);
    if (colour.isNull())
        return false;
    const QImage cutBlackAndWhite = fingerPictureFromBase64(
        node->getString(QStringLiteral("picturebw")), budget,
        tr("%1, black-and-white picture").arg(name),
        [cut](const QSize &, QImage::Format format) {
            return decodedPictureBytes(cut, format)
                + decodedPictureBytes(cut, QImage::Format_Indexed8);
        },
        cutOut);
    assignChanged(this, m_imageOriginal, cutBlackAndWhite, &AuraParam::imageOriginalChanged);
    assignChanged(this, m_image, colour, &AuraParam::imageChanged);
    QImage newPalette = m_image;
    if (!cutBlackAndWhite.isNull()) {
        newPalette = indexedGrey(cutBlackAndWhite);
        newPalette.setColorTable(newPaletteColorTable(grayHistogram(newPalette), false));
    }
    assignChanged(this, m_imageNewPalette, newPalette, &AuraParam::imageNewPaletteChanged);

    // Move the centre into the cut picture; a view without an ellipse keeps the stored centre.
    if (m_ellipse->axisA() > 0 && m_ellipse->axisB() > 0) {
        m_ellipse->setCx(m_ellipse->cx() - left);
        m_ellipse->setCy(m_ellipse->cy() - top);
    }
    QVector<QPoint> points;
    points.reserve(stored.size());
    for (const QPoint &point : stored) {
        points.append(QPoint(truncatedToInt(double(point.x()) - left - m_ellipse->cx()),
                             truncatedToInt(double(point.y()) - top - m_ellipse->cy())));
    }
    if (points != m_contourPoints) {
        m_contourPoints = points;
        emit contourPointsChanged();
    }
    return true;
}

void AuraParam::adoptSectors()
{
    for (AuraSector *sector : qAsConst(m_sectors))
        sector->setParent(this);
}
