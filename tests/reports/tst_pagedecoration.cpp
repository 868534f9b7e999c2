// Page decoration: paper names, margin claims of the picture blocks, their settings and where
// and how large their pictures are drawn.

#include "core/appconfig.h"
#include "reports/pagedecoration.h"
#include "reports/reportprinter.h"
#include "tests/analysis/pythonini.h"
#include "tests/reports/pagetesttools.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Registers QMarginsF so it can serve as a QTest data column in marginClaims_data.
Q_DECLARE_METATYPE(QMarginsF)

class TestPageDecoration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageTest::pinFont(); }
    void init();
    void cleanup();
    void pageSizeNames_data();
    void pageSizeNames();
    void pageLayoutInPixels();
    void marginClaims_data();
    void marginClaims();
    void blockClaimWidensTheTopMargin();
    void storedEmptyPictureGivesZeroSize();
    void pictureWrittenOnlyWhenChanged();
    void emptyReportNameReadsAndWritesNothing();
    void wideHeaderDrawnCentredInTheTopBand();
    void scaledPainterCachesFinerPicture();

private:
    QString configPath() const { return m_dir->filePath(QStringLiteral("config.ini")); }
    // Destroying the AppConfig singleton first is what lets PythonIni read the values from
    // config.ini; anything that uses AppConfig afterwards must load config.ini again, as
    // pictureWrittenOnlyWhenChanged does.
    QString flushedIni(const QString &script)
    {
        AppConfig::destroyInstance();
        return PythonIni::run(script, configPath()).trimmed();
    }
    // Bounds of the pixels that are not white.
    static QRect paintedRect(const QImage &image)
    {
        // Starts as a null QRect, and each non-white pixel's 1 × 1 rectangle grows it into the
        // bounding box; an all-white image gives back the null rect.
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPageDecoration::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppConfig::instance()->load(configPath());
}

void TestPageDecoration::cleanup()
{
    AppConfig::destroyInstance();
    m_dir.reset();
}

void TestPageDecoration::pageSizeNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    // Ids 1 and 2 and the unknown 1000 all expect an empty name.
    QTest::newRow("A4") << 0 << "A4";
    QTest::newRow("B5 has no name") << 1 << "";
    QTest::newRow("A0") << 5 << "A0";
    QTest::newRow("A3") << 8 << "A3";
    QTest::newRow("A6") << 10 << "A6";
    QTest::newRow("Letter") << 2 << "";
    QTest::newRow("unknown id") << 1000 << "";
}

void TestPageDecoration::pageSizeNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(pageSizeName(id), name);
}

void TestPageDecoration::pageLayoutInPixels()
{
    // Id 0 is the A4 row of pageSizeNames, and pixels are at 96 per inch: 210 / 25.4 × 96 = 793.7
    // wide, 297 / 25.4 × 96 = 1122.5 high, and the 25 mm top margin comes to 94.5.
    const ReportPageLayout layout(0, QMarginsF(10, 25, 10, 10));
    QCOMPARE(layout.sizeMm(), QSizeF(210, 297));
    QVERIFY(qAbs(layout.sizePixels().width() - 210 / 25.4 * 96) < 1e-9);
    QVERIFY(qAbs(layout.sizePixels().height() - 297 / 25.4 * 96) < 1e-9);
    QVERIFY(qAbs(layout.marginsPixels().top() - 25 / 25.4 * 96) < 1e-9);
    QCOMPARE(layout.marginsMm(), QMarginsF(10, 25, 10, 10));
}

void TestPageDecoration::marginClaims_data()
{
    QTest::addColumn<int>("pagePos");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QMarginsF>("claim");
    // pagePos takes Qt alignment flags: 36 is AlignTop | AlignHCenter, 68 is AlignBottom |
    // AlignHCenter, 33 is AlignTop | AlignLeft, 130 is AlignVCenter | AlignRight and 132 is
    // AlignVCenter | AlignHCenter.
    QTest::newRow("top centre") << 36 << true << QMarginsF(0, 30, 0, 0);
    QTest::newRow("top centre, no picture") << 36 << false << QMarginsF();
    // A block at the top or bottom claims its height and one at the left or right claims its
    // width; a corner claims both, a vertically centred side claims only its width, and the centre
    // or a block with no picture claims nothing.
    QTest::newRow("bottom centre") << 68 << true << QMarginsF(0, 0, 0, 30);
    QTest::newRow("left top") << 33 << true << QMarginsF(40, 30, 0, 0);
    QTest::newRow("right, vertical centre") << 130 << true << QMarginsF(0, 0, 40, 0);
    QTest::newRow("centre") << 132 << true << QMarginsF();
}

void TestPageDecoration::marginClaims()
{
    QFETCH(int, pagePos);
    QFETCH(bool, withPicture);
    QFETCH(QMarginsF, claim);
    PageItem item(QStringLiteral("Header"));
    if (withPicture) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        item.setPicture(picture);
    }
    item.setSize(QSizeF(40, 30));
    item.setPagePos(pagePos);
    QCOMPARE(item.marginsMm(), claim);
    // The pixel claims are the mm claims at 96 per inch.
    QVERIFY(qAbs(item.marginsPixels().top() - claim.top() / 25.4 * 96) < 1e-9);
    QVERIFY(qAbs(item.marginsPixels().left() - claim.left() / 25.4 * 96) < 1e-9);
}

void TestPageDecoration::blockClaimWidensTheTopMargin()
{
    // A 30 mm Header over the 25 mm page margin: the text starts 30 mm down.
    AppConfig::instance()->setValue(QStringLiteral("tall_Header/size"), QSizeF(190.5, 30));
    // Items are read from keys made of the printer name, an underscore and the item name, so
    // tall_Header/size belongs to this printer's header.
    ReportPrinter printer(QStringLiteral("tall"));
    // pageMargins keeps the 25 mm page margin, while contentMargins uses the larger 30 mm claim,
    // 30 / 25.4 × 96 = 113.4 pixels, and keeps 10 mm (37.8 pixels) at the bottom.
    QCOMPARE(printer.pageMargins().top(), 25.0);
    QVERIFY(qAbs(printer.contentMargins().top() - 30 / 25.4 * 96) < 1e-9);
    QVERIFY(qAbs(printer.contentMargins().bottom() - 10 / 25.4 * 96) < 1e-9);
}

void TestPageDecoration::storedEmptyPictureGivesZeroSize()
{
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("rep_Footer/size"), QSizeF(50, 20));
    config->setValue(QStringLiteral("rep_Footer/picture"), QString());
    PageItem item(QStringLiteral("Footer"));
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    item.setPicture(picture);
    item.setSize(QSizeF(5, 5));
    // Loading replaces the picture and size set before it; an empty stored picture gives a null
    // picture and a zero size, even though 50 × 20 is stored.
    item.load(QStringLiteral("rep"));
    QVERIFY(item.picture().isNull());
    QCOMPARE(item.size(), QSizeF(0, 0));
    QCOMPARE(item.marginsMm(), QMarginsF());
    // A picture set by load does not count as changed.
    QVERIFY(!item.pictureChanged());
}

void TestPageDecoration::pictureWrittenOnlyWhenChanged()
{
    AppConfig::instance()->setValue(QStringLiteral("rep_Header/size"), QSizeF(40, 10));
    PageItem loaded(QStringLiteral("Header"));
    loaded.load(QStringLiteral("rep"));
    // The Header is saved without a new picture, so its section gets alignment, pagepos and size
    // but no picture key.
    loaded.save(QStringLiteral("rep"));
    PageItem changed(QStringLiteral("Footer"));
    changed.load(QStringLiteral("rep"));
    QImage picture(8, 4, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    // Setting a picture marks it as changed, so the Footer's save writes a picture key as well.
    changed.setPicture(picture);
    changed.setSize(QSizeF(20, 10));
    changed.save(QStringLiteral("rep"));
    const QString keys = flushedIni(
        QStringLiteral("print(sorted(p['rep_Header'].keys()), sorted(p['rep_Footer'].keys()))"));
    QCOMPARE(keys,
             QStringLiteral("['alignment', 'pagepos', 'size'] "
                            "['alignment', 'pagepos', 'picture', 'size']"));
    // The stored picture reads back as the same image.
    AppConfig::instance()->load(configPath());
    PageItem reread(QStringLiteral("Footer"));
    reread.load(QStringLiteral("rep"));
    QCOMPARE(reread.size(), QSizeF(20, 10));
    // The pictures are compared in ARGB32, the format the original was made in.
    QCOMPARE(reread.picture().convertToFormat(QImage::Format_ARGB32), picture);
}

void TestPageDecoration::emptyReportNameReadsAndWritesNothing()
{
    PageItem item(QStringLiteral("Header"));
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    item.setPicture(picture);
    item.setSize(QSizeF(20, 10));
    // With an empty report name, save writes no section, and load clears the picture and the size.
    item.save(QString());
    item.load(QString());
    QVERIFY(item.picture().isNull());
    QCOMPARE(item.size(), QSizeF(0, 0));
    QCOMPARE(flushedIni(QStringLiteral("print(p.sections())")), QStringLiteral("[]"));
}

void TestPageDecoration::wideHeaderDrawnCentredInTheTopBand()
{
    const ReportPageLayout layout(0, defaultPageMargins());
    // The 4000 × 1000 picture has to be scaled down to fit the block, and the expected 320 × 80
    // keeps its 4 : 1 shape.
    QImage picture(4000, 1000, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    PageItem header(QStringLiteral("Header"));
    header.setPicture(picture);
    header.setSize(defaultHeaderSize());
    header.setAlignment(defaultHeaderAlignment());
    header.setPagePos(defaultHeaderPagePos());
    const QSizeF pageSize = layout.sizePixels();
    QImage page(qCeil(pageSize.width()), qCeil(pageSize.height()), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    header.paint(&painter, QRectF(QPointF(0, 0), pageSize), layout.marginsPixels());
    painter.end();
    const QRect drawn = paintedRect(page);
    QCOMPARE(drawn.size(), QSize(320, 80));
    // QRect::center() rounds down, so adding 0.5 compares the block's middle with half the page
    // width, and its vertical middle with half the top margin, to within one pixel.
    QVERIFY2(qAbs(drawn.center().x() + 0.5 - pageSize.width() / 2) <= 1,
             qPrintable(QString::number(drawn.left())));
    QVERIFY2(qAbs(drawn.center().y() + 0.5 - layout.marginsPixels().top() / 2) <= 1,
             qPrintable(QString::number(drawn.top())));
}

void TestPageDecoration::scaledPainterCachesFinerPicture()
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    PageItem block(QStringLiteral("Footer"));
    block.setPicture(picture);
    // The block size in mm equals 100 × 50 page pixels at 96 per inch.
    block.setSize(QSizeF(100 * 25.4 / 96, 50 * 25.4 / 96));
    block.setPagePos(Qt::AlignLeft | Qt::AlignTop);
    block.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QImage page(1000, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // A scale of 6.25 makes each page pixel 6.25 device pixels.
    painter.scale(6.25, 6.25);
    // The left-top page position and alignment put the block at the page corner, even though
    // margins of 120 and 80 are passed.
    block.paint(&painter, QRectF(0, 0, 150, 90), QMarginsF(120, 80, 0, 0));
    painter.end();
    // The cached picture for the scaled painter is 200 × 100, finer than the 100 × 50 page-pixel
    // block.
    QCOMPARE(block.scaledPicture().size(), QSize(200, 100));
    // 100 x 50 page pixels, that is 625 x 312.5 device pixels.
    const QRect drawn = paintedRect(page);
    QCOMPARE(drawn.topLeft(), QPoint(0, 0));
    QVERIFY2(qAbs(drawn.width() - 625) <= 1 && qAbs(drawn.height() - 312.5) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
    // clearCache drops the cached picture, so scaledPicture returns a null image.
    block.clearCache();
    QVERIFY(block.scaledPicture().isNull());
}

QTEST_MAIN(TestPageDecoration)
#include "tst_pagedecoration.moc"
