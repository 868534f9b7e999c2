/*
 * Checks ExpWindow in three ways. A window built without a tool bar has no data file until one is
 * set, reports no tool bar and empty view data, and adds nothing to a strip layout. A subclass
 * whose layout holds a tool bar named mainToolBar has that bar moved into the strip, with icons
 * sized by the global large-icon setting. Saving fails without a data file, otherwise reports
 * whether the file could be written, and leaves no override cursor either way.
 */
#include "data/datafile.h"
#include "views/expwindow.h"
#include "widgets/toolbaricons.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A result window with a tool bar of the usual name.
class BarWindow : public ExpWindow
{
public:
    // The bar is a child of the window, named mainToolBar and placed in its layout;
    // toolBarGoesIntoTheStrip expects toolBar() to return it.
    BarWindow()
    {
        auto *layout = new QVBoxLayout(this);
        auto *bar = new QToolBar(this);
        bar->setObjectName(QStringLiteral("mainToolBar"));
        bar->addAction(QStringLiteral("Tab"));
        layout->addWidget(bar);
    }
};

} // namespace

class TestExpWindow : public QObject
{
    Q_OBJECT

private slots:
    void bareWindow()
    {
        DataFile data;
        ExpWindow window(nullptr, nullptr);
        QVERIFY(!window.dataFile());
        QVERIFY(window.setDataFile(&data));
        QCOMPARE(window.dataFile(), &data);
        QVERIFY(!window.toolBar());
        QVERIFY(window.viewData().isEmpty());
        QWidget strip;
        auto *layout = new QHBoxLayout(&strip);
        // With no tool bar there is nothing to move, so the strip layout stays empty.
        window.installToolBar(layout);
        QCOMPARE(layout->count(), 0);
    }

    void toolBarGoesIntoTheStrip_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("edge");
        QTest::newRow("small icons") << false << 16;
        QTest::newRow("large icons") << true << 24;
    }

    void toolBarGoesIntoTheStrip()
    {
        QFETCH(bool, large);
        QFETCH(int, edge);
        // The icon size comes from this global setting, set before the window is built; the last
        // line sets it back to small so later tests are not affected.
        setLargeToolBarIcons(large);
        BarWindow window;
        QToolBar *bar = window.toolBar();
        QVERIFY(bar);
        QWidget strip;
        auto *layout = new QHBoxLayout(&strip);
        window.installToolBar(layout);
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), bar);
        // 16 pixels square for small icons, 24 for large, as given in the data rows.
        QCOMPARE(bar->iconSize(), QSize(edge, edge));
        // Qt names the tool bar's overflow (extension) button this way; the test requires that
        // button to carry an icon as well.
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        QVERIFY(!more->icon().isNull());
        setLargeToolBarIcons(false);
    }

    // The wait cursor goes whether the experiment was written or not.
    void saveRestoresTheCursor_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("written") << true;
        QTest::newRow("not written") << false;
    }

    void saveRestoresTheCursor()
    {
        QFETCH(bool, writable);
        QTemporaryDir folder;
        DataFile data;
        // A file inside a folder that does not exist cannot be written, so save() returns false in
        // that row.
        data.setFileName(writable ? folder.filePath(QStringLiteral("scan.lvd"))
                                  : folder.filePath(QStringLiteral("missing/scan.lvd")));
        ExpWindow window;
        QVERIFY(!window.save()); // nothing to save yet
        window.setDataFile(&data);
        QCOMPARE(window.save(), writable);
        // save() puts up a wait cursor; it must be gone after a successful and after a failed
        // write alike.
        QVERIFY(!QGuiApplication::overrideCursor());
        // The window hands out the data file's default name for the same extension and second
        // argument.
        QCOMPARE(window.defaultSaveFileName(QStringLiteral("png"), QStringLiteral("(fingers)")),
                 data.defaultSaveFileName(QStringLiteral("png"), QStringLiteral("(fingers)")));
    }
};

QTEST_MAIN(TestExpWindow)
#include "tst_expwindow.moc"
