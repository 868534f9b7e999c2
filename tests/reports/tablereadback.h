#pragma once

// Exported tables as an independent reader sees them: python3's csv module for CSV files,
// openpyxl for XLSX workbooks. Rows come back with their cells joined by "|".

#include <QProcess>
#include <QString>
#include <QStringList>

namespace TableReadback {

inline QStringList rows(const QString &path)
{
    const QString reader = path.endsWith(QLatin1String(".xlsx"))
        ? QStringLiteral("import openpyxl,sys\n"
                         "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows("
                         "values_only=True):\n"
                         "    print('|'.join('' if v is None else str(v) for v in row))\n")
        : QStringLiteral("import csv,sys\n"
                         "for row in csv.reader(open(sys.argv[1], newline='', "
                         "encoding='utf-8-sig'), delimiter=';'):\n"
                         "    print('|'.join(row))\n");
    QProcess python;
    // The system's python3, which has openpyxl.
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), reader, path });
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return { QStringLiteral("<python3 failed: %1>")
                     .arg(QString::fromUtf8(python.readAllStandardError())) };
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
}

inline QString cell(const QStringList &rows, int row, int column)
{
    return rows.value(row).split(QLatin1Char('|')).value(column);
}

// The first row whose cell `column` is `text`, or -1.
inline int rowWith(const QStringList &rows, int column, const QString &text)
{
    for (int i = 0; i < rows.size(); ++i)
        if (cell(rows, i, column) == text)
            return i;
    return -1;
}

} // namespace TableReadback
