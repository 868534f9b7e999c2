/*
 * Draws an SVG picture scaled to fit, a column of note boxes along the right edge with leader
 * lines into the picture, and annotation items on top, all through render, which serves both
 * paintEvent and toPixmap. The picture pixmap and the note boxes are kept between renders and
 * remade when the area, the device ratio or the notes change. Clicks pick a note first, then the
 * first selectable item containing the point.
 */
#include "widgets/imagenoteswidget.h"

#include "core/imageutils.h"
#include "core/ui/thememanager.h"
#include "widgets/guihelpers.h"
#include "widgets/imagenoteitem.h"
#include "widgets/svgcache.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

ImageNotesWidget::ImageNotesWidget(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setMouseTracking(true);
    updateColors();
}

ImageNotesWidget::~ImageNotesWidget() = default;

void ImageNotesWidget::setMargin(int margin)
{
    if (m_margin == margin)
        return;
    m_margin = margin;
    emit marginChanged(margin);
    update();
}

void ImageNotesWidget::setImageFile(const QString &file)
{
    m_imageFile = file;
    // The kept pixmap is dropped so that the next render loads the new file; no repaint is asked
    // for here.
    m_picture = QPixmap();
}

void ImageNotesWidget::addNote(const QString &text, const QColor &fillColor,
                               const QColor &markerColor, const QPointF &anchor)
{
    m_notes.append(ImageNote { text, fillColor, markerColor, anchor, false, QRect() });
    // The boxes are laid out again, also when the size has not changed since the last paint.
    m_layoutRect = QRect();
}

void ImageNotesWidget::clearNotes()
{
    m_notes.clear();
    m_layoutRect = QRect();
    update();
}

void ImageNotesWidget::setSelectedNote(int index)
{
    // An index outside the list, such as -1, leaves no note selected.
    for (int i = 0; i < m_notes.size(); ++i)
        m_notes[i].selected = i == index;
    update();
}

int ImageNotesWidget::selectedNoteIndex() const
{
    for (int i = 0; i < m_notes.size(); ++i)
        if (m_notes.at(i).selected)
            return i;
    return -1;
}

void ImageNotesWidget::addItem(ImageNoteItem *item)
{
    m_items.append(item);
}

void ImageNotesWidget::setItemColor(int uid, bool pen, bool selected, const QColor &color)
{
    // Only the first item with the uid is changed, and the pen and selected flags choose one of
    // its four colours; an unknown uid changes and repaints nothing.
    for (ImageNoteItem *item : qAsConst(m_items)) {
        if (item->uid() != uid)
            continue;
        if (pen && selected)
            item->setSelectedPenColor(color);
        else if (selected)
            item->setSelectedBrushColor(color);
        else if (pen)
            item->setPenColor(color);
        else
            item->setBrushColor(color);
        update();
        return;
    }
}

void ImageNotesWidget::setSelectedItem(int uid)
{
    // Items that are not selectable keep their selection; itemSelected is emitted even when the
    // uid matches no item or nothing changed.
    for (ImageNoteItem *item : qAsConst(m_items))
        if (item->selectable())
            item->setSelected(item->uid() == uid);
    emit itemSelected(uid);
    update();
}

int ImageNotesWidget::selectedItemUid() const
{
    for (const ImageNoteItem *item : m_items)
        if (item->selected())
            return item->uid();
    return -1;
}

void ImageNotesWidget::updateColors()
{
    const QPalette &p = palette();
    const auto take = [this](QColor &member, const QColor &value,
                             void (ImageNotesWidget::*signal)(const QColor &)) {
        if (member == value)
            return;
        member = value;
        emit(this->*signal)(value);
    };
    take(m_bgColor, p.color(QPalette::Window), &ImageNotesWidget::bgColorChanged);
    take(m_textColor, p.color(QPalette::WindowText), &ImageNotesWidget::textColorChanged);
    take(m_selectColor, p.color(QPalette::Highlight), &ImageNotesWidget::selectColorChanged);
    take(m_selectTextColor, p.color(QPalette::HighlightedText),
         &ImageNotesWidget::selectTextColorChanged);
}

// Splits the inner height into one equal slot per note and centres a box in each slot; every box
// is as wide as the widest text plus 10 pixels and ends at the inner right edge. It is called only
// when notes exist, since n is a divisor. Example: height 600, three notes, font height 16: slot
// 200, box height 20, second box top at inner.top() + 200 + 90.
void ImageNotesWidget::layoutNotes(const QRect &inner, const QFontMetrics &metrics)
{
    const int n = m_notes.size();
    const double slot = inner.height() / double(n);
    int w = 0;
    for (const ImageNote &note : qAsConst(m_notes))
        w = qMax(w, metrics.horizontalAdvance(note.text));
    const int h = qMin(metrics.height() + 4, int(slot));
    for (int i = 0; i < n; ++i) {
        const int top = int(inner.top() + i * slot + (slot - h) * 0.5);
        m_notes[i].rect = QRect(QPoint(inner.right() - w - 9, top),
                                QPoint(inner.right(), top + h - 1));
    }
}

void ImageNotesWidget::render(QPainter *painter, const QRect &rect)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(fontForPixelSize(this, font().pointSize()));
    painter->fillRect(rect, m_bgColor);
    const QRect inner = rect.adjusted(m_margin, m_margin, -m_margin, -m_margin);

    // Laid out again only for another inner rectangle, or after addNote or clearNotes reset
    // m_layoutRect.
    if (!m_notes.isEmpty() && inner != m_layoutRect) {
        m_layoutRect = inner;
        layoutNotes(inner, painter->fontMetrics());
    }
    QRect area = inner;
    // All boxes share one left edge, so the picture area ends one margin before it.
    if (!m_notes.isEmpty())
        area.setRight(m_notes.first().rect.left() - m_margin);

    const qreal ratio = painter->device()->devicePixelRatioF();
    QRect picture = area;
    if (area.left() <= area.right() && area.top() <= area.bottom()) {
        // Made again for another area, and for another device ratio (an export at ratio 3 after
        // painting on screen), so that picture and annotations share one scale. The area it was
        // made for is kept: the picture keeps its proportions, so that its own height may be
        // less than the area's.
        if (m_picture.isNull() || m_pictureArea != area.size()
            || !qFuzzyCompare(m_picture.devicePixelRatio(), ratio)) {
            m_picture = SVGCache::pixmap(m_imageFile,
                                         QSize(int(area.width() * ratio), int(area.height() * ratio)),
                                         Qt::KeepAspectRatio);
            m_picture.setDevicePixelRatio(ratio);
            m_pictureArea = area.size();
        }
        painter->drawPixmap(area.topLeft(), m_picture);
        // picture takes the pixmap's size in device pixels, which the anchors below and the items
        // divide by ratio.
        picture = QRect(area.topLeft(), m_picture.size());
    }

    const QColor windowText = palette().color(QPalette::WindowText);
    for (const ImageNote &note : qAsConst(m_notes)) {
        painter->setPen(note.markerColor);
        painter->setBrush(note.markerColor);
        if (!note.anchor.isNull()) {
            const QPoint point(picture.left() + int(note.anchor.x() * picture.width() / ratio),
                               picture.top() + int(note.anchor.y() * picture.height() / ratio));
            // The leader runs from the picture point to the middle of the box's left edge, and a 4
            // x 4 dot marks the point.
            painter->drawLine(point,
                              QPoint(note.rect.left(), (note.rect.top() + note.rect.bottom()) / 2));
            painter->drawEllipse(QRect(QPoint(point.x() - 2, point.y() - 2),
                                       QPoint(point.x() + 1, point.y() + 1)));
        }
        // A selected box keeps the marker colour as its outline and takes the selection colours;
        // other boxes are outlined in the window text colour.
        if (note.selected) {
            painter->setBrush(m_selectColor);
            painter->drawRoundedRect(note.rect, 5, 5, Qt::AbsoluteSize);
            painter->setPen(m_selectTextColor);
        } else {
            painter->setBrush(note.fillColor);
            painter->setPen(windowText);
            painter->drawRoundedRect(note.rect, 5, 5, Qt::AbsoluteSize);
        }
        painter->drawText(note.rect, Qt::AlignCenter, note.text);
    }

    // Items are laid out on every render, so they follow the current picture rectangle, and are
    // drawn last, over picture and notes.
    for (ImageNoteItem *item : qAsConst(m_items)) {
        item->layout(picture, ratio, painter);
        item->paint(painter);
    }
}

QPixmap ImageNotesWidget::toPixmap(int width, int height, qreal ratio)
{
    // A negative width or height replaces both with 650 x 900.
    if (width < 0 || height < 0) {
        width = defaultWidth;
        height = defaultHeight;
    }
    // The chart's colours are the theme's even where it lies hidden (a tab not shown, whose
    // picture a summary card or a report shows).
    ThemeManager::instance()->ensureStyled(this);
    QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    render(&painter, QRect(0, 0, width, height));
    return pixmap;
}

bool ImageNotesWidget::savePicture(const QString &fileName, int width, int height, QString *error)
{
    // Always rendered at ratio 1 and handed to writePictureFile as PNG.
    return writePictureFile(toPixmap(width, height, 1.0), fileName, "PNG", -1, error);
}

bool ImageNotesWidget::event(QEvent *event)
{
    // The event is consumed here, so QWidget::event, and with it changeEvent, does not see palette
    // changes.
    if (event->type() == QEvent::PaletteChange) {
        updateColors();
        update();
        return true;
    }
    return QWidget::event(event);
}

void ImageNotesWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // The style's background shows only outside contentsRect, since render fills that rectangle
    // with the background colour.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    render(&painter, contentsRect());
}

void ImageNotesWidget::mousePressEvent(QMouseEvent *event)
{
    // Accepted whatever is hit, so the press does not reach the parent. A note click only emits
    // clickedOnNote without selecting the note, and a click on nothing changes no selection.
    event->accept();
    const QPoint pos = event->pos();
    for (int i = 0; i < m_notes.size(); ++i) {
        if (m_notes.at(i).rect.contains(pos)) {
            emit clickedOnNote(i);
            return;
        }
    }
    for (ImageNoteItem *item : qAsConst(m_items)) {
        // Items are tried in the order they were added, and the first selectable hit wins.
        if (item->selectable() && item->contains(pos)) {
            setSelectedItem(item->uid());
            return;
        }
    }
}
