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
    // Answers the next text box once it is shown: types the text and accepts, or rejects.
    static void answerTextBox(const QString &text, bool accept, QLineEdit::EchoMode *echo)
    {
        QTimer::singleShot(0, [=] {
            QInputDialog *box = nullptr;
            QTRY_VERIFY((box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())));
            auto *edit = box->findChild<QLineEdit *>();
            QVERIFY(edit);
            *echo = edit->echoMode();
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
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed and accepted") << false << true << "qz 7305";
        QTest::newRow("password echo") << true << true << "qz 7305";
        QTest::newRow("cancelled") << true << false << "";
    }

    void textInput()
    {
        QFETCH(bool, password);
        QFETCH(bool, accept);
        QFETCH(QString, expected);
        QWidget parent;
        parent.show();
        QLineEdit::EchoMode echo = QLineEdit::NoEcho;
        answerTextBox(QStringLiteral("qz 7305"), accept, &echo);
        const QString answer = DialogChooser::current()->textInput(
            &parent, QStringLiteral("Title"), QStringLiteral("Please enter password"), password);
        QCOMPARE(answer, expected);
        QCOMPARE(echo, password ? QLineEdit::Password : QLineEdit::Normal);
    }
};

QTEST_MAIN(tst_DialogChooser)

#include "tst_dialogchooser.moc"
