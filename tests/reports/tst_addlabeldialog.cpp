// The time label dialog: the boxes and bounds a series' length gives, positions held to its end,
// and the name it asks for.

#include "reports/ui/addlabeldialog.h"
#include "tests/widgets/fakedialogchooser.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

// Each slot builds its own dialog, so no state passes between cases; the two helpers look children
// up by the object names the dialog gives them.
class TestAddLabelDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void boundsAndSnap_data();
    void boundsAndSnap();
    void names_data();
    void names();
    void cancelRejectsWithoutAsking();

private:
    // The callers use the result without a null check, so the names passed in must match the
    // dialog's spin boxes.
    static QSpinBox *spin(AddLabelDialog &dialog, const char *name)
    {
        return dialog.findChild<QSpinBox *>(QLatin1String(name));
    }
    // Clicks go through the dialog's own button box, the same path a user's click takes.
    static QAbstractButton *button(AddLabelDialog &dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
};

void TestAddLabelDialog::form()
{
    AddLabelDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("AddLabelDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Please enter label"));
    QCOMPARE(spin(dialog, "HourSpin")->suffix(), QStringLiteral(" hour"));
    QCOMPARE(spin(dialog, "MinuteSpin")->suffix(), QStringLiteral(" minute"));
    QCOMPARE(spin(dialog, "SecondSpin")->suffix(), QStringLiteral(" second"));
    // Before setMaximumSeconds is called the dialog allows no time at all.
    QCOMPARE(dialog.maximumSeconds(), 0);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
}

void TestAddLabelDialog::boundsAndSnap_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("hourShown");
    QTest::addColumn<bool>("minuteShown");
    QTest::addColumn<QList<int>>("bounds"); // hours, minutes, seconds
    QTest::addColumn<QList<int>>("entered"); // hours, minutes, seconds
    QTest::addColumn<QList<int>>("shown");

    // 5400 s is 1 h 30 min; entering 1:45:00 would pass the end by 15 minutes, so the minutes come
    // back to 30 and the total is 5400.
    QTest::newRow("1 h 30 min") << 5400 << true << true << QList<int> { 1, 60, 60 }
                                << QList<int> { 1, 45, 0 } << QList<int> { 1, 30, 0 };
    // 125 s is under an hour, so the hour box is hidden; 0:02:30 is 150 s, and the seconds are
    // held to 5 so the total is 125.
    QTest::newRow("125 s") << 125 << false << true << QList<int> { 0, 2, 60 }
                           << QList<int> { 0, 2, 30 } << QList<int> { 0, 2, 5 };
    // Under a minute only the seconds box shows, and its bound is the length itself.
    QTest::newRow("40 s") << 40 << false << false << QList<int> { 0, 0, 40 }
                          << QList<int> { 0, 0, 40 } << QList<int> { 0, 0, 40 };
    // With no length every box is bound to 0.
    QTest::newRow("nothing") << 0 << false << false << QList<int> { 0, 0, 0 }
                             << QList<int> { 0, 0, 0 } << QList<int> { 0, 0, 0 };
    // An hour and a half minute: the minutes and seconds up to the end stay reachable.
    QTest::newRow("1 h 30 s, inside") << 3630 << true << true << QList<int> { 1, 60, 60 }
                                      << QList<int> { 0, 59, 59 } << QList<int> { 0, 59, 59 };
    // 1:00:45 is 3645 s, past the end at 3630, so the seconds drop to 30.
    QTest::newRow("1 h 30 s, too late") << 3630 << true << true << QList<int> { 1, 60, 60 }
                                        << QList<int> { 1, 0, 45 } << QList<int> { 1, 0, 30 };
    // 1:30:15 is 5415 s, inside 7200, so nothing moves.
    QTest::newRow("2 h, half past one") << 7200 << true << true << QList<int> { 2, 60, 60 }
                                        << QList<int> { 1, 30, 15 } << QList<int> { 1, 30, 15 };
}

void TestAddLabelDialog::boundsAndSnap()
{
    QFETCH(int, maximum);
    QFETCH(bool, hourShown);
    QFETCH(bool, minuteShown);
    QFETCH(QList<int>, bounds);
    QFETCH(QList<int>, entered);
    QFETCH(QList<int>, shown);

    AddLabelDialog dialog;
    // The dialog is shown first, because a child's isVisible stays false while its window is
    // hidden, and the visibility checks would then say nothing.
    dialog.show();
    dialog.setMaximumSeconds(maximum);
    QSpinBox *boxes[] = { spin(dialog, "HourSpin"), spin(dialog, "MinuteSpin"),
                          spin(dialog, "SecondSpin") };
    QCOMPARE(boxes[0]->isVisible(), hourShown);
    QCOMPARE(boxes[1]->isVisible(), minuteShown);
    QVERIFY(boxes[2]->isVisible());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(boxes[i]->minimum(), 0);
        QCOMPARE(boxes[i]->maximum(), bounds.at(i));
    }
    // The boxes are checked only after all three are set, so the rows describe where the values
    // end up.
    for (int i = 0; i < 3; ++i)
        boxes[i]->setValue(entered.at(i));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(boxes[i]->value(), shown.at(i));
    // seconds() must agree with the three boxes and stay within the maximum.
    QCOMPARE(dialog.seconds(), shown.at(0) * 3600 + shown.at(1) * 60 + shown.at(2));
    QVERIFY(dialog.seconds() <= maximum);
}

void TestAddLabelDialog::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("three blanks") << "   " << false << "";
    // Blanks around a name are trimmed; a name of blanks alone counts as empty.
    QTest::newRow("blanks around") << " a " << true << "a";
}

void TestAddLabelDialog::names()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, name);

    FakeDialogChooser chooser;
    AddLabelDialog dialog;
    // 600 s makes the time part valid, so only the name decides whether OK is accepted.
    dialog.setMaximumSeconds(600);
    dialog.show();
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"));
    edit->setText(typed);
    // Focus is moved off the name edit so that the focus check after a refused name shows that the
    // dialog puts it back.
    spin(dialog, "SecondSpin")->setFocus();
    button(dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // A refused name leaves the dialog open for another try.
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(dialog.name(), name);
    if (!accepted) {
        // The fake chooser records the information text instead of showing a box.
        QCOMPARE(chooser.informations, QStringList(QStringLiteral("Please enter name")));
        QCOMPARE(dialog.focusWidget(), edit);
    } else {
        QVERIFY(chooser.informations.isEmpty());
    }
}

void TestAddLabelDialog::cancelRejectsWithoutAsking()
{
    FakeDialogChooser chooser;
    AddLabelDialog dialog;
    dialog.setMaximumSeconds(600);
    dialog.show();
    // The result is set to Accepted first, so reading Rejected afterwards shows that Cancel set
    // it.
    dialog.setResult(QDialog::Accepted);
    button(dialog, QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(chooser.informations.isEmpty());
}

QTEST_MAIN(TestAddLabelDialog)
#include "tst_addlabeldialog.moc"
