/*
 * Draws one finger's glow picture in a frame and keeps its own copy of everything it draws: the
 * indexed camera image with its two recoloured palette copies, an ellipse, two sector lists, the
 * contours and a sector selection. Setters store a value, emit its change signal and schedule a
 * repaint. paintEvent draws the frame, hands the contents rectangle to paint, then adds the active
 * or inactive border. paint stacks its layers in a fixed order (name strip, picture or
 * placeholder, selection veil, ellipse, centre cross, contours, sector rays with numbers, state
 * icon), mapping all of them from image pixels through one transform. renderPixmap reuses paint on
 * a light surrounding to build an exportable picture with optional sector captions, and the child
 * buttons report their clicks as signals carrying the finger.
 */
#include "fingerpanel.h"

#include "analysis/ellipse.h"
#include "analysis/numerichelpers.h"
#include "core/appconfig.h"
#include "core/changerule.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "core/textutils.h"
#include "core/ui/thememanager.h"
#include "data/contour.h"
#include "data/fingerparam.h"
#include "data/fingersector.h"
#include "data/glowpalette.h"
#include "widgets/guihelpers.h"
#include "widgets/overlaywidget.h"
#include "widgets/svgcache.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <QToolButton>

namespace {

// Resource paths of the button, cloud and state icons, all fetched through IconCache.
const char *const editIconFile = ":/images/icons/square-edit-outline.svg";
const char *const removeIconFile = ":/images/icons/delete.svg";
const char *const uploadIconFile = ":/images/icons/cloud-upload.svg";
const char *const downloadIconFile = ":/images/icons/cloud-download.svg";
const char *const warningIconFile = ":/images/icons/alert-circle-outline_red.svg";
const char *const okIconFile = ":/images/icons/check-circle-outline_green.svg";

// The name strips' colours, blue for the right hand and green for the left, darkened just enough
// for the white finger name to read on them.
const QColor rightHandStrip = legibleColor(QColor(0x00, 0x96, 0xD6), Qt::white);
const QColor leftHandStrip = legibleColor(QColor(0x6C, 0xB3, 0x3E), Qt::white);
// The no-image text (a hint such as "Hover over each energy view image..."): grey on white, and
// on the black of the dark theme a grey as far from black as that one is from white, so that the
// hint reads as well in either theme.
const QColor noImageTextColour(0x55, 0x55, 0x55);
const QColor noImageTextOnBlack =
    legibleColor(noImageTextColour, Qt::black, contrastRatio(noImageTextColour, Qt::white));

// A 1-pixel solid pen with square caps and mitred joins, so the corners of the drawn frame
// rectangles are filled rather than cut off.
QPen framePen(const QColor &colour)
{
    return QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Each panel button is a 28x28 icon-only tool button with a 24x24 icon and starts hidden; create
// or the visibility setters show it.
QToolButton *makePanelButton(QWidget *parent, const char *iconFile, const QString &toolTip)
{
    auto *button = new QToolButton(parent);
    button->setProperty("class", QStringLiteral("btn-transparent"));
    button->setFixedSize(28, 28);
    button->setText(QString());
    button->setIconSize(QSize(24, 24));
    button->setIcon(IconCache::icon(QLatin1String(iconFile)));
    button->setToolTip(toolTip);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->hide();
    return button;
}

// Null entries are skipped, so the span list can be shorter than the sector list, and later
// indexes, which the selection and the sector numbers use, then shift down.
QVector<SectorSpan> spansOf(const QVector<FingerSector *> &sectors)
{
    QVector<SectorSpan> spans;
    spans.reserve(sectors.size());
    for (const FingerSector *sector : sectors) {
        if (sector)
            spans.append({ sector->startAngle(), sector->endAngle(), sector->name() });
    }
    return spans;
}

// An already indexed image gets a deep copy and any other a conversion, so m_image always holds
// its own Format_Indexed8 pixels.
QImage indexedCopy(const QImage &image)
{
    if (image.format() == QImage::Format_Indexed8)
        return image.copy();
    return image.convertToFormat(QImage::Format_Indexed8);
}

} // namespace

FingerPanel::FingerPanel(QWidget *parent)
    : QFrame(parent)
    , m_blackPen(framePen(Qt::black))
    , m_redPen(framePen(QColor(0xD3, 0x11, 0x45)))
    , m_ellipse(std::make_unique<Ellipse>())
{
    setFrameShape(QFrame::NoFrame);
    // paint fills the name strip and the picture area, covering the whole contents rectangle, so
    // Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Sets the initial fonts: 10-pixel sector numbers and 12-pixel names.
    setCompactFonts(false);

    m_editButton = makePanelButton(this, editIconFile, tr("Edit image"));
    m_editButton->setObjectName(QStringLiteral("editButton"));
    connect(m_editButton, &QToolButton::clicked, this, &FingerPanel::editClicked);
    m_removeButton = makePanelButton(this, removeIconFile, tr("Remove finger image"));
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    connect(m_removeButton, &QToolButton::clicked, this, &FingerPanel::removeClicked);
    // The remove button stays fixed at the top-left corner; only the edit button follows the
    // width, through placeEditButton.
    m_removeButton->move(0, 0);

    m_cloudCover = new OverlayWidget(this);
    m_cloudCover->setIcon(IconCache::icon(QLatin1String(uploadIconFile)));
    m_cloudCover->hide();
}

FingerPanel::~FingerPanel() = default;

FingerPanel *FingerPanel::create(QWidget *parent, FingerType::Type finger, const QObject *receiver,
                                 const char *clickedSlot, const char *editSlot,
                                 const char *removeSlot)
{
    auto *panel = new FingerPanel(parent);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panel->m_finger = finger;
    panel->setWarningIcon(IconCache::icon(QLatin1String(warningIconFile)));
    panel->setOkIcon(IconCache::icon(QLatin1String(okIconFile)));
    panel->setNoImageFile(QStringLiteral(":/images/%1.svg").arg(fingerCode(finger)));
    // Without a receiver no slot is connected and both buttons stay hidden.
    if (!receiver)
        return panel;
    // Old-style string connections, so a mismatched slot signature is reported by Qt only at run
    // time.
    if (clickedSlot)
        connect(panel, SIGNAL(clicked(FingerType::Type)), receiver, clickedSlot);
    if (editSlot) {
        connect(panel, SIGNAL(editButtonClicked(FingerType::Type)), receiver, editSlot);
        panel->setEditButtonVisible(true);
    }
    if (removeSlot) {
        connect(panel, SIGNAL(removeButtonClicked(FingerType::Type)), receiver, removeSlot);
        panel->setRemoveButtonVisible(true);
    }
    return panel;
}

QString FingerPanel::fingerCode(int finger)
{
    if (finger < FingerType::FINGER_1R || finger > FingerType::FINGER_5L)
        return QString();
    // Values up to FINGER_5R count as right hand; the right-hand number is the value plus one and
    // the left-hand one counts from FINGER_1L, so FINGER_1L + 2 gives "L3".
    const bool right = finger <= FingerType::FINGER_5R;
    return QStringLiteral("%1%2")
        .arg(right ? QLatin1Char('R') : QLatin1Char('L'))
        .arg(right ? finger + 1 : finger - FingerType::FINGER_1L + 1);
}

void FingerPanel::setFinger(FingerType::Type finger)
{
    // Each setter of this kind repaints only when assignChanged reports a new value, so setting
    // the same value again neither signals nor repaints.
    if (assignChanged(this, m_finger, finger, &FingerPanel::fingerChanged))
        update();
}

void FingerPanel::setNoImageText(const QString &text)
{
    if (assignChanged(this, m_noImageText, text, &FingerPanel::noImageTextChanged))
        update();
}

void FingerPanel::setNoImageFile(const QString &fileName)
{
    if (assignChanged(this, m_noImageFile, fileName, &FingerPanel::noImageFileChanged))
        update();
}

void FingerPanel::setOverrideFingerName(const QString &name)
{
    // A null text gives the finger's own name back, an empty one an empty strip: they differ.
    if (m_overrideFingerName == name && m_overrideFingerName.isNull() == name.isNull())
        return;
    m_overrideFingerName = name;
    emit overrideFingerNameChanged();
    update();
}

void FingerPanel::setPanelState(Scanner::FingerCheckState state)
{
    if (assignChanged(this, m_panelState, state, &FingerPanel::panelStateChanged))
        update();
}

void FingerPanel::setShowSectors(bool show)
{
    if (assignChanged(this, m_showSectors, show, &FingerPanel::showSectorsChanged))
        update();
}

void FingerPanel::setActive(bool active)
{
    if (assignChanged(this, m_active, active, &FingerPanel::activeChanged))
        update();
}

void FingerPanel::setShowContours(bool show)
{
    if (assignChanged(this, m_showContours, show, &FingerPanel::showContoursChanged))
        update();
}

void FingerPanel::setShowEllipse(bool show)
{
    if (assignChanged(this, m_showEllipse, show, &FingerPanel::showEllipseChanged))
        update();
}

void FingerPanel::setShowCenter(bool show)
{
    if (assignChanged(this, m_showCenter, show, &FingerPanel::showCenterChanged))
        update();
}

void FingerPanel::setImageCenter(const QPoint &center)
{
    if (assignChanged(this, m_imageCenter, center, &FingerPanel::imageCenterChanged))
        update();
}

void FingerPanel::setShowFingerName(bool show)
{
    if (assignChanged(this, m_showFingerName, show, &FingerPanel::showFingerNameChanged))
        update();
}

void FingerPanel::setShowImagePalette(ImagePaletteOptions mode)
{
    // The cached transparent-white copy was made from the current mode's palette picture, so it is
    // dropped before the mode changes.
    if (m_showImagePalette == mode)
        return;
    m_darkCopy = QImage();
    if (assignChanged(this, m_showImagePalette, mode, &FingerPanel::showImagePaletteChanged))
        update();
}

void FingerPanel::setNoiseLevel(quint8 level)
{
    if (m_noiseLevel == level)
        return;
    m_noiseLevel = level;
    emit noiseLevelChanged();
}

void FingerPanel::setCenterFromImageIfUnset()
{
    // A centre of (0, 0) counts as unset; for a 320x240 image it becomes (159, 119), the middle
    // pixel rounded toward the top left.
    if (m_imageCenter.isNull() && !m_image.isNull())
        setImageCenter(QPoint((m_image.width() - 1) / 2, (m_image.height() - 1) / 2));
}

void FingerPanel::setImage(const QImage &image, const Histogram &histogram, bool striped,
                          bool repaint)
{
    // The two palette copies keep m_image's pixel indexes and differ only in their colour tables,
    // built from the histogram with or without stripes.
    m_image = indexedCopy(image);
    m_oldPaletteImage = m_image.copy();
    m_newPaletteImage = m_image.copy();
    if (!m_image.isNull()) {
        m_oldPaletteImage.setColorTable(oldPaletteColorTable(histogram, striped));
        m_newPaletteImage.setColorTable(newPaletteColorTable(histogram, striped));
    }
    // Any dark copy was made from the previous picture.
    m_darkCopy = QImage();
    m_histogram = histogram;
    setCenterFromImageIfUnset();
    // With repaint false the caller leaves the repaint to a later update.
    if (repaint)
        update();
}

void FingerPanel::clearImage(const QString &text)
{
    m_image = QImage();
    m_oldPaletteImage = QImage();
    m_newPaletteImage = QImage();
    m_darkCopy = QImage();
    m_noImageText = text;
    // Puts the centre back to unset, so the next image sets it to its own middle again.
    setImageCenter(QPoint(0, 0));
    update();
}

void FingerPanel::setFingerParam(const FingerParam *param)
{
    if (!param)
        return;
    m_finger = FingerType::Type(param->finger());
    // A parameter without an ellipse keeps the previous one.
    if (param->ellipse())
        m_ellipse->assign(param->ellipse());
    m_image = param->picture();
    m_oldPaletteImage = param->pictureEnergy();
    m_newPaletteImage = param->pictureNewEnergy();
    m_darkCopy = QImage();
    // Only an unset centre is taken from the new picture; a centre set earlier stays.
    setCenterFromImageIfUnset();
    m_sectors = spansOf(param->sectors());
    m_statSectors = spansOf(param->statSectors());
    const Contour *contour = param->contour();
    // A finger without a contour clears both contour lists.
    m_innerContour = contour ? contour->innerPoints() : QVector<QPoint>();
    m_outerContour = contour ? contour->outerPoints() : QVector<QPoint>();
    update();
}

void FingerPanel::setEllipse(const Ellipse &ellipse)
{
    m_ellipse->assign(&ellipse);
    update();
}

void FingerPanel::setSectors(const std::vector<SectorResult> &sectors, bool statistics)
{
    QVector<SectorSpan> spans;
    spans.reserve(int(sectors.size()));
    for (const SectorResult &sector : sectors) {
        spans.append({ sector.StartAngle, sector.EndAngle,
                       QString::fromLatin1(sector.Name.c_str()) });
    }
    (statistics ? m_statSectors : m_sectors) = spans;
    update();
}

std::vector<SectorResult> FingerPanel::currentSectors() const
{
    std::vector<SectorResult> records;
    for (const SectorSpan &span : activeSectors()) {
        SectorResult record;
        record.StartAngle = span.startAngle;
        record.EndAngle = span.endAngle;
        // The analysis records keep their names in 100-byte fields.
        record.Name = span.name.toLocal8Bit().left(99).toStdString();
        records.push_back(record);
    }
    return records;
}

QVector<SectorSpan> FingerPanel::sectors() const
{
    return activeSectors();
}

const QVector<SectorSpan> &FingerPanel::activeSectors() const
{
    // Selection indexes, drawing, currentSectors and the export captions all go through this
    // choice.
    return m_statSectorsMode ? m_statSectors : m_sectors;
}

void FingerPanel::setContours(const QVector<ContourPointPair> &points)
{
    // Each pair gives one point to each contour, so after this call both lists have equal length
    // with matching positions.
    m_innerContour.clear();
    m_outerContour.clear();
    m_innerContour.reserve(points.size());
    m_outerContour.reserve(points.size());
    for (const ContourPointPair &pair : points) {
        m_innerContour.append(pair.first);
        m_outerContour.append(pair.second);
    }
    update();
}

void FingerPanel::setStatSectorsMode(bool statistics)
{
    m_statSectorsMode = statistics;
    // Index -1 clears the selection and repaints; the old indexes belonged to the other list.
    addSelectedSector(-1);
}

QVector<QRgb> FingerPanel::colorTable() const
{
    switch (m_showImagePalette) {
    case ImagePaletteOriginal:
        return m_image.colorTable();
    case ImagePaletteOld:
        return m_oldPaletteImage.colorTable();
    case ImagePaletteNew:
        return m_newPaletteImage.colorTable();
    }
    // Reached only for a value outside the three modes.
    return {};
}

void FingerPanel::setSelectedSectors(const QVector<int> &sectors)
{
    m_selectedSectors = sectors;
    update();
}

void FingerPanel::addSelectedSector(int index)
{
    if (index == -1) {
        m_selectedSectors.clear();
        update();
        return;
    }
    // Duplicates are ignored, so the single removal in removeSelectedSector undoes one add.
    if (m_selectedSectors.contains(index))
        return;
    m_selectedSectors.append(index);
    update();
}

void FingerPanel::removeSelectedSector(int index)
{
    const int at = m_selectedSectors.indexOf(index);
    if (at < 0)
        return;
    m_selectedSectors.remove(at);
    update();
}

void FingerPanel::setWarningIcon(const QIcon &icon)
{
    m_warningIcon = icon;
    update();
}

void FingerPanel::setOkIcon(const QIcon &icon)
{
    m_okIcon = icon;
    update();
}

void FingerPanel::setEditButtonVisible(bool visible)
{
    m_editButton->setVisible(visible);
    placeEditButton();
}

bool FingerPanel::isEditButtonVisible() const
{
    // isHidden reflects the button's own show or hide request even while the panel itself is not
    // shown, unlike isVisible.
    return !m_editButton->isHidden();
}

void FingerPanel::setRemoveButtonVisible(bool visible)
{
    m_removeButton->setVisible(visible);
}

bool FingerPanel::isRemoveButtonVisible() const
{
    return !m_removeButton->isHidden();
}

void FingerPanel::setCloudIconVisible(bool visible, bool download)
{
    // The icon is swapped only when showing; hiding keeps the last one.
    if (visible)
        m_cloudCover->setIcon(
            IconCache::icon(QLatin1String(download ? downloadIconFile : uploadIconFile)));
    m_cloudCover->setVisible(visible);
    placeEditButton();
}

void FingerPanel::placeEditButton()
{
    if (m_editButton->isHidden())
        return;
    // Top-right corner, one pixel in from the right edge; resize and show call this again because
    // the spot depends on the width. A hidden button is left where it is.
    m_editButton->move(width() - m_editButton->width() - 1, 0);
}

void FingerPanel::setCompactFonts(bool compact)
{
    m_smallFont = fontForPixelSize(this, compact ? 6 : 10);
    m_nameFont = fontForPixelSize(this, compact ? 8 : 12);
    update();
}

void FingerPanel::assign(const FingerPanel *other)
{
    // A null or self assignment changes nothing.
    if (!other || other == this)
        return;
    m_warningIcon = other->m_warningIcon;
    m_okIcon = other->m_okIcon;
    m_panelState = other->m_panelState;
    m_noImageText = other->m_noImageText;
    m_noImageFile = other->m_noImageFile;
    m_selectedSectors = other->m_selectedSectors;
    m_showSectors = other->m_showSectors;
    m_showContours = other->m_showContours;
    m_showEllipse = other->m_showEllipse;
    m_showCenter = other->m_showCenter;
    m_imageCenter = other->m_imageCenter;
    m_showFingerName = other->m_showFingerName;
    m_overrideFingerName = other->m_overrideFingerName;
    m_noiseLevel = other->m_noiseLevel;
    m_finger = other->m_finger;
    m_showImagePalette = other->m_showImagePalette;
    m_image = other->m_image;
    m_oldPaletteImage = other->m_oldPaletteImage;
    m_newPaletteImage = other->m_newPaletteImage;
    // The dark copy matches the copied palette mode and pictures, so it stays valid here.
    m_darkCopy = other->m_darkCopy;
    m_ellipse->assign(other->m_ellipse.get());
    m_statSectorsMode = other->m_statSectorsMode;
    m_sectors = other->m_sectors;
    m_statSectors = other->m_statSectors;
    m_innerContour = other->m_innerContour;
    m_outerContour = other->m_outerContour;
    update();
}

void FingerPanel::saveSettings(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("showSectors"), m_showSectors);
    config->setValue(QStringLiteral("showContours"), m_showContours);
    config->setValue(QStringLiteral("showEllipse"), m_showEllipse);
    // The palette mode is stored as its integer value.
    config->setValue(QStringLiteral("showImagePalette"), int(m_showImagePalette));
    config->endGroup();
}

void FingerPanel::loadSettings(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    // These three flags are written directly, without their change signals or a repaint; only the
    // palette setter below signals and repaints, and only when the mode differs.
    m_showSectors = config->boolValue(QStringLiteral("showSectors"), true);
    m_showContours = config->boolValue(QStringLiteral("showContours"), false);
    m_showEllipse = config->boolValue(QStringLiteral("showEllipse"), false);
    // A missing key gives the old palette.
    const int palette = config->intValue(QStringLiteral("showImagePalette"), ImagePaletteOld);
    config->endGroup();
    setShowImagePalette(ImagePaletteOptions(palette));
}

void FingerPanel::editClicked()
{
    // Double-clicks come here too, so an edit is reported only while the edit button is shown.
    if (isEditButtonVisible())
        emit editButtonClicked(m_finger);
}

void FingerPanel::removeClicked()
{
    emit removeButtonClicked(m_finger);
}

void FingerPanel::mousePressEvent(QMouseEvent *event)
{
    // Other mouse buttons are ignored.
    if (event->button() == Qt::LeftButton)
        emit clicked(m_finger);
    else if (event->button() == Qt::RightButton)
        emit rightClicked(m_finger);
}

void FingerPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt delivers the first press of a double-click as a press event, so clicked is emitted twice;
    // the edit signal follows only while the edit button is shown.
    emit clicked(m_finger);
    editClicked();
}

void FingerPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeEditButton();
}

void FingerPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    placeEditButton();
}

const QImage &FingerPanel::shownPicture(bool dark)
{
    // The original camera image is shown unchanged in either theme.
    if (m_showImagePalette == ImagePaletteOriginal)
        return m_image;
    const QImage &palette =
        m_showImagePalette == ImagePaletteOld ? m_oldPaletteImage : m_newPaletteImage;
    if (!dark)
        return palette;
    // The dark copy is reset whenever the pictures or the palette mode change, so building it
    // lazily here stays in step; with no palette picture the null copy is returned.
    if (m_darkCopy.isNull() && !palette.isNull()) {
        // The palette pictures are drawn on white; on a dark surrounding their white becomes the
        // background, so white pixels turn transparent. Made once, not at every repaint.
        m_darkCopy = whiteReplaced(palette, Qt::transparent);
    }
    return m_darkCopy;
}

void FingerPanel::paint(QPainter *painter, const QRect &rect, bool dark)
{
    QRect area = rect;

    if (m_showFingerName) {
        painter->setFont(m_nameFont);
        // The strip is 1.4 font heights tall, e.g. 15 gives 21 pixels; with right and bottom
        // inclusive the strip covers exactly h rows and the picture area ends just above it.
        const int h = painter->fontMetrics().height() * 7 / 5;
        const QRect strip(QPoint(rect.left(), rect.bottom() - h + 1), rect.bottomRight());
        const bool rightHand = m_finger <= FingerType::FINGER_5R;
        painter->fillRect(strip, rightHand ? rightHandStrip : leftHandStrip);
        painter->setPen(Qt::white);
        const QString name = m_overrideFingerName.isNull() ? FingerType::fingerName(m_finger)
                                                           : m_overrideFingerName;
        drawFittedText(painter, strip, Qt::AlignCenter, name);
        area.setBottom(rect.bottom() - h);
    }

    if (m_image.isNull()) {
        painter->fillRect(area, dark ? Qt::black : Qt::white);
        if (!m_noImageFile.isNull()) {
            // A 5-pixel margin on each side: the width is (right - left + 1) - 10, so for left 0
            // and right 99 the placeholder spans x 5 to 94.
            SVGCache::paint(m_noImageFile, painter,
                            QRectF(area.left() + 5, area.top() + 5, area.right() - area.left() - 9,
                                   area.bottom() - area.top() - 9),
                            Qt::KeepAspectRatio);
        } else {
            // Without a placeholder file the no-image text is drawn, word-wrapped and fitted into
            // a 10-pixel inset.
            painter->setFont(m_nameFont);
            painter->setPen(dark ? noImageTextOnBlack : noImageTextColour);
            drawFittedText(painter, area.adjusted(10, 10, -10, -10),
                           Qt::AlignCenter | Qt::TextWordWrap, m_noImageText);
        }
        return;
    }

    painter->save();
    // The camera image always sits on black and the palette pictures follow the theme; the veil
    // and the number colour below follow this choice too.
    const bool darkBackground = dark || m_showImagePalette == ImagePaletteOriginal;
    painter->fillRect(area, darkBackground ? Qt::black : Qt::white);
    const QImage &picture = shownPicture(dark);

    // Scaled to fit the area with its aspect ratio kept, then centred: for an area from x 0 to 199
    // and a 100-wide picture the left edge is 99 - 50 = 49.
    const QSize scaled = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target((area.left() + area.right()) / 2 - scaled.width() / 2,
                       (area.top() + area.bottom()) / 2 - scaled.height() / 2, scaled.width(),
                       scaled.height());
    painter->setClipRect(area);
    painter->drawImage(target, picture);
    // toPanel maps image pixel coordinates onto the drawn picture; every overlay below is given in
    // image coordinates and goes through it.
    QTransform toPanel;
    toPanel.translate(target.left(), target.top());
    toPanel.scale(qreal(scaled.width()) / picture.width(), qreal(scaled.height()) / picture.height());
    // Twice the larger image side, so a ray from any centre inside the picture reaches past its
    // edge.
    const double rayLength = 2.0 * qMax(picture.width(), picture.height());

    // Antialiasing is turned on only for high-density devices.
    if (painter->device() && painter->device()->devicePixelRatioF() > 1.0)
        painter->setRenderHint(QPainter::Antialiasing);

    const Ellipse &e = *m_ellipse;
    const QVector<SectorSpan> &spans = activeSectors();
    if (!m_selectedSectors.isEmpty()) {
        // Everything but the selected sectors is veiled: the unselected sectors' triangles,
        // reaching well past the picture, are filled as one area.
        const QPoint centre(int(e.cx()), int(e.cy()));
        QPainterPath veil;
        // Winding fill makes overlapping triangles one solid area instead of leaving their
        // overlaps unfilled.
        veil.setFillRule(Qt::WindingFill);
        for (int i = 0; i < spans.size(); ++i) {
            if (m_selectedSectors.contains(i))
                continue;
            QPolygon triangle;
            // Sector angles are relative to the ellipse, so theta is added; the centre is
            // truncated to whole image pixels.
            triangle << centre
                     << polarPoint(centre.x(), centre.y(), spans[i].startAngle + e.theta(),
                                   rayLength)
                     << polarPoint(centre.x(), centre.y(), spans[i].endAngle + e.theta(),
                                   rayLength);
            veil.addPolygon(toPanel.map(triangle));
            veil.closeSubpath();
        }
        painter->setPen(Qt::NoPen);
        // Alpha 230 of 255 in the background colour leaves the veiled parts faintly visible.
        painter->setBrush(darkBackground ? QColor(0, 0, 0, 230) : QColor(255, 255, 255, 230));
        painter->drawPath(veil);
    }

    // Ellipse and sectors both need two positive axes; an ellipse without them shows neither.
    const bool hasAxes = e.axisA() > 0 && e.axisB() > 0;
    if (m_showEllipse && hasAxes) {
        painter->save();
        // Drawn in image coordinates around the ellipse centre and rotated by theta, so the blue
        // line runs along its first axis.
        painter->setTransform(toPanel, true);
        painter->translate(e.cx(), e.cy());
        painter->rotate(qRadiansToDegrees(e.theta()));
        QPen pen(QColor(0x00, 0xA1, 0x4B), 0.5);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRect(int(-e.axisA()), int(-e.axisB()), int(2 * e.axisA()),
                                   int(2 * e.axisB())));
        pen.setColor(QColor(0x00, 0x46, 0x93));
        painter->setPen(pen);
        painter->drawLine(QPointF(0, 0), QPointF(rayLength, 0));
        painter->restore();
    }

    if (m_showCenter) {
        painter->setPen(QPen(QColor(0x00, 0xA1, 0x4B), 0.5));
        painter->setBrush(Qt::NoBrush);
        // The cross spans the whole area, not only the picture; the circle has a 58-pixel radius
        // in image pixels, scaled separately on each axis.
        const QPointF c = toPanel.map(QPointF(m_imageCenter));
        painter->drawLine(QPointF(c.x(), area.top()), QPointF(c.x(), area.bottom()));
        painter->drawLine(QPointF(area.left(), c.y()), QPointF(area.right(), c.y()));
        painter->drawEllipse(c, 58 * toPanel.m11(), 58 * toPanel.m22());
    }

    // Both contours are drawn when the inner one has points.
    if (m_showContours && !m_innerContour.isEmpty()) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor(0x00, 0x46, 0x93), 1));
        painter->drawPolygon(toPanel.map(QPolygon(m_innerContour)), Qt::OddEvenFill);
        painter->drawPolygon(toPanel.map(QPolygon(m_outerContour)), Qt::OddEvenFill);
    }

    if (m_showSectors && hasAxes) {
        painter->setFont(m_smallFont);
        // sectorFrame puts the origin at the ellipse centre, truncated to whole pixels, and turns
        // by theta, so the stored sector angles are used as they are.
        QTransform sectorFrame = toPanel;
        sectorFrame.translate(int(e.cx()), int(e.cy()));
        sectorFrame.rotateRadians(e.theta());
        // The rays in red; the small numbers in a red that reads on the background round the
        // glow (lighter on black).
        const QColor red(0xD3, 0x11, 0x45);
        const QColor numbers =
            legibleColor(red, darkBackground ? Qt::black : Qt::white, smallTextContrast);
        painter->setPen(red);
        const QFontMetrics metrics = painter->fontMetrics();
        const int w0 = metrics.horizontalAdvance(QLatin1Char('0'));
        const int fh = metrics.height();
        const QPoint origin = sectorFrame.map(QPoint(0, 0));
        // Numbers are kept one digit width from the sides and one line height from the top and
        // bottom of the area.
        const QRect inset(QPoint(area.left() + w0, area.top() + fh),
                          QPoint(area.right() - w0, area.bottom() - fh));
        for (int i = 0; i < spans.size(); ++i) {
            const SectorSpan &span = spans[i];
            painter->drawLine(origin, sectorFrame.map(polarPoint(0, 0, span.startAngle, rayLength)));
            // The mid-angle uses the wrapped difference, so a sector from just under a full turn
            // to just past zero gets its number between its rays, not opposite them.
            const double mid =
                span.startAngle + wrapAngleDifference(span.startAngle, span.endAngle) * 0.5;
            const QPoint far = sectorFrame.map(polarPoint(0, 0, mid, rayLength));
            // The middle ray is followed inward from far outside; where it enters the inset
            // rectangle is where the number goes, near the edge of the area.
            const QPoint p = lineRectIntersection(QLine(far, origin), inset);
            // The inset area lies at least w0 from every edge, so (0, 0) only means that the
            // middle ray never reaches it (the ellipse centre lies outside): no number then.
            if (p.isNull())
                continue;
            painter->setPen(numbers);
            // The text is roughly centred on that point; numbers count from 1.
            painter->drawText(QPoint(p.x() - w0 / 2, p.y() + fh / 2), localeInteger(i + 1));
            painter->setPen(red);
        }
        // With the ellipse hidden, the axis line that the ellipse layer would draw is drawn here
        // instead.
        if (!m_showEllipse) {
            painter->setPen(QColor(0x00, 0x46, 0x93));
            painter->drawLine(origin, sectorFrame.map(QPoint(int(rayLength), 0)));
        }
    }

    // Only the warning and ok states carry an icon.
    const QIcon *stateIcon = m_panelState == Scanner::IMG_WARNING ? &m_warningIcon
        : m_panelState == Scanner::IMG_OK                         ? &m_okIcon
                                                                  : nullptr;
    if (stateIcon) {
        QRect iconRect(QPoint(), m_stateIconSize);
        // Bottom-right corner of the picture area, 2 pixels in.
        iconRect.moveBottomRight(QPoint(area.right() - 2, area.bottom() - 2));
        stateIcon->paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal);
    }

    // Pairs with the save made after the no-image return, undoing the clip, render hint, pen and
    // brush of the picture layers.
    painter->restore();
}

void FingerPanel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    drawFrame(&painter);
    // The theme is read again at each repaint.
    const bool dark = ThemeManager::instance()->isDark();
    const QRect contents = contentsRect();
    paint(&painter, contents, dark);

    painter.setBrush(Qt::NoBrush);
    // Half-pixel offsets put the 1-pixel pen exactly on the outermost row and column of pixels.
    const QRectF outer(contents.x() + 0.5, contents.y() + 0.5, contents.width() - 1,
                       contents.height() - 1);
    if (m_active) {
        // An active panel gets a 2-pixel ring: red on a black background, black on white.
        painter.setPen(dark || m_showImagePalette == ImagePaletteOriginal ? m_redPen : m_blackPen);
        painter.drawRect(outer);
        painter.drawRect(QRectF(contents.x() + 1.5, contents.y() + 1.5, contents.width() - 3,
                                contents.height() - 3));
    } else {
        // An inactive panel gets a single grey ring, light in the light theme and darker in the
        // dark one.
        painter.setPen(framePen(dark ? QColor(0x55, 0x55, 0x55) : QColor(0xE7, 0xE7, 0xE7)));
        painter.drawRect(outer);
    }
}

QPixmap FingerPanel::renderPixmap(bool captions)
{
    if (m_image.isNull())
        return QPixmap();
    // Statistics sectors are exported without captions.
    if (m_statSectorsMode)
        captions = false;

    // A pixmap at image size only gives a painter for measuring the font; it is replaced below
    // once the final height is known.
    QPixmap pixmap(m_image.size());
    int fh = 0;
    {
        QPainter measure(&pixmap);
        measure.setFont(m_nameFont);
        fh = measure.fontMetrics().height();
    }
    const QVector<SectorSpan> &spans = activeSectors();
    const int nameHeight = m_showFingerName ? fh * 7 / 5 : 0;
    // One caption line per sector, e.g. 8 sectors at a font height of 15 add 120 pixels.
    const int captionHeight = captions ? fh * spans.size() : 0;
    const int imageHeight = m_image.height();
    pixmap = QPixmap(m_image.width(), imageHeight + nameHeight + captionHeight);
    pixmap.fill(Qt::white);

    QPainter painter(&pixmap);
    // Painted for a light surrounding; the captions get the space below the image and the name
    // strip.
    paint(&painter, QRect(0, 0, pixmap.width(), imageHeight + nameHeight), false);
    if (captions) {
        painter.setFont(m_nameFont);
        painter.setPen(QColor(0x55, 0x55, 0x55));
        const QFontMetrics metrics = painter.fontMetrics();
        for (int i = 0; i < spans.size(); ++i) {
            // Each caption reads "1. name" and is cut with an ellipsis to the pixmap width.
            const QString line = QStringLiteral("%1. %2").arg(i + 1).arg(spans[i].name);
            painter.drawText(QRect(0, imageHeight + nameHeight + i * fh, pixmap.width(), fh), 0,
                             metrics.elidedText(line, Qt::ElideRight, pixmap.width()));
        }
    }
    return pixmap;
}

bool FingerPanel::saveImage(const QString &fileName, bool captions, QString *error)
{
    // Without an image the picture is null, which the writer refuses with its reason.
    return writePictureFile(renderPixmap(captions), fileName, "PNG", -1, error);
}
