/*
 * A grid of QVariant cells is filled through setValue(), paste() and the append calls, and
 * toHtml() writes it out as an HTML table. Every write goes through resize(), which only grows the
 * grid and keeps every row exactly m_columns long. Cells outside the grid read as invalid
 * QVariants. The Markup converter is registered before any Markup cell can be made.
 */
#include "core/valuetable.h"

#include "core/textutils.h"

namespace {

// Lets QVariant::toString() (and so every table writer) see a Markup cell's text.
void registerMarkupType()
{
    // The lambda runs once per process, on the first call from either the constructor or markup();
    // later calls only read the stored flag.
    static const bool registered = [] {
        qRegisterMetaType<ValueTable::Markup>();
        QMetaType::registerConverter<ValueTable::Markup, QString>(
            [](const ValueTable::Markup &markup) { return markup.html; });
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

ValueTable::ValueTable(int rows, int columns)
{
    registerMarkupType();
    resize(rows, columns);
    // The interface language's locale (the default one), which is the system's until a language
    // is chosen.
    m_locale = QLocale();
    // With this option 12345 is written as "12345", not with the locale's thousands separator.
    m_locale.setNumberOptions(m_locale.numberOptions() | QLocale::OmitGroupSeparator);
}

QVariant ValueTable::markup(const QString &html)
{
    registerMarkupType();
    return QVariant::fromValue(Markup { html });
}

void ValueTable::setDecimals(int decimals)
{
    m_decimals = qMax(0, decimals);
}

void ValueTable::resize(int rows, int columns)
{
    const bool moreRows = rows > m_rows;
    const bool moreColumns = columns > m_columns;
    if (!moreRows && !moreColumns)
        return;
    if (moreRows)
        m_rows = rows;
    if (moreColumns)
        m_columns = columns;
    // Every row is resized, not only the new ones: growing a 2x3 table to 2x5 must widen the two
    // old rows too, so that rows stay equal in length.
    m_cells.resize(m_rows);
    for (QVector<QVariant> &row : m_cells)
        row.resize(m_columns);
}

void ValueTable::setValue(int row, int column, const QVariant &value)
{
    if (row < 0 || column < 0)
        return;
    // Placing a value at (4, 0) in an empty table grows it to 5 rows by 1 column.
    resize(row + 1, column + 1);
    m_cells[row][column] = value;
}

QVariant ValueTable::value(int row, int column) const
{
    // The check against the row's own size also covers a row shorter than m_columns.
    if (row < 0 || row >= m_rows || column < 0 || column >= m_cells.at(row).size())
        return QVariant();
    return m_cells.at(row).at(column);
}

void ValueTable::addRow()
{
    resize(m_rows + 1, m_columns);
}

void ValueTable::clear()
{
    // The decimals and the locale are kept; only the cells and the size are reset.
    m_rows = 0;
    m_columns = 0;
    m_cells.clear();
}

void ValueTable::paste(const ValueTable &other, int row, int column)
{
    if (other.m_rows < 1 || other.m_columns < 1)
        return;
    // Copied first, so that pasting a table into itself reads the cells from before.
    const ValueTable source = other;
    for (int i = 0; i < source.m_rows; ++i) {
        for (int j = 0; j < source.m_columns; ++j)
            setValue(row + i, column + j, source.value(i, j));
    }
}

void ValueTable::appendBelow(const ValueTable &other, int column)
{
    // The paste starts at index m_rows, the first row past the current last one.
    paste(other, m_rows, column);
}

void ValueTable::appendRight(const ValueTable &other, int row)
{
    paste(other, row, m_columns);
}

QString ValueTable::toHtml(const QString &tableAttributes, const CellCallback &cellCallback) const
{
    if (m_rows == 0 || m_columns == 0)
        return QString();

    QString html = QLatin1String("<table") + tableAttributes + QLatin1Char('>');
    for (int i = 0; i < m_rows; ++i) {
        html += QLatin1String("<tr>");
        const QVector<QVariant> &row = m_cells.at(i);
        for (int j = 0; j < row.size(); ++j) {
            QString attributes;
            QVariant value = row.at(j);
            // The callback gets a copy of the cell, so any replacement it makes affects only this
            // output and never the stored table.
            if (cellCallback)
                cellCallback(i, j, &attributes, &value);

            QString text;
            // Markup is tested before the fallback branch, which would escape its HTML. Other
            // types, such as bool or a date, go through toString() and are escaped.
            const int type = value.userType();
            if (type == QMetaType::Double || type == QMetaType::Float)
                text = m_locale.toString(value.toDouble(), 'f', m_decimals);
            else if (type == QMetaType::Int || type == QMetaType::LongLong
                     || type == QMetaType::Short)
                text = m_locale.toString(value.toLongLong());
            else if (type == QMetaType::UInt || type == QMetaType::ULongLong
                     || type == QMetaType::UShort)
                text = m_locale.toString(value.toULongLong());
            else if (type == qMetaTypeId<Markup>())
                text = value.value<Markup>().html;
            else
                text = escapeHtml(value.toString());
            html += QLatin1String("<td") + attributes + QLatin1Char('>') + text
                + QLatin1String("</td>");
        }
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
    return html;
}
