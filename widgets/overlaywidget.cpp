/*
 * Paints a translucent fill, a centred icon and wrapped text over the whole of its parent. An
 * event filter on the parent keeps the overlay at the parent's size and above its children. The
 * constructor installs that filter, and event() moves it when the overlay changes parents.
 * eventFilter resizes the overlay with the parent and raises it over any child added later. Each
 * setter ignores an unchanged value, emits its change signal and repaints. covers compares
 * positions in the parent's child list to tell whether a widget lies below the overlay.
 */
#include "widgets/overlaywidget.h"

#include "core/imageutils.h"

#include <QChildEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

OverlayWidget::OverlayWidget(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Clicks pass through to the widgets below until setClickable(true) clears this attribute.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        parent->installEventFilter(this);
        // This matches the parent's size at once; later resizes arrive through the filter.
        resize(parent->size());
    }
    // This puts the overlay above the siblings that exist now. Children added later are handled by
    // the ChildAdded case in the filter.
    raise();
}

void OverlayWidget::setIcon(const QIcon &icon)
{
    m_icon = icon;
    update();
}

void OverlayWidget::setIconSize(const QSize &size)
{
    if (m_iconSize == size)
        return;
    m_iconSize = size;
    emit iconSizeChanged(size);
    update();
}

void OverlayWidget::setBgColor(const QColor &color)
{
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    emit bgColorChanged(color);
    update();
}

void OverlayWidget::setAlpha(int alpha)
{
    if (m_alpha == alpha)
        return;
    m_alpha = alpha;
    emit alphaChanged(alpha);
    update();
}

void OverlayWidget::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged(text);
    update();
}

void OverlayWidget::setTextColor(const QColor &color)
{
    if (m_textColor == color)
        return;
    m_textColor = color;
    emit textColorChanged(color);
    update();
}

void OverlayWidget::setClickable(bool clickable)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

bool OverlayWidget::covers(const QWidget *widget) const
{
    const QWidget *area = parentWidget();
    if (!widget || !area || widget == area || !isVisible() || !area->isAncestorOf(widget))
        return false;
    const QWidget *child = widget;
    // Climbs to the direct child of the parent that holds the widget, because only direct children
    // share the overlay's stacking list.
    while (child->parentWidget() != area)
        child = child->parentWidget();
    // A parent's children are kept in their stacking order, the topmost last.
    const QObjectList &stack = area->children();
    // The widget is covered when its branch comes earlier in the list, which means it lies lower
    // in the stack.
    return stack.indexOf(const_cast<QWidget *>(child))
        < stack.indexOf(const_cast<OverlayWidget *>(this));
}

void OverlayWidget::setVisible(bool visible)
{
    // Each show resets the position to the parent's origin and the size to the parent's full area.
    if (visible && parentWidget())
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    QWidget::setVisible(visible);
}

bool OverlayWidget::event(QEvent *event)
{
    // The filter moves with the overlay when it changes parents.
    if (event->type() == QEvent::ParentAboutToChange) {
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
    } else if (event->type() == QEvent::ParentChange) {
        if (parentWidget()) {
            parentWidget()->installEventFilter(this);
            // Without this raise, the new parent's existing children would stack above the
            // overlay.
            raise();
        }
    }
    return QWidget::event(event);
}

bool OverlayWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            resize(parentWidget()->size());
        else if (event->type() == QEvent::ChildAdded
                 && static_cast<QChildEvent *>(event)->child() != this)
            raise();
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayWidget::mousePressEvent(QMouseEvent *event)
{
    // The press is accepted so it stops here; the overlay gets it only while clickable.
    event->accept();
    emit clicked();
}

void OverlayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor fill = QColor(m_bgColor.red(), m_bgColor.green(), m_bgColor.blue(), m_alpha);
    // An alpha outside 0..255 skips the fill, although the colour is still built from it.
    if (m_alpha >= 0 && m_alpha <= 255)
        painter.fillRect(rect(), fill);

    QRect textRect = rect();
    if (!m_icon.isNull()) {
        // The icon is drawn 64 alpha steps more opaque than the fill, capped at full opacity:
        // alpha 96 gives 160/255.
        painter.setOpacity(qMin(m_alpha + 64, 255) / 255.0);
        const QPixmap pixmap = m_icon.pixmap(m_iconSize, QIcon::Normal, QIcon::Off);
        const QSize size = pixmap.size() / pixmap.devicePixelRatio();
        const int x = (width() - size.width()) / 2;
        const int y = (height() - size.height()) / 2;
        painter.drawPixmap(x, y, pixmap);
        // The text is centred in the area from the icon's top edge down, so it sits below the
        // icon's centre.
        textRect.setTop(y);
    }
    if (!m_text.isEmpty()) {
        // The text is read on the cover as it lies over the window: it is drawn opaque, in its
        // colour moved as far from that ground as a text needs (white on a white cover, as an
        // error over a loading view, could not be read at all).
        QColor ground = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                       : palette().color(QPalette::Window);
        if (m_alpha >= 0 && m_alpha <= 255) {
            const auto over = [this](int cover, int under) {
                // Blends one channel of the cover over the ground, with rounding. Cover 0, ground
                // 255 and alpha 96 give (0 + 255·159 + 127) / 255 = 159.
                return (cover * m_alpha + under * (255 - m_alpha) + 127) / 255;
            };
            ground = QColor(over(m_bgColor.red(), ground.red()),
                            over(m_bgColor.green(), ground.green()),
                            over(m_bgColor.blue(), ground.blue()));
        }
        // The icon's lowered opacity would otherwise carry over to the text.
        painter.setOpacity(1.0);
        painter.setPen(legibleColor(m_textColor, ground));
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, m_text);
    }
}
