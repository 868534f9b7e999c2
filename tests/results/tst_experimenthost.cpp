// The experiment host with the real result windows, its properties dialog and the window of an
// experiment file opened on its own.

#include "../compare/externaltools.h"
#include "../core/crudini.h"
#include "../lists/offlinefiles.h"
#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"

#include "compare/ui/bawindow.h"
#include "compare/ui/medwindow.h"
#include "compare/ui/monwindow.h"
#include "compare/ui/ofwindow.h"
#include "core/appconfig.h"
#include "data/datafile.h"
#include "energy/energywindow.h"
#include "lists/carditem.h"
#include "lists/ui/propertiesdialog.h"
#include "lists/ui/singleexperimentwindow.h"
#include "lists/ui/viewexpwidget.h"
#include "results/parameterswindow.h"
#include "results/resultwindows.h"
#include "web/userdata.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// Builds a "functions" object that holds an empty "view" entry only when view is true and hands it
// to UserData, so later window choices follow that right. With false, the windowPerKey rows expect
// every typed window to fall back to key -1.
void setViewPermission(bool view)
{
    QJsonObject functions;
    if (view)
        functions.insert(QStringLiteral("view"), QJsonObject {});
    UserData::instance()->readFunctions(QJsonObject { { QStringLiteral("functions"), functions } });
}

// Answers the next modal properties dialog as soon as it runs.
void answerProperties(std::function<void(PropertiesDialog *)> answer)
{
    // A zero timer fires only once the event loop turns, which happens inside the modal dialog's
    // own loop after it starts. If no PropertiesDialog is the active modal widget yet, the lambda
    // schedules itself again and keeps polling. Callers must therefore arm it before the call that
    // opens the dialog, since that call blocks until the dialog closes.
    QTimer::singleShot(0, [answer] {
        if (auto *dialog = qobject_cast<PropertiesDialog *>(QApplication::activeModalWidget()))
            answer(dialog);
        else
            answerProperties(answer);
    });
}

// QDialogButtonBox::button returns null for a button the box does not hold, so asking for Save on
// a read-only dialog yields no button.
QPushButton *boxButton(PropertiesDialog *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->buttonBox->button(which);
}

// Reads the whole file, or returns an empty array when it cannot be opened, so a missing file and
// an empty file compare equal. Tests take this before and after an action to prove no byte was
// written.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest runs each private slot as a test. initTestCase and cleanupTestCase run once around the
// whole run, and init and cleanup run around every test.
class TestExperimentHost : public QObject
{
    Q_OBJECT

private slots:
    // The config is loaded from the temporary folder, so settings written by windows, such as the
    // stored geometry, land there. The result windows are installed once for all tests.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AppConfig::instance()->load(configPath());
        installResultWindows();
    }
    // Undoes initTestCase in reverse order: windows first, then the config instance.
    void cleanupTestCase()
    {
        uninstallResultWindows();
        AppConfig::destroyInstance();
    }
    // A fresh fake chooser for each test keeps its captions, warnings and informations lists empty
    // at the start. The view right is restored because several tests take it away.
    void init()
    {
        m_chooser = std::make_unique<FakeDialogChooser>();
        setViewPermission(true);
    }
    void cleanup() { m_chooser.reset(); }

    // type is what windowForType receives, and key is where the host must file the window. With
    // view, each type with a window class of its own is filed under its own number. Types 0, 3 and
    // -1 still get a plain ExpWindow under their own key. Without view, types 2 and 4 go to key
    // -1.
    void windowPerKey_data()
    {
        QTest::addColumn<bool>("view");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("environment") << true << 1 << 1 << "MonWindow";
        QTest::newRow("full scan") << true << 2 << 2 << "EnergyWindow";
        QTest::newRow("stress test") << true << 4 << 4 << "ParametersWindow";
        QTest::newRow("before/after") << true << 5 << 5 << "BAWindow";
        QTest::newRow("meditation") << true << 6 << 6 << "MedWindow";
        QTest::newRow("one finger") << true << 8 << 8 << "OfWindow";
        QTest::newRow("kestra") << true << 0 << 0 << "ExpWindow";
        QTest::newRow("calibration") << true << 3 << 3 << "ExpWindow";
        QTest::newRow("unknown") << true << -1 << -1 << "ExpWindow";
        QTest::newRow("full scan, no view") << false << 2 << -1 << "ExpWindow";
        QTest::newRow("stress test, no view") << false << 4 << -1 << "ExpWindow";
    }
    // The host makes the window on first request, files it in its map under the expected key and
    // gives it a back pointer to itself.
    void windowPerKey()
    {
        QFETCH(bool, view);
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(QString, windowClass);
        setViewPermission(view);
        ViewExpWidget host;
        ExpWindow *window = host.windowForType(type);
        QVERIFY(window);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), windowClass);
        QCOMPARE(host.windows().keys(), QList<int> { key });
        QCOMPARE(host.windows().value(key), window);
        QCOMPARE(window->host(), &host);
        // Made once, then kept.
        QCOMPARE(host.windowForType(type), window);
        // The second request made no new entry.
        QCOMPARE(host.windows().size(), 1);
    }

    // Each type without a window class gets a separate plain ExpWindow, which the set of three
    // distinct pointers proves. The keys come back ascending (-1, 0, 3), although the windows were
    // made in the order 0, 3, -1.
    void typesWithoutWindowGetBareWindowsOfTheirOwn()
    {
        ViewExpWidget host;
        ExpWindow *kestra = host.windowForType(0);
        ExpWindow *calibration = host.windowForType(3);
        ExpWindow *unknown = host.windowForType(-1);
        QCOMPARE(QSet<ExpWindow *>({ kestra, calibration, unknown }).size(), 3);
        QCOMPARE(host.windows().keys(), QList<int>({ -1, 0, 3 }));

        // Without "view" every type shares the bare window of key -1.
        setViewPermission(false);
        // The -1 window made above is reused for both types, so the map stays at three entries.
        QCOMPARE(host.windowForType(2), unknown);
        QCOMPARE(host.windowForType(4), unknown);
        QCOMPARE(host.windows().size(), 3);
    }

    // A full scan loaded without the view right shows the plain ExpWindow, which has no tool bar.
    // The full view button stays enabled all the same.
    void noViewShowsABarePage()
    {
        setViewPermission(false);
        const QString path = writeFullScan(QStringLiteral("noview.lvd"), QStringLiteral("Ann"));
        ViewExpWidget host;
        QVERIFY(host.loadExperiment(path, QSharedPointer<CardItem>::create(), 5, QString()));
        QCOMPARE(QString::fromLatin1(host.currentWindow()->metaObject()->className()),
                 QStringLiteral("ExpWindow"));
        QVERIFY(!host.currentToolBar());
        QVERIFY(host.fullViewButton()->isEnabled());
    }

    // While a result is shown, loading the path already shown returns true and reads nothing. Only
    // after showStatusText has cleared the current file name does the same path load again, taking
    // the new person, id and comment.
    void shownPathReloadsOnlyAfterAStatusText()
    {
        const QString path = m_dir.filePath(QStringLiteral("again.lvd"));
        QVERIFY(writeCalibration(path, QStringLiteral("Ann")));
        ViewExpWidget host;
        auto card = QSharedPointer<CardItem>::create();
        QVERIFY(host.loadExperiment(path, card, 11, QStringLiteral("first")));
        QCOMPARE(host.dataFile()->userName(), QStringLiteral("Ann"));
        QCOMPARE(host.currentFileName(), path);

        // The same path again: nothing is read, whatever else is passed.
        QVERIFY(writeCalibration(path, QStringLiteral("Bob")));
        QVERIFY(host.loadExperiment(path, card, 12, QStringLiteral("second")));
        QCOMPARE(host.dataFile()->userName(), QStringLiteral("Ann"));
        QCOMPARE(host.dataFile()->expId(), 11);
        QCOMPARE(host.dataFile()->comments(), QStringLiteral("first"));

        // The text is the message, a space, then the progress: "Loading..." and "45%" give
        // "Loading... 45%".
        host.showStatusText(QStringLiteral("45%"), QStringLiteral("Loading..."));
        QCOMPARE(host.statusText(), QStringLiteral("Loading... 45%"));
        QVERIFY(!host.isShowingResult());
        QVERIFY(host.currentFileName().isEmpty());
        QVERIFY(!host.fullViewButton()->isEnabled());

        QVERIFY(host.loadExperiment(path, card, 12, QStringLiteral("second")));
        QCOMPARE(host.dataFile()->userName(), QStringLiteral("Bob"));
        QCOMPARE(host.dataFile()->expId(), 12);
        QCOMPARE(host.dataFile()->comments(), QStringLiteral("second"));
        QVERIFY(host.isShowingResult());
    }

    // On the status page, save returns false. saveAs opens no chooser, because no caption was
    // recorded, so neither the copy nor the source file is touched.
    void saveDoesNothingOnTheStatusPage()
    {
        const QString path = m_dir.filePath(QStringLiteral("status.lvd"));
        QVERIFY(writeCalibration(path, QStringLiteral("Ann")));
        ViewExpWidget host;
        QVERIFY(host.loadExperiment(path, QSharedPointer<CardItem>::create(), 1, QString()));
        host.showStatusText(QString(), QStringLiteral("Loading..."));
        const QByteArray before = fileContent(path);
        QVERIFY(!host.save());
        m_chooser->nextFileName = m_dir.filePath(QStringLiteral("status-copy.lvd"));
        host.saveAs();
        QVERIFY(m_chooser->captions.isEmpty());
        QVERIFY(!QFile::exists(m_chooser->nextFileName));
        QCOMPARE(fileContent(path), before);
    }

    // A failed load has emptied the shared data file: the window that showed the previous
    // experiment goes, and nothing of the emptied data reaches a file.
    void failedLoadShowsTheStatusPage()
    {
        const QString good = m_dir.filePath(QStringLiteral("good.lvd"));
        QVERIFY(writeCalibration(good, QStringLiteral("Ann")));
        const QString broken = m_dir.filePath(QStringLiteral("broken.lvd"));
        // A well-formed document whose root the loader refuses, as the false return from loading
        // it expects.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<other><expinfo/></other>");
        file.close();

        ViewExpWidget host;
        QVERIFY(host.loadExperiment(good, QSharedPointer<CardItem>::create(), 1, QString()));
        const QByteArray goodBefore = fileContent(good);
        const QByteArray brokenBefore = fileContent(broken);
        // The failed load returns false and leaves the result page, so neither save nor export has
        // any data to write.
        QVERIFY(!host.loadExperiment(broken, QSharedPointer<CardItem>::create(), 2, QString()));
        QVERIFY(!host.isShowingResult());
        QVERIFY(host.currentFileName().isEmpty());
        QVERIFY(!host.save());
        // Nothing to export either.
        QVERIFY(!host.exportButton()->isEnabled());
        QCOMPARE(fileContent(good), goodBefore);
        QCOMPARE(fileContent(broken), brokenBefore);
        // The good file loads again.
        QVERIFY(host.loadExperiment(good, QSharedPointer<CardItem>::create(), 1, QString()));
        QVERIFY(host.isShowingResult());
    }

    // The person's name holds &, < and >, and the note holds quotes, so the written XML must
    // escape them. xmllint checks the result, and a fresh DataFile must read the same strings
    // back.
    void saveAsWritesAFileXmllintReads()
    {
        const QString path = m_dir.filePath(QStringLiteral("source.lvd"));
        QVERIFY(writeCalibration(path, QStringLiteral("Ann & <Bob>")));
        ViewExpWidget host;
        QVERIFY(host.loadExperiment(path, QSharedPointer<CardItem>::create(), 3,
                                    QStringLiteral("note \"quoted\"")));
        const QString target = m_dir.filePath(QStringLiteral("saved as.lvd"));
        m_chooser->nextFileName = target;
        // The export action's shortcut must be exactly Ctrl+Shift+E, not merely start with it.
        QVERIFY(host.findChild<QAction *>(QStringLiteral("actionExport"))
                    ->shortcut()
                    .matches(QKeySequence(QStringLiteral("Ctrl+Shift+E")))
                == QKeySequence::ExactMatch);
        // Reached by its button as well as by its key.
        QVERIFY(host.exportButton()->isEnabled());
        QTest::mouseClick(host.exportButton(), Qt::LeftButton);
        // The click went through the chooser once with the caption "Save As", starting at the
        // file's default save name.
        QCOMPARE(m_chooser->captions, QStringList { QStringLiteral("Save As") });
        QVERIFY(m_chooser->startPaths.first().endsWith(
            host.dataFile()->defaultSaveFileName(QStringLiteral("lvd"))));
        QVERIFY(QFile::exists(target));
        // xmllint prints nothing for a well-formed file, else names its failure.
        QCOMPARE(run(QStringLiteral("xmllint"), { QStringLiteral("--noout"), target }), QString());
        // A separate DataFile rereads the target, so the check does not depend on state kept by
        // the host.
        DataFile reread;
        QVERIFY(reread.load(target));
        QCOMPARE(reread.userName(), QStringLiteral("Ann & <Bob>"));
        QCOMPARE(reread.comments(), QStringLiteral("note \"quoted\""));
        QVERIFY(m_chooser->warnings.isEmpty());
    }

    // A save that the system refuses names the file and the system's reason, and leaves every
    // file as it was: the Export (Save As) of the result panel and of the window of a file opened
    // on its own, and the Info dialog's save into the opened file.
    void failedSavesNameTheReason_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("failure");
        // Each row pairs the action to run with a WriteFailure kind, passed as int so it fits a
        // plain int column.
        QTest::newRow("export into a missing folder")
            << QStringLiteral("export") << int(WriteFailure::MissingFolder);
        QTest::newRow("export through a plain file")
            << QStringLiteral("export") << int(WriteFailure::PlainFileInPath);
        QTest::newRow("export into a locked folder")
            << QStringLiteral("export") << int(WriteFailure::LockedFolder);
        QTest::newRow("export onto a full disk")
            << QStringLiteral("export") << int(WriteFailure::DiskFull);
        QTest::newRow("file window's Save into a locked folder")
            << QStringLiteral("file save") << int(WriteFailure::LockedFolder);
        QTest::newRow("file window's Info onto a full disk")
            << QStringLiteral("file info") << int(WriteFailure::DiskFull);
    }
    void failedSavesNameTheReason()
    {
        QFETCH(QString, action);
        QFETCH(int, failure);
        // A folder of the test's own keeps each failure setup apart from m_dir and from the other
        // rows.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.lvd"));
        QVERIFY(writeCalibration(path, QStringLiteral("Ann")));
        const QByteArray before = fileContent(path);
        ViewExpWidget host;
        SingleExperimentWindow window;
        // Export goes through the result panel's host. Both "file" rows open the file in a
        // SingleExperimentWindow instead.
        if (action == QLatin1String("export"))
            QVERIFY(host.loadExperiment(path, QSharedPointer<CardItem>::create(), 3, QString()));
        else
            QVERIFY(window.openFile(path));
        if (action == QLatin1String("file info")) {
            // Info edits the name and saves, which writes into the opened file itself, not into a
            // chosen one.
            answerProperties([](PropertiesDialog *dialog) {
                dialog->EditButton->click();
                dialog->NameEdit->setText(QStringLiteral("Ann Berg"));
                boxButton(dialog, QDialogButtonBox::Save)->click();
            });
        }
        const WriteFailure refusal(WriteFailure::Kind(failure), dir.path(),
                                   QStringLiteral("saved as.lvd"));
        // The refusal is armed before any action runs, and the chooser hands back its path, so an
        // export or Save As aims at the refused target.
        PREPARE_WRITE_FAILURE(refusal);
        m_chooser->nextFileName = refusal.path();
        if (action == QLatin1String("export"))
            QTest::mouseClick(host.exportButton(), Qt::LeftButton);
        else
            window
                .findChild<QAction *>(action == QLatin1String("file info")
                                          ? QStringLiteral("actionInfo")
                                          : QStringLiteral("actionSave"))
                ->trigger();

        // Exactly one warning is raised. For "file save" it must name the chooser's path, so that
        // Save also asks for a name; only Info names the opened file.
        QCOMPARE(m_chooser->warnings.size(), 1);
        const QString message = m_chooser->warnings.first();
        const QString written = action == QLatin1String("file info") ? path : refusal.path();
        VERIFY_NAMES_REFUSAL(message, written, refusal);
        QCOMPARE(fileContent(path), before);
        // Beside the untouched source, no export or Save As may leave even a partial file at the
        // refused path.
        QVERIFY(action == QLatin1String("file info") || !QFile::exists(refusal.path()));
        // Later saves still go to the file that holds the experiment.
        DataFile *file =
            action == QLatin1String("export") ? host.dataFile() : window.host()->dataFile();
        // The data file still points at the experiment's own file, not at the refused target.
        QCOMPARE(file->fileName(), path);
    }

    void propertiesShowTheHeader()
    {
        const QString path = m_dir.filePath(QStringLiteral("header.lvd"));
        QVERIFY(writeCalibration(path, QStringLiteral("Ann")));
        ViewExpWidget host;
        auto card = QSharedPointer<CardItem>::create();
        QVERIFY(host.loadExperiment(path, card, 3, QStringLiteral("a note")));
        // Setting sex 1 makes the dialog show FemaleButton checked.
        host.dataFile()->setUserSex(1);
        host.dataFile()->setUserBirthday(QDate(1980, 4, 5));
        QString shownName, shownFile, shownNote, shownCreated, shownModified;
        QDate shownBirthday;
        // Each flag starts at the opposite of its expected value, so the checks fail if the lambda
        // never ran.
        bool femaleChecked = false, maleCheckable = true, editEnabled = true;
        QList<QAbstractButton *> buttons;
        // The lambda captures by reference and fills the locals while the modal dialog runs. They
        // are checked after showProperties returns.
        answerProperties([&](PropertiesDialog *dialog) {
            shownFile = dialog->FilenameLabel->text();
            shownCreated = dialog->CreatedLabel->text();
            shownModified = dialog->ModifiedLabel->text();
            shownName = dialog->NameEdit->text();
            shownNote = dialog->CommentsEdit->toPlainText();
            shownBirthday = dialog->BirthdayEdit->date();
            femaleChecked = dialog->FemaleButton->isChecked();
            maleCheckable = dialog->MaleButton->isCheckable();
            editEnabled = dialog->EditButton->isEnabled();
            buttons = dialog->buttonBox->buttons();
            // Read-only: the other sex cannot be chosen.
            dialog->MaleButton->click();
            femaleChecked = femaleChecked && dialog->FemaleButton->isChecked();
            boxButton(dialog, QDialogButtonBox::Close)->click();
        });
        // Taken before the dialog, so the final comparison proves Close did not stamp a new time.
        const QDateTime modified = host.dataFile()->modified();
        // The times in the interface language's forms (the default locale), here German.
        const QLocale german(QLocale::German, QLocale::Germany);
        // The default locale is changed only around showProperties and restored at once, so only
        // the dialog's date formatting sees German.
        QLocale::setDefault(german);
        // Without edit rights only Close: nothing can be accepted.
        const bool accepted = host.showProperties(false);
        QLocale::setDefault(QLocale::system());
        QVERIFY(!accepted);
        QCOMPARE(shownFile, host.dataFile()->defaultSaveFileName(QStringLiteral("lvd")));
        // The form's placeholder texts give way to the file's own times.
        QCOMPARE(shownCreated,
                 german.toString(host.dataFile()->created().toLocalTime(), QLocale::LongFormat));
        QCOMPARE(shownModified, german.toString(modified.toLocalTime(), QLocale::LongFormat));
        // "TextLabel" is the form's placeholder text, which a filled-in label must have replaced.
        QVERIFY(!shownCreated.isEmpty() && shownCreated != QLatin1String("TextLabel"));
        QCOMPARE(shownName, QStringLiteral("Ann"));
        QCOMPARE(shownNote, QStringLiteral("a note"));
        QCOMPARE(shownBirthday, QDate(1980, 4, 5));
        QVERIFY(femaleChecked);
        QVERIFY(!maleCheckable);
        QVERIFY(!editEnabled);
        // Only Close is in the box, which is why showProperties returns false here.
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(host.dataFile()->modified(), modified);
    }

    void acceptedPropertiesStampModified()
    {
        const QString path = m_dir.filePath(QStringLiteral("stamp.lvd"));
        QVERIFY(writeCalibration(path, QStringLiteral("Ann")));
        ViewExpWidget host;
        QVERIFY(host.loadExperiment(path, QSharedPointer<CardItem>::create(), 3, QString()));
        // An old time set first makes a fresh stamp stand out.
        host.dataFile()->setModified(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
        const QDateTime before = QDateTime::currentDateTimeUtc();
        answerProperties([](PropertiesDialog *dialog) {
            dialog->EditButton->click();
            boxButton(dialog, QDialogButtonBox::Save)->click();
        });
        QVERIFY(host.showProperties(true));
        // One second of slack allows for a stamp rounded down to whole seconds. If before is
        // 12:00:00.900 and the stamp is 12:00:00, the check still holds.
        QVERIFY(host.dataFile()->modified() >= before.addSecs(-1));
        QCOMPARE(host.dataFile()->userName(), QStringLiteral("Ann"));
        // Not saved here: the caller decides.
        DataFile onDisk;
        QVERIFY(onDisk.load(path));
        // The file on disk still holds its old time, because showProperties changed only the data
        // in memory.
        QVERIFY(onDisk.modified() != host.dataFile()->modified());
    }

    void blankNameKeepsTheDialogOpen()
    {
        const QString path = m_dir.filePath(QStringLiteral("blank.lvd"));
        QVERIFY(writeCalibration(path, QStringLiteral("Ann")));
        ViewExpWidget host;
        QVERIFY(host.loadExperiment(path, QSharedPointer<CardItem>::create(), 3, QString()));
        bool stayedOpen = false;
        QWidget *focused = nullptr;
        QLineEdit *nameEdit = nullptr;
        // A failing QVERIFY inside the lambda records the failure and returns from the lambda
        // only, not from the test.
        answerProperties([&](PropertiesDialog *dialog) {
            dialog->EditButton->click();
            QVERIFY(!dialog->EditButton->isEnabled());
            dialog->NameEdit->setText(QStringLiteral("   "));
            dialog->MaleButton->click();
            // A name of only spaces counts as blank. The dialog shows "Please enter name", stays
            // open and puts focus on the name field.
            boxButton(dialog, QDialogButtonBox::Save)->click();
            stayedOpen = dialog->isVisible();
            focused = dialog->focusWidget();
            nameEdit = dialog->NameEdit;
            dialog->NameEdit->setText(QStringLiteral(" Eva "));
            boxButton(dialog, QDialogButtonBox::Save)->click();
        });
        QVERIFY(host.showProperties(true));
        QCOMPARE(m_chooser->informations, QStringList { QStringLiteral("Please enter name") });
        QVERIFY(stayedOpen);
        QCOMPARE(focused, nameEdit);
        // As typed, not trimmed.
        QCOMPARE(host.dataFile()->userName(), QStringLiteral(" Eva "));
        // Male, clicked before the refused save, is kept and stored as 0.
        QCOMPARE(host.dataFile()->userSex(), 0);
    }

    void fullScreenLeavesAndReturnsToTheSplitter()
    {
        const QString first = writeFullScan(QStringLiteral("fs1.lvd"), QStringLiteral("Ann"));
        const QString second = writeFullScan(QStringLiteral("fs2.lvd"), QStringLiteral("Bob"));
        // The host is the splitter's second widget, so a return from full screen must put it back
        // at index 1.
        QSplitter splitter;
        splitter.addWidget(new QWidget);
        auto *host = new ViewExpWidget;
        splitter.addWidget(host);
        splitter.show();
        QVERIFY(host->loadExperiment(first, QSharedPointer<CardItem>::create(), 1, QString()));
        QToolBar *bar = host->currentToolBar();
        QVERIFY(bar);
        // A baseline for the tool bar, which gains exactly three actions in full screen, among
        // them the title label. If it holds 5 before, it holds 8 in full screen.
        const int actionsBefore = bar->actions().size();

        // Escape outside full screen does nothing.
        QTest::keyClick(host, Qt::Key_Escape);
        QVERIFY(!host->isFullScreenShown());

        host->fullViewButton()->click();
        QVERIFY(host->isFullScreenShown());
        QVERIFY(!host->parentWidget());
        QCOMPARE(splitter.count(), 2);
        QVERIFY(splitter.widget(1) != host);
        QCOMPARE(host->fullViewButton()->text(), QStringLiteral("Back"));
        QCOMPARE(bar->actions().size(), actionsBefore + 3);
        bool titled = false;
        for (QLabel *label : bar->findChildren<QLabel *>())
            titled = titled || label->text().contains(QStringLiteral("Ann"));
        QVERIFY(titled);

        // The system's close command does not close the detached host.
        QVERIFY(!host->close());
        QVERIFY(host->isFullScreenShown());

        // Another experiment in full screen: the first one's title goes.
        QVERIFY(host->loadExperiment(second, QSharedPointer<CardItem>::create(), 2, QString()));
        QCOMPARE(bar->actions().size(), actionsBefore);

        // A key click reaches a top-level window only once it is active and focused, so Escape
        // waits for activation.
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host));
        host->setFocus();
        QTest::keyClick(host, Qt::Key_Escape);
        QVERIFY(!host->isFullScreenShown());
        QCOMPARE(splitter.widget(1), host);
        QCOMPARE(splitter.count(), 2);
        QCOMPARE(host->fullViewButton()->text(), QStringLiteral("Full screen"));
        QCOMPARE(bar->actions().size(), actionsBefore);
        // Back inside the splitter, close is no longer refused.
        QVERIFY(host->close());
    }

    // A calibration file shows no tool bar, so full screen has nowhere to put a title, and every
    // label found under the host stays empty.
    void fullScreenWithoutToolBarAddsNoTitle()
    {
        const QString path = m_dir.filePath(QStringLiteral("bare.lvd"));
        QVERIFY(writeCalibration(path, QStringLiteral("Ann")));
        QSplitter splitter;
        auto *host = new ViewExpWidget;
        splitter.addWidget(host);
        QVERIFY(host->loadExperiment(path, QSharedPointer<CardItem>::create(), 1, QString()));
        QVERIFY(!host->currentToolBar());
        host->fullViewButton()->click();
        QVERIFY(host->isFullScreenShown());
        for (const QLabel *label : host->findChildren<QLabel *>())
            QVERIFY(label->text().isEmpty());
        host->fullViewButton()->click();
        // It was the splitter's only widget, so it returns to index 0.
        QCOMPARE(splitter.widget(0), host);
    }

    // A file window takes its title from the bare file name and hides the full view button. Info
    // shows the file's own note, and saving it writes the new name while keeping the note.
    void singleWindowInfoKeepsTheFilesNote()
    {
        const QString path = m_dir.filePath(QStringLiteral("single.lvd"));
        QVERIFY(writeCalibration(path, QStringLiteral("Ann"), QStringLiteral("after the holiday")));
        auto *window = new SingleExperimentWindow;
        QVERIFY(window->openFile(path));
        QCOMPARE(window->windowTitle(), QStringLiteral("single.lvd"));
        QVERIFY(!window->host()->fullViewButton()->isVisibleTo(window));
        QString shownNote;
        answerProperties([&](PropertiesDialog *dialog) {
            shownNote = dialog->CommentsEdit->toPlainText();
            dialog->EditButton->click();
            dialog->NameEdit->setText(QStringLiteral("Ann Berg"));
            boxButton(dialog, QDialogButtonBox::Save)->click();
        });
        window->findChild<QAction *>(QStringLiteral("actionInfo"))->trigger();
        QCOMPARE(shownNote, QStringLiteral("after the holiday"));
        DataFile reread;
        QVERIFY(reread.load(path));
        QCOMPARE(reread.userName(), QStringLiteral("Ann Berg"));
        QCOMPARE(reread.comments(), QStringLiteral("after the holiday"));
        QVERIFY(m_chooser->warnings.isEmpty());
        // Deleted by hand because it was made with new and never shown or closed.
        delete window;
    }

    // A file written with no person has an empty name, sex 0 and no valid birthday. Its Save then
    // asks for a name through Save As, proposing a .lvd name other than the opened file's.
    void singleWindowWithoutPersonAndSaveProposesANewName()
    {
        const QString path = m_dir.filePath(QStringLiteral("nobody.lvd"));
        QVERIFY(writeCalibration(path, QString()));
        SingleExperimentWindow *window = new SingleExperimentWindow;
        QVERIFY(window->openFile(path));
        DataFile *file = window->host()->dataFile();
        QCOMPARE(file->userName(), QString());
        QCOMPARE(file->userSex(), 0);
        QVERIFY(!file->userBirthday().isValid());
        const QByteArray before = fileContent(path);
        // Cancelled: nothing written.
        window->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
        QCOMPARE(m_chooser->captions, QStringList { QStringLiteral("Save As") });
        QVERIFY(m_chooser->startPaths.first().endsWith(QStringLiteral(".lvd")));
        QVERIFY(!m_chooser->startPaths.first().endsWith(QStringLiteral("/nobody.lvd")));
        QCOMPARE(fileContent(path), before);
        delete window;
    }

    void singleWindowRefusesAnUnreadableFile()
    {
        // A missing file makes openFile fail and leaves the window without a file name.
        auto window = std::make_unique<SingleExperimentWindow>();
        QVERIFY(!window->openFile(m_dir.filePath(QStringLiteral("does-not-exist.lvd"))));
        QVERIFY(window->fileName().isEmpty());
    }

    void singleWindowGeometryIsKept()
    {
        // The QPointer turns null once the window is deleted, which QTRY_VERIFY waits for while it
        // spins the event loop.
        QPointer<SingleExperimentWindow> window = new SingleExperimentWindow;
        window->setGeometry(40, 50, 640, 420);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Closing deletes it, which stores the geometry.
        window->close();
        QTRY_VERIFY(!window);
        // The settings file as another reader sees it.
        AppConfig::instance()->load(configPath());
        QVERIFY(crudini(configPath(), QStringLiteral("sewin"), QStringLiteral("geometry_se"))
                != QStringLiteral("<missing>"));
        SingleExperimentWindow again;
        // A new window takes back the stored 640 by 420 size.
        QCOMPARE(again.size(), QSize(640, 420));
    }

private:
    QString configPath() const { return m_dir.filePath(QStringLiteral("config.ini")); }
    // Created and modified are both set to one fixed time. A note needs a second pass, loading and
    // saving again through DataFile, because OfflineFiles::write takes none. Any failure returns
    // false, and an empty note skips the second pass.
    bool writeCalibration(const QString &path, const QString &person,
                          const QString &note = QString())
    {
        const QDateTime at(QDate(2024, 5, 7), QTime(9, 30));
        if (!OfflineFiles::write(path, ExperimentTypes::CALIBRATION_SCAN, person, at, at))
            return false;
        if (note.isEmpty())
            return true;
        DataFile file;
        if (!file.load(path))
            return false;
        file.setComments(note);
        return file.saveFile();
    }
    // Returns the written path, or an empty string when writing failed.
    QString writeFullScan(const QString &name, const QString &person)
    {
        const QString path = m_dir.filePath(name);
        const QDateTime at(QDate(2024, 5, 7), QTime(9, 30));
        return OfflineFiles::write(path, ExperimentTypes::FULL_SCAN, person, at, at) ? path
                                                                                     : QString();
    }

    // Lives for the whole run: it holds the config and every test file, and QTemporaryDir removes
    // it when the test object goes.
    QTemporaryDir m_dir;
    // Remade by init and dropped by cleanup, so no test sees another's recorded dialogs.
    std::unique_ptr<FakeDialogChooser> m_chooser;
};

QTEST_MAIN(TestExperimentHost)
#include "tst_experimenthost.moc"
