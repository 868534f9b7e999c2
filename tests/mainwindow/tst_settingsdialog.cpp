/*
 * Tests the settings dialog. The account's functions go into the UserData singleton through
 * setFunctions before a dialog is built, and the dialog's pages are then checked against them.
 * Other tests check that the spin boxes clamp, that the theme radio buttons enable and exclude one
 * another, that colours can be set and read by picker name, and that a tab list keeps one tab
 * checked. Each test gets a fresh DeviceTestEnv, and the singleton is destroyed after each test,
 * so one row's functions never reach the next.
 */
#include "../device/devicetestenv.h"
#include "mainwindow/settingsdialog.h"
#include "ui_settingsdialog.h"
#include "web/userdata.h"
#include "widgets/itemorderlist.h"
#include "widgets/itemorderlistcontrol.h"
#include "widgets/rcolorpicker.h"

#include <QtTest>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Wraps the parsed object under a "functions" key. Text that does not parse gives an empty object,
// the same as "{}".
void setFunctions(const QByteArray &json)
{
    UserData::instance()->readFunctions(QJsonObject {
        { QStringLiteral("functions"), QJsonDocument::fromJson(json).object() } });
}

// Returns the tab texts in tab order; an empty tab widget gives an empty list.
QStringList pageTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles.append(tabs->tabText(i));
    return titles;
}

} // namespace

class tst_SettingsDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DeviceTestEnv> m_env;

private slots:
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup()
    {
        // The singleton is dropped before the environment it was built in.
        UserData::destroyInstance();
        m_env.reset();
    }

    void pagesFollowTheAccount_data()
    {
        QTest::addColumn<QByteArray>("functions");
        QTest::addColumn<QStringList>("pages");
        // Only a full scan adds the Chakras and both tab-order pages; any other scan, or none,
        // leaves Theme and Plots.
        const QStringList all { "Theme", "Chakras", "Plots", "Main tabs", "Compare tabs" };
        QTest::newRow("full scans") << QByteArray(R"({"scan": {"full_scan": true}})") << all;
        QTest::newRow("other scans only")
            << QByteArray(R"({"scan": {"stress_test": true}})") << QStringList { "Theme", "Plots" };
        QTest::newRow("no scans") << QByteArray("{}") << QStringList { "Theme", "Plots" };
    }

    void pagesFollowTheAccount()
    {
        QFETCH(QByteArray, functions);
        QFETCH(QStringList, pages);
        setFunctions(functions);
        SettingsDialog dialog;
        // QCOMPARE on the lists checks the order of the pages as well as which ones are there.
        QCOMPARE(pageTitles(dialog.ui->MainTabWidget), pages);
        QCOMPARE(dialog.ui->MainTabWidget->currentIndex(), 0);
        QCOMPARE(dialog.ui->MainTabWidget->currentWidget(), dialog.ui->ThemeTab);
        // The dialog must not show the title bar's context-help button.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

        // Pages left out still give back what the caller put into them.
        dialog.ui->EnergyCentersRadio->setChecked(true);
        // The test reads the last two arguments back from items() as the entry's id and checked
        // state.
        dialog.ui->FullScanTabs->addItem(QStringLiteral("Summary"), QIcon(),
                                         QStringLiteral("summary"), false);
        QVERIFY(dialog.ui->EnergyCentersRadio->isChecked());
        QCOMPARE(dialog.ui->FullScanTabs->items(),
                 (ItemOrderEntries { { QStringLiteral("summary"), false } }));
    }

    void spinBoxesClampTheirValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("font size") << "FontSizeSpinBox" << 3 << 99;
        QTest::newRow("graduation") << "GraduationSpinBox" << 0 << 99;
        QTest::newRow("precision") << "PrecissionSpinBox" << 0 << 10;
    }

    void spinBoxesClampTheirValues()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        SettingsDialog dialog;
        auto *box = dialog.findChild<QSpinBox *>(name);
        QVERIFY(box);
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        // With the font size row, 149 is clamped to 99 and -2 is clamped to 3.
        box->setValue(maximum + 50);
        QCOMPARE(box->value(), maximum);
        box->setValue(minimum - 5);
        QCOMPARE(box->value(), minimum);
        // The suffix is checked in every row, whichever box the row names.
        QCOMPARE(dialog.ui->FontSizeSpinBox->suffix(), QStringLiteral(" pt"));
    }

    void manualThemeEnablesLightAndDark()
    {
        SettingsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // setChecked emits no clicked signal, while click() below does, so Manual is selected the
        // way a user would select it.
        dialog.ui->AutoThemeRadio->setChecked(true);
        QVERIFY(!dialog.ui->LightThemeRadio->isEnabled());
        QVERIFY(!dialog.ui->DarkThemeRadio->isEnabled());
        dialog.ui->ManualThemeRadio->click();
        QVERIFY(!dialog.ui->AutoThemeRadio->isChecked());
        QVERIFY(dialog.ui->LightThemeRadio->isEnabled());
        QVERIFY(dialog.ui->DarkThemeRadio->isEnabled());
        // The pairs are exclusive each.
        dialog.ui->LightThemeRadio->click();
        dialog.ui->DarkThemeRadio->click();
        QVERIFY(!dialog.ui->LightThemeRadio->isChecked());
        dialog.ui->ChakrasRadio->click();
        dialog.ui->EnergyCentersRadio->click();
        QVERIFY(!dialog.ui->ChakrasRadio->isChecked());
        // The second pair's choice leaves the first pair's choice in place, so the two pairs are
        // separate groups.
        QVERIFY(dialog.ui->DarkThemeRadio->isChecked());
    }

    void colorPickersByName()
    {
        SettingsDialog dialog;
        dialog.setColor(QStringLiteral("LabelColor"), Qt::red);
        dialog.setColor(QStringLiteral("BlockColor"), QColor(1, 2, 3));
        QCOMPARE(dialog.color(QStringLiteral("LabelColor")), QColor(Qt::red));
        QCOMPARE(dialog.color(QStringLiteral("BlockColor")), QColor(1, 2, 3));
        // What the user picks is what the caller reads back.
        dialog.findChild<RColorPicker *>(QStringLiteral("BlockColor"))
            ->onPopupSelected(QColor(Qt::green));
        QCOMPARE(dialog.color(QStringLiteral("BlockColor")), QColor(Qt::green));
        // Picking on one picker leaves the other picker's colour as it was.
        QCOMPARE(dialog.color(QStringLiteral("LabelColor")), QColor(Qt::red));
    }

    void tabListsKeepOneTab()
    {
        // Gives the account full scans, so the full-scan tab list's page is part of the dialog.
        setFunctions(R"({"scan": {"full_scan": true}})");
        SettingsDialog dialog;
        ItemOrderList *list = dialog.ui->FullScanTabs;
        list->addItem(QStringLiteral("Summary"), QIcon(), QStringLiteral("summary"), true);
        list->addItem(QStringLiteral("Fingers"), QIcon(), QStringLiteral("fingers"), false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Unchecking Summary would leave no tab checked, so the list is expected to keep it
        // checked. The comparison is retried for up to 30 seconds, so a change made later through
        // the event loop still passes.
        list->control(0)->checkBox()->click();
        QTRY_COMPARE_WITH_TIMEOUT(list->items(),
                                  (ItemOrderEntries { { QStringLiteral("summary"), true },
                                                      { QStringLiteral("fingers"), false } }),
                                  30000);
    }
};

QTEST_MAIN(tst_SettingsDialog)
#include "tst_settingsdialog.moc"
