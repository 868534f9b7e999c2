#include "widgets/cardwidget.h"
#include "widgets/clickeventtextedit.h"
#include "widgets/quickinfowidget.h"
#include "widgets/simpleimagepanel.h"

#include <QtTest>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

// Runs at a device pixel ratio of 2 (see main).
class TestCardWidgets : public QObject
{
    Q_OBJECT

private slots:
    void bareCardShowsTitleAndButtons();
    void pictureShowsAtItsLogicalSize_data();
    void pictureShowsAtItsLogicalSize();
    void titleWrapsBetweenWords();
    void borderLevels_data();
    void borderLevels();
    void buttons();
    void descriptionClosesOnRelease();
    void textShowsAsRichText();
    void longTextScrollsInASmallCard();
    void tallToolWindowIsCutToTheScreen();
    void popupCentresOverItsParent();
    void popupClosedBeforeItIsPlaced();
};

static QList<QLabel *> cardLabels(const CardWidget &card)
{
    // The title, then the text (which lies in a scroll area of its own).
    return card.findChildren<QLabel *>();
}

void TestCardWidgets::bareCardShowsTitleAndButtons()
{
    CardWidget card;
    card.setTitle(QStringLiteral("Energy field"));
    card.show();
    const QList<QLabel *> labels = cardLabels(card);
    QCOMPARE(labels.size(), 2);
    QVERIFY(labels.at(0)->isVisible());
    QCOMPARE(labels.at(0)->text(), QStringLiteral("Energy field"));
    QVERIFY(!labels.at(1)->isVisible());
    QVERIFY(!card.findChild<SimpleImagePanel *>()->isVisible());
    const QList<QToolButton *> buttons = card.findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 2);
    QVERIFY(buttons.at(0)->isVisible() && buttons.at(1)->isVisible());
    card.setText(QStringLiteral("Balanced"));
    QVERIFY(labels.at(1)->isVisible());
}

// The card texts of the results window are coloured lines: the markup is drawn, not shown.
void TestCardWidgets::textShowsAsRichText()
{
    CardWidget rich;
    rich.setText(QStringLiteral("<font color=\"#637757\">Stress: 3.50</font><br><br>"
                                "<font color=\"#a8a36e\">Energy: 61.00</font>"));
    CardWidget plain;
    plain.setText(QStringLiteral("Energy: 61.00"));
    const QLabel *richText = cardLabels(rich).at(1);
    const QLabel *plainText = cardLabels(plain).at(1);
    QVERIFY2(richText->sizeHint().width() <= plainText->sizeHint().width() + 4,
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(richText->sizeHint().width())
                            .arg(plainText->sizeHint().width())));
}

// A card squeezed by its page keeps every line of its text: the text takes the height its lines
// need and scrolls, where it would lose its last lines under the buttons.
void TestCardWidgets::longTextScrollsInASmallCard()
{
    CardWidget card;
    card.setTitle(QStringLiteral("Lifestyle"));
    QStringList lines;
    for (int i = 1; i <= 8; ++i)
        lines.append(QStringLiteral("Line %1: %2%").arg(i).arg(i * 10));
    card.setText(lines.join(QStringLiteral("<br><br>")));
    card.resize(140, 160);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QLabel *text = cardLabels(card).at(1);
    QTRY_VERIFY(text->height() >= text->heightForWidth(text->width()));
    auto *area = card.findChild<QScrollArea *>();
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    // The card asks for its widest word beside the scroll bar: the lines never scroll sideways.
    QVERIFY(!area->horizontalScrollBar()->isVisible());
}

// With room the picture shows at its logical size; a narrower card scales it down to its own
// width with the picture's shape kept, never below a quarter of its size.
void TestCardWidgets::pictureShowsAtItsLogicalSize_data()
{
    QTest::addColumn<int>("cardWidth");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("room") << 300 << QSize(100, 50);
    QTest::newRow("narrow card") << 76 << QSize(60, 30);
    QTest::newRow("narrower than a quarter") << 20 << QSize(25, 13);
}

void TestCardWidgets::pictureShowsAtItsLogicalSize()
{
    QFETCH(int, cardWidth);
    QFETCH(QSize, shown);
    CardWidget card;
    card.setButtonsVisible(false);
    card.show();
    QCOMPARE(card.devicePixelRatioF(), 2.0);
    QPixmap picture(200, 100);
    picture.fill(Qt::green);
    card.setPixmap(picture);
    // A second picture (a refresh) changes nothing of the card's layout.
    card.setPixmap(picture);
    card.setMinimumSize(0, 0);
    card.resize(cardWidth, 300);
    auto *panel = card.findChild<SimpleImagePanel *>();
    QVERIFY(panel->isVisible());
    QTRY_COMPARE(panel->size(), shown);
    // It draws the picture over the whole of its rectangle (but a rounding pixel): green near its
    // corners.
    const QImage drawn = panel->grab().toImage();
    QCOMPARE(drawn.pixelColor(3, 3), QColor(Qt::green));
    QCOMPARE(drawn.pixelColor(drawn.width() - 4, drawn.height() - 4), QColor(Qt::green));
}

// A title longer than the card is wide breaks between its words; the card is never narrower
// than its longest word.
void TestCardWidgets::titleWrapsBetweenWords()
{
    CardWidget card;
    card.setButtonsVisible(false);
    const QString title = QStringLiteral("Wirbelsäule Enneagrammdarstellung");
    card.setTitle(title);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QLabel *label = cardLabels(card).at(0);
    const int longestWord =
        label->fontMetrics().horizontalAdvance(QStringLiteral("Enneagrammdarstellung"));
    QVERIFY2(card.minimumSizeHint().width() >= longestWord + 16,
             qPrintable(QString::number(card.minimumSizeHint().width())));
    card.setMinimumSize(0, 0);
    card.resize(longestWord + 16, 200);
    QTRY_COMPARE(card.width(), longestWord + 16);
    // Two lines, each as wide as the label has room for.
    QTRY_VERIFY(label->height() >= 2 * label->fontMetrics().height());
    QVERIFY(label->width() >= longestWord);
    QVERIFY(label->width() < label->fontMetrics().horizontalAdvance(title));
}

void TestCardWidgets::borderLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0 green") << 0 << QColor(0xb3d79c);
    QTest::newRow("1 yellow") << 1 << QColor(0xfbf9d2);
    QTest::newRow("2 pink") << 2 << QColor(0xe6859f);
    QTest::newRow("5 green") << 5 << QColor(0xb3d79c);
}

void TestCardWidgets::borderLevels()
{
    QFETCH(int, level);
    QFETCH(QColor, color);
    CardWidget card;
    card.setBorderLevel(level);
    card.resize(200, 150);
    QImage image(card.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    card.render(&image);
    // The 2-pixel pen is centred 2 pixels inside the edge.
    QCOMPARE(image.pixelColor(2, 75), color);
    QCOMPARE(image.pixelColor(100, 147), color);
}

void TestCardWidgets::buttons()
{
    CardWidget card;
    card.show();
    const QList<QToolButton *> buttons = card.findChildren<QToolButton *>();
    QSignalSpy view(&card, &CardWidget::viewClicked);
    QSignalSpy info(&card, &CardWidget::infoClicked);
    buttons.at(0)->click();
    buttons.at(1)->click();
    QCOMPARE(view.count(), 1);
    QCOMPARE(info.count(), 1);
    card.setConclusionsButtonVisible(false);
    QVERIFY(buttons.at(0)->isVisible() && !buttons.at(1)->isVisible());
    card.setButtonsVisible(false);
    QVERIFY(!buttons.at(0)->isVisible());
}

void TestCardWidgets::descriptionClosesOnRelease()
{
    QWidget parent;
    parent.resize(700, 500);
    parent.show();
    QPointer<QuickInfoWidget> info = new QuickInfoWidget(&parent);
    info->setHtml(QStringLiteral("<p>Description</p>"), false);
    info->show();
    QVERIFY(QTest::qWaitForWindowExposed(info.data()));
    QTest::mouseRelease(info->textView()->viewport(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(info.isNull());
}

void TestCardWidgets::tallToolWindowIsCutToTheScreen()
{
    QPointer<QuickInfoWidget> info = new QuickInfoWidget;
    info->setHtml(QStringLiteral("<p>line</p>").repeated(400), true);
    info->show();
    QVERIFY(QTest::qWaitForWindowExposed(info.data()));
    const int available = info->screen()->availableGeometry().height();
    QTRY_COMPARE(info->height(), available);
    QVERIFY(info->textView()->verticalScrollBar()->maximum() > 0);
    info->close();
}

void TestCardWidgets::popupCentresOverItsParent()
{
    QWidget parent;
    parent.setGeometry(100, 80, 900, 600);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QPointer<QuickInfoWidget> info = new QuickInfoWidget(&parent);
    info->setHtml(QStringLiteral("<p>Short</p>"), false);
    info->show();
    const auto centred = [&] {
        return parent.mapToGlobal(
            QPoint((parent.width() - info->width()) / 2, (parent.height() - info->height()) / 2));
    };
    QTRY_COMPARE(info->pos(), centred());
    QVERIFY(info->textView()->height() < 200); // fitted to the short text
    info->close();
}

// A pop-up closed between sizing itself and placing itself (a second information button pressed
// at once) is deleted; placing it must not run on it.
void TestCardWidgets::popupClosedBeforeItIsPlaced()
{
    QWidget parent;
    parent.resize(700, 500);
    parent.show();
    QPointer<QuickInfoWidget> info = new QuickInfoWidget(&parent);
    info->setHtml(QStringLiteral("<p>First</p>"), true);
    info->show();
    // Timers of one interval run in the order they were started: this one runs after the sizing
    // step and before the placing step, which the sizing step starts.
    QTimer::singleShot(1, &parent, [&info] { delete info.data(); });
    bool later = false;
    QTimer::singleShot(1, &parent,
                       [&later] { QTimer::singleShot(20, [&later] { later = true; }); });
    QTRY_VERIFY(later);
    QVERIFY(info.isNull());
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestCardWidgets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cardwidgets.moc"
