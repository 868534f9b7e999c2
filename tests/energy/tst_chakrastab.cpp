/*
 * Tests the chakras tab of the results window. Each test builds the tab's widgets by hand, hands
 * them to ChakrasTab, and drives them with clicks and chart signals. A fake music maker, installed
 * through ChakraMusicMaker's factory, records every writeToFile call in static state and runs a
 * per-test hook inside it, so a test can inspect the tab while music is being built. Sample WAV
 * files are compiled by rcc into binary resources in a temporary directory and registered under
 * ":/music/". init and cleanup reset the shared statics, the factory, the config and the log
 * folder, so each test starts from the same state.
 */
#include "tests/views/seriesservice.h"
#include "tests/widgets/fakedialogchooser.h"

#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "diagrams/chakrawidget.h"
#include "energy/chakramusicmaker.h"
#include "energy/chakrastab.h"
#include "params/chakraparam.h"
#include "params/chakraparams.h"
#include "plot/qplotpointsarrayvertical.h"
#include "plot/qplotsymbolicaxis.h"
#include "views/chakrasdynamicwindow.h"
#include "views/experimentpropertymodel.h"
#include "widgets/cardwidget.h"
#include "widgets/custommessageform.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QResource>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Joins the chakrawidget folder of the test data directory, given by a compile-time macro through
// string-literal concatenation, with the fixture's file name.
QString fixture(const QString &name)
{
    return QStringLiteral(LUMIVEX_TEST_DATA_DIR "/chakrawidget/") + name;
}

// Records every call and runs the test's hook inside it.
class FakeMusicMaker : public ChakraMusicMaker
{
public:
    // One recorded writeToFile call, with its arguments stored by value so that checks made after
    // the build see them as they were passed.
    struct Call
    {
        ChakraMusicTracks tracks;
        double pitchScale;
        double levelScale;
        float firstSection;
        float secondSection;
        QString fileName;
        bool mp3;
    };
    // A function-local static, so every instance in every test appends to one list; init clears
    // it.
    static QVector<Call> &calls()
    {
        static QVector<Call> list;
        return list;
    }
    // Hook run inside writeToFile while a build is in progress; init resets it to empty.
    static std::function<void(FakeMusicMaker *)> &during()
    {
        static std::function<void(FakeMusicMaker *)> hook;
        return hook;
    }
    // Current nesting of writeToFile calls; maxDepth keeps the highest value seen, so anything
    // above 1 means a build began inside another.
    static int depth;
    static int maxDepth;
    // A QPointer clears itself when the maker is destroyed, which lets a test check that the tab
    // deleted its builder after the build.
    static QPointer<FakeMusicMaker> last;

    using ChakraMusicMaker::ChakraMusicMaker;
    bool writeToFile(ChakraMusicTracks &tracks, double pitchScale, double levelScale,
                     float firstSection, float secondSection, const QString &fileName,
                     bool mp3) override
    {
        // Pre-increment: a first, unnested call sets depth to 1 and maxDepth to 1.
        maxDepth = qMax(maxDepth, ++depth);
        last = this;
        calls().append(
            { tracks, pitchScale, levelScale, firstSection, secondSection, fileName, mp3 });
        // The hook runs before depth is decremented, so anything it starts synchronously counts as
        // nested.
        if (during())
            during()(this);
        --depth;
        return true;
    }
    // Lets a hook emit the inherited progress signal as if a real builder were reporting.
    void report(int percent) { emit progress(percent); }
};
int FakeMusicMaker::depth = 0;
int FakeMusicMaker::maxDepth = 0;
QPointer<FakeMusicMaker> FakeMusicMaker::last;

// The results window's widgets of the chakras tab, as the window's form makes them.
struct Window
{
    // Every other widget here is parented to this one and deleted with it. Members are initialised
    // in declaration order, so window exists before any child takes &window.
    QWidget window;
    QAction *action = new QAction(QStringLiteral("Chakras"), &window);
    QLabel *header = new QLabel(&window);
    QTextEdit *description = new QTextEdit(&window);
    QToolButton *simpleView = new QToolButton(&window);
    QToolButton *onlyCenters = new QToolButton(&window);
    QToolButton *balanced = new QToolButton(&window);
    QPushButton *dynamic = new QPushButton(&window);
    QPushButton *music = new QPushButton(&window);
    ChakraWidget *chart = new ChakraWidget(&window);
    CardWidget *card = new CardWidget(&window);
    // Parented to the chart rather than the window, and kept out of the layout.
    CustomMessageForm *message = new CustomMessageForm(1, QString(), QString(), chart);

    Window()
    {
        // Made checkable so that click() toggles isChecked, which the tests compare against the
        // chart.
        for (QToolButton *button : { simpleView, onlyCenters, balanced })
            button->setCheckable(true);
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *widget :
             std::initializer_list<QWidget *> { header, description, simpleView, onlyCenters,
                                                balanced, dynamic, music, chart, card })
            layout->addWidget(widget);
        // Starts hidden so the tests can tell whether the tab showed it.
        message->hide();
    }
    // Aggregate initialisation: the order must match the fields of ChakrasTab::Widgets.
    ChakrasTab::Widgets widgets()
    {
        return { &window,  action,  header, description, simpleView, onlyCenters,
                 balanced, dynamic, music,  chart,       card,       message };
    }
    // Joins the texts of all labels in the card with '|', so contains() finds the title whichever
    // label holds it.
    QString cardTitle() const
    {
        QStringList texts;
        for (const QLabel *label : card->findChildren<QLabel *>())
            texts.append(label->text());
        return texts.join(QLatin1Char('|'));
    }
    // Reads the panel's bottom label by object name; the music test expects the build progress
    // there, such as "42%".
    QString panelBottom() const
    {
        return message->findChild<QLabel *>(QStringLiteral("BottomTextLabel"))->text();
    }
};

// A shown results window whose chakras tab shows an experiment file of the fixtures.
struct ShownTab
{
    // Members are destroyed in reverse order, so tab, which holds the widgets and a pointer to
    // data, goes first.
    DataFile data;
    Window w;
    std::unique_ptr<ChakrasTab> tab;

    // Returns false without showing or creating anything if the fixture does not load, so callers
    // wrap it in QVERIFY.
    bool load(const QString &name)
    {
        if (!data.load(fixture(name)))
            return false;
        w.window.show();
        tab = std::make_unique<ChakrasTab>(w.widgets(), true);
        tab->setDataFile(&data);
        return true;
    }
};

// Counts how often a widget was shown.
class ShowCounter : public QObject
{
public:
    int shown = 0;
    // Returns false so the event still reaches the widget.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

} // namespace

class tst_ChakrasTab : public QObject
{
    Q_OBJECT

private:
    // A fresh temporary directory for each test; resetting it in cleanup removes every file
    // written there.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Every .rcc file passed to registration, so cleanup can unregister it.
    QStringList m_resources;

    // Registers the chakra samples 1..count as resources under ":/music/".
    bool registerSamples(int count)
    {
        // Each count gets its own folder, such as samples7, so two registrations in one test don't
        // overwrite each other.
        const QString folder = m_dir->filePath(QStringLiteral("samples%1").arg(count));
        QDir().mkpath(folder + QStringLiteral("/music"));
        QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("music/chakra_sample%1.wav").arg(i);
            QFile file(folder + QLatin1Char('/') + name);
            // Each sample holds only the four bytes "RIFF"; the fake maker never reads them, and
            // the tests only rely on the files existing under their resource paths.
            if (!file.open(QIODevice::WriteOnly) || file.write("RIFF") != 4)
                return false;
            // The name is relative to the qrc file, so with prefix "/" a sample becomes
            // ":/music/chakra_sampleN.wav".
            qrc += QStringLiteral("<file>%1</file>").arg(name);
        }
        qrc += QStringLiteral("</qresource></RCC>");
        QFile list(folder + QStringLiteral("/samples.qrc"));
        if (!list.open(QIODevice::WriteOnly) || list.write(qrc.toUtf8()) < 0)
            return false;
        list.close();
        const QString rcc = folder + QStringLiteral("/samples.rcc");
        // Runs the rcc tool, whose path is a compile-time macro, to produce a binary resource; a
        // nonzero exit code makes the helper return false.
        if (QProcess::execute(
                QStringLiteral(QT_RCC_PATH),
                { QStringLiteral("-binary"), list.fileName(), QStringLiteral("-o"), rcc })
            != 0)
            return false;
        // Appended before registering, so cleanup also reaches a file whose registration returned
        // false.
        m_resources.append(rcc);
        return QResource::registerResource(rcc);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Points the application directory at the temporary directory, so the config file and the
        // "logs" folder land there.
        setAppDirPathOverride(m_dir->path());
        AppConfig::instance()->load(m_dir->filePath(QStringLiteral("config.ini")));
        DebugLogger::instance()->setLogFolder(QStringLiteral("logs"));
        // From here on, every maker the tab asks the factory for is a FakeMusicMaker with the
        // requested parent.
        ChakraMusicMaker::setFactory([](QObject *parent) { return new FakeMusicMaker(parent); });
        FakeMusicMaker::calls().clear();
        FakeMusicMaker::during() = nullptr;
        FakeMusicMaker::depth = 0;
        FakeMusicMaker::maxDepth = 0;
    }
    void cleanup()
    {
        for (const QString &rcc : qAsConst(m_resources))
            QResource::unregisterResource(rcc);
        m_resources.clear();
        // An empty function takes the fake out of the factory again.
        ChakraMusicMaker::setFactory({});
        DebugLogger::instance()->setLogFolder(QString());
        AppConfig::destroyInstance();
        setAppDirPathOverride(QString());
        m_dir.reset();
    }

    // The suffix is set before the switch and has to survive both renames; a second click brings
    // the action, tooltip, header and card back to "Chakras".
    void centresSwitchRenamesTheTab()
    {
        Window w;
        ChakrasTab tab(w.widgets(), true);
        tab.setHeaderSuffix(QStringLiteral("(alignment 80%)"));
        QCOMPARE(w.header->text(), QStringLiteral("Chakras (alignment 80%)"));
        w.onlyCenters->click();
        QVERIFY(w.chart->onlyCenters());
        QCOMPARE(w.action->text(), QStringLiteral("Nervous centers"));
        QCOMPARE(w.action->toolTip(), QStringLiteral("Nervous centers"));
        QCOMPARE(w.header->text(), QStringLiteral("Nervous centers (alignment 80%)"));
        QVERIFY(w.cardTitle().contains(QStringLiteral("Nervous centers")));
        w.onlyCenters->click();
        QCOMPARE(w.action->text(), QStringLiteral("Chakras"));
        QCOMPARE(w.action->toolTip(), QStringLiteral("Chakras"));
        QCOMPARE(w.header->text(), QStringLiteral("Chakras (alignment 80%)"));
        QVERIFY(w.cardTitle().contains(QStringLiteral("Chakras")));
        QVERIFY(!w.cardTitle().contains(QStringLiteral("Nervous centers")));
    }

    // The two rows hold opposite settings, and the second half of the test flips both keys in each
    // row.
    void colouredViewMirrorsSimpleView_data()
    {
        QTest::addColumn<bool>("simpleView");
        QTest::addColumn<bool>("centers");
        QTest::newRow("simple") << true << false;
        QTest::newRow("coloured, centres") << false << true;
    }
    void colouredViewMirrorsSimpleView()
    {
        QFETCH(bool, simpleView);
        QFETCH(bool, centers);
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/simpleview"), simpleView);
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), centers);
        Window w;
        ChakrasTab tab(w.widgets(), true);
        QCOMPARE(w.chart->simpleView(), simpleView);
        // The button is checked when the chart is coloured, the inverse of the simpleview key:
        // simpleview true gives an unchecked button.
        QCOMPARE(w.simpleView->isChecked(), !simpleView);
        QCOMPARE(w.onlyCenters->isChecked(), centers);
        QCOMPARE(w.action->text(),
                 centers ? QStringLiteral("Nervous centers") : QStringLiteral("Chakras"));

        // The settings dialog changed them; applying them again follows.
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/simpleview"), !simpleView);
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), !centers);
        // Reads both keys from the config again and pushes them to the chart and the buttons.
        tab.applyChakraSettings();
        QCOMPARE(w.chart->simpleView(), !simpleView);
        QCOMPARE(w.simpleView->isChecked(), simpleView);
        QCOMPARE(w.onlyCenters->isChecked(), !centers);

        // A click switches the chart to the opposite of the button's state.
        w.simpleView->click();
        // After a click the same inverse relation holds: the chart is simple exactly when the
        // button is unchecked.
        QCOMPARE(w.chart->simpleView(), w.simpleView->isChecked() == false);
    }

    void hoverDescribesAndLeavingRestoresPlaceholder()
    {
        ShownTab shown;
        QVERIFY(shown.load(QStringLiteral("ann.lvd")));
        DataFile &data = shown.data;
        Window &w = shown.w;
        const QString hint = QStringLiteral("Hover over to see description");
        // Before any hover, the description shows the placeholder.
        QCOMPARE(w.description->toPlainText(), hint);
        // Emits the chart's hover signal directly for chakra index 2; the tab fills the
        // description from the file's chakra params.
        emit w.chart->mouseOverChakra(w.chart, 2);
        const QString expected = data.chakraParams(false)->smallDescription(2, false);
        QVERIFY(!expected.isEmpty());
        // The short description is HTML, so it is rendered through a second QTextEdit and compared
        // as plain text.
        QTextEdit reference;
        reference.setHtml(expected);
        QCOMPARE(w.description->toPlainText(), reference.toPlainText());
        // A null widget and index -1 mean the pointer left the chart, which brings the placeholder
        // back.
        emit w.chart->mouseOverChakra(nullptr, -1);
        QCOMPARE(w.description->toPlainText(), hint);
    }

    void cancelledSaveShowsNoPanel()
    {
        // All seven samples are registered, so a missing sample is not why nothing gets built.
        QVERIFY(registerSamples(7));
        ShownTab shown;
        QVERIFY(shown.load(QStringLiteral("ann.lvd")));
        DataFile &data = shown.data;
        Window &w = shown.w;
        ShowCounter counter;
        w.message->installEventFilter(&counter);
        // No nextFileName is given here; the test expects one save dialog, no build and no panel.
        FakeDialogChooser chooser;
        w.music->click();
        QCOMPARE(chooser.captions, QStringList { QStringLiteral("Save music") });
        QCOMPARE(chooser.filters, QStringList { QStringLiteral("MP3 files (*.mp3)") });
        // The dialog starts at the file's default name for "mp3" with the "(music)" suffix.
        QVERIFY(chooser.startPaths.first().endsWith(
            data.defaultSaveFileName(QStringLiteral("mp3"), QStringLiteral("(music)"))));
        QCOMPARE(counter.shown, 0);
        QVERIFY(FakeMusicMaker::calls().isEmpty());
    }

    void musicTracksAndConstants()
    {
        QVERIFY(registerSamples(7));
        ShownTab shown;
        QVERIFY(shown.load(QStringLiteral("ann.lvd")));
        DataFile &data = shown.data;
        Window &w = shown.w;
        FakeDialogChooser chooser;
        const QString target = m_dir->filePath(QStringLiteral("music.mp3"));
        chooser.nextFileName = target;
        QStringList shownWhileBuilding;
        // Runs inside writeToFile, i.e. while the tab is building the music.
        FakeMusicMaker::during() = [&](FakeMusicMaker *maker) {
            // A click arriving while the music is built must not start a second build.
            chooser.nextFileName.clear();
            // Queued, so the click arrives only when an event loop runs after the build. Clearing
            // nextFileName first means a dialog opened by that click gets no file.
            QMetaObject::invokeMethod(w.music, "click", Qt::QueuedConnection);
            maker->report(42);
            shownWhileBuilding << w.panelBottom()
                               << (w.message->isVisible() ? QStringLiteral("shown")
                                                          : QStringLiteral("hidden"));
            // The tab keeps an override cursor for the whole build.
            QVERIFY(QApplication::overrideCursor());
        };
        w.music->click();

        QCOMPARE(FakeMusicMaker::calls().size(), 1);
        const FakeMusicMaker::Call &call = FakeMusicMaker::calls().first();
        // One track per chakra. Track i starts at 10*i, so track 3 starts at 30, plays sample i+1,
        // and takes its level and shift from that chakra's value and asymmetry.
        QCOMPARE(int(call.tracks.size()), 7);
        for (int i = 0; i < 7; ++i) {
            const ChakraParam *chakra = data.chakraParams(false)->chakras().at(i);
            QCOMPARE(call.tracks.at(size_t(i)).delay, float(10 * i));
            QCOMPARE(call.tracks.at(size_t(i)).samplePath,
                     QStringLiteral(":/music/chakra_sample%1.wav").arg(i + 1));
            QCOMPARE(call.tracks.at(size_t(i)).level, chakra->value());
            QCOMPARE(call.tracks.at(size_t(i)).shift, chakra->asymmetry());
        }
        // The build constants are checked as exact values.
        QCOMPARE(call.pitchScale, 5.0);
        QCOMPARE(call.levelScale, 0.1);
        QCOMPARE(call.firstSection, 240.0f);
        QCOMPARE(call.secondSection, 360.0f);
        QCOMPARE(call.fileName, target);
        QVERIFY(call.mp3);
        // Progress 42 reached the visible panel as "42%" during the build.
        QCOMPARE(shownWhileBuilding,
                 (QStringList { QStringLiteral("42%"), QStringLiteral("shown") }));

        // After the build: the builder is gone, the panel hidden, the cursor back.
        QVERIFY(FakeMusicMaker::last.isNull());
        QVERIFY(w.message->isHidden());
        QVERIFY(!QApplication::overrideCursor());
        // Delivers the queued click; still one call and a maximum depth of 1, so it started no
        // second build.
        QCoreApplication::processEvents();
        QCOMPARE(FakeMusicMaker::maxDepth, 1);
        QCOMPARE(FakeMusicMaker::calls().size(), 1);
    }

    void missingSampleWritesNothing()
    {
        // The program's own samples are built in: take them out so that only three are found.
        Q_CLEANUP_RESOURCE(lumivex_music);
        const auto restore = qScopeGuard([] { Q_INIT_RESOURCE(lumivex_music); });
        QVERIFY(!QFile::exists(QStringLiteral(":/music/chakra_sample4.wav")));
        QVERIFY(registerSamples(3));
        ShownTab shown;
        QVERIFY(shown.load(QStringLiteral("ann.lvd")));
        Window &w = shown.w;
        FakeDialogChooser chooser;
        chooser.nextFileName = m_dir->filePath(QStringLiteral("music.mp3"));
        w.music->click();
        QVERIFY(FakeMusicMaker::calls().isEmpty());
        QVERIFY(w.message->isHidden());
        QVERIFY(!QApplication::overrideCursor());
        // The chosen target file was never created.
        QVERIFY(!QFile::exists(chooser.nextFileName));
        // The tab logs the first sample it cannot find, which is the fourth one.
        QVERIFY(DebugLogger::instance()->lastLogLines(3).contains(
            QStringLiteral("Music file does not exist: \":/music/chakra_sample4.wav\"")));
    }

    // This fixture has no chakra results, so clicking music opens no dialog and builds nothing.
    void noChakraResultAsksForNothing()
    {
        ShownTab shown;
        QVERIFY(shown.load(QStringLiteral("nochakras.lvd")));
        Window &w = shown.w;
        FakeDialogChooser chooser;
        chooser.nextFileName = m_dir->filePath(QStringLiteral("music.mp3"));
        w.music->click();
        QVERIFY(chooser.captions.isEmpty());
        QVERIFY(FakeMusicMaker::calls().isEmpty());
    }

    // End to end: the person's card has three full scans on the local service; "Dynamic" opens
    // their chakra asymmetries on their dates.
    void dynamicShowsTheCardsScans()
    {
        // A local series service; the test fails early if it could not start.
        SeriesService service;
        QVERIFY(service.isValid());
        const qint64 start = QDateTime(QDate(2024, 4, 2), QTime(8, 15)).toSecsSinceEpoch();
        // Three scans, 0, 3 and 7 days after the first; addScan returns the ids 1, 2 and 3 in
        // order.
        const qint64 times[] = { start, start + 3 * 86400, start + 7 * 86400 };
        for (int i = 0; i < 3; ++i)
            QCOMPARE(service.addScan(2, times[i], QStringLiteral("scan %1").arg(i)), i + 1);
        ShownTab shown;
        QVERIFY(shown.load(QStringLiteral("ann.lvd")));
        // The card is set after loading so that the dynamic window asks the service for this card.
        shown.data.setCardId(SeriesService::demoCard);
        Window &w = shown.w;
        w.onlyCenters->click();

        w.dynamic->click();
        QPointer<ChakrasDynamicWindow> window;
        // The dynamic window opens as a top-level widget; the loop keeps the last match.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dynamics = qobject_cast<ChakrasDynamicWindow *>(widget))
                window = dynamics;
        }
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // Waits for the model to finish loading, up to calculationWait.
        QTRY_VERIFY_WITH_TIMEOUT(!window->model()->loading(), calculationWait);
        QCOMPARE(window->model()->cardId(), SeriesService::demoCard);
        // The axis lists the newest scan first: row 0 is times[2], whose id is 3.
        QCOMPARE(window->dateAxis(0)->labels().mid(0, 3),
                 (QStringList { timestampText(times[2]), timestampText(times[1]),
                                timestampText(times[0]) }));
        for (int row = 0; row < 3; ++row) {
            // Row 0 maps to id 3 and row 2 to id 1, following the newest-first order.
            const int id = 3 - row;
            for (int chakra = 0; chakra < 7; ++chakra) {
                const QString path = QStringLiteral("//*/chakras/common/Asymmetry%1").arg(chakra);
                // Reads the raw asymmetry the service stores for this scan and chakra; the window
                // must show it as converted by pointOf.
                const double served = service.valuesOf(id, { path }).value(path).toDouble();
                QCOMPARE(window->series(chakra)->values().at(row).value,
                         ChakrasDynamicWindow::pointOf(served).value);
            }
        }
        window->close();
        // Closing deletes the window, which sets the QPointer to null.
        QTRY_VERIFY(window.isNull());
    }
};

// QTEST_MAIN provides main and the application object; the moc include is required because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_ChakrasTab)
#include "tst_chakrastab.moc"
