#include "widgets/keyboardreach.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// A label's link reached and activated by the keys, in a dialog as the login window is: a field
// before it, a default button after it.
namespace {

struct LinkDialog
{
    QDialog dialog;
    QLineEdit *field = new QLineEdit(&dialog);
    QLabel *link = new QLabel(&dialog);
    QPushButton *button = new QPushButton(QStringLiteral("Login"), &dialog);

    explicit LinkDialog(const QString &text)
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(field);
        layout->addWidget(link);
        layout->addWidget(button);
        link->setTextFormat(Qt::RichText);
        link->setText(text);
        link->setProperty("class", QStringLiteral("small"));
        button->setDefault(true);
        linkByKeys(link);
    }

    bool show()
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        field->setFocus();
        return QTest::qWaitForWindowActive(&dialog);
    }
};

const QString forgot = QStringLiteral("<a href=\"https://example.org/forgotpassword.html\">Forgot "
                                      "password?</a>");

} // namespace

class tst_LinkByKeys : public QObject
{
    Q_OBJECT

private slots:
    // Tab stops at the label and passes on both ways; a click on it leaves the keys where they
    // were.
    void tabStop()
    {
        LinkDialog form(forgot);
        QVERIFY(form.show());
        QTest::keyClick(form.field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.link);
        QTest::keyClick(form.link, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.button);
        QTest::keyClick(form.button, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form.link);
        QTest::keyClick(form.link, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form.field);
        QTest::mouseClick(form.link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(QApplication::focusWidget(), form.field);
        // Its own style classes are kept; the one of a link that Tab reaches is added once.
        linkByKeys(form.link);
        QCOMPARE(form.link->property("class").toString(), QStringLiteral("small linklabel"));
    }

    // Enter and Space activate the link, as a click does, once each, and only the link: the
    // dialog's default button is not pressed. Other keys and chords pass on.
    void keysActivate_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("activates");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
    }

    void keysActivate()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, activates);
        LinkDialog form(forgot);
        linkByKeys(form.link);
        QSignalSpy activated(form.link, &QLabel::linkActivated);
        QVERIFY(form.show());
        QTest::keyClick(form.field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.link);
        QTest::keyClick(form.link, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (activates) {
            QCOMPARE(activated.count(), 1);
            QCOMPARE(activated.first().first().toString(),
                     QStringLiteral("https://example.org/forgotpassword.html"));
            QVERIFY(form.dialog.isVisible());
        } else {
            QCOMPARE(activated.count(), 0);
        }
    }

    // The link is read as the label's text is when the key comes (a new language gives it a new
    // one); a label without a link lets Enter go on to the dialog's default button.
    void linkOfTheText()
    {
        LinkDialog form(QStringLiteral("Forgot password?"));
        QSignalSpy activated(form.link, &QLabel::linkActivated);
        QSignalSpy accepted(&form.dialog, &QDialog::accepted);
        QSignalSpy pressed(form.button, &QPushButton::clicked);
        QVERIFY(form.show());
        QTest::keyClick(form.field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.link);
        QTest::keyClick(form.link, Qt::Key_Return);
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(activated.count(), 0);
        form.link->setText(QStringLiteral("<a href=\"https://example.org/de/forgotpassword.html\">"
                                          "Passwort vergessen?</a> <a href=\"x\">x</a>"));
        QTest::keyClick(form.link, Qt::Key_Return);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toString(),
                 QStringLiteral("https://example.org/de/forgotpassword.html"));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(accepted.count(), 0);
    }
};

QTEST_MAIN(tst_LinkByKeys)
#include "tst_linkbykeys.moc"
