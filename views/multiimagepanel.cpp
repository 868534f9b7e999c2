/*
 * A panel that keeps parallel lists of pictures, captions, sub-captions and cached scaled copies,
 * all addressed by one index, with a current index that addImage, setImage and setCurrentIndex
 * choose. paintContents is the single drawing path: it draws the screen, renderPixmap and the
 * magnifier's enlargement, placing the captions first and fitting the picture into the space left.
 * Each property setter emits its signal and repaints only when the value changes. On a mouse press
 * the magnifier gets a pre-rendered enlargement; the lens follows the mouse while the button is
 * held and is hidden on release.
 */
#include "views/multiimagepanel.h"

#include "core/imageutils.h"
#include "widgets/guihelpers.h"
#include "widgets/lenswidget.h"

#include <QMouseEvent>
#include <QPainter>

MultiImagePanel::MultiImagePanel(QWidget *parent)
    : QFrame(parent)
    , m_font(fontForPixelSize(this, 12))
    , m_lens(std::make_unique<LensWidget>())
{
    setFrameShape(QFrame::NoFrame);
    // The lens gets the same factor that the press handler uses to render its enlargement.
    m_lens->setZoom(m_magnification);
    m_lens->setSourceWidget(this);
}

MultiImagePanel::~MultiImagePanel() = default;

void MultiImagePanel::setBgColor(const QColor &color)
{
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    emit bgColorChanged();
    update();
}

void MultiImagePanel::setTextColor(const QColor &color)
{
    if (m_textColor == color)
        return;
    m_textColor = color;
    emit textColorChanged();
    update();
}

void MultiImagePanel::setTransformMode(Qt::TransformationMode mode)
{
    if (m_transformMode == mode)
        return;
    m_transformMode = mode;
    emit transformModeChanged();
    update();
}

void MultiImagePanel::setMargins(const QMargins &margins)
{
    if (m_margins == margins)
        return;
    m_margins = margins;
    emit marginsChanged();
    update();
}

void MultiImagePanel::addImage(const QPixmap &pixmap, const QString &caption,
                               const QString &subCaption)
{
    m_pixmaps.append(pixmap);
    // All four lists grow together so that one index stays valid across them; the empty copy is
    // filled at the first paint.
    m_scaledPixmaps.append(QPixmap());
    m_captions.append(caption);
    m_subCaptions.append(subCaption);
    m_currentIndex = m_pixmaps.size() - 1;
    update();
}

void MultiImagePanel::setImage(int index, const QPixmap &pixmap, const QString &caption,
                               const QString &subCaption)
{
    if (index < 0 || index >= m_pixmaps.size()) {
        addImage(pixmap, caption, subCaption);
        return;
    }
    m_pixmaps[index] = pixmap;
    // The cache is checked by size alone, so it has to be emptied here or a same-sized replacement
    // would show the old picture.
    m_scaledPixmaps[index] = QPixmap();
    m_captions[index] = caption;
    m_subCaptions[index] = subCaption;
    m_currentIndex = index;
    update();
}

void MultiImagePanel::clear()
{
    m_currentIndex = -1;
    m_pixmaps.clear();
    m_scaledPixmaps.clear();
    m_captions.clear();
    m_subCaptions.clear();
    update();
}

void MultiImagePanel::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_pixmaps.size())
        return;
    m_currentIndex = index;
    update();
}

QPixmap MultiImagePanel::pixmap(int index) const
{
    return index >= 0 && index < m_pixmaps.size() ? m_pixmaps.at(index) : QPixmap();
}

QPixmap MultiImagePanel::currentPixmap() const
{
    return pixmap(m_currentIndex);
}

QPixmap MultiImagePanel::scaledPixmap(int index) const
{
    return index >= 0 && index < m_scaledPixmaps.size() ? m_scaledPixmaps.at(index) : QPixmap();
}

QString MultiImagePanel::caption(int index) const
{
    // QStringList::value returns an empty string for an index outside the list.
    return m_captions.value(index);
}

QString MultiImagePanel::subCaption(int index) const
{
    return m_subCaptions.value(index);
}

void MultiImagePanel::setSubCaption(const QString &text, int index)
{
    if (index < 0 || index >= m_subCaptions.size())
        return;
    m_subCaptions[index] = text;
    update();
}

void MultiImagePanel::setNoImageText(const QString &text)
{
    if (m_noImageText == text)
        return;
    m_noImageText = text;
    update();
}

void MultiImagePanel::setFontSize(int pixels)
{
    m_font = fontForPixelSize(this, pixels);
    update();
}

void MultiImagePanel::setWordWrap(bool wrap)
{
    if (m_wordWrap == wrap)
        return;
    m_wordWrap = wrap;
    update();
}

void MultiImagePanel::setHoverEnabled(bool enabled)
{
    // Mouse tracking follows the setting; while it is off, mousePressEvent does nothing.
    m_magnifierEnabled = enabled;
    setMouseTracking(enabled);
}

void MultiImagePanel::assign(const MultiImagePanel *other)
{
    // A null panel, or the panel itself, changes nothing.
    if (!other || other == this)
        return;
    m_margins = other->m_margins;
    m_wordWrap = other->m_wordWrap;
    m_captions = other->m_captions;
    m_subCaptions = other->m_subCaptions;
    m_pixmaps = other->m_pixmaps;
    // The cached copies come along and are reused whenever they still fit the size being painted;
    // the lens and its shown state stay this panel's own.
    m_scaledPixmaps = other->m_scaledPixmaps;
    m_transformMode = other->m_transformMode;
    m_bgColor = other->m_bgColor;
    m_textColor = other->m_textColor;
    m_currentIndex = other->m_currentIndex;
    m_font = other->m_font;
    m_noImageText = other->m_noImageText;
    m_magnifierEnabled = other->m_magnifierEnabled;
    update();
}

bool MultiImagePanel::hasCurrent() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_pixmaps.size();
}

void MultiImagePanel::paintContents(QPainter *painter, const QRect &rect, const QColor &under)
{
    painter->fillRect(rect, m_bgColor);
    QRect inner = rect.marginsRemoved(m_margins);
    painter->setFont(m_font);
    // The captions' blue on white falls short of a text's contrast: it is darkened there, and
    // moved as far as any other ground needs.
    const int alpha = m_bgColor.alpha();
    const auto over = [alpha](int colour, int ground) {
        // Per-channel over-compositing with rounding: a background of 200 at alpha 128 over a
        // ground of 100 gives (25600 + 12700 + 127) / 255 = 150.
        return (colour * alpha + ground * (255 - alpha) + 127) / 255;
    };
    const QColor seen(over(m_bgColor.red(), under.red()), over(m_bgColor.green(), under.green()),
                      over(m_bgColor.blue(), under.blue()));
    // legibleColor gets the blended colour, because that is what the text actually lies on.
    painter->setPen(legibleColor(m_textColor, seen));
    const int wrap = m_wordWrap ? int(Qt::TextWordWrap) : 0;

    if (!hasCurrent()) {
        if (!m_noImageText.isEmpty())
            painter->drawText(inner, int(Qt::AlignCenter) | wrap, m_noImageText);
        return;
    }

    const QString &caption = m_captions.at(m_currentIndex);
    if (!caption.isEmpty()) {
        QRect bounds;
        painter->drawText(inner, int(Qt::AlignTop | Qt::AlignHCenter) | wrap, caption, &bounds);
        // The picture starts 10 pixels below the caption's drawn height, which can cover several
        // lines when wrapping is on.
        inner.setTop(inner.top() + bounds.height() + 10);
    }
    const QString &subCaption = m_subCaptions.at(m_currentIndex);
    if (!subCaption.isEmpty()) {
        QRect bounds;
        painter->drawText(inner, int(Qt::AlignBottom | Qt::AlignHCenter) | wrap, subCaption,
                          &bounds);
        inner.setBottom(inner.bottom() - bounds.height() - 10);
    }

    const QPixmap &picture = m_pixmaps.at(m_currentIndex);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The target is in device pixels: an inner area of 300x200 at ratio 2 asks for a copy of up to
    // 600x400.
    const QSize target(qRound(inner.width() * ratio), qRound(inner.height() * ratio));
    // A null picture, or an area that the captions have shrunk to nothing, leaves only the
    // captions drawn.
    if (picture.isNull() || target.isEmpty())
        return;
    QPixmap &copy = m_scaledPixmaps[m_currentIndex];
    // The copy is rescaled only when its size differs from the fitted size, as after a resize: for
    // example, 1000x500 into 600x400 fits as 600x300.
    if (copy.size() != picture.size().scaled(target, Qt::KeepAspectRatio)) {
        copy = picture.scaled(target, Qt::KeepAspectRatio, m_transformMode);
        copy.setDevicePixelRatio(ratio);
    } else if (copy.devicePixelRatioF() != ratio) {
        // The same pixels serve a device of another ratio; only their logical size changes.
        copy.setDevicePixelRatio(ratio);
    }
    const int centreX = (inner.left() + inner.right()) / 2;
    const int centreY = (inner.top() + inner.bottom()) / 2;
    const qreal copyRatio = copy.devicePixelRatioF();
    // Dividing by the copy's ratio gives its logical size, so a 600x300 copy at ratio 2 is centred
    // as 300x150.
    painter->drawPixmap(centreX - int(copy.width() / copyRatio) / 2,
                        centreY - int(copy.height() / copyRatio) / 2, copy);
}

void MultiImagePanel::paintEvent(QPaintEvent *event)
{
    // The frame is painted first, then the content inside contentsRect over the window colour.
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintContents(&painter, contentsRect(), palette().color(QPalette::Window));
}

QPixmap MultiImagePanel::renderPixmap(int width, int height, qreal devicePixelRatio)
{
    QPixmap pixmap(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio));
    // White fill and the default white under colour make a translucent background blend the same
    // way it does in paintContents.
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    paintContents(&painter, QRect(0, 0, width, height));
    return pixmap;
}

void MultiImagePanel::mousePressEvent(QMouseEvent *event)
{
    if (!m_magnifierEnabled)
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize size = contentsRect().size();
    // With the default factor of 3, a 200x150 content area becomes 600x450 logical pixels, times
    // the screen ratio in device pixels.
    const int width = size.width() * m_magnification;
    const int height = size.height() * m_magnification;
    QPixmap enlarged(qRound(width * ratio), qRound(height * ratio));
    enlarged.fill(palette().color(QPalette::Window));
    // Tagged with magnification times ratio, the pixmap reads as the content's own size, so
    // paintContents lays it out 1:1 while each logical pixel gets the magnification in detail.
    enlarged.setDevicePixelRatio(m_magnification * ratio);
    {
        QPainter painter(&enlarged);
        paintContents(&painter, QRect(QPoint(0, 0), size), palette().color(QPalette::Window));
    }
    // Read at the panel's own ratio, the picture is the panel enlarged by the magnification.
    enlarged.setDevicePixelRatio(ratio);
    m_lens->resize(199, 199);
    m_lens->setPixmap(enlarged);
    m_lens->show();
    m_lens->setCenter(qRound(event->localPos().x()), qRound(event->localPos().y()));
    // The flag lets later moves follow the mouse and lets the release hide the lens; without a
    // press, moves and releases leave the lens alone.
    m_magnifierShown = true;
    event->accept();
}

void MultiImagePanel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_magnifierShown)
        m_lens->setCenter(qRound(event->localPos().x()), qRound(event->localPos().y()));
    event->accept();
}

void MultiImagePanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_magnifierShown) {
        m_magnifierShown = false;
        m_lens->hide();
        m_lens->setPixmap(QPixmap());
    }
    event->accept();
}
