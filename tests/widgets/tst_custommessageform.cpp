/*
 * Exercises CustomMessageForm, a panel shown over a parent window whose look and behaviour depend
 * on an integer type: 0 connect, 1 waiting, 2 tip, 3 failure, 4 warning, and an unknown value such
 * as 7 a white fallback. Each test builds a parent window and a form with upper and lower texts.
 * It then checks the child widgets found by object name, or the nameless close button, and the
 * colour rendered near a corner. The tests also cover the signal sent on closing a tip, centring
 * after the parent is resized, and that showing the form does not deliver user input already
 * waiting in the window system's queue.
 */
#include "widgets/custommessageform.h"

#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>
#include <qpa/qwindowsysteminterface.h>

// Lets QMargins be stored in a QTest data column and read back with QFETCH in typeLooks.
Q_DECLARE_METATYPE(QMargins)

class TestCustomMessageForm : public QObject
{
    Q_OBJECT

private slots:
    void typeLooks_data();
    void typeLooks();
    void waitingMessageWithUpperTextOnly();
    void emptyTextsHideAndTextsShowAgain();
    void tipClosedWithDontShowIsDeleted();
    void tipClosesOnAnyClick();
    void repositionKeepsAVisiblePanelCentred();
    void showingRunsNoQueuedUserInput();

private:
    // The close button is taken to be the first direct QToolButton child without an object name.
    // Children of inner widgets are not searched, and nullptr comes back if none matches.
    static QToolButton *closeButton(CustomMessageForm *form)
    {
        for (QToolButton *button : form->findChildren<QToolButton *>(QString(),
                                                                     Qt::FindDirectChildrenOnly))
            if (button->objectName().isEmpty())
                return button;
        return nullptr;
    }
};

// Each row pairs a type with the background read from a rendering, the layout margins, whether the
// close button and the don't-show box are visible, and whether closing deletes the form.
void TestCustomMessageForm::typeLooks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<bool>("deleteOnClose");
    // Type 0 and the unknown type 7 have no right margin; types 1 to 4 keep 16 pixels on both
    // sides.
    QTest::newRow("0 connect") << 0 << QColor(0xd31145) << QMargins(16, 8, 0, 8) << true << false
                               << false;
    // Blue and orange are darkened for the white texts on them; the red reads as it is.
    QTest::newRow("1 waiting") << 1 << QColor(0x007eb0) << QMargins(16, 8, 16, 8) << false
                               << false << false;
    // Of the known types only the tip has the don't-show box and deletes itself on close.
    QTest::newRow("2 tip") << 2 << QColor(0x007eb0) << QMargins(16, 8, 16, 8) << true << true
                           << true;
    QTest::newRow("3 failure") << 3 << QColor(0xd31145) << QMargins(16, 8, 16, 8) << true << false
                               << false;
    QTest::newRow("4 warning") << 4 << QColor(0xb65f12) << QMargins(16, 8, 16, 8) << false
                               << false << false;
    // An unknown type gets a white background but keeps both the close button and the check box.
    QTest::newRow("unknown") << 7 << QColor(Qt::white) << QMargins(16, 8, 0, 8) << true << true
                             << false;
}

void TestCustomMessageForm::typeLooks()
{
    QFETCH(int, type);
    QFETCH(QColor, background);
    QFETCH(QMargins, margins);
    QFETCH(bool, closeButton);
    QFETCH(bool, checkBox);
    QFETCH(bool, deleteOnClose);
    // The parent window is never shown, so isVisibleTo rather than isVisible reports what the form
    // would show.
    QWidget window;
    window.resize(800, 600);
    auto *form = new CustomMessageForm(type, QStringLiteral("Upper"), QStringLiteral("Lower"),
                                       &window);
    // A new form stays hidden until show() is called, and in an 800-wide window its width is 500.
    QVERIFY(!form->isVisibleTo(&window));
    QCOMPARE(form->width(), 500);
    QCOMPARE(form->layout()->contentsMargins(), margins);
    QCOMPARE(this->closeButton(form)->isVisibleTo(form), closeButton);
    QCOMPARE(form->findChild<QCheckBox *>(QStringLiteral("DontShowCheckBox"))->isVisibleTo(form),
             checkBox);
    QCOMPARE(form->testAttribute(Qt::WA_DeleteOnClose), deleteOnClose);
    // render() paints the widget into the image without showing it; the pixel three in from the
    // left and bottom edges is read as the background.
    QImage image(form->size(), QImage::Format_RGB32);
    form->render(&image);
    QCOMPARE(image.pixelColor(3, image.height() - 3), background);
}

void TestCustomMessageForm::waitingMessageWithUpperTextOnly()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    // An empty lower text hides the bottom label, and the waiting type has neither a close button
    // nor a check box.
    CustomMessageForm form(1, QStringLiteral("Saving debug information"), QString(), &window);
    form.show();
    QVERIFY(form.findChild<QLabel *>(QStringLiteral("TopTextLabel"))->isVisible());
    QVERIFY(!form.findChild<QLabel *>(QStringLiteral("BottomTextLabel"))->isVisible());
    QVERIFY(!closeButton(&form)->isVisible());
    QVERIFY(!form.findChild<QCheckBox *>(QStringLiteral("DontShowCheckBox"))->isVisible());
    QTest::mouseClick(&form, Qt::LeftButton); // only the owner hides a waiting message
    QVERIFY(form.isVisible());
}

void TestCustomMessageForm::emptyTextsHideAndTextsShowAgain()
{
    QWidget window;
    window.show();
    CustomMessageForm form(3, QStringLiteral("Upper"), QStringLiteral("Lower"), &window);
    form.show();
    auto *upper = form.findChild<QLabel *>(QStringLiteral("TopTextLabel"));
    auto *lower = form.findChild<QLabel *>(QStringLiteral("BottomTextLabel"));
    // Empty texts hide their labels and non-empty texts fill and show them again, so each label's
    // visibility follows its text at every call.
    form.setTopText(QString());
    form.setBottomText(QString());
    QVERIFY(!upper->isVisible());
    QVERIFY(!lower->isVisible());
    form.setTopText(QStringLiteral("Calibration failed"));
    form.setBottomText(QStringLiteral("Try again"));
    QVERIFY(upper->isVisible());
    QCOMPARE(upper->text(), QStringLiteral("Calibration failed"));
    QVERIFY(lower->isVisible());
}

// Tip forms are created on the heap and watched by a QPointer, because closing a tip deletes it.
void TestCustomMessageForm::tipClosedWithDontShowIsDeleted()
{
    QWidget window;
    window.show();
    QPointer<CustomMessageForm> form =
            new CustomMessageForm(2, QStringLiteral("Tip"), QString(), &window);
    QSignalSpy closed(form.data(), &CustomMessageForm::closedTip);
    form->show();
    form->findChild<QCheckBox *>(QStringLiteral("DontShowCheckBox"))->setChecked(true);
    closeButton(form)->click();
    QCOMPARE(closed.count(), 1);
    // The signal's first argument carries the check box state, here true.
    QCOMPARE(closed.at(0).at(0).toBool(), true);
    // Deletion on close goes through deleteLater; sending the posted DeferredDelete events runs it
    // now, which clears the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isNull());
}

void TestCustomMessageForm::tipClosesOnAnyClick()
{
    QWidget window;
    window.show();
    QPointer<CustomMessageForm> form =
            new CustomMessageForm(2, QStringLiteral("Tip"), QString(), &window);
    QSignalSpy closed(form.data(), &CustomMessageForm::closedTip);
    form->show();
    // A click at (30, 30) inside the panel, not on the close button, is enough to close a tip, and
    // it reports false because the box stays unchecked.
    QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isNull());
}

void TestCustomMessageForm::repositionKeepsAVisiblePanelCentred()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    // Two type-0 forms, one shown and one left hidden, so the test can show that reposition()
    // moves only the visible one.
    CustomMessageForm hidden(0, QStringLiteral("Connect the device"), QString(), &window);
    CustomMessageForm form(0, QStringLiteral("Connect the device"), QString(), &window);
    form.show();
    // Mirrors integer centring. In the 800-wide window a 500-wide form goes to x = 799/2 − 499/2 =
    // 399 − 249 = 150. After the resize to 1001, x = 1000/2 − 249 = 251, so the odd sizes check
    // the rounding.
    const auto centred = [&](const QSize &size) {
        return QPoint((size.width() - 1) / 2 - (form.width() - 1) / 2,
                      (size.height() - 1) / 2 - (form.height() - 1) / 2);
    };
    QCOMPARE(form.pos(), centred(window.size()));
    const QPoint hiddenPos = hidden.pos();
    // After the parent grows, reposition() is called on each form, and the hidden one must keep
    // its old position.
    window.resize(1001, 701);
    form.reposition();
    hidden.reposition();
    QCOMPARE(form.pos(), centred(QSize(1001, 701)));
    QCOMPARE(hidden.pos(), hiddenPos);
    // The close button stands in the top-right corner.
    QToolButton *close = closeButton(&form);
    // A QRect's topRight() is its last pixel column, so x = width − 2 leaves one free pixel column
    // between the button and the form's right edge.
    QCOMPARE(close->geometry().topRight(), QPoint(form.width() - 2, 0));
}

void TestCustomMessageForm::showingRunsNoQueuedUserInput()
{
    QWidget window;
    window.resize(300, 300);
    // The button covers the whole window, so the queued click at (150, 150) lands on it.
    auto *button = new QPushButton(QStringLiteral("Cancel"), &window);
    button->setGeometry(0, 0, 300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &QPushButton::clicked);
    // A click the user made while the GUI thread was busy waits in the window system's queue.
    QWindow *handle = window.windowHandle();
    const QPointF at(150, 150);
    // AsynchronousDelivery only queues the press and the release; nothing reaches the widgets
    // until events are processed.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            handle, at, handle->mapToGlobal(at.toPoint()), Qt::LeftButton, Qt::LeftButton,
            QEvent::MouseButtonPress);
    // For a release the buttons state is NoButton, while LeftButton names the button that went up.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            handle, at, handle->mapToGlobal(at.toPoint()), Qt::NoButton, Qt::LeftButton,
            QEvent::MouseButtonRelease);
    // Showing and hiding a waiting form in between must not process that queue; if it did, the
    // click would reach the button and the count here would be 1.
    CustomMessageForm form(1, QStringLiteral("Exporting"), QString(), &window);
    form.show();
    form.hide();
    QCOMPARE(clicks.count(), 0);
    // The click was only held back: the next turn of the event loop delivers it.
    QCoreApplication::processEvents();
    QCOMPARE(clicks.count(), 1);
}

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(TestCustomMessageForm)
#include "tst_custommessageform.moc"
