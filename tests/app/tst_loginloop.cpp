/*
 * Runs the program's login loop end to end against a local web service and a fake password store.
 * Timers stand in for the user: whenShown polls the top-level widgets and answers each window as
 * the loop under test waits in its own event loops. main builds one SingleInstance, and every test
 * uses it. init takes it over and makes a fresh engine fixture aimed at the service, and cleanup
 * drops the pending watchers before the fixture. The cases cover rejected, failed and successful
 * logins, low disk space, missing libraries or windows module, logging out, later starts and the
 * message passed between starts.
 */
#include "enginefixture.h"
#include "../web/fakepasswordstore.h"
#include "../web/localservice.h"
#include "../widgets/fakedialogchooser.h"

#include "app/programstart.h"
#include "app/singleinstance.h"
#include "app/windowsmodule.h"
#include "compare/compare.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "core/appconfig.h"
#include "core/textutils.h"
#include "mainwindow/mainwindow.h"
#include "reports/ffmpeglibrary.h"
#include "reports/videoencoder.h"
#include "lists/exptypesmodel.h"
#include "web/loginmanager.h"
#include "web/ui/logindialog.h"
#include "web/userdata.h"

#include <QtTest>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QLockFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Owns the watchers of the running test; deleted after each test, so none acts on the next.
QPointer<QObject> g_watchers;

// Runs action on the first visible top-level widget of type T, as soon as one shows up while
// the code under test waits in its event loops.
template<typename T>
int countTopLevel()
{
    // Counts top-level widgets of type T, visible or hidden; cleanup uses it to find windows that
    // the loop left alive.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    return int(std::count_if(widgets.cbegin(), widgets.cend(),
                             [](QWidget *widget) { return qobject_cast<T *>(widget); }));
}

template<typename T>
void whenShown(std::function<void(T *)> action)
{
    // Parented to g_watchers, so a watcher whose widget never shows up is deleted at cleanup
    // instead of firing in the next test.
    auto *timer = new QTimer(g_watchers);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *target = qobject_cast<T *>(widget); target && target->isVisible()) {
                // The timer stops before action runs, because action may enter a nested event loop
                // in which the timer would fire again; deleteLater waits until the lambda has
                // returned.
                timer->deleteLater();
                timer->stop();
                action(target);
                return;
            }
        }
    });
    timer->start(20);
}

// Types the local service's demo account and presses Login.
void logIn(LoginDialog *dialog, const QString &password = QStringLiteral("demo"))
{
    dialog->findChild<QComboBox *>(QStringLiteral("LoginCombo"))->setEditText(QStringLiteral("demo"));
    auto *passwordEdit = dialog->findChild<QLineEdit *>(QStringLiteral("PasswordEdit"));
    passwordEdit->setText(password);
    // setText does not emit textEdited, so the signal is sent by hand for code that listens only
    // to user edits.
    emit passwordEdit->textEdited(password);
    dialog->findChild<QPushButton *>(QStringLiteral("LoginButton"))->click();
}

// The windows are not linked in but looked for as the module file in folder, which lacks it.
void withoutWindowsModule(const QString &folder)
{
    WindowsModule::install(nullptr);
    WindowsModule::setModuleFolder(folder);
}

void answer(QMessageBox *box, QMessageBox::StandardButton button)
{
    box->button(button)->click();
}

// Catches every main window while it is being built, before the loop hands it the start
// message, and reports the data files it is asked to open.
// One full scan of the compare list, as an experiment list hands it over.
static void addCompareEntry(int id)
{
    QSharedPointer<ExpItem> experiment(new ExpItem);
    experiment->setId(id);
    experiment->setExptype(ExperimentTypes::FULL_SCAN);
    Compare::instance()->addExperiment(QSharedPointer<CardItem>(new CardItem), experiment);
}

class MainWindowWatch : public QObject
{
public:
    // Filters the events of every object in the application, so it sees the ChildAdded events a
    // main window gets while its constructor adds children.
    MainWindowWatch() { qApp->installEventFilter(this); }
    QStringList requestedFiles;
    int windows = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            auto *window = qobject_cast<MainWindow *>(watched);
            // A window gets many ChildAdded events; m_seen counts and connects each window once,
            // and its QPointers turn null instead of dangling when a window is deleted.
            if (window && !m_seen.contains(window)) {
                m_seen.append(window);
                ++windows;
                connect(window, &MainWindow::experimentFileRequested, this,
                        [this](const QString &file) { requestedFiles.append(file); });
            }
        }
        // Returning false passes every event on unchanged.
        return false;
    }

private:
    QList<QPointer<MainWindow>> m_seen;
};

} // namespace

// Each test runs the whole login loop once; the SingleInstance stays for the whole run, while the
// fixture and the watchers are rebuilt for each test.
class tst_LoginLoop : public QObject
{
    Q_OBJECT

public:
    // The instance and its id come from main, which builds the instance before QtTest runs.
    tst_LoginLoop(SingleInstance &instance, const QString &id)
        : m_instance(instance)
        , m_id(id)
    { }

private:
    SingleInstance &m_instance;
    const QString m_id;
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<LocalService> m_service;
    // One store serves every test; it is installed for the whole case and removed at its end.
    std::shared_ptr<FakePasswordStore> m_store = std::make_shared<FakePasswordStore>();

private slots:
    void initTestCase()
    {
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
        LoginManager::setPasswordStore(m_store);
    }
    // Removes the store and requires the local service to stop cleanly.
    void cleanupTestCase()
    {
        LoginManager::setPasswordStore(nullptr);
        QVERIFY(m_service->stop());
    }

    void init()
    {
        // Each test is a run of the program, which ends by giving up the single instance.
        QVERIFY(m_instance.takeOver());
        // New for each test; cleanup deletes it together with every watcher still pending.
        g_watchers = new QObject;
        m_fixture = std::make_unique<EngineFixture>();
        QVERIFY(m_fixture->isValid());
        // Points the engine at the local service by its URL without a path, with the service's
        // test key as the cipher key.
        m_fixture->setSetting(QStringLiteral("web/server"), m_service->url().toString(QUrl::RemovePath));
        m_fixture->setSetting(QStringLiteral("web/cipherKey"), LocalService::testKey());
    }

    void cleanup()
    {
        // The watchers go first, so none fires while the fixture is torn down or during the next
        // test.
        delete g_watchers;
        m_fixture.reset();
        // The loop leaves no window of its own behind.
        QCOMPARE(countTopLevel<LoginDialog>(), 0);
        QCOMPARE(countTopLevel<MainWindow>(), 0);
    }

    void rejectedLoginEndsWithZero()
    {
        whenShown<LoginDialog>([](LoginDialog *dialog) { dialog->reject(); });
        QCOMPARE(ProgramStart::runLoginLoop(m_instance, QString()), 0);
        // The engine's shutdown ran.
        QCOMPARE(m_fixture->logMessages().last(), QStringLiteral("Exit from Lumivex!"));
    }

    // An ending run takes no more starts: a start made while it shuts down finds the lock free
    // and becomes the running program, instead of handing over to one that is going away.
    void endingRunGivesUpTheSingleInstance()
    {
        QVERIFY(m_instance.isPrimary());
        bool lockedWhileShown = false;
        whenShown<LoginDialog>([&](LoginDialog *dialog) {
            // Checked while the dialog shows: the running loop holds the lock for this id, so a
            // second lock that does not wait fails.
            QLockFile lock(SingleInstance::lockFilePath(m_id));
            lockedWhileShown = !lock.tryLock(0);
            dialog->reject();
        });
        QCOMPARE(ProgramStart::runLoginLoop(m_instance, QString()), 0);
        QVERIFY(lockedWhileShown);
        QVERIFY(!m_instance.isPrimary());
        QLockFile lock(SingleInstance::lockFilePath(m_id));
        QVERIFY(lock.tryLock(0));
    }

    // Without the capture video libraries the program still reaches its login window, has not
    // loaded them (nor the chakra music's) by then, and the video writer names the one it lacks.
    void startsWithoutTheVideoLibraries()
    {
        const QString missing = QStringLiteral("libavformat-missing.so.59");
        QStringList files = FfmpegLibrary::libraryFiles();
        // The last library file is replaced by a name that cannot be found, so the video writer's
        // error must name it.
        files.last() = missing;
        FfmpegLibrary::setLibraryFiles(files);
        QByteArray maps;
        QString videoError;
        bool started = true;
        whenShown<LoginDialog>([&](LoginDialog *dialog) {
            // /proc/self/maps lists the files mapped into this process, so any loaded library
            // would appear in it by name.
            maps = readFileBytes(QStringLiteral("/proc/self/maps"));
            VideoEncoder encoder;
            started = encoder.start(m_fixture->path() + QStringLiteral("/video.wmv"), 1, 5, 64, 48);
            videoError = encoder.errorString();
            dialog->reject();
        });
        const int result = ProgramStart::runLoginLoop(m_instance, QString());
        // The list is restored before any check, so a failing comparison cannot leave the missing
        // file to the next test.
        FfmpegLibrary::setLibraryFiles({});
        QCOMPARE(result, 0);
        QVERIFY(!maps.isEmpty());
        for (const char *library : { "libavformat", "libavcodec", "libswscale", "libavutil",
                                     "libmp3lame", "libSoundTouch" })
            QVERIFY2(!maps.contains(library), library);
        QVERIFY(!started);
        QVERIFY2(videoError.contains(missing), qPrintable(videoError));
    }

    // A wrong password makes the login manager report its error through endlogin while the dialog
    // is still open; the test then rejects the dialog from that handler.
    void failedLoginKeepsTheDialog()
    {
        QString error;
        whenShown<LoginDialog>([&error](LoginDialog *dialog) {
            connect(dialog->loginManager(), &LoginManager::endlogin, dialog,
                    [dialog, &error](const QString &text) {
                        error = text;
                        // The reject is queued, so the login manager's signal finishes before the
                        // dialog closes.
                        QTimer::singleShot(0, dialog, &QDialog::reject);
                    });
            logIn(dialog, QStringLiteral("wrong"));
        });
        QCOMPARE(ProgramStart::runLoginLoop(m_instance, QString()), 0);
        QCOMPARE(error, QStringLiteral("Incorrect password, please try again."));
    }

    void lowDiskSpace_data()
    {
        QTest::addColumn<qint64>("available");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("exitCode");
        // One byte below 104857600 warns and exactly that amount does not; Abort ends with -1 and
        // never shows the login, while Ignore goes on to it.
        QTest::newRow("abort") << qint64(104857599) << true << int(QMessageBox::Abort) << -1;
        QTest::newRow("ignore") << qint64(104857599) << true << int(QMessageBox::Ignore) << 0;
        QTest::newRow("enough") << qint64(104857600) << false << 0 << 0;
    }

    void lowDiskSpace()
    {
        QFETCH(qint64, available);
        QFETCH(bool, warned);
        QFETCH(int, button);
        QFETCH(int, exitCode);

        // The second value is the disk's total, which the warning quotes in parentheses.
        m_fixture->setDiskSpace(available, qint64(2000000000));
        bool boxShown = false;
        QString boxText;
        bool loginShown = false;
        // Both watchers are set at once; the login dialog appears only after Ignore, or when there
        // is enough space.
        whenShown<QMessageBox>([&](QMessageBox *box) {
            boxShown = true;
            boxText = box->windowTitle() + QLatin1Char('\n') + box->text();
            QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()),
                     box->button(QMessageBox::Abort));
            answer(box, QMessageBox::StandardButton(button));
        });
        whenShown<LoginDialog>([&loginShown](LoginDialog *dialog) {
            loginShown = true;
            dialog->reject();
        });
        const int result = ProgramStart::runLoginLoop(m_instance, QString());
        QCOMPARE(result, exitCode);
        QCOMPARE(boxShown, warned);
        QCOMPARE(loginShown, exitCode == 0);
        if (warned) {
            QVERIFY2(
                boxText.startsWith(QLatin1String("Not enough free disk space\nLumivex requires "
                                                 "additional free space.")),
                qPrintable(boxText));
            QVERIFY2(
                boxText.endsWith(QLatin1Char('(') + formatByteSize(2000000000) + QLatin1Char(')')),
                qPrintable(boxText));
        }
        // Abort leaves without the engine's shutdown: no farewell in the log, but the reason.
        const QStringList messages = m_fixture->logMessages();
        QCOMPARE(messages.contains(QStringLiteral("Exit from Lumivex!")), exitCode == 0);
        const QString reason = QStringLiteral("Lumivex ends: not enough free disk space (%1 free "
                                              "of %2), and the user chose Abort")
                                   .arg(formatByteSize(available), formatByteSize(2000000000));
        QCOMPARE(messages.contains(reason), exitCode == -1);
    }

    // Logs in with the demo account and ends the run from the main window with exit code 5.
    void mainWindowExitCodeIsReturned()
    {
        // Types built before the login, from an account that could scan nothing.
        UserData::instance()->readFunctions(QJsonObject());
        // Reading an empty function list leaves no experiment types before the login.
        QCOMPARE(ExpTypesModel::instance()->rowCount(), 0);
        int typesAfterLogin = -1;
        whenShown<LoginDialog>([](LoginDialog *dialog) { logIn(dialog); });
        whenShown<MainWindow>([&typesAfterLogin](MainWindow *) {
            typesAfterLogin = ExpTypesModel::instance()->rowCount();
            // The code passed to exit comes back out of runLoginLoop.
            QCoreApplication::exit(5);
        });
        QCOMPARE(ProgramStart::runLoginLoop(m_instance, QString()), 5);
        QCOMPARE(m_fixture->logMessages().last(), QStringLiteral("Exit from Lumivex!"));
        // The demo account may take every kind of scan.
        QCOMPARE(typesAfterLogin, 4);
    }

    // The windows after the login come from the windows module beside the program: without it
    // the login still works, then the program says which file it lacks and ends with 1.
    void missingWindowsModuleEndsWithItsReason()
    {
        QTemporaryDir emptyFolder;
        QVERIFY(emptyFolder.isValid());
        withoutWindowsModule(emptyFolder.path());
        // The chooser collects the warnings the program gives; exactly one is expected, and it
        // names the module and the folder searched.
        FakeDialogChooser chooser;
        whenShown<LoginDialog>([](LoginDialog *dialog) { logIn(dialog); });
        QCOMPARE(ProgramStart::runLoginLoop(m_instance, QString()), 1);
        QCOMPARE(chooser.warnings.size(), 1);
        const QString warning = chooser.warnings.first();
        QVERIFY2(warning.contains(QLatin1String("LumivexWindows"))
                     && warning.contains(emptyFolder.path()),
                 qPrintable(warning));
        const QStringList messages = m_fixture->logMessages();
        QVERIFY(messages.contains(warning));
        QVERIFY(messages.contains(QStringLiteral("Lumivex ends: its main window cannot open")));
        QVERIFY(!messages.contains(QStringLiteral("Main window opened for demo")));
        // An ending with 1 also gives up the single instance.
        QVERIFY(!m_instance.isPrimary());
    }

    // The login window's own windows come from the module too: without it, Work offline says why
    // and opens nothing, and the login window stays.
    void missingWindowsModuleKeepsTheLoginWindow()
    {
        QTemporaryDir emptyFolder;
        QVERIFY(emptyFolder.isValid());
        withoutWindowsModule(emptyFolder.path());
        FakeDialogChooser chooser;
        ProgramStart::installLoginWindowFactories();
        bool stayed = false;
        whenShown<LoginDialog>([&stayed](LoginDialog *dialog) {
            dialog->findChild<QComboBox *>(QStringLiteral("LoginCombo"))
                ->setEditText(QStringLiteral("offline user"));
            dialog->findChild<QAbstractButton *>(QStringLiteral("WorkOfflineButton"))->click();
            // Read right after the click: without the module, the dialog must still be visible.
            stayed = dialog->isVisible();
            dialog->reject();
        });
        QCOMPARE(ProgramStart::runLoginLoop(m_instance, QString()), 0);
        QVERIFY(stayed);
        QCOMPARE(chooser.warnings.size(), 1);
        QVERIFY2(chooser.warnings.first().contains(QLatin1String("LumivexWindows")),
                 qPrintable(chooser.warnings.first()));
    }

    // The loop starts with a data file, so each main window built after a login is asked to open
    // it.
    void logOutOpensTheLoginAgain()
    {
        const QString dataFile = m_fixture->path() + QStringLiteral("/experiment 1.lvd");
        MainWindowWatch watch;
        int logins = 0;
        QPointer<LoginDialog> firstDialog;
        bool compareEmptied = false;
        bool rememberOff = false;
        bool rememberedBefore = false;
        bool firstDialogGone = false;

        // Kept in a std::function, so the first login can register the same handler again for the
        // second dialog.
        std::function<void(LoginDialog *)> onLogin = [&](LoginDialog *dialog) {
            ++logins;
            if (logins == 1) {
                firstDialog = dialog;
                // This entry, added before the first login, must be gone by the time the second
                // dialog appears.
                addCompareEntry(7);
                QCOMPARE(Compare::instance()->count(), 1);
                // Remember is ticked before the first login, so the config flag and the stored
                // password can be seen set in the main window and cleared after the log out.
                dialog->findChild<QCheckBox *>(QStringLiteral("RememberCheckBox"))->setChecked(true);
                logIn(dialog);
                whenShown<MainWindow>([&](MainWindow *window) {
                    rememberedBefore = AppConfig::instance()->boolValue(QStringLiteral("defl/rm"))
                        && m_store->passwords.value(QStringLiteral("demo")) == QLatin1String("demo");
                    // The first dialog is still visible until its login ends: look for the
                    // next one only now.
                    whenShown<LoginDialog>(onLogin);
                    window->findChild<QAction *>(QStringLiteral("actionLog_out"))->trigger();
                });
            } else if (logins == 2) {
                firstDialogGone = firstDialog.isNull();
                compareEmptied = Compare::instance()->count() == 0;
                // contains keeps a missing key from passing as false, and the default of true lets
                // only a stored false pass.
                rememberOff = AppConfig::instance()->contains(QStringLiteral("defl/rm"))
                    && !AppConfig::instance()->boolValue(QStringLiteral("defl/rm"), true)
                    && m_store->passwords.isEmpty();
                logIn(dialog);
                // Closing the second main window ends the loop with 0.
                whenShown<MainWindow>([](MainWindow *window) { window->close(); });
            }
        };
        whenShown<LoginDialog>(onLogin);

        QCOMPARE(ProgramStart::runLoginLoop(m_instance, dataFile), 0);
        QCOMPARE(logins, 2);
        QVERIFY(firstDialogGone);
        QVERIFY(compareEmptied);
        QVERIFY(rememberedBefore);
        QVERIFY(rememberOff);
        QCOMPARE(watch.windows, 2);
        // The data file of the command line opened after each login.
        QCOMPARE(watch.requestedFiles, QStringList({ dataFile, dataFile }));
    }

    void laterStartsReachTheMainWindow()
    {
        QStringList requested;
        int raised = 0;
        whenShown<LoginDialog>([&](LoginDialog *dialog) {
            // Before the login only the window is raised.
            dialog->showMinimized();
            emit m_instance.messageReceived(QStringLiteral("/data/ignored.lvd"));
            // raised grows by one at each check where the window is no longer minimized: once here
            // and twice in the main window, 3 in all.
            raised += dialog->windowState().testFlag(Qt::WindowMinimized) ? 0 : 1;
            logIn(dialog);
        });
        whenShown<MainWindow>([&](MainWindow *window) {
            connect(window, &MainWindow::experimentFileRequested,
                    [&](const QString &file) { requested.append(file); });
            window->showMinimized();
            // A file sent with the debug option forms two parts and opens nothing, and an empty
            // message opens nothing either; only b.lvd, sent alone, is requested.
            emit m_instance.messageReceived(QStringLiteral("/data/a.lvd##########-d"));
            emit m_instance.messageReceived(QString());
            raised += window->windowState().testFlag(Qt::WindowMinimized) ? 0 : 1;
            window->showMinimized();
            emit m_instance.messageReceived(QStringLiteral("/data/b.lvd"));
            raised += window->windowState().testFlag(Qt::WindowMinimized) ? 0 : 1;
            // Closed from a queued call, after this handler has returned.
            QTimer::singleShot(0, window, &QWidget::close);
        });
        QCOMPARE(ProgramStart::runLoginLoop(m_instance, QString()), 0);
        QCOMPARE(raised, 3);
        QCOMPARE(requested, QStringList { QStringLiteral("/data/b.lvd") });
    }

    // The arguments are joined with a separator of ten # characters, and no arguments give an
    // empty message.
    void startMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList { "/data/a.lvd" } << "/data/a.lvd";
        QTest::newRow("file and debug")
            << QStringList { "/data/a b.lvd", "-d" } << "/data/a b.lvd##########-d";
    }

    void startMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QCOMPARE(ProgramStart::startMessage(arguments), message);
    }

    void argumentsAreUtf8()
    {
        QByteArray program("Lumivex");
        QByteArray name = QStringLiteral("/data/Müller 日本.lvd").toUtf8();
        // Only the arguments after the program name are returned, decoded from UTF-8.
        char *argv[] = { program.data(), name.data(), nullptr };
        QCOMPARE(ProgramStart::arguments(2, argv),
                 QStringList { QStringLiteral("/data/Müller 日本.lvd") });
    }

    void handleMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("one file") << "/d/a.lvd" << QStringList { "/d/a.lvd" };
        // A file opens only when the message holds exactly one non-empty part, and -d counts as a
        // part, so a file with -d opens nothing; every message, even an empty one, asks once for
        // the window to be shown.
        QTest::newRow("file and debug") << "/d/a.lvd##########-d" << QStringList();
        QTest::newRow("debug only") << "-d" << QStringList();
        QTest::newRow("empty parts dropped")
            << "##########/d/a.lvd####################" << QStringList { "/d/a.lvd" };
        QTest::newRow("two files") << "/d/a.lvd##########/d/b.lvd" << QStringList();
    }

    // A bare MainWindow is enough, since handleMessage is judged by the signals it emits.
    void handleMessage()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, opened);
        MainWindow window;
        QSignalSpy requested(&window, &MainWindow::experimentFileRequested);
        QSignalSpy shown(&window, &MainWindow::needToShow);
        window.handleMessage(message);
        QStringList files;
        for (const QList<QVariant> &arguments : requested)
            files.append(arguments.first().toString());
        QCOMPARE(files, opened);
        QCOMPARE(shown.count(), 1);
    }
};

int main(int argc, char *argv[])
{
    AppEngine::applyStartupSettings();
    // The engine reads the program's command line: QtTest's own options stay out of it. The id
    // keeps this process apart from a running program and from other tests.
    int appArgc = 1;
    const QString id =
        QStringLiteral("lumivex-login-loop-test-%1").arg(QCoreApplication::applicationPid());
    // With appArgc at 1, the instance sees only the program name from argv.
    SingleInstance instance(id, appArgc, argv);
    tst_LoginLoop test(instance, id);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_loginloop.moc"
