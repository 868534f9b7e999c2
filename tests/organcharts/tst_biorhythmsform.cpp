/*
 * Tests BiorhythmsForm by driving its from and to date edits and setBirthday, then reading back
 * the plot widget. A chosen month range must give three named curves with one point and one x-axis
 * label per day, and the three curves must cross zero on the birthday. Incomplete entries must
 * leave the plot empty. The standalone form must carry a close button and be destroyed when it is
 * pressed. The two private helpers reach into the form's plot by index and into its x axis.
 */
#include "organcharts/biorhythmsform.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget.h"
#include "widgets/datecombowidget.h"

#include <QtTest>

#include <QToolButton>

class tst_BiorhythmsForm : public QObject
{
    Q_OBJECT

private slots:
    void period_data();
    void period();
    void zeroOnTheBirthday();
    void incompleteEntriesDrawNothing();
    void standaloneCloses();

private:
    // Null when the plot at index is not a points array; the tests dereference it without
    // checking.
    static QPlotPointsArray *series(const BiorhythmsForm &form, int index)
    {
        return dynamic_cast<QPlotPointsArray *>(form.plotWidget()->plotAt(index));
    }
    // Relies on the form's x axis being a symbolic axis, whose labels are one string per plotted
    // day.
    static QStringList labels(const BiorhythmsForm &form)
    {
        return static_cast<QPlotSymbolicAxis *>(form.plotWidget()->xAxis())->labels();
    }
};

// days counts every day of the whole months spanned, whatever the days of the month chosen: 5
// March to 20 November 2024 covers March to November, 31+30+31+30+31+31+30+31+30 = 275. every is
// the expected label spacing: 9 for 275 days, 2 for 60 and 1 for a single month. The swapped row
// expects the form to order the two dates itself.
void tst_BiorhythmsForm::period_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("every");
    QTest::addColumn<QString>("title");
    QTest::newRow("March to November")
        << QDate(2024, 3, 5) << QDate(2024, 11, 20) << 275 << 9 << QStringLiteral("Mar - Nov 2024");
    QTest::newRow("November to March, swapped")
        << QDate(2024, 11, 5) << QDate(2024, 3, 20) << 275 << 9 << QStringLiteral("Mar - Nov 2024");
    QTest::newRow("leap February")
        << QDate(2024, 2, 1) << QDate(2024, 2, 10) << 29 << 1 << QStringLiteral("Feb 2024");
    QTest::newRow("February") << QDate(2023, 2, 1) << QDate(2023, 2, 10) << 28 << 1
                              << QStringLiteral("Feb 2023");
    // The year is the "to" entry's.
    QTest::newRow("from an earlier year")
        << QDate(2019, 1, 1) << QDate(2024, 2, 1) << 60 << 2 << QStringLiteral("Jan - Feb 2024");
}

void tst_BiorhythmsForm::period()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, days);
    QFETCH(int, every);
    QFETCH(QString, title);
    BiorhythmsForm form(false);
    form.fromEdit()->setDate(from);
    form.toEdit()->setDate(to);
    // The birthday is fixed and far before every range, so only the range decides counts and
    // labels.
    form.setBirthday(QDate(1990, 6, 15));
    QCOMPARE(form.periodTitle(), title);
    QCOMPARE(form.plotWidget()->plotCount(), 3);
    const char *names[3] = { "Physical cycle", "Emotional cycle", "Intellectual cycle" };
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(series(form, k)->name(), QLatin1String(names[k]));
        QCOMPARE(series(form, k)->count(), days);
    }
    QCOMPARE(series(form, 0)->pen().color(), QColor(QStringLiteral("#d31145")));
    const QStringList dayLabels = labels(form);
    QCOMPARE(dayLabels.size(), days);
    QCOMPARE(dayLabels.first(), QStringLiteral("01"));
    // Label c is blank unless c is a multiple of every: with every 9, labels 0, 9, 18 and so on
    // show, and index 9 is the tenth day of the first month.
    for (int c = 0; c < days; ++c)
        QCOMPARE(dayLabels.at(c).isEmpty(), c % every != 0);
    if (every == 9)
        QCOMPARE(dayLabels.at(9), QStringLiteral("10")); // 10 March
}

// The range starts on 1 March, so the birthday on 10 March is point 9.
void tst_BiorhythmsForm::zeroOnTheBirthday()
{
    BiorhythmsForm form(false);
    form.fromEdit()->setDate(QDate(2024, 3, 1));
    form.toEdit()->setDate(QDate(2024, 4, 1));
    form.setBirthday(QDate(2024, 3, 10));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(series(form, k)->points().at(9).value, 0.0);
    // 23 days later the physical curve is at 0 again and rising; before the birthday the curves
    // go on (t negative).
    const QVector<PlotPointValue> &physical = series(form, 0)->points();
    // Index 9 + 23 is one physical period after the birthday, since index 10 holds 100 sin(2π/23):
    // amplitude 100, period 23 days.
    QVERIFY(qAbs(physical.at(9 + 23).value) < 1e-9);
    QVERIFY(physical.at(9 + 24).value > 0);
    QVERIFY(physical.at(8).value < 0);
    QCOMPARE(physical.at(10).value, 100 * std::sin(2 * M_PI / 23));
}

// Without a whole birthday, or with a month entry left incomplete, no curve is drawn.
void tst_BiorhythmsForm::incompleteEntriesDrawNothing()
{
    BiorhythmsForm form(false);
    form.fromEdit()->setDate(QDate(2024, 3, 1));
    form.toEdit()->setDate(QDate(2024, 3, 1));
    // No birthday has been set yet, so even an explicit refresh draws no curve.
    form.refreshPlot();
    QCOMPARE(form.plotWidget()->plotCount(), 0);
    // setBirthday redraws by itself, without a further refreshPlot.
    form.setBirthday(QDate(2000, 1, 1));
    QCOMPARE(form.plotWidget()->plotCount(), 3);
    // Clearing the to date alone empties both the plot and the period title.
    form.toEdit()->setDate(QDate());
    QCOMPARE(form.plotWidget()->plotCount(), 0);
    QCOMPARE(form.periodTitle(), QString());
}

void tst_BiorhythmsForm::standaloneCloses()
{
    // The standalone flag gives the window title, a fixed size and the close button. A QPointer is
    // used because the form destroys itself.
    QPointer<BiorhythmsForm> form = new BiorhythmsForm(true);
    QCOMPARE(form->windowTitle(), QStringLiteral("Biorhythms"));
    QCOMPARE(form->size(), QSize(732, 465));
    // A temporary non-standalone form, checked to have no close button.
    QVERIFY(!BiorhythmsForm(false).findChild<QToolButton *>(QStringLiteral("CloseButton")));
    auto *close = form->findChild<QToolButton *>(QStringLiteral("CloseButton"));
    QVERIFY(close);
    QCOMPARE(close->property("class").toString(), QStringLiteral("btn-danger"));
    form->show();
    close->click();
    // QTRY_VERIFY keeps processing events until the QPointer turns null, so a destruction that
    // comes later in the event loop is still caught.
    QTRY_VERIFY(form.isNull()); // deleted on close
}

QTEST_MAIN(tst_BiorhythmsForm)
#include "tst_biorhythmsform.moc"
