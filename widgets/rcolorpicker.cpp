#include "widgets/rcolorpicker.h"

#include "core/imageutils.h"
#include "widgets/rcolorpickerpopup.h"
#include "widgets/guihelpers.h"

#include <QMouseEvent>

RColorPicker::RColorPicker(QWidget *parent) : QToolButton(parent)
{
    m_popup = new RColorPickerPopup(this);
    connect(m_popup, &RColorPickerPopup::selected, this, &RColorPicker::onPopupSelected);
    setMinimumWidth(80);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setColor(Qt::black);
    setText(tr("Select..."));
}

void RColorPicker::setColor(const QColor &color)
{
    m_color = color;
    setIcon(colorSwatchIcon(color, 16));
}

void RColorPicker::onPopupSelected(const QColor &color)
{
    setColor(color);
    emit colorChanged(color);
}

void RColorPicker::setColorList(const QVector<QColor> &colors)
{
    m_popup->setColors(colors);
}

void RColorPicker::setMoreButtonVisible(bool show)
{
    m_popup->setShowMore(show);
}

void RColorPicker::mouseReleaseEvent(QMouseEvent *event)
{
    m_popup->setWindowFlags(Qt::Popup);
    m_popup->adjustSize();
    // Below the button, or above it where the screen ends first; never past the screen's sides.
    QPoint at = mapToGlobal(rect().bottomLeft());
    const QSize size = m_popup->size();
    const QRect screen = availableScreenGeometry(this);
    if (!screen.isNull()) {
        if (at.y() + size.height() > screen.bottom() + 1)
            at.setY(mapToGlobal(rect().topLeft()).y() - size.height());
        at.setX(qBound(screen.left(), at.x(), screen.right() + 1 - size.width()));
        at.setY(qMax(at.y(), screen.top()));
    }
    m_popup->move(at);
    m_popup->show();
    // The base class's release handling does not run (no clicked signal), so the pressed look
    // is dropped here.
    setDown(false);
    event->accept();
}
