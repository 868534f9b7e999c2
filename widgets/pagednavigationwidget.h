#pragma once

#include <QVector>
#include <QWidget>

#include <functional>

// One entry of the page row: a page number, or a "…" mark (page -1).
struct PageNumberItem
{
    int page = -1;
    int x = 0;
    int width = 0;
    QString text;
};

// A row of page numbers under a paged table. The current page is bold, the hovered one
// highlighted; numbers that do not fit are thinned around the current page with "…" marks (the
// first, current and last page always stay). A click on a number emits pageSelected; the owner
// answers with setPages.
class PagedNavigationWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maximumPages = 1000000;

    explicit PagedNavigationWidget(QWidget *parent = nullptr);

    // A count above a million is ignored; the current page is clamped to 1..count.
    void setPages(int count, int current);
    int pageCount() const { return m_count; }
    int currentPage() const { return m_current; }
    int hoveredPage() const { return m_hovered; }
    // The row of the last layout (laid out at paint time).
    const QVector<PageNumberItem> &items() const { return m_items; }
    // Lays the row out for the width now, as the next paint would.
    void layoutItems(int width);

    QSize sizeHint() const override;

    // The thinned row of count pages around current that fits width (or cannot be thinned more),
    // centred in width. itemWidth gives an entry's width from its text. Runs in time linear in
    // count, so a million pages lay out at once.
    static QVector<PageNumberItem> layoutRow(int count, int current, int width,
                                       const std::function<int(const QString &)> &itemWidth);

signals:
    void pageSelected(int num);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int pageAt(int x) const;

    int m_padding = 3;
    int m_count = 0;
    int m_current = 1;
    int m_hovered = -2;
    int m_laidOutWidth = -1;
    QVector<PageNumberItem> m_items;
};
