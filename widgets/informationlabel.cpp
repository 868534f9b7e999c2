/*
 * Paints a word-wrapped plain-text label over a filled box, rounded and bordered when showBorder
 * is on, with the type's icon at top left for types 0 to 2. setType turns the state into looks:
 * the type's colours, margins that leave room for the icon, and a minimum height. setPadding and
 * setCustomColors therefore store their value and rerun it. paintEvent draws the box and icon,
 * then QLabel draws the text inside those margins.
 */
#include "widgets/informationlabel.h"

#include "core/iconcache.h"
#include "core/imageutils.h"

#include <QPainter>
#include <QtMath>

namespace {

struct LabelColors
{
    QRgb background, border, text;
};

const LabelColors typeColors[] = {
    { 0xf5fbfd, 0xc8dee2, 0x426a7e },
    { 0xeee0d3, 0xe87d1d, 0x91633b },
    { 0xfdf5f5, 0xeed3d7, 0x923e3c },
};

constexpr int iconSide = 16;

// Read when a label of the type is first painted.
const char *const typeIcons[] = {
    ":/images/icons/information_blue.svg",
    ":/images/icons/alert_yellow.svg",
    ":/images/icons/alert-circle_red.svg",
};

} // namespace

InformationLabel::InformationLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    m_background = palette().color(QPalette::Button);
    m_border = palette().color(QPalette::Light);
    setType(Information);
}

void InformationLabel::setType(int type)
{
    m_type = type;
    // Any other type keeps the stored colours and text colour, which is how custom colours
    // survive, and never indexes the tables.
    const bool withIcon = type >= Information && type <= Error;
    if (withIcon) {
        m_background = QColor(typeColors[type].background);
        m_border = QColor(typeColors[type].border);
        // The warning's brown is darkened a shade to read on its beige.
        setTextColor(legibleColor(QColor(typeColors[type].text), m_background));
    }
    // With padding 4 the text starts at x 24, while on a ratio-1 screen the icon spans 5 to 21.
    const int left = type == Custom ? m_padding : m_padding + 20;
    setContentsMargins(left, m_padding, m_padding, m_padding);
    // Padding 4 gives 24 pixels with the icon and 8 for Custom.
    setMinimumHeight(type == Custom ? 2 * m_padding : 2 * m_padding + iconSide);
    update();
}

void InformationLabel::setPadding(int padding)
{
    m_padding = padding;
    setType(m_type);
}

void InformationLabel::setCustomColors(const QColor &background, const QColor &border)
{
    m_background = background;
    m_border = border == QColor(Qt::transparent) ? background : border;
    setType(m_type);
}

void InformationLabel::setTextColor(const QColor &color)
{
    QPalette p = palette();
    // Every colour group gets the colour, so the text keeps it when the window is inactive or the
    // label disabled.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        p.setBrush(QPalette::ColorGroup(group), QPalette::WindowText, QBrush(color));
    setPalette(p);
}

void InformationLabel::setShowBorder(bool show)
{
    if (m_showBorder == show)
        return;
    m_showBorder = show;
    emit showBorderChanged(show);
    update();
}

void InformationLabel::paintEvent(QPaintEvent *event)
{
    {
        // The painter lives in its own scope so it is gone before QLabel's paintEvent opens one on
        // the same widget.
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        QRectF area(0, 0, width(), height());
        if (m_showBorder) {
            painter.setPen(QPen(m_border, 1));
            painter.setBrush(m_background);
            const qreal ratio = devicePixelRatioF();
            // Ratio 2 gives an inset of 0.5 and ratio 1 or less an inset of 1, keeping the 1-wide
            // stroke inside the widget.
            const qreal inset = ratio < 1 ? 1 : 1 / ratio;
            area = QRectF(inset, inset, width() - 2 * inset, height() - 2 * inset);
            painter.drawRoundedRect(area, 2, 2);
        } else {
            painter.fillRect(area, m_background);
        }
        if (m_type >= Information && m_type <= Error) {
            const QRect iconRect(qRound(area.x()) + m_padding, qRound(area.y()) + m_padding - 1,
                                 iconSide, iconSide);
            QIcon &icon = m_icons[m_type];
            if (icon.isNull())
                icon = IconCache::icon(QLatin1String(typeIcons[m_type]));
            icon.paint(&painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        }
    }
    QLabel::paintEvent(event);
}
