#include "widgets/pagednavigationwidget.h"

#include "core/textutils.h"
#include "widgets/guihelpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QChar ellipsis(0x2026);

} // namespace

PagedNavigationWidget::PagedNavigationWidget(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void PagedNavigationWidget::setPages(int count, int current)
{
    if (count > maximumPages)
        return;
    m_count = count;
    m_laidOutWidth = -1;
    m_hovered = -2;
    m_current = qMax(1, qMin(current, count));
    update();
}

QSize PagedNavigationWidget::sizeHint() const
{
    return QSize(-1, fontPixelSize(font(), this) + 2 * m_padding);
}

QVector<PageNumberItem>
PagedNavigationWidget::layoutRow(int count, int current, int width,
                                 const std::function<int(const QString &)> &itemWidth)
{
    QVector<PageNumberItem> items;
    if (count <= 0)
        return items;
    current = qBound(1, current, count);

    // The row is first, [mark], left block, current, right block, [mark], last, where the blocks
    // are runs of consecutive pages next to the current one. Thinning only ever shortens a block
    // at its far end, so the row is known from the two block ends and the two marks; each step
    // below costs the same whatever the count.
    int leftFrom = 2; // left block: leftFrom .. current - 1
    int rightTo = count - 1; // right block: current + 1 .. rightTo
    bool leftMark = false;
    bool rightMark = false;
    const auto leftCount = [&] { return current - leftFrom; };
    const auto rightCount = [&] { return rightTo - current; };
    const int fixedItems = 1 + (count > 1 ? 1 : 0) + (current != 1 && current != count ? 1 : 0);
    const auto itemCount = [&] {
        return fixedItems + int(leftMark) + int(rightMark) + qMax(0, leftCount())
                + qMax(0, rightCount());
    };

    // Page numbers in the interface language's digits, as every other number beside them.
    const auto pageWidth = [&](int page) { return itemWidth(localeInteger(page)); };
    const int markWidth = itemWidth(QString(ellipsis));
    // No entry is narrower than this, so a row with more entries than width / narrowest cannot
    // fit and need not be measured.
    int narrowest = markWidth;
    for (int digit = 0; digit <= 9; ++digit)
        narrowest = qMin(narrowest, itemWidth(localeInteger(digit)));
    narrowest = qMax(1, narrowest);

    qint64 total = -1; // measured once the row could fit, then kept up to date
    const auto measure = [&] {
        qint64 sum = pageWidth(1) + (count > 1 ? pageWidth(count) : 0);
        if (current != 1 && current != count)
            sum += pageWidth(current);
        sum += (int(leftMark) + int(rightMark)) * markWidth;
        for (int page = leftFrom; page < current; ++page)
            sum += pageWidth(page);
        for (int page = current + 1; page <= rightTo; ++page)
            sum += pageWidth(page);
        return sum;
    };

    for (;;) {
        if (total < 0 && qint64(itemCount()) * narrowest <= width)
            total = measure();
        if (total >= 0 && width >= total)
            break;
        const int left = leftCount();
        const int right = rightCount();
        if (left > right) {
            if (left <= 0)
                break;
            // Either the page after the mark goes, or the page after the first becomes the mark.
            if (total >= 0)
                total += (leftMark ? 0 : markWidth) - pageWidth(leftFrom);
            ++leftFrom;
            leftMark = true;
        } else {
            if (right <= 0)
                break;
            if (total >= 0)
                total += (rightMark ? 0 : markWidth) - pageWidth(rightTo);
            --rightTo;
            rightMark = true;
        }
    }

    const auto add = [&](int page) {
        PageNumberItem item;
        item.page = page;
        item.text = page < 0 ? QString(ellipsis) : localeInteger(page);
        item.width = page < 0 ? markWidth : itemWidth(item.text);
        items.append(item);
    };
    add(1);
    if (leftMark)
        add(-1);
    for (int page = leftFrom; page < current; ++page)
        add(page);
    if (current != 1 && current != count)
        add(current);
    for (int page = current + 1; page <= rightTo; ++page)
        add(page);
    if (rightMark)
        add(-1);
    if (count > 1)
        add(count);

    qint64 sum = 0;
    for (const PageNumberItem &item : items)
        sum += item.width;
    int x = int((width - sum) / 2);
    for (PageNumberItem &item : items) {
        item.x = x;
        x += item.width;
    }
    return items;
}

void PagedNavigationWidget::layoutItems(int width)
{
    QFont rowFont = font();
    rowFont.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics metrics(rowFont);
    const int padding = m_padding;
    m_items = layoutRow(m_count, m_current, width, [&metrics, padding](const QString &text) {
        return metrics.horizontalAdvance(text) + 2 * padding;
    });
    m_laidOutWidth = contentsRect().width();
}

bool PagedNavigationWidget::event(QEvent *event)
{
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        && m_laidOutWidth != -1) {
        m_laidOutWidth = -1;
        update();
        return true;
    }
    return QWidget::event(event);
}

void PagedNavigationWidget::paintEvent(QPaintEvent *)
{
    const QRect contents = contentsRect();
    if (contents.width() != m_laidOutWidth)
        layoutItems(width());

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QFont rowFont = font();
    rowFont.setStyleStrategy(QFont::PreferAntialias);
    const QPalette &pal = palette();
    for (const PageNumberItem &item : qAsConst(m_items)) {
        const QRect rect(contents.left() + item.x, contents.top(), item.width, contents.height());
        if (!rect.intersects(contents))
            continue;
        const bool hovered = item.page >= 0 && item.page == m_hovered;
        if (hovered) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(pal.color(QPalette::Highlight));
            painter.drawRoundedRect(rect, m_padding - 1, m_padding - 1);
            painter.setPen(pal.color(QPalette::HighlightedText));
        } else {
            painter.setPen(pal.color(QPalette::WindowText));
        }
        rowFont.setWeight(item.page == m_current ? QFont::Bold : QFont::Normal);
        painter.setFont(rowFont);
        painter.drawText(rect, Qt::AlignCenter, item.text);
    }
}

int PagedNavigationWidget::pageAt(int x) const
{
    const int left = contentsRect().left();
    for (const PageNumberItem &item : m_items)
        if (x >= left + item.x && x < left + item.x + item.width)
            return item.page;
    return -2;
}

void PagedNavigationWidget::mouseMoveEvent(QMouseEvent *event)
{
    int page = pageAt(qRound(event->localPos().x()));
    if (page == -1)
        page = -2; // marks are never hovered
    if (page != m_hovered) {
        m_hovered = page;
        update();
    }
    event->accept();
}

void PagedNavigationWidget::leaveEvent(QEvent *event)
{
    m_hovered = -2;
    update();
    event->accept();
}

void PagedNavigationWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int page = pageAt(qRound(event->localPos().x()));
    if (page > 0)
        emit pageSelected(page);
}
