// The export options dialog and the parameter export routine of the one-finger windows: the
// sector and parameter choice, its checks, and the table file it leads to (read back by python3
// csv and openpyxl).

#include "data/fingerproperty.h"
#include "data/fingerpropertylist.h"
#include "reports/baseoutfile.h"
#include "reports/ui/exportfingerparamsdialog.h"
#include "core/appconfig.h"
#include "tests/widgets/fakedialogchooser.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Property names in FingerPropertyList order, the order that the dialog's parameter list and
// selectedParams are compared against.
QStringList catalogueNames()
{
    QStringList names;
    for (const FingerProperty *property : FingerPropertyList::instance()->properties())
        names << property->propertyName();
    return names;
}

// Looks the list up by object name, so a renamed list gives a null pointer here.
QListWidget *list(QDialog *dialog, const char *name)
{
    return dialog->findChild<QListWidget *>(QLatin1String(name));
}

// Emits itemClicked directly, with no mouse event, so the row changes only through the dialog's
// own click handler, as it would for a user's click on the row.
void clickRow(QListWidget *widget, int row)
{
    emit widget->itemClicked(widget->item(row));
}

void clickButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    // Clicks a standard button of the dialog's 'buttonBox', which runs whatever the dialog
    // connected to that button.
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which)->click();
}

// What the recording writer last received; calls counts every call, so a test can check that an
// export never reached the writer.
struct Written
{
    int calls = 0;
    QVector<int> sectors;
    QStringList parameters;
};

// Stands in for the experiments' table builder: one row per chosen sector and parameter.
OneFingerTableWriter recordingWriter(Written *written)
{
    // The data files are ignored. Writes a header row, then one row per sector and parameter pair
    // with the sector first: sectors {0, 1} and one parameter give three rows, the shape
    // tableWritten reads back.
    return [written](BaseOutFile *out, const QList<DataFile *> &, const QVector<int> &sectors,
                     const QStringList &parameters) {
        ++written->calls;
        written->sectors = sectors;
        written->parameters = parameters;
        out->writeString(QStringLiteral("sector")).nextCell();
        out->writeString(QStringLiteral("parameter")).nextRow();
        for (int sector : sectors)
            for (const QString &parameter : parameters)
                out->writeInt(sector).nextCell().writeString(parameter).nextRow();
    };
}

} // namespace

class TestExportFingerParamsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void allChosenAtFirst();
    void rowsToggleOnClick();
    void nothingChosenIsRefused_data();
    void nothingChosenIsRefused();
    void cancelAsksForNoFile();
    void noSectorNamesNoDialog();
    void tableWritten_data();
    void tableWritten();

private:
    // Both are made anew in init and released in cleanup, so no test sees another's files,
    // settings or recorded dialogs.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDialogChooser> m_chooser;
};

void TestExportFingerParamsDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The settings file lies in the fresh folder, so values a test stores go away with it.
    AppConfig::instance()->load(m_dir->filePath(QStringLiteral("config.ini")));
    m_chooser = std::make_unique<FakeDialogChooser>();
    // Tests below pick the property at index 1 and clear and restore the whole list, so more than
    // two properties must exist.
    QVERIFY(FingerPropertyList::instance()->properties().size() > 2);
}

void TestExportFingerParamsDialog::cleanup()
{
    // Reverse of init: the chooser goes first, the settings instance next, and the folder holding
    // the settings file last.
    m_chooser.reset();
    AppConfig::destroyInstance();
    m_dir.reset();
}

void TestExportFingerParamsDialog::allChosenAtFirst()
{
    ExportFingerParamsDialog dialog({ "Top", "Middle", "Bottom" });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export options"));
    QListWidget *sectors = list(&dialog, "SectorsList");
    // Three names give four rows: 'Whole image' comes first, then the names in the order given.
    QCOMPARE(sectors->count(), 4);
    QCOMPARE(sectors->item(0)->text(), QStringLiteral("Whole image"));
    QCOMPARE(sectors->item(3)->text(), QStringLiteral("Bottom"));
    QListWidget *params = list(&dialog, "ParamsList");
    QCOMPARE(params->count(), FingerPropertyList::instance()->propertyNames().size());
    QCOMPARE(params->item(0)->text(), FingerPropertyList::instance()->propertyNames().first());
    for (QListWidget *widget : { sectors, params })
        for (int row = 0; row < widget->count(); ++row) {
            QCOMPARE(widget->item(row)->checkState(), Qt::Checked);
            // Rows start checked, but the check box is not user-checkable; a row changes only
            // through the click handler.
            QVERIFY(!(widget->item(row)->flags() & Qt::ItemIsUserCheckable));
        }

    dialog.show();
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // 'Whole image' is reported as -1 and the named sectors by index from 0, hence {-1, 0, 1, 2}.
    QCOMPARE(dialog.selectedSectors(), QVector<int>({ -1, 0, 1, 2 }));
    QCOMPARE(dialog.selectedParams(), catalogueNames());
    QVERIFY(m_chooser->informations.isEmpty());
}

void TestExportFingerParamsDialog::rowsToggleOnClick()
{
    ExportFingerParamsDialog dialog({ "Top", "Middle", "Bottom" });
    QListWidget *sectors = list(&dialog, "SectorsList");
    // Starting from all checked, clicking row 0 drops 'Whole image' (-1) and clicking row 2 drops
    // 'Middle' (1), leaving Top and Bottom, {0, 2}.
    clickRow(sectors, 0);
    clickRow(sectors, 2);
    QCOMPARE(dialog.selectedSectors(), QVector<int>({ 0, 2 }));
    // Twice is as before.
    clickRow(sectors, 3);
    clickRow(sectors, 3);
    QCOMPARE(dialog.selectedSectors(), QVector<int>({ 0, 2 }));

    QListWidget *params = list(&dialog, "ParamsList");
    // Clearing all parameters and then clicking row 1 leaves only the second catalogue name;
    // select all restores the full list in catalogue order.
    dialog.findChild<QToolButton *>(QStringLiteral("UnselectAllParamsButton"))->click();
    clickRow(params, 1);
    QCOMPARE(dialog.selectedParams(), QStringList(catalogueNames().at(1)));
    dialog.findChild<QToolButton *>(QStringLiteral("SelectAllParamsButton"))->click();
    QCOMPARE(dialog.selectedParams(), catalogueNames());
}

void TestExportFingerParamsDialog::nothingChosenIsRefused_data()
{
    // Each row names the tool button that empties one of the two lists.
    QTest::addColumn<QString>("button");
    QTest::newRow("no parameter") << "UnselectAllParamsButton";
    QTest::newRow("no sector") << "UnselectAllSectorsButton";
}

void TestExportFingerParamsDialog::nothingChosenIsRefused()
{
    QFETCH(QString, button);
    ExportFingerParamsDialog dialog({ "Top" });
    dialog.show();
    dialog.findChild<QToolButton *>(button)->click();
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_chooser->informations,
             QStringList(QStringLiteral("Please select at least one parameter and sector")));
    // The information is shown exactly once, and the dialog neither closes nor counts as accepted.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.result() != QDialog::Accepted);
}

void TestExportFingerParamsDialog::cancelAsksForNoFile()
{
    Written written;
    // exportOneFingerParams runs the options dialog modally, so this zero timer fires inside that
    // dialog's event loop and finds it as the active modal widget; the cast guards against no
    // dialog being open.
    QTimer::singleShot(0, [] {
        if (auto *dialog =
                qobject_cast<ExportFingerParamsDialog *>(QApplication::activeModalWidget()))
            clickButton(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!exportOneFingerParams(nullptr, { "Top" }, QStringLiteral("finger"), {},
                                   recordingWriter(&written)));
    // Cancelling the options dialog means no file dialog is shown and the writer is never called.
    QVERIFY(m_chooser->captions.isEmpty());
    QCOMPARE(written.calls, 0);
}

void TestExportFingerParamsDialog::noSectorNamesNoDialog()
{
    Written written;
    m_chooser->nextFileName = m_dir->filePath(QStringLiteral("plain.csv"));
    // No dialog runs: were one shown, nothing would answer it.
    QVERIFY(exportOneFingerParams(nullptr, {}, QStringLiteral("finger"), {},
                                  recordingWriter(&written)));
    // Only the file dialog runs, once; its start path ends in the base name given as the third
    // argument.
    QCOMPARE(m_chooser->captions.size(), 1);
    QCOMPARE(QFileInfo(m_chooser->startPaths.first()).fileName(), QStringLiteral("finger"));
    QCOMPARE(written.calls, 1);
    // With no sector names nothing is chosen, so the writer gets empty sector and parameter lists.
    QVERIFY(written.sectors.isEmpty());
    QVERIFY(written.parameters.isEmpty());

    // A cancelled file dialog writes nothing.
    m_chooser->nextFileName.clear();
    QVERIFY(!exportOneFingerParams(nullptr, {}, QStringLiteral("finger"), {},
                                   recordingWriter(&written)));
    QCOMPARE(written.calls, 1);
}

void TestExportFingerParamsDialog::tableWritten_data()
{
    // Each reader prints one line per row with cells joined by '|', so both formats compare
    // against the same expected lines.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reader");
    // Semicolon separated; utf-8-sig drops a leading byte order mark if one is there.
    QTest::newRow("CSV") << "finger.csv"
                         << "import csv,sys\n"
                            "for row in csv.reader(open(sys.argv[1], newline='', "
                            "encoding='utf-8-sig'), delimiter=';'):\n"
                            "    print('|'.join(row))\n";
    // Empty cells print as empty strings, matching an empty CSV field.
    QTest::newRow("XLSX") << "finger.xlsx"
                          << "import openpyxl,sys\n"
                             "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows("
                             "values_only=True):\n"
                             "    print('|'.join('' if v is None else str(v) for v in row))\n";
}

void TestExportFingerParamsDialog::tableWritten()
{
    QFETCH(QString, fileName);
    QFETCH(QString, reader);
    Written written;
    // The file dialog answers with a name ending in .csv or .xlsx, and each row's reader expects
    // that format.
    m_chooser->nextFileName = m_dir->filePath(fileName);
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<ExportFingerParamsDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Unticks 'Whole image' so the sectors are Top and Bottom, {0, 1}; then only the parameter
        // at index 1 is ticked.
        clickRow(list(dialog, "SectorsList"), 0);
        dialog->findChild<QToolButton *>(QStringLiteral("UnselectAllParamsButton"))->click();
        clickRow(list(dialog, "ParamsList"), 1);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(exportOneFingerParams(nullptr, { "Top", "Bottom" }, QStringLiteral("finger"), {},
                                  recordingWriter(&written)));
    const QString parameter = catalogueNames().at(1);
    QCOMPARE(written.sectors, QVector<int>({ 0, 1 }));
    QCOMPARE(written.parameters, QStringList(parameter));

    QProcess python;
    // The system's python3, which has openpyxl.
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"), reader, m_chooser->nextFileName });
    // waitForFinished returns false after 60 seconds, and the exit code shows whether the reader
    // could parse the file.
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList rows = QString::fromUtf8(python.readAllStandardOutput())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header, then one row per chosen sector with the one parameter.
    QCOMPARE(rows,
             QStringList({ QStringLiteral("sector|parameter"), QStringLiteral("0|") + parameter,
                           QStringLiteral("1|") + parameter }));
}

QTEST_MAIN(TestExportFingerParamsDialog)
#include "tst_exportfingerparamsdialog.moc"
