#include "keystarget.h"
#include "widgets/keyskeeper.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// A window of two pages, as the main window has: a list page with a search line, and an area
// with a scan button, a grid of panels that takes the keys while the button is off, and a note
// in the Tab chain after the button.
struct Window
{
    QWidget window;
    QStackedWidget *stack = new QStackedWidget(&window);
    QLineEdit *search = new QLineEdit;
    QWidget *area = new QWidget;
    QToolButton *scan = new QToolButton(area);
    QWidget *grid = new QWidget(area);
    QPlainTextEdit *note = new QPlainTextEdit(area);
    int scans = 0;

    Window()
    {
        (new QVBoxLayout(&window))->addWidget(stack);
        stack->addWidget(search);
        stack->addWidget(area);
        auto *column = new QVBoxLayout(area);
        column->addWidget(scan);
        column->addWidget(grid);
        column->addWidget(note);
        scan->setText(QStringLiteral("Scan"));
        scan->setFocusPolicy(Qt::StrongFocus);
        grid->setMinimumSize(100, 60);
        // Space scans wherever it reaches the area, as the capture page's key filter does.
        area->installEventFilter(&spaceScans);
        scan->installEventFilter(&spaceScans);
    }

    struct SpaceScans : QObject
    {
        int *count;
        explicit SpaceScans(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::KeyPress
                || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Space)
                return false;
            ++*count;
            return true;
        }
    } spaceScans { &scans };

    // What the area offers as the keys' home.
    QWidget *home() const
    {
        return scan->isEnabled() && scan->isVisibleTo(area) ? static_cast<QWidget *>(scan) : grid;
    }
};

// Runs a dialog over the window and closes it with Escape once it has the keys; meanwhile runs
// what the dialog's time changes in the window.
void dialogOver(QWidget *window, const std::function<void()> &meanwhile)
{
    QDialog dialog(window);
    auto *line = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(line);
    QTimer::singleShot(0, &dialog, [&dialog, line, &meanwhile] {
        QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, 10000));
        QCOMPARE(QApplication::focusWidget(), line);
        meanwhile();
        QTest::keyClick(line, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    backToTheWindow(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), 10000);
}

} // namespace

class TestKeysKeeper : public QObject
{
    Q_OBJECT

private slots:
    // The keys land where they belong, whatever the window did with them: Space then reaches the
    // area (it scans) and the note stays empty.
    void keysStayOutOfTheNote_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("scanOn");
        QTest::addColumn<QString>("expected"); // the object name of the widget with the keys
        // The area shown in place of a page that had the keys: home.
        QTest::newRow("shown, button on") << "shown" << true << "scan";
        QTest::newRow("shown, button off") << "shown" << false << "grid";
        // A dialog closed: back where the keys were.
        QTest::newRow("dialog, grid had them") << "dialog" << false << "grid";
        QTest::newRow("dialog, button had them") << "dialog" << true << "scan";
        // A dialog during which the button that had them was disabled: home, not the note.
        QTest::newRow("dialog, button turned off") << "dialog, button off meanwhile" << true
                                                   << "grid";
        // The button that has them is disabled, as a scan begins: home, not the next in the chain.
        QTest::newRow("button turned off") << "button off" << true << "grid";
        QTest::newRow("button hidden") << "button hidden" << true << "grid";
    }
    void keysStayOutOfTheNote()
    {
        QFETCH(QString, where);
        QFETCH(bool, scanOn);
        QFETCH(QString, expected);
        Window w;
        w.scan->setObjectName(QStringLiteral("scan"));
        w.grid->setObjectName(QStringLiteral("grid"));
        w.note->setObjectName(QStringLiteral("note"));
        w.scan->setEnabled(scanOn);
        KeysKeeper keeper(w.area, [&w] { return w.home(); });
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.search->setFocus();
        QCOMPARE(QApplication::focusWidget(), w.search);
        w.stack->setCurrentWidget(w.area);
        if (where == QLatin1String("dialog")) {
            dialogOver(&w.window, [] {});
        } else if (where == QLatin1String("dialog, button off meanwhile")) {
            dialogOver(&w.window, [&w] { w.scan->setEnabled(false); });
        } else if (where == QLatin1String("button off")) {
            w.scan->setEnabled(false);
        } else if (where == QLatin1String("button hidden")) {
            w.scan->hide();
        }
        QVERIFY(keyTarget());
        QCOMPARE(keyTarget()->objectName(), expected);
        QTest::keyClick(keyTarget(), Qt::Key_Space);
        QTest::keyClick(keyTarget(), Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(keyTarget(), Qt::Key_B);
        QCOMPARE(w.scans, 1);
        QCOMPARE(w.note->toPlainText(), QString());
    }

    // Keys the user puts into the note stay there: by Tab from the button, by a click, and
    // after a dialog.
    void theUsersChoiceStands()
    {
        Window w;
        KeysKeeper keeper(w.area, [&w] { return w.home(); });
        w.stack->setCurrentWidget(w.area);
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(QApplication::focusWidget(), w.scan);
        QTest::keyClick(w.scan, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.note);
        QTest::keyClicks(w.note, QStringLiteral("a b"));
        dialogOver(&w.window, [] {});
        QCOMPARE(QApplication::focusWidget(), w.note);
        // The button that had them before goes off: the note keeps them.
        w.scan->setEnabled(false);
        QCOMPARE(QApplication::focusWidget(), w.note);
        w.scan->setEnabled(true);
        w.scan->setFocus();
        QTest::mouseClick(w.note->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.note);
        QTest::keyClicks(keyTarget(), QStringLiteral(" c"));
        QCOMPARE(w.note->toPlainText(), QStringLiteral("a b c"));
        QCOMPARE(w.scans, 0);
    }

    // The area out of view leaves the keys to the rest of the window.
    void hiddenAreaLeavesTheKeys()
    {
        Window w;
        KeysKeeper keeper(w.area, [&w] { return w.home(); });
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.search->setFocus();
        dialogOver(&w.window, [] {});
        QCOMPARE(QApplication::focusWidget(), w.search);
        QTest::keyClicks(w.search, QStringLiteral("Ek"));
        QCOMPARE(w.search->text(), QStringLiteral("Ek"));
    }
};

QTEST_MAIN(TestKeysKeeper)
#include "tst_keyskeeper.moc"
