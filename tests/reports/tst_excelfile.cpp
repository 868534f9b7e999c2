/*
 * Writes small tables through ExcelFile's cursor, where the write calls fill the current cell and
 * nextCell and nextRow move it, and then has python3 with openpyxl load the result. The reader
 * prints each non-empty cell as its type letter and text, plus any custom column widths, as JSON.
 * Each table is written in an inner block, and the tests expect the ExcelFile's destruction at the
 * end of that block to produce the workbook that readBack opens. The cases cover cell types and
 * cursor moves, formula-like text, an empty table, writes without open, a failing target and a
 * missing libxlsxwriter.
 */
#include "reports/excelfile.h"
#include "reports/xlsxwriterlibrary.h"

#include <QtTest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// The XLSX table writer, read back by an independent reader (python3-openpyxl).
class TestExcelFile : public QObject
{
    Q_OBJECT

private slots:
    void cellsAndCursor();
    void textsThatLookLikeFormulasStayText();
    void emptyWorkbookWhenNothingWasWritten();
    void nothingWrittenWithoutOpen();
    void unwritableTargetIsReported();
    void missingLibraryIsNamed();

private:
    // {"cells": {"A1": [type, value], ...}, "widths": {"A": width}}
    QJsonObject readBack(const QString &path);
    // Shared by all tests for the whole run; each test writes under a file name of its own, so no
    // table reads back another's cells.
    QTemporaryDir m_dir;
};

// Returns an empty object when python3 cannot run, takes more than 60 seconds or exits non-zero,
// and logs its error output; the lookups in the tests then find no cells and their comparisons
// fail.
QJsonObject TestExcelFile::readBack(const QString &path)
{
    QProcess python;
    // openpyxl's type letters come back as n for numbers, s for strings, b for booleans and d for
    // dates; cells without a value are left out, and only columns flagged customWidth carry a
    // width.
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral(
                           "import json, sys, openpyxl\n"
                           "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                           "cells = {}\n"
                           "for row in ws.iter_rows():\n"
                           "    for c in row:\n"
                           "        if c.value is not None:\n"
                           "            cells[c.coordinate] = [c.data_type, str(c.value)]\n"
                           "widths = {k: v.width for k, v in ws.column_dimensions.items()"
                           " if v.customWidth}\n"
                           "print(json.dumps({'cells': cells, 'widths': widths}))"),
                   path });
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

void TestExcelFile::cellsAndCursor()
{
    const QString path = m_dir.filePath(QStringLiteral("cells.xlsx"));
    {
        ExcelFile file;
        QVERIFY(file.open(path));
        QVERIFY(!QFile::exists(path)); // nothing on disk before the table is finished
        // Row 1 gets A1 = 1, B1 = 2.5 and C1 = a heading of 21 characters, which later decides
        // column C's width.
        file.writeInt(1).nextCell().writeDouble(2.5).nextCell().writeString(
                QStringLiteral("a much longer heading"));
        // nextCell moves to D1 and nextRow to the first column of row 2; the checks show that row
        // and column both count from 1.
        file.nextCell().nextRow();
        QCOMPARE(file.row(), 2);
        QCOMPARE(file.column(), 1);
        // Two number-like strings go through writeString: the checks below expect the point form
        // in A2 to be stored as a number and the comma form in B2 as text.
        file.writeString(QStringLiteral("1.25")).nextCell().writeString(QStringLiteral("1,25"));
        // nextCell(3) steps from B2 straight to E2; E2 then gets a boolean and F2 a single
        // character.
        file.nextCell(3).writeVariant(true).nextCell().writeChar(QLatin1Char('x'));
        file.nextCell().writeVariant(QDate(2024, 2, 29));
        file.nextCell().writeString(QStringLiteral("first")).writeString(QStringLiteral("second"));
        // Unlike A2, a QString passed through writeVariant keeps its text, trailing zeros
        // included.
        file.nextCell().writeVariant(QStringLiteral("0.0500"));
    }
    const QJsonObject book = readBack(path);
    const QJsonObject cells = book.value(QStringLiteral("cells")).toObject();
    // Gives 'type:text', for A1 'n:1', or an empty string for a cell openpyxl did not report.
    const auto cell = [&](const char *name) {
        const QJsonArray c = cells.value(QLatin1String(name)).toArray();
        return c.isEmpty() ? QString() : c[0].toString() + QLatin1Char(':') + c[1].toString();
    };
    QCOMPARE(cell("A1"), QStringLiteral("n:1"));
    QCOMPARE(cell("B1"), QStringLiteral("n:2.5"));
    QCOMPARE(cell("C1"), QStringLiteral("s:a much longer heading"));
    QCOMPARE(cell("A2"), QStringLiteral("n:1.25")); // reads as a number
    QCOMPARE(cell("B2"), QStringLiteral("s:1,25")); // a decimal comma stays text
    QVERIFY(!cells.contains(QStringLiteral("C2"))); // three steps right leave two cells empty
    QVERIFY(!cells.contains(QStringLiteral("D2")));
    QCOMPARE(cell("E2"), QStringLiteral("b:True"));
    QCOMPARE(cell("F2"), QStringLiteral("s:x"));
    QCOMPARE(cell("G2"), QStringLiteral("d:2024-02-29 00:00:00"));
    QCOMPARE(cell("H2"), QStringLiteral("s:second")); // the second write replaced the first
    QCOMPARE(cell("I2"), QStringLiteral("s:0.0500")); // a text cell stays text
    // Ten cells: A1 to C1, then A2, B2 and E2 to I2.
    QCOMPARE(cells.size(), 10);
    // The cursor stood in column I, so columns A to I are fitted: C to its long heading.
    const QJsonObject widths = book.value(QStringLiteral("widths")).toObject();
    // The heading has 21 characters, so a fitted column C is at least 21 wide.
    QVERIFY(widths.value(QStringLiteral("C")).toDouble() >= 21.0);
}

// Text starting with '=' must stay a string cell whether it is written through writeString or
// writeVariant, and A1 keeps its text unchanged; a web address written as text also comes back as
// a string.
void TestExcelFile::textsThatLookLikeFormulasStayText()
{
    const QString path = m_dir.filePath(QStringLiteral("formula.xlsx"));
    {
        ExcelFile file;
        file.open(path);
        file.writeString(QStringLiteral("=1+2")).nextCell();
        file.writeVariant(QStringLiteral("=HYPERLINK(\"http://example.invalid\")")).nextCell();
        file.writeString(QStringLiteral("http://example.invalid/x"));
        // The cursor ends on column A of row 2, which the width check below depends on.
        file.nextRow();
    }
    const QJsonObject cells = readBack(path).value(QStringLiteral("cells")).toObject();
    QCOMPARE(cells.value(QStringLiteral("A1")).toArray()[0].toString(), QStringLiteral("s"));
    QCOMPARE(cells.value(QStringLiteral("A1")).toArray()[1].toString(), QStringLiteral("=1+2"));
    QCOMPARE(cells.value(QStringLiteral("B1")).toArray()[0].toString(), QStringLiteral("s"));
    QCOMPARE(cells.value(QStringLiteral("C1")).toArray()[0].toString(), QStringLiteral("s"));
    // After nextRow the cursor stood in column A, so only column A was fitted.
    QVERIFY(!readBack(path).value(QStringLiteral("widths")).toObject().contains(
            QStringLiteral("B")));
}

void TestExcelFile::emptyWorkbookWhenNothingWasWritten()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.xlsx"));
    {
        ExcelFile file;
        file.open(path);
    }
    // Even with no cell written, destroying an opened file leaves a workbook that openpyxl loads,
    // with an empty cell map.
    QVERIFY(QFile::exists(path));
    const QJsonObject book = readBack(path);
    QVERIFY(book.contains(QStringLiteral("cells")));
    QVERIFY(book.value(QStringLiteral("cells")).toObject().isEmpty());
}

void TestExcelFile::nothingWrittenWithoutOpen()
{
    const QString path = m_dir.filePath(QStringLiteral("never.xlsx"));
    {
        ExcelFile file;
        file.writeInt(1);
    }
    QVERIFY(!QFile::exists(path));
    // Beyond the target path, no file of any kind, hidden ones included, whose name contains
    // 'never' may be left in the folder.
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(
                    QStringLiteral("never")).isEmpty());
}

void TestExcelFile::unwritableTargetIsReported()
{
    ExcelFile file;
    // The subfolder does not exist, yet open succeeds; the failure shows only as false from close,
    // after a cell was written.
    QVERIFY(file.open(m_dir.filePath(QStringLiteral("missing/t.xlsx"))));
    file.writeInt(1);
    QVERIFY(!file.close());
}

// libxlsxwriter is loaded when a workbook is first written: without it nothing is written and the
// reason names the library; with it back, the same kind of table is written.
void TestExcelFile::missingLibraryIsNamed()
{
    const QString missing = QStringLiteral("libxlsxwriter-missing.so.4");
    // A file name expected not to be found, so the library cannot load when close writes the
    // workbook.
    XlsxWriterLibrary::setLibraryFiles({ missing });
    const QString path = m_dir.filePath(QStringLiteral("nolibrary.xlsx"));
    ExcelFile file;
    QVERIFY(file.open(path));
    file.writeInt(1);
    const bool written = file.close();
    // Restored before any check, because a failing QVERIFY returns at once and would otherwise
    // leave the missing name in place for later tests.
    XlsxWriterLibrary::setLibraryFiles({});
    QVERIFY(!written);
    QVERIFY2(file.errorString().contains(missing), qPrintable(file.errorString()));
    // The failed write leaves no file behind, so the second file below starts from nothing.
    QVERIFY(!QFile::exists(path));

    ExcelFile again;
    QVERIFY(again.open(path));
    again.writeInt(7);
    QVERIFY(again.close());
    QVERIFY(again.errorString().isEmpty());
    QCOMPARE(readBack(path).value(QStringLiteral("cells")).toObject().value(QStringLiteral("A1")),
             QJsonValue(QJsonArray { QStringLiteral("n"), QStringLiteral("7") }));
}

QTEST_GUILESS_MAIN(TestExcelFile)
#include "tst_excelfile.moc"
