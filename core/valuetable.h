#pragma once

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// A growable grid of QVariant cells that result tables, statistics and reports fill cell by cell
// and then write out as an HTML table. A plain value type; it only grows, except through clear().
//
// toHtml() escapes every cell text, so names and notes taken from data show as text. A caller
// that puts markup into a cell on purpose stores it as ValueTable::markup(html).
class ValueTable
{
public:
    // Text that is already HTML; a cell holding one is written into the table unescaped.
    // It converts to its HTML text, so table exports and QVariant::toString() still see the text.
    struct Markup
    {
        QString html;
        bool operator==(const Markup &other) const { return html == other.html; }
    };

    // Called for every cell by toHtml(): may set the cell's attribute text (inserted into "<td>"
    // as it is, e.g. ' style="color:red"') and may replace the value before it is formatted.
    using CellCallback =
        std::function<void(int row, int column, QString *attributes, QVariant *value)>;

    explicit ValueTable(int rows = 0, int columns = 0);

    // A cell value that toHtml() inserts as HTML instead of escaping it.
    static QVariant markup(const QString &html);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    // Decimals of real numbers in toHtml() (2 by default).
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);

    // Grows to at least rows x columns; smaller sizes change nothing.
    void resize(int rows, int columns);
    // Grows the table as needed, then sets the cell. Negative positions are ignored.
    void setValue(int row, int column, const QVariant &value);
    // The cell, or an invalid QVariant outside the table; reading never grows the table.
    QVariant value(int row, int column) const;
    void addRow();
    void clear();

    // Copies every cell of other to (row + i, column + j), growing as needed.
    void paste(const ValueTable &other, int row, int column);
    // Pastes other below the last row, starting at the given column.
    void appendBelow(const ValueTable &other, int column);
    // Pastes other right of the last column, starting at the given row.
    void appendRight(const ValueTable &other, int row);

    // "<table ...><tr><td>...</td>...</tr>...</table>", empty when the table has no cell. The
    // table attributes are inserted as they are (start them with a space). Numbers are written in
    // the default locale (the interface language's, its digits among it) without group separators,
    // doubles and floats with the table's decimals; every other value is written as its escaped
    // text, Markup as its HTML.
    QString toHtml(const QString &tableAttributes = QString(),
                   const CellCallback &cellCallback = {}) const;

private:
    int m_rows = 0;
    int m_columns = 0;
    int m_decimals = 2;
    QVector<QVector<QVariant>> m_cells;
    QLocale m_locale;
};

Q_DECLARE_METATYPE(ValueTable::Markup)
