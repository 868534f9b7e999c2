// The full-scan window's exports: the parameter table of the shown experiment (read back by
// python3 csv) and the pictures of its tabs.

#include "../reports/energyreporttools.h"
#include "../reports/tablereadback.h"
#include "../widgets/fakedialogchooser.h"
#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "diagrams/chakrawidget.h"
#include "energy/energywindow.h"
#include "energy/energywindowform.h"
#include "params/chakrainfo.h"
#include "params/chakrainformation.h"
#include "reports/ui/paramsexportdialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <ctime>

namespace {

// Created 12:07 UTC, which is 14:07 in the zone the test pins.
const QMap<QString, QString> personAndTime = {
    { QStringLiteral("<name value=\"Ann\"/>"), QStringLiteral("<name value=\"P\"/>") },
    { QStringLiteral("<created value=\"2022-01-10T09:00:00Z\"/>"),
      QStringLiteral("<created value=\"2019-03-05T12:07:00Z\"/>") },
};

// Every "view" option on but the products, which would ask the web service.
void setViewOptions()
{
    QJsonObject options;
    for (const char *option : { "lifestyle", "efield", "analysis", "diagram", "organs_balance",
                                "chakras", "chakras_description", "doshas", "vertebras", "teeth",
                                "enneagram", "biorthytms", "yin_yang", "organs_energy", "fingers",
                                "export_to_csv", "report", "efield_sectors", "analysis_balance" })
        options.insert(QLatin1String(option), true);
    options.insert(QStringLiteral("analysis_name"), QStringLiteral("Analysis"));
    options.insert(QStringLiteral("analysis_header"), QStringLiteral("Analysis results"));
    options.insert(QStringLiteral("vertebras_name"), QStringLiteral("Spine"));
    UserData::instance()->readFunctions(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "view", options } } } });
}

} // namespace

class TestEnergyExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void parameterExport_data();
    void parameterExport();

private:
    std::unique_ptr<DataFile> scan();

    QTemporaryDir m_dir;
    std::unique_ptr<FakeDialogChooser> m_chooser;
};

void TestEnergyExport::initTestCase()
{
    // Local time two hours ahead of UTC, so that proposed names show the local time.
    qputenv("TZ", "Etc/GMT-2");
    tzset();
    DebugLogger::instance()->setLogFolder(m_dir.filePath(QStringLiteral("logs")));
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestEnergyExport::init()
{
    setViewOptions();
    m_chooser = std::make_unique<FakeDialogChooser>();
}

void TestEnergyExport::cleanup()
{
    m_chooser.reset();
}

std::unique_ptr<DataFile> TestEnergyExport::scan()
{
    return EnergyTest::fullScan(m_dir, personAndTime);
}

void TestEnergyExport::parameterExport_data()
{
    QTest::addColumn<bool>("centers");
    QTest::addColumn<QString>("title");
    QTest::newRow("chakras view") << false << "Chakras";
    QTest::newRow("centres view") << true << "Nervous centers";
}

void TestEnergyExport::parameterExport()
{
    QFETCH(bool, centers);
    QFETCH(QString, title);
    auto data = scan();
    QVERIFY(data);
    EnergyWindow window;
    QVERIFY(window.setDataFile(data.get()));
    QToolButton *centersButton = window.form()->ChakraOnlyCentersButton;
    if (centersButton->isChecked() != centers)
        centersButton->click();
    QCOMPARE(window.chakraWidget()->onlyCenters(), centers);

    QString offered;
    QStringList hidden;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<ParamsExportDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        offered = dialog->findChild<QCheckBox *>(QStringLiteral("ChakrasCheck"))->text();
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (!box->isVisibleTo(dialog))
                hidden << box->objectName();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    m_chooser->nextFileName = m_dir.filePath(QStringLiteral("parameters.csv"));
    window.form()->actionExportParameters->trigger();

    QCOMPARE(offered, title);
    // The fixture has no lifestyle or enneagram results; its teeth are there.
    QCOMPARE(hidden, QStringList({ "LifestyleCheck", "EnneagramCheck" }));
    QCOMPARE(QFileInfo(m_chooser->startPaths.value(0)).fileName(),
             QStringLiteral("2019-03-05 14_07 - P (parameters).csv"));
    const QStringList rows = TableReadback::rows(m_chooser->nextFileName);
    QCOMPARE(TableReadback::cell(rows, 0, 2), QStringLiteral("2019-03-05 14:07"));
    const int chakras = TableReadback::rowWith(rows, 1, title);
    QVERIFY2(chakras > 0, qPrintable(rows.join(QLatin1Char('\n'))));
    const ChakraInfo *root = ChakraInformation::instance()->chakras().first();
    QCOMPARE(TableReadback::cell(rows, chakras + 2, 1),
             centers ? root->nameCenter() : root->name());
    QVERIFY(TableReadback::rowWith(rows, 1, QStringLiteral("Teeth")) > 0);
    QCOMPARE(TableReadback::rowWith(rows, 1, QStringLiteral("Enneagram")), -1);
}

QTEST_MAIN(TestEnergyExport)
#include "tst_energyexport.moc"
