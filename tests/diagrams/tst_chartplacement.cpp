/*
 * Checks placeChart and chartScrollArea. placeChart puts a chart into a container's layout, alone
 * or in a splitter beside a new legend, reports that legend through an out pointer and returns the
 * widget it placed, or null when the container or its layout is missing. Box layouts honour an
 * insertion index while other layouts append. chartScrollArea wraps a chart in a frameless,
 * resizable scroll area that has no parent.
 */
#include "diagrams/chartplacement.h"
#include "widgets/legendwidget.h"

#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtTest>

class TestChartPlacement : public QObject
{
    Q_OBJECT

private slots:
    void chartAlone();
    void chartWithLegend();
    void insertAtIndex_data();
    void insertAtIndex();
    void containerWithoutLayout();
    void scrollArea();
};

void TestChartPlacement::chartAlone()
{
    QWidget container;
    auto *layout = new QVBoxLayout(&container);
    auto *chart = new QLabel("chart");
    LegendWidget stale;
    LegendWidget *legend = &stale;
    // The out pointer starts at a live legend and must come back null when no legend is asked for;
    // the chart itself is returned.
    QCOMPARE(placeChart(&container, chart, false, &legend), chart);
    QCOMPARE(legend, nullptr);
    QCOMPARE(layout->indexOf(chart), 0);
    QCOMPARE(chart->parentWidget(), &container);
}

void TestChartPlacement::chartWithLegend()
{
    QWidget container;
    container.resize(1200, 400);
    auto *layout = new QVBoxLayout(&container);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *chart = new QLabel("chart");
    LegendWidget *legend = nullptr;
    // With a legend the splitter is returned, the chart in its first pane and the legend inside
    // the second.
    auto *splitter = qobject_cast<QSplitter *>(placeChart(&container, chart, true, &legend));
    QVERIFY(splitter);
    QVERIFY(legend);
    QCOMPARE(splitter->parentWidget(), &container);
    QCOMPARE(layout->indexOf(splitter), 0);
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(splitter->widget(0), chart);
    QVERIFY(splitter->widget(1)->isAncestorOf(legend));
    QVERIFY(!splitter->childrenCollapsible());
    QVERIFY(splitter->opaqueResize());
    // The chart takes five times the legend's width.
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    const QList<int> sizes = splitter->sizes();
    // Ten pixels of slack allow for rounding around the 5 to 1 split.
    QVERIFY(qAbs(sizes.at(0) - 5 * sizes.at(1)) <= 10);
}

void TestChartPlacement::insertAtIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("position");
    // Index -1 appends after both labels, at position 2.
    QTest::newRow("append") << -1 << 2;
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("between") << 1 << 1;
}

void TestChartPlacement::insertAtIndex()
{
    QFETCH(int, index);
    QFETCH(int, position);
    QWidget container;
    auto *layout = new QVBoxLayout(&container);
    layout->addWidget(new QLabel("above"));
    layout->addWidget(new QLabel("below"));
    auto *chart = new QLabel("chart");
    QCOMPARE(placeChart(&container, chart, false, nullptr, index), chart);
    QCOMPARE(layout->indexOf(chart), position);
    // A layout that is no box layout appends whatever the index.
    QWidget form;
    auto *formLayout = new QFormLayout(&form);
    formLayout->addRow(new QLabel("row"));
    auto *other = new QLabel("chart");
    // Index 0 is ignored here, so the chart lands after the form's one row.
    placeChart(&form, other, false, nullptr, 0);
    QCOMPARE(formLayout->indexOf(other), 1);
}

void TestChartPlacement::containerWithoutLayout()
{
    QWidget container;
    QLabel chart("chart");
    LegendWidget *legend = nullptr;
    // A container without a layout or a null container yields null and leaves the legend pointer
    // null.
    QCOMPARE(placeChart(&container, &chart, true, &legend), nullptr);
    QCOMPARE(legend, nullptr);
    QCOMPARE(placeChart(nullptr, &chart, true, &legend), nullptr);
}

void TestChartPlacement::scrollArea()
{
    auto *chart = new QLabel("chart");
    // The area has no parent, so unique_ptr owns it; deleting it also deletes the chart set as its
    // widget.
    std::unique_ptr<QScrollArea> area(chartScrollArea(chart));
    QCOMPARE(area->widget(), chart);
    QVERIFY(area->widgetResizable());
    QCOMPARE(area->frameShape(), QFrame::NoFrame);
    QCOMPARE(area->parentWidget(), nullptr);
}

QTEST_MAIN(TestChartPlacement)
#include "tst_chartplacement.moc"
