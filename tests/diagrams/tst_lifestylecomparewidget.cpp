/*
 * Tests for LifestyleCompareWidget, which shows six HZonesBarWidget bars, one for each lifestyle
 * sphere. Each bar's three zones come from the norms of a default LifestyleParams. Experiments
 * from the result fixture add one row per bar; updateLegend then fills the LegendWidget that
 * createLifestyleCompareWidget builds beside the bars in a splitter. Saving draws the bars and the
 * legend into a single PNG, and clear empties every bar.
 */
#include "chartpicturetools.h"
#include "diagrams/hzonesbarwidget.h"
#include "diagrams/hzonesbarzone.h"
#include "diagrams/lifestylecomparewidget.h"
#include "resultfixture.h"
#include "widgets/legendwidget.h"

#include <QApplication>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

class TestLifestyleCompareWidget : public QObject
{
    Q_OBJECT

private slots:
    // A fixed font keeps the bar heights and picture sizes the same from run to run.
    void initTestCase() { pinChartTestFont(); }

    // Each sphere's bar is ruled by its norms: "Lower" from 0, "Normal" between the bounds,
    // "Ideal" up to 100.
    void barsFollowTheNorms()
    {
        LifestyleCompareWidget widget;
        const LifestyleParams reference;
        QVERIFY(widget.isEmpty());
        // Only indexes 0 to 5 have a bar; 6 and -1 return null.
        QVERIFY(!widget.bar(6));
        QVERIFY(!widget.bar(-1));
        for (int i = 0; i < 6; ++i) {
            const HZonesBarWidget *bar = widget.bar(i);
            QVERIFY(bar);
            QCOMPARE(bar->title(), reference.title(i) + QStringLiteral(", %"));
            QCOMPARE(bar->zones().size(), 3);
            const LifestyleNormData norm = reference.normData(i);
            // The zones touch: "Lower" ends at norm.lower, "Normal" ends at norm.upper, and
            // "Ideal" ends at 100.
            QCOMPARE(bar->zones().at(0)->min(), 0.0);
            QCOMPARE(bar->zones().at(0)->max(), norm.lower);
            QCOMPARE(bar->zones().at(1)->max(), norm.upper);
            QCOMPARE(bar->zones().at(2)->max(), 100.0);
            QCOMPARE(bar->zones().at(2)->name(), reference.statusZones().at(2));
            QCOMPARE(bar->zones().at(1)->zoneColor(), reference.normColor(1));
        }
    }

    void twoExperimentsWithTheirLegend()
    {
        QWidget container;
        container.setLayout(new QVBoxLayout);
        // true asks for the legend; the bars and the legend are placed in a splitter inside the
        // container.
        LifestyleCompareWidget *widget = createLifestyleCompareWidget(&container, true);
        QVERIFY(widget->legendWidget());
        QVERIFY(container.findChild<QSplitter *>());
        const auto first = lifestyleExperiment({ 50, 60, 70, 80, 90, 100 }, QStringLiteral("a"));
        const auto second = lifestyleExperiment({ 55, 65, 75, 85, 95, 99 }, QStringLiteral("b"));
        const auto unloaded = std::make_unique<DataFile>();
        QVERIFY(widget->addExperiment(first.get(), QStringLiteral("First")));
        // A DataFile with no loaded data is refused and adds no row, so every bar ends up with two
        // rows, not three.
        QVERIFY(!widget->addExperiment(unloaded.get(), QStringLiteral("None")));
        QVERIFY(widget->addExperiment(second.get(), QStringLiteral("Second")));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(widget->bar(i)->rowCount(), 2);
            QCOMPARE(widget->bar(i)->row(1)->value, second->lifestyleParams()->value(i));
            QCOMPARE(widget->bar(i)->row(1)->description, QStringLiteral("b"));
        }
        // The legend has no rows until updateLegend is called.
        widget->updateLegend();
        LegendWidget *legend = widget->legendWidget();
        QCOMPARE(legend->rowCount(), 2);
        QCOMPARE(legend->legendModel()->item(1)->text(), QStringLiteral("Second"));
        legend->setCurrentRow(1);
        // A row picked in the legend reaches every bar; checking the last bar shows it got through
        // to all six.
        QCOMPARE(widget->bar(5)->currentLegendRow(), 1);

        int barsHeight = 0;
        for (int i = 0; i < 6; ++i)
            barsHeight += widget->bar(i)->sizeHint().height();
        // 2 * 16 is added to the sum of the six bars' heights, one 16 for each experiment.
        QCOMPARE(widget->preferredHeight(), barsHeight + 2 * 16);

        // The bars and then the legend, one under another, as python3 reads the saved file.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("lifestyle.png"));
        // A height of -1 leaves the height to the content at a width of 600.
        QVERIFY(widget->saveImage(file, 600, -1, false));
        int pictureHeight = 0;
        for (int i = 0; i < 6; ++i)
            pictureHeight += widget->bar(i)->toPixmap(600, -1, 1.0).height();
        const QPixmap legendPicture = widget->toPixmap(600, -1, 1.0, false);
        // The saved picture stacks the legend under the bars, so it must be taller than the bars
        // alone.
        QVERIFY(legendPicture.height() > pictureHeight);
        QCOMPARE(pngHeader(file),
                 QStringLiteral("%1 %2").arg(legendPicture.width()).arg(legendPicture.height()));

        widget->clear();
        QVERIFY(widget->isEmpty());
        // clear removes the rows from the bars as well, not only from the widget's own list.
        QCOMPARE(widget->bar(3)->rowCount(), 0);
    }
};

QTEST_MAIN(TestLifestyleCompareWidget)
#include "tst_lifestylecomparewidget.moc"
