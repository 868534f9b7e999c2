#pragma once

#include <QStackedWidget>

// A stack of pages that asks for the room of the page it shows, not of its largest page. Held by
// a scroll area (scrollablePage), a page that fits is shown whole without scroll bars, and only a
// page whose smallest size is larger than the area scrolls. The class adds no signals or
// properties, so it keeps the meta-object of QStackedWidget.
class ShownPageStack : public QStackedWidget
{
public:
    explicit ShownPageStack(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    QSize withFrame(const QSize &pageSize) const;
};
