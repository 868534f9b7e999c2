// Experiments taken on the emulated camera through the capture controller, calculated by the
// local web service with the program's own analysis, and shown as a user sees them: the full-scan
// window with every tab it offers holding values, its report, every kind reopened from the list,
// the demo account's scans compared, and the summary's history charts against its cards.

#include "../reports/pagetesttools.h"
#include "../scan/scannertestenv.h"
#include "../widgets/fakedialogchooser.h"
#include "../compare/whenshown.h"

#include "analysis/fingertype.h"
#include "compare/compare.h"
#include "compare/ui/comparewindow.h"
#include "core/appconfig.h"
#include "core/chartpalette.h"
#include "data/datafile.h"
#include "data/fingerimageset.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "diagrams/aurawidget.h"
#include "diagrams/balancewidget.h"
#include "diagrams/chakrawidget.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/doshaswidget.h"
#include "diagrams/hzonesbarrow.h"
#include "diagrams/hzonesbarwidget.h"
#include "diagrams/lifestylewidget.h"
#include "diagrams/radardiagramwidget.h"
#include "diagrams/sebcontainerwidget.h"
#include "energy/energywindow.h"
#include "energy/energywindowform.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "lists/explastmodel.h"
#include "lists/ui/explastwidget.h"
#include "lists/ui/explistview.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/viewexpwidget.h"
#include "organcharts/biorhythmsform.h"
#include "organcharts/teethwidget.h"
#include "organcharts/trackerwidget.h"
#include "organcharts/vertebraswidget.h"
#include "params/analysisparams.h"
#include "params/chakraparam.h"
#include "params/chakraparams.h"
#include "plot/qplotmultipointsarray.h"
#include "plot/qplotwidget.h"
#include "reports/report.h"
#include "reports/ui/editdocumentwindow.h"
#include "reports/ui/exttextbrowser.h"
#include "reports/ui/exttextedit.h"
#include "reports/ui/fullreportoptionsdialog.h"
#include "results/resultwindows.h"
#include "scan/scanner.h"
#include "scan/ui/fingersgridwidget.h"
#include "views/experimentpropertymodel.h"
#include "views/expwindow.h"
#include "views/fingerpanel.h"
#include "views/viewfingerwindow.h"
#include "web/downloadsource.h"
#include "web/remotecontentsource.h"
#include "widgets/cardwidget.h"
#include "widgets/legendwidget.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <set>

namespace {

// Whether a picture shows something: more than one colour, and more than a few hundredths of
// its pixels differ from its corner (the background).
bool shows(const QImage &picture)
{
    // A null picture counts as showing nothing, so a widget that failed to render fails the check
    // instead of reaching the pixel loop.
    if (picture.isNull())
        return false;
    // Converting to ARGB32 makes every row a run of 32-bit QRgb values, so the scan below can read
    // pixels directly whatever the source format was (grayscale, indexed or RGB).
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // The top-left pixel is taken as the background colour, so a picture whose corner is drawn on
    // can be judged against that colour instead.
    const QRgb background = image.pixel(0, 0);
    // Counted in 64 bits because the product it is compared with below is also computed in 64
    // bits.
    qint64 differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            differing += row[x] != background;
    }
    // True when more than one pixel in fifty differs from the background: for a 64×48 picture of
    // 3072 pixels, 62 differing pixels give 3100 > 3072 and pass, while 61 give 3050 and fail.
    return differing * 50 > qint64(image.width()) * image.height();
}

// Pixmaps from the widgets are checked through their QImage, so both kinds get the same threshold.
bool shows(const QPixmap &picture)
{
    // A null pixmap converts to a null image and so reports false.
    return shows(picture.toImage());
}

// The full-scan window with its conclusions written as a PDF, every module ticked.
class ReportingWindow : public EnergyWindow
{
public:
    using EnergyWindow::EnergyWindow;
    // Where the conclusions PDF goes; left empty, no PDF is written. A failed save clears it,
    // which the test reads as failure.
    QString pdf;
    // The images handed to the report window, keyed by the URL the report refers to them by, such
    // as "aura.png".
    QMap<QUrl, QVariant> pictures;

protected:
    // Stands in for the module dialog: every module the report offers is ticked and true is
    // returned so the report goes ahead without a user.
    bool chooseReportModules(const Report *report, QStringList *chosen) override
    {
        // Kept so openReportWindow can save this same report; the report is only read through the
        // const pointer given here.
        m_report = const_cast<Report *>(report);
        for (const ReportModule &module : report->modules())
            chosen->append(module.key);
        return true;
    }
    // Replaces the report window: instead of showing anything, the images are kept for the test
    // and the report is saved as a PDF.
    void openReportWindow(const QString &, const QMap<QUrl, QVariant> &images,
                          const QString &) override
    {
        // Copied before saving so the pictures can be checked even when the PDF cannot be written.
        pictures = images;
        // Relies on m_report from chooseReportModules, so that call must come first whenever pdf
        // is set; the second argument to saveToPDF is passed as the class uses it.
        if (!pdf.isEmpty() && !m_report->saveToPDF(pdf, 100))
            pdf.clear();
    }

private:
    // Set by chooseReportModules; null until then.
    Report *m_report = nullptr;
};

// The report's images may arrive as QPixmap or QImage; anything else converts to a null image,
// whose pixmap then fails shows().
QPixmap pictureOf(const QVariant &value)
{
    return value.canConvert<QPixmap>() ? value.value<QPixmap>()
                                       : QPixmap::fromImage(value.value<QImage>());
}

} // namespace

class tst_CalculatedExperiments : public QObject
{
    Q_OBJECT

private:
    // Holds the download cache and the files the tests write (the PDF and the saved comparison
    // picture); it is removed with the test object.
    QTemporaryDir m_dir;
    // Created first in initTestCase and reset last in cleanupTestCase, since the data folder,
    // settings and log it sets up must exist before the service's address is written there.
    std::unique_ptr<DeviceTestEnv> m_env;
    // The emulated camera's controller, shared by every Scanner the tests create; reset before the
    // result windows are uninstalled.
    std::unique_ptr<DeviceController> m_device;
    scantest::ServiceFixture m_web;
    std::unique_ptr<FakeDialogChooser> m_chooser;
    // The experiment download source, created in initTestCase; download() listens on it.
    DownloadSource *m_files = nullptr;

    // The card id for a person's name, or 0 when the lookup fails, so callers see a bad name as an
    // invalid card.
    int cardOf(const QString &name)
    {
        RPCWorker worker;
        int card = 0;
        // findCard writes the id into card only on success; its return value picks between that id
        // and 0.
        return worker.findCard(name, card) ? card : 0;
    }

    // Each call logs in to the service afresh as the demo account. The call's own status is
    // ignored; callers check the fields they read.
    QJsonObject call(const QString &method, const QJsonObject &params)
    {
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        QJsonObject result;
        source.blockingCallObject(method, params, result);
        return result;
    }

    // The ids of a card's experiments of a kind, oldest first.
    QList<int> experimentsOf(int card, int type)
    {
        QList<int> ids;
        // An answer without "explist" gives an empty array, hence an empty list; an entry without
        // "id" gives 0.
        const QJsonArray list = call(QStringLiteral("exp_getExpList"),
                                     { { "cardid", card }, { "typefilter", type },
                                       { "orderfield", "dt|0" } })
                                    .value(QStringLiteral("explist"))
                                    .toArray();
        // Ids keep the service's order, so callers take last() as the newest experiment.
        for (const QJsonValue &entry : list)
            ids.append(entry.toObject().value(QStringLiteral("id")).toInt());
        return ids;
    }

    // Downloads an experiment's file as the program does; its path, or empty with the reason.
    QString download(int id)
    {
        // The path is taken first because it is returned both when the file is already cached and
        // after a fresh download.
        const QString path = ContentSourceManager::instance()->getExpFileName(id);
        // An experiment already in the cache is not queued again, so a second call for the same id
        // returns at once.
        if (m_files->exists(id))
            return path;
        // The spy is attached before the id is queued so a quick finished signal is not missed.
        QSignalSpy finished(m_files, &DownloadSource::finished);
        ContentSourceManager::instance()->appendExpToDownloadQueue(id);
        // Each wait allows up to three minutes for another signal; a wait that times out ends the
        // loop and returns empty.
        while (finished.wait(180000)) {
            // The spy keeps every signal so far, including other experiments' downloads, so all of
            // them are searched for this id each time.
            for (const QList<QVariant> &arguments : qAsConst(finished))
                if (arguments.at(0).toInt() == id) {
                    // The second argument is true on failure and the third carries the reason,
                    // which is logged before returning.
                    if (arguments.at(1).toBool())
                        qWarning("download of %d failed: %s", id,
                                 qPrintable(arguments.at(2).toString()));
                    // An empty path means the download failed; otherwise the file is at the path
                    // computed above.
                    return arguments.at(1).toBool() ? QString() : path;
                }
        }
        return QString();
    }

    // An experiment taken on the emulator for the card: pictures for the scanner's fingers in
    // turn, then Analyze; its id, 0 on failure.
    int takeOnEmulator(ExperimentTypes::Type type, int card, int pictures, bool offline = false)
    {
        // One scanner per experiment on the shared device; it is destroyed when this method
        // returns.
        Scanner scanner(m_device.get(), Scanner::Services());
        scanner.setOffline(offline);
        scanner.setCardId(card);
        scanner.setUserName(QStringLiteral("Otto Lind"));
        // Zero energy wait, and exactly as many images per finger as pictures are taken, so the
        // loop below supplies all of them.
        scanner.captureTimes().setEnergyWaitTime(0);
        scanner.captureTimes().setOneFingerMinImages(pictures);
        // The experiment starts before the spy is set up; uploads are only counted after scan() is
        // called.
        scanner.startExperiment(type);
        QSignalSpy uploaded(&scanner, &Scanner::endUploadFinger);
        // For ten pictures this runs ten rounds: wait until a scan is possible, scan, then wait
        // until n+1 uploads have ended.
        for (int n = 0; n < pictures; ++n) {
            if (!QTest::qWaitFor([&] { return scanner.canScan(); }, 60000))
                return 0;
            scanner.scan();
            if (!QTest::qWaitFor([&] { return uploaded.count() > n; }, 60000))
                return 0;
            // Every upload so far is rechecked; a true second argument means the service refused
            // it, and the experiment is abandoned.
            for (const QList<QVariant> &arguments : qAsConst(uploaded))
                if (arguments.at(1).toBool())
                    return 0; // the service refused a picture
        }
        // Analysis needs both flags, so the last upload must have settled before calculate() is
        // called.
        if (!QTest::qWaitFor([&] { return scanner.canAnalyze() && scanner.canScan(); }, 60000))
            return 0;
        // Read before calculating; an offline experiment does not return it.
        const int id = scanner.expId();
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.calculate();
        // The count is checked straight after calculate() returns, so calculation must emit
        // endCalculate exactly once before returning; a true first argument means it failed.
        if (ended.count() != 1 || ended.at(0).at(0).toBool())
            return 0;
        if (offline)
            m_offlineFile = scanner.lastOfflineFile();
        // An offline experiment has no service id, so 1 marks success and m_offlineFile holds its
        // file for uploading later.
        return offline ? 1 : id;
    }
    // The file of the last experiment taken offline by takeOnEmulator; empty until one is.
    QString m_offlineFile;

    // The demo card "Karl Ek"'s two seeded full scans, downloaded and in the compare list.
    void compareSeededScans()
    {
        // Starts from an empty compare list so the earlier tests' experiments do not add to the
        // two expected here.
        Compare::instance()->clear();
        const QList<int> scans = experimentsOf(cardOf(QStringLiteral("Karl Ek")), 2);
        // A QCOMPARE in this void helper only returns from the helper; callers check
        // QTest::currentTestFailed() before going on.
        QCOMPARE(scans.size(), 2);
        // Each scan is downloaded first so that it is on disk when the comparison loads it; only
        // its id and kind are set on the item.
        for (int id : scans) {
            const QString path = download(id);
            QVERIFY(!path.isEmpty());
            QSharedPointer<CardItem> person(new CardItem);
            person->setName(QStringLiteral("Karl Ek"));
            QSharedPointer<ExpItem> experiment(new ExpItem);
            experiment->setId(id);
            experiment->setExptype(ExperimentTypes::FULL_SCAN);
            Compare::instance()->addExperiment(person, experiment);
        }
        Compare::instance()->setExpType(2);
    }

    // The comparison window shown with the seeded scans loaded.
    void openSeededComparison(CompareWindow &window)
    {
        // Any failure inside the helper is seen through currentTestFailed(), since its QCOMPARE
        // cannot stop the caller.
        compareSeededScans();
        if (QTest::currentTestFailed())
            return;
        // A fixed size keeps the tab bar's width, and so which buttons fall behind its extension
        // arrow, the same on every run.
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Loads the compare list's experiments into the window; exactly two must arrive for the
        // legends and fingers checks that follow.
        window.loadExperiments(2);
        QCOMPARE(window.experiments().size(), 2);
    }

    // Shows a tab of the comparison by a click on its button in the tab bar.
    static void clickTab(CompareWindow &window, const QString &name)
    {
        // The tab's action is a direct child of the window, looked up by object name such as
        // "actionFingers".
        auto *action = window.findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
        auto *bar = window.findChild<QToolBar *>(QStringLiteral("EnFieldToolBar"));
        QVERIFY(action && bar);
        // A hidden action means the tab is not offered, which fails with the tab's name.
        QVERIFY2(action->isVisible(), qPrintable(name));
        QWidget *button = bar->widgetForAction(action);
        QVERIFY2(button, qPrintable(name));
        // A visible button is clicked like a user would; otherwise the action is reached through
        // the extension menu.
        if (button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // A bar narrower than its buttons keeps the last ones behind its extension arrow,
            // whose menu lists them.
            auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY2(more && more->isVisible(), qPrintable(name));
            // The timer is started before the click on the arrow so it can act while the popup is
            // open, even if the click does not return until the menu closes.
            auto *chooser = new QTimer(&window);
            chooser->setInterval(20);
            connect(chooser, &QTimer::timeout, chooser, [chooser, action] {
                // Polls every 20 ms until a popup menu is active; until then it returns and waits
                // for the next tick.
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                // Deleted after its first look at the menu, so it acts once.
                chooser->deleteLater();
                // Clicks the action's entry at the centre of its geometry; a menu without it is
                // closed so the test is not left waiting, and the check below then fails.
                if (menu->actions().contains(action))
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(action).center());
                else
                    menu->close();
            });
            chooser->start();
            QTest::mouseClick(more, Qt::LeftButton);
        }
        // A checked action shows that its tab is now the current one, however it was reached.
        QVERIFY(action->isChecked());
    }

    // The scan file loaded with the person's card id, name, sex and birthday from the service;
    // null when the file cannot be loaded.
    std::unique_ptr<DataFile> loaded(const QString &path, int id, const QString &person)
    {
        auto data = std::make_unique<DataFile>();
        // The card's fields come from the first entry of "cardslist"; a missing entry gives an
        // empty object, so sex reads 0 and birthday an invalid date.
        const QJsonObject card =
            call(QStringLiteral("cards_getCard"), { { "id", cardOf(person) } })
                .value(QStringLiteral("cardslist"))
                .toArray()
                .at(0)
                .toObject();
        data->setCardId(cardOf(person));
        data->setUserName(person);
        data->setUserSex(card.value(QStringLiteral("sex")).toInt());
        // The birthday is parsed as an ISO date; text in another form gives an invalid QDate.
        data->setUserBirthday(QDate::fromString(card.value(QStringLiteral("birthday")).toString(),
                                                Qt::ISODate));
        // The person's fields are set before load; the experiment id is set only after a
        // successful load.
        if (!data->load(path))
            return nullptr;
        data->setExpId(id);
        return data;
    }

private slots:
    void initTestCase()
    {
        // The program's data folder, settings and log first: the service's address goes there.
        m_env = std::make_unique<DeviceTestEnv>();
        // The local service must run before anything calls it; its errors are printed if it does
        // not start.
        QVERIFY2(m_web.start(), qPrintable(m_web.service().errors()));
        // Makes the program's connections use this local service for the rest of the run.
        m_web.use();
        // A trailing slash is added since the cache folder is handed over as a path prefix.
        const QString cache = m_dir.filePath(QStringLiteral("cache")) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(cache));
        ContentSourceManager *sources = ContentSourceManager::instance();
        // Experiments and reports share one cache folder; only the experiment source is kept, for
        // download().
        m_files = sources->createDownloadSource(cache, ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        sources->createDownloadSource(cache, ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        // Tells the manager the service's address changed so the new download sources use it.
        sources->urlsChanged();
        // The demo account's own options: every view and add-on.
        const QJsonObject account = call(QStringLiteral("user_getInfo"), {});
        // The account's options must hold a "functions" object, or readFunctions has nothing to
        // enable and the tab checks would fail.
        QVERIFY(account.value(QStringLiteral("functions")).isObject());
        UserData::instance()->readFunctions(account);
        // The result windows are installed before any experiment is opened from the list in
        // everyKindReopensFromTheList.
        installResultWindows();
        m_device = std::make_unique<DeviceController>(scantest::emulatorOptions());
        // The emulator must be connected before any test takes an experiment.
        QVERIFY(scantest::connectEmulator(*m_device));
    }
    // Undoes initTestCase in reverse: device, result windows, content sources, service, then the
    // environment.
    void cleanupTestCase()
    {
        m_device.reset();
        uninstallResultWindows();
        ContentSourceManager::destroyInstance();
        m_web.stop();
        m_env.reset();
    }
    // A fresh file-dialog chooser per test, so a file name set in one test cannot answer another's
    // dialog.
    void init() { m_chooser = std::make_unique<FakeDialogChooser>(); }
    void cleanup() { m_chooser.reset(); }

    // A full scan on the emulator: every tab the account offers, each holding values; its
    // report's PDF with energies and the organs table; its energy-field picture drawn.
    void fullScanOnEveryTab()
    {
        // Ten pictures so the full scan has one per finger; the fingers tab below expects all ten
        // panels filled.
        const int card = cardOf(QStringLiteral("Otto Lind"));
        const int id = takeOnEmulator(ExperimentTypes::FULL_SCAN, card, 10);
        QVERIFY(id > 0);
        const QString path = download(id);
        QVERIFY(!path.isEmpty());
        auto data = loaded(path, id, QStringLiteral("Otto Lind"));
        QVERIFY(data);
        QCOMPARE(data->expType(), ExperimentTypes::FULL_SCAN);

        ReportingWindow window;
        window.resize(1280, 800);
        window.show();
        // The window is shown before the data is set, so the tabs lay out in their real size.
        QVERIFY(window.setDataFile(data.get()));
        EnergyWindowForm *form = window.form();
        // Each action here must have a branch below; an action without one reaches QFAIL, which
        // keeps this list and the checks in step.
        const QList<QAction *> tabs = {
            form->actionSummary,   form->actionLifestyle, form->actionEnergy_field,
            form->actionChakras,   form->actionYinYang,   form->actionVertebras,
            form->actionDoshas,    form->actionTeeth,     form->actionEnneagram,
            form->actionDiagram,   form->actionBalance,   form->actionAnalysis,
            form->actionFingers,   form->actionScreening, form->actionBiorhythms,
            form->actionProducts,  form->actionProducts2
        };
        // The account enables every view; the scan has data for each.
        for (QAction *tab : tabs)
            QVERIFY2(tab->isVisible(), qPrintable(tab->objectName()));
        // The conclusions action is checked apart from the tabs because it produces the report
        // instead of a page.
        QVERIFY(form->actionConclusions->isVisible());

        for (QAction *tab : tabs) {
            // Triggering each action switches pages, so each check runs on the page a user would
            // see.
            tab->trigger();
            const QString name = tab->objectName();
            if (tab == form->actionSummary) {
                // The card number is only used in the message, to tell which card held no value.
                int number = 0;
                for (CardWidget *resultCard : window.resultCards()) {
                    QString text;
                    for (const QLabel *label : resultCard->findChildren<QLabel *>())
                        text += label->text();
                    // A card passes when its labels contain any digit 1 to 9: "0.00" fails, while
                    // "0.05" or "12" pass.
                    QVERIFY2(QRegularExpression(QStringLiteral("[1-9]")).match(text).hasMatch(),
                             qPrintable(QStringLiteral("card %1: ").arg(number) + text));
                    ++number;
                }
            } else if (tab == form->actionLifestyle) {
                // Six lifestyle spheres, each of which must carry a positive value.
                for (int i = 0; i < 6; ++i)
                    QVERIFY(window.lifestyleWidget()->sphere(i).value > 0);
            } else if (tab == form->actionEnergy_field) {
                // One scan gives one entry; each of its three views is drawn and must show
                // something.
                QCOMPARE(window.auraWidget()->count(), 1);
                for (int view = 0; view < 3; ++view)
                    QVERIFY(shows(window.auraWidget()->viewPixmap(0, view, false, true, false, 1,
                                                                  ImagePaletteNew)));
            } else if (tab == form->actionChakras) {
                // One chakra set for one scan; the mean value checks the data and the pixmap the
                // drawing.
                QCOMPARE(window.chakraWidget()->chakraSets().size(), 1);
                QVERIFY(data->chakraParams()->midValue() > 0);
                QVERIFY(shows(window.chakraWidget()->toPixmap(600, 400, 1, false, false)));
            } else if (tab == form->actionYinYang) {
                // Twelve rows are expected in the yin-yang list.
                QCOMPARE(form->YinYangListWidget->count(), 12);
            } else if (tab == form->actionVertebras) {
                QVERIFY(shows(window.vertebrasWidget()->toPixmap(220, 480, 1)));
            } else if (tab == form->actionDoshas) {
                QVERIFY(!window.doshasWidget()->isEmpty());
            } else if (tab == form->actionTeeth) {
                QVERIFY(shows(window.teethWidget()->toPixmap(220, 480, 1)));
            } else if (tab == form->actionEnneagram) {
                auto *radar = window.findChild<RadarDiagramWidget *>();
                QVERIFY(radar);
                QVERIFY(shows(radar->toPixmap(500, 500, 1, false, false)));
            } else if (tab == form->actionDiagram) {
                QVERIFY(!window.areaDiagram()->diagrams().isEmpty());
                QVERIFY(!window.energyDiagram()->diagrams().isEmpty());
            } else if (tab == form->actionBalance) {
                auto *balance = window.findChild<BalanceWidget *>();
                QVERIFY(balance);
                QVERIFY(shows(balance->toPixmap(540, 460, 1, true, false)));
            } else if (tab == form->actionAnalysis) {
                SEBContainerWidget *bars = window.analysisBars();
                // Row 0 must exist before its value is read; the short-circuit keeps a missing row
                // from being dereferenced.
                QVERIFY(bars->stressBar()->row(0) && bars->stressBar()->row(0)->value > 0);
                QVERIFY(bars->energyBar()->row(0) && bars->energyBar()->row(0)->value > 0);
            } else if (tab == form->actionFingers) {
                // Ten panels, one per finger, each filled from the ten pictures taken.
                for (int finger = 0; finger < 10; ++finger)
                    QVERIFY(!window.fingersGrid()->panel(finger)->isEmpty());
            } else if (tab == form->actionScreening) {
                QVERIFY(form->ScreenTreeWidget->topLevelItemCount() > 0);
            } else if (tab == form->actionBiorhythms) {
                auto *biorhythms = window.findChild<BiorhythmsForm *>();
                QVERIFY(biorhythms);
                QVERIFY(shows(biorhythms->plotWidget()->toPixmap(540, 360, 1)));
            } else if (tab == form->actionProducts) {
                // The products page fills in from the service, so the check waits up to a minute
                // for it to be ready.
                QTRY_VERIFY_WITH_TIMEOUT(window.productsReportReady(), 60000);
                const QString products = window.productsBrowser()->toPlainText();
                QVERIFY2(products.contains(QStringLiteral("Breathing practice")),
                         qPrintable(products));
                // The page text must not carry a failed download in place of products.
                QVERIFY(!products.contains(QStringLiteral("Download failed")));
            } else if (tab == form->actionProducts2) {
                QVERIFY(!window.products2Browser()->toPlainText().trimmed().isEmpty());
            } else {
                // Reached only by an action missing a check above.
                QFAIL(qPrintable(QStringLiteral("no check for ") + name));
            }
        }

        // The conclusions as a PDF, read back with pdftotext.
        window.pdf = m_dir.filePath(QStringLiteral("conclusions.pdf"));
        // ReportingWindow ticks every module and writes the PDF; a cleared pdf means the save
        // failed.
        form->actionConclusions->trigger();
        QVERIFY(!window.pdf.isEmpty());
        const QString text = QString::fromUtf8(
            PageTest::runTool(QStringLiteral("pdftotext"), { window.pdf, QStringLiteral("-") }));
        // Finds each "Energy" followed by a decimal number in the extracted text; for "Energy 0.00
        // … Energy 1.25" the loop counts one non-zero value.
        const QRegularExpression energy(QStringLiteral("Energy\\s+(\\d+\\.\\d+)"));
        QRegularExpressionMatchIterator found = energy.globalMatch(text);
        int nonZero = 0;
        while (found.hasNext())
            nonZero += found.next().captured(1).toDouble() > 0;
        QVERIFY2(nonZero > 0, qPrintable(text));
        // Organ names that the organs table must list in the PDF's text.
        for (const char *organ : { "Cardiovascular system", "Liver", "Kidneys", "Spleen" })
            QVERIFY2(text.contains(QLatin1String(organ)), organ);
        // The report's images are looked up by relative URL; each must exist and show something.
        for (const char *picture : { "aura.png", "chakras.png", "diagram.png", "diagrami.png",
                                     "enneagram.png" })
            QVERIFY2(shows(pictureOf(window.pictures.value(QUrl(QLatin1String(picture))))),
                     picture);
    }

    // Every kind taken on the emulator reopens from the list of last scans in the window of its
    // kind; so does a full scan taken offline and uploaded later.
    void everyKindReopensFromTheList()
    {
        // All experiments here go to one card, so the list of last scans holds them all.
        const int card = cardOf(QStringLiteral("Mira Holm"));
        // Keyed by experiment id, each with the class name of the window it must open in; the loop
        // below walks them in ascending id order.
        QMap<int, QString> windows;
        // Two pictures for the stress test and four for the one-finger series.
        const int stress = takeOnEmulator(ExperimentTypes::STRESSTEST_SCAN, card, 2);
        QVERIFY(stress > 0);
        windows.insert(stress, QStringLiteral("ParametersWindow"));
        const int series = takeOnEmulator(ExperimentTypes::ONEFINGER_SCAN, card, 4);
        QVERIFY(series > 0);
        windows.insert(series, QStringLiteral("OfWindow"));

        // An environment run of drawn glows, imported as the capture page imports pictures.
        QTemporaryDir pictures;
        // Three glow pictures with differing arguments, saved as BMP files under the names env_0
        // to env_2.
        for (unsigned i = 0; i < 3; ++i)
            QVERIFY(scantest::glowPicture(40 + i)
                        .save(pictures.filePath(QStringLiteral("env_%1.bmp").arg(i)), "BMP"));
        {
            // Kept in its own block so this scanner is destroyed before takeOnEmulator makes
            // another on the same device.
            Scanner scanner(m_device.get(), Scanner::Services());
            scanner.setCardId(card);
            scanner.captureTimes().setNumSkipTime(10000);
            scanner.setCaptureDelayTime(5000);
            scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
            QSignalSpy ended(&scanner, &Scanner::endCalculate);
            // The pictures are imported from the folder instead of captured; calculation must end
            // within two minutes without failure.
            scanner.import(pictures.path());
            QVERIFY(ended.wait(120000));
            QCOMPARE(ended.at(0).at(0).toBool(), false);
        }
        // The environment run's id is not returned by the scanner, so it is taken as the newest of
        // the card's runs.
        const QList<int> runs = experimentsOf(card, ExperimentTypes::ENVIRONMENT_SCAN);
        QVERIFY(!runs.isEmpty());
        windows.insert(runs.last(), QStringLiteral("MonWindow"));

        // Taken offline, uploaded later.
        QVERIFY(takeOnEmulator(ExperimentTypes::FULL_SCAN, card, 10, true) > 0);
        // The file saved offline must load and be marked offline before it is uploaded.
        DataFile offline;
        QVERIFY(offline.load(m_offlineFile));
        QVERIFY(offline.isOffline());
        // An upload returning 0 counts as success; the new id is then the newest full scan of the
        // card.
        QCOMPARE(RPCWorker::uploadExperiment(offline, card), 0);
        const QList<int> scans = experimentsOf(card, ExperimentTypes::FULL_SCAN);
        windows.insert(scans.last(), QStringLiteral("EnergyWindow"));

        auto *panel = new ExpLastWidget;
        // The list view hosts the panel and shows the selected experiment in its view widget.
        ExpListView view(panel, nullptr, QStringLiteral("test/lastScans"), 320);
        panel->model()->setNumLines(50);
        // At least 24 rows must load before the search, so that the experiments taken above are in
        // the model.
        QTRY_VERIFY_WITH_TIMEOUT(panel->model()->count() >= 24, 60000);
        ViewExpWidget *host = view.viewWidget();
        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            int row = -1;
            // Scans every row; if an id appeared twice the last row would be used.
            for (int r = 0; r < panel->model()->count(); ++r)
                if (panel->model()->getIdByRow(r) == it.key())
                    row = r;
            // An experiment missing from the list fails with the window it was meant to open.
            QVERIFY2(row >= 0, qPrintable(it.value()));
            // Selecting the row is what opens the experiment, as a click on the list would.
            panel->table()->selectRow(row);
            // Waits up to three minutes until the shown window is of the expected class and holds
            // this experiment, since the file may have to be downloaded first.
            QTRY_VERIFY_WITH_TIMEOUT(host->isShowingResult()
                                         && host->currentWindow()->metaObject()->className()
                                             == it.value()
                                         && host->dataFile()->expId() == it.key(),
                                     180000);
            DataFile *shown = host->dataFile();
            // An environment run is checked by its plot data, the other kinds by each finger's
            // energy.
            if (it.value() == QLatin1String("MonWindow")) {
                QVERIFY(!shown->getString(QStringLiteral("plotdata"), QStringLiteral("plots"))
                             .isEmpty());
            } else {
                QVERIFY(!shown->fingerParams()->fingers().isEmpty());
                for (const FingerParam *finger : shown->fingerParams()->fingers())
                    QVERIFY(finger->energy() > 0);
            }
            // The stress test and the full scan each add a check on their own analysis value.
            if (it.value() == QLatin1String("ParametersWindow"))
                QVERIFY(shown->analysisParams()->stress() > 0);
            if (it.value() == QLatin1String("EnergyWindow"))
                QVERIFY(shown->analysisParams()->energy() > 0);
        }
    }

    // Two of the demo account's full scans compared: the energy field and the chakras paint both,
    // the comparison report holds their values, and the page saved as a picture shows them.
    void seededScansCompared()
    {
        CompareWindow window;
        // The window lives on this stack; a failed helper leaves it unloaded, so the test stops
        // here.
        openSeededComparison(window);
        if (QTest::currentTestFailed())
            return;

        window.findChild<QAction *>(QStringLiteral("actionEnergy_field"),
                                    Qt::FindDirectChildrenOnly)
            ->trigger();
        auto *field = window.findChild<AuraWidget *>();
        // Two entries, one per compared scan, each drawing its view 1.
        QCOMPARE(field->count(), 2);
        for (int entry = 0; entry < 2; ++entry)
            QVERIFY(shows(field->viewPixmap(entry, 1, false, true, false, 1, ImagePaletteNew)));
        const QString picture = m_dir.filePath(QStringLiteral("compared.png"));
        // The fake chooser answers the save dialog with this path; the file written there is read
        // back as a picture.
        m_chooser->nextFileName = picture;
        window.findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
        QVERIFY(shows(QImage(picture)));

        window.findChild<QAction *>(QStringLiteral("actionChakras"), Qt::FindDirectChildrenOnly)
            ->trigger();
        auto *chakras = window.findChild<ChakraWidget *>();
        QCOMPARE(chakras->chakraSets().size(), 2);
        QVERIFY(shows(chakras->toPixmap(600, 400, 1, false, false)));

        // Registered before the click that opens the options dialog, so the dialog is accepted
        // with its defaults as soon as it shows.
        whenShown<FullReportOptionsDialog>([](FullReportOptionsDialog *dialog) {
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        window.findChild<QToolButton *>(QStringLiteral("ReportButton"))->click();
        // The report opens in a child document window whose text is searched.
        auto *document = window.findChild<EditDocumentWindow *>();
        QVERIFY(document);
        const QString report = document->editor()->document()->toPlainText();
        for (const DataFile *scan : window.experiments()) {
            // Each scan's first chakra value, written with two decimals: 1.234 becomes "1.23",
            // which must not be "0.00" and must appear in the report.
            const QString value = QString::number(scan->chakraParams()->chakras().at(0)->value(),
                                                  'f', 2);
            QVERIFY2(value != QLatin1String("0.00") && report.contains(value), qPrintable(value));
        }
        // The compare list is a shared instance, so it is cleared for the next test.
        document->close();
        Compare::instance()->clear();
    }

    // Every tab of the comparison that has a legend lists the compared scans in their colours,
    // so that its bars and curves can be told apart.
    void seededScansInEveryLegend_data()
    {
        // Each row gives a tab's action name and the object name of the page it must bring up.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("page");
        QTest::newRow("lifestyle") << "actionLifestyle" << "LifestylePage";
        QTest::newRow("energy field") << "actionEnergy_field" << "AuraPage";
        QTest::newRow("chakras") << "actionChakras" << "ChakraPage";
        QTest::newRow("doshas") << "actionDoshas" << "DoshasPage";
        QTest::newRow("enneagram") << "actionEnneagram" << "EnneagramPage";
        QTest::newRow("analysis") << "actionAnalysis" << "EnAnalysisPage";
        QTest::newRow("balance") << "actionBalance" << "BalancePage";
        QTest::newRow("energy diagram") << "actionDiagram_J" << "DiagramIPage";
        QTest::newRow("area diagram") << "actionDiagram_S" << "DiagramPage";
        QTest::newRow("fingers") << "actionFingers" << "FingersPage";
        QTest::newRow("graphs") << "actionGraphs" << "GraphsPage";
    }
    // Runs once per row above, each in a fresh comparison window.
    void seededScansInEveryLegend()
    {
        QFETCH(QString, tab);
        QFETCH(QString, page);
        CompareWindow window;
        openSeededComparison(window);
        if (QTest::currentTestFailed())
            return;

        // clickTab verifies with QVERIFY, which returns only from the helper, so failure is
        // checked here.
        clickTab(window, tab);
        if (QTest::currentTestFailed())
            return;
        // The page shown must be the one the row names, before its legends are read.
        auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("EnFieldStackedWidget"));
        QCOMPARE(pages->currentWidget()->objectName(), page);
        QList<LegendWidget *> legends;
        // Hidden legends are skipped: only those a user can see must list the scans.
        for (LegendWidget *legend : pages->currentWidget()->findChildren<LegendWidget *>())
            if (legend->isVisible())
                legends.append(legend);
        QVERIFY(!legends.isEmpty());
        for (const LegendWidget *legend : legends) {
            // Each legend lists both scans: row n must carry the display name of experiment n and
            // palette colour n.
            QCOMPARE(legend->rowCount(), 2);
            for (int row = 0; row < 2; ++row) {
                const QStandardItem *item = legend->legendModel()->item(row);
                QCOMPARE(item->text(), window.experiments().at(row)->displayName());
                QCOMPARE(item->data(LegendWidget::legendColorRole).value<QColor>(),
                         chartPaletteColor(unsigned(row)));
            }
        }
        Compare::instance()->clear();
    }

    // The Fingers tab of the comparison: each finger's tab shows that finger, of the scan chosen
    // in the legend. A full scan's file lists its fingers left and right hand in turn, so the
    // finger of a tab is looked up by its kind.
    void seededScansFingerByFinger()
    {
        // The fingers page has one legend choosing the scan and a tab widget of ten finger tabs.
        CompareWindow window;
        openSeededComparison(window);
        if (QTest::currentTestFailed())
            return;
        clickTab(window, QStringLiteral("actionFingers"));
        if (QTest::currentTestFailed())
            return;
        auto *page = window.findChild<QWidget *>(QStringLiteral("FingersPage"));
        auto *legend = page->findChild<LegendWidget *>();
        auto *fingers = page->findChild<QTabWidget *>(QStringLiteral("FingersTab"));
        QVERIFY(legend && fingers);
        QCOMPARE(fingers->count(), 10);
        // Row 1 first and then row 0, so each click changes the chosen scan.
        for (int row : { 1, 0 }) {
            const QRect rowRect = legend->visualRect(legend->legendModel()->index(row, 0));
            // The legend row is clicked at its centre in the viewport, as a user would choose it.
            QTest::mouseClick(legend->viewport(), Qt::LeftButton, {}, rowRect.center());
            QCOMPARE(legend->currentRow(), row);
            const DataFile *scan = window.experiments().at(row);
            for (int tab = 0; tab < fingers->count(); ++tab) {
                // Each finger's tab is clicked in its tab bar, and the current index must follow.
                QTest::mouseClick(fingers->tabBar(), Qt::LeftButton, {},
                                  fingers->tabBar()->tabRect(tab).center());
                QCOMPARE(fingers->currentIndex(), tab);
                auto *view = fingers->currentWidget()->findChild<ViewFingerWindow *>();
                auto *picture = view ? view->findChild<FingerPanel *>() : nullptr;
                QVERIFY(picture);
                // The picture's caption names its finger: the tab's.
                QCOMPARE(int(picture->finger()), tab);
                QCOMPARE(FingerType::fingerName(picture->finger()), fingers->tabText(tab));
                // And its values are that finger's of the chosen scan.
                FingerParam *own = scan->fingerParams()->get(FingerType::Type(tab));
                QVERIFY(own);
                // A separate window given the same finger values yields the texts the shown view
                // must match.
                ViewFingerWindow expected;
                expected.setFingerParam(own, false);
                QCOMPARE(view->valueTexts(), expected.valueTexts());
            }
        }
        // The compare list is cleared for the next test, as in the other comparison tests.
        Compare::instance()->clear();
    }

    // The summary's Energy and Stress history places a scan where its cards put it: the values
    // the service gives the charts are the scan's own.
    void historyAgreesWithTheCards()
    {
        // The newest scan of the card's kind-2 list is opened, and the history must hold that same
        // scan.
        const int card = cardOf(QStringLiteral("Anna Berg"));
        const QList<int> scans = experimentsOf(card, 2);
        QVERIFY(!scans.isEmpty());
        const QString path = download(scans.last());
        QVERIFY(!path.isEmpty());
        auto data = loaded(path, scans.last(), QStringLiteral("Anna Berg"));
        QVERIFY(data);
        EnergyWindow window;
        window.show();
        QVERIFY(window.setDataFile(data.get()));
        const QList<TrackerWidget *> trackers = window.findChildren<TrackerWidget *>();
        // Two history charts are expected on the summary: one for energy and one for stress.
        QCOMPARE(trackers.size(), 2);
        // Index 0 holds energy and 1 stress, matching the chart parameter indices checked below.
        const double cardValues[2] = { window.analysisBars()->energyBar()->row(0)->value,
                                       window.analysisBars()->stressBar()->row(0)->value };
        // The cards show exactly the analysis values in the file, with no rounding.
        QCOMPARE(cardValues[0], data->analysisParams()->energy());
        QCOMPARE(cardValues[1], data->analysisParams()->stress());
        for (TrackerWidget *tracker : trackers) {
            // The history loads from the service, so each chart is waited on for up to three
            // minutes until it has data.
            QTRY_VERIFY_WITH_TIMEOUT(!tracker->model()->loading()
                                         && !tracker->mainSeries()->groups().isEmpty(),
                                     180000);
            // The chart's chosen parameter picks which card value its point must equal.
            const int parameter = tracker->parameterCombo()->currentIndex();
            QVERIFY(parameter == 0 || parameter == 1);
            bool found = false;
            for (const PlotValueGroup &group : tracker->mainSeries()->groups())
                for (const PlotValue &value : group.values)
                    if (value.attributes.value(QStringLiteral("id")).toInt() == scans.last()) {
                        QCOMPARE(value.value, cardValues[parameter]);
                        found = true;
                    }
            // The scan must appear at least once in each chart's history.
            QVERIFY(found);
        }
    }
};

// QTEST_MAIN creates the application object the shown windows need, then runs every private slot
// as a test.
QTEST_MAIN(tst_CalculatedExperiments)
#include "tst_calculatedexperiments.moc"
