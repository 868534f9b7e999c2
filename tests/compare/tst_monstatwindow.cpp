/*
 * Tests the statistics window: copying the source plot stack with setPlots, labelling by right
 * click and through the labels dialog, enabling Calculate once two labels exist, printing the
 * statistics pages to PDF and filling the value table, folding wide tables across blocks and
 * pages, exporting to CSV and XLSX, and offering export in the print preview only with permission.
 * Experiments are built in memory by serializing series from a LinePlotWidget into a DataFile, or
 * loaded from an environment fixture file. Output is checked with helpers that count PDF pages,
 * run external tools and parse CSV files. initTestCase sets up the statistics module, a font with
 * known widths and a configuration in a temporary directory, once for all tests; init grants
 * export permission again before every test, because one test withdraws it.
 */
#include "analysis/statisticaltests.h"
#include "compare/ui/labelsdialog.h"
#include "compare/ui/labelsintervaldialog.h"
#include "compare/ui/monstatwindow.h"
#include "core/appconfig.h"
#include "data/datafile.h"
#include "plot/lineplotwidget.h"
#include "plot/multiplotwidget.h"
#include "tests/compare/externaltools.h"
#include "tests/compare/hourlylabels.h"
#include "tests/compare/whenshown.h"
#include "tests/compare/zoomlimits.h"
#include "tests/widgets/fakedialogchooser.h"
#include "web/userdata.h"
#include "widgets/customprintpreviewdialog.h"

#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

namespace {

// A fixed epoch time makes every generated series start at the same moment.
constexpr qint64 startTime = 1700000000;

// The stored text of a series with the given values and times (one second apart when none).
QString storedText(const QVector<double> &values, const QVector<qint64> &times = {})
{
    // The series is built in a throwaway plot only to obtain its stored text, the form a DataFile
    // keeps. Without explicit times, point i gets startTime + i.
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("s"));
    for (int i = 0; i < values.size(); ++i)
        plot.appendPoint(values.at(i), times.isEmpty() ? startTime + i : times.at(i), false);
    return plot.storedText(false);
}

// A plot stack holding one experiment with these area and intensity values.
void addExperiment(MultiPlotWidget &stack, const QVector<double> &area,
                   const QVector<double> &intensity, const QVector<qint64> &times = {})
{
    DataFile file;
    // Area values are stored under key plots and intensity values under plote, both in group
    // plotdata, the group passed to addExperimentSeries below.
    file.setString(QStringLiteral("plotdata"), QStringLiteral("plots"), storedText(area, times));
    file.setString(QStringLiteral("plotdata"), QStringLiteral("plote"),
                   storedText(intensity, times));
    file.setComments(QStringLiteral("Office"));
    QVERIFY(stack.addExperimentSeries(&file, QStringLiteral("plotdata"), QStringLiteral("Office")));
}

QVector<double> ramp(int count, double base)
{
    QVector<double> values;
    // Values cycle in steps of 2.5 across nine points and rise by 3 every 40 points: with base
    // 100, i = 41 gives 100 + 5 × 2.5 + 1 × 3 = 115.5.
    for (int i = 0; i < count; ++i)
        values << base + (i % 9) * 2.5 + (i / 40) * 3;
    return values;
}

// Labels of every plot's current series, "index=text" joined by ",", one entry per plot.
QStringList labelsPerPlot(MultiPlotWidget *stack)
{
    QStringList result;
    // One entry per plot; a plot with no labels gives an empty string, so a stack of five plots
    // without labels compares equal to five empty strings.
    for (int p = 0; p < stack->plotCount(); ++p) {
        QStringList labels;
        const PlotPoints points = stack->plotAt(p)->plot->currentSeriesPoints();
        for (int i = 0; i < points.size(); ++i)
            if (!points.at(i).label.isEmpty())
                labels << QStringLiteral("%1=%2").arg(i).arg(points.at(i).label);
        result << labels.join(QLatin1Char(','));
    }
    return result;
}

QStringList repeated(const QString &text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

void allowExport(bool allowed)
{
    // Loads a permission set whose only function, export_to_csv, is switched on or off.
    UserData::instance()->readFunctions(
        QJsonDocument::fromJson(allowed ? R"({"functions":{"view":{"export_to_csv":true}}})"
                                        : R"({"functions":{"view":{"export_to_csv":false}}})")
            .object());
}

// A PDF printer on A4 landscape, as the statistics window prints.
void preparePdf(QPrinter &printer, const QString &fileName)
{
    // Tests print at screen resolution through this helper, so page sizes, and with them page
    // counts, match between runs.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
}

// The environment fixture: 1200 points ten seconds apart, one without a value.
void loadFixture(MultiPlotWidget &stack)
{
    DataFile file;
    // The data directory macro is a string literal joined to the file path at compile time. The
    // file's own comments become the experiment's title.
    QVERIFY(file.load(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/environment-series.lvd")));
    QVERIFY(stack.addExperimentSeries(&file, QStringLiteral("plotdata"), file.comments()));
}

// The text a CSV export shows for a cell of the table.
QString csvText(const QVariant &value)
{
    // Doubles are shown with two decimals in the system locale without group separators; any other
    // value is shown as its plain string.
    if (value.type() == QVariant::Double) {
        QLocale locale = QLocale::system();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value.toDouble(), 'f', 2);
    }
    return value.toString();
}

} // namespace

class TestMonStatwindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void calculateNeedsTwoLabels();
    void setPlotsTakesTheSourceView();
    void zoomGoesToItsLimits();
    void editLabelsHandsEditsBack();
    void printOutPages();
    void areaLengths();
    void tablesFold_data();
    void tablesFold();
    void exportWritesThePaintedTable();
    void previewOffersExportOnlyWithPermission_data();
    void previewOffersExportOnlyWithPermission();
    void endToEnd();

private:
    QTemporaryDir m_dir;
};

void TestMonStatwindow::initTestCase()
{
    // The temporary directory holds the configuration, the PDFs and the exports, and is removed
    // together with the test object.
    QVERIFY(m_dir.isValid());
    setStatisticsModuleFile(QStringLiteral(LUMIVEX_STATISTICS_MODULE));
    // Page counts depend on text widths: the legend of the activity page fits an A4 page with a
    // font of Helvetica's widths (wider fonts fold its last column onto a page of its own).
    QApplication::setFont(QFont(QStringLiteral("Nimbus Sans")));
    QVERIFY2(QFontInfo(QApplication::font()).family().startsWith(QLatin1String("Nimbus Sans")),
             "the URW fonts (fonts-urw-base35) are needed");
    // The configuration lives in the temporary directory, and the file dialog's start path points
    // there, so export names are proposed inside it.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), m_dir.path());
}

void TestMonStatwindow::init()
{
    // previewOffersExportOnlyWithPermission withdraws export permission, so every test starts with
    // it granted again.
    allowExport(true);
}

void TestMonStatwindow::calculateNeedsTwoLabels()
{
    FakeDialogChooser chooser;
    MultiPlotWidget source;
    addExperiment(source, ramp(30, 100), ramp(30, 50));
    // A single label is not enough, so Calculate starts out disabled.
    source.setLabel(QStringLiteral("Start"), 5);
    MonStatwindow window;
    window.setWindowTitle(QStringLiteral("Statistics - Office [*]"));
    window.setPlots(&source);
    // Labels are read from the plot shown first.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *calculate = window.findChild<QAction *>(QStringLiteral("actionCalculate"));
    QVERIFY(!calculate->isEnabled());
    QVERIFY(!window.isWindowModified());

    // A cancelled question changes nothing.
    chooser.nextText = QString();
    window.rightClicked(12);
    QVERIFY(!window.isWindowModified());

    chooser.nextText = QStringLiteral("Door");
    window.rightClicked(12);
    // The label at point 12 reaches all five plots, and the second label enables Calculate.
    QCOMPARE(labelsPerPlot(window.plotWidget()), repeated(QStringLiteral("5=Start,12=Door"), 5));
    QVERIFY(calculate->isEnabled());
    QVERIFY(window.isWindowModified());

    // An empty answer clears the label it was shown.
    chooser.nextText = QLatin1String("");
    window.rightClicked(12);
    QCOMPARE(chooser.lastTextShown, QStringLiteral("Door"));
    QCOMPARE(labelsPerPlot(window.plotWidget()), repeated(QStringLiteral("5=Start"), 5));
    QVERIFY(!calculate->isEnabled());
    QVERIFY(window.isWindowModified());
    // The source keeps its own labels.
    QCOMPARE(labelsPerPlot(&source), repeated(QStringLiteral("5=Start"), 5));

    chooser.nextText = QStringLiteral("Window");
    window.rightClicked(20);
    QVERIFY(calculate->isEnabled());
    // Clearing removes every label from every plot, which disables Calculate again.
    window.clearLabels();
    QCOMPARE(labelsPerPlot(window.plotWidget()), repeated(QString(), 5));
    QVERIFY(!calculate->isEnabled());
}

void TestMonStatwindow::setPlotsTakesTheSourceView()
{
    MultiPlotWidget source;
    addExperiment(source, ramp(30, 100), ramp(30, 50));
    // Plot 1 is hidden and plot 3 is shown, the opposite of the window's starting view, so copying
    // the visibility can be seen.
    source.setPlotVisible(1, false, false);
    source.setPlotVisible(3, true, false);
    MonStatwindow window;
    // The window starts with Area and Intensity.
    QVERIFY(window.plotWidget()->plotAt(1)->viewAction->isChecked());
    QVERIFY(!window.plotWidget()->plotAt(3)->viewAction->isChecked());
    window.setPlots(&source);
    for (int i = 0; i < source.plotCount(); ++i)
        QCOMPARE(window.plotWidget()->plotAt(i)->viewAction->isChecked(),
                 source.plotAt(i)->viewAction->isChecked());
    // The 30 points of the area series are copied as well.
    QCOMPARE(window.plotWidget()->plotAt(0)->plot->currentSeriesPoints().size(), 30);
}

void TestMonStatwindow::zoomGoesToItsLimits()
{
    MultiPlotWidget source;
    addExperiment(source, ramp(30, 100), ramp(30, 50));
    MonStatwindow window;
    window.setPlots(&source);
    verifyZoomLimits(window, window.plotWidget());
}

void TestMonStatwindow::editLabelsHandsEditsBack()
{
    FakeDialogChooser chooser;
    MultiPlotWidget source;
    addExperiment(source, ramp(30, 100), ramp(30, 50));
    source.setLabel(QStringLiteral("Start"), 5);
    source.setLabel(QStringLiteral("Door"), 9);
    MonStatwindow window;
    window.setPlots(&source);
    window.show();
    chooser.nextYes = true;
    // The first row is Start at point 5; deleting it and then closing the dialog still hands the
    // edit back, leaving Door alone, and one label is not enough for Calculate.
    whenShown<LabelsDialog>([](LabelsDialog *dialog) {
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("AddLabelsButton"))->isHidden());
        dialog->findChild<QTableWidget *>(QStringLiteral("LabelsTable"))->selectRow(0);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("DeleteButton")),
                          Qt::LeftButton);
        dialog->reject();
    });
    window.findChild<QAction *>(QStringLiteral("actionEdit_labels"))->trigger();
    QCOMPARE(labelsPerPlot(window.plotWidget()), repeated(QStringLiteral("9=Door"), 5));
    QVERIFY(window.isWindowModified());
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("actionCalculate"))->isEnabled());
}

void TestMonStatwindow::printOutPages()
{
    MultiPlotWidget source;
    loadFixture(source);
    // The fixture's points are ten seconds apart, so labels 360 points apart mark whole hours and
    // split the series into four areas.
    for (int index : { 360, 720, 1080 })
        source.setLabel(QStringLiteral("L%1").arg(index), index);
    MonStatwindow window;
    window.setPlots(&source);
    const QString pdf = m_dir.filePath(QStringLiteral("statistics.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    preparePdf(printer, pdf);
    window.paintRequested(&printer);

    // Area, Intensity, Energy, Area deviation and Entropy, then the activity page.
    QCOMPARE(pdfPages(pdf), 6);
    // pdftotext writes the text of the PDF to standard output, selected by "-".
    const QString text = run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    for (const char *expected :
         { "Student's t-test", "Mann-Whitney U-test", "Deviation S",
           "Activity Level of Environment", "Hypoactive / geopatogenic stress",
           "Chaotic changes of stress level", "L360/Begin (360)", "L720 (01:00:00)" })
        QVERIFY2(text.contains(QLatin1String(expected)), expected);

    const ValueTable &table = window.statisticsTable();
    // Two header rows plus one row for each of the four areas; column 19 is the activity level.
    QCOMPARE(table.columns(), 20);
    QCOMPARE(table.rows(), 6);
    QCOMPARE(table.value(0, 4).toString(), QStringLiteral("Area"));
    QCOMPARE(table.value(0, 13).toString(), QStringLiteral("Deviation S"));
    QCOMPARE(table.value(0, 19).toString(), QStringLiteral("Activity Level of Environment"));
    QCOMPARE(table.value(1, 19).toString(), QStringLiteral("Value, rel. units"));
    QCOMPARE(table.value(2, 1).toString(), QStringLiteral("L360/Begin"));
    QCOMPARE(table.value(5, 1).toString(), QStringLiteral("End/L1080"));
    // The first area holds 360 points; the last, from label L1080 to the end, is counted as 119.
    QCOMPARE(table.value(2, 2).toInt(), 360);
    QCOMPARE(table.value(5, 2).toInt(), 119);
    // The deviation page has no tests; the last area is too short for a level.
    QVERIFY(!table.value(2, 14).isValid());
    QCOMPARE(table.value(2, 19).type(), QVariant::Double);
    QCOMPARE(table.value(5, 19).toString(), QStringLiteral("-"));
    // The second area was raised by 400 over the first, so the tests see it.
    QCOMPARE(table.value(3, 5).toString(), QStringLiteral("0.0000"));
    // The point without a value (index 500) does not pull the second area's mean down.
    QVERIFY(table.value(3, 4).toDouble() > 5300);
}

void TestMonStatwindow::areaLengths()
{
    // Labels at points 0 and 4 give two areas: the first runs from 0 to 5400 s, shown as 01:30:00;
    // the second from 5400 to 5525 s, 125 s, shown as 02:05.
    const QVector<qint64> times { startTime,        startTime + 1800, startTime + 3600,
                                  startTime + 5000, startTime + 5400, startTime + 5430,
                                  startTime + 5460, startTime + 5490, startTime + 5500,
                                  startTime + 5525 };
    MultiPlotWidget source;
    addExperiment(source, ramp(10, 100), ramp(10, 50), times);
    source.setLabel(QStringLiteral("a"), 0);
    source.setLabel(QStringLiteral("b"), 4);
    MonStatwindow window;
    window.setPlots(&source);
    QPrinter printer(QPrinter::ScreenResolution);
    preparePdf(printer, m_dir.filePath(QStringLiteral("lengths.pdf")));
    window.paintRequested(&printer);
    const ValueTable &table = window.statisticsTable();
    QCOMPARE(table.value(2, 3).toString(), QStringLiteral("01:30:00"));
    QCOMPARE(table.value(3, 3).toString(), QStringLiteral("02:05"));
    // No area reaches 360 points: no activity column.
    QCOMPARE(table.columns(), 19);
}

void TestMonStatwindow::tablesFold_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("pages");
    QTest::newRow("room for a block below") << 100 << 1;
    QTest::newRow("onto a new page") << 520 << 2;
}

void TestMonStatwindow::tablesFold()
{
    QFETCH(int, top);
    QFETCH(int, pages);
    const QString pdf = m_dir.filePath(QStringLiteral("fold.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    preparePdf(printer, pdf);
    QPainter painter(&printer);
    QFont font = painter.font();
    font.setPointSize(11);
    painter.setFont(font);
    QStringList texts;
    // Three rows of eight columns, 24 cells in all.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 8; ++column)
            texts << QStringLiteral("Area %1 (01:00:00)").arg(column + 1);
    // The column width is the widest text plus one digit of spacing. The heights follow the same
    // formulas the checks below expect: a row is 5/4 of a line, and a block is three rows plus
    // 5/16 of a line as a gap.
    const int columnWidth = painter.fontMetrics().horizontalAdvance(texts.first())
        + painter.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int rowHeight = 5 * painter.fontMetrics().height() / 4;
    const int blockHeight = 3 * rowHeight + 5 * painter.fontMetrics().height() / 16;
    // Five columns fit beside each other.
    const int right = 5 * columnWidth + columnWidth / 2;
    // Bottom limit of the printable area. From top 100, a block of five columns and a block of
    // three below it both fit above 600; from top 520 the second block does not, so it starts a
    // new page at 0.
    const int lower = 600;
    const QRect bounds = MonStatwindow::paintTable(&painter, &printer, 0, top, right, lower, texts,
                                                   {}, Qt::black, 3, 8);
    painter.end();
    QCOMPARE(pdfPages(pdf), pages);
    // The rectangle covers what the last page holds: both blocks, or the three columns that
    // went onto the new page, from its top.
    if (pages == 1) {
        QCOMPARE(bounds.width(), 5 * columnWidth);
        QCOMPARE(bounds.top(), top);
        QCOMPARE(bounds.bottom(), top + blockHeight + 3 * rowHeight - 1);
    } else {
        QCOMPARE(bounds.width(), 3 * columnWidth);
        QCOMPARE(bounds.top(), 0);
        QCOMPARE(bounds.bottom(), 3 * rowHeight - 1);
    }
}

void TestMonStatwindow::exportWritesThePaintedTable()
{
    FakeDialogChooser chooser;
    MultiPlotWidget source;
    loadFixture(source);
    for (int index : { 360, 720, 1080 })
        source.setLabel(QStringLiteral("L%1").arg(index), index);
    MonStatwindow window;
    window.setWindowTitle(QStringLiteral("Statistics - Office [*]"));
    window.setPlots(&source);
    QPrinter printer(QPrinter::ScreenResolution);
    preparePdf(printer, m_dir.filePath(QStringLiteral("export.pdf")));
    window.paintRequested(&printer);
    const ValueTable &table = window.statisticsTable();

    chooser.nextFileName = m_dir.filePath(QStringLiteral("statistics.csv"));
    window.onExport();
    QVERIFY(chooser.warnings.isEmpty());
    // The proposed name is the window title without " [*]", plus the extension.
    QCOMPARE(chooser.startPaths.last(), m_dir.filePath(QStringLiteral("Statistics - Office.csv")));
    const QJsonArray read = csvRows(chooser.nextFileName);
    QCOMPARE(read.size(), table.rows());
    for (int row = 0; row < table.rows(); ++row) {
        const QJsonArray cells = read.at(row).toArray();
        QCOMPARE(cells.size(), table.columns());
        // Each cell must match the painted table, with doubles formatted as csvText shows.
        for (int column = 0; column < table.columns(); ++column)
            QCOMPARE(cells.at(column).toString(), csvText(table.value(row, column)));
    }

    chooser.nextFileName = m_dir.filePath(QStringLiteral("statistics.xlsx"));
    window.onExport();
    QVERIFY(chooser.warnings.isEmpty());
    // openpyxl counts rows and columns from 1, so cell(3,5) is table value (2,4). Its data_type is
    // "n" for a number and "s" for a string: the p-value in (2,5) is stored as text, while the
    // activity value and the area value are numbers.
    const QString cells =
        run(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral("-c"),
              QStringLiteral("import openpyxl,sys\n"
                             "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                             "for c in (ws.cell(3,5), ws.cell(3,6), ws.cell(3,20), ws.cell(1,5)):\n"
                             "  print(c.data_type, c.value)\n"),
              chooser.nextFileName });
    const QStringList lines = cells.trimmed().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() == 4, qPrintable(cells));
    QCOMPARE(lines.at(0).left(2), QStringLiteral("n "));
    QCOMPARE(lines.at(0).mid(2).toDouble(), table.value(2, 4).toDouble());
    QCOMPARE(lines.at(1), QStringLiteral("s ") + table.value(2, 5).toString());
    QCOMPARE(lines.at(2).left(2), QStringLiteral("n "));
    QCOMPARE(lines.at(3), QStringLiteral("s Area"));

    // A file that cannot be written is reported.
    chooser.nextFileName = m_dir.filePath(QStringLiteral("missing/statistics.csv"));
    window.onExport();
    QCOMPARE(chooser.warnings.size(), 1);
}

void TestMonStatwindow::previewOffersExportOnlyWithPermission_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("allowed") << true;
    QTest::newRow("not allowed") << false;
}

void TestMonStatwindow::previewOffersExportOnlyWithPermission()
{
    QFETCH(bool, allowed);
    allowExport(allowed);
    MultiPlotWidget source;
    addExperiment(source, ramp(30, 100), ramp(30, 50));
    source.setLabel(QStringLiteral("a"), 5);
    source.setLabel(QStringLiteral("b"), 15);
    MonStatwindow window;
    window.setWindowTitle(QStringLiteral("Statistics - Office [*]"));
    window.setPlots(&source);
    // Starts as the opposite of the expected result, so the comparison fails if the preview never
    // appears.
    bool visible = !allowed;
    QString title;
    whenShown<CustomPrintPreviewDialog>([&](CustomPrintPreviewDialog *preview) {
        visible = preview->exportAction()->isVisible();
        title = preview->windowTitle();
        preview->reject();
    });
    window.findChild<QAction *>(QStringLiteral("actionCalculate"))->trigger();
    QCOMPARE(visible, allowed);
    // The preview's title is the window title without the " [*]" placeholder.
    QCOMPARE(title, QStringLiteral("Statistics - Office"));
}

void TestMonStatwindow::endToEnd()
{
    FakeDialogChooser chooser;
    MultiPlotWidget source;
    loadFixture(source);
    MonStatwindow window;
    window.setWindowTitle(QStringLiteral("Statistics - Office [*]"));
    window.setPlots(&source);
    window.show();

    // Labels every hour through the labels dialog's interval labels.
    answerWithHourlyLabels();
    window.findChild<QAction *>(QStringLiteral("actionEdit_labels"))->trigger();
    // Ten-second points labelled every hour fall on points 360, 720 and 1080, and every plot gets
    // the same labels.
    QCOMPARE(labelsPerPlot(window.plotWidget()),
             repeated(QStringLiteral("360=1 h,720=2 h,1080=3 h"), 5));
    QVERIFY(window.isWindowModified());

    const QString pdf = m_dir.filePath(QStringLiteral("end.pdf"));
    const QString csv = m_dir.filePath(QStringLiteral("end.csv"));
    whenShown<CustomPrintPreviewDialog>([&](CustomPrintPreviewDialog *preview) {
        chooser.nextFileName = pdf;
        // Both exports run from inside the preview; the chooser supplies each file name in turn.
        preview->exportToPDF();
        chooser.nextFileName = csv;
        preview->exportAction()->trigger();
        preview->reject();
    });
    window.findChild<QAction *>(QStringLiteral("actionCalculate"))->trigger();
    QVERIFY(chooser.warnings.isEmpty());
    QCOMPARE(pdfPages(pdf), 6);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The CSV quotes text cells, and the first area is named after its label, "1 h".
    QVERIFY(text.contains(QLatin1String("\"1 h/Begin\"")));
    QVERIFY(text.contains(QLatin1String("\"Activity Level of Environment\"")));
}

QTEST_MAIN(TestMonStatwindow)

#include "tst_monstatwindow.moc"
