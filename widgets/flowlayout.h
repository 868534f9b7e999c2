#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out in rows, left to right, and starts a new row where the next one no longer
// fits: a narrow place gets more rows instead of cut widgets. Each widget takes its preferred
// width, or the row's width where that is less (never less than its smallest width); the widgets
// of a row share the row's height and the row is centred. The height follows the width
// (heightForWidth), so a scroll area around it scrolls down rather than sideways.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in the rectangle (or only measures, when place is false); the height used.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
};
