/*
 * Draws the six lifestyle spheres on a themed background around a body picture, taking every
 * resource picture from the lifestyle picture cache at the painter's device pixel ratio. paintTo
 * centres the body in the rectangle, derives the icon size from the body's height and stores each
 * sphere's drawn area. The mouse handlers test the pointer against those stored areas, so nothing
 * is hit until the widget has painted once. render paints into a separate picture and then
 * restores the on-screen areas.
 */
#include "lifestylewidget.h"
#include "core/imageutils.h"

#include "core/textutils.h"
#include "core/ui/thememanager.h"
#include "data/datafile.h"
#include "diagrams/chartpicture.h"
#include "diagrams/lifestylepictures.h"
#include "params/lifestyleparams.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Where the icons sit on the body picture, in sphere order.
constexpr double spherePositions[6][2] = { { 0.09, 0.17 }, { 0.91, 0.17 }, { 0.01, 0.5 },
                                           { 0.99, 0.5 },  { 0.09, 0.83 }, { 0.91, 0.83 } };
// A sphere icon's disc lies this far inside its 744-pixel picture.
constexpr int iconInset = 41;
constexpr int iconEdge = 744;

QString themeWord(bool dark)
{
    return dark ? QStringLiteral("dark") : QStringLiteral("white");
}

// The hovered sphere's title on a white label with a soft shadow, at the bottom of its icon.
void paintCaption(QPainter *painter, const QRect &area, const QString &caption, int band)
{
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // The caption box is the lowest band pixels of the icon; boundingRect gives the wrapped text's
    // rectangle inside it.
    const QRect box(QPoint(area.left(), area.bottom() - band),
                    QPoint(area.right(), area.bottom() - 1));
    QRect label = painter->boundingRect(box, flags, caption);
    // The label is widened by half a band plus 4 on each side and extended 12 pixels down, leaving
    // room for its rounded ends; for example, a band of 30 widens it by 19 each way.
    label.adjust(-(band / 2 + 4), -4, band / 2 + 4, 12);
    painter->setPen(Qt::NoPen);
    QRect shadow = label;
    // Four nested rounded rectangles, each one pixel smaller per side, with alphas 1, 3, 5 and 7,
    // stack into a shadow that darkens inward. The white label is then drawn in the rectangle left
    // after the fourth step.
    for (int layer = 0; layer < 4; ++layer) {
        static constexpr int alphas[4] = { 1, 3, 5, 7 };
        painter->setBrush(QColor(0, 0, 0, alphas[layer]));
        const double radius = shadow.height() / 2.0 - layer + 4;
        painter->drawRoundedRect(shadow, radius, radius);
        shadow.adjust(1, 1, -1, -1);
    }
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(shadow, shadow.height() / 2.0, shadow.height() / 2.0);
    painter->setPen(Qt::black);
    painter->drawText(shadow, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

} // namespace

LifeStyleWidget::LifeStyleWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setMouseTracking(true);
    for (int i = 0; i < 6; ++i) {
        LifestyleSphere sphere;
        sphere.posX = spherePositions[i][0];
        sphere.posY = spherePositions[i][1];
        sphere.number = i + 1;
        sphere.status = 1;
        sphere.color = Qt::black;
        m_spheres.append(sphere);
    }
}

bool LifeStyleWidget::setData(const DataFile *dataFile)
{
    const LifestyleParams *params = dataFile ? dataFile->lifestyleParams() : nullptr;
    if (!params || !params->loaded())
        return false;
    // The values are read by sphere index, so index i is the sphere whose icon number is i + 1.
    for (int i = 0; i < m_spheres.size(); ++i) {
        LifestyleSphere &sphere = m_spheres[i];
        sphere.caption = params->title(i);
        sphere.value = params->value(i);
        sphere.status = params->status(i);
        sphere.color = params->color(i);
    }
    update();
    return true;
}

LifestyleSphere LifeStyleWidget::sphere(int index) const
{
    if (index < 0 || index >= m_spheres.size())
        return LifestyleSphere();
    return m_spheres.at(index);
}

QString LifeStyleWidget::valueText(double value)
{
    return localeInteger(qRound(value)) + QLatin1Char('%');
}

void LifeStyleWidget::paintTo(QPainter *painter, const QRect &rect, bool dark)
{
    const int width = rect.width();
    const int height = rect.height();
    if (width <= 0 || height <= 0)
        return;
    // The device pixel ratio selects the size of the cached copy, so a dense screen gets a sharper
    // picture; without a device, 1.0 is used.
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);

    const QPixmap background =
        cachedLifestylePixmap(QStringLiteral(":/images/lifestyle/bg_%1.png").arg(themeWord(dark)),
                              rect.size(), ratio, false);
    if (!background.isNull())
        painter->drawPixmap(rect, background);

    // A rectangle more than 1.3 times as wide as it is high gets the wide body picture; for
    // example, 650 x 400 has a ratio of 1.625.
    const QString bodyFile = width > 1.3 * height
        ? QStringLiteral(":/images/lifestyle/body_%1_fullexpand.png")
        : QStringLiteral(":/images/lifestyle/body_%1.png");
    const QPixmap body =
        cachedLifestylePixmap(bodyFile.arg(themeWord(dark)), QSize(height, height), ratio, false);
    QSize bodySize(0, 0);
    if (!body.isNull())
        bodySize = body.size().scaled(width - height / 4, height, Qt::KeepAspectRatio);
    // The body is centred. If it cannot be loaded, its size stays 0, so every icon becomes a
    // zero-size area at the rectangle's centre.
    const QPoint offset(rect.left() + (width - bodySize.width()) / 2,
                        rect.top() + (height - bodySize.height()) / 2);
    if (!body.isNull())
        painter->drawPixmap(QRect(offset, bodySize), body);

    const int iconSize = bodySize.height() / 4;
    QFont font = painter->font();
    font.setStyleStrategy(QFont::PreferAntialias);
    // Icons are a quarter of the body's height and the text is a tenth of that: a body 400 pixels
    // high gives 100-pixel icons and 10-pixel text, and icons under 20 pixels get 1-pixel text.
    font.setPixelSize(iconSize < 20 ? 1 : iconSize / 10);
    painter->setFont(font);

    for (LifestyleSphere &sphere : m_spheres) {
        const double centreX = offset.x() + bodySize.width() * sphere.posX;
        const double centreY = offset.y() + bodySize.height() * sphere.posY;
        // Stored on the sphere because the mouse handlers and setHovered's repaint both use the
        // last drawn area.
        sphere.area =
            QRect(int(centreX - iconSize / 2.0), int(centreY - iconSize / 2.0), iconSize, iconSize);
        paintSphere(painter, sphere, dark);
    }
}

void LifeStyleWidget::paintSphere(QPainter *painter, const LifestyleSphere &sphere, bool dark)
{
    const QRect &area = sphere.area;
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap icon =
        lifestyleSphereIcon(sphere.number, area.size(), ratio, dark, sphere.hovered);
    if (!icon.isNull())
        painter->drawPixmap(area, icon);
    if (sphere.status != 1) {
        // The ring lies on the icon's disc; for example, a 100-pixel icon gives 100 * 41 / 744 + 2
        // = 7 pixels of inset, using integer division.
        const int inset = area.width() * iconInset / iconEdge + 2;
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(sphere.color, 3));
        painter->drawEllipse(area.adjusted(inset, inset, -inset, -inset));
    }
    const int band = painter->font().pixelSize() + 16;
    if (sphere.hovered && !sphere.caption.isEmpty())
        paintCaption(painter, area, sphere.caption, band);
    // The value sits above the caption band; when the sphere is not hovered, it drops 16 pixels
    // into the space the caption would take.
    const int lift = sphere.hovered ? 0 : 16;
    painter->setPen(palette().color(QPalette::WindowText));
    painter->drawText(QRect(area.topLeft(), QPoint(area.right(), area.bottom() - band - 4 + lift)),
                      Qt::AlignHCenter | Qt::AlignBottom, valueText(sphere.value));
}

QPixmap LifeStyleWidget::render(int width, int height, double scale)
{
    QSize size(width, height);
    QPixmap picture = blankChartPicture(&size, QSize(650, 400), scale);
    // paintTo overwrites every sphere's area, so the screen's areas are saved here and written
    // back once the painter is gone.
    QVector<QRect> onScreen;
    for (const LifestyleSphere &sphere : qAsConst(m_spheres))
        onScreen.append(sphere.area);
    {
        QPainter painter(&picture);
        painter.setFont(font());
        paintTo(&painter, QRect(0, 0, size.width(), size.height()), false);
    }
    for (int i = 0; i < m_spheres.size(); ++i)
        m_spheres[i].area = onScreen.at(i);
    return picture;
}

bool LifeStyleWidget::saveImage(const QString &fileName, int width, int height, QString *error)
{
    return writePictureFile(render(width, height, 1.0), fileName, "PNG", -1, error);
}

void LifeStyleWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    drawStyledBackground(this, &painter);
    paintTo(&painter, contentsRect(), ThemeManager::instance()->isDark());
}

void LifeStyleWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->localPos().toPoint();
    for (int i = 0; i < m_spheres.size(); ++i) {
        if (m_spheres.at(i).area.contains(point)) {
            emit clicked(i);
            return;
        }
    }
}

void LifeStyleWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint point = event->localPos().toPoint();
    // Every sphere is checked, so moving straight from one icon to another clears the old hover
    // and sets the new one; setHovered repaints only when a state changes.
    for (int i = 0; i < m_spheres.size(); ++i)
        setHovered(i, m_spheres.at(i).area.contains(point));
}

void LifeStyleWidget::leaveEvent(QEvent *event)
{
    event->accept();
    for (int i = 0; i < m_spheres.size(); ++i)
        setHovered(i, false);
}

void LifeStyleWidget::setHovered(int index, bool hovered)
{
    LifestyleSphere &sphere = m_spheres[index];
    if (sphere.hovered == hovered)
        return;
    sphere.hovered = hovered;
    // Only the sphere's last drawn area is repainted.
    update(sphere.area);
}
