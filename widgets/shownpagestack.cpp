#include "widgets/shownpagestack.h"

#include <QLayout>

ShownPageStack::ShownPageStack(QWidget *parent)
    : QStackedWidget(parent)
{
    // The holder lays the stack out anew for the page that comes.
    connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize ShownPageStack::withFrame(const QSize &pageSize) const
{
    const QMargins margins = contentsMargins();
    return pageSize + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize ShownPageStack::sizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? withFrame(page->sizeHint().expandedTo(page->minimumSize()))
                : QStackedWidget::sizeHint();
}

QSize ShownPageStack::minimumSizeHint() const
{
    const QWidget *page = currentWidget();
    if (!page)
        return QStackedWidget::minimumSizeHint();
    // As a layout takes a widget's smallest size: the one set on it, else its hint.
    QSize least = page->minimumSizeHint();
    if (page->minimumWidth() > 0)
        least.setWidth(page->minimumWidth());
    if (page->minimumHeight() > 0)
        least.setHeight(page->minimumHeight());
    return withFrame(least.expandedTo(QSize(0, 0)));
}

int ShownPageStack::heightForWidth(int width) const
{
    const QWidget *page = currentWidget();
    if (!page || !page->hasHeightForWidth())
        return -1;
    const QMargins margins = contentsMargins();
    return page->heightForWidth(width - margins.left() - margins.right()) + margins.top()
        + margins.bottom();
}
