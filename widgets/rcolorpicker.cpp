#include "widgets/rcolorpicker.h"

#include "core/imageutils.h"
#include "widgets/rcolorpickerpopup.h"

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
    m_popup->move(mapToGlobal(rect().bottomLeft()));
    m_popup->setWindowFlags(Qt::Popup);
    m_popup->show();
    // The base class's release handling does not run (no clicked signal), so the pressed look
    // is dropped here.
    setDown(false);
    event->accept();
}
