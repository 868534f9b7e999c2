// The report printer: its page settings in config.ini, the page numbers it prints (read back
// from PDF with poppler) and the order of pages in a print run.

#include "core/appconfig.h"
#include "reports/imagepageddevice.h"
#include "reports/reportprinter.h"
#include "tests/analysis/pythonini.h"
#include "tests/reports/pagetesttools.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// Records the page numbers drawn on each page (the test documents hold no digits otherwise).
class TextRecordingEngine : public QPaintEngine
{
public:
    // Each paint run starts with one empty page, because the first page is not opened by newPage.
    bool begin(QPaintDevice *) override
    {
        pages = { QStringList() };
        return true;
    }
    // Drawing is ignored; only text items are recorded.
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    using QPaintEngine::drawPolygon;
    void drawPath(const QPainterPath &) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    { }
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        // Only text items that are whole numbers are kept, which holds for page numbers; the test
        // pages' text has no digits.
        static const QRegularExpression number(QStringLiteral("^\\d+$"));
        if (number.match(item.text()).hasMatch())
            pages.last().append(item.text());
    }
    Type type() const override { return QPaintEngine::User; }

    // One list of number strings per page; the last list is the page drawn now.
    QList<QStringList> pages;
};

// A paged device that counts pages and may refuse a new one after a given count.
class CountingDevice : public ImagePagedDevice
{
public:
    // Returns the recorder so the printer's painter draws into it; the recorder is mutable because
    // this method is const.
    QPaintEngine *paintEngine() const override { return &m_recorder; }
    bool newPage() override
    {
        // With refuseAfter set, newPage fails once that many pages exist; e.g. 2 lets pages 1 and
        // 2 print and refuses a third.
        if (refuseAfter > 0 && m_recorder.pages.size() >= refuseAfter)
            return false;
        m_recorder.pages.append(QStringList());
        return true;
    }
    // The page number printed on each page, in print order.
    QStringList printed() const
    {
        QStringList numbers;
        // A page with no number gives an empty string, and one with two numbers shows both, joined
        // by a comma.
        for (const QStringList &page : qAsConst(m_recorder.pages))
            numbers.append(page.join(QLatin1Char(',')));
        return numbers;
    }

    // 0 means new pages are never refused.
    int refuseAfter = 0;

private:
    mutable TextRecordingEngine m_recorder;
};

// One word from pdftotext -bbox, with its box in PDF points.
struct Word
{
    QString text;
    QRectF box;
};

} // namespace

// Each test gets a new temporary folder and config file, so page settings stored by one printer
// are not read in another test.
class TestReportPrinter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageTest::pinFont(); }
    void init();
    void cleanup();
    void freshPrinterLaysOutA4();
    void tallStoredHeaderMovesTheTextDown();
    void marginsStoredAsWholeMillimetres();
    void storedLogoAndPagePositionsHaveNoEffect();
    void emptyNameUsesTheTopLevel();
    void paperSizeResetsTheMargins();
    void pageNumbersOnPdf_data();
    void pageNumbersOnPdf();
    void printRuns_data();
    void printRuns();
    void fourPagePdfEndToEnd();

private:
    QString configPath() const { return m_dir->filePath(QStringLiteral("config.ini")); }
    // Destroys the config instance before reading the file, so the Python script sees what the
    // config has written by then, and returns what the script printed.
    QString flushedIni(const QString &script)
    {
        AppConfig::destroyInstance();
        return PythonIni::run(script, configPath()).trimmed();
    }
    // Prints a laid-out document of `pages` pages to a PDF file and returns its path.
    QString printPdf(ReportPrinter &printer, int pages, const QString &fileName)
    {
        QTextDocument document;
        document.setHtml(PageTest::pagedHtml(pages));
        // The document is laid out with the printer's page size first, so it is paged as the
        // printer sets it before print reads its pages.
        printer.layoutDocument(&document, printer.pageSizePixels());
        const QString path = m_dir->filePath(fileName);
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        printer.print(&writer, &document);
        return path;
    }
    // The words of each page with their boxes in points, from pdftotext -bbox.
    static QList<QList<Word>> wordsOf(const QString &pdf)
    {
        // pdftotext -bbox writes XHTML with page and word elements; each page element starts a new
        // list.
        const QByteArray xhtml = PageTest::runTool(
            QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
        QList<QList<Word>> pages;
        QXmlStreamReader xml(xhtml);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("page")) {
                pages.append(QList<Word>());
            } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
                const QXmlStreamAttributes a = xml.attributes();
                // The box comes as min and max corners, turned into a rectangle with width and
                // height.
                const double x0 = a.value(QLatin1String("xMin")).toDouble();
                const double y0 = a.value(QLatin1String("yMin")).toDouble();
                const double x1 = a.value(QLatin1String("xMax")).toDouble();
                const double y1 = a.value(QLatin1String("yMax")).toDouble();
                pages.last().append({ xml.readElementText(), QRectF(x0, y0, x1 - x0, y1 - y0) });
            }
        }
        return pages;
    }

    // Made in init and deleted in cleanup, so every test writes its own config.ini.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestReportPrinter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The new folder holds no config.ini yet, so each printer starts from its defaults unless the
    // test stores values.
    AppConfig::instance()->load(configPath());
}

void TestReportPrinter::cleanup()
{
    // The config is destroyed before its folder is removed.
    AppConfig::destroyInstance();
    m_dir.reset();
}

// Millimetres to pixels at 96 per inch, with 25.4 mm to the inch: 25 mm gives 25 / 25.4 * 96 =
// 94.5 pixels.
static double px(double mm, bool horizontal = true)
{
    Q_UNUSED(horizontal)
    return mm / 25.4 * 96;
}

void TestReportPrinter::freshPrinterLaysOutA4()
{
    ReportPrinter printer(QStringLiteral("fresh"));
    // Paper size 0 gives A4, and the default margins are 10 mm left, 25 top, 10 right and 10
    // bottom.
    QCOMPARE(printer.paperSize(), 0);
    QCOMPARE(printer.paperSizeName(), QStringLiteral("A4"));
    QCOMPARE(printer.paperSizeMM(), QSizeF(210, 297));
    QCOMPARE(printer.pageMargins(), QMarginsF(10, 25, 10, 10));
    QVERIFY(qAbs(printer.pageSizePixels().width() - px(210)) < 1e-9);
    // The header box (21.17 mm) is lower than the 25 mm page margin.
    const QMarginsF content = printer.contentMargins();
    QVERIFY(qAbs(content.top() - px(25)) < 1e-9);
    QVERIFY(qAbs(content.left() - px(10)) < 1e-9);
    QVERIFY(qAbs(content.bottom() - px(10)) < 1e-9);
    QVERIFY(printer.showPageNumbers());
    QCOMPARE(printer.pageNumbersAlignment(), 66);
    QCOMPARE(printer.pageNumbersFontSize(), 9);
    // There are three blocks, Header, Footer and Logo; a fresh named printer has pictures for the
    // header and logo only.
    QCOMPARE(printer.blocks().size(), 3);
    QVERIFY(!printer.block(QStringLiteral("Header"))->picture().isNull());
    QVERIFY(printer.block(QStringLiteral("Footer"))->picture().isNull());
    QVERIFY(!printer.block(QStringLiteral("Logo"))->picture().isNull());
    // Block names are matched with case.
    QCOMPARE(printer.block(QStringLiteral("header")), nullptr);

    QTextDocument document;
    document.setHtml(PageTest::pagedHtml(1));
    printer.layoutDocument(&document, printer.pageSizePixels());
    // layoutDocument sets the page size and puts the content margins, in pixels, on the root
    // frame.
    QCOMPARE(document.pageSize(), printer.pageSizePixels());
    const QTextFrameFormat format = document.rootFrame()->frameFormat();
    QVERIFY(qAbs(format.topMargin() - px(25)) < 1e-9);
    QVERIFY(qAbs(format.rightMargin() - px(10)) < 1e-9);
}

void TestReportPrinter::tallStoredHeaderMovesTheTextDown()
{
    // The top of the first text block after layout, in pixels.
    auto textTop = [](ReportPrinter &printer) {
        QTextDocument document;
        document.setHtml(PageTest::pagedHtml(1));
        printer.layoutDocument(&document, printer.pageSizePixels());
        return document.documentLayout()->blockBoundingRect(document.begin()).top();
    };
    ReportPrinter plain(QStringLiteral("plain"));
    const double plainTop = textTop(plain);
    // Stores a header box 30 mm high under this printer's name before the printer is made, so the
    // printer reads it.
    AppConfig::instance()->setValue(QStringLiteral("tall_Header/size"), QSizeF(190.5, 30));
    ReportPrinter tall(QStringLiteral("tall"));
    // A 30 mm header is higher than the 25 mm margin, so it sets the top content margin.
    QVERIFY(qAbs(tall.contentMargins().top() - px(30)) < 1e-9);
    // The text moves down by the difference, px(30) - px(25) = 18.9 pixels, within one pixel.
    QVERIFY(qAbs(textTop(tall) - plainTop - (px(30) - px(25))) < 1);
}

void TestReportPrinter::marginsStoredAsWholeMillimetres()
{
    {
        ReportPrinter printer(QStringLiteral("energyfullreport"));
        // 12.7 mm is used as it is while the printer exists.
        printer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7));
        QVERIFY(qAbs(printer.contentMargins().left() - px(12.7)) < 1e-9);
    }
    // After the config is written each margin reads 12: the fraction is dropped, not rounded to
    // 13.
    QCOMPARE(flushedIni(QStringLiteral("g = p['energyfullreport']\n"
                                       "print(g['pagemargin_left'], g['pagemargin_top'], "
                                       "g['pagemargin_right'], g['pagemargin_bottom'])")),
             QStringLiteral("12 12 12 12"));
    // flushedIni destroyed the config, so it is loaded again before a new printer reads the stored
    // margins.
    AppConfig::instance()->load(configPath());
    ReportPrinter reread(QStringLiteral("energyfullreport"));
    QCOMPARE(reread.pageMargins(), QMarginsF(12, 12, 12, 12));
}

void TestReportPrinter::storedLogoAndPagePositionsHaveNoEffect()
{
    AppConfig *config = AppConfig::instance();
    QImage red(30, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Values stored under this printer's logo, header and footer groups.
    config->setValue(QStringLiteral("rep_Logo/size"), QSizeF(60, 60));
    config->setValue(QStringLiteral("rep_Logo/alignment"), 1);
    config->setValue(QStringLiteral("rep_Logo/pagepos"), 65);
    config->setImage(QStringLiteral("rep_Logo/picture"), red);
    config->setValue(QStringLiteral("rep_Header/pagepos"), 33);
    config->setValue(QStringLiteral("rep_Footer/pagepos"), 34);
    ReportPrinter printer(QStringLiteral("rep"));
    const PageItem *logo = printer.block(QStringLiteral("Logo"));
    // The stored logo size, alignment, position and picture are all ignored; the logo keeps the
    // default size and picture.
    QCOMPARE(logo->size(), defaultLogoSize());
    QCOMPARE(logo->alignment(), 130);
    QCOMPARE(logo->pagePos(), 36);
    QCOMPARE(logo->picture(), defaultLogoPicture());
    QCOMPARE(printer.block(QStringLiteral("Header"))->pagePos(), 36);
    QCOMPARE(printer.block(QStringLiteral("Footer"))->pagePos(), 68);
    // Neither the 60 mm logo nor a left band widens any margin.
    QVERIFY(qAbs(printer.contentMargins().top() - px(25)) < 1e-9);
    QVERIFY(qAbs(printer.contentMargins().left() - px(10)) < 1e-9);
}

void TestReportPrinter::emptyNameUsesTheTopLevel()
{
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("pagemargin_left"), 20);
    config->setValue(QStringLiteral("pagenumbersalignment"), 65);
    {
        // A printer with an empty name reads and writes the top level, so the stored left margin
        // of 20 and alignment of 65 are used while the other margins keep their defaults.
        ReportPrinter printer { QString() };
        QCOMPARE(printer.pageMargins(), QMarginsF(20, 25, 10, 10));
        QCOMPARE(printer.pageNumbersAlignment(), 65);
        // It has no header picture, unlike a fresh named printer, but still has the logo.
        QVERIFY(printer.block(QStringLiteral("Header"))->picture().isNull());
        QVERIFY(printer.block(QStringLiteral("Footer"))->picture().isNull());
        QVERIFY(!printer.block(QStringLiteral("Logo"))->picture().isNull());
    }
    // After the printer is gone, the file holds only the General section with the seven page
    // settings and no block groups.
    QCOMPARE(flushedIni(QStringLiteral("print(p.sections(), sorted(p['General'].keys()))")),
             QStringLiteral("['General'] ['pagemargin_bottom', 'pagemargin_left', "
                            "'pagemargin_right', 'pagemargin_top', 'pagenumbersalignment', "
                            "'pagenumbersfontsize', 'showpagenumbers']"));
}

void TestReportPrinter::paperSizeResetsTheMargins()
{
    ReportPrinter printer(QStringLiteral("a3"));
    // Choosing a paper size sets every page margin to zero.
    printer.setPaperSize(QPageSize::A3);
    QCOMPARE(printer.paperSizeName(), QStringLiteral("A3"));
    QCOMPARE(printer.paperSizeMM(), QSizeF(297, 420));
    QCOMPARE(printer.pageMargins(), QMarginsF());
    // The header still claims its box height at the top.
    QVERIFY(qAbs(printer.contentMargins().top() - px(defaultHeaderSize().height())) < 1e-9);
    // Setting margins afterwards keeps the chosen paper size.
    printer.setPageMargins(QMarginsF(5, 5, 5, 5));
    QCOMPARE(printer.paperSize(), int(QPageSize::A3));
}

void TestReportPrinter::pageNumbersOnPdf_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("zeroMargins");
    QTest::addColumn<QString>("where");
    // Each row gives an alignment and where the row name says the number lands; 4 prints none, and
    // so do hidden numbers.
    QTest::newRow("66 bottom right") << 66 << true << false << "bottom right";
    QTest::newRow("65 bottom left") << 65 << true << false << "bottom left";
    QTest::newRow("36 top centre") << 36 << true << false << "top centre";
    QTest::newRow("4 none") << 4 << true << false << "none";
    QTest::newRow("hidden") << 66 << false << false << "none";
    // Zero page margins leave no room for numbers: the row expects none, even though the header
    // keeps a top content margin.
    QTest::newRow("zero margins with a header") << 66 << true << true << "none";
}

void TestReportPrinter::pageNumbersOnPdf()
{
    QFETCH(int, alignment);
    QFETCH(bool, show);
    QFETCH(bool, zeroMargins);
    QFETCH(QString, where);
    ReportPrinter printer(QStringLiteral("numbers"));
    printer.setPageNumbersAlignment(alignment);
    printer.setShowPageNumbers(show);
    if (zeroMargins) {
        printer.setPageMargins(QMarginsF());
        QVERIFY(printer.contentMargins().top() > 0);
    }
    // Two pages give two page numbers to check.
    const QString pdf = printPdf(printer, 2, QStringLiteral("numbers.pdf"));
    const QList<QList<Word>> pages = wordsOf(pdf);
    QCOMPARE(pages.size(), 2);
    // A4 in PDF points is 595.276 x 841.89, and one millimetre is 72 / 25.4 points.
    const double pageWidth = 595.276;
    const double pageHeight = 841.89;
    const double mm = 72 / 25.4;
    for (int i = 0; i < pages.size(); ++i) {
        QList<Word> numbers;
        for (const Word &word : pages.at(i)) {
            // Only words with a digit are page numbers, since the test pages hold none otherwise.
            if (word.text.contains(QRegularExpression(QStringLiteral("\\d"))))
                numbers.append(word);
        }
        if (where == QLatin1String("none")) {
            QVERIFY2(numbers.isEmpty(), qPrintable(numbers.value(0).text));
            continue;
        }
        QCOMPARE(numbers.size(), 1);
        const Word number = numbers.first();
        // Each page shows its own number, counting from 1.
        QCOMPARE(number.text, QString::number(i + 1));
        const QRectF box = number.box;
        if (where.startsWith(QLatin1String("bottom"))) {
            // Bottom numbers sit inside the 10 mm bottom margin, centred about 5 mm from the page
            // edge, within 2 points.
            QVERIFY(box.top() > pageHeight - 10 * mm);
            QVERIFY(qAbs(box.center().y() - (pageHeight - 5 * mm)) < 2);
        } else {
            // Top numbers sit inside the 25 mm top margin, centred about 12.5 mm down.
            QVERIFY(box.bottom() < 25 * mm);
            QVERIFY(qAbs(box.center().y() - 12.5 * mm) < 2);
        }
        // Horizontally they line up with the 10 mm side margins, within 1.5 points, or with the
        // page centre.
        if (where.endsWith(QLatin1String("right")))
            QVERIFY2(qAbs(box.right() - (pageWidth - 10 * mm)) < 1.5,
                     qPrintable(QString::number(box.right())));
        else if (where.endsWith(QLatin1String("left")))
            QVERIFY2(qAbs(box.left() - 10 * mm) < 1.5, qPrintable(QString::number(box.left())));
        else
            QVERIFY2(qAbs(box.center().x() - pageWidth / 2) < 1.5,
                     qPrintable(QString::number(box.center().x())));
    }
}

void TestReportPrinter::printRuns_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("lastFirst");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<int>("refuseAfter");
    QTest::addColumn<QString>("printed");
    // from and to of 0 print all pages.
    QTest::newRow("all") << 0 << 0 << false << 1 << false << 0 << "1 2 3";
    // from greater than to prints the pages backwards.
    QTest::newRow("3 to 1") << 3 << 1 << false << 1 << false << 0 << "3 2 1";
    QTest::newRow("2 to 3") << 2 << 3 << false << 1 << false << 0 << "2 3";
    // Printing the last page first reverses the whole run.
    QTest::newRow("last page first") << 0 << 0 << true << 1 << false << 0 << "3 2 1";
    // With collate each copy is the whole run; without it each page repeats once per copy.
    QTest::newRow("two collated") << 0 << 0 << false << 2 << true << 0 << "1 2 3 1 2 3";
    QTest::newRow("two not collated") << 0 << 0 << false << 2 << false << 0 << "1 1 2 2 3 3";
    // The device refuses a new page once 2 exist, and the run stops there, so later pages are not
    // printed.
    QTest::newRow("new page refused") << 0 << 0 << false << 2 << true << 2 << "1 2";
    // Zero copies prints nothing, giving an empty string.
    QTest::newRow("no copies") << 0 << 0 << false << 0 << true << 0 << "";
}

void TestReportPrinter::printRuns()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, lastFirst);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(int, refuseAfter);
    QFETCH(QString, printed);
    ReportPrinter printer(QStringLiteral("runs"));
    QTextDocument document;
    document.setHtml(PageTest::pagedHtml(3));
    // The document is laid out first, so it has three pages.
    printer.layoutDocument(&document, printer.pageSizePixels());
    QCOMPARE(document.pageCount(), 3);
    CountingDevice device;
    device.refuseAfter = refuseAfter;
    // print walks the pages onto the counting device; printed lists the numbers drawn on each
    // page, joined here with spaces.
    printer.print(&device, &document, from, to, lastFirst, copies, collate);
    QCOMPARE(device.printed().join(QLatin1Char(' ')), printed);
}

void TestReportPrinter::fourPagePdfEndToEnd()
{
    ReportPrinter printer(QStringLiteral("endtoend"));
    const QString pdf = printPdf(printer, 4, QStringLiteral("four.pdf"));
    // pdfinfo without options; the page count and size are read with regular expressions.
    const QString info = QString::fromUtf8(PageTest::runTool(QStringLiteral("pdfinfo"), { pdf }));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))), qPrintable(info));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    // A4 is 595.28 x 841.89 points, which round to 595 and 842.
    QCOMPARE(qRound(size.captured(1).toDouble()), 595);
    QCOMPARE(qRound(size.captured(2).toDouble()), 842);
    // Page 1 must hold "Page alpha", page 2 "Page bravo", and so on.
    static const char *const words[] = { "alpha", "bravo", "charlie", "delta" };
    // -f and -l limit pdftotext to one page, and -layout keeps the text in its place on the page.
    for (int page = 1; page <= 4; ++page) {
        const QString text = QString::fromUtf8(PageTest::runTool(
            QStringLiteral("pdftotext"),
            { QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
              QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-") }));
        QVERIFY2(text.contains(QStringLiteral("Page %1").arg(QLatin1String(words[page - 1]))),
                 qPrintable(text));
        // Splitting on runs of non-digits leaves only the numbers, and each page must hold just
        // its own page number.
        const QStringList numbers =
            text.split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts);
        QCOMPARE(numbers, QStringList { QString::number(page) });
    }
}

QTEST_MAIN(TestReportPrinter)
#include "tst_reportprinter.moc"
