/*
 * Implements a Qt::Popup widget that lays out the placeholder cell, when shown, followed by the
 * values as a row-major grid of equal cells, each as large as the widest and tallest text plus
 * padding, inside the style's menu frame. Each setter that changes the cells calls rebuild, which
 * recomputes every cell's rectangle and resizes the widget. m_current is the chosen value's index,
 * with -1 for the placeholder, while m_keyCell is the keyboard highlight as an index into m_cells.
 * The mouse highlight is worked out again from the cursor on every paint. A cell chosen by mouse
 * or key becomes current, emits selected with its text and closes the pop-up.
 */
#include "widgets/multicolumnpopup.h"

#include "widgets/guihelpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

MultiColumnPopup::MultiColumnPopup(QWidget *parent) : QWidget(parent, Qt::Popup)
{
    setMouseTracking(true);
}

void MultiColumnPopup::setValues(const QStringList &values)
{
    m_values = values;
    // The first value becomes current; with no values it is -1 and the placeholder text is
    // emitted.
    m_current = values.isEmpty() ? -1 : 0;
    rebuild();
    emit selected(values.isEmpty() ? m_placeholder : values.first());
}

void MultiColumnPopup::setCurrentIndex(int index)
{
    // An unchanged or out-of-range index is ignored; -1 selects the placeholder.
    if (index == m_current || index < -1 || index >= m_values.size())
        return;
    m_current = index;
    rebuild();
    emit selected(index == -1 ? m_placeholder : m_values.at(index));
}

void MultiColumnPopup::setCurrentText(const QString &text)
{
    // The search runs over the cells, so the placeholder text matches only while its cell is
    // shown, the first of several equal texts wins, and unknown text does nothing.
    for (const PopupCell &cell : qAsConst(m_cells)) {
        if (cell.text == text) {
            setCurrentIndex(cell.index);
            return;
        }
    }
}

void MultiColumnPopup::setPlaceholder(const QString &text)
{
    m_placeholder = text;
    rebuild();
}

void MultiColumnPopup::setShowPlaceholder(bool show)
{
    if (m_showPlaceholder == show)
        return;
    m_showPlaceholder = show;
    rebuild();
}

void MultiColumnPopup::setColumnCount(int columns)
{
    if (columns <= 0 || columns == m_columns)
        return;
    m_columns = columns;
    rebuild();
}

void MultiColumnPopup::rebuild()
{
    m_cells.clear();
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    int tallest = 0;
    const auto add = [&](const QString &text, int index) {
        const QRect bounds = metrics.boundingRect(text);
        widest = qMax(widest, bounds.width());
        tallest = qMax(tallest, bounds.height());
        m_cells.append(PopupCell { QRect(), text, index });
    };
    if (m_showPlaceholder)
        add(m_placeholder, -1);
    for (int i = 0; i < m_values.size(); ++i)
        add(m_values.at(i), i);

    const int cellWidth = widest + 2 * m_horizontalPadding;
    const int cellHeight = tallest + 2 * m_verticalPadding;
    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    // Rows are rounded up: 7 cells in 3 columns need 3 rows.
    const int rows = m_cells.size() / m_columns + (m_cells.size() % m_columns ? 1 : 0);
    // With the widest text at 40 and padding 4, a cell is 48 wide; 3 columns in a 1-pixel frame
    // make 146.
    resize(2 * frame + m_columns * cellWidth, 2 * frame + rows * cellHeight);
    for (int k = 0; k < m_cells.size(); ++k) {
        const int column = k % m_columns;
        const int row = k / m_columns;
        m_cells[k].rect =
                QRect(frame + column * cellWidth, frame + row * cellHeight, cellWidth, cellHeight);
    }
    // Once the cells shrink, the keyboard cell is clamped to the last one, or -1 when none are
    // left.
    if (m_keyCell >= m_cells.size())
        m_keyCell = m_cells.isEmpty() ? -1 : int(m_cells.size()) - 1;
}

void MultiColumnPopup::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The cells are measured in the pop-up's font and style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        rebuild();
}

void MultiColumnPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawWidgetBorder(&painter, this);
    // The hover highlight comes from the cursor itself, so each paint reflects where the mouse is
    // now.
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    const QPalette &pal = palette();
    for (const PopupCell &cell : qAsConst(m_cells)) {
        // Cells are matched by address; the hovered cell and the keyboard cell can both be
        // highlighted.
        const bool keyCell = m_keyCell >= 0 && &cell == &m_cells.at(m_keyCell);
        if (cell.rect.contains(mouse) || keyCell) {
            painter.fillRect(cell.rect, pal.color(QPalette::Highlight));
            painter.setPen(pal.color(QPalette::HighlightedText));
        } else {
            painter.setPen(pal.color(QPalette::WindowText));
        }
        painter.drawText(cell.rect, Qt::AlignCenter, cell.text);
    }
}

void MultiColumnPopup::mouseMoveEvent(QMouseEvent *)
{
    // Mouse tracking, turned on in the constructor, sends moves without a pressed button, and
    // every move repaints the hover highlight.
    repaint();
}

void MultiColumnPopup::mousePressEvent(QMouseEvent *event)
{
    // A press outside closes the pop-up; a press on the frame or on an empty grid slot does
    // nothing.
    if (!rect().contains(event->pos())) {
        close();
        return;
    }
    for (const PopupCell &cell : qAsConst(m_cells)) {
        if (cell.rect.contains(event->pos())) {
            choose(cell);
            return;
        }
    }
}

void MultiColumnPopup::choose(const PopupCell &cell)
{
    m_current = cell.index;
    emit selected(cell.text);
    close();
}

void MultiColumnPopup::keyPressEvent(QKeyEvent *event)
{
    const int count = m_cells.size();
    int cell = m_keyCell;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_keyCell >= 0 && m_keyCell < count)
            choose(m_cells.at(m_keyCell));
        else
            close();
        return;
    case Qt::Key_Left:
        // Moves may leave the range; the check at the end ignores them, so there is no wrapping,
        // and Left on the first cell stays put.
        cell -= 1;
        break;
    case Qt::Key_Right:
        cell += 1;
        break;
    case Qt::Key_Up:
        cell -= m_columns;
        break;
    case Qt::Key_Down:
        cell += m_columns;
        break;
    case Qt::Key_Home:
        cell = 0;
        break;
    case Qt::Key_End:
        cell = count - 1;
        break;
    default: {
        const QString text = event->text().trimmed();
        if (text.isEmpty() || !text.at(0).isPrint()) {
            QWidget::keyPressEvent(event);
            return;
        }
        // Typed within the keyboard interval, the letters add up ("19", "198", "1985").
        if (!m_typedTimer.isValid()
            || m_typedTimer.elapsed() > QApplication::keyboardInputInterval())
            m_typed.clear();
        m_typedTimer.start();
        m_typed += text;
        for (int k = 0; k < count; ++k) {
            // The placeholder cell (index -1) is skipped; typing "19" and then "8" within the
            // interval searches for "198", and no match leaves the cell as it was.
            if (m_cells.at(k).index >= 0
                && m_cells.at(k).text.startsWith(m_typed, Qt::CaseInsensitive)) {
                cell = k;
                break;
            }
        }
        break;
    }
    }
    event->accept();
    // Only a valid, changed cell moves the highlight, and then only a repaint is scheduled.
    if (count > 0 && cell >= 0 && cell < count && cell != m_keyCell) {
        m_keyCell = cell;
        update();
    }
}

void MultiColumnPopup::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_keyCell = -1;
    // Only the cell whose index equals m_current is taken; when current is -1 and the placeholder
    // is hidden, no cell is highlighted.
    for (int k = 0; k < m_cells.size(); ++k)
        if (m_cells.at(k).index == m_current)
            m_keyCell = k;
    m_typed.clear();
    // The button under the pop-up drops its hover look.
    if (parentWidget())
        QApplication::postEvent(parentWidget(), new QEvent(QEvent::Leave));
}
