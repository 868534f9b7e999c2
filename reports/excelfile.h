#pragma once

#include "core/baseoutfile.h"

#include <QVariant>

#include <map>
#include <utility>

// An XLSX workbook of one worksheet, filled at a cursor (row, column) that only nextCell() and
// nextRow() move; a second write to the same cell replaces the first.
//
// Texts that read as a number (with a decimal point) become numeric cells; every other text is
// stored as a text cell, also when it starts with "=", so no value from a table ever becomes a
// formula or a link. The workbook is written when the table is finished, to a temporary file that
// then replaces the target; the columns up to the cursor's column are fitted to their contents.
class ExcelFile : public BaseOutFile
{
    Q_OBJECT

public:
    explicit ExcelFile(QObject *parent = nullptr);
    ~ExcelFile() override;

    bool open(const QString &fileName) override;
    ExcelFile &writeInt(int value) override;
    ExcelFile &writeDouble(double value) override;
    ExcelFile &writeChar(QChar value) override;
    ExcelFile &writeString(const QString &value) override;
    ExcelFile &writeVariant(const QVariant &value) override;
    ExcelFile &nextCell(quint16 count = 1) override;
    ExcelFile &nextRow(quint16 count = 1) override;
    bool close() override;
    QString errorString() const override { return m_error; }

    // The cursor, 1-based.
    int row() const { return m_row; }
    int column() const { return m_column; }

private:
    void setCell(const QVariant &value);
    bool writeWorkbook(const QString &path);

    QString m_fileName;
    int m_row = 1;
    int m_column = 1;
    // (row, column), 1-based; numbers as double, texts as QString, flags as bool, times as
    // QDate/QDateTime.
    std::map<std::pair<int, int>, QVariant> m_cells;
    bool m_closed = false;
    bool m_written = false;
    // Why the workbook was not written, when that is known: the library for XLSX files missing,
    // or what the system said.
    QString m_error;
};
