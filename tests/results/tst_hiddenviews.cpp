// The views of a result window that do not fit its tab strip: the strip's arrow is seen, and its
// menu reaches them by keys, with the program's own theme and style sheet.

#include "stressfixture.h"

#include "core/appconfig.h"
#include "core/imageutils.h"
#include "core/ui/thememanager.h"
#include "lists/carditem.h"
#include "lists/ui/viewexpwidget.h"
#include "results/resultwindows.h"
#include "views/expwindow.h"
#include "web/userdata.h"
#include "widgets/toolbaricons.h"

#include <QAction>
#include <QApplication>
#include <QJsonObject>
#include <QMenu>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

QRect rectIn(const QWidget *widget, const QWidget *ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint()), widget->size());
}

// The strongest contrast between a pixel of drawn and the same pixel of bare, where they differ:
// how well what was drawn over the bare button stands out from it.
double strongestContrast(const QImage &drawn, const QImage &bare)
{
    double strongest = 1.0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != bare.pixel(x, y))
                strongest = qMax(strongest, contrastRatio(QColor(drawn.pixel(x, y)),
                                                          QColor(bare.pixel(x, y))));
    return strongest;
}

} // namespace

class TestHiddenViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                       QStringLiteral("dark"));
        installResultWindows();
        // An account that may see every view of a full scan.
        QJsonObject view;
        for (const char *option : { "lifestyle", "efield", "analysis", "analysis_balance",
                                    "diagram", "organs_balance", "chakras", "doshas", "vertebras",
                                    "teeth", "enneagram", "biorthytms", "yin_yang", "fingers" })
            view.insert(QLatin1String(option), true);
        UserData::instance()->readFunctions(QJsonObject {
            { QStringLiteral("functions"), QJsonObject { { QStringLiteral("view"), view } } } });
        QVERIFY(QFile::copy(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/paramsets/fullscan.lvd"),
                            m_dir.filePath(QStringLiteral("full.lvd"))));
        QVERIFY(StressFixture::write(m_dir.filePath(QStringLiteral("stress.lvd")),
                                     QStringLiteral("Ann")));
    }
    void cleanupTestCase()
    {
        uninstallResultWindows();
        setLargeToolBarIcons(false);
        ThemeManager::destroyInstance();
        AppConfig::destroyInstance();
    }

    void narrowViewReachesHiddenViewsByKeys_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("large");
        // The full scan's own strip, and the one the other result windows share.
        QTest::newRow("full scan, light") << "full.lvd" << 480 << false << false;
        QTest::newRow("full scan, dark") << "full.lvd" << 480 << true << false;
        QTest::newRow("full scan, dark, large icons") << "full.lvd" << 480 << true << true;
        QTest::newRow("stress test, light") << "stress.lvd" << 440 << false << false;
        QTest::newRow("stress test, dark") << "stress.lvd" << 440 << true << false;
    }
    void narrowViewReachesHiddenViewsByKeys()
    {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(bool, large);
        ThemeManager::instance()->setDark(dark);
        setLargeToolBarIcons(large);
        // As narrow as a small screen leaves it beside the lists, whose splitter lets the view's
        // pages scroll.
        ViewExpWidget host;
        host.setMinimumSize(1, 1);
        host.resize(width, 420);
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QVERIFY(host.loadExperiment(m_dir.filePath(file), QSharedPointer<CardItem>::create(), 1,
                                    QString()));
        QToolBar *bar = host.currentToolBar();
        QVERIFY(bar);
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                                   Qt::FindDirectChildrenOnly);
        QVERIFY(more);
        QTRY_VERIFY(more->isVisible());
        QCOMPARE(host.width(), width);

        QList<QAction *> hidden;
        QWidget *lastShown = nullptr;
        for (QAction *action : bar->actions()) {
            QWidget *button = bar->widgetForAction(action);
            if (!action->isVisible() || !button)
                continue;
            if (button->isVisible())
                lastShown = button;
            else
                hidden << action;
        }
        QVERIFY2(!hidden.isEmpty(), "the view is wide enough for every tab");
        QVERIFY(lastShown);

        // The arrow follows the last tab shown, and as much of it as its picture needs is seen.
        const QRect arrow = rectIn(more, &host);
        QVERIFY(arrow.left() > rectIn(lastShown, &host).right());
        const QRect seen = more->visibleRegion().boundingRect();
        QVERIFY2(seen.width() >= more->iconSize().width() && host.rect().contains(arrow.topLeft()),
                 qPrintable(QStringLiteral("%1 of %2 pixels seen").arg(seen.width()).arg(more->width())));
        // Its picture is drawn, and stands out from the button as a graphic must (3:1).
        const QImage drawn = more->grab().toImage();
        const QIcon icon = more->icon();
        QVERIFY(!icon.isNull());
        more->setIcon(QIcon());
        const QImage bare = more->grab().toImage();
        more->setIcon(icon);
        QVERIFY2(drawn != bare, "the arrow is not drawn");
        const double contrast = strongestContrast(drawn, bare);
        QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));

        // Tab goes from the last tab shown to the arrow.
        lastShown->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), lastShown);
        QTest::keyClick(lastShown, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), more);

        // Space opens the menu of the hidden views; Down to the last of them and Enter show it.
        QCOMPARE(host.windows().size(), 1);
        ExpWindow *window = host.windows().first();
        // The window's own pages (they may sit in a scroll area), not those of a page.
        auto *pages = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QVERIFY(pages);
        QWidget *before = pages->currentWidget();
        QAction *target = hidden.last();
        QList<QAction *> offered;
        QTimer driver;
        driver.setInterval(0);
        connect(&driver, &QTimer::timeout, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            driver.stop();
            for (QAction *action : menu->actions())
                if (action->isVisible())
                    offered << action;
            for (int step = 0; step <= offered.size() && menu->activeAction() != target; ++step)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        driver.start();
        QTest::keyClick(more, Qt::Key_Space);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(offered, hidden);
        QVERIFY(target->isChecked());
        QVERIFY(pages->currentWidget() != before);
        QVERIFY(host.close());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestHiddenViews)
#include "tst_hiddenviews.moc"
