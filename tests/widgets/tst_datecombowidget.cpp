/*
 * Checks DateComboWidget, whose day, month and year are three MultiColumnPopupButtons that each
 * open a grid of values, usually led by a placeholder cell (DD, MM, YYYY) meaning unset. A date
 * only results when all three parts are chosen and form a real day; otherwise date() is invalid.
 * The third constructor argument supplies today, so the year list and the no-future limits are
 * fixed for each test. The keyboard test sends keys where a user's would go: into the open pop-up,
 * else the focus widget.
 */
#include "widgets/datecombowidget.h"
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"

#include <QtTest>
#include <QScreen>

class TestDateComboWidget : public QObject
{
    Q_OBJECT

private slots:
    void startsWithPlaceholders();
    void dayFollowsTheMonth_data();
    void dayFollowsTheMonth();
    void userChoosesACell();
    void yearGridColumns_data();
    void yearGridColumns();
    void dayGridWithPlaceholder();
    void hiddenPlaceholders();
    void modeShowsPartsButDateNeedsAll();
    void yearOutsideTheListLeavesTheDateUnset();
    void lastYearEndsTheList();
    void ageOnTheTwentyNinthOfFebruary();
    void popupStaysOnTheScreen();
    void keyboardChoosesTheDate();
    void noDayAfterToday_data();
    void noDayAfterToday();
    void futureDateSetIsLeftUnset();
};

// Where the keys go: the open pop-up, else the focus widget.
static void press(int key, const QString &text = QString())
{
    // The active pop-up gets the keys unless a child inside it has focus; with no pop-up open, the
    // application's focus widget gets them.
    QWidget *target = QApplication::activePopupWidget();
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), Qt::NoModifier);
    Q_UNUSED(text)
}

// The offscreen platform hands the window activation to an open pop-up and does not give it
// back when it closes (a window system gives it back to the window under it).
static void backToTheWindow(QWidget *window)
{
    // Acts only when focus is lost. Clearing the active window and then setting it again lets
    // focus return to the window's focus widget.
    if (!QApplication::focusWidget()) {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window);
    }
}

static void typeText(const QString &text)
{
    // Typed text goes to the open pop-up itself, which must exist.
    QWidget *target = QApplication::activePopupWidget();
    QVERIFY(target);
    QTest::keyClicks(target, text);
}

// The widget calls this for today, so each test fixes today and the year list and the future
// limits do not depend on the clock.
static std::function<QDate()> fixedToday(const QDate &date)
{
    return [date] { return date; };
}

void TestDateComboWidget::startsWithPlaceholders()
{
    // The first argument is the first year offered; 0 gives a list ending at 1922, as
    // yearGridColumns shows.
    DateComboWidget entry(0, nullptr, fixedToday(QDate(2026, 6, 15)));
    QCOMPARE(entry.dayButton()->text(), QStringLiteral("DD"));
    QCOMPARE(entry.monthButton()->text(), QStringLiteral("MM"));
    QCOMPARE(entry.yearButton()->text(), QStringLiteral("YYYY"));
    QVERIFY(!entry.date().isValid());
    QVERIFY(entry.isIncomplete());
    // Starting from -1 shows that dateParts writes 0 for each unset part.
    int year = -1, month = -1, day = -1;
    entry.dateParts(year, month, day);
    QCOMPARE(year, 0);
    QCOMPARE(month, 0);
    QCOMPARE(day, 0);
}

void TestDateComboWidget::dayFollowsTheMonth_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("monthIndex"); // -1: keep
    QTest::addColumn<int>("dayIndex"); // -1: keep
    QTest::addColumn<QDate>("result");
    // From 31 January, choosing February pulls the day back to the month's last day: 29 in 2024
    // and 28 in 2023.
    QTest::newRow("February in a leap year") << QDate(2024, 1, 31) << 1 << -1 << QDate(2024, 2, 29);
    QTest::newRow("February in another year") << QDate(2023, 1, 31) << 1 << -1 << QDate(2023, 2, 28);
    // Day index 30 is the 31st, but April has only 30 days, so the result is 30 April.
    QTest::newRow("31 in a 30-day month") << QDate(2023, 4, 10) << -1 << 30 << QDate(2023, 4, 30);
}

void TestDateComboWidget::dayFollowsTheMonth()
{
    QFETCH(QDate, start);
    QFETCH(int, monthIndex);
    QFETCH(int, dayIndex);
    QFETCH(QDate, result);
    DateComboWidget entry(0, nullptr, fixedToday(QDate(2026, 6, 15)));
    entry.setDate(start);
    QCOMPARE(entry.date(), start);
    QSignalSpy changed(&entry, &DateComboWidget::dateChanged);
    if (monthIndex >= 0)
        entry.monthButton()->setCurrentIndex(monthIndex);
    if (dayIndex >= 0)
        entry.dayButton()->setCurrentIndex(dayIndex);
    QCOMPARE(entry.date(), result);
    // At least one dateChanged is required; the exact count is left open.
    QVERIFY(changed.count() >= 1);

    // Setting 31 January 2023 and then 29 February 2024 must give the second date whole, with no
    // clamping to 28 from the earlier year.
    entry.setDate(QDate(2023, 1, 31));
    entry.setDate(QDate(2024, 2, 29));
    QCOMPARE(entry.date(), QDate(2024, 2, 29));
}

void TestDateComboWidget::userChoosesACell()
{
    DateComboWidget entry(0, nullptr, fixedToday(QDate(2026, 6, 15)));
    entry.setDate(QDate(2025, 3, 31));
    entry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    MultiColumnPopup *months = entry.monthButton()->popup();
    entry.monthButton()->showPopup();
    QVERIFY(months->isVisible());
    // Cell 0 of the month grid is the placeholder, so cell 6 holds the value at index 5, June.
    const PopupCell june = months->cells().at(6); // after the placeholder cell
    QCOMPARE(june.index, 5);
    QTest::mouseClick(months, Qt::LeftButton, {}, june.rect.center());
    QVERIFY(!months->isVisible());
    // Choosing June for 31 March clamps the day to 30.
    QCOMPARE(entry.date(), QDate(2025, 6, 30));
    QCOMPARE(entry.monthButton()->text(), months->values().at(5));
}

void TestDateComboWidget::yearGridColumns_data()
{
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("columns");
    // With today in 2026 the list runs from 2028 down to the first year: 2028 − 1922 + 1 = 107,
    // 2028 − 2006 + 1 = 23, and 2028 − 2016 + 1 = 13 values. A first year of 0 means 1922.
    QTest::newRow("from 1922") << 0 << 107 << 10;
    QTest::newRow("20 years back") << 2006 << 23 << 5;
    QTest::newRow("10 years back") << 2016 << 13 << 1;
}

void TestDateComboWidget::yearGridColumns()
{
    QFETCH(int, firstYear);
    QFETCH(int, years);
    QFETCH(int, columns);
    DateComboWidget entry(firstYear, nullptr, fixedToday(QDate(2026, 6, 15)));
    MultiColumnPopup *popup = entry.yearButton()->popup();
    QCOMPARE(popup->values().size(), years);
    QCOMPARE(popup->values().first(), QStringLiteral("2028"));
    QCOMPARE(popup->columnCount(), columns);
}

void TestDateComboWidget::dayGridWithPlaceholder()
{
    // Built with default arguments; only the day grid's layout is checked.
    DateComboWidget entry;
    MultiColumnPopup *popup = entry.dayButton()->popup();
    const QVector<PopupCell> &cells = popup->cells();
    // The placeholder plus 31 days makes 32 cells in 7 columns. The last cell has index 31, and 31
    // / 7 = 4 remainder 3 puts it in row 4, column 3, giving five rows in all.
    QCOMPARE(cells.size(), 32);
    QCOMPARE(cells.first().text, QStringLiteral("DD"));
    QCOMPARE(cells.at(1).text, QStringLiteral("01"));
    const QSize cell = cells.first().rect.size();
    // The last cell, "31", stands in row 4, column 3.
    QCOMPARE(cells.last().rect.topLeft() - cells.first().rect.topLeft(),
             QPoint(3 * cell.width(), 4 * cell.height()));
    // The pop-up's size is the 7-by-5 cell grid plus the first cell's offset as a margin on each
    // side.
    QCOMPARE(popup->height() - 2 * cells.first().rect.top(), 5 * cell.height());
    QCOMPARE(popup->width() - 2 * cells.first().rect.left(), 7 * cell.width());
}

void TestDateComboWidget::hiddenPlaceholders()
{
    DateComboWidget entry;
    entry.setDate(QDate(2020, 5, 5));
    entry.setShowPlaceholders(false);
    // Without placeholders the day grid holds just the 31 days, yet index -1 still shows "DD" on
    // the button.
    QCOMPARE(entry.dayButton()->popup()->cells().size(), 31);
    entry.dayButton()->setCurrentIndex(-1);
    QCOMPARE(entry.dayButton()->text(), QStringLiteral("DD"));
}

void TestDateComboWidget::modeShowsPartsButDateNeedsAll()
{
    DateComboWidget entry;
    entry.show();
    // Mode 2 shows only the month, mode 1 only the year and mode 7 all three. Hidden parts stay
    // unset, so a chosen month alone gives no date.
    entry.setMode(2);
    QVERIFY(!entry.dayButton()->isVisible());
    QVERIFY(entry.monthButton()->isVisible());
    QVERIFY(!entry.yearButton()->isVisible());
    entry.monthButton()->setCurrentIndex(3);
    QVERIFY(entry.isIncomplete());
    QVERIFY(!entry.date().isValid());
    entry.setMode(1);
    QVERIFY(entry.yearButton()->isVisible() && !entry.dayButton()->isVisible());
    entry.setMode(7);
    QVERIFY(entry.dayButton()->isVisible());
    QCOMPARE(entry.mode(), 7);
}

void TestDateComboWidget::yearOutsideTheListLeavesTheDateUnset()
{
    DateComboWidget entry(2000, nullptr, fixedToday(QDate(2026, 6, 15)));
    entry.setDate(QDate(2010, 3, 3));
    // 1950 is before the first year offered, 2000, so the year goes back to unset while the month,
    // July at index 6, is kept.
    entry.setDate(QDate(1950, 7, 20)); // before the first year offered
    QVERIFY(!entry.date().isValid());
    QCOMPARE(entry.yearButton()->text(), QStringLiteral("YYYY"));
    QCOMPARE(entry.monthButton()->currentIndex(), 6);
}

void TestDateComboWidget::lastYearEndsTheList()
{
    DateComboWidget entry(2000, nullptr, fixedToday(QDate(2026, 12, 14)));
    entry.setDate(QDate(2026, 3, 3));
    // Capping the list at 2026 leaves 2026 down to 2000, which is 2026 − 2000 + 1 = 27 years.
    entry.setLastYear(2026);
    MultiColumnPopup *popup = entry.yearButton()->popup();
    QCOMPARE(popup->values().first(), QStringLiteral("2026"));
    QCOMPARE(popup->values().last(), QStringLiteral("2000"));
    QCOMPARE(popup->values().size(), 27);
    // A chosen year still offered stays chosen.
    QCOMPARE(entry.date(), QDate(2026, 3, 3));
    // A date in a year past the cap leaves the date unset.
    entry.setDate(QDate(2028, 3, 3));
    QVERIFY(!entry.date().isValid());
    QCOMPARE(entry.yearButton()->text(), QStringLiteral("YYYY"));

    // A chosen year no longer offered becomes unset.
    DateComboWidget later(2000, nullptr, fixedToday(QDate(2026, 12, 14)));
    later.setDate(QDate(2027, 1, 5));
    QCOMPARE(later.date(), QDate(2027, 1, 5));
    later.setLastYear(2026);
    QVERIFY(!later.date().isValid());
    QCOMPARE(later.yearButton()->text(), QStringLiteral("YYYY"));
}

void TestDateComboWidget::ageOnTheTwentyNinthOfFebruary()
{
    // Today is 29 February 2024, and setAge counts back whole years from it.
    DateComboWidget entry(0, nullptr, fixedToday(QDate(2024, 2, 29)));
    entry.setAge(4);
    QCOMPARE(entry.date(), QDate(2020, 2, 29));
    entry.setAge(1); // 29 February 2023 does not exist
    QVERIFY(!entry.date().isValid());
    // The impossible date sends the day back to its placeholder.
    QCOMPARE(entry.dayButton()->text(), QStringLiteral("DD"));
}

void TestDateComboWidget::popupStaysOnTheScreen()
{
    // The button sits 70 pixels from the right and 30 from the bottom of the available area, so a
    // 10-column grid of 100 years cannot open below and to the right of it.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    MultiColumnPopupButton button;
    button.setColumnCount(10);
    QStringList values;
    for (int i = 0; i < 100; ++i)
        values << QString::number(2000 + i);
    button.setValues(values);
    button.resize(60, 24);
    button.move(available.right() - 70, available.bottom() - 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // A press opens the pop-up; QTRY_VERIFY waits because the pop-up may show only after further
    // events.
    QTest::mousePress(&button, Qt::LeftButton);
    MultiColumnPopup *popup = button.popup();
    QTRY_VERIFY(popup->isVisible());
    // Moved left and up from under the button, inside the screen (the offscreen platform shifts
    // windows by its 2-pixel frame margin).
    QVERIFY(popup->x() < button.x());
    QVERIFY(popup->y() < button.geometry().bottom());
    QVERIFY(popup->geometry().right() <= available.right() + 2);
    QVERIFY(popup->geometry().bottom() <= available.bottom() + 2);
    popup->close();
}

QTEST_MAIN(TestDateComboWidget)
#include "tst_datecombowidget.moc"

void TestDateComboWidget::keyboardChoosesTheDate()
{
    // The window must be active so that key presses reach a focus widget; focus starts on the day
    // button.
    DateComboWidget entry(0, nullptr, fixedToday(QDate(2026, 6, 15)));
    entry.show();
    QApplication::setActiveWindow(&entry);
    QVERIFY(QTest::qWaitForWindowActive(&entry));
    entry.dayButton()->setFocus();

    // Day: Space opens the grid, typing jumps to the cell, Enter chooses it.
    press(Qt::Key_Space);
    QTRY_COMPARE(QApplication::activePopupWidget(), entry.dayButton()->popup());
    typeText(QStringLiteral("14"));
    press(Qt::Key_Return);
    // Each time a pop-up closes, activation is handed back so that focus returns to the button
    // that opened it.
    backToTheWindow(&entry);
    QVERIFY(!entry.dayButton()->popup()->isVisible());
    // Typing "14" and pressing Enter picks index 13, because index 0 is day 1.
    QCOMPARE(entry.dayButton()->currentIndex(), 13);
    QCOMPARE(QApplication::focusWidget(), entry.dayButton());

    // Escape closes the grid and keeps the choice.
    press(Qt::Key_Return);
    QTRY_VERIFY(entry.dayButton()->popup()->isVisible());
    // Right moves to another cell, but Escape discards that move, so the index stays 13.
    press(Qt::Key_Right);
    press(Qt::Key_Escape);
    backToTheWindow(&entry);
    QVERIFY(!entry.dayButton()->popup()->isVisible());
    QCOMPARE(entry.dayButton()->currentIndex(), 13);

    // Month: Tab leads to it, Alt+Down opens; the arrows walk from the placeholder cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), entry.monthButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(entry.monthButton()->popup()->isVisible());
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    backToTheWindow(&entry);
    // Index 1 is February; with day 14 it is combined into the date once the year is chosen.
    QCOMPARE(entry.monthButton()->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), entry.monthButton());

    // Year: F4 opens, the year typed is chosen with Space.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), entry.yearButton());
    press(Qt::Key_F4);
    QTRY_VERIFY(entry.yearButton()->popup()->isVisible());
    typeText(QStringLiteral("1985"));
    press(Qt::Key_Space);
    // Day 14, February and the typed year 1985 combine into 14 February 1985.
    QCOMPARE(entry.date(), QDate(1985, 2, 14));

    // Home goes to the placeholder cell: the part is unset again.
    press(Qt::Key_Return);
    QTRY_VERIFY(entry.yearButton()->popup()->isVisible());
    // Home jumps to the placeholder, so Enter leaves the year unset and the whole date invalid.
    press(Qt::Key_Home);
    press(Qt::Key_Return);
    QVERIFY(!entry.date().isValid());
    QCOMPARE(entry.yearButton()->text(), QStringLiteral("YYYY"));
}

void TestDateComboWidget::noDayAfterToday_data()
{
    QTest::addColumn<QDate>("today");
    // Chosen in this order: day, month, year; 0 leaves a part unset.
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("firstYear"); // the latest year offered
    QTest::addColumn<int>("months"); // months offered
    QTest::addColumn<int>("days"); // days offered
    QTest::addColumn<QDate>("result");
    // Most rows fix today at 14 December 2026; the January rows use 10 January 2026.
    const QDate today(2026, 12, 14);
    QTest::newRow("nothing chosen") << today << 0 << 0 << 0 << 2026 << 12 << 31 << QDate();
    QTest::newRow("this year") << today << 0 << 0 << 2026 << 2026 << 12 << 31 << QDate();
    // This month of this year offers only days 1 to 14.
    QTest::newRow("this month of this year")
        << today << 0 << 12 << 2026 << 2026 << 12 << 14 << QDate();
    QTest::newRow("today") << today << 14 << 12 << 2026 << 2026 << 12 << 14 << today;
    // The 20th of December cannot fall in 2026, so the year list starts at 2025; with no year
    // chosen, the date stays unset.
    QTest::newRow("a later day of this month")
        << today << 20 << 12 << 0 << 2025 << 12 << 31 << QDate();
    // Day 20 in 2026 leaves out December, whose 20th is still ahead, so only 11 months are
    // offered.
    QTest::newRow("a later day of this year")
        << today << 20 << 0 << 2026 << 2026 << 11 << 31 << QDate();
    // In 2025 the 20th of December is past, so the date is made.
    QTest::newRow("last year's later day")
        << today << 20 << 12 << 2025 << 2025 << 12 << 31 << QDate(2025, 12, 20);
    // On 10 January, day 20 fits no month of 2026 up to today, so 2025 is the latest year offered.
    QTest::newRow("January: a later day leaves no month this year")
        << QDate(2026, 1, 10) << 20 << 0 << 0 << 2025 << 12 << 31 << QDate();
    QTest::newRow("January: this year offers its days up to today")
        << QDate(2026, 1, 10) << 0 << 0 << 2026 << 2026 << 1 << 10 << QDate();
}

void TestDateComboWidget::noDayAfterToday()
{
    QFETCH(QDate, today);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    DateComboWidget entry(1922, nullptr, fixedToday(today));
    entry.setFutureOffered(false);
    QSignalSpy changed(&entry, &DateComboWidget::dateChanged);
    // As the user chooses: only from what the lists offer.
    if (day) {
        // The day is chosen by its two-digit cell text, since arg() pads with '0' and turns 5 into
        // "05". The index check proves the value was offered.
        entry.dayButton()->popup()->setCurrentText(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
        QCOMPARE(entry.dayButton()->currentIndex(), day - 1);
    }
    if (month) {
        entry.monthButton()->setCurrentIndex(month - 1);
        QCOMPARE(entry.monthButton()->currentIndex(), month - 1);
    }
    if (year) {
        // The year is also chosen by text, and the button's text confirms it was accepted.
        entry.yearButton()->setCurrentText(QString::number(year));
        QCOMPARE(entry.yearButton()->text(), QString::number(year));
    }
    QFETCH(int, firstYear);
    QFETCH(int, months);
    QFETCH(int, days);
    QFETCH(QDate, result);
    QCOMPARE(entry.yearButton()->popup()->values().first(), QString::number(firstYear));
    QCOMPARE(entry.yearButton()->popup()->values().last(), QStringLiteral("1922"));
    QCOMPARE(entry.monthButton()->popup()->values().size(), months);
    QCOMPARE(entry.dayButton()->popup()->values().size(), days);
    QCOMPARE(entry.date(), result);
    // Whatever was chosen, a valid date is never after today.
    QVERIFY(!entry.date().isValid() || entry.date() <= today);
    // dateChanged is sent when any part is chosen and stays silent when none is.
    QCOMPARE(changed.isEmpty(), !day && !month && !year);

    // Offered again, the lists are whole.
    entry.setFutureOffered(true);
    // The year list starts again at today's year plus two.
    QCOMPARE(entry.yearButton()->popup()->values().first(), QString::number(today.year() + 2));
    QCOMPARE(entry.monthButton()->popup()->values().size(), 12);
    QCOMPARE(entry.dayButton()->popup()->values().size(), 31);
}

void TestDateComboWidget::futureDateSetIsLeftUnset()
{
    DateComboWidget entry(0, nullptr, fixedToday(QDate(2026, 12, 14)));
    entry.setFutureOffered(false);
    entry.setDate(QDate(1990, 1, 30));
    QCOMPARE(entry.date(), QDate(1990, 1, 30));
    // A day ahead does not combine with this month and year into a date.
    entry.setDate(QDate(2026, 12, 20));
    QVERIFY(!entry.date().isValid());
    // Only the day is dropped; December and 2026 stay, and today's date then sets in full.
    QCOMPARE(entry.dayButton()->text(), QStringLiteral("DD"));
    QCOMPARE(entry.monthButton()->currentIndex(), 11);
    QCOMPARE(entry.yearButton()->text(), QStringLiteral("2026"));
    entry.setDate(QDate(2026, 12, 14));
    QCOMPARE(entry.date(), QDate(2026, 12, 14));
}
