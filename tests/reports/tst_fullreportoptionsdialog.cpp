// The report options dialog: stored order and ticks applied to a report's modules, the stored
// value read back by python3 from config.ini, and a full report printed with the chosen modules.

#include "core/appconfig.h"
#include "energyreporttools.h"
#include "pagetesttools.h"
#include "reports/energyfullreport.h"
#include "reports/ui/fullreportoptionsdialog.h"
#include "widgets/itemorderlist.h"
#include "widgets/itemorderlistcontrol.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

namespace {

// A report offering the modules efield, chakras and teeth, in that order.
class ThreeModules : public Report
{
public:
    ThreeModules()
    {
        // Module captions are "Caption " plus the key, and all modules share one icon; the key
        // order here is the report's own order, which the dialog falls back on.
        for (const char *key : { "efield", "chakras", "teeth" })
            addModule({ QStringLiteral("Caption %1").arg(QLatin1String(key)), QLatin1String(key),
                        QIcon(QStringLiteral(":/images/icons/aura.svg")) });
    }
};

// Builds the stored value in the layout the dialog reads: a qint32 count, then a QString and a
// bool for each pair, written with QDataStream version 17 in its default big-endian order. cutOff
// drops that many bytes from the end to give a truncated value; for example, a cutOff of 3 removes
// the last pair's bool byte and the final UTF-16 character of its key.
QByteArray pairBytes(const QList<QPair<QString, bool>> &pairs, int cutOff = 0)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(17);
    out << qint32(pairs.size());
    for (const auto &pair : pairs)
        out << pair.first << pair.second;
    return bytes.left(bytes.size() - cutOff);
}

// The dialog must contain an ItemOrderList named "ItemList", because the result of findChild is
// used without a check.
ItemOrderEntries rows(const FullReportOptionsDialog &dialog)
{
    return dialog.findChild<ItemOrderList *>(QStringLiteral("ItemList"))->items();
}

} // namespace

class TestFullReportOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void storedOrderApplied();
    void lastTickStays();
    void okStoresForPython();
    void cutOffValueTicksAll();
    void escapeStoresNothing();
    void chosenModulesPrinted();

private:
    QString iniPath() const { return m_dir.filePath(QStringLiteral("config.ini")); }
    // Writes the settings to disk and opens them again.
    void flush();
    // Stores the bytes base64-encoded under fullreport/tabs, which is the key the dialog reads
    // with the "fullreport/" prefix it is given.
    void store(const QByteArray &bytes);

    // One temporary directory serves the whole test object, so config.ini and other.ini stay in
    // the same place across test functions.
    QTemporaryDir m_dir;
};

void TestFullReportOptionsDialog::init()
{
    // Removing config.ini before loading gives every test function empty settings, so nothing
    // stored by an earlier test can leak in.
    QFile::remove(iniPath());
    AppConfig::instance()->load(iniPath());
    EnergyTest::setViewOptions();
}

void TestFullReportOptionsDialog::cleanup()
{
    // Switching to other.ini leaves config.ini as it is, so the next init can delete it.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("other.ini")));
}

void TestFullReportOptionsDialog::flush()
{
    // Loading another file and then config.ini again puts the stored values on disk and makes the
    // dialog's file current once more.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("other.ini")));
    AppConfig::instance()->load(iniPath());
}

void TestFullReportOptionsDialog::store(const QByteArray &bytes)
{
    AppConfig::instance()->setValue(QStringLiteral("fullreport/tabs"), bytes.toBase64());
}

void TestFullReportOptionsDialog::storedOrderApplied()
{
    // The stored order lists chakras unticked and efield ticked, and leaves out teeth.
    store(pairBytes({ { "chakras", false }, { "efield", true } }));
    ThreeModules report;
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    QCOMPARE(dialog.objectName(), QStringLiteral("FullReportOptionsDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Report options"));
    // Stored keys come first, in stored order and with their ticks; teeth is missing from the
    // stored list, so it is appended after them, ticked.
    QCOMPARE(rows(dialog),
             ItemOrderEntries({ { "chakras", false }, { "efield", true }, { "teeth", true } }));
    // selectedModules lists only ticked keys in row order, so chakras is skipped.
    QCOMPARE(dialog.selectedModules(), QStringList({ "efield", "teeth" }));
}

void TestFullReportOptionsDialog::lastTickStays()
{
    // Both stored modules are unticked, so teeth, which is appended ticked, is the only chosen
    // module.
    store(pairBytes({ { "efield", false }, { "chakras", false } }));
    ThreeModules report;
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    QCOMPARE(dialog.selectedModules(), QStringList { "teeth" });
    ItemOrderList *list = dialog.findChild<ItemOrderList *>(QStringLiteral("ItemList"));
    // Row 2 holds teeth, the one ticked row, so clicking its box tries to untick the last chosen
    // module.
    QCheckBox *box = list->control(2)->findChild<QCheckBox *>();
    QVERIFY(box);
    box->click();
    // QTRY_COMPARE lets queued events run, so a change applied late would still be caught; the
    // dialog must keep teeth ticked.
    QTRY_COMPARE(dialog.selectedModules(), QStringList { "teeth" });
}

void TestFullReportOptionsDialog::okStoresForPython()
{
    // Only chakras is stored, unticked; accepting the dialog should still write all three rows.
    store(pairBytes({ { "chakras", false } }));
    ThreeModules report;
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok)
        ->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // python3 reads the file rather than AppConfig, so the value has to reach disk first.
    flush();

    QProcess python;
    // The script finds the tabs= line and strips quotes and any @ByteArray(...) wrapper, then
    // base64-decodes the value. It reads a big-endian signed count, then for each entry a
    // big-endian unsigned byte length, that many UTF-16BE key bytes and one bool byte, and prints
    // each entry as key=0 or key=1.
    python.start(
        QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
          QStringLiteral(
              "import base64, re, struct, sys\n"
              "text = open(sys.argv[1], encoding='utf-8').read()\n"
              "value = re.search(r'^tabs=(.*)$', text, re.M).group(1)\n"
              "value = value.strip('\"')\n"
              "value = value[len('@ByteArray('):-1] if value.startswith('@ByteArray(') else value\n"
              "data = base64.b64decode(value)\n"
              "count, = struct.unpack('>i', data[:4]); pos = 4; out = []\n"
              "for i in range(count):\n"
              "    n, = struct.unpack('>I', data[pos:pos + 4]); pos += 4\n"
              "    key = data[pos:pos + n].decode('utf-16-be'); pos += n\n"
              "    out.append('%s=%d' % (key, data[pos])); pos += 1\n"
              "print(count, ' '.join(out))"),
          iniPath() });
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    // Count 3, with chakras unticked first as stored, then efield and teeth appended ticked in
    // report order.
    QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("3 chakras=0 efield=1 teeth=1"));
}

void TestFullReportOptionsDialog::cutOffValueTicksAll()
{
    store(pairBytes({ { "teeth", false }, { "chakras", true } }, 3));
    ThreeModules report;
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    // A truncated stored value is ignored as a whole: the rows take the report's order with every
    // row ticked, and even the intact first pair (teeth unticked) is not used.
    QCOMPARE(rows(dialog),
             ItemOrderEntries({ { "efield", true }, { "chakras", true }, { "teeth", true } }));
}

void TestFullReportOptionsDialog::escapeStoresNothing()
{
    ThreeModules report;
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape rejects the dialog, and the key stays absent in the settings that init emptied.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!AppConfig::instance()->contains(QStringLiteral("fullreport/tabs")));
}

void TestFullReportOptionsDialog::chosenModulesPrinted()
{
    PageTest::pinFont();
    QTemporaryDir dir;
    auto file = EnergyTest::fullScan(dir);
    QVERIFY(file);
    // Organs first, then the energy field; everything else unticked.
    AppConfig::PairList order { { "organs", true }, { "efield", true } };
    EnergyFullReport report(false, false, false, false, false);
    // Every other module of the report is appended unticked, so exactly organs and efield stay
    // chosen.
    for (const ReportModule &module : report.modules()) {
        if (module.key != QLatin1String("organs") && module.key != QLatin1String("efield"))
            order.append({ module.key, false });
    }
    // This time the value is written with setPairList rather than raw bytes, so the dialog reads
    // it in the form AppConfig itself produces.
    AppConfig::instance()->setPairList(QStringLiteral("fullreport/tabs"), order);
    report.setDataFile(file.get());
    FullReportOptionsDialog dialog(&report, nullptr, QStringLiteral("fullreport/"));
    // exec() runs its own event loop; the zero-delay timer fires inside it and clicks Ok, so exec
    // returns Accepted without user input.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The dialog's choice is handed to the report, which must then list the same two keys in the
    // chosen order.
    report.setModules(dialog.selectedModules());
    QCOMPARE(report.selectedModules(), QStringList({ "organs", "efield" }));
    QPixmap aura(540, 220);
    aura.fill(Qt::darkBlue);
    report.addPixmap(QStringLiteral("aura.png"), aura);
    report.addPixmap(QStringLiteral("logo.png"), QPixmap(QStringLiteral(":/images/logo.svg")));

    const QString path = dir.filePath(QStringLiteral("conclusions.pdf"));
    // The report is saved with 150 as its resolution argument, and pdftotext turns the PDF back
    // into text so the module order can be checked.
    QVERIFY(report.saveToPDF(path, 150));
    const QString text = QString::fromUtf8(
        PageTest::runTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }));
    QVERIFY2(text.contains(QStringLiteral("Ann")), qPrintable(text));
    const int organs = text.indexOf(QStringLiteral("Functional condition of organs and systems"));
    const int field = text.indexOf(QStringLiteral("Energy Field"));
    // The organs heading must come before the Energy Field heading, which follows the stored
    // order.
    QVERIFY2(organs >= 0 && field > organs, qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("About Lumivex")));
    // The pictures the template names by path are there.
    for (const char *picture :
         { ":/reports/reports/hr.png", ":/images/logo_small@2x.png",
           ":/reports/reports/images/device.png", ":/reports/reports/images/infoaura.png" })
        QVERIFY2(!QImage(QLatin1String(picture)).isNull(), picture);
}

QTEST_MAIN(TestFullReportOptionsDialog)
#include "tst_fullreportoptionsdialog.moc"
