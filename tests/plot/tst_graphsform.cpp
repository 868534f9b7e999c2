/*
 * Tests GraphsForm, a window built from a capture page's MultiPlotWidget. The form copies the
 * page's samples, hidden plots and start index into its own plot stack. It feeds later samples
 * only to that copy and sets the horizontal zoom from the time elapsed since the first sample. Its
 * back button stays at the top right, and clicking it closes and deletes the form while the page
 * keeps working. Settings go to a config file in a temporary directory.
 */
#include "core/appconfig.h"
#include "plot/graphsform.h"
#include "plot/lineplotwidget.h"
#include "plot/multiplotwidget.h"

#include <QtTest>
#include <QAction>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A fixed Unix time base, so each sample's time is just an offset in seconds from it.
constexpr uint startTime = 1700000000;

} // namespace

class TestGraphsForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void zoomFollowsDuration_data();
    void zoomFollowsDuration();
    void takesOverThePageState();
    void backButtonStaysTopRight();
    void backClosesAndDeletes();

private:
    // A capture page's stack, shown, with a few samples of one live series.
    void fillSource(MultiPlotWidget *source);

    QTemporaryDir m_dir;
};

void TestGraphsForm::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Settings are read from and written to a file in the temporary directory.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

// Adds thirty samples one second apart, with values cycling from 100 to 104. The zoom is set to 7
// so a test can tell whether the form kept the page's zoom or chose its own. Waiting for exposure
// lets the widget lay itself out before a form copies it.
void TestGraphsForm::fillSource(MultiPlotWidget *source)
{
    source->addSeries(QStringLiteral("live"));
    for (uint i = 0; i < 30; ++i)
        source->appendEnvironmentValues(100 + i % 5, 50, startTime + i, false);
    source->setHorizontalZoom(7);
    source->resize(500, 800);
    source->show();
    QVERIFY(QTest::qWaitForWindowExposed(source));
}

// The time since startTime picks the zoom. Under 240 s the page's 7 stays; from 240 s it is 5,
// from 600 s it is 2, and from 1200 s it is 1. Each row sits on or just below one of these limits.
void TestGraphsForm::zoomFollowsDuration_data()
{
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<int>("zoom");
    QTest::newRow("239 s keeps the page's zoom") << 239u << 7;
    QTest::newRow("240 s") << 240u << 5;
    QTest::newRow("599 s") << 599u << 5;
    QTest::newRow("600 s") << 600u << 2;
    QTest::newRow("1200 s") << 1200u << 1;
    QTest::newRow("a day") << 86400u << 1;
}

void TestGraphsForm::zoomFollowsDuration()
{
    QFETCH(uint, seconds);
    QFETCH(int, zoom);
    MultiPlotWidget source;
    fillSource(&source);
    GraphsForm *form = new GraphsForm(&source);
    // The QPointer turns null if the form deletes itself. Deleting through it then deletes
    // nothing, since deleting a null pointer does nothing.
    QPointer<GraphsForm> guard(form);
    QCOMPARE(form->plots()->horizontalZoom(), 7);
    form->environmentValuesReceived(120, 51.5, startTime + seconds, false);
    QCOMPARE(form->plots()->horizontalZoom(), zoom);
    // The fifth plot of the stack takes the same zoom as the stack, so the change reaches the
    // individual plots as well.
    QCOMPARE(form->plots()->plotAt(4)->plot->horizontalZoom(), zoom);
    delete guard.data();
}

void TestGraphsForm::takesOverThePageState()
{
    MultiPlotWidget source;
    fillSource(&source);
    // The hidden plot and the start index are set on the page before the form exists, to show the
    // form copies this state at construction. After thirty samples, the start index is 29, the
    // last one.
    source.setPlotVisibleByKey(QStringLiteral("plotdev"), false, false);
    source.markStartIndex();
    std::unique_ptr<GraphsForm> form(new GraphsForm(&source));
    // Turned off so the unique_ptr alone deletes the form.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    MultiPlotWidget *plots = form->plots();
    QCOMPARE(plots->findPlot(QStringLiteral("plots"))->plot->lastSeriesPoints().size(), 30);
    QVERIFY(!plots->findPlot(QStringLiteral("plotdev"))->viewAction->isChecked());
    QCOMPARE(plots->findPlot(QStringLiteral("plotm"))->properties.toMap().value("startindex"),
             QVariant(29));

    // Samples go to the form's stack only; the page keeps its own.
    form->environmentValuesReceived(300, 60, startTime + 30, false);
    QCOMPARE(plots->lastValue(QStringLiteral("plots")), 300.0);
    // The energy plot's value is derived from the two values received: 300 × 60 × 4e-6 = 0.072.
    QCOMPARE(plots->findPlot(QStringLiteral("ploten"))->plot->lastSeriesPoints().last().value,
             300 * 60 * 4e-6);
    QCOMPARE(source.findPlot(QStringLiteral("plots"))->plot->lastSeriesPoints().size(), 30);
}

void TestGraphsForm::backButtonStaysTopRight()
{
    // A form with no source page still builds its back button.
    std::unique_ptr<GraphsForm> form(new GraphsForm(nullptr));
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(form->backButton()->text(), QStringLiteral("Back"));
    QVERIFY(!form->backButton()->icon().isNull());
    for (const QSize &size : { QSize(800, 600), QSize(1280, 720), QSize(640, 900) }) {
        form->resize(size);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // QTRY_ because the button may move only once the resize has been laid out. Its right edge
        // sits two pixels in from the window's width at every size.
        QTRY_COMPARE(form->backButton()->geometry().right(), size.width() - 2);
        QCOMPARE(form->backButton()->y(), 0);
    }
}

void TestGraphsForm::backClosesAndDeletes()
{
    MultiPlotWidget source;
    fillSource(&source);
    QPointer<GraphsForm> form(new GraphsForm(&source));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.data()));
    QTest::mouseClick(form->backButton(), Qt::LeftButton);
    // Closing schedules the deletion through the event loop, so QTRY waits for the QPointer to
    // clear. Afterwards the page still takes samples: it has 31 once the next one arrives.
    QTRY_VERIFY(form.isNull());
    source.appendEnvironmentValues(1, 1, startTime + 31, false);
    QCOMPARE(source.findPlot(QStringLiteral("plots"))->plot->lastSeriesPoints().size(), 31);
}

QTEST_MAIN(TestGraphsForm)
#include "tst_graphsform.moc"
