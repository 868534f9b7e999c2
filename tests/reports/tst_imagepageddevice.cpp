// The paged picture device: recorded pages rendered as images at its resolution, its metrics,
// and a report page compared with poppler's rendering of the same page printed to PDF.

#include "core/appconfig.h"
#include "reports/imagepageddevice.h"
#include "reports/reportprinter.h"
#include "tests/reports/pagetesttools.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// Exposes the protected metric() of the device.
class MetricDevice : public ImagePagedDevice
{
public:
    // Forwards to the protected metric() so the test can query any PaintDeviceMetric directly.
    int read(PaintDeviceMetric m) const { return metric(m); }
};

} // namespace

class TestImagePagedDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageTest::pinFont(); }
    void init();
    void cleanup();
    void pagesBecomeImages_data();
    void pagesBecomeImages();
    void secondRunKeepsOnlyItsPages();
    void metrics_data();
    void metrics();
    void singlePageImage();
    void pageLayoutOperations();
    void reportPageMatchesPdfRendering();
    void fourPageReportGivesFourImages();
    void unpagedDocumentGetsPrintMargins();

private:
    // Recreated in init, so every test function writes its config and PDF into a fresh directory.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestImagePagedDevice::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Settings are loaded from the temporary directory, so the printers' stored options are read
    // from and written to a throwaway file.
    AppConfig::instance()->load(m_dir->filePath(QStringLiteral("config.ini")));
}

void TestImagePagedDevice::cleanup()
{
    // Destroying the singleton lets the next init build a new one on the next directory.
    AppConfig::destroyInstance();
    m_dir.reset();
}

void TestImagePagedDevice::pagesBecomeImages_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("size");
    // At 300 dpi, A4 works out to 210 / 25.4 × 300 = 2480.3 → 2480 by 297 / 25.4 × 300 = 3507.9 →
    // 3508; at 150 dpi it is 1240.2 → 1240 by 1753.9 → 1754.
    QTest::newRow("300 dpi") << 300 << QSize(2480, 3508);
    QTest::newRow("150 dpi") << 150 << QSize(1240, 1754);
}

void TestImagePagedDevice::pagesBecomeImages()
{
    QFETCH(int, dpi);
    QFETCH(QSize, size);
    ImagePagedDevice device;
    QVERIFY(device.toImages().isEmpty());
    // setResolution is called only for rows other than 300, so the 300 dpi row relies on the
    // device's starting resolution, which the next check confirms.
    if (dpi != 300)
        device.setResolution(dpi);
    QCOMPARE(device.logicalDpiX(), dpi);
    QPainter painter(&device);
    const QList<QColor> colours = { Qt::red, Qt::green, Qt::blue };
    // Each page gets one rectangle, moved 10 pixels further right per page; newPage is called
    // before every page except the first.
    for (int i = 0; i < colours.size(); ++i) {
        if (i > 0)
            QVERIFY(device.newPage());
        painter.fillRect(QRect(10 * (i + 1), 20, 50, 40), colours.at(i));
    }
    painter.end();
    QCOMPARE(device.pageCount(), 3);
    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 3);
    for (int i = 0; i < images.size(); ++i) {
        const QImage &image = images.at(i);
        QCOMPARE(image.size(), size);
        // 25 pixels in from each rectangle's left edge the page shows its colour; the pixel just
        // left of the rectangle and the bottom-right corner stay white.
        QCOMPARE(image.pixelColor(10 * (i + 1) + 25, 40), colours.at(i));
        QCOMPARE(image.pixelColor(10 * (i + 1) - 1, 40), QColor(Qt::white));
        QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::white));
    }
}

void TestImagePagedDevice::secondRunKeepsOnlyItsPages()
{
    ImagePagedDevice device;
    device.setResolution(72);
    {
        QPainter painter(&device);
        painter.fillRect(QRect(0, 0, 10, 10), Qt::red);
        // Two newPage calls after the first page give three pages, the last two of them empty.
        device.newPage();
        device.newPage();
    }
    QCOMPARE(device.pageCount(), 3);
    {
        // A second painter on the same device starts a new recording that replaces the three
        // earlier pages.
        QPainter painter(&device);
        painter.fillRect(QRect(20, 20, 10, 10), Qt::blue);
    }
    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 1);
    // The red square from the first run is gone, and only the blue one from the second run
    // remains.
    QCOMPARE(images.first().pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(images.first().pixelColor(25, 25), QColor(Qt::blue));
}

void TestImagePagedDevice::metrics_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("value");
    using M = QPaintDevice::PaintDeviceMetric;
    // 1240 × 1754 is A4 at the 150 dpi set in metrics(), and the mm rows give the A4 size itself.
    QTest::newRow("width") << int(M::PdmWidth) << 1240;
    QTest::newRow("height") << int(M::PdmHeight) << 1754;
    QTest::newRow("width mm") << int(M::PdmWidthMM) << 210;
    QTest::newRow("height mm") << int(M::PdmHeightMM) << 297;
    QTest::newRow("colours") << int(M::PdmNumColors) << 2147483647;
    QTest::newRow("depth") << int(M::PdmDepth) << 32;
    QTest::newRow("dpi x") << int(M::PdmDpiX) << 150;
    QTest::newRow("dpi y") << int(M::PdmDpiY) << 150;
    // Physical dpi stays at 1200 while logical dpi follows setResolution.
    QTest::newRow("physical dpi x") << int(M::PdmPhysicalDpiX) << 1200;
    QTest::newRow("physical dpi y") << int(M::PdmPhysicalDpiY) << 1200;
    QTest::newRow("pixel ratio") << int(M::PdmDevicePixelRatio) << 1;
    // The scaled ratio is the pixel ratio times 65536, the fixed scale QPaintDevice uses for
    // PdmDevicePixelRatioScaled.
    QTest::newRow("pixel ratio scaled") << int(M::PdmDevicePixelRatioScaled) << 65536;
    // 0 is not a PaintDeviceMetric value, so the device answers 0 and warns.
    QTest::newRow("unknown") << 0 << 0;
}

void TestImagePagedDevice::metrics()
{
    QFETCH(int, metric);
    QFETCH(int, value);
    MetricDevice device;
    device.setResolution(150);
    // ignoreMessage both silences the warning and requires it, so only the unknown-metric row
    // expects it.
    if (value == 0)
        QTest::ignoreMessage(QtWarningMsg, "ImagePagedDevice::metric: Invalid metric command");
    QCOMPARE(device.read(QPaintDevice::PaintDeviceMetric(metric)), value);
}

void TestImagePagedDevice::singlePageImage()
{
    ImagePagedDevice device;
    device.setResolution(72);
    // A background colour set before painting fills every part of each page that is not drawn on.
    device.setBackgroundColor(Qt::yellow);
    {
        QPainter painter(&device);
        painter.fillRect(QRect(0, 0, 10, 10), Qt::red);
        device.newPage();
        painter.fillRect(QRect(0, 0, 10, 10), Qt::blue);
    }
    QCOMPARE(device.toImage(1).pixelColor(5, 5), QColor(Qt::blue));
    QCOMPARE(device.toImage(1).pixelColor(50, 50), QColor(Qt::yellow));
    QCOMPARE(device.toImages().at(0).pixelColor(50, 50), QColor(Qt::yellow));
    // Index 2 is past the last page, yet toImage still returns a page-sized image filled with the
    // background; a negative index does the same.
    const QImage outside = device.toImage(2);
    QCOMPARE(outside.size(), device.toImage(0).size());
    QCOMPARE(outside.pixelColor(5, 5), QColor(Qt::yellow));
    QCOMPARE(device.toImage(-1).pixelColor(5, 5), QColor(Qt::yellow));
}

void TestImagePagedDevice::pageLayoutOperations()
{
    ImagePagedDevice device;
    device.setResolution(72);
    QVERIFY(device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    // The margins read back unchanged in mm, and the width check below works out to 190 / 25.4 ×
    // 72 = 538.6 → 539.
    QCOMPARE(device.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    // The paint area shrinks by the margins: 190 mm at 72 dpi.
    QCOMPARE(device.width(), qRound(190 / 25.4 * 72));
    // Size and orientation setters each return true when accepted; the later setPageLayout
    // replaces size, orientation and margins together.
    QVERIFY(device.setPageSize(QPageSize(QPageSize::A5)));
    QVERIFY(device.setPageOrientation(QPageLayout::Landscape));
    QCOMPARE(device.pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())));
    // With zero margins the width is the full 210 mm: 210 / 25.4 × 72 = 595.3 → 595.
    QCOMPARE(device.width(), qRound(210 / 25.4 * 72));
}

void TestImagePagedDevice::reportPageMatchesPdfRendering()
{
    ReportPrinter printer(QStringLiteral("compare"));
    QTextDocument document;
    document.setHtml(QStringLiteral("<h1>Glow report</h1><p>") + QString(40, QLatin1Char('x'))
                     + QStringLiteral("</p><table border=1 bgcolor=#3060a0><tr><td>cell</td>"
                                      "<td>other</td></tr></table>"));
    // The document is laid out at the printer's page size before printing, so both outputs split
    // it into pages the same way.
    printer.layoutDocument(&document, printer.pageSizePixels());

    ImagePagedDevice device;
    device.setResolution(150);
    // The same printer and document are printed twice: once to the device at 150 dpi, and once to
    // a PDF that pdftoppm renders back at 150 dpi.
    printer.print(&device, &document);
    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 1);

    const QString pdf = m_dir->filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        printer.print(&writer, &document);
    }
    const QString prefix = m_dir->filePath(QStringLiteral("page"));
    // With -singlefile, pdftoppm writes prefix.png with no page number, and runTool's result is
    // expected to be empty.
    QVERIFY(PageTest::runTool(QStringLiteral("pdftoppm"),
                              { QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                QStringLiteral("-singlefile"), pdf, prefix })
                .isEmpty());
    const QImage poppler(prefix + QStringLiteral(".png"));
    QVERIFY(!poppler.isNull());
    // Both images are converted to RGB32 so their scan lines can be read as QRgb arrays.
    const QImage ours = images.first().convertToFormat(QImage::Format_RGB32);
    const QImage theirs = poppler.convertToFormat(QImage::Format_RGB32);
    // The sizes may differ by at most one pixel in each direction.
    QVERIFY2(qAbs(ours.width() - theirs.width()) <= 1 && qAbs(ours.height() - theirs.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2 against %3x%4")
                            .arg(ours.width())
                            .arg(ours.height())
                            .arg(theirs.width())
                            .arg(theirs.height())));
    // Mean grey difference over the common area, and the share of pixels that differ clearly.
    const int w = qMin(ours.width(), theirs.width());
    const int h = qMin(ours.height(), theirs.height());
    double total = 0;
    qint64 differing = 0;
    qint64 inked = 0;
    for (int y = 0; y < h; ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(ours.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(theirs.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // This is the per-pixel grey difference, and anything above 64 counts as a clear
            // difference.
            const int d = qAbs(qGray(a[x]) - qGray(b[x]));
            total += d;
            if (d > 64)
                ++differing;
            // Dark pixels are counted in our image so that two blank pages cannot pass the
            // comparison.
            if (qGray(a[x]) < 200)
                ++inked;
        }
    }
    const double mean = total / (double(w) * h);
    const double share = double(differing) / (double(w) * h);
    // The thresholds are more than 5000 dark pixels, a mean difference under 2 grey levels and
    // under 1 % of pixels clearly differing.
    QVERIFY2(inked > 5000, qPrintable(QString::number(inked)));
    QVERIFY2(mean < 2.0, qPrintable(QString::number(mean)));
    QVERIFY2(share < 0.01, qPrintable(QString::number(share)));
}

void TestImagePagedDevice::fourPageReportGivesFourImages()
{
    ReportPrinter printer(QStringLiteral("fourpages"));
    QTextDocument document;
    // The content is expected to fill four pages once laid out.
    document.setHtml(PageTest::pagedHtml(4));
    printer.layoutDocument(&document, printer.pageSizePixels());
    ImagePagedDevice device;
    device.setResolution(100);
    printer.print(&device, &document);
    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 4);
    for (const QImage &image : images) {
        // A4 at 100 dpi is 826.8 → 827 by 1169.3 → 1169.
        QCOMPARE(image.size(), QSize(827, 1169));
        // The header picture is drawn in the top band of every page.
        bool headerInked = false;
        for (int x = 0; x < image.width() && !headerInked; ++x)
            headerInked = qGray(image.pixel(x, qRound(12.5 / 25.4 * 100))) < 200;
        QVERIFY(headerInked);
    }
    // The first two pages must differ, so the content moves on rather than repeating.
    QVERIFY(images.at(0) != images.at(1));
}

void TestImagePagedDevice::unpagedDocumentGetsPrintMargins()
{
    // A document without a page size (as on screen) is printed with 2 mm device margins and a
    // 2 cm frame; the caller's document keeps its own layout.
    ReportPrinter printer(QStringLiteral("unpaged"));
    // Page numbers are switched off so only the header and the paragraph put ink on the page.
    printer.setShowPageNumbers(false);
    QTextDocument document;
    document.setHtml(QStringLiteral("<p style=\"background:#000000\">")
                     + QString(30, QLatin1Char('W')) + QStringLiteral("</p>"));
    // The HTML document starts with no page size, as on screen.
    QVERIFY(!document.pageSize().isValid());
    ImagePagedDevice device;
    device.setResolution(100);
    printer.print(&device, &document);
    QCOMPARE(device.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(2, 2, 2, 2));
    const QList<QImage> images = device.toImages();
    QCOMPARE(images.size(), 1);
    // The paint area is A4 less 2 mm on each side: 206 / 25.4 × 100 = 811.0 → 811 by 293 / 25.4 ×
    // 100 = 1153.5 → 1154.
    QCOMPARE(images.first().size(), QSize(qRound(206 / 25.4 * 100), qRound(293 / 25.4 * 100)));
    // The document still has no page size after printing.
    QVERIFY(!document.pageSize().isValid());
    // The paragraph's black background starts 2 cm (78 pixels) in; the header band is above it.
    const QImage &page = images.first();
    // 2 cm at 100 dpi is 200 / 2.54 = 78.7, which int() truncates to 78.
    const int frame = int(100 * 2 / 2.54);
    int firstBlackX = -1;
    for (int x = 0; x < page.width() && firstBlackX < 0; ++x) {
        // Scans row frame + 5, just inside the frame, for the first pure black pixel of the
        // paragraph background.
        if (page.pixel(x, frame + 5) == qRgb(0, 0, 0))
            firstBlackX = x;
    }
    // Allows up to 5 pixels of slack after the frame edge.
    QVERIFY2(firstBlackX >= frame && firstBlackX <= frame + 5,
             qPrintable(QString::number(firstBlackX)));
}

QTEST_MAIN(TestImagePagedDevice)
#include "tst_imagepageddevice.moc"
