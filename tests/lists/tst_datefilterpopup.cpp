/*
 * Tests DatefilterPopup's Apply and Clear buttons, its closing by a press outside it, and its list
 * of years. Each test first sets the popup's date combo through its year, month and day buttons,
 * then clicks a button. The record() helper stores the popup's onHide and applyFilter signals in a
 * string list, in the order they fire, and the test compares that list with the text it expects.
 */
#include "lists/ui/datefilterpopup.h"
#include "widgets/datecombowidget.h"
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"

#include <QtTest>
#include <QSignalSpy>
#include <QToolButton>

class tst_DatefilterPopup : public QObject
{
    Q_OBJECT

private:
    // The order in which the popup spoke: "hide" and "apply Y M D".
    static QStringList record(DatefilterPopup &popup, QStringList &events)
    {
        // Both connections use the popup as their context, so they end when the popup does. The
        // list returned is a copy taken before any signal fires, and no caller uses it.
        QObject::connect(&popup, &DatefilterPopup::onHide, &popup,
                         [&events] { events << QStringLiteral("hide"); });
        QObject::connect(&popup, &DatefilterPopup::applyFilter, &popup,
                         [&events](int y, int m, int d) {
                             events << QStringLiteral("apply %1 %2 %3").arg(y).arg(m).arg(d);
                         });
        return events;
    }

private slots:
    void applyAndClear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("applied");
        // Month and day are 0-based button indices, with -1 for none. applyFilter reports them
        // 1-based, with 0 for none: month index 4 gives 5 and day index 30 gives 31.
        QTest::newRow("nothing chosen") << QString() << -1 << -1 << "apply 0 0 0";
        QTest::newRow("a year alone") << "2020" << -1 << -1 << "apply 2020 0 0";
        QTest::newRow("a month") << "2020" << 4 << -1 << "apply 2020 5 0";
        QTest::newRow("a day") << "2021" << 0 << 30 << "apply 2021 1 31";
    }
    void applyAndClear()
    {
        QFETCH(QString, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, applied);
        QWidget host;
        DatefilterPopup popup(&host);
        QStringList events;
        record(popup, events);
        DateComboWidget *combo = popup.dateCombo();
        if (!year.isEmpty())
            combo->yearButton()->setCurrentText(year);
        // A month index of -1 is set as well, so each row starts from no month and no day.
        combo->monthButton()->setCurrentIndex(month);
        combo->dayButton()->setCurrentIndex(day);

        popup.show();
        popup.applyButton()->click();
        // One click on Apply gives two events in a fixed order: hide first, then apply.
        QCOMPARE(events, (QStringList { "hide", applied }));
        QVERIFY(popup.isHidden());
        // The choice stays for the next showing.
        int y = -1, m = -1, d = -1;
        combo->dateParts(y, m, d);
        QCOMPARE(QStringLiteral("apply %1 %2 %3").arg(y).arg(m).arg(d), applied);

        events.clear();
        popup.show();
        popup.resetButton()->click();
        QCOMPARE(events, (QStringList { "hide", "apply 0 0 0" }));
        combo->dateParts(y, m, d);
        // Only the sum is compared, so the check counts on Clear leaving year, month and day at 0
        // together.
        QCOMPARE(y + m + d, 0);
    }

    void clickOutsideOnlyHides()
    {
        QWidget host;
        host.resize(300, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        DatefilterPopup popup(&host);
        QStringList events;
        record(popup, events);
        // The host is shown and exposed first, so mapToGlobal gives a real screen position for the
        // popup.
        popup.move(host.mapToGlobal(QPoint(10, 10)));
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        // A press outside a pop-up closes it.
        QTest::mouseClick(popup.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(popup.width() + 50, popup.height() + 50));
        // QTRY is used because the popup may hide only after the click returns. The recorded
        // events then hold hide alone, with no apply.
        QTRY_VERIFY(popup.isHidden());
        QCOMPARE(events, QStringList { "hide" });
    }

    void yearsStartIn2012()
    {
        DatefilterPopup popup;
        const QStringList years = popup.dateCombo()->yearButton()->popup()->values();
        QVERIFY(!years.isEmpty());
        for (const QString &year : years)
            QVERIFY2(year.toInt() >= 2012, qPrintable(year));
        QVERIFY(years.contains(QStringLiteral("2012")));
        // The same unparented popup also shows that setResetButtonVisible(false) hides the Clear
        // button.
        popup.setResetButtonVisible(false);
        QVERIFY(popup.resetButton()->isHidden());
    }
};

QTEST_MAIN(tst_DatefilterPopup)
#include "tst_datefilterpopup.moc"
