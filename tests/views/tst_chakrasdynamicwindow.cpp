#include "seriesservice.h"

#include "core/textutils.h"
#include "core/ui/thememanager.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarrayvertical.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget.h"
#include "views/chakrasdynamicwindow.h"
#include "views/experimentpropertymodel.h"
#include "widgets/overlaywidget.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <ctime>

namespace {

QString asymmetryPath(int chakra)
{
    return QStringLiteral("//*/chakras/common/Asymmetry%1").arg(chakra);
}

QStringList allPaths()
{
    QStringList paths;
    for (int chakra = 0; chakra < 7; ++chakra)
        paths.append(asymmetryPath(chakra));
    return paths;
}

QDateTime labelTime(const QString &label)
{
    return QDateTime::fromString(label, QStringLiteral("yyyy-MM-dd hh:mm"));
}

// Values of the seven chakras, the same asymmetry for each.
QJsonObject sameAsymmetry(double value)
{
    QJsonObject values;
    for (const QString &path : allPaths())
        values.insert(path, value);
    return values;
}

} // namespace

class tst_ChakrasDynamicWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No daylight saving: a day is 86400 seconds in the labels too.
        qputenv("TZ", "UTC");
        tzset();
    }

    void asymmetryToPoint_data()
    {
        QTest::addColumn<double>("asymmetry");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("label");
        QTest::newRow("3.5") << 3.5 << -100.0 << 200;
        QTest::newRow("-4") << -4.0 << 100.0 << 0;
        QTest::newRow("1.5") << 1.5 << -50.0 << 150;
        QTest::newRow("0") << 0.0 << 0.0 << 100;
        QTest::newRow("3 meets the end") << 3.0 << -100.0 << 200;
        QTest::newRow("-3 meets the end") << -3.0 << 100.0 << 0;
        QTest::newRow("half up") << 0.015 << -0.5 << 101;
        QTest::newRow("half up below") << -0.015 << 0.5 << 100;
    }
    void asymmetryToPoint()
    {
        QFETCH(double, asymmetry);
        QFETCH(double, value);
        QFETCH(int, label);
        const ChakrasDynamicWindow::Point point = ChakrasDynamicWindow::pointOf(asymmetry);
        QCOMPARE(point.value, value);
        QVERIFY(!std::signbit(point.value) || value < 0);
        QCOMPARE(point.label, label);
    }

    void noScansGiveTenDaysBackFromNow()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        ChakrasDynamicWindow window(SeriesService::demoCard, false);
        QTRY_VERIFY_WITH_TIMEOUT(!window.model()->loading(), calculationWait);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        for (int chakra = 0; chakra < 7; ++chakra) {
            const QStringList labels = window.dateAxis(chakra)->labels();
            QCOMPARE(labels.size(), 10);
            QCOMPARE(window.series(chakra)->count(), 0);
            const qint64 first = labelTime(labels.first()).toSecsSinceEpoch();
            QVERIFY(first >= (before - 86400) / 60 * 60 && first <= after - 86400);
            for (int i = 1; i < labels.size(); ++i)
                QCOMPARE(labelTime(labels.at(i)).toSecsSinceEpoch(), first - i * 86400);
        }
    }

    // End to end: the card's full scans on the local service, newest at the top, each with the
    // asymmetries the service gives for it.
    void scansShowTheirAsymmetriesOnTheirDates()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        const qint64 day = 86400;
        const qint64 start = QDateTime(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC).toSecsSinceEpoch();
        QCOMPARE(service.addScan(2, start, QStringLiteral("first")), 1);
        QCOMPARE(service.addScan(4, start + day, QStringLiteral("stress")), 2);
        QCOMPARE(service.addScan(2, start + 5 * day, QStringLiteral("second")), 3);
        QCOMPARE(service.addScan(2, start + 9 * day + 3600, QStringLiteral("third")), 4);
        QCOMPARE(service.addScan(2, start + 12 * day, QStringLiteral("fourth")), 5);

        QPointer<ChakrasDynamicWindow> window =
            new ChakrasDynamicWindow(SeriesService::demoCard, true);
        QVERIFY(!window->overlay()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!window->model()->loading(), calculationWait);
        QVERIFY(window->overlay()->isHidden());

        const QStringList labels = window->dateAxis(0)->labels();
        // Four scans, then six days counted back from the oldest.
        QStringList expected { timestampText(start + 12 * day),
                               timestampText(start + 9 * day + 3600),
                               timestampText(start + 5 * day), timestampText(start) };
        for (int i = 1; i <= 6; ++i)
            expected.append(timestampText(start - i * day));
        QCOMPARE(labels, expected);
        const int ids[] = { 5, 4, 3, 1 };
        for (int row = 0; row < 4; ++row) {
            const QJsonObject served = service.valuesOf(ids[row], allPaths());
            for (int chakra = 0; chakra < 7; ++chakra) {
                const auto point =
                    ChakrasDynamicWindow::pointOf(served.value(asymmetryPath(chakra)).toDouble());
                const PlotValue &shown = window->series(chakra)->values().at(row);
                QCOMPARE(shown.value, point.value);
                QCOMPARE(shown.label, QString::number(point.label));
            }
        }
        for (int chakra = 0; chakra < 7; ++chakra)
            QCOMPARE(window->series(chakra)->count(), 4);
        window->close();
        QTRY_VERIFY(window.isNull());
    }

    void scanWithoutValueKeepsItsRow()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(service.addScan(2, 1700000000 + i * 86400, QString::number(i)), i);
        QJsonObject middle = sameAsymmetry(1.5);
        middle.remove(asymmetryPath(2));
        service.script(QStringLiteral("exp_getParams"),
                       QJsonObject { { "errorcode", 0 },
                                     { "values",
                                       QJsonObject { { "3", sameAsymmetry(0) },
                                                     { "2", middle },
                                                     { "1", sameAsymmetry(-4) } } } });
        ChakrasDynamicWindow window(SeriesService::demoCard, false);
        QTRY_VERIFY_WITH_TIMEOUT(!window.model()->loading(), calculationWait);
        const QVector<PlotValue> &values = window.series(2)->values();
        QCOMPARE(values.size(), 3);
        QCOMPARE(values.at(0).value, 0.0);
        QVERIFY(std::isnan(values.at(1).value));
        // The oldest scan stays on the third row, its own date.
        QCOMPARE(values.at(2).value, 100.0);
        QCOMPARE(window.series(1)->values().at(1).value, -50.0);
        // Painting the gap draws nothing there (and converts no NaN to a pixel).
        window.resize(900, 700);
        QVERIFY(!window.grab().isNull());
    }

    void overlayTellsTheError()
    {
        SeriesService service;
        QVERIFY(service.isValid());
        ChakrasDynamicWindow window(SeriesService::demoCard, false);
        QTRY_VERIFY_WITH_TIMEOUT(!window.model()->loading(), calculationWait);
        QVERIFY(window.overlay()->isHidden());
        QVERIFY(service.service().stop());
        window.model()->sync();
        QVERIFY(!window.overlay()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!window.model()->loading(), calculationWait);
        QVERIFY(!window.overlay()->isHidden());
        QCOMPARE(window.overlay()->text(),
                 QStringLiteral("Error connect to server. Please check internet connection."));
        // The columns keep the placeholder dates.
        QCOMPARE(window.dateAxis(0)->labels().size(), 10);
    }

    void columnsFollowTheCentresFlag()
    {
        ChakrasDynamicWindow chakras(-1, false);
        ChakrasDynamicWindow centers(-1, true);
        QVERIFY(chakras.model()->rowCount() == 0 && !chakras.model()->loading());
        QVERIFY(chakras.series(0)->name() != centers.series(0)->name());
        QVERIFY(chakras.series(6)->name() != centers.series(6)->name());
        // Placeholder: every other day back from today.
        const QStringList dates = chakras.dateAxis(3)->labels();
        QCOMPARE(dates.size(), 10);
        QCOMPARE(dates.at(0), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(dates.at(9),
                 QDate::currentDate().addDays(-18).toString(QStringLiteral("yyyy-MM-dd")));
        const auto *axis = static_cast<const QPlotNumericAxis *>(chakras.plot(0)->xAxis());
        QCOMPARE(axis->zones().size(), 5);
        QCOMPARE(axis->zones().at(0).style.fillColor.alpha(), 30);
        QCOMPARE(axis->zones().at(2).from, -30.0);
    }

    void darkThemeZonesAreTwiceAsOpaque()
    {
        ThemeManager::instance()->setDark(true);
        ChakrasDynamicWindow window(-1, false);
        ThemeManager::instance()->setDark(false);
        const auto *axis = static_cast<const QPlotNumericAxis *>(window.plot(4)->xAxis());
        QCOMPARE(axis->zones().at(4).style.fillColor.alpha(), 60);
        QCOMPARE(axis->zones().at(4).style.fillColor.rgb(), QColor("#e6859f").rgb());
    }

    void moveButtonsScrollByOneColumn()
    {
        ChakrasDynamicWindow window(-1, false);
        window.resize(800, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar *bar = window.findChild<QScrollArea *>("scrollArea")->horizontalScrollBar();
        QVERIFY(bar->maximum() > 300);
        window.findChild<QToolButton *>("MoveRightButton")->click();
        QCOMPARE(bar->value(), 300);
        window.findChild<QToolButton *>("MoveLeftButton")->click();
        window.findChild<QToolButton *>("MoveLeftButton")->click();
        QCOMPARE(bar->value(), 0);
    }
};

QTEST_MAIN(tst_ChakrasDynamicWindow)
#include "tst_chakrasdynamicwindow.moc"
