/*
 * Lays out a column of letters within the contents rectangle, paints them with the hovered one
 * highlighted, and turns a left click on a shown letter into letterClicked. Layout runs in
 * paintEvent whenever the contents rectangle differs from the one last laid out. Hidden letters
 * get an empty rectangle, so letterAt never finds them.
 */
#include "widgets/alphabetwidget.h"

#include "core/textutils.h"
#include "widgets/guihelpers.h"

#include <QMouseEvent>
#include <QPainter>

AlphabetWidget::AlphabetWidget(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Without tracking, mouse moves arrive only while a button is held, and the highlight would
    // not follow the pointer.
    setMouseTracking(true);
    // Each layout starts shrinking from the widget font's size.
    m_basePixelSize = fontPixelSize(font(), this);
    m_pixelSize = m_basePixelSize;
}

void AlphabetWidget::setLetters(const QString &letters)
{
    m_letters.clear();
    for (const QString &letter : textCharacters(letters))
        m_letters.append(LetterItem { letter, QRect(), true });
    // Clearing the laid-out rectangle makes the next paint redo the layout; the old hover index
    // would point at a different letter.
    m_laidOutRect = QRect();
    m_hovered = -1;
    update();
}

QFont AlphabetWidget::letterFont(int pixelSize) const
{
    QFont f = font();
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setPixelSize(qMax(1, pixelSize));
    return f;
}

void AlphabetWidget::layoutLetters()
{
    const QRect contents = contentsRect();
    m_laidOutRect = contents;
    // Each layout starts from all letters shown at the base size, so a taller widget brings hidden
    // letters back.
    for (LetterItem &item : m_letters)
        item.shown = true;
    m_pixelSize = m_basePixelSize;
    const int count = m_letters.size();
    int h = QFontMetrics(letterFont(m_pixelSize)).height();
    for (;;) {
        h = qMax(1, QFontMetrics(letterFont(m_pixelSize)).height());
        const int need = h * count;
        const int have = contents.bottom() - contents.top();
        if (have >= need)
            break;
        // With 26 letters 20 pixels high and a contents height of 500, need is 520 and hide is
        // (520 - 500) / 20 + 1 = 2.
        const int hide = (need - contents.height()) / h + 1;
        // Letters are dropped once fewer than a quarter would go or the font is down to 8 pixels;
        // otherwise the font shrinks by one pixel and the fit is tried again. Dropped letters are
        // spread evenly: 26 letters with hide 2 lose indices 0 and 13.
        if (hide < count / 4 || m_pixelSize <= 8) {
            for (int j = 0; j < hide; ++j)
                m_letters[qMin(count - 1, count * j / hide)].shown = false;
            break;
        }
        --m_pixelSize;
    }
    int y = contents.top();
    for (LetterItem &item : m_letters) {
        if (!item.shown) {
            item.rect = QRect();
            continue;
        }
        item.rect = QRect(contents.left(), y, contents.width(), h);
        y += h;
    }
}

int AlphabetWidget::shownLettersHeight(int letterHeight) const
{
    int shown = 0;
    for (const LetterItem &item : m_letters)
        shown += item.shown ? 1 : 0;
    return shown * letterHeight;
}

void AlphabetWidget::paintEvent(QPaintEvent *event)
{
    if (contentsRect() != m_laidOutRect)
        layoutLetters();
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(letterFont(m_pixelSize));
    painter.setBrush(Qt::NoBrush);
    const QPalette &pal = palette();
    for (int i = 0; i < m_letters.size(); ++i) {
        const LetterItem &item = m_letters.at(i);
        if (!item.shown)
            continue;
        if (i == m_hovered) {
            painter.fillRect(item.rect, pal.color(QPalette::Highlight));
            painter.setPen(pal.color(QPalette::HighlightedText));
        } else {
            painter.setPen(pal.color(QPalette::WindowText));
        }
        painter.drawText(item.rect, Qt::AlignCenter | Qt::TextDontClip, item.letter);
    }
}

int AlphabetWidget::letterAt(const QPoint &pos) const
{
    for (int i = 0; i < m_letters.size(); ++i)
        if (m_letters.at(i).shown && m_letters.at(i).rect.contains(pos))
            return i;
    return -1;
}

void AlphabetWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int index = letterAt(event->localPos().toPoint());
    if (index != m_hovered) {
        m_hovered = index;
        update();
    }
    event->accept();
}

void AlphabetWidget::leaveEvent(QEvent *event)
{
    // No mouse move reports the pointer outside the widget, so leaving clears the highlight here.
    m_hovered = -1;
    update();
    event->accept();
}

void AlphabetWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = letterAt(event->localPos().toPoint());
    if (index >= 0)
        emit letterClicked(m_letters.at(index).letter);
}
