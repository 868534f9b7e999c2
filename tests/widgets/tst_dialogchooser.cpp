/*
 * Tests that the current dialog chooser's text input asks through a modal QInputDialog and returns
 * what the user left in it. Each row queues a zero-delay answer with answerTextBox before calling
 * textInput, which does not return until the box is closed. The queued lambda runs inside the
 * dialog's own event loop, finds the active modal dialog, records its echo mode and starting text
 * through pointers to the test's locals, then types, and accepts or rejects. The test then checks
 * the returned string, whether it is null, the starting text and the echo mode against the row.
 */
#include "widgets/dialogchooser.h"

#include <QtTest>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

// The platform chooser's text box, answered by the test as a user would.
class tst_DialogChooser : public QObject
{
    Q_OBJECT

private:
    // Answers the next text box once it is shown: notes what it shows, clears it when asked,
    // types the text and accepts, or rejects.
    static void answerTextBox(const QString &text, bool clear, bool accept,
                              QLineEdit::EchoMode *echo, QString *shown)
    {
        // A zero timer fires only once an event loop runs, here the modal loop that textInput
        // starts, so it must be queued before that call.
        QTimer::singleShot(0, [=] {
            QInputDialog *box = nullptr;
            // Polled, because the box may not yet be the active modal widget when the timer fires.
            QTRY_VERIFY((box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())));
            auto *edit = box->findChild<QLineEdit *>();
            QVERIFY(edit);
            *echo = edit->echoMode();
            *shown = edit->text();
            if (clear)
                edit->clear();
            // With nothing typed the box keeps its starting text, or stays empty if it was
            // cleared.
            QTest::keyClicks(edit, text);
            if (accept)
                box->accept();
            else
                box->reject();
        });
    }

private slots:
    void textInput_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed and accepted") << false << "" << "qz 7305" << false << true
                                            << "qz 7305";
        QTest::newRow("password echo") << true << "" << "qz 7305" << false << true << "qz 7305";
        QTest::newRow("cancelled") << true << "" << "qz 7305" << false << false << "";
        // Initial "Old", nothing typed, accepted: the answer is "Old".
        QTest::newRow("starts with its text") << false << "Old" << "" << false << true << "Old";
        QTest::newRow("emptied and accepted") << false << "Old" << "" << true << true << "";
    }

    void textInput()
    {
        QFETCH(bool, password);
        QFETCH(QString, initial);
        QFETCH(QString, typed);
        QFETCH(bool, clear);
        QFETCH(bool, accept);
        QFETCH(QString, expected);
        QWidget parent;
        parent.show();
        // NoEcho is neither expected mode, so a box that was never reached fails the echo check.
        QLineEdit::EchoMode echo = QLineEdit::NoEcho;
        QString shown;
        answerTextBox(typed, clear, accept, &echo, &shown);
        const QString answer = DialogChooser::current()->textInput(
            &parent, QStringLiteral("Title"), QStringLiteral("Please enter password"), password,
            initial);
        QCOMPARE(answer, expected);
        // A cancel is a null text; an accepted empty box is not.
        QCOMPARE(answer.isNull(), !accept);
        QCOMPARE(shown, initial);
        QCOMPARE(echo, password ? QLineEdit::Password : QLineEdit::Normal);
    }
};

QTEST_MAIN(tst_DialogChooser)

#include "tst_dialogchooser.moc"
