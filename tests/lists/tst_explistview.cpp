#include "listsenvironment.h"
#include "offlinefiles.h"
#include "../web/debuglogline.h"
#include "../web/localservice.h"
#include "../web/testhttpserver.h"
#include "../widgets/modalanswer.h"
#include "compare/compare.h"
#include "compare/ui/comparelistwindow.h"
#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/debuglogger.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "lists/explastmodel.h"
#include "lists/ui/explastwidget.h"
#include "lists/ui/explistcontainer.h"
#include "lists/ui/explistview.h"
#include "lists/ui/exprecvwidget.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/viewexpwidget.h"
#include "views/expwindow.h"
#include "web/downloadsource.h"
#include "web/remotecontentsource.h"
#include "web/userdata.h"
#include "widgets/overlaywidget.h"

#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

DownloadSource *experimentSource()
{
    return ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}

// A result window with data of its own that belongs with the experiment's list entry, as the
// time labels of the time-series windows do.
class LabelsWindow : public ExpWindow
{
public:
    explicit LabelsWindow(QWidget *host)
        : ExpWindow(nullptr, host)
    { }
    QString viewData() override { return m_labels; }
    void setLabels(const QString &labels)
    {
        m_labels = labels;
        emit expDataChanged(this);
    }

private:
    QString m_labels;
};

} // namespace

class tst_ExpListView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<LocalService> m_service;

    QString cacheDir() const { return m_dir.filePath(QStringLiteral("cache")); }
    // An experiment data file as the program writes one.
    bool writeExperiment(const QString &path, const QString &person)
    {
        const QDateTime at(QDate(2024, 5, 7), QTime(9, 30));
        return OfflineFiles::write(path, ExperimentTypes::FULL_SCAN, person, at, at);
    }

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        DebugLogger::instance()->setLogFolder(m_dir.filePath(QStringLiteral("logs")));
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
        m_service->useForProgram();
        QVERIFY(QDir().mkpath(cacheDir()));
        ContentSourceManager *sources = ContentSourceManager::instance();
        sources->createDownloadSource(cacheDir(), ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        sources->urlsChanged();
        sources->setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
    }
    void cleanupTestCase()
    {
        ContentSourceManager::destroyInstance();
        QVERIFY(m_service->stop());
        AppConfig::destroyInstance();
    }

    void rowsOpenTheirExperiments()
    {
        auto *panel = new ExpLastWidget;
        // Not shown: a resize would size the page anew and reload it under the test's feet.
        ExpListView view(panel, nullptr, QStringLiteral("test/lastScansSplitter"), 320);
        panel->model()->setNumLines(20);
        QTRY_COMPARE(panel->model()->count(), 20);
        ExpModel *model = panel->model();
        JSONTableView *table = panel->table();
        ViewExpWidget *host = view.viewWidget();
        ContentSourceManager *sources = ContentSourceManager::instance();
        const int served = model->getIdByRow(0);
        const int cached = model->getIdByRow(1);
        const int missing = model->getIdByRow(2);
        const QString files = m_service->folder() + QStringLiteral("/files/demo/");
        QVERIFY(QDir().mkpath(files));
        // The demo experiment goes from the service (another program deleted it): its download
        // fails.
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        QCOMPARE(source.blockingCallInt(QStringLiteral("exp_deleteExp"), { { "expid", missing } }),
                 0);
        QVERIFY(writeExperiment(files + QStringLiteral("%1.lvd").arg(served), "Served"));
        QVERIFY(writeExperiment(sources->getExpFileName(cached), "Cached"));
        QVERIFY(experimentSource()->exists(cached));

        // A cached row opens at once.
        table->selectRow(1);
        QVERIFY(host->isShowingResult());
        QCOMPARE(host->currentFileName(), sources->getExpFileName(cached));
        QCOMPARE(host->dataFile()->expType(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(host->dataFile()->userName(), QStringLiteral("Cached"));

        // An uncached one: "Loading...", then its progress, then the failure of its download.
        table->selectRow(2);
        QCOMPARE(host->statusText(), QStringLiteral("Loading... "));
        QVERIFY(!host->isShowingResult());
        emit experimentSource()->downloading(missing, 45);
        QCOMPARE(host->statusText(), QStringLiteral("Loading... 45%"));
        // Progress of another experiment is not shown.
        emit experimentSource()->downloading(served, 10);
        QCOMPARE(host->statusText(), QStringLiteral("Loading... 45%"));
        // The service may be calculating the demo experiments the list downloads meanwhile.
        // The failure is said in words, with nothing loading in front of it.
        QTRY_COMPARE_WITH_TIMEOUT(
            host->statusText(), QStringLiteral("This experiment was not found on the web service."),
            180000);
        // The failure wraps within the view instead of widening it.
        const auto *status = host->findChild<QLabel *>(QStringLiteral("LoadingLabel"));
        QVERIFY(status);
        QVERIFY2(status->minimumSizeHint().width()
                     < status->fontMetrics().horizontalAdvance(status->text()),
                 qPrintable(status->text()));

        // One the service has: downloaded, then shown.
        QStringList seen;
        QObject watch; // the connection ends with this test
        connect(experimentSource(), &DownloadSource::downloading, &watch,
                [&] { seen << host->statusText(); });
        table->selectRow(0);
        QTRY_VERIFY_WITH_TIMEOUT(host->isShowingResult(), 180000);
        QCOMPARE(host->currentFileName(), sources->getExpFileName(served));
        for (const QString &text : qAsConst(seen))
            QVERIFY2(QRegularExpression(QStringLiteral("^Loading\\.\\.\\. \\d+%$"))
                         .match(text)
                         .hasMatch(),
                     qPrintable(text));

        // Another experiment's end leaves the shown one.
        emit experimentSource()->finished(missing, false, QString());
        QVERIFY(host->isShowingResult());
        QCOMPARE(host->currentFileName(), sources->getExpFileName(served));

        // No current row: an empty page, Compare off.
        table->selectionModel()->clear();
        table->selectionModel()->clearCurrentIndex();
        QVERIFY(!host->isShowingResult());
        QCOMPARE(host->statusText().trimmed(), QString());
        QVERIFY(!panel->container()->actionCompare->isEnabled());
    }

    void compareFollowsTheSelection()
    {
        UserData::instance()->readFunctions(QJsonObject {
            { QStringLiteral("functions"), QJsonObject { { QStringLiteral("view"), true } } } });
        ViewExpWidget::setWindowFactory(
            [](int, QWidget *host) -> ExpWindow * { return new LabelsWindow(host); });
        auto *panel = new ExpLastWidget;
        ExpListView view(panel, nullptr, QStringLiteral("test/compare"), 320);
        panel->model()->setNumLines(20);
        // The demo experiments, but one an earlier test deleted.
        QTRY_VERIFY(panel->model()->count() >= 19);
        ExpModel *model = panel->model();
        ContentSourceManager *sources = ContentSourceManager::instance();
        const int a = model->getIdByRow(3);
        const int b = model->getIdByRow(4);
        QVERIFY(writeExperiment(sources->getExpFileName(a), "A"));
        QAction *compare = panel->container()->actionCompare;

        // One of them still missing: off.
        selectTableRows(panel->table(), { 3, 4 });
        QVERIFY(!compare->isEnabled());
        QVERIFY(!view.compareList()->isAddButtonEnabled());
        QVERIFY(writeExperiment(sources->getExpFileName(b), "B"));
        selectTableRows(panel->table(), { 4, 3 });
        QVERIFY(compare->isEnabled());
        QVERIFY(view.compareList()->isAddButtonEnabled());

        // All already compared: off.
        for (const int id : { a, b })
            Compare::instance()->addExperiment(QSharedPointer<CardItem>::create(),
                                               model->getItem(id).dynamicCast<ExpItem>());
        QCOMPARE(Compare::instance()->count(), 2);
        selectTableRows(panel->table(), { 3, 4 });
        QVERIFY(!compare->isEnabled());
        Compare::instance()->clear();

        // A result window's data goes back to the service with the experiment.
        selectTableRows(panel->table(), { 3 });
        QVERIFY(view.viewWidget()->isShowingResult());
        QSignalSpy began(model, &JSONModel::beginLoading);
        auto *window = dynamic_cast<LabelsWindow *>(view.viewWidget()->currentWindow());
        QVERIFY(window);
        window->setLabels(QStringLiteral("labels 1 2"));
        QCOMPARE(began.count(), 1);
        QCOMPARE(began.at(0).at(0).value<JSONRequest::JSONRequestType>(), JSONRequest::Edit);
        QCOMPARE(model->getItem(a)->property("expdata").toString(), QStringLiteral("labels 1 2"));
        ViewExpWidget::setWindowFactory({});
        UserData::instance()->readFunctions(QJsonObject {});
    }

    // A failed download is said in words in place of the experiment, with no "Loading..." in
    // front of it; the address and the transfer's own text go to the debug log only.
    void failureIsSaidInWords_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("logged");
        // When set, the body goes on with this piece without end.
        QTest::addColumn<QByteArray>("endless");
        QTest::newRow("not found")
            << 10 << TestHttpServer::httpAnswer("no such experiment", 404, "Not Found")
            << "This experiment was not found on the web service."
            << "Not Found" << QByteArray();
        QTest::newRow("not calculated yet")
            << 11 << TestHttpServer::httpAnswer("not calculated yet", 409, "Not calculated yet")
            << "This experiment has not been calculated yet."
            << "Not calculated yet" << QByteArray();
        // Nobody listens at the service's address.
        QTest::newRow("service unreachable")
            << 12 << QByteArray()
            << "The web service could not be reached. Please check the internet connection."
            << "Connection refused" << QByteArray();
        // Told with the status, not after the body (which does not end).
        QTest::newRow("service fault, body without end")
            << 13 << QByteArray("HTTP/1.1 500 Internal Server Error\r\nConnection: close\r\n\r\n")
            << "The web service could not send this experiment (error 500)."
            << "Internal Server Error" << QByteArray("<p>stuck</p>\n").repeated(300);
        // The service answered: the connection closed after 100 KB of the 5 MB it announced.
        QTest::newRow("download cut short")
            << 14
            << "HTTP/1.1 200 OK\r\nContent-Length: 5242880\r\n\r\n<lumivex><exp>"
                + QByteArray(100 * 1024, 'e')
            << "The download of this experiment was cut short. Please check the internet "
               "connection and try again."
            << "of 5242880 bytes" << QByteArray();
    }
    void failureIsSaidInWords()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, answer);
        QFETCH(QString, words);
        QFETCH(QString, logged);
        QFETCH(QByteArray, endless);
        auto *panel = new ExpLastWidget;
        ExpListView view(panel, nullptr, QStringLiteral("test/failures"), 320);
        panel->model()->setNumLines(20);
        QTRY_VERIFY(panel->model()->count() > row && !panel->model()->isBusy());
        const QString query = QStringLiteral("/rqx/expget.php?login=%1&pass=%2&expid=%3");
        TestHttpServer server(TestHttpServer::Immediate);
        server.answer = answer;
        server.endlessPiece = endless;
        QString url = server.url(query).toString();
        if (answer.isEmpty()) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            url = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()) + query;
        }
        experimentSource()->setUrl(url);
        const int id = panel->model()->getIdByRow(row);
        QVERIFY(!experimentSource()->exists(id));
        ViewExpWidget *host = view.viewWidget();
        panel->table()->selectRow(row);
        QTRY_COMPARE_WITH_TIMEOUT(host->statusText(), words, 180000);
        ContentSourceManager::instance()->urlsChanged();
        QVERIFY(!host->isShowingResult());
        QVERIFY2(!logLineWith({ QStringLiteral("Download of %1 from ").arg(id),
                                QStringLiteral("expget.php"), logged })
                      .isEmpty(),
                 qPrintable(DebugLogger::instance()->lastLogLines(4)));
    }

    // The Recent page lists the account's latest experiments first; a column the user sorts by
    // orders it instead.
    void recentListIsNewestFirst_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("key");
        QTest::newRow("as the page opens") << -1 << int(Qt::DescendingOrder) << "dt";
        QTest::newRow("created, oldest first") << 3 << int(Qt::AscendingOrder) << "dt";
        QTest::newRow("created, newest first") << 3 << int(Qt::DescendingOrder) << "dt";
        QTest::newRow("by name") << 1 << int(Qt::AscendingOrder) << "name";
    }
    void recentListIsNewestFirst()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QString, key);
        auto *panel = new ExpLastWidget;
        ExpListView view(panel, nullptr, QStringLiteral("test/recentOrder"), 320);
        ExpModel *model = panel->model();
        model->setNumLines(40);
        QTRY_VERIFY(model->count() >= 19 && !model->isBusy());
        if (column >= 0) {
            QSignalSpy loaded(model, &JSONModel::endLoading);
            panel->table()->sortByColumn(column, Qt::SortOrder(order));
            QTRY_VERIFY(!loaded.isEmpty() && !model->isBusy());
        }
        QVERIFY(model->count() >= 19);
        // Each row against the one before it, by the column's value: below 0 when it is larger.
        const auto compared = [&](int row) {
            const QVariant before = model->getItemByRow(row - 1)->property(qPrintable(key));
            const QVariant after = model->getItemByRow(row)->property(qPrintable(key));
            if (key == QLatin1String("dt"))
                return int(qBound<qint64>(-1, before.toLongLong() - after.toLongLong(), 1));
            return QString::compare(before.toString(), after.toString());
        };
        for (int row = 1; row < model->count(); ++row)
            QVERIFY2(order == Qt::AscendingOrder ? compared(row) <= 0 : compared(row) >= 0,
                     qPrintable(QStringLiteral("row %1").arg(row)));
    }

    void compareListOverTheHost()
    {
        auto *panel = new ExpLastWidget;
        ExpListView view(panel, nullptr, QStringLiteral("test/overlay"), 320);
        view.resize(1400, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy closed(&view, &ExpListView::closeCompare);
        view.showCompare(true);
        QVERIFY(view.compareList()->isVisible());
        QVERIFY(view.overlay()->isVisible());
        QCOMPARE(view.compareList()->width(), ExpListView::compareListMaxWidth);

        // An experiment opened under the list leaves the list on top, taking its own clicks.
        ExpModel *model = panel->model();
        QTRY_VERIFY(model->count() > 5 && !model->isBusy());
        QVERIFY(writeExperiment(ContentSourceManager::instance()->getExpFileName(
                                    model->getIdByRow(5)),
                                "Under the list"));
        panel->table()->selectRow(5);
        QTRY_VERIFY_WITH_TIMEOUT(view.viewWidget()->isShowingResult(), 180000);
        QWidget *atList = view.viewWidget()->childAt(view.compareList()->rect().center());
        QVERIFY(atList);
        QVERIFY2(atList == view.compareList() || view.compareList()->isAncestorOf(atList),
                 atList->metaObject()->className());

        emit view.overlay()->clicked();
        QCOMPARE(closed.count(), 1);
        view.showCompare(false);
        QVERIFY(!view.compareList()->isVisible());
    }

    // The second demo account receives what the demo account sends it: Send on the Recent page,
    // its login typed into the dialog; logged in as it, the Received page lists the scan with its
    // sender, and choosing the row downloads and opens it.
    void sentScanOpensForTheSecondAccount()
    {
        AppConfig::instance()->setValue(QLatin1String(ExpListContainer::sendLoginsKey), QVariant());
        ExpLastWidget last;
        last.model()->setNumLines(20);
        QTRY_VERIFY(last.model()->count() >= 19 && !last.model()->isBusy());
        // A full scan that no earlier test put into the download folder: opened, it comes from
        // the service.
        int row = last.model()->count() - 1;
        for (; row >= 0; --row) {
            const auto item = last.model()->getItemByRow(row).dynamicCast<ExpItem>();
            if (item && item->exptype() == ExperimentTypes::FULL_SCAN
                && !experimentSource()->exists(item->id()))
                break;
        }
        QVERIFY(row >= 0);
        const int id = last.model()->getIdByRow(row);
        const QString person = last.model()->getItemByRow(row)->property("name").toString();
        QVERIFY(!person.isEmpty());
        selectTableRows(last.table(), { row });

        QString sentNote;
        ModalAnswer answer([&](QWidget *dialog) {
            if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
                auto *login = input->findChild<QComboBox *>();
                if (!login || !login->lineEdit())
                    return false;
                QTest::keyClicks(login->lineEdit(), QStringLiteral("demo2"));
                clickButton(dialog, QDialogButtonBox::Ok);
                // The note that tells how it went comes next.
                return false;
            }
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                sentNote = box->text();
                return clickButton(dialog, QDialogButtonBox::Ok);
            }
            return false;
        });
        last.container()->actionSend->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(sentNote, QStringLiteral("Experiment has been sent."));

        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo2"),
                                                           passwordHash(QStringLiteral("demo2")));
        auto *received = new ExpRecvWidget;
        ExpListView view(received, nullptr, QStringLiteral("test/received"), 320);
        received->model()->setNumLines(20);
        QTRY_COMPARE(received->model()->count(), 1);
        QCOMPARE(received->model()->getIdByRow(0), id);
        const auto entry = received->model()->getItemByRow(0);
        QCOMPARE(entry->property("fromlogin").toString(), QStringLiteral("demo"));
        QCOMPARE(entry->property("name").toString(), person);
        QSignalSpy downloaded(experimentSource(), &DownloadSource::finished);
        received->table()->selectRow(0);
        ViewExpWidget *host = view.viewWidget();
        // The service may be calculating the scan when it is first asked for.
        const auto downloadOf = [&] {
            for (const QList<QVariant> &done : qAsConst(downloaded))
                if (done.at(0).toInt() == id)
                    return done;
            return QList<QVariant>();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!downloadOf().isEmpty(), 180000);
        QVERIFY2(!downloadOf().at(1).toBool(), qPrintable(downloadOf().at(2).toString()));
        QTRY_VERIFY2(host->isShowingResult(), qPrintable(host->statusText()));
        QCOMPARE(host->dataFile()->expType(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(host->dataFile()->userName(), person);
        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                           passwordHash(QStringLiteral("demo")));
    }

    // On a splitter narrower than the list width and 1000 together, the list still gets its
    // width (a share in proportion cut the times of the Recent page's list).
    void listStartsAtItsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow window") << 900;
        QTest::newRow("wide window") << 1600;
    }
    void listStartsAtItsWidth()
    {
        QFETCH(int, width);
        auto *panel = new ExpLastWidget;
        ExpListView view(panel, nullptr, QStringLiteral("test/firstWidth%1").arg(width), 320);
        view.resize(width, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(view.sizes().value(0), 320);
        QCOMPARE(view.sizes().value(1), width - 320 - view.handleWidth());
    }

    void panesStartInRatioAndComeBack()
    {
        const QString key = QStringLiteral("test/paneSplitter");
        QList<int> stored;
        {
            auto *panel = new ExpLastWidget;
            ExpListView view(panel, nullptr, key, 220);
            view.resize(1227, 400);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            const QList<int> sizes = view.sizes();
            QCOMPARE(sizes.size(), 2);
            QVERIFY2(qAbs(sizes.at(0) * 1000 - sizes.at(1) * 220) <= 1000 * 4,
                     qPrintable(QStringLiteral("%1 %2").arg(sizes.at(0)).arg(sizes.at(1))));
            view.setSizes({ 500, 720 });
            stored = view.sizes();
        }
        QVERIFY(AppConfig::instance()->contains(key));
        auto *panel = new ExpLastWidget;
        ExpListView again(panel, nullptr, key, 220);
        again.resize(1227, 400);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.sizes(), stored);
    }
};

QTEST_MAIN(tst_ExpListView)
#include "tst_explistview.moc"
