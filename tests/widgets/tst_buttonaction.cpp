#include "widgets/buttonaction.h"
#include "widgets/dialogchooser.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// A page of buttons out of the Tab chain, as the capture page has: a stack of two pages, the
// second holding a panel with the buttons.
struct Page
{
    QWidget scope;
    QStackedWidget *stack = new QStackedWidget(&scope);
    QWidget *first = new QWidget;
    QWidget *second = new QWidget;
    QWidget *panel = new QWidget(second);
    QToolButton *button = new QToolButton(panel);
    QCheckBox *check = new QCheckBox(QStringLiteral("Auto clean"), panel);

    Page()
    {
        (new QVBoxLayout(&scope))->addWidget(stack);
        stack->addWidget(first);
        stack->addWidget(second);
        (new QVBoxLayout(second))->addWidget(panel);
        auto *row = new QHBoxLayout(panel);
        row->addWidget(button);
        row->addWidget(check);
        button->setText(QStringLiteral("Clean"));
        for (QAbstractButton *each :
             { static_cast<QAbstractButton *>(button), static_cast<QAbstractButton *>(check) })
            each->setFocusPolicy(Qt::NoFocus);
    }
};

class TestButtonAction : public QObject
{
    Q_OBJECT

private slots:
    // The action shows while its button would show within the scope, whether the scope itself
    // is shown or not, and is enabled, checked and named as the button is.
    void followsTheButton()
    {
        Page page;
        ButtonAction clean(page.button, &page.scope);
        ButtonAction autoClean(page.check, &page.scope);
        QCOMPARE(clean.text(), QStringLiteral("Clean"));
        QVERIFY(!clean.isVisible()); // its page is not the current one
        page.stack->setCurrentWidget(page.second);
        QVERIFY(clean.isVisible());
        page.panel->hide();
        QVERIFY(!clean.isVisible());
        page.panel->show();
        QVERIFY(clean.isVisible());
        page.button->hide();
        QVERIFY(!clean.isVisible());
        page.button->show();
        page.scope.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.scope));
        QVERIFY(clean.isVisible());
        page.stack->setCurrentWidget(page.first);
        QVERIFY(!clean.isVisible());
        page.stack->setCurrentWidget(page.second);

        page.button->setEnabled(false);
        QVERIFY(!clean.isEnabled());
        page.panel->setEnabled(false);
        page.button->setEnabled(true);
        QVERIFY(!clean.isEnabled()); // the panel still holds it off
        page.panel->setEnabled(true);
        QVERIFY(clean.isEnabled());

        QVERIFY(autoClean.isCheckable());
        QVERIFY(!clean.isCheckable());
        page.check->setChecked(true);
        QVERIFY(autoClean.isChecked());
        autoClean.trigger();
        QVERIFY(!page.check->isChecked());
        QVERIFY(!autoClean.isChecked());

        // A button that shows no word is named by its tool tip.
        page.button->setText(QStringLiteral("..."));
        page.button->setToolTip(QStringLiteral("Device info"));
        ButtonAction info(page.button, &page.scope);
        QCOMPARE(info.text(), QStringLiteral("Device info"));
    }

    void triggerClicks_data()
    {
        QTest::addColumn<int>("confirmation"); // -1 none, 0 answered No, 1 answered Yes
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::newRow("no question") << -1 << true << 1;
        QTest::newRow("answered yes") << 1 << true << 1;
        QTest::newRow("answered no") << 0 << true << 0;
        QTest::newRow("a disabled button") << -1 << false << 0;
    }
    void triggerClicks()
    {
        QFETCH(int, confirmation);
        QFETCH(bool, enabled);
        Page page;
        page.stack->setCurrentWidget(page.second);
        ButtonAction action(page.button, &page.scope);
        int asked = 0;
        if (confirmation >= 0)
            action.setConfirmation([&] {
                ++asked;
                return confirmation == 1;
            });
        page.button->setEnabled(enabled);
        QSignalSpy clicked(page.button, &QAbstractButton::clicked);
        // Triggered as a menu entry or a shortcut does, even when the action is held off.
        emit action.triggered(false);
        QTEST(int(clicked.count()), "clicks");
        QCOMPARE(asked, confirmation >= 0 && enabled ? 1 : 0);
    }

    // The question for a step that loses data: Yes and No, and Enter answers No.
    void confirmDefaultsToNo()
    {
        bool asked = false;
        QTimer::singleShot(0, this, [&asked] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked = true;
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(!DialogChooser::current()->confirm(nullptr, QStringLiteral("Title"),
                                                   QStringLiteral("Drop it?")));
        QVERIFY(asked);
    }
};

QTEST_MAIN(TestButtonAction)
#include "tst_buttonaction.moc"
