/*
 * Tests the main window against a local web service that serves a copied feed file. Each test gets
 * a fresh device environment and service, and the application's feed URL points at that service.
 * Cleanup tears these down in the reverse order of init. The tests check three things: the news
 * bell gets a badge when the feed has new items, and its feed window opens under the tool button
 * and clears the badge on read-all; the feed window stays closed while the tool bar is hidden; and
 * the tune-device dialog opens at once as a parentless top-level window.
 */
#include "../device/devicetestenv.h"
#include "../web/localservice.h"
#include "updatesatservice.h"
#include "core/iconcache.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ui/tunedevicedialog.h"
#include "mainwindow/mainwindow.h"
#include "web/feedreader.h"
#include "web/ui/feedwindow.h"
#include "web/userdata.h"

#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QJsonObject>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

QImage iconPicture(const QIcon &icon)
{
    // Renders the icon at one fixed size so two icons can be compared pixel by pixel with
    // QCOMPARE.
    return icon.pixmap(QSize(24, 24)).toImage();
}

template<typename T>
T *topLevel()
{
    // Returns the first top-level widget of type T in the order topLevelWidgets gives, or null
    // when there is none.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget))
            return found;
    }
    return nullptr;
}

} // namespace

class tst_MainWindowNews : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DeviceTestEnv> m_env;
    std::unique_ptr<LocalService> m_service;

private slots:
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        m_service = std::make_unique<LocalService>();
        // Aborts the test with the service's own errors as the message if it failed to start.
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
        QVERIFY(QFile::copy(QStringLiteral(LUMIVEX_SOURCE_DIR "/tests/data/feed/links.xml"),
                            m_service->folder() + QStringLiteral("/feed.xml")));
        AppConfig::instance()->setValue(QStringLiteral("web/feedUrl"),
                                        m_service->url().toString() + QStringLiteral("/news/rss"));
        NetworkManager::instance()->setServer(QStringLiteral("en"));
        checkUpdatesAt(*m_service);
    }
    void cleanup()
    {
        QVERIFY(m_service->stop());
        m_service.reset();
        NetworkManager::destroyInstance();
        m_env.reset();
    }

    void newsBellAndWindow()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *reader = window.findChild<FeedReader *>();
        auto *news = window.findChild<QAction *>(QStringLiteral("actionNews"));
        QVERIFY(reader && news);
        // Waits until the feed fetch has finished, so newItems reflects the served feed.
        QTRY_VERIFY(!reader->loading());
        QVERIFY(reader->newItems());
        QCOMPARE(iconPicture(news->icon()),
                 iconPicture(IconCache::icon(QStringLiteral(":/images/icons/bell-badge.svg"))));

        news->trigger();
        auto *feed = window.findChild<FeedWindow *>();
        QVERIFY(feed);
        QTRY_VERIFY(feed->isVisible());
        // Under the news button.
        const QToolButton *button = nullptr;
        for (QWidget *widget : news->associatedWidgets()) {
            if (auto *found = qobject_cast<QToolButton *>(widget))
                button = found;
        }
        QVERIFY(button && button->isVisible());
        // The feed must start at or below the button's bottom edge, unless it was moved up to fit
        // at the bottom of the screen's available area.
        QVERIFY(feed->geometry().top() >= button->mapToGlobal(QPoint(0, button->height())).y()
                || feed->geometry().bottom() >= feed->screen()->availableGeometry().bottom());

        feed->findChild<QToolButton *>(QStringLiteral("ReadAllButton"))->click();
        QVERIFY(!feed->isVisible());
        QCOMPARE(iconPicture(news->icon()),
                 iconPicture(IconCache::icon(QStringLiteral(":/images/icons/bell.svg"))));
    }

    // While the capture page hides the tool bar there is no bell to place the news under.
    void newsStayClosedWithoutTheBell()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.toolBar()->hide();
        window.findChild<QAction *>(QStringLiteral("actionNews"))->trigger();
        // One event pass lets any queued showing of the feed window happen before visibility is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!window.findChild<FeedWindow *>()->isVisible());
    }

    void tuneDeviceOpensWithoutWaiting()
    {
        MainWindow window;
        auto *tune = window.findChild<QAction *>(QStringLiteral("actionTuneDevice"));
        QVERIFY(tune);
        tune->trigger();
        QPointer<TuneDeviceDialog> dialog = topLevel<TuneDeviceDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // A parentless dialog must be destroyed on close for the QPointer to turn null below.
        QVERIFY(!dialog->parent());
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        // Destroys the controller singleton that the dialog used, so later tests start without it.
        DeviceController::destroyInstance();
    }
};

QTEST_MAIN(tst_MainWindowNews)
#include "tst_mainwindownews.moc"
