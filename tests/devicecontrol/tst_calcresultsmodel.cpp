/*
 * Checks the calculation results table. Rows are added with addRow, and calculate fills in rolling
 * 10- and 20-row values and announces them. The tests also cover the bounds of row removal and
 * clearing, and export to CSV and Excel files that an outside Python reader must parse back. Rows
 * are built as arithmetic series, so each window's mean and spread is known in advance. The export
 * checks run python3 with the csv module or openpyxl, so both must be installed for those rows to
 * pass.
 */
#include "devicecontrol/ui/calcresultsmodel.h"
#include "reports/csvfile.h"
#include "reports/excelfile.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs python3 -c with the script and its arguments and waits up to 60 s. A timeout or nonzero
// exit returns text starting with "python failed:" plus stderr, which then fails the caller's
// line-count comparison.
QString runPython(const QString &script, const QStringList &arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList { QStringLiteral("-c"), script } + arguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QStringLiteral("python failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// Reads a cell at the default display role as text, the form in which the formatted columns are
// compared.
QString cell(const CalcResultsModel &model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

} // namespace

class tst_CalcResultsModel : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole object; each export file name carries the row count and suffix, so
    // every data row writes a file of its own.
    QTemporaryDir m_dir;

private slots:
    // The row counts sit on both sides of the 10- and 20-row window sizes, since a window is
    // filled only once that many rows exist.
    void windows_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<bool>("shortWindow");
        QTest::addColumn<bool>("longWindow");
        QTest::newRow("9 images: none") << 9 << false << false;
        QTest::newRow("10 images: 10-row values") << 10 << true << false;
        QTest::newRow("19 images: still no 20-row values") << 19 << true << false;
        QTest::newRow("20 images: both") << 20 << true << true;
    }
    void windows()
    {
        QFETCH(int, images);
        QFETCH(bool, shortWindow);
        QFETCH(bool, longWindow);
        CalcResultsModel model;
        // Areas 100, 102, ... and intensities 50, 51, ...: known means and spreads.
        for (int i = 0; i < images; ++i)
            model.addRow(100 + 2 * i, 50 + i, 57);
        // Created after the rows are added, so only what calculate emits is counted: one
        // dataChanged for the whole table.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.calculate();
        QCOMPARE(changed.size(), 1);
        const int last = images - 1;
        // Mean of the last ten areas, 100 + 2i for i from last - 9 to last; with 10 images, last
        // is 9 and the mean is 109.
        const double midArea10 = 100 + 2 * (last - 4.5);
        QCOMPARE(cell(model, last, 5),
                 shortWindow ? QString::number(midArea10, 'f', 2) : QStringLiteral("0.00"));
        // The ten areas step by 2 and so span 18; the expected value is 18 as a percentage of
        // their mean, 1800 / 109 ≈ 16.51 with 10 images.
        QCOMPARE(cell(model, last, 7),
                 shortWindow ? QString::number(18 * 100 / midArea10, 'f', 2)
                             : QStringLiteral("0.00"));
        // The row before a full 10-row window has none.
        if (images >= 10)
            QCOMPARE(cell(model, 8, 5), QStringLiteral("0.00"));
        // The same mean over twenty rows: with 20 images, 100 + 2 * 9.5 = 119.
        const double midArea20 = 100 + 2 * (last - 9.5);
        QCOMPARE(cell(model, last, 3),
                 longWindow ? QString::number(midArea20, 'f', 2) : QStringLiteral("0.00"));
        // Sample deviation of 0, 2, ..., 38: sqrt(sum((2k - 19)^2) / 19).
        QCOMPARE(cell(model, last, 9), longWindow ? QStringLiteral("11.83") : QStringLiteral("0.00"));
        // Column 0 holds the raw area as a number, while column 1 is the intensity formatted to
        // two decimals.
        QCOMPARE(model.data(model.index(last, 0)), QVariant(100 + 2 * last));
        QCOMPARE(cell(model, last, 1), QString::number(50 + last, 'f', 2));
    }

    // With every input zero, all means are zero; columns 7 and 8 are expected to read 100.00 and
    // columns 11 and 12 to read 0.00.
    void zeroMeanArea()
    {
        CalcResultsModel model;
        for (int i = 0; i < 20; ++i)
            model.addRow(0, 0, 0);
        model.calculate();
        QCOMPARE(cell(model, 19, 7), QStringLiteral("100.00"));
        QCOMPARE(cell(model, 19, 8), QStringLiteral("100.00"));
        QCOMPARE(cell(model, 19, 11), QStringLiteral("0.00"));
        QCOMPARE(cell(model, 19, 12), QStringLiteral("0.00"));
    }

    // Against three rows, a range reaching past row 2, a negative start and a zero count are each
    // refused.
    void removeRowsOutOfRange_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("result");
        QTest::newRow("inside") << 1 << 2 << true;
        QTest::newRow("to the end") << 0 << 3 << true;
        QTest::newRow("past the end") << 2 << 2 << false;
        QTest::newRow("negative row") << -1 << 1 << false;
        QTest::newRow("no rows") << 0 << 0 << false;
    }
    void removeRowsOutOfRange()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, result);
        CalcResultsModel model;
        for (int i = 0; i < 3; ++i)
            model.addRow(i, i, i);
        QCOMPARE(model.removeRows(row, count), result);
        // A refused removal leaves all three rows in place.
        QCOMPARE(model.rowCount(), result ? 3 - count : 3);
    }

    // clear on an empty model emits no rowsRemoved, and on two rows it emits a single one;
    // calculate on an empty model emits no dataChanged.
    void clearAnnouncesOnce()
    {
        CalcResultsModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.clear();
        QCOMPARE(removed.size(), 0);
        model.addRow(1, 1, 1);
        model.addRow(2, 2, 2);
        model.clear();
        QCOMPARE(removed.size(), 1);
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.calculate();
        QCOMPARE(changed.size(), 0);
    }

    // Each format is written with twelve rows and with none, so an empty model must still export
    // its header row.
    void exportRead_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("rows");
        QTest::newRow("csv") << "csv" << 12;
        QTest::newRow("csv empty") << "csv" << 0;
        QTest::newRow("xlsx") << "xlsx" << 12;
        QTest::newRow("xlsx empty") << "xlsx" << 0;
    }
    void exportRead()
    {
        QFETCH(QString, suffix);
        QFETCH(int, rows);
        CalcResultsModel model;
        for (int i = 0; i < rows; ++i)
            model.addRow(100, 12, 57);
        model.calculate();
        const QString path = m_dir.filePath(QStringLiteral("params%1.%2").arg(rows).arg(suffix));
        // Both writers go through the BaseOutFile interface that exportTo uses, and close must
        // succeed before the file is read back.
        QScopedPointer<BaseOutFile> file(suffix == QLatin1String("csv")
                                             ? static_cast<BaseOutFile *>(new CSVFile)
                                             : new ExcelFile);
        QVERIFY(file->open(path));
        model.exportTo(file.data());
        QVERIFY(file->close());

        // The CSV is split on ';'; empty Excel cells become empty strings, so both formats give
        // the same column count.
        const QString script = suffix == QLatin1String("csv")
            ? QStringLiteral("import csv,sys\n"
                             "for r in csv.reader(open(sys.argv[1],newline=''),delimiter=';'):\n"
                             "  print('|'.join(r))\n")
            : QStringLiteral("import openpyxl,sys\n"
                             "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                             "for r in ws.iter_rows(values_only=True):\n"
                             "  print('|'.join('' if c is None else str(c) for c in r))\n");
        // Empty lines are dropped, leaving the header plus one line per model row.
        const QStringList lines =
            runPython(script, { path }).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + rows);
        const QStringList header = lines[0].split(QLatin1Char('|'));
        QCOMPARE(header.size(), 14);
        QCOMPARE(header[0], QStringLiteral("N"));
        QCOMPARE(header[1], QStringLiteral("Area"));
        QCOMPARE(header[13], QStringLiteral("St.Dev(Int)/Mid(In),%"));
        if (rows == 0)
            return;
        const QStringList last = lines.last().split(QLatin1Char('|'));
        QCOMPARE(last.size(), 14);
        // Column 0 numbers rows from 1, so the twelfth row reads 12; column 3 carries the third
        // addRow argument.
        QCOMPARE(last[0], QString::number(rows));
        QCOMPARE(last[1], QStringLiteral("100"));
        QCOMPARE(last[3], QStringLiteral("57"));
        // Mid Area(10) of twelve equal areas.
        QCOMPARE(last[6].toDouble(), 100.0);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_CalcResultsModel)
#include "tst_calcresultsmodel.moc"
