/*
 * Tests DiagramWidget through its public calls and through drawing(), which exposes the private
 * part holding geometry, hover state and the cached background. A widget built directly has no
 * legend. createDiagramWidget puts the chart into a container's layout, optionally beside a legend
 * in a splitter, and ties the legend's current row to the selected diagram. The cases cover the
 * two context-menu actions, the scale chosen by the constructor flag, clearing, placement in
 * layouts, which operations paint, hover and click handling, and export to pixmaps and PNG files.
 */
#include "chartplacementcheck.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/diagramwidgetprivate.h"
#include "widgets/chartpalette.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"
#include "chartpicturetools.h"
#include "organdiagramfixture.h"

#include <QAction>
#include <QGridLayout>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    // Returning false lets the paint go on to the widget, so counting does not change what is
    // drawn.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class tst_DiagramWidget : public QObject
{
    Q_OBJECT

private slots:
    void contextMenu()
    {
        // The flag selects the energy-reserve scale; false gives the deviation scale.
        DiagramWidget widget(false);
        QCOMPARE(widget.contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(widget.hasMouseTracking());
        QVERIFY(!widget.autoFillBackground());
        // The widget's own actions form its context menu. Labels start checked and title
        // unchecked.
        const QList<QAction *> actions = widget.actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Show labels"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Show title"));
        QVERIFY(actions.at(0)->isCheckable() && actions.at(0)->isChecked());
        QVERIFY(actions.at(1)->isCheckable() && !actions.at(1)->isChecked());

        auto data = typicalOrganExperiment();
        QVERIFY(widget.addDiagram(data.get(), QStringLiteral("a"), false, false));
        widget.drawing()->render(800, 400, 1);
        QVERIFY(widget.drawing()->hasCache());
        // Toggling the action goes through to the widget's setter, so the state and the cache
        // change with it.
        actions.at(0)->toggle();
        QVERIFY(!widget.showLabels());
        QVERIFY(!widget.drawing()->hasCache()); // the labels go with the next paint
        actions.at(1)->toggle();
        QVERIFY(widget.showTitle());

        // Switched in code, the menu follows.
        widget.setShowTitle(false);
        QVERIFY(!actions.at(1)->isChecked());
        widget.setShowLabels(true);
        QVERIFY(actions.at(0)->isChecked());
    }

    void scales_data()
    {
        QTest::addColumn<bool>("reserve");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<double>("outerZone");
        QTest::newRow("deviation") << false << -3 << 3 << 3.0;
        QTest::newRow("energy reserve") << true << 0 << 10 << 10.0;
    }

    void scales()
    {
        QFETCH(bool, reserve);
        DiagramWidget widget(reserve);
        QTEST(widget.drawing()->scaleMin(), "min");
        QTEST(widget.drawing()->scaleMax(), "max");
        QTEST(widget.drawing()->zones().first().bound, "outerZone");
        // A widget built directly keeps its value boxes on either scale. Only createDiagramWidget
        // turns them off on the reserve scale. The outermost zone bound equals the scale maximum.
        QVERIFY(widget.showParams());
    }

    void clearResetsMenuAndLegend()
    {
        QWidget container;
        // createDiagramWidget places the widget into the container's layout, so the layout has to
        // exist first.
        auto *layout = new QVBoxLayout(&container);
        Q_UNUSED(layout)
        DiagramWidget *widget = createDiagramWidget(false, &container, true);
        LegendWidget *legend = widget->legendWidget();
        QVERIFY(legend);
        auto data = typicalOrganExperiment(QStringLiteral("after lunch"));
        QVERIFY(widget->addDiagram(data.get(), QStringLiteral("Area"), false, false));
        QVERIFY(widget->addDiagram(data.get(), QStringLiteral("Energy"), true, false));
        widget->updateLegend();
        // The legend has one row per diagram, in adding order. A row's colour is the palette
        // colour for its index, and its comment comes from the data.
        QCOMPARE(legend->rowCount(), 2);
        const QModelIndex row1 = legend->legendModel()->index(1, 0);
        QCOMPARE(row1.data().toString(), QStringLiteral("Energy"));
        QCOMPARE(row1.data(LegendWidget::legendColorRole).value<QColor>(), chartPaletteColor(1));
        QCOMPARE(row1.data(LegendWidget::legendCommentRole).toString(),
                 QStringLiteral("after lunch"));
        widget->setShowTitle(true);
        widget->setShowLabels(false);

        // clear empties the diagrams and the legend and returns labels and title to their
        // defaults. The menu checks follow.
        widget->clear();
        QVERIFY(widget->diagrams().isEmpty());
        QCOMPARE(widget->selectedDiagram(), -1);
        QCOMPARE(legend->rowCount(), 0);
        QVERIFY(widget->showLabels() && widget->actions().at(0)->isChecked());
        QVERIFY(!widget->showTitle() && !widget->actions().at(1)->isChecked());
    }

    void legendSelectsDiagram()
    {
        QWidget container;
        new QVBoxLayout(&container);
        DiagramWidget *widget = createDiagramWidget(true, &container, true);
        auto data = typicalOrganExperiment();
        QVERIFY(widget->addDiagram(data.get(), QStringLiteral("a"), true, false));
        QVERIFY(widget->addDiagram(data.get(), QStringLiteral("b"), true, false));
        // Each add selects the newest diagram. Refilling the legend makes row 0 current, and that
        // drives the selection back to 0.
        QCOMPARE(widget->selectedDiagram(), 1);
        widget->updateLegend();
        QCOMPARE(widget->legendWidget()->currentRow(), 0);
        QCOMPARE(widget->selectedDiagram(), 0);
        widget->legendWidget()->setCurrentRow(1);
        QCOMPARE(widget->selectedDiagram(), 1);

        // A legend replaced by another one no longer drives the diagram.
        LegendWidget other;
        other.addItem(Qt::red, QStringLiteral("x"), QString());
        other.addItem(Qt::red, QStringLiteral("y"), QString());
        LegendWidget *first = widget->legendWidget();
        // After the switch, rows chosen in the old legend are ignored and the new legend's rows
        // select diagrams. The link is dropped before other, declared later, is destroyed ahead of
        // the container.
        widget->setLegendWidget(&other);
        first->setCurrentRow(0);
        QCOMPARE(widget->selectedDiagram(), 1);
        other.setCurrentRow(0);
        QCOMPARE(widget->selectedDiagram(), 0);
        widget->setLegendWidget(nullptr);
    }

    void builderPlacement_data()
    {
        QTest::addColumn<bool>("reserve");
        QTest::addColumn<bool>("withLegend");
        QTest::addColumn<bool>("boxLayout");
        QTest::addColumn<int>("layoutIndex");
        QTest::addColumn<int>("expectedIndex");
        // An index of -1 appends after the two placeholders, at index 2, and a valid index inserts
        // there. A grid layout ignores the index and appends.
        QTest::newRow("deviation, alone, appended") << false << false << true << -1 << 2;
        QTest::newRow("reserve, alone, inserted") << true << false << true << 1 << 1;
        QTest::newRow("deviation, legend, inserted") << false << true << true << 0 << 0;
        QTest::newRow("reserve, legend, appended") << true << true << true << -1 << 2;
        QTest::newRow("grid, index ignored") << false << true << false << 0 << 2;
    }

    void builderPlacement()
    {
        QFETCH(bool, reserve);
        QFETCH(bool, withLegend);
        QFETCH(bool, boxLayout);
        QFETCH(int, layoutIndex);
        QFETCH(int, expectedIndex);
        QWidget container;
        QLayout *layout = boxLayout ? static_cast<QLayout *>(new QVBoxLayout(&container))
                                    : static_cast<QLayout *>(new QGridLayout(&container));
        layout->addWidget(new QWidget);
        layout->addWidget(new QWidget);

        DiagramWidget *widget = createDiagramWidget(reserve, &container, withLegend, layoutIndex);
        // The reserve scale gives 0..10 without value boxes; otherwise the range is -3..3 with
        // them.
        QCOMPARE(widget->showParams(), !reserve);
        QCOMPARE(widget->drawing()->scaleMax(), reserve ? 10 : 3);
        QCOMPARE(layout->count(), 3);
        // chartPlacementFault checks the item found at the expected index and returns an empty
        // string when the placement is right. With a legend it also hands back the splitter that
        // holds chart and legend.
        QWidget *placed = layout->itemAt(expectedIndex)->widget();
        QSplitter *splitter = nullptr;
        const QString fault =
            chartPlacementFault(placed, widget, widget->legendWidget(), withLegend, &splitter);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The splitter is only set when there is a legend, so without one the size check is
        // skipped.
        if (!withLegend)
            return;
        container.resize(1200, 500);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        const QList<int> sizes = splitter->sizes();
        // Shown 1200 pixels wide, the chart side must get more than three times the legend's
        // width.
        QVERIFY(sizes.at(0) > 3 * sizes.at(1));
    }

    // Setters that change what is shown repaint; the zones and the optimal level wait for the
    // next paint, and so do the legend refill and a failed add.
    void repaints_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("repaints");
        QTest::newRow("zones") << 0 << false;
        QTest::newRow("optimal level") << 1 << false;
        QTest::newRow("legend") << 2 << false;
        QTest::newRow("failed add") << 3 << false;
        QTest::newRow("optimal circle") << 4 << true;
        QTest::newRow("selection out of range") << 5 << true;
        QTest::newRow("add") << 6 << true;
        QTest::newRow("markers") << 7 << true;
    }

    void repaints()
    {
        QFETCH(int, operation);
        DiagramWidget widget(false);
        auto data = typicalOrganExperiment();
        DataFile empty;
        QVERIFY(widget.addDiagram(data.get(), QStringLiteral("a"), false, false));
        widget.resize(700, 350);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // The first paints pass; update() posts the window's update request, so processing the
        // pending events afterwards delivers any paint an operation asked for.
        QCoreApplication::processEvents();
        // Installed only after the start-up paints, so only paints caused by the operation are
        // counted.
        PaintCounter counter;
        widget.installEventFilter(&counter);
        switch (operation) {
        case 0:
            widget.setShowZones(false);
            break;
        case 1:
            widget.setOptimalLevel(1);
            break;
        case 2:
            widget.updateLegend();
            break;
        case 3:
            // An empty DataFile is refused, and the refusal asks for no paint.
            QVERIFY(!widget.addDiagram(&empty, QStringLiteral("b"), false, false));
            break;
        case 4:
            widget.setShowOptimal(true);
            break;
        case 5:
            // Only one diagram exists, yet selecting index 7 still repaints.
            widget.setSelectedDiagram(7);
            break;
        case 6:
            QVERIFY(widget.addDiagram(data.get(), QStringLiteral("b"), false, false));
            break;
        case 7:
            widget.setItemMarkers({ { Qt::red, 0 } }, true);
            break;
        }
        // Delivers any paint request that update() posted during the operation.
        QCoreApplication::processEvents();
        QFETCH(bool, repaints);
        QCOMPARE(counter.count > 0, repaints);
    }

    // Hover shows the organ's name as a tool tip, a click reports it, leaving clears the hover.
    void hoverAndClick()
    {
        DiagramWidget widget(false);
        // Right-hand value 2.25 belongs to item 2, which the click reports as Liver R, finger 2,
        // sector 3.
        auto data = organExperiment({ 1, 2, 3, 4 }, { 0.5, -1.5, 2.25, 1 });
        QVERIFY(widget.addDiagram(data.get(), QStringLiteral("a"), false, false));
        widget.resize(760, 400);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.grab(); // lays the halves out for this size
        QSignalSpy clicks(&widget, &DiagramWidget::clickOnDiagram);

        // Right hand, between 3 and 6 o'clock, closer to 6: item 2.
        const QPoint target = widget.drawing()->rightCentre() + QPoint(20, 40);
        QTest::mouseMove(widget.windowHandle(), target);
        QCOMPARE(widget.drawing()->hoverIndex(), 2);
        QVERIFY(widget.drawing()->hoverRight());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Liver R"));

        // (The right button opens the context menu.)
        QTest::mouseClick(widget.windowHandle(), Qt::MiddleButton, {}, target);
        // The middle button reports no click; only the left one does.
        QCOMPARE(clicks.count(), 0);
        QTest::mouseClick(widget.windowHandle(), Qt::LeftButton, {}, target);
        QCOMPARE(clicks.count(), 1);
        // The signal carries name, value, finger and sector of the hovered item, in that order.
        const QList<QVariant> args = clicks.takeFirst();
        QCOMPARE(args.at(0).toString(), QStringLiteral("Liver R"));
        QCOMPARE(args.at(1).toDouble(), 2.25);
        QCOMPARE(args.at(2).toInt(), 2);
        QCOMPARE(args.at(3).toInt(), 3);

        // Off the circles: no item, the tool tip goes.
        QTest::mouseMove(widget.windowHandle(), QPoint(widget.width() / 2, 5));
        QCOMPARE(widget.drawing()->hoverIndex(), -1);
        QTRY_VERIFY(!QToolTip::isVisible());
        QTest::mouseClick(widget.windowHandle(), Qt::LeftButton, {}, QPoint(widget.width() / 2, 5));
        QCOMPARE(clicks.count(), 0);

        QTest::mouseMove(widget.windowHandle(), target);
        QCOMPARE(widget.drawing()->hoverIndex(), 2);
        // A Leave event sent straight to the widget resets both the hover index and the hovered
        // side.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&widget, &leave);
        QCOMPARE(widget.drawing()->hoverIndex(), -1);
        QVERIFY(!widget.drawing()->hoverRight());
    }

    void toPixmap_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("chartPixels");
        // A width of -1 selects the default 1400 x 600 whatever the height. Scale 2 doubles 700 x
        // 300 and sets the device pixel ratio to 2.
        QTest::newRow("default size") << QSize(-1, 300) << 1.0 << QSize(1400, 600);
        QTest::newRow("scaled") << QSize(700, 300) << 2.0 << QSize(1400, 600);
        QTest::newRow("small") << QSize(400, 250) << 1.0 << QSize(400, 250);
    }

    void toPixmap()
    {
        QFETCH(QSize, size);
        QFETCH(double, scale);
        QFETCH(QSize, chartPixels);
        QWidget container;
        new QVBoxLayout(&container);
        DiagramWidget *widget = createDiagramWidget(false, &container, true);
        auto data = typicalOrganExperiment(QStringLiteral("A comment"));
        QVERIFY(widget->addDiagram(data.get(), QStringLiteral("Organs"), false, false));
        widget->updateLegend();

        const QPixmap chart = widget->toPixmap(size.width(), size.height(), scale, false, false);
        QCOMPARE(chart.size(), chartPixels);
        QCOMPARE(chart.devicePixelRatio(), scale);

        // The legend joins on the right, 10 pixels apart, top aligned, at ratio 1.
        const QPixmap legend = renderLegendPixmap(widget->legendWidget(), scale, true);
        QVERIFY(!legend.isNull());
        // Joining the legend flattens the picture to device pixel ratio 1, so its sizes are plain
        // pixel counts.
        const QPixmap joined = widget->toPixmap(size.width(), size.height(), scale, true, true);
        QCOMPARE(joined.devicePixelRatio(), 1.0);
        QCOMPARE(joined.width(), chartPixels.width() + 10 + legend.width());
        QCOMPARE(joined.height(), qMax(chartPixels.height(), legend.height()));
        const QImage image = joined.toImage();
        // The 10-pixel gap between chart and legend stays white.
        for (int x = chartPixels.width(); x < chartPixels.width() + 10; ++x)
            QCOMPARE(image.pixel(x, 1), qRgb(255, 255, 255));
        // The legend row's colour square.
        QCOMPARE(image.pixelColor(chartPixels.width() + 10 + int(4 * scale), int(4 * scale)),
                 chartPaletteColor(0));
    }

    void toPixmapWithoutLegend()
    {
        DiagramWidget widget(true);
        auto data = typicalOrganExperiment();
        QVERIFY(widget.addDiagram(data.get(), QStringLiteral("a"), true, false));
        // A widget built directly has no legend, so asking to join one leaves the chart at its own
        // 600 x 300.
        QCOMPARE(widget.toPixmap(600, 300, 1, true, true).size(), QSize(600, 300));
    }

    // The saved PNG holds the diagram with its legend, as an independent reader sees it.
    void saveImage()
    {
        QWidget container;
        new QVBoxLayout(&container);
        DiagramWidget *widget = createDiagramWidget(false, &container, true);
        auto data = typicalOrganExperiment(QStringLiteral("Morning"));
        QVERIFY(widget->addDiagram(data.get(), QStringLiteral("Organs"), false, false));
        widget->updateLegend();
        // Rendered at scale 1 because the saved file's width includes this legend width.
        const QPixmap legend = renderLegendPixmap(widget->legendWidget(), 1, false);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("organs.png"));
        QVERIFY(widget->saveImage(file, 900, 400, false));
        // pngHeader reads width and height from the written file. The width is chart, 10-pixel gap
        // and legend.
        QCOMPARE(pngHeader(file), QStringLiteral("%1 400").arg(900 + 10 + legend.width()));

        // A path into a missing folder fails, and saveImage does not create the folder.
        QVERIFY(!widget->saveImage(dir.filePath(QStringLiteral("missing/organs.png")), 900, 400,
                                   false));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
    }
};

QTEST_MAIN(tst_DiagramWidget)
#include "tst_diagramwidget.moc"
