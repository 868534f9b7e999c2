// The full-scan window's exports: the parameter table of the shown experiment (read back by
// python3 csv) and the pictures of its tabs.

#include "../reports/energyreporttools.h"
#include "../reports/tablereadback.h"
#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"
#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "diagrams/aurawidget.h"
#include "diagrams/balancewidget.h"
#include "diagrams/chakrawidget.h"
#include "diagrams/diagramwidget.h"
#include "energy/energywindow.h"
#include "energy/energywindowform.h"
#include "params/chakrainfo.h"
#include "params/chakrainformation.h"
#include "reports/ui/paramsexportdialog.h"
#include "reports/ui/sharebutton.h"
#include "scan/ui/fingersgridwidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <ctime>

namespace {

// Created 12:07 UTC, which is 14:07 in the zone the test pins.
const QMap<QString, QString> createdAt = {
    { QStringLiteral("<created value=\"2022-01-10T09:00:00Z\"/>"),
      QStringLiteral("<created value=\"2019-03-05T12:07:00Z\"/>") },
};

// Every "view" option on but the products, which would ask the web service, and those in `off`.
void setViewOptions(const QStringList &off = {})
{
    // Each listed option is set true unless it is named in `off`, so `setViewOptions({ "teeth" })`
    // gives teeth = false and every other listed option true.
    QJsonObject options;
    for (const char *option : { "lifestyle", "efield", "analysis", "diagram", "organs_balance",
                                "chakras", "chakras_description", "doshas", "vertebras", "teeth",
                                "enneagram", "biorthytms", "yin_yang", "organs_energy", "fingers",
                                "export_to_csv", "report", "efield_sectors", "analysis_balance" })
        options.insert(QLatin1String(option), !off.contains(QLatin1String(option)));
    // The picture file names are built from these texts. The header "Analysis results" lowercased
    // gives the "(analysis results)" suffix, and the name "Spine" gives "(spine)", as the
    // singlePicture rows expect.
    options.insert(QStringLiteral("analysis_name"), QStringLiteral("Analysis"));
    options.insert(QStringLiteral("analysis_header"), QStringLiteral("Analysis results"));
    options.insert(QStringLiteral("vertebras_name"), QStringLiteral("Spine"));
    // The options go to the UserData singleton, so they hold for every window opened after this
    // call until the next one. init calls this before each test, which undoes what allPictures
    // sets.
    UserData::instance()->readFunctions(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "view", options } } } });
}

// Format and size of each PNG file as python3-pil reads it (Base64 texts with base64), or why
// not: one interpreter for the whole list, since its start and the import take most of a check.
QStringList pilPictures(const QStringList &files, bool base64 = false)
{
    // Each file name is handed to the script as an argument. The script prints one line per file:
    // the format and size, such as "PNG 1800 900", or "<unreadable: …>" when PIL cannot open or
    // load that file.
    QProcess python;
    // The script reads argv[1] as the Base64 flag ("1" or "0") and takes the files from argv[2]
    // on. validate=True makes stray non-Base64 characters a decoding error instead of skipping
    // them.
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList { QStringLiteral("-c"),
                               QStringLiteral("import base64,io,sys\nfrom PIL import Image\n"
                                              "for name in sys.argv[2:]:\n"
                                              "  try:\n"
                                              "    data=open(name,'rb').read()\n"
                                              "    if sys.argv[1]=='1': data=base64.b64decode(data,validate=True)\n"
                                              "    i=Image.open(io.BytesIO(data))\n    i.load()\n"
                                              "    print(i.format,i.size[0],i.size[1])\n"
                                              "  except Exception as e:\n"
                                              "    print('<unreadable: %r>' % (e,))\n"),
                               base64 ? QStringLiteral("1") : QStringLiteral("0") }
                     + files);
    // This stays empty when the interpreter times out or exits non-zero. The size check below then
    // treats every file as unreadable.
    QStringList read;
    // The wait lasts at most 30 seconds.
    if (python.waitForFinished(30000) && python.exitCode() == 0)
        read = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Any other count means the script did not answer file by file, for example because python3 or
    // PIL is missing. Each file then gets the same text, carrying the interpreter's error output.
    // With no files and a silent run, "" splits into one piece, the check passes and an empty list
    // comes back.
    if (read.size() != files.size() + 1) {
        const QString failed = QStringLiteral("<unreadable: %1>")
                                   .arg(QString::fromUtf8(python.readAllStandardError()));
        QStringList all;
        for (int i = 0; i < files.size(); ++i)
            all << failed;
        return all;
    }
    // Drops the empty piece after the last newline, so the list lines up index by index with
    // `files`.
    read.removeLast();
    return read;
}

// One file in, one line out. The list above always has exactly one entry per file, so value(0) is
// never missing.
QString pilPicture(const QString &file, bool base64 = false)
{
    return pilPictures({ file }, base64).value(0);
}

// Returns bare file names, not paths, sorted by name. Only regular files in the folder itself are
// listed, so tests can compare the result against a sorted list of expected names.
QStringList pngFiles(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
}

} // namespace

// Each test opens the fixture scan through openScan and answers the window's dialogs through
// m_chooser. cleanup tears everything down in a fixed order.
class TestEnergyExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void parameterExport_data();
    void parameterExport();

    void singlePicture_data();
    void singlePicture();
    void pictureCancelled();
    void failedPictureNamesTheReason_data();
    void failedPictureNamesTheReason();
    void allPictures();
    void allPicturesAskBeforeReplacing();
    void allPicturesStayInTheFolder();
    void sharePictures_data();
    void sharePictures();

private:
    // A window showing the fixture scan of a person of that name, with texts of its tree
    // replaced; null when it cannot load.
    EnergyWindow *openScan(const QString &name = QStringLiteral("P"),
                           const QMap<QString, QString> &more = {});

    // One folder for the whole run. It holds the logs, the settings files, the fixture and the
    // files the tests write, so a test removes its own output before reusing a name.
    QTemporaryDir m_dir;
    // Answers the window's file, folder and yes/no dialogs from its `next…` fields and records
    // what was asked in its lists (captions, filters, startPaths, warnings, questions,
    // directoryTitles). It is made new in init, so those lists start empty for every test.
    std::unique_ptr<FakeDialogChooser> m_chooser;
    // Owns the loaded scan. The window only receives a raw pointer to it through setDataFile, so
    // it must outlive m_window.
    std::unique_ptr<DataFile> m_data;
    std::unique_ptr<EnergyWindow> m_window;
};

// Runs once before all tests: it pins the time zone and points the logger and the settings at the
// temporary folder.
void TestEnergyExport::initTestCase()
{
    // Local time two hours ahead of UTC, so that proposed names show the local time.
    qputenv("TZ", "Etc/GMT-2");
    // The process is already running, so tzset is needed for the new TZ value to take effect in
    // local-time conversions. Without it, the "14_07" expected in names would depend on the
    // machine's zone.
    tzset();
    DebugLogger::instance()->setLogFolder(m_dir.filePath(QStringLiteral("logs")));
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestEnergyExport::init()
{
    // A fresh settings file: the windows store their chart switches when they close.
    static int serial = 0;
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config%1.ini").arg(++serial)));
    setViewOptions();
    // Replaces the previous chooser, dropping any answers left over and all recorded dialogs.
    m_chooser = std::make_unique<FakeDialogChooser>();
}

void TestEnergyExport::cleanup()
{
    // The window goes first because it holds a pointer into m_data. The chooser goes last, after
    // anything the window might still ask on closing.
    m_window.reset();
    m_data.reset();
    m_chooser.reset();
}

EnergyWindow *TestEnergyExport::openScan(const QString &name, const QMap<QString, QString> &more)
{
    // Starts from the creation-time swap, so every proposed name begins "2019-03-05 14_07".
    QMap<QString, QString> replace = createdAt;
    // Where a key of `more` matches one already in the map, QMap::insert takes the value from
    // `more`.
    replace.insert(more);
    // The name swap is inserted last, so callers cannot override it. toHtmlEscaped keeps quotes
    // and angle brackets from breaking the XML attribute. A path-like name such as "../../x/..\\y"
    // has none of those characters and passes unchanged.
    replace.insert(QStringLiteral("<name value=\"Ann\"/>"),
                   QStringLiteral("<name value=\"%1\"/>").arg(name.toHtmlEscaped()));
    // EnergyTest::fullScan builds the fixture with these text replacements. A null result means
    // nothing loaded, and callers fail on the null return.
    m_data = EnergyTest::fullScan(m_dir, replace);
    if (!m_data)
        return nullptr;
    // Replaces any earlier window, which is destroyed here.
    m_window = std::make_unique<EnergyWindow>();
    // On a false setDataFile the window stays in m_window until cleanup, but the caller sees null.
    return m_window->setDataFile(m_data.get()) ? m_window.get() : nullptr;
}

void TestEnergyExport::parameterExport_data()
{
    // `centers` selects the chakra tab's centres view. `title` is the text expected on the export
    // dialog's chakra box and as the chakra section title in the table.
    QTest::addColumn<bool>("centers");
    QTest::addColumn<QString>("title");
    QTest::newRow("chakras view") << false << "Chakras";
    QTest::newRow("centres view") << true << "Nervous centers";
}

void TestEnergyExport::parameterExport()
{
    QFETCH(bool, centers);
    QFETCH(QString, title);
    EnergyWindow *shown = openScan();
    QVERIFY(shown);
    EnergyWindow &window = *shown;
    // The button is clicked only when its state differs from the wanted one, so both rows end in
    // the requested view whatever state the window started in.
    QToolButton *centersButton = window.form()->ChakraOnlyCentersButton;
    if (centersButton->isChecked() != centers)
        centersButton->click();
    // Confirms the chakra widget itself followed the button, not just the button's checked flag.
    QCOMPARE(window.chakraWidget()->onlyCenters(), centers);

    QString offered;
    QStringList hidden;
    // The zero timer fires inside the modal dialog's own event loop, because triggering the export
    // action at the next step blocks in that dialog. The lambda reads the dialog and then presses
    // OK to let the export go on.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<ParamsExportDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        offered = dialog->findChild<QCheckBox *>(QStringLiteral("ChakrasCheck"))->text();
        // isVisibleTo(dialog) counts a box as hidden only if it or one of its parents up to the
        // dialog is hidden. This matches boxes the dialog hid for sections that have no data.
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (!box->isVisibleTo(dialog))
                hidden << box->objectName();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // The answer to the save dialog that follows the options dialog.
    m_chooser->nextFileName = m_dir.filePath(QStringLiteral("parameters.csv"));
    // Runs the options dialog and the file choice synchronously, so the CSV exists when this
    // returns.
    window.form()->actionExportParameters->trigger();

    QCOMPARE(offered, title);
    // The fixture has no lifestyle or enneagram results; its teeth are there.
    QCOMPARE(hidden, QStringList({ "LifestyleCheck", "EnneagramCheck" }));
    // The proposed name uses "14_07" with an underscore, while the table's date cell below keeps
    // "14:07" with a colon.
    QCOMPARE(QFileInfo(m_chooser->startPaths.value(0)).fileName(),
             QStringLiteral("2019-03-05 14_07 - P (parameters).csv"));
    // TableReadback reads the file back through python3's csv module. rowWith returns -1 for a
    // title that is absent, and a value above 0 means it was found below the first row.
    const QStringList rows = TableReadback::rows(m_chooser->nextFileName);
    QCOMPARE(TableReadback::cell(rows, 0, 2), QStringLiteral("2019-03-05 14:07"));
    const int chakras = TableReadback::rowWith(rows, 1, title);
    QVERIFY2(chakras > 0, qPrintable(rows.join(QLatin1Char('\n'))));
    const ChakraInfo *root = ChakraInformation::instance()->chakras().first();
    // Two rows below the section title, the first chakra's name must be its centre name in the
    // centres view and its plain name otherwise.
    QCOMPARE(TableReadback::cell(rows, chakras + 2, 1),
             centers ? root->nameCenter() : root->name());
    QVERIFY(TableReadback::rowWith(rows, 1, QStringLiteral("Teeth")) > 0);
    QCOMPARE(TableReadback::rowWith(rows, 1, QStringLiteral("Enneagram")), -1);
}

void TestEnergyExport::singlePicture_data()
{
    // `button` may hold several object names joined by "+", which are clicked in order. `caption`
    // is the save dialog's title, and `suffix` is the bracketed part of the proposed name, where
    // "%1" is filled in at run time.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("suffix");
    const QString asPicture = QStringLiteral("Save as picture");
    QTest::newRow("energy field") << "EnergyFieldSaveAsPictureButton"
                                  << "Save energy field"
                                  << "(energy field)";
    QTest::newRow("chakras") << "ChakraSaveAsPictureButton" << asPicture << "(chakras)";
    QTest::newRow("area diagram") << "DiagramSaveAsPictureButton" << asPicture << "(area diagram)";
    // The energy-diagram row first presses EnergyDiagramButton and then the same save button as
    // the area-diagram row. The expected suffix then changes from "(area diagram)" to "(energy
    // diagram)".
    QTest::newRow("energy diagram")
        << "EnergyDiagramButton+DiagramSaveAsPictureButton" << asPicture << "(energy diagram)";
    QTest::newRow("analysis, the account's header")
        << "AnalysisSaveAsPictureButton" << asPicture << "(analysis results)";
    QTest::newRow("vertebrae, the account's name")
        << "VertebrasSaveAsPictureButton" << asPicture << "(spine)";
    QTest::newRow("organs energy") << "ScreenSaveAsPictureButton" << asPicture << "(organs energy)";
    QTest::newRow("yin yang") << "YinYangSaveAsPictureButton" << asPicture << "(yin yang)";
    QTest::newRow("doshas") << "DoshasSaveAsPictureButton" << asPicture << "(doshas)";
    QTest::newRow("teeth") << "TeethSaveAsPictureButton" << asPicture << "(teeth)";
    QTest::newRow("biorhythms") << "BiorhytmsSaveAsPictureButton" << asPicture << "(biorhythms)";
    // "%1" becomes the balance widget's current system name, lowercased.
    QTest::newRow("balance, the chosen system")
        << "BalanceSaveAsPictureButton" << asPicture << "(balance %1)";
}

void TestEnergyExport::singlePicture()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, suffix);
    EnergyWindow *shown = openScan();
    QVERIFY(shown);
    EnergyWindow &window = *shown;
    // For example, a current system named "Breathing" makes the suffix "(balance breathing)". An
    // empty name would leave a malformed expectation, hence the check.
    if (suffix.contains(QLatin1String("%1"))) {
        const QString system = window.findChild<BalanceWidget *>()->currentSystemName();
        QVERIFY(!system.isEmpty());
        suffix = suffix.arg(system.toLower());
    }
    const QString expected = QStringLiteral("2019-03-05 14_07 - P %1.png").arg(suffix);
    // The chooser answers the save dialog with the expected name inside m_dir.
    m_chooser->nextFileName = m_dir.filePath(expected);
    // m_dir is shared by every row and test. Removing an earlier file makes the PIL check below
    // read only what this row wrote.
    QFile::remove(m_chooser->nextFileName);
    for (const QString &name : button.split(QLatin1Char('+')))
        window.findChild<QToolButton *>(name)->click();

    // Exactly one save dialog, with this caption.
    QCOMPARE(m_chooser->captions, QStringList(caption));
    QCOMPARE(m_chooser->filters, QStringList(QStringLiteral("PNG files (*.png)")));
    QCOMPARE(QFileInfo(m_chooser->startPaths.value(0)).fileName(), expected);
    QVERIFY(m_chooser->warnings.isEmpty());
    // A line starting "PNG " means PIL decoded the file as a PNG. Otherwise the failure text is
    // shown.
    const QString read = pilPicture(m_chooser->nextFileName);
    QVERIFY2(read.startsWith(QLatin1String("PNG ")), qPrintable(read));
}

// No nextFileName is set, so the chooser's answer counts as cancelling the save dialog.
void TestEnergyExport::pictureCancelled()
{
    EnergyWindow *shown = openScan();
    QVERIFY(shown);
    EnergyWindow &window = *shown;
    window.form()->ChakraSaveAsPictureButton->click();
    // The dialog was shown once, and cancelling it produced no warning.
    QCOMPARE(m_chooser->captions.size(), 1);
    QVERIFY(m_chooser->warnings.isEmpty());
}

// A picture that the system refuses is named with the system's reason: a drawn chart, a grab of
// a tab's widgets, and each picture of "Save all pictures".
void TestEnergyExport::failedPictureNamesTheReason_data()
{
    // The failure kind is stored as an int and cast back to WriteFailure::Kind in the test.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("failure");
    QTest::newRow("chakras into a missing folder")
        << "ChakraSaveAsPictureButton" << int(WriteFailure::MissingFolder);
    QTest::newRow("organs energy through a plain file")
        << "ScreenSaveAsPictureButton" << int(WriteFailure::PlainFileInPath);
    QTest::newRow("energy field onto a full disk")
        << "EnergyFieldSaveAsPictureButton" << int(WriteFailure::DiskFull);
    QTest::newRow("all pictures into a locked folder")
        << "EnergyFieldSaveAllPicturesButton" << int(WriteFailure::LockedFolder);
}

void TestEnergyExport::failedPictureNamesTheReason()
{
    QFETCH(QString, button);
    QFETCH(int, failure);
    EnergyWindow *shown = openScan();
    QVERIFY(shown);
    // Each row gets its own temporary folder as the base for the prepared failure.
    QTemporaryDir folder;
    // path() and folder() give where to write, and reason() gives the system's text for this kind
    // of failure.
    const WriteFailure refusal(WriteFailure::Kind(failure), folder.path(),
                               QStringLiteral("picture.png"));
    // The failure is prepared before any click, so the window's first write meets it.
    PREPARE_WRITE_FAILURE(refusal);
    // The "save all" button asks for a folder, while the others ask for a file. Both answers are
    // set, so either kind of dialog is served.
    const bool all = button == QLatin1String("EnergyFieldSaveAllPicturesButton");
    m_chooser->nextFileName = refusal.path();
    m_chooser->nextDirectory = refusal.folder();
    shown->findChild<QToolButton *>(button)->click();

    // Exactly one warning, even when every picture of the "save all" set fails.
    QCOMPARE(m_chooser->warnings.size(), 1);
    const QString message = m_chooser->warnings.first();
    // The message names the folder for "save all" and the file otherwise, in native separators
    // (backslashes on Windows).
    QVERIFY2(message.contains(QDir::toNativeSeparators(all ? refusal.folder() : refusal.path())),
             qPrintable(message));
    // The reason on a line of its own; with all pictures, after each picture's name.
    const QStringList lines = message.split(QLatin1Char('\n'));
    if (all) {
        // The first line is the heading. More than five lines means at least five pictures were
        // listed, each line ending "<name>.png: <reason>".
        QVERIFY2(lines.size() > 5, qPrintable(message));
        for (const QString &line : lines.mid(1))
            QVERIFY2(line.endsWith(QStringLiteral(".png: ") + refusal.reason()),
                     qPrintable(message));
    } else {
        QCOMPARE(lines.value(1), refusal.reason());
    }
    // A refused write leaves no PNG behind, not even a partial one.
    QVERIFY(pngFiles(refusal.folder()).isEmpty());
}

void TestEnergyExport::allPictures()
{
    // Teeth are removed by the account, doshas only hidden by the user's tab settings.
    setViewOptions({ "teeth" });
    // The user's tab setting hides the doshas tab, while the account option set just above removes
    // the teeth.
    AppConfig::instance()->setPairList(QStringLiteral("viewFullScan/tabs"),
                                       { { "doshas", false } });
    // A second system, so that one system's balance is not that of all systems: the lungs
    // become a shown pair of organs, of the first system only.
    EnergyWindow *shown =
        openScan(QStringLiteral("P"),
                 { { QStringLiteral("<Name1 value=\"Lungs\"/><Left_value1 value=\"-999999\"/>"),
                     QStringLiteral("<Name1 value=\"Lungs\"/><ShowInOrgans1 value=\"1\"/>"
                                    "<Left_value1 value=\"2\"/>") },
                   { QStringLiteral("<Organs0 value=\"1|0|9\"/></systems>"),
                     QStringLiteral("<Organs0 value=\"1|0|9\"/><Name1 value=\"Breathing\"/>"
                                    "<Left_value1 value=\"1\"/><Right_value1 value=\"1\"/>"
                                    "<Organs1 value=\"0\"/></systems>") } });
    QVERIFY(shown);
    EnergyWindow &window = *shown;
    QVERIFY(!window.form()->actionDoshas->isVisible());
    auto *balance = window.findChild<BalanceWidget *>();
    // Index 2 reads "Breathing", as checked next. The single balance picture would show this
    // system only, while "save all" must show all systems, which is compared further down.
    balance->setCurrentSystemIndex(2);
    QCOMPARE(balance->currentSystemName(), QStringLiteral("Breathing"));
    // The fixture has no finger pictures: the fingers tab has no picture to write.
    QVERIFY(window.fingersGrid()->renderPixmap(false).isNull());
    // The area curve is on in the window.
    window.form()->EnergyDiagramButton->click();
    window.form()->ShowHealthStatusButton->click();
    QVERIFY(window.form()->ShowHealthStatusButton->isChecked());
    const QString withCurve = m_dir.filePath(QStringLiteral("with curve.png"));
    // A reference of the energy diagram as the window shows it, with the curve drawn.
    QVERIFY(window.energyDiagram()->saveImage(withCurve, -1, -1, false));

    QTemporaryDir folder;
    m_chooser->nextDirectory = folder.path();
    window.form()->EnergyFieldSaveAllPicturesButton->click();

    // One folder dialog, with this title.
    QCOMPARE(m_chooser->directoryTitles,
             QStringList(QStringLiteral("Select a directory to save the pictures")));
    const QString prefix = QStringLiteral("2019-03-05 14_07 - P ");
    QStringList expected;
    // Eleven pictures. Doshas are written although their tab is hidden, while teeth (removed by
    // the account) and fingers (no pictures) are not. Yin yang and organs energy have no file in
    // this set either, and the balance is "(organs balance)" rather than a system's name.
    for (const char *suffix : { "(energy field)", "(analysis results)", "(biorhythms)", "(chakras)",
                                "(area diagram)", "(energy diagram)", "(organs balance)", "(spine)",
                                "(doshas)", "(lifestyle)", "(enneagram)" })
        expected << prefix + QLatin1String(suffix) + QStringLiteral(".png");
    // Sorted so the list compares with pngFiles, which sorts by name.
    expected.sort();
    // Checked first, so that a failure reports the warning text.
    QVERIFY2(m_chooser->warnings.isEmpty(), qPrintable(m_chooser->warnings.join(' ')));
    QCOMPARE(pngFiles(folder.path()), expected);
    // The folder was empty, so no replace question is expected.
    QVERIFY(m_chooser->questions.isEmpty());
    QStringList paths;
    for (const QString &file : expected)
        paths << folder.filePath(file);
    // One interpreter run reads all eleven files.
    const QStringList read = pilPictures(paths);
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(read.at(i).startsWith(QLatin1String("PNG ")),
                 qPrintable(expected.at(i) + QStringLiteral(": ") + read.at(i)));

    // The energy diagram was written without the area curve, and the curve is back afterwards.
    const QImage written(folder.filePath(prefix + QStringLiteral("(energy diagram).png")));
    // The saved diagram differs from the reference with the curve, yet the window still draws the
    // curve afterwards. With the curve turned off, the window's picture equals the saved one, so
    // "save all" drops the curve only while writing.
    QVERIFY(written != QImage(withCurve));
    const QString after = m_dir.filePath(QStringLiteral("after.png"));
    QVERIFY(window.energyDiagram()->saveImage(after, -1, -1, false));
    QCOMPARE(QImage(after), QImage(withCurve));
    window.setHealthStatusShown(false);
    const QString withoutCurve = m_dir.filePath(QStringLiteral("without curve.png"));
    QVERIFY(window.energyDiagram()->saveImage(withoutCurve, -1, -1, false));
    QCOMPARE(written, QImage(withoutCurve));

    // The energy field with its energy texts and the balance of all systems, unlike the single
    // pictures of those tabs.
    const auto reference = [this](const QString &name,
                                  const std::function<bool(const QString &)> &save) {
        const QString file = m_dir.filePath(name);
        return save(file) ? QImage(file) : QImage();
    };
    AuraWidget *aura = window.auraWidget();
    const QImage field(folder.filePath(prefix + QStringLiteral("(energy field).png")));
    // The saved field equals the aura drawn with its fourth argument true and differs from the one
    // with false. The saved balance likewise matches saveImage(f, true) and not the single-system
    // drawing.
    QCOMPARE(field, reference(QStringLiteral("field with texts.png"), [aura](const QString &f) {
                 return aura->saveImage(f, -1, -1, true, false, aura->paletteMode());
             }));
    QVERIFY(field != reference(QStringLiteral("field.png"), [aura](const QString &f) {
                return aura->saveImage(f, -1, -1, false, false, aura->paletteMode());
            }));
    const QImage systems(folder.filePath(prefix + QStringLiteral("(organs balance).png")));
    QCOMPARE(systems, reference(QStringLiteral("all systems.png"), [balance](const QString &f) {
                 return balance->saveImage(f, true);
             }));
    QVERIFY(systems != reference(QStringLiteral("one system.png"), [balance](const QString &f) {
                return balance->saveImage(f, false);
            }));

    // A cancelled folder choice writes nothing.
    QVERIFY(QFile::remove(folder.filePath(expected.first())));
    // An empty directory answer counts as cancelling the folder dialog.
    m_chooser->nextDirectory.clear();
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    // The folder dialog was shown a second time, but the count stays ten: nothing was written.
    QCOMPARE(m_chooser->directoryTitles.size(), 2);
    QCOMPARE(pngFiles(folder.path()).size(), expected.size() - 1);
}

void TestEnergyExport::allPicturesAskBeforeReplacing()
{
    EnergyWindow *shown = openScan();
    QVERIFY(shown);
    EnergyWindow &window = *shown;
    QTemporaryDir folder;
    m_chooser->nextDirectory = folder.path();
    // The first run into an empty folder writes the set without asking.
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    const QStringList written = pngFiles(folder.path());
    QVERIFY(written.size() > 5);
    QVERIFY(m_chooser->questions.isEmpty());

    // One question for the whole set; "No" leaves the folder as it was.
    const QString chakras = folder.filePath(QStringLiteral("2019-03-05 14_07 - P (chakras).png"));
    QVERIFY(QFile::remove(chakras));
    m_chooser->nextYes = false;
    // Even with most of the set present, only one question is asked, and "No" does not rewrite the
    // missing chakra picture.
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    QCOMPARE(m_chooser->questions.size(), 1);
    QVERIFY(!QFile::exists(chakras));

    m_chooser->nextYes = true;
    // "Yes" writes the whole set again, giving the same file names as the first run.
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    QCOMPARE(m_chooser->questions.size(), 2);
    QCOMPARE(pngFiles(folder.path()), written);
}

void TestEnergyExport::allPicturesStayInTheFolder()
{
    // The person's name holds "..", "/" and backslashes, which would leave the folder if they were
    // used as path parts.
    EnergyWindow *shown = openScan(QStringLiteral("../../x/..\\\\y"));
    QVERIFY(shown);
    EnergyWindow &window = *shown;
    QTemporaryDir outer;
    // The target is two levels below `outer`, so a "../.." in a name would land inside `outer` and
    // be found by the search below.
    const QString inner = outer.filePath(QStringLiteral("a/b"));
    QVERIFY(QDir().mkpath(inner));
    m_chooser->nextDirectory = inner;
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    // The names of the files in `inner` contain no separators.
    const QStringList files = pngFiles(inner);
    QVERIFY(files.size() > 5);
    for (const QString &file : files)
        QVERIFY2(!file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')),
                 qPrintable(file));
    // Nothing anywhere else below the outer folder.
    QDirIterator all(outer.path(), { QStringLiteral("*.png") }, QDir::Files,
                     QDirIterator::Subdirectories);
    int count = 0;
    while (all.hasNext()) {
        // Every PNG anywhere under `outer`, subfolders included, lies directly in `inner`. Since
        // the count also equals the files listed in `inner` itself, none went into its subfolders
        // either.
        QCOMPARE(QFileInfo(all.next()).absolutePath(), QDir(inner).absolutePath());
        ++count;
    }
    QCOMPARE(count, files.size());
}

void TestEnergyExport::sharePictures_data()
{
    // `layout` is the tab's button row. `suffix` is the expected name part. `size` is the exact
    // "width height" that PIL must read, and an empty value accepts any size.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("size");
    QTest::newRow("energy field") << "energyFieldTopButtonsLayout"
                                  << "(energy field)"
                                  << "1800 900";
    QTest::newRow("chakras") << "chakrasTopButtonLayout"
                             << "(chakras)" << QString();
    QTest::newRow("analysis") << "analysisTopButtonLayout"
                              << "(analysis results)" << QString();
}

void TestEnergyExport::sharePictures()
{
    QFETCH(QString, layout);
    QFETCH(QString, suffix);
    QFETCH(QString, size);
    EnergyWindow *shown = openScan();
    QVERIFY(shown);
    EnergyWindow &window = *shown;

    // The tab's share button sits in its button row.
    auto *row = window.findChild<QLayout *>(layout);
    QVERIFY(row);
    int buttons = 0;
    for (int i = 0; i < row->count(); ++i)
        buttons += qobject_cast<ShareButton *>(row->itemAt(i)->widget()) ? 1 : 0;
    QCOMPARE(buttons, 1);

    QString name;
    QString picture;
    // A non-empty start value, so clearing it shows the call wrote the type.
    QString type = QStringLiteral("left over");
    // The tab is chosen by the layout name's prefix: "energy…", "chakras…", or otherwise the
    // analysis.
    if (layout.startsWith(QLatin1String("energy")))
        window.energyFieldSharePicture(name, picture, type);
    else if (layout.startsWith(QLatin1String("chakras")))
        window.chakrasSharePicture(name, picture, type);
    else
        window.analysisSharePicture(name, picture, type);
    QCOMPARE(name, QStringLiteral("2019-03-05 14_07 - P ") + suffix);
    QVERIFY(type.isEmpty());
    const QString file = m_dir.filePath(QStringLiteral("share.b64"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The picture comes back as Base64 text, which is plain ASCII, so writing it as Latin-1 keeps
    // it byte for byte for the decoding check.
    out.write(picture.toLatin1());
    out.close();
    const QString read = pilPicture(file, true);
    QVERIFY2(read.startsWith(QLatin1String("PNG ")), qPrintable(read));
    // Only the energy-field row gives a size, "1800 900".
    if (!size.isEmpty())
        QCOMPARE(read, QStringLiteral("PNG ") + size);
}

QTEST_MAIN(TestEnergyExport)
#include "tst_energyexport.moc"
