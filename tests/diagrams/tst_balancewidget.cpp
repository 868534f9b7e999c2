/*
 * Tests BalanceWidget against one small organ experiment. A test loads data with setData and picks
 * a system with setCurrentSystemIndex. It then reads back the systems combo, the key text in the
 * description label, the symbolic x-axis labels and the bar count of the first plot. The fixture
 * has four organs and three systems, so the combo is expected to hold four entries with the
 * all-systems entry at index 0. Other tests swap experiments under one widget to see which system
 * choice survives, and render pictures to check pixmap sizes and a saved PNG read back by Python.
 */
#include "chartpicturetools.h"
#include "diagrams/balancewidget.h"
#include "plot/energybalanceplot.h"
#include "plot/qplotbase.h"
#include "plot/qplotsymbolicaxis.h"
#include "resultfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// NaN marks a missing value; Spleen uses it for its right side, which keeps Spleen out of every
// key the tests expect.
const double none = qQNaN();

// Organs 0 to 3; Spleen has no right side. System 0 holds Heart and Spleen, system 1 only
// Spleen, system 2 Kidneys and Lungs.
std::unique_ptr<DataFile> balanceExperiment(const QString &kidneys = QStringLiteral("Kidneys"))
{
    // Systems name their organs as '|'-separated indexes into the organ list, so "3|2" means
    // Kidneys and Lungs. The kidneys name is a parameter so that a second experiment can differ
    // only in that label.
    return organExperiment({ { QStringLiteral("Heart"), 4, 6, true },
                             { QStringLiteral("Spleen"), 5, none, true },
                             { QStringLiteral("Lungs"), 7, 7, true },
                             { kidneys, 3, 9, false } },
                           { { QStringLiteral("Circulation"), QStringLiteral("0|1") },
                             { QStringLiteral("Digestion"), QStringLiteral("1") },
                             { QStringLiteral("Breathing"), QStringLiteral("3|2") } });
}

QStringList organLabels(const BalanceWidget &widget)
{
    // static_cast does no check, so this relies on the plot's x axis being a QPlotSymbolicAxis.
    return static_cast<QPlotSymbolicAxis *>(widget.plot()->xAxis())->labels();
}

int barCount(const BalanceWidget &widget)
{
    // Gives -1 when there is no plot series, so the "no pairs" row, which expects 0, also checks
    // that an empty series exists.
    return widget.plot()->plotCount() ? widget.plot()->plotAt(0)->count() : -1;
}

// Width and height of a PNG file as python3-pil reads it; empty when it cannot.
QString pilSize(const QString &file)
{
    QProcess python;
    // Runs PIL in a separate Python process on the file, which prints the image format, width and
    // height separated by spaces.
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import sys\nfrom PIL import Image\n"
                                  "i=Image.open(sys.argv[1])\ni.load()\n"
                                  "print(i.format,i.size[0],i.size[1])"),
                   file });
    // A timeout after 30 s, a missing interpreter or module, or an unreadable file all give an
    // empty result, and that empty string then fails the comparison in pictures.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QString();
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}

} // namespace

class TestBalanceWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pinChartTestFont(); }

    void systemsAndKey_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("labels");
        // All systems: the organs the organ list shows, unpaired ones left out.
        QTest::newRow("all systems") << 0 << "1. Heart  2. Lungs" << QStringList { "1", "2" };
        // Circulation holds Heart and Spleen, and Spleen has no right side, so only Heart is
        // keyed.
        QTest::newRow("circulation") << 1 << "1. Heart" << QStringList { "1" };
        // Digestion holds only Spleen, so no organ pairs remain: an empty key, no labels and a
        // plot with zero bars.
        QTest::newRow("no pairs") << 2 << "" << QStringList();
        // Breathing keys Kidneys even though the all-systems key leaves them out.
        QTest::newRow("breathing") << 3 << "1. Kidneys  2. Lungs" << QStringList { "1", "2" };
    }

    void systemsAndKey()
    {
        QFETCH(int, system);
        QFETCH(QString, key);
        QFETCH(QStringList, labels);
        const auto data = balanceExperiment();
        BalanceWidget widget;
        // The second argument true is also used in chosenSystemStays, where it sends the choice
        // back to all systems.
        widget.setData(data.get(), true);
        QCOMPARE(widget.systemsCombo()->count(), 4);
        QCOMPARE(widget.systemsCombo()->itemText(0), QStringLiteral("All systems"));
        widget.setCurrentSystemIndex(system);
        QCOMPARE(widget.descriptionLabel()->text(), key);
        QCOMPARE(organLabels(widget), labels);
        QCOMPARE(barCount(widget), labels.size());
        // The all-systems text stays the same whichever system is chosen.
        QCOMPARE(widget.allSystemsText(), QStringLiteral("1. Heart  2. Lungs"));
        // Checked again to show that asking for allSystemsText leaves the label alone.
        QCOMPARE(widget.descriptionLabel()->text(), key);
    }

    void chosenSystemStays()
    {
        const auto first = balanceExperiment();
        const auto second = balanceExperiment(QStringLiteral("Kidney"));
        BalanceWidget widget;
        widget.setData(first.get(), false);
        widget.setCurrentSystemIndex(3);
        // The second experiment has the same systems, so Breathing stays chosen and the key takes
        // the new organ name.
        widget.setData(second.get(), false);
        QCOMPARE(widget.currentSystemName(), QStringLiteral("Breathing"));
        QCOMPARE(widget.descriptionLabel()->text(), QStringLiteral("1. Kidney  2. Lungs"));

        // Values that are not loaded leave the view and the next choices as they were.
        const auto unloaded = std::make_unique<DataFile>();
        // An empty DataFile that was never loaded is expected to change nothing; the next choice
        // of system 1 still uses the second experiment's data.
        widget.setData(unloaded.get(), false);
        widget.setCurrentSystemIndex(1);
        QCOMPARE(widget.descriptionLabel()->text(), QStringLiteral("1. Heart"));

        // A kept system the new experiment does not have falls back to all systems.
        const auto fewer = organExperiment({ { QStringLiteral("Heart"), 4, 6, true } },
                                           { { QStringLiteral("Circulation"), "0" } });
        widget.setCurrentSystemIndex(3);
        // The new experiment has only one system, so index 3 no longer exists and the combo
        // returns to index 0, whose key is Heart alone.
        widget.setData(fewer.get(), false);
        QCOMPARE(widget.systemsCombo()->currentIndex(), 0);
        QCOMPARE(widget.descriptionLabel()->text(), QStringLiteral("1. Heart"));

        widget.setCurrentSystemIndex(1);
        // Passing true resets the choice to all systems even though system 1 exists in this
        // experiment.
        widget.setData(first.get(), true);
        QCOMPARE(widget.systemsCombo()->currentIndex(), 0);
    }

    void pictures()
    {
        const auto data = balanceExperiment();
        BalanceWidget widget;
        widget.setData(data.get(), true);
        widget.setCurrentSystemIndex(1);

        // Width and height are given in logical pixels, so a ratio of 2.0 doubles them to 1200 by
        // 800.
        const QPixmap plotOnly = widget.toPixmap(600, 400, 2.0, true, false);
        QCOMPARE(plotOnly.size(), QSize(1200, 800));
        QCOMPARE(plotOnly.devicePixelRatio(), 2.0);
        // Rendering must not disturb the chosen system, its key or its axis labels.
        QCOMPARE(widget.descriptionLabel()->text(), QStringLiteral("1. Heart"));
        QCOMPARE(organLabels(widget), QStringList { "1" });

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("balance.png"));
        QVERIFY(widget.saveImage(file, true));
        // Sizes of -1 are expected to give the 900-pixel default width, and the key adds height
        // beyond 650.
        const QPixmap withKey = widget.toPixmap(-1, -1, 1.0, true, true);
        QCOMPARE(withKey.width(), 900);
        QVERIFY(withKey.height() > 650);
        // The saved file, drawn with its key, must match that picture's size as an independent
        // reader sees it.
        QCOMPARE(pilSize(file), QStringLiteral("PNG 900 %1").arg(withKey.height()));
        QCOMPARE(widget.descriptionLabel()->text(), QStringLiteral("1. Heart"));

        // Saving into a folder that does not exist returns false.
        QVERIFY(!widget.saveImage(folder.filePath(QStringLiteral("missing/balance.png")), false));
    }
};

// QTEST_MAIN supplies main with an application object; the moc include is needed because the
// Q_OBJECT class sits in this .cpp file.
QTEST_MAIN(TestBalanceWidget)
#include "tst_balancewidget.moc"
