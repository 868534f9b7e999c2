/*
 * Tests the script window end to end. Each test writes experiment files into a fresh temporary
 * folder, builds a CalcScriptWindow over a list of experiment paths, and drives it through its
 * named child widgets and actions. It then checks the output pane, the parameter tree, the editor,
 * the picture windows or the dialog calls that FakeDialogChooser records. Scripts run in a
 * separate engine process, so a run counts as finished only once Stop is disabled again.
 * initTestCase and cleanupTestCase check that the test process itself never maps Qt's script
 * library. Settings go through the shared AppConfig instance, which init loads from a new file in
 * each test's own folder.
 */
#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"

#include "analysis/fingertype.h"
#include "core/appconfig.h"
#include "core/imageutils.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/lvdnode.h"
#include "script/scriptprocess.h"
#include "script/ui/calcscriptwindow.h"
#include "script/ui/jsedit.h"

#include <QtTest>
#include <QFile>
#include <QComboBox>
#include <QDir>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeView>

#include <unistd.h>

namespace {

// Keys of the ten finger nodes of a full scan, in finger order. Index n is finger n, and the
// export test expects one file per key, compared with FingerType::Type(n).
const char *const fingerKeys[] = { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" };

// A greyscale finger picture whose brightest pixel (255) sits at (7, 5); the other pixels are
// darker and differ per finger.
QImage fingerPicture(int finger)
{
    // Each pixel is 10 * finger + 4 * x + y. For finger 1 at (2, 3) that gives 10 + 8 + 3 = 21,
    // which the picture window test recomputes. The largest such value, finger 9 at (7, 4), is 90
    // + 28 + 4 = 122, so only the marked pixel reaches 255.
    QImage image(8, 6, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = uchar(10 * finger + 4 * x + y);
    }
    // Written after the loop, so it overrides the computed value at (7, 5). The pixel tests expect
    // this spot to read back as white.
    image.scanLine(5)[7] = 255;
    return image;
}

// Writes an experiment: a full scan with ten finger pictures, or a stress scan; both with a node of
// leaves of every kind the script objects tell apart.
QString writeExperiment(const QString &path, bool fullScan, const QString &tag,
                        const QString &person = QStringLiteral("Ann"))
{
    DataFile file;
    file.setFileName(path);
    // A fixed creation time, and the user name taken from the person argument.
    file.setCreated(QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
    file.setUserName(person);
    LVDNode *top = file.rootNode();
    // Reuses the top child if the data file already has one, otherwise adds it. Every leaf below
    // it is what scripts reach through the global object of the same name.
    LVDNode *root = top->childNode(QStringLiteral("lumivex"));
    if (!root)
        root = top->addChild(QStringLiteral("lumivex"));
    LVDNode *probe = root->addChild(QStringLiteral("probe"));
    probe->setString(QStringLiteral("tag"), tag);
    // The middle part between the bars is empty. The script tests expect this leaf as the array
    // [1,0,3] and the lone bar as [0,0].
    probe->setString(QStringLiteral("list"), QStringLiteral("1||3"));
    probe->setString(QStringLiteral("bar"), QStringLiteral("|"));
    // Spelt with a capital P. The test expects it to stay a string, while the lowercase picture
    // leaf under pipe holds bars and comes out as an array.
    probe->setString(QStringLiteral("Picture"), QStringLiteral("abc"));
    // All digits but stored as text. The test expects typeof to give string and the digits
    // unchanged.
    probe->setString(QStringLiteral("ChipID"), QStringLiteral("12345"));
    // The hyphen makes this key no identifier, so the double-click and drag tests expect paths to
    // it in quoted bracket form.
    probe->setString(QStringLiteral("mid-value"), QStringLiteral("dash"));
    probe->setInt(QStringLiteral("number"), 7);
    probe->setDouble(QStringLiteral("real"), 2.5);
    // A leaf and the child node added next share the name clash. The test expects the node to win,
    // so clash.inner reads 1.
    probe->setString(QStringLiteral("clash"), QStringLiteral("leaf"));
    probe->addChild(QStringLiteral("clash"))->setInt(QStringLiteral("inner"), 1);
    probe->addChild(QStringLiteral("pipe"))
        ->setString(QStringLiteral("picture"), QStringLiteral("1|2"));
    if (fullScan) {
        LVDNode *energy = root->addChild(QStringLiteral("energy"));
        // Stress exists only in the full scan. A search for "stress" therefore leaves exactly this
        // leaf and the nodes above it.
        energy->addChild(QStringLiteral("params"))->setDouble(QStringLiteral("Stress"), 3.25);
        LVDNode *fingers = energy->addChild(QStringLiteral("fingers"));
        for (int finger = 0; finger < 10; ++finger) {
            LVDNode *node = fingers->addChild(QLatin1String(fingerKeys[finger]));
            node->addChild(QStringLiteral("common"))->setInt(QStringLiteral("Finger"), finger);
            // Each finger's picture differs by its finger number. This lets the export test match
            // every written file to its own finger.
            node->setString(QStringLiteral("picture"), imageToBase64(fingerPicture(finger)));
        }
    } else {
        LVDNode *fingers =
            root->addChild(QStringLiteral("params"))->addChild(QStringLiteral("fingers"));
        // A stress scan has only two finger nodes, under params. key[6] is the letter after
        // "finger": R gives finger 1 and L gives finger 6.
        for (const char *key : { "fingerR", "fingerL" }) {
            LVDNode *node = fingers->addChild(QLatin1String(key));
            node->addChild(QStringLiteral("common"))
                ->setInt(QStringLiteral("Finger"), key[6] == 'R' ? 1 : 6);
            node->setString(QStringLiteral("picture"), imageToBase64(fingerPicture(1)));
        }
    }
    // An empty result means the save failed; init verifies that both returned paths are non-empty.
    return file.saveFile() ? path : QString();
}

QString outputText(CalcScriptWindow &window)
{
    // Finds the output pane by object name and returns its whole text, paragraphs joined by
    // newlines.
    return window.findChild<QPlainTextEdit *>(QStringLiteral("LogTextEdit"))->toPlainText();
}

JSEdit *editorOf(CalcScriptWindow &window)
{
    return window.findChild<JSEdit *>(QStringLiteral("JSEditor"));
}

QAction *actionOf(CalcScriptWindow &window, const char *name)
{
    // Actions are looked up by object name, for example actionRun or actionStop; an unknown name
    // gives null.
    return window.findChild<QAction *>(QLatin1String(name));
}

// Replaces the editor's text as typing would (setPlainText leaves the document unmodified).
void type(CalcScriptWindow &window, const QString &text)
{
    // Selecting all and inserting goes through the editor's undo stack and marks the document
    // modified. The save, open and close tests need that state, which setPlainText would not set.
    JSEdit *editor = editorOf(window);
    editor->selectAll();
    editor->insertPlainText(text);
}

// Scripts run in the engine's process; a run has ended when Stop is disabled again. A run that
// does not end leaves an output that no test expects.
// A limit for runs that build large data, which is not what their test is about: with several
// tests sharing two cores, the sanitized engine took more than the default minute to build them.
const int kUnhurriedMs = 10 * 60 * 1000;

bool waitForTheRun(CalcScriptWindow &window)
{
    // Polls the Stop action and returns false on time-out. The extra minute over the unhurried
    // limit lets a run that reaches that limit still report before the wait gives up.
    return QTest::qWaitFor([&] { return !actionOf(window, "actionStop")->isEnabled(); },
                           kUnhurriedMs + 60000);
}

QString run(CalcScriptWindow &window, const QString &program)
{
    // setPlainText does not mark the document modified, so running a script leaves the window's
    // save state as it was.
    editorOf(window)->setPlainText(program);
    // Run is disabled while nothing is loaded; the slot still shows what a run would give.
    QMetaObject::invokeMethod(&window, "on_actionRun_triggered");
    // A run that never ends gives a fixed text that matches no expected output. The comparison
    // then fails with a readable message instead of comparing stale output.
    if (!waitForTheRun(window))
        return QStringLiteral("(the run did not end)");
    return outputText(window);
}

// Starts a script that prints "started" where it begins to run on, and waits until it got there.
bool startRunaway(CalcScriptWindow &window, const char *action, const QString &runaway)
{
    editorOf(window)->setPlainText(runaway);
    // Triggers the real action, Run or Run all, rather than calling the slot, so the window's
    // enabling rules apply.
    actionOf(window, action)->trigger();
    // Succeeds only if "started" appeared and Stop is still enabled. A script that already ended
    // therefore does not count as running on.
    return QTest::qWaitFor([&] { return outputText(window).contains(QLatin1String("started")); },
                           kUnhurriedMs + 60000)
        && actionOf(window, "actionStop")->isEnabled();
}

// The process id of the window's engine, or 0.
qint64 enginePid(CalcScriptWindow &window)
{
    // Takes the first QProcess child of the window; with none the result is 0, and processId
    // itself gives 0 for a process that is not running.
    auto *process = window.findChild<QProcess *>();
    return process ? process->processId() : 0;
}

// The processor time the process has used so far, in milliseconds (-1 when it cannot be read).
qint64 processorMs(qint64 pid)
{
    // Reads the kernel's per-process stat file, which exists only on Linux. A pid of 0 or below,
    // or a process that has gone, gives -1.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's name, which is in parentheses and may hold spaces: user
    // and system time are the 12th and 13th of them.
    const QByteArray line = stat.readAll();
    // Splits after the last ')' plus the space that follows it, so a command name holding spaces
    // or parentheses cannot shift the fields. Field 0 is then the process state.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Fewer than 13 fields means the line was cut short, so the time fields cannot be read.
    if (fields.size() < 13)
        return -1;
    // User plus system time, in clock ticks.
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    // Converts ticks to milliseconds with the system's clock rate. At 100 ticks a second, 37 ticks
    // give 370 ms; multiplying before dividing keeps the rounding to a single division.
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

// The picture windows that are open now.
QList<QWidget *> pictureWindows()
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Picture windows are recognised by their title prefix. Hidden ones are left out, so a
        // closed window that is not yet deleted is not counted.
        if (widget->windowTitle().startsWith(QLatin1String("Image ")) && widget->isVisible())
            found << widget;
    }
    return found;
}

// Every visible row of the tree as its script path, depth first.
void visiblePaths(const QAbstractItemModel *model, const QModelIndex &parent, QStringList &out,
                  const QString &prefix = QString())
{
    // Recurses into every row whether or not it is expanded on screen. "Visible" here means what
    // the tree's model still holds, for example after a search filters it.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // Names are joined with dots at every level: a top row x gives "x" and its child y gives
        // "x.y".
        const QString path = prefix.isEmpty() ? index.data().toString()
                                              : prefix + QLatin1Char('.') + index.data().toString();
        out << path;
        visiblePaths(model, index, out, path);
    }
}

// Walks down the model one level per name, matching in column 0, and the first row with that name
// wins. It returns an invalid index as soon as a name is missing; otherwise it returns the last
// match moved to the requested column.
QModelIndex findRow(const QAbstractItemModel *model, const QStringList &names, int column = 0)
{
    QModelIndex parent;
    QModelIndex found;
    for (const QString &name : names) {
        // Cleared on each level so a match from the level above cannot leak through when this
        // level has no match.
        found = QModelIndex();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data().toString() == name) {
                found = index;
                break;
            }
        }
        if (!found.isValid())
            return found;
        parent = found;
    }
    return found.siblingAtColumn(column);
}

// Whether this process has Qt's script engine library mapped.
bool scriptEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Looks for the QML library's file name in the list of mapped files. Running a script inside
    // the test process itself would load that library here.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt5Qml.so");
}

// Stands in for the desktop's URL opener, so the help test can see the URL without anything being
// launched.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Must be a slot: QDesktopServices::setUrlHandler is given its name and calls it with the URL.
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// Every test gets its own temporary folder, made in init, holding one full-scan and one
// stress-scan experiment. Windows are built from lists of experiment paths, and a path whose file
// cannot be loaded simply gives no experiment.
class TestCalcScriptWindow : public QObject
{
    Q_OBJECT

private:
    // Replaced in init, which deletes the previous test's folder with the old object.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Paths of the two experiments that init writes.
    QString m_full;
    QString m_stress;

    QString path(const QString &name) const { return m_dir->filePath(name); }

private slots:
    // Makes sure the script library is not mapped before any test, so the check in cleanupTestCase
    // shows that no test loaded it into this process.
    void initTestCase() { QVERIFY(!scriptEngineMapped()); }

    void cleanupTestCase()
    {
        // Every script of these tests ran in the engine's own process.
        QVERIFY(!scriptEngineMapped());
    }

    // The order matters: the folder must exist before settings are loaded from it and experiments
    // are written into it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Loads settings from a file in the new folder, so values set by an earlier test come from
        // that test's own file.
        AppConfig::instance()->load(path(QStringLiteral("config.ini")));
        // Reset for every test because aMissingEngineIsReported points the engine folder at an
        // empty directory.
        ScriptProcess::setProgramFolder(QStringLiteral(LUMIVEX_BINARY_DIR));
        m_full = writeExperiment(path(QStringLiteral("full.lvd")), true, QStringLiteral("a"));
        m_stress = writeExperiment(path(QStringLiteral("stress.lvd")), false, QStringLiteral("b"));
        QVERIFY(!m_full.isEmpty() && !m_stress.isEmpty());
    }

    void cleanup()
    {
        // Picture windows are top-level widgets. Deleting any still open keeps them out of the
        // next test's counts.
        for (QWidget *widget : pictureWindows())
            delete widget;
    }

    void scriptObjects_data()
    {
        // Each row holds one program and the exact text the output pane must show after a single
        // run.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("output");
        // Empty parts between bars become 0.
        QTest::newRow("empty parts are 0") << "console.log(JSON.stringify(lumivex.probe.list))"
                                           << "[1,0,3]";
        QTest::newRow("a lone bar") << "console.log(JSON.stringify(lumivex.probe.bar))"
                                    << "[0,0]";
        QTest::newRow("picture with bars")
            << "console.log(Array.isArray(lumivex.probe.pipe.picture))"
            << "true";
        QTest::newRow("Picture stays text") << "console.log(typeof lumivex.probe.Picture)"
                                            << "string";
        QTest::newRow("digit chip id") << "var c = lumivex.probe.ChipID; console.log(typeof c + c)"
                                       << "string12345";
        QTest::newRow("numbers") << "console.log(lumivex.probe.number + lumivex.probe.real)"
                                 << "9.5";
        QTest::newRow("node beats leaf") << "console.log(lumivex.probe.clash.inner)"
                                         << "1";
        // Coordinates outside the picture give 0 rather than an exception; the next row checks the
        // right edge at x equal to width.
        QTest::newRow("pixel left of the picture")
            << "console.log(lumivex.energy.fingers.R1.picture.pixel(-1, 0))"
            << "0";
        QTest::newRow("pixel right of the picture")
            << "var p = lumivex.energy.fingers.R1.picture; console.log(p.pixel(p.width, 0))"
            << "0";
        // The greyscale 255 written at (7, 5) comes back as the packed RGB value of white.
        QTest::newRow("pixel inside")
            << "console.log(lumivex.energy.fingers.R1.picture.pixel(7, 5))"
            << QString::number(qRgb(255, 255, 255));
        // Every finger picture is 8 by 6, including the last finger, L5.
        QTest::newRow("size") << "var p = lumivex.energy.fingers.L5.picture;"
                                 "console.log(p.width + 'x' + p.height)"
                              << "8x6";
        // Only the first argument is printed.
        QTest::newRow("log takes its first argument") << "console.log(1, 2)"
                                                      << "1";
        // Only log exists on console, so calling warn throws and the run reports the TypeError.
        QTest::newRow("console.warn does not exist")
            << "console.warn('x')"
            << "Uncaught exception at line 1: TypeError: Property 'warn' of object [object "
               "Object] is not a function";
        QTest::newRow("error line") << "\n\nthrow new Error('bad')"
                                    << "Uncaught exception at line 3: Error: bad";
        // Markup and quotes in a message reach the pane as plain text, not as rich text.
        QTest::newRow("markup in an error") << "throw new Error('<b>\\'x\\'  & \"y\"</b>')"
                                            << "Uncaught exception at line 1: Error: <b>'x'  & "
                                               "\"y\"</b>";
        // A parse error is reported in the same form as a thrown one.
        QTest::newRow("syntax error") << "var = ;"
                                      << "Uncaught exception at line 1: SyntaxError: "
                                         "Expected token `identifier'";
        // A program's final value is not printed; only console.log writes output.
        QTest::newRow("a result is not shown") << "1 + 1"
                                               << "";
        // The engine has neither Qt's global object nor print, and console and pictures carry no
        // QObject members.
        QTest::newRow("no Qt object") << "console.log(typeof Qt)"
                                      << "undefined";
        QTest::newRow("no print") << "console.log(typeof print)"
                                  << "undefined";
        QTest::newRow("no deleteLater") << "console.log(typeof console.deleteLater)"
                                        << "undefined";
        QTest::newRow("picture without QObject members")
            << "var p = lumivex.energy.fingers.R1.picture;"
               "console.log(typeof p.objectName + typeof p.deleteLater + typeof p.destroyed)"
            << "undefinedundefinedundefined";
        // Writing width has no effect, so it still reads 8.
        QTest::newRow("size is read-only")
            << "var p = lumivex.energy.fingers.R1.picture; p.width = 3; console.log(p.width)"
            << "8";
        // The file between the two did not load: its item stays, undefined.
        QTest::newRow("an item per chosen experiment")
            << "console.log(lumivexs.length + ' ' + typeof lumivexs[1] + ' ' + "
               "lumivexs[2].probe.tag)"
            << "3 undefined b";
        // A thrown value that is not an Error gives no line number, only its text.
        QTest::newRow("a thrown text") << "throw 'oops'"
                                       << "Uncaught exception: oops";
        QTest::newRow("a thrown number") << "\nthrow 42"
                                         << "Uncaught exception: 42";
        // The thrown object's own toString supplies the text after the colon.
        QTest::newRow("thrown from a function")
            << "function f() { throw { toString: function () { return 'mine'; } }; }\nf()"
            << "Uncaught exception: mine";
        QTest::newRow("undefined thrown") << "throw undefined"
                                          << "Uncaught exception: undefined";
        // An Error object that is only the program's result is never thrown, so nothing is shown.
        QTest::newRow("an error as the result is no exception") << "new Error('kept')"
                                                                << "";
        QTest::newRow("a text as the result is no exception") << "'oops'"
                                                              << "";
        // A last assignment without its value fails to parse, reported at the line of that
        // statement.
        QTest::newRow("an unfinished last statement") << "console.log(1);\nx ="
                                                      << "Uncaught exception at line 2: "
                                                         "SyntaxError: Expected token `numeric "
                                                         "literal'";
        // Bracket notation reaches keys that are not identifiers.
        QTest::newRow("quoted key") << "console.log(lumivex.probe[\"mid-value\"])"
                                    << "dash";
    }

    void scriptObjects()
    {
        QFETCH(QString, program);
        QFETCH(QString, output);
        // The list holds the full scan, a missing file and the stress scan. The rows that read
        // fingers.R1 expect the full scan, the first loaded experiment, to be current.
        CalcScriptWindow window({ m_full, path(QStringLiteral("missing.lvd")), m_stress });
        QCOMPARE(run(window, program), output);
    }

    // Two runs in one window share the engine's globals. A variable and a change to the experiment
    // object made by the first run are seen by the second: 41 + 1 = 42.
    void globalsStayForTheNextRun()
    {
        CalcScriptWindow window({ m_full });
        QCOMPARE(run(window, QStringLiteral("var kept = 41; lumivex.probe.number = 1;")),
                 QString());
        QCOMPARE(run(window, QStringLiteral("console.log(kept + lumivex.probe.number)")),
                 QStringLiteral("42"));
    }

    // Two show calls open two windows. The setColor made before them turns the 255 pixel red in
    // both, and the setColor after them leaves the open windows unchanged.
    void pictureWindowsShowTheRecolouredPicture()
    {
        CalcScriptWindow window({ m_full });
        QCOMPARE(run(window,
                     QStringLiteral("var p = lumivex.energy.fingers.R2.picture;"
                                    "p.setColor(255, 255, 0, 0); p.show(); p.show();"
                                    "p.setColor(255, 0, 0, 255);")),
                 QString());
        const QList<QWidget *> windows = pictureWindows();
        QCOMPARE(windows.size(), 2);
        for (QWidget *picture : windows) {
            QCOMPARE(picture->windowTitle(), QStringLiteral("Image 8x6"));
            // Picture windows are tool windows, so they stay above the script window.
            QVERIFY(picture->windowFlags() & Qt::Tool);
            const QImage shown =
                picture->findChild<QLabel *>()->pixmap(Qt::ReturnByValue).toImage();
            QCOMPARE(shown.pixel(7, 5), qRgb(255, 0, 0));
            // Pixel (2, 3) of finger 1 is 10 + 4 * 2 + 3 = 21 and keeps its grey, so only the
            // recoloured value changed.
            const int grey = 10 * 1 + 4 * 2 + 3;
            QCOMPARE(shown.pixel(2, 3), qRgb(grey, grey, grey));
        }
        // QPointer turns null once the widget is deleted, so closing a picture window must also
        // delete it.
        QPointer<QWidget> closed = windows.first();
        closed->close();
        QTRY_VERIFY(closed.isNull());
    }

    void searchKeepsTheWayToEachMatch_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("visible");
        // Lower case matches a name spelt with a capital.
        QTest::newRow("lower case finds capitals")
            << "stress"
            << QStringList { "lumivex", "lumivex.energy", "lumivex.energy.params",
                             "lumivex.energy.params.Stress" };
        // The question mark matches a single character, here the v.
        QTest::newRow("wildcard") << "mid-?alue"
                                  << QStringList { "lumivex", "lumivex.probe",
                                                   "lumivex.probe.mid-value" };
        // With no match the tree keeps no rows at all, not even the top one.
        QTest::newRow("no match") << "nothing like it" << QStringList();
    }

    // Also checks that clearing the search brings back every row, more than 30 in the full scan,
    // in the same order.
    void searchKeepsTheWayToEachMatch()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, visible);
        CalcScriptWindow window({ m_full });
        auto *tree = window.findChild<QTreeView *>(QStringLiteral("ParamsTree"));
        auto *edit = window.findChild<QLineEdit *>(QStringLiteral("ParamSearchEdit"));
        QStringList all;
        visiblePaths(tree->model(), QModelIndex(), all);
        QVERIFY(all.size() > 30);

        edit->setText(search);
        QStringList shown;
        visiblePaths(tree->model(), QModelIndex(), shown);
        QCOMPARE(shown, visible);

        edit->clear();
        shown.clear();
        visiblePaths(tree->model(), QModelIndex(), shown);
        QCOMPARE(shown, all);
    }

    void doubleClickInsertsThePath_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("name") << QStringList { "lumivex", "energy", "params", "Stress" } << 0
                              << "lumivex.energy.params.Stress";
        // Double-clicking the value cell inserts the same path as the name cell.
        QTest::newRow("value") << QStringList { "lumivex", "energy", "params", "Stress" } << 1
                               << "lumivex.energy.params.Stress";
        QTest::newRow("top row") << QStringList { "lumivex" } << 0 << "lumivex";
        // A key with a hyphen is inserted as a quoted bracket member.
        QTest::newRow("no identifier") << QStringList { "lumivex", "probe", "mid-value" } << 1
                                       << "lumivex.probe[\"mid-value\"]";
    }

    void doubleClickInsertsThePath()
    {
        QFETCH(QStringList, row);
        QFETCH(int, column);
        QFETCH(QString, inserted);
        // The full scan is second in the list, so combo index 1 selects it and the tree shows its
        // data.
        CalcScriptWindow window({ m_stress, m_full });
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("DataCombo"));
        combo->setCurrentIndex(1);
        auto *tree = window.findChild<QTreeView *>(QStringLiteral("ParamsTree"));
        const QModelIndex index = findRow(tree->model(), row, column);
        QVERIFY(index.isValid());
        JSEdit *editor = editorOf(window);
        editor->setPlainText(QStringLiteral("x = ;"));
        QTextCursor cursor = editor->textCursor();
        // Position 4 lies after "x = ", just before the semicolon, so the path must land between
        // them.
        cursor.setPosition(4);
        editor->setTextCursor(cursor);
        // Emits the view's signal directly, so no mouse event or laid-out view is needed.
        emit tree->doubleClicked(index);
        QCOMPARE(editor->toPlainText(), QStringLiteral("x = ") + inserted + QStringLiteral(";"));
        // The path reaches the value.
        if (row.size() > 1) {
            // Runs the inserted path and compares what it prints with the tree's value cell with
            // trailing zeros removed. A cell shown as 3.2500 would compare as 3.25.
            QCOMPARE(
                run(window, QStringLiteral("console.log(") + inserted + QStringLiteral(")")),
                findRow(tree->model(), row, 1).data().toString().remove(QRegularExpression("0+$")));
        }
    }

    // Dragging both the name and value cells of one row must carry the path once, not once per
    // cell, and the tree only allows dragging out.
    void aDragCarriesThePathOnce()
    {
        CalcScriptWindow window({ m_full });
        auto *tree = window.findChild<QTreeView *>(QStringLiteral("ParamsTree"));
        const QModelIndex name = findRow(tree->model(), { "lumivex", "probe", "mid-value" });
        // mimeData returns a new object that the caller owns, hence the unique_ptr.
        std::unique_ptr<QMimeData> data(tree->model()->mimeData({ name, name.siblingAtColumn(1) }));
        QCOMPARE(data->text(), QStringLiteral("lumivex.probe[\"mid-value\"]"));
        QVERIFY(tree->dragEnabled());
        QCOMPARE(tree->dragDropMode(), QAbstractItemView::DragOnly);
    }

    // The insert button's menu has one submenu per built-in object. The test fixes their order and
    // entry counts, requires that no entry has a shortcut, and checks that an entry replaces the
    // selection as one undoable edit.
    void referenceMenu()
    {
        CalcScriptWindow window({ m_full });
        auto *button = window.findChild<QToolButton *>(QStringLiteral("InsertButton"));
        QVERIFY(button && button->menu());
        QStringList titles;
        QList<int> counts;
        QHash<QString, QAction *> entries;
        for (QAction *submenu : button->menu()->actions()) {
            titles << submenu->text();
            counts << submenu->menu()->actions().size();
            for (QAction *entry : submenu->menu()->actions()) {
                QVERIFY(entry->shortcut().isEmpty());
                // Keys combine submenu and entry text, so entries with the same text under
                // different objects stay apart.
                entries.insert(submenu->text() + QLatin1Char('/') + entry->text(), entry);
            }
        }
        QCOMPARE(titles,
                 (QStringList { "Global", "Object", "Function", "Array", "String", "Boolean",
                                "Number", "Math", "Date", "RegExp", "Error", "JSON" }));
        QCOMPARE(counts, (QList<int> { 13, 20, 5, 22, 20, 3, 6, 26, 44, 4, 4, 2 }));
        QVERIFY(entries.contains(QStringLiteral("Date/getTimezoneOffset()")));
        QVERIFY(entries.contains(
            QString::fromUtf8("Function/bind(thisArg [, arg1 [, arg2, \u2026]])")));

        JSEdit *editor = editorOf(window);
        editor->setPlainText(QStringLiteral("r = 2 * pi;"));
        QTextCursor cursor = editor->textCursor();
        // Selects "pi", from position 8 to 10, so that the entry replaces it.
        cursor.setPosition(8);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        entries.value(QStringLiteral("Math/Math.PI"))->trigger();
        QCOMPARE(editor->toPlainText(), QStringLiteral("r = 2 * Math.PI;"));
        // One undo brings back the original text, so the replacement was a single edit.
        editor->undo();
        QCOMPARE(editor->toPlainText(), QStringLiteral("r = 2 * pi;"));
    }

    // Neither file exists. The combo and tree stay empty and Run and Run all are disabled, yet the
    // run slot still works: lumivexs holds two undefined items and there is no current experiment.
    void nothingLoaded()
    {
        CalcScriptWindow window(
            { path(QStringLiteral("gone.lvd")), path(QStringLiteral("no.lvd")) });
        QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("DataCombo"))->count(), 0);
        QCOMPARE(window.findChild<QTreeView *>(QStringLiteral("ParamsTree"))->model()->rowCount(),
                 0);
        QVERIFY(!actionOf(window, "actionRun")->isEnabled());
        QVERIFY(!actionOf(window, "actionRunAll")->isEnabled());
        QCOMPARE(run(window, QStringLiteral("console.log(lumivexs.length + typeof lumivexs[0])")),
                 QStringLiteral("2undefined"));
        QCOMPARE(run(window, QStringLiteral("console.log(typeof lumivex)")),
                 QStringLiteral("undefined"));
        FakeDialogChooser chooser;
        // A folder is ready in case export asks for one; the empty title list shows it never
        // asked.
        chooser.nextDirectory = m_dir->path();
        actionOf(window, "actionExportFingerImages")->trigger();
        QVERIFY(chooser.directoryTitles.isEmpty());
    }

    // A stored script name whose file is gone gives an untitled, unmodified, empty script with
    // Save disabled.
    void missingStoredScriptGivesAnUntitledText()
    {
        // Set before the window is built, because the window opens the stored script when it is
        // created.
        AppConfig::instance()->setValue(QStringLiteral("calcscript/filename"),
                                        path(QStringLiteral("deleted.js")));
        CalcScriptWindow window({ m_full });
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("untitled.js[*] - ") + QCoreApplication::applicationName());
        QVERIFY(!window.isWindowModified());
        QVERIFY(editorOf(window)->toPlainText().isEmpty());
        QVERIFY(!actionOf(window, "actionSave")->isEnabled());
    }

    void crlfScriptOpensByLinesAndSavesWithLineFeeds()
    {
        const QString script = path(QStringLiteral("crlf.js"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("var a = 1;\r\nconsole.log(a);\r\n");
        file.close();
        AppConfig::instance()->setValue(QStringLiteral("calcscript/filename"), script);
        {
            // Scoped so the window is destroyed before the file is read back.
            CalcScriptWindow window({ m_full });
            JSEdit *editor = editorOf(window);
            // Two lines that end in CRLF give three blocks, the last one empty, with no carriage
            // return left in the text.
            QCOMPARE(editor->document()->blockCount(), 3);
            QCOMPARE(editor->document()->findBlockByNumber(1).text(),
                     QStringLiteral("console.log(a);"));
            QVERIFY(window.windowTitle().startsWith(QLatin1String("crlf.js[*] - ")));
            editor->moveCursor(QTextCursor::End);
            editor->insertPlainText(QStringLiteral("// end"));
            QVERIFY(window.isWindowModified());
            // Editing turns Save on, and a successful save turns it and the modified mark off
            // again.
            QVERIFY(actionOf(window, "actionSave")->isEnabled());
            actionOf(window, "actionSave")->trigger();
            QVERIFY(!window.isWindowModified());
            QVERIFY(!actionOf(window, "actionSave")->isEnabled());
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The added text went into the last block, which was empty, so the saved file has line
        // feeds only and no final newline.
        QCOMPARE(file.readAll(), QByteArray("var a = 1;\nconsole.log(a);\n// end"));
        // Saving keeps the stored script name.
        QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("calcscript/filename")), script);
    }

    void openAndNew()
    {
        FakeDialogChooser chooser;
        const QString script = path(QStringLiteral("other.js"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("console.log('other')");
        file.close();
        CalcScriptWindow window({ m_full });

        // A file that cannot be opened gives one critical message that quotes its path.
        chooser.nextFileName = path(QStringLiteral("absent.js"));
        actionOf(window, "actionOpen")->trigger();
        QCOMPARE(chooser.criticals,
                 QStringList { QStringLiteral("Could not open \"%1\"").arg(chooser.nextFileName) });

        // Open replaces text that was not edited without asking.
        chooser.nextFileName = script;
        actionOf(window, "actionOpen")->trigger();
        QVERIFY(chooser.saveQuestions.isEmpty());
        QCOMPARE(editorOf(window)->toPlainText(), QStringLiteral("console.log('other')"));
        QVERIFY(window.windowTitle().startsWith(QLatin1String("other.js[*] - ")));
        QVERIFY(!window.isWindowModified());

        // New on unmodified text clears it without asking.
        actionOf(window, "actionNew")->trigger();
        QVERIFY(chooser.saveQuestions.isEmpty());
        QVERIFY(editorOf(window)->toPlainText().isEmpty());
        QVERIFY(window.windowTitle().startsWith(QLatin1String("untitled.js[*] - ")));
    }

    // Open over edits asks as closing does: Save keeps them in the script's file before the other
    // script comes in, Discard gives them up, Cancel (or a save that fails) opens nothing.
    void openAsksAboutChanges_data()
    {
        // choice is a SaveChoice stored as an int; kept is what mine.js must hold afterwards, and
        // stays empty when the file has gone.
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QByteArray>("kept");
        const QByteArray mine("console.log('mine')");
        QTest::newRow("cancel") << int(DialogChooser::SaveChoice::Cancel) << false << false
                                << mine;
        QTest::newRow("save") << int(DialogChooser::SaveChoice::Save) << false << true
                              << QByteArray("edited");
        // The failing save removes the script's folder first, so nothing opens and the file can no
        // longer be read.
        QTest::newRow("failing save")
            << int(DialogChooser::SaveChoice::Save) << true << false << QByteArray();
        QTest::newRow("discard") << int(DialogChooser::SaveChoice::Discard) << false << true
                                 << mine;
    }

    void openAsksAboutChanges()
    {
        QFETCH(int, choice);
        QFETCH(bool, saveFails);
        QFETCH(bool, opens);
        QFETCH(QByteArray, kept);
        const QString other = path(QStringLiteral("other.js"));
        // The script sits in a folder of its own, so removing that folder makes saving it fail.
        const QString folder = path(QStringLiteral("mine"));
        const QString mine = folder + QStringLiteral("/mine.js");
        QVERIFY(QDir().mkpath(folder));
        // Writes the whole text and returns false when the file cannot be opened or the write is
        // short.
        const auto write = [](const QString &name, const QByteArray &text) {
            QFile out(name);
            return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
        };
        QVERIFY(write(other, "console.log('other')"));
        QVERIFY(write(mine, "console.log('mine')"));
        // Stored before the window is built so that the window opens mine.js.
        AppConfig::instance()->setValue(QStringLiteral("calcscript/filename"), mine);
        FakeDialogChooser chooser;
        CalcScriptWindow window({ m_full });
        QVERIFY(window.windowTitle().startsWith(QLatin1String("mine.js[*] - ")));
        // Marks the text modified; with setPlainText no question would be asked.
        type(window, QStringLiteral("edited"));
        // The script's folder is gone: its file cannot be written.
        if (saveFails)
            QVERIFY(QDir(folder).removeRecursively());

        chooser.nextSaveChoice = DialogChooser::SaveChoice(choice);
        chooser.nextFileName = other;
        actionOf(window, "actionOpen")->trigger();
        // Exactly one save question in every row, Cancel included.
        QCOMPARE(chooser.saveQuestions,
                 QStringList { QStringLiteral(
                     "The document has been modified.\nDo you want to save your changes?") });
        // The open dialog's caption is recorded only when opening goes on to ask for a file.
        QCOMPARE(chooser.captions.contains(QStringLiteral("Open script")), opens);
        // Only the failing save shows a critical message.
        QCOMPARE(chooser.criticals.size(), saveFails ? 1 : 0);
        if (opens) {
            QCOMPARE(editorOf(window)->toPlainText(), QStringLiteral("console.log('other')"));
            QVERIFY(window.windowTitle().startsWith(QLatin1String("other.js[*] - ")));
            QVERIFY(!window.isWindowModified());
        } else {
            QCOMPARE(editorOf(window)->toPlainText(), QStringLiteral("edited"));
            QVERIFY(window.windowTitle().startsWith(QLatin1String("mine.js[*] - ")));
            QVERIFY(window.isWindowModified());
        }
        QFile file(mine);
        // After a failing save the file is gone with its folder; otherwise it holds the saved text
        // or the untouched original.
        QCOMPARE(file.open(QIODevice::ReadOnly), !saveFails);
        QCOMPARE(file.readAll(), kept);
    }

    // A script that the system refuses is reported with its file and the system's reason.
    void failedSaveAsKeepsTheOldNameAndTheChanges_data()
    {
        // Each row names a kind of write failure that WriteFailure sets up.
        QTest::addColumn<int>("failure");
        QTest::newRow("missing folder") << int(WriteFailure::MissingFolder);
        QTest::newRow("locked folder") << int(WriteFailure::LockedFolder);
        QTest::newRow("full disk") << int(WriteFailure::DiskFull);
    }
    void failedSaveAsKeepsTheOldNameAndTheChanges()
    {
        QFETCH(int, failure);
        FakeDialogChooser chooser;
        CalcScriptWindow window({ m_full });
        const QString title = window.windowTitle();
        // Modified text, so a failed save has something to keep.
        type(window, QStringLiteral("console.log('a script longer than a full disk takes')"));
        QVERIFY(window.isWindowModified());
        QTemporaryDir folder;
        // Held in a unique_ptr so it can be destroyed partway through the test, after its reason
        // has been compared.
        auto refusal = std::make_unique<WriteFailure>(WriteFailure::Kind(failure), folder.path(),
                                                      QStringLiteral("script.js"));
        PREPARE_WRITE_FAILURE(*refusal);
        const QString target = refusal->path();
        chooser.nextFileName = target;
        actionOf(window, "actionSaveAs")->trigger();
        // One message naming the target and the reason the failure reports.
        QCOMPARE(chooser.criticals,
                 QStringList { QStringLiteral("The file %1 could not be written.\n%2")
                                   .arg(target, refusal->reason()) });
        refusal.reset();
        QCOMPARE(chooser.captions, QStringList { QStringLiteral("Save script") });
        QCOMPARE(chooser.filters, QStringList { QStringLiteral("Scripts (*.js)") });
        // Title and modified mark are unchanged, so the window still refers to its old name.
        QCOMPARE(window.windowTitle(), title);
        QVERIFY(window.isWindowModified());
        // A refused save leaves no file at the target.
        QVERIFY(!QFile::exists(target));

        // A cancelled dialog changes nothing either.
        chooser.nextFileName.clear();
        // The script has no file yet, so Save asks for a name. The cleared name makes the chooser
        // answer as if the dialog were cancelled.
        actionOf(window, "actionSave")->trigger();
        QCOMPARE(window.windowTitle(), title);
        QVERIFY(window.isWindowModified());
    }

    void closingAsksAboutChanges_data()
    {
        // saveTo is relative to the test folder, and an empty value means the file dialog is
        // cancelled.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("saveTo");
        QTest::addColumn<bool>("closes");
        QTest::newRow("cancel") << int(DialogChooser::SaveChoice::Cancel) << "" << false;
        // The folder in the path does not exist, so the save fails and the window stays open.
        QTest::newRow("failing save")
            << int(DialogChooser::SaveChoice::Save) << "no/such/a.js" << false;
        QTest::newRow("cancelled save") << int(DialogChooser::SaveChoice::Save) << "" << false;
        QTest::newRow("save") << int(DialogChooser::SaveChoice::Save) << "saved.js" << true;
        QTest::newRow("discard") << int(DialogChooser::SaveChoice::Discard) << "" << true;
    }

    void closingAsksAboutChanges()
    {
        QFETCH(int, choice);
        QFETCH(QString, saveTo);
        QFETCH(bool, closes);
        FakeDialogChooser chooser;
        chooser.nextSaveChoice = DialogChooser::SaveChoice(choice);
        chooser.nextFileName = saveTo.isEmpty() ? QString() : path(saveTo);
        // Built on the heap and watched through QPointer: the test expects a window that closes to
        // delete itself, which the pointer shows by turning null.
        QPointer<CalcScriptWindow> window = new CalcScriptWindow({ m_full });
        window->show();
        // An unmodified window closes without a question.
        QCOMPARE(window->close(), true);
        QVERIFY(chooser.saveQuestions.isEmpty());
        QTRY_VERIFY(window.isNull());

        window = new CalcScriptWindow({ m_full });
        window->show();
        type(*window, QStringLiteral("console.log(2)"));
        QCOMPARE(window->close(), closes);
        QCOMPARE(chooser.saveQuestions.size(), 1);
        if (closes) {
            QTRY_VERIFY(window.isNull());
        } else {
            QVERIFY(window->isVisible());
            QVERIFY(window->isWindowModified());
            // A window that refused to close is deleted here, so the next row starts clean.
            delete window;
        }
        // A save that let the window close must have written the typed text.
        if (!saveTo.isEmpty() && closes) {
            QFile saved(path(saveTo));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), QByteArray("console.log(2)"));
        }
    }

    // Run all runs the text against each loaded experiment in turn, with a header for each. An
    // exception in one experiment does not stop the next.
    void runAllGoesOnAfterAnError()
    {
        // A file name is shown as it is, markup characters included.
        const QString third =
            writeExperiment(path(QStringLiteral("<b>third.lvd")), false, QStringLiteral("c"));
        // The file that does not load takes no entry, and the others still run their own data.
        CalcScriptWindow window({ m_full, path(QStringLiteral("missing.lvd")), m_stress, third });
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("DataCombo"));
        // Four paths with one missing give three entries.
        QCOMPARE(combo->count(), 3);
        // The second experiment is made current. The last run here checks that it is still current
        // after Run all, since it prints b.
        combo->setCurrentIndex(1);
        editorOf(window)->setPlainText(
            QStringLiteral("if (lumivex.probe.tag == 'b')\n  throw new Error('bad');\n"
                           "console.log(lumivex.probe.tag)"));
        actionOf(window, "actionRunAll")->trigger();
        QVERIFY(waitForTheRun(window));
        const QStringList lines = outputText(window).split(QLatin1Char('\n'));
        QCOMPARE(lines,
                 (QStringList { "Results for " + combo->itemText(0), "a",
                                "Results for " + combo->itemText(1),
                                "Uncaught exception at line 2: Error: bad",
                                "Results for " + combo->itemText(2), "c" }));
        // The entry text ends with the file name in parentheses, markup characters included.
        QVERIFY(combo->itemText(2).endsWith(QLatin1String(" (<b>third.lvd)")));
        const QTextDocument *document =
            window.findChild<QPlainTextEdit *>(QStringLiteral("LogTextEdit"))->document();
        // Header paragraphs 0, 2 and 4 are bold; paragraph 1, a result line, is in normal weight.
        for (int block : { 0, 2, 4 }) {
            const QTextBlock header = document->findBlockByNumber(block);
            QCOMPARE(header.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
        }
        QCOMPARE(document->findBlockByNumber(1).begin().fragment().charFormat().fontWeight(),
                 int(QFont::Normal));
        QCOMPARE(run(window, QStringLiteral("console.log(lumivex.probe.tag)")),
                 QStringLiteral("b"));
    }

    void aRunawayScriptIsStopped_data()
    {
        // engineEnds tells whether stopping must end the engine process, which loses the globals
        // of earlier runs.
        QTest::addColumn<QString>("runaway");
        QTest::addColumn<bool>("engineEnds");
        // A plain loop is interrupted between steps, so the engine and its globals survive.
        QTest::newRow("a loop") << "while (true) {}" << false;
        // One long step of the engine's own does not look at the time: the process is ended.
        QTest::newRow("a long sort") << "a.sort()" << true;
        // The jobs a program leaves belong to its run, and so does their time.
        QTest::newRow("a loop in a pending job")
            << "Promise.resolve().then(function () { for (;;) {} })" << false;
    }

    void aRunawayScriptIsStopped()
    {
        QFETCH(QString, runaway);
        QFETCH(bool, engineEnds);
        CalcScriptWindow window({ m_full });
        // The setup run builds three million entries and gets the long limit; only the runaway
        // gets 200 ms.
        window.setTimeLimit(kUnhurriedMs);
        // The numbers 0 to 2999999 in reverse, so that a later a.sort() has long work to do.
        QCOMPARE(run(window, QStringLiteral("var a = Array.from(Array(3000000).keys()).reverse()")),
                 QString());
        window.setTimeLimit(200);
        // The limit is shown in seconds in the locale's number format: 200 ms is 0.2, or 0,2 where
        // the decimal sign is a comma.
        QString expected = QStringLiteral("The script was stopped: it ran longer than %1 s.")
                               .arg(QLocale().toString(0.2));
        if (engineEnds)
            expected += QStringLiteral(
                "\nThe script engine ended with the script: what earlier runs kept is gone.");
        QCOMPARE(run(window, runaway), expected);
        // A new engine's start counts to the next run's time, and takes longer than 0.2 s on a
        // loaded machine.
        window.setTimeLimit(kUnhurriedMs);
        // The global a survives only when the engine was interrupted rather than ended.
        QCOMPARE(run(window, QStringLiteral("console.log(typeof a)")),
                 engineEnds ? QStringLiteral("undefined") : QStringLiteral("object"));
    }

    void aRunEndsWhenItsJobsAreDone()
    {
        // Jobs from promises run after the program in queue order. job 1 and the tag job are
        // queued while the program runs, and job 2 only once job 1 returns, so job 2 comes last.
        CalcScriptWindow window({ m_full });
        // Each job may add more; the run is reported once the last is done, in their order.
        QCOMPARE(run(window,
                     QStringLiteral("Promise.resolve(1).then(function (v) {\n"
                                    "    console.log('job ' + v); return v + 1;\n"
                                    "}).then(function (v) { console.log('job ' + v); });\n"
                                    "new Promise(function (resolve) { resolve(lumivex.probe.tag); })\n"
                                    "    .then(function (tag) { console.log('tag ' + tag); });\n"
                                    "console.log('program')"))
                     .split(QLatin1Char('\n')),
                 (QStringList { "program", "job 1", "tag a", "job 2" }));
        // A program that throws still runs the jobs it left before; its error comes last.
        QCOMPARE(run(window,
                     QStringLiteral("Promise.resolve().then(function () { console.log('job'); });\n"
                                    "throw new Error('bad')"))
                     .split(QLatin1Char('\n')),
                 (QStringList { "job", "Uncaught exception at line 2: Error: bad" }));
    }

    void stopEndsTheScript_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("runaway");
        QTest::addColumn<bool>("engineEnds");
        // The engine interrupts a script between its steps, and keeps what it defined.
        QTest::newRow("a loop") << "actionRun"
                                << "var kept = 7; console.log('started'); while (true) {}" << false;
        // Stopping ends Run all too: the next experiment does not run.
        QTest::newRow("run all") << "actionRunAll"
                                 << "var kept = 7; console.log('started'); while (true) {}"
                                 << false;
        // One long step of the engine's own does not look at the stop: the process is ended.
        QTest::newRow("a long sort") << "actionRun"
                                     << "var kept = 7; var a = new Array(3000000);\n"
                                        "for (var i = 0; i < a.length; ++i)\n"
                                        "    a[i] = (i * 7919) % 3000017;\n"
                                        "console.log('started'); a.sort();"
                                     << true;
        // Stop reaches a job the program left; the jobs after it are dropped with the run, and
        // the next run does only its own work.
        QTest::newRow("a loop in a pending job")
            << "actionRun"
            << "var kept = 7;\n"
               "Promise.resolve().then(function () { console.log('started'); for (;;) {} });\n"
               "Promise.resolve().then(function () { console.log('left over'); });"
            << false;
    }

    void stopEndsTheScript()
    {
        QFETCH(QString, action);
        QFETCH(QString, runaway);
        QFETCH(bool, engineEnds);
        // Two experiments, so that Run all has a next one which Stop must keep from running.
        CalcScriptWindow window({ m_full, m_stress });
        window.setTimeLimit(kUnhurriedMs);
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("DataCombo"));
        // Stop starts disabled while nothing runs.
        QVERIFY(!actionOf(window, "actionStop")->isEnabled());
        // The window goes on working while the script runs.
        QVERIFY(startRunaway(window, qPrintable(action), runaway));
        if (engineEnds) {
            // Stop must come while the engine is inside its long step: a Stop that arrives
            // before the step began is taken between steps, as in the other rows. On a loaded
            // machine the engine may not have begun it yet when "started" is shown; it has once
            // it uses the processor after that.
            const qint64 pid = enginePid(window);
            const qint64 atStart = processorMs(pid);
            QVERIFY(atStart >= 0);
            // 300 ms of processor time after "started" can only come from the sort, so the engine
            // is inside it when Stop arrives.
            QTRY_VERIFY_WITH_TIMEOUT(processorMs(pid) >= atStart + 300, kUnhurriedMs);
        }
        // While a script runs, both ways of starting another are disabled.
        QVERIFY(!actionOf(window, "actionRun")->isEnabled());
        QVERIFY(!actionOf(window, "actionRunAll")->isEnabled());
        actionOf(window, "actionStop")->trigger();
        QVERIFY(waitForTheRun(window));
        // Run all puts the first experiment's header before "started".
        QStringList expected { "started", "The script was stopped." };
        if (action == QLatin1String("actionRunAll"))
            expected.prepend("Results for " + combo->itemText(0));
        if (engineEnds)
            expected << "The script engine ended with the script: what earlier runs kept is gone.";
        QCOMPARE(outputText(window).split(QLatin1Char('\n')), expected);
        // Run is enabled again once the stop has been handled.
        QVERIFY(actionOf(window, "actionRun")->isEnabled());
        // An engine started again has the experiments, and the chosen one.
        QCOMPARE(run(window, QStringLiteral("console.log(typeof kept + ' ' + lumivex.probe.tag)")),
                 engineEnds ? QStringLiteral("undefined a") : QStringLiteral("number a"));
    }

    // Deleting the window while its script still runs must end the engine process at once: right
    // after the delete, the process's /proc entry no longer exists.
    void closingTheWindowEndsItsEngine()
    {
        auto *window = new CalcScriptWindow({ m_full });
        QVERIFY(startRunaway(*window, "actionRun", "console.log('started'); while (true) {}"));
        const qint64 engine = enginePid(*window);
        QVERIFY(engine > 0);
        delete window;
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(engine)));
    }

    void memoryExhaustionEndsOnlyTheEngine_data()
    {
        QTest::addColumn<QString>("program");
        // Both programs outgrow the memory limit: one fills a huge array, the other doubles a text
        // without end.
        QTest::newRow("a huge array") << "new Array(4294967295).fill(1)";
        QTest::newRow("a doubling text") << "var s = 'x'; while (true) s += s;";
    }

    void memoryExhaustionEndsOnlyTheEngine()
    {
        QFETCH(QString, program);
        // 300 MiB is set before the window is built, so its engine starts with that limit.
        AppConfig::instance()->setValue(QStringLiteral("calcscript/memoryLimit"), 300);
        CalcScriptWindow window({ m_full });
        // Defines a global first, so the check after the failure shows that the ended engine lost
        // it.
        QCOMPARE(run(window, QStringLiteral("var kept = 1; console.log(lumivex.probe.tag)")),
                 QStringLiteral("a"));
        // Two lines: the reason, naming the limit and its setting, then the notice that the engine
        // ended.
        QCOMPARE(run(window, program).split(QLatin1Char('\n')),
                 (QStringList { "The script was ended: it needed more than the 300 MiB of memory "
                                "that the script engine may take (setting "
                                "\"calcscript/memoryLimit\").",
                                "The script engine ended with the script: what earlier runs kept "
                                "is gone." }));
        // The restarted engine has the experiments again, and the current one is still the full
        // scan, but kept is gone.
        QCOMPARE(run(window, QStringLiteral("console.log(typeof kept + ' ' + lumivex.probe.tag)")),
                 QStringLiteral("undefined a"));
    }

    // 30000 lines are more than the pane keeps. The check walks the lines and adds each note's
    // count to the next expected number, so every number from the first one kept up to 29999 is
    // accounted for.
    void outputPaneKeepsTheNewest()
    {
        CalcScriptWindow window({ m_full });
        const int count = 30000;
        const QStringList lines =
            run(window, QStringLiteral("for (var i = 0; i < %1; ++i) console.log(i)").arg(count))
                .split(QLatin1Char('\n'));
        QVERIFY(lines.size() <= CalcScriptWindow::maximumOutputParagraphs);
        // The paragraphs come in order; where some were left out, a note says how many.
        const QRegularExpression note(
            QStringLiteral("^\\[(\\d+) paragraph\\(s\\) of output left out\\]$"));
        int expected = -1;
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = note.match(line);
            if (match.hasMatch()) {
                // Notes before the first number are skipped, because the first number that is kept
                // sets where counting starts.
                if (expected >= 0)
                    expected += match.captured(1).toInt();
                continue;
            }
            if (expected < 0)
                expected = line.toInt();
            QCOMPARE(line, QString::number(expected));
            ++expected;
        }
        QCOMPARE(expected, count);
    }

    void thePaneFollowsTheNewestOutput()
    {
        CalcScriptWindow window({ m_full });
        window.setTimeLimit(kUnhurriedMs);
        // Shown and exposed, so the pane is laid out and its scroll bar has a real range.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar *bar =
            window.findChild<QPlainTextEdit *>(QStringLiteral("LogTextEdit"))->verticalScrollBar();
        // Paragraphs that wrap make the pane taller only once they are laid out.
        const QString program =
            QStringLiteral("for (var i = 0; i < 300; ++i) console.log('wrapped '.repeat(40) + i)");
        QVERIFY(run(window, program).endsWith(QLatin1String(" 299")));
        // Once the wrapped paragraphs are laid out, the bar must be at its end.
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());

        // Scrolled away from the end, the pane stays where the user put it.
        QVERIFY(startRunaway(window, "actionRun",
                             program
                                 + QStringLiteral("; console.log('started');"
                                                  "for (var k = 0; k < 2e7; ++k) {}")
                                 + program));
        QTRY_VERIFY(bar->maximum() > 0);
        // Moves the pane to its top while the script is still running.
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        QVERIFY(waitForTheRun(window));
        QVERIFY(outputText(window).endsWith(QLatin1String(" 299")));
        // Handles pending events before reading the value, so a late jump to the end would show.
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), 0);
    }

    void longOutputIsCut()
    {
        CalcScriptWindow window({ m_full });
        window.setTimeLimit(kUnhurriedMs);
        // One paragraph is cut to 100000 characters, followed by a space and a bracketed ellipsis.
        QCOMPARE(run(window, QStringLiteral("console.log('x'.repeat(300000))")),
                 QString(100000, QLatin1Char('x')) + QString::fromUtf8(" [\u2026]"));
        // Sixty paragraphs of about 100000 characters each cannot all stay, so fewer than 60
        // remain and the newest is last.
        const QStringList lines =
            run(window,
                QStringLiteral("for (var i = 0; i < 60; ++i) console.log(i + 'y'.repeat(99990))"))
                .split(QLatin1Char('\n'));
        // The whole pane stays within the window's character limit.
        QVERIFY(window.findChild<QPlainTextEdit *>(QStringLiteral("LogTextEdit"))
                    ->document()
                    ->characterCount()
                <= CalcScriptWindow::maximumOutputCharacters);
        QVERIFY(lines.size() < 60);
        QVERIFY(lines.last().startsWith(QLatin1String("59y")));
    }

    void aRunOpensAFewPictureWindows()
    {
        CalcScriptWindow window({ m_full });
        // Twenty show calls: 16 windows open, and one line reports the other 4.
        QCOMPARE(run(window,
                     QStringLiteral("for (var i = 0; i < 20; ++i)"
                                    "    lumivex.energy.fingers.R2.picture.show();")),
                 QStringLiteral("4 picture window(s) not opened: one run opens at most 16."));
        QCOMPARE(pictureWindows().size(), 16);
    }

    void limitSettings_data()
    {
        // Each row holds a setting under calcscript/, the stored value or none, and the limit the
        // window uses. Time is stored in seconds and read in milliseconds, so 5 gives 5000; zero,
        // too small, too large and non-numeric values fall back to the defaults.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("limit");
        QTest::newRow("time default") << "timeLimit" << QVariant() << 60000;
        QTest::newRow("time set") << "timeLimit" << QVariant(5) << 5000;
        QTest::newRow("time zero") << "timeLimit" << QVariant(0) << 60000;
        // 3000000 seconds is 3e9 ms, beyond the largest int, so the default applies.
        QTest::newRow("time too long to count") << "timeLimit" << QVariant(3000000) << 60000;
        QTest::newRow("memory default") << "memoryLimit" << QVariant() << 1024;
        QTest::newRow("memory set") << "memoryLimit" << QVariant(300) << 300;
        QTest::newRow("memory too little to start") << "memoryLimit" << QVariant(16) << 1024;
        QTest::newRow("memory no number") << "memoryLimit" << QVariant("lots") << 1024;
    }

    void limitSettings()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, limit);
        if (stored.isValid())
            AppConfig::instance()->setValue(QStringLiteral("calcscript/") + key, stored);
        // An empty list, so the limits come from the settings alone.
        CalcScriptWindow window({});
        QCOMPARE(key == QLatin1String("timeLimit") ? window.timeLimit() : window.memoryLimit(),
                 limit);
    }

    // Export writes one PNG per finger, named by its key, into a chosen folder. For the stress
    // scan it asks nothing and writes nothing.
    void exportFingerImages()
    {
        FakeDialogChooser chooser;
        CalcScriptWindow window({ m_stress, m_full });
        const QString target = path(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(target));
        chooser.nextDirectory = target;
        QAction *exportAction = actionOf(window, "actionExportFingerImages");

        // The stress scan is first in the list and current, so no dialog opens and no file is
        // written.
        exportAction->trigger();
        QVERIFY(chooser.directoryTitles.isEmpty());
        QVERIFY(QDir(target).isEmpty());

        window.findChild<QComboBox *>(QStringLiteral("DataCombo"))->setCurrentIndex(1);
        exportAction->trigger();
        QCOMPARE(chooser.directoryTitles,
                 QStringList { QStringLiteral("Select a directory to save the pictures") });
        QVERIFY(chooser.criticals.isEmpty());
        // The reference pictures come from loading the full scan again and looking up each finger
        // by type.
        DataFile reference;
        QVERIFY(reference.load(m_full));
        for (int finger = 0; finger < 10; ++finger) {
            const QImage written(
                QDir(target).filePath(QLatin1String(fingerKeys[finger]) + QLatin1String(".png")));
            const QImage picture =
                reference.fingerParams()->get(FingerType::Type(finger))->picture();
            QVERIFY(!written.isNull());
            // Both images are converted to one format, so the greyscale picture and its PNG copy
            // are compared pixel by pixel.
            QCOMPARE(written.convertToFormat(QImage::Format_ARGB32),
                     picture.convertToFormat(QImage::Format_ARGB32));
        }

        // Each picture that the system refuses is named with the system's reason.
        const WriteFailure refusal(WriteFailure::MissingFolder, target, QStringLiteral("R1.png"));
        PREPARE_WRITE_FAILURE(refusal);
        // The chooser offers the folder that the write failure prepared.
        chooser.nextDirectory = refusal.folder();
        exportAction->trigger();
        QCOMPARE(chooser.criticals.size(), 1);
        const QString message = chooser.criticals.first();
        QVERIFY2(message.contains(refusal.path() + QStringLiteral(": ") + refusal.reason()),
                 qPrintable(message));
        // The reason appears ten times because all ten pictures were refused and each one is
        // listed.
        QCOMPARE(message.count(refusal.reason()), 10);
    }

    void helpOpensTheConfiguredPage()
    {
        // The https handler catches the URL that the help action opens, so no browser starts.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        AppConfig::instance()->setValue(QStringLiteral("calcscript/helpUrl"),
                                        QStringLiteral("https://example.org/js"));
        CalcScriptWindow window({ m_full });
        actionOf(window, "actionHelp")->trigger();
        // The handler is removed right away, since the catcher is destroyed at the end of the
        // test.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls, QList<QUrl> { QUrl(QStringLiteral("https://example.org/js")) });
    }

    // With no engine program in its folder, the window writes the missing program's full path to
    // the pane and disables Run and Run all, yet it still lists the loaded experiment.
    void aMissingEngineIsReported()
    {
        QTemporaryDir empty;
        // Changes a process-wide setting; init sets it back for the next test.
        ScriptProcess::setProgramFolder(empty.path());
        CalcScriptWindow window({ m_full });
        QCOMPARE(outputText(window),
                 QStringLiteral("The script engine could not be started: %1 is missing")
                     .arg(QDir(empty.path()).filePath(QStringLiteral("LumivexScript"))));
        QVERIFY(!actionOf(window, "actionRun")->isEnabled());
        QVERIFY(!actionOf(window, "actionRunAll")->isEnabled());
        QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("DataCombo"))->count(), 1);
    }
};

// Creates the application object that the widgets need and runs each private slot as a test, with
// init and cleanup around each one.
QTEST_MAIN(TestCalcScriptWindow)
#include "tst_calcscriptwindow.moc"
