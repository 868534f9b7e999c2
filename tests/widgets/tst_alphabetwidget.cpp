/*
 * Tests that the alphabet widget fits its letters into its height and that a click reports the
 * letter under it. initTestCase sets a 16-pixel application font and measures one letter's height.
 * fitsByShrinkingThenLeavingOut sizes the widget in whole letter heights from that measure, then
 * checks the font size, which letters are hidden and that the shown ones are stacked.
 */
#include "widgets/alphabetwidget.h"

#include <QtTest>

class TestAlphabetWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsByShrinkingThenLeavingOut_data();
    void fitsByShrinkingThenLeavingOut();
    void clickReportsTheLetter_data();
    void clickReportsTheLetter();

private:
    // Height of one letter row at 16 pixels; it stays zero until initTestCase has run.
    int m_letterHeight = 0;
};

static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

void TestAlphabetWidget::initTestCase()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    QApplication::setFont(font);
    font.setStyleStrategy(QFont::PreferAntialias);
    m_letterHeight = QFontMetrics(font).height();
}

void TestAlphabetWidget::fitsByShrinkingThenLeavingOut_data()
{
    QTest::addColumn<int>("rows"); // contents height in letter heights at 16 pixels
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("room for all") << 27 << false << QString();
    QTest::newRow("exactly all: still one too many") << 26 << false << QStringLiteral("A");
    // Four rows short: every fifth letter, starting at A, is hidden, five in all.
    QTest::newRow("five to leave out") << 22 << false << QStringLiteral("AFKPU");
    // At a smaller size fewer than six go, the first letter among them.
    QTest::newRow("six would go: shrink first") << 21 << true << QStringLiteral("A*");
}

void TestAlphabetWidget::fitsByShrinkingThenLeavingOut()
{
    QFETCH(int, rows);
    QFETCH(bool, shrinks);
    QFETCH(QString, hidden);
    AlphabetWidget widget;
    widget.setLetters(alphabet);
    // The width stays at 30; only the height changes, always a whole number of letter heights.
    widget.resize(30, rows * m_letterHeight);
    widget.layoutLetters();
    QCOMPARE(widget.currentPixelSize() < 16, shrinks);
    QVERIFY(widget.currentPixelSize() >= 8);
    QString left;
    int y = 0;
    for (const LetterItem &item : widget.letters()) {
        if (!item.shown) {
            left += item.letter;
            continue;
        }
        // Shown letters start at the top, and each one begins where the one above it ended.
        QCOMPARE(item.rect.top(), y); // stacked without gaps
        y += item.rect.height();
    }
    // A trailing '*' means the hidden letters begin with the prefix before it and number fewer
    // than six; the rest of the set is not fixed.
    if (hidden.endsWith(QLatin1Char('*')))
        QVERIFY(left.startsWith(hidden.chopped(1)) && left.size() < 6);
    else
        QCOMPARE(left, hidden);
    QVERIFY(y <= widget.height());
}

void TestAlphabetWidget::clickReportsTheLetter_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("second");
    QTest::newRow("letters") << QStringLiteral("ABC") << QStringLiteral("B");
    // A character beyond the basic plane takes two UTF-16 units and stays one letter.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("emoji") << QStringLiteral("A") + smile + QStringLiteral("C") << smile;
}

void TestAlphabetWidget::clickReportsTheLetter()
{
    QFETCH(QString, letters);
    QFETCH(QString, second);
    AlphabetWidget widget;
    widget.setLetters(letters);
    QCOMPARE(widget.letters().size(), 3);
    widget.resize(30, 200);
    widget.show();
    // The widget is shown and exposed before it is clicked.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.layoutLetters();
    QSignalSpy clicked(&widget, &AlphabetWidget::letterClicked);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.letters().at(1).rect.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), second);
    // Three letters fill only the top of the 200-pixel widget, so a click at y = 190 lands on no
    // letter and emits nothing.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(15, 190)); // below the letters
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestAlphabetWidget)
#include "tst_alphabetwidget.moc"
