/*
 * Tests PagedNavigationWidget, a row of page numbers that thins to fit a width by replacing runs
 * of pages with an ellipsis. The static layoutRow is driven by a width function instead of a font,
 * so rows are exactly predictable and can be compared with PageThinningReference's step-by-step
 * result. Other cases cover setPages' clamping and that clicks on an ellipsis select nothing. They
 * also check that numbers are drawn in the default locale's digits, captured by a text-recording
 * device.
 */
#include "widgets/pagednavigationwidget.h"

#include "pagethinningreference.h"
#include "tests/textrecorder.h"

#include <QtTest>

class TestPagedNavigationWidget : public QObject
{
    Q_OBJECT

private slots:
    void thinsAroundTheCurrentPage_data();
    void thinsAroundTheCurrentPage();
    void agreesWithStepByStepThinning();
    void unthinnableRowOverflowsBothEdges();
    void millionPagesKeepTheEndsAndTheCurrentPage();
    void setPages_data();
    void setPages();
    void clicksOnNumbersOnly();
    void numbersInTheLanguagesDigits_data();
    void numbersInTheLanguagesDigits();
};

// Every digit 10 pixels wide, so "10" is 20; a mark 5, so that every step narrows the row.
static int charWidth(const QString &text)
{
    return text == QString(QChar(0x2026)) ? 5 : 10 * text.size();
}

// Joins item texts with spaces, so a whole row compares as one readable string.
static QString rowText(const QVector<PageNumberItem> &items)
{
    QStringList texts;
    for (const PageNumberItem &item : items)
        texts << item.text;
    return texts.join(QLatin1Char(' '));
}

void TestPagedNavigationWidget::thinsAroundTheCurrentPage_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("rows"); // as the width shrinks
    const QString e(QChar(0x2026));
    // The side with more pages left between the current page and its end loses its farthest page,
    // the right side on a tie. So 9 goes, then 8, then 2, then 7, 3, 6 and 4, leaving 1 … 5 … 10,
    // which is 50 wide.
    QTest::newRow("current 5") << 5
                               << QStringList { QStringLiteral("1 2 3 4 5 6 7 8 9 10"),
                                                QStringLiteral("1 2 3 4 5 6 7 8 %1 10").arg(e),
                                                QStringLiteral("1 2 3 4 5 6 7 %1 10").arg(e),
                                                QStringLiteral("1 %1 3 4 5 6 7 %1 10").arg(e),
                                                QStringLiteral("1 %1 3 4 5 6 %1 10").arg(e),
                                                QStringLiteral("1 %1 4 5 6 %1 10").arg(e),
                                                QStringLiteral("1 %1 4 5 %1 10").arg(e),
                                                QStringLiteral("1 %1 5 %1 10").arg(e) };
    QStringList fromFirst { QStringLiteral("1 2 3 4 5 6 7 8 9 10") };
    // With current 1 only later pages can go, from 9 down to 2, and every thinned row ends in …
    // 10.
    for (int last = 8; last >= 1; --last) {
        QStringList row;
        for (int page = 1; page <= last; ++page)
            row << QString::number(page);
        fromFirst << row.join(QLatin1Char(' ')) + QStringLiteral(" %1 10").arg(e);
    }
    QTest::newRow("current 1: right side only") << 1 << fromFirst;
    QStringList fromLast { QStringLiteral("1 2 3 4 5 6 7 8 9 10") };
    // With current 10 only earlier pages can go, from 2 up to 9, and every thinned row starts with
    // 1 ….
    for (int first = 3; first <= 10; ++first) {
        QStringList row { QStringLiteral("1"), e };
        for (int page = first; page <= 10; ++page)
            row << QString::number(page);
        fromLast << row.join(QLatin1Char(' '));
    }
    QTest::newRow("current 10: left side only") << 10 << fromLast;
}

void TestPagedNavigationWidget::thinsAroundTheCurrentPage()
{
    QFETCH(int, current);
    QFETCH(QStringList, rows);
    QStringList seen;
    // Widths fall one pixel at a time, and a row is kept only when it differs from the last, so
    // seen holds each stage once.
    for (int width = 200; width >= 0; --width) {
        const QString row = rowText(PagedNavigationWidget::layoutRow(10, current, width, charWidth));
        if (seen.isEmpty() || seen.last() != row)
            seen << row;
    }
    QCOMPARE(seen, rows);
}

void TestPagedNavigationWidget::agreesWithStepByStepThinning()
{
    // Texts of unequal widths, so that the point where a row fits matters.
    const auto uneven = [](const QString &text) {
        int w = 4;
        for (QChar c : text)
            w += c == QLatin1Char('1') ? 4 : c.unicode() == 0x2026 ? 12 : 7;
        return w;
    };
    // Counts run from 0 to 22, current pages over 1 to count (at least 1), and widths in steps of
    // 7 up to 280.
    for (int count = 0; count <= 22; ++count) {
        for (int current = 1; current <= qMax(1, count); ++current) {
            for (int width = 0; width <= 280; width += 7) {
                const QVector<PageNumberItem> row =
                        PagedNavigationWidget::layoutRow(count, current, width, uneven);
                const auto expected = PageThinningReference::thin(count, current, width, uneven);
                // Only pages and widths are compared with the reference, not x positions.
                QCOMPARE(row.size(), expected.size());
                for (int i = 0; i < row.size(); ++i) {
                    QCOMPARE(row.at(i).page, expected.at(i).page);
                    QCOMPARE(row.at(i).width, expected.at(i).width);
                }
            }
        }
    }
}

void TestPagedNavigationWidget::unthinnableRowOverflowsBothEdges()
{
    // At width 0 the row cannot thin below its ends and the current page, so it is centred and
    // overflows by half its width on each side.
    const QVector<PageNumberItem> row = PagedNavigationWidget::layoutRow(10, 5, 0, charWidth);
    QCOMPARE(row.size(), 5); // 1 … 5 … 10, 50 wide
    QCOMPARE(row.first().x, -25);
    QCOMPARE(row.last().x + row.last().width, 25);
}

void TestPagedNavigationWidget::millionPagesKeepTheEndsAndTheCurrentPage()
{
    const int count = PagedNavigationWidget::maximumPages;
    const QVector<PageNumberItem> row =
        PagedNavigationWidget::layoutRow(count, 500000, 600, charWidth);
    int total = 0;
    QList<int> pages;
    for (const PageNumberItem &item : row) {
        total += item.width;
        pages << item.page;
    }
    // The thinned row of the maximum page count must still fit the 600 width.
    QVERIFY(total <= 600);
    QCOMPARE(pages.first(), 1);
    QCOMPARE(pages.last(), count);
    QVERIFY(pages.contains(500000));
    // Page -1 marks an ellipsis item, here right after page 1 and right before the last page.
    QCOMPARE(pages.at(1), -1);
    QCOMPARE(pages.at(pages.size() - 2), -1);
    // The neighbours on both sides, as many as fit.
    QVERIFY(pages.contains(499999) && pages.contains(500001));
}

// Each row starts from 7 pages at page 3. A count over the maximum leaves both unchanged, the
// current page is clamped into 1 to count, and no pages gives current page 1.
void TestPagedNavigationWidget::setPages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<int>("expectedCurrent");
    QTest::newRow("over a million is ignored") << 2000000 << 1 << 7 << 3;
    QTest::newRow("current beyond the count") << 5 << 9 << 5 << 5;
    QTest::newRow("no pages") << 0 << 3 << 0 << 1;
    QTest::newRow("current below 1") << 4 << -2 << 4 << 1;
}

void TestPagedNavigationWidget::setPages()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, expectedCount);
    QFETCH(int, expectedCurrent);
    PagedNavigationWidget widget;
    widget.setPages(7, 3);
    widget.setPages(count, current);
    QCOMPARE(widget.pageCount(), expectedCount);
    QCOMPARE(widget.currentPage(), expectedCurrent);
    widget.layoutItems(300);
    // layoutItems yields no items only when there are no pages.
    QCOMPARE(widget.items().isEmpty(), expectedCount == 0);
}

void TestPagedNavigationWidget::clicksOnNumbersOnly()
{
    PagedNavigationWidget widget;
    widget.setPages(1000, 500);
    widget.resize(160, 24);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.layoutItems(widget.width());
    QSignalSpy selected(&widget, &PagedNavigationWidget::pageSelected);
    const auto centreOf = [&](int index) {
        const PageNumberItem &item = widget.items().at(index);
        // Row 12 is the middle of the 24-high widget.
        return QPoint(item.x + item.width / 2, 12);
    };
    // In 160 pixels, 1000 pages must thin, so the second item is an ellipsis.
    QCOMPARE(widget.items().at(1).page, -1);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, centreOf(1));
    QCOMPARE(selected.count(), 0);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, centreOf(widget.items().size() - 1));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 1000);
    QCOMPARE(widget.currentPage(), 500); // the owner changes the page, not the row
}

// The page row under a list writes its numbers as the numbers beside it are written: in Arabic
// with Arabic-Indic digits, the first page too.
void TestPagedNavigationWidget::numbersInTheLanguagesDigits_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<int>("width");
    // Width 400 fits all 12 pages, while 110 forces thinning.
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << 400;
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << 400;
    QTest::newRow("Arabic, thinned") << QLocale(QLocale::Arabic, QLocale::Egypt) << 110;
    QTest::newRow("Persian") << QLocale(QLocale::Persian) << 400;
}

void TestPagedNavigationWidget::numbersInTheLanguagesDigits()
{
    QFETCH(QLocale, language);
    QFETCH(int, width);
    // A default-constructed QLocale is the current default, saved here to restore afterwards.
    const QLocale before;
    QLocale::setDefault(language);
    PagedNavigationWidget widget;
    widget.setPages(12, 6);
    widget.resize(width, 24);
    TextRecordingDevice device(widget.size());
    widget.render(&device);
    // Restoring before any check keeps a failure from leaving the test language as the default for
    // later cases.
    QLocale::setDefault(before);

    const QStringList drawn = device.strings();
    QVERIFY(drawn.size() >= 3);
    QCOMPARE(drawn.first(), language.toString(1));
    QCOMPARE(drawn.last(), language.toString(12));
    QVERIFY2(drawn.contains(language.toString(6)), qPrintable(drawn.join(' ')));
    // Every character except the ellipsis must fall within the language's ten digits from its zero
    // digit, so no Latin digits slip in.
    const QChar zero = language.zeroDigit();
    for (const QString &text : drawn) {
        if (text == QString(QChar(0x2026)))
            continue;
        for (const QChar c : text)
            QVERIFY2(c.unicode() >= zero.unicode() && c.unicode() <= zero.unicode() + 9,
                     qPrintable(drawn.join(' ')));
    }
}

QTEST_MAIN(TestPagedNavigationWidget)
#include "tst_pagednavigationwidget.moc"
