/*
 * A thin widget that owns its private object and hands it the balance and all drawing, so
 * renderPixmap and paintEvent share the same painting code.
 */
#include "organcharts/yinyangwidget.h"

#include "organcharts/yinyangwidgetprivate.h"

#include <QPainter>
#include <QStyleOption>

YinYangWidget::YinYangWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<YinYangWidgetPrivate>())
{ }

YinYangWidget::~YinYangWidget() = default;

void YinYangWidget::setBalance(double yin, double yang)
{
    d->setBalance(yin, yang);
    update();
}

QPixmap YinYangWidget::renderPixmap(int width, int height, double ratio) const
{
    return d->renderPixmap(width, height, ratio);
}

void YinYangWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // PE_Widget paints the styled background, for example from a style sheet, under the figure.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    d->paint(&painter, contentsRect());
}
