/*
 * Checks DoshasWidget, which shows three bars, one per dosha, each holding one row per added
 * experiment. RecordingDoshasWidget overrides showInformation, so a test can read the text and
 * picture a click would show instead of opening a box. The tests cover several behaviours. Each
 * row is coloured by the sign of its value. Experiments with the wrong number of values, or
 * without loaded data, are refused. A click on a picture or a row describes a particular
 * experiment. Hiding the pictures above the bars changes the preferred height and the rendered
 * pictures.
 */
#include "chartpicturetools.h"
#include "core/textutils.h"
#include "diagrams/doshaswidget.h"
#include "diagrams/hzonesbarwidget.h"
#include "params/doshainformation.h"
#include "resultfixture.h"
#include "widgets/legendwidget.h"
#include "widgets/simpleimagepanel.h"

#include <QApplication>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Keeps what the information box would show instead of opening it.
class RecordingDoshasWidget : public DoshasWidget
{
public:
    using DoshasWidget::DoshasWidget;
    // Every text passed to showInformation, in call order; a test clears it between checks.
    QStringList texts;
    // Only the picture from the latest call is kept.
    QPixmap icon;

protected:
    void showInformation(const QString &text, const QPixmap &picture) override
    {
        texts.append(text);
        icon = picture;
    }
};

} // namespace

class TestDoshasWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pinChartTestFont(); }

    // Zero counts as not negative and shares the positive colour; only values below zero, even by
    // 0.01, turn green.
    void rowColourBySign_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("zero") << 0.0 << QColor(0x00, 0x96, 0xd6);
        QTest::newRow("just below zero") << -0.01 << QColor(0x00, 0xa1, 0x4b);
        QTest::newRow("positive") << 1.5 << QColor(0x00, 0x96, 0xd6);
    }

    void rowColourBySign()
    {
        QFETCH(double, value);
        QFETCH(QColor, colour);
        DoshasWidget widget;
        // The same value is given three times, and afterwards each of the three bars has exactly
        // one row carrying that value.
        const auto data = doshaExperiment({ value, value, value });
        QVERIFY(widget.addExperiment(data.get(), QStringLiteral("One")));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(widget.bar(i)->rowCount(), 1);
            QVERIFY(qAbs(widget.bar(i)->row(0)->value - value) < 1e-9);
            QCOMPARE(widget.bar(i)->row(0)->color, colour);
        }
    }

    void barsAndRefusals()
    {
        DoshasWidget widget;
        // Only indices 0 to 2 give a bar; 3 and -1 give null.
        QVERIFY(!widget.bar(3));
        QVERIFY(!widget.bar(-1));
        const QString name = DoshaInformation::instance()->doshas().at(1)->name();
        QCOMPARE(widget.bar(1)->title(),
                 name + QStringLiteral(" Energy deviation, ") + energyUnitText(false));
        QVERIFY(!widget.bar(1)->zones().isEmpty());

        // Two values instead of three, and a DataFile with nothing loaded, are both refused and
        // leave every bar without rows.
        const auto two = doshaExperiment({ 1, 2 });
        const auto unloaded = std::make_unique<DataFile>();
        QVERIFY(!widget.addExperiment(two.get(), QStringLiteral("Two")));
        QVERIFY(!widget.addExperiment(unloaded.get(), QStringLiteral("None")));
        QVERIFY(widget.isEmpty());
        QCOMPARE(widget.bar(0)->rowCount(), 0);
    }

    // A click on a picture tells about the legend's current experiment, the first one when the
    // legend has none; a click on a row about that row's experiment.
    void information()
    {
        QWidget container;
        container.setLayout(new QVBoxLayout);
        auto *widget = new RecordingDoshasWidget;
        container.layout()->addWidget(widget);
        // The three pictures are the SimpleImagePanel children, and index 2 is the one described
        // with dosha index 2 below.
        QList<SimpleImagePanel *> icons = widget->findChildren<SimpleImagePanel *>();
        QCOMPARE(icons.size(), 3);

        QTest::mouseClick(icons.at(2), Qt::LeftButton);
        QVERIFY(widget->texts.isEmpty()); // no experiment yet

        const auto first = doshaExperiment({ 1, -2, 3 }, { 10, 20, 30 });
        const auto second = doshaExperiment({ -1, 2, -3 }, { 40, 50, 60 });
        QVERIFY(widget->addExperiment(first.get(), QStringLiteral("First")));
        QVERIFY(widget->addExperiment(second.get(), QStringLiteral("Second")));
        // values() keeps experiments in the order added, and the second list given to
        // doshaExperiment lands in dev, so the second experiment's third dev is 60.
        QCOMPARE(widget->values().at(1).dev[2], 60.0);

        DoshaInformation *doshas = DoshaInformation::instance();
        // With no legend set, the first experiment is described: dosha 2, value 3, dev 30.
        QTest::mouseClick(icons.at(2), Qt::LeftButton);
        QCOMPARE(widget->texts, QStringList { doshas->getDoshaDescriptionStr(2, 3, 30, true) });
        QVERIFY(!widget->icon.isNull());

        LegendWidget legend;
        widget->setLegendWidget(&legend);
        widget->updateLegend();
        // Row 1 makes the second experiment current, so a click on bar 0 with row -1 describes its
        // value -1 and dev 40, while bar 1 row 0 describes the first experiment's -2 and 20.
        legend.setCurrentRow(1);
        widget->texts.clear();
        widget->clicked(0, -1);
        widget->clicked(1, 0);
        // Bar 3 does not exist and bar 1 has no row 2, so these two clicks add no text.
        widget->clicked(3, 0);
        widget->clicked(1, 2);
        QCOMPARE(widget->texts,
                 QStringList({ doshas->getDoshaDescriptionStr(0, -1, 40, true),
                               doshas->getDoshaDescriptionStr(1, -2, 20, true) }));
        // legend is a local declared after container, so it is destroyed first; detaching keeps
        // the widget from pointing to it.
        widget->setLegendWidget(nullptr);
    }

    void heightAndPictures()
    {
        QWidget container;
        container.setLayout(new QVBoxLayout);
        // With true, createDoshasWidget puts a splitter into the container and gives the widget a
        // legend.
        DoshasWidget *widget = createDoshasWidget(&container, true);
        QVERIFY(container.findChild<QSplitter *>());
        QVERIFY(widget->legendWidget());
        const auto data = doshaExperiment({ 1, -2, 3 });
        QVERIFY(widget->addExperiment(data.get(), QStringLiteral("One")));
        widget->updateLegend();

        int bars = 0;
        for (int i = 0; i < 3; ++i)
            bars += widget->bar(i)->sizeHint().height();
        // Worked: each of the three pictures adds 64 and 16 more is added once, on top of the
        // bars' own size hints.
        QCOMPARE(widget->preferredHeight(), bars + 3 * 64 + 16);
        const QPixmap withIcons = widget->toPixmap(500, -1, 1.0, false);

        widget->setShowIcons(false);
        QCOMPARE(widget->preferredHeight(), bars + 16);
        const QPixmap withoutIcons = widget->toPixmap(500, -1, 1.0, false);
        // The rendered height drops by exactly the three pictures' 64 each, and the panels are
        // hidden rather than removed.
        QCOMPARE(withIcons.height() - withoutIcons.height(), 3 * 64);
        for (const SimpleImagePanel *icon : widget->findChildren<SimpleImagePanel *>())
            QVERIFY(icon->isHidden());

        // A page area of 400 x 300 is filled at three times its width.
        const QPixmap page = widget->toPixmapForSize(QSize(400, 300));
        QCOMPARE(page.width(), 1200);
        QCOMPARE(page.devicePixelRatio(), 1.0);
        // A zero height gives a null pixmap.
        QVERIFY(widget->toPixmapForSize(QSize(400, 0)).isNull());
    }
};

QTEST_MAIN(TestDoshasWidget)
#include "tst_doshaswidget.moc"
