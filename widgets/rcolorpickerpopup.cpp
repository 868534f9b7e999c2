/*
 * A popup grid of colour swatches, 16 to a row, whose size follows the number of colours and
 * whether the "More..." button is shown. Each paint records where every swatch and the "More..."
 * button were drawn, and mouse presses are hit-tested against those records, so a press can only
 * pick what the last paint placed. Mouse moves and leaving trigger a repaint, so the swatch under
 * the cursor gets a highlight frame. Picking a swatch, or a valid colour from the chooser dialog,
 * stores it, emits selected and closes the popup.
 */
#include "widgets/rcolorpickerpopup.h"

#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace {
// Swatches sit on a 16 px pitch, 13 px squares, so 3 px separate neighbours.
constexpr int columns = 16;
constexpr int step = 16;
constexpr int swatchSide = 13;
} // namespace

RColorPickerPopup::RColorPickerPopup(QWidget *parent)
    : QWidget(parent, Qt::Popup), m_colors(standardColors())
{
    setMouseTracking(true);
    updateSize();
}

QVector<QColor> RColorPickerPopup::standardColors()
{
    QVector<QColor> colors;
    // Six levels per channel give 6 × 6 × 6 = 216 colours, with red varying fastest, then blue,
    // then green.
    const int levels[] = { 0, 51, 102, 153, 204, 255 };
    for (int g : levels)
        for (int b : levels)
            for (int r : levels)
                colors.append(QColor(r, g, b));
    // The grey ramp fills the list up to 256: 256 − 216 = 40 greys, v = i × 256 / 40, so 0, 6, 12,
    // … 249.
    const int greys = 256 - colors.size();
    for (int i = 0; i < greys; ++i) {
        const int v = i * 256 / greys;
        colors.append(QColor(v, v, v));
    }
    return colors;
}

void RColorPickerPopup::setColors(const QVector<QColor> &colors)
{
    m_colors = colors;
    updateSize();
}

void RColorPickerPopup::setShowMore(bool show)
{
    m_showMore = show;
    updateSize();
}

void RColorPickerPopup::updateSize()
{
    // Rows are rounded up: 256 colours give 16 rows, so the height is 16 × 16 + 54 = 310 with
    // "More..." and 265 without.
    const int rows = (m_colors.size() + columns - 1) / columns;
    resize(267, rows * step + (m_showMore ? 54 : 9));
}

bool RColorPickerPopup::event(QEvent *event)
{
    // The base class handles the event first; repaint() then redraws at once so the hover frame
    // follows the cursor.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
        const bool handled = QWidget::event(event);
        repaint();
        return handled;
    }
    return QWidget::event(event);
}

void RColorPickerPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawWidgetBorder(&painter, this);
    int top = 6;
    if (m_showMore) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(10, 1, width(), 19), Qt::AlignLeft | Qt::AlignVCenter, tr("Standard"));
        // Leaves room below the "Standard" heading for the first row.
        top = 22;
    }
    m_swatches.clear();
    for (int i = 0; i < m_colors.size(); ++i) {
        // Index 17 lands in column 1, row 1: x = 16 + 7 = 23, y = top + 16.
        const QRect square(step * (i % columns) + 7, top + step * (i / columns), swatchSide,
                           swatchSide);
        painter.fillRect(square, m_colors.at(i));
        m_swatches.append({ m_colors.at(i), square });
    }
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    if (m_showMore) {
        // With 256 colours the last row is 15, so the button spans y = 283 to 302; with no colours
        // it sits as if one row were there.
        const int lastRow = m_colors.isEmpty() ? 0 : (m_colors.size() - 1) / columns;
        m_moreRect = QRect(QPoint(3, step * lastRow + 43), QPoint(width() - 5, step * lastRow + 62));
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.rect = m_moreRect;
        option.text = tr("More...");
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        option.state |= QStyle::State_Enabled;
        if (m_moreRect.contains(mouse))
            option.state |= QStyle::State_MouseOver | QStyle::State_AutoRaise;
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    } else {
        m_moreRect = QRect();
    }
    for (const auto &swatch : qAsConst(m_swatches)) {
        if (swatch.second.contains(mouse)) {
            painter.setPen(palette().color(QPalette::Highlight));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(swatch.second.adjusted(-2, -2, 1, 1));
            break;
        }
    }
}

void RColorPickerPopup::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    // As a Qt::Popup the widget also receives presses outside itself, and these close it.
    if (!rect().contains(pos)) {
        close();
        return;
    }
    for (const auto &swatch : qAsConst(m_swatches)) {
        if (swatch.second.contains(pos)) {
            m_chosen = swatch.first;
            emit selected(m_chosen);
            close();
            return;
        }
    }
    if (m_showMore && m_moreRect.contains(pos)) {
        // The last chosen colour seeds the dialog; an invalid result from cancelling leaves the
        // popup open.
        const QColor color = DialogChooser::current()->color(this, m_chosen, QString());
        if (color.isValid()) {
            m_chosen = color;
            emit selected(color);
            close();
        }
    }
}
