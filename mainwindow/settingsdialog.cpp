/*
 * Builds the settings dialog from its designer form and adds the two colour pickers, the spacer
 * below them and the tab icons by hand. Callers reach the controls through ui. The two added
 * pickers have no ui member, so setColor() and color() find them by their object names. Whether
 * the full-scan pages are shown is decided once, here in the constructor, from the account's
 * "scan"/"full_scan" permission.
 */
#include "mainwindow/settingsdialog.h"

#include "ui_settingsdialog.h"

#include "core/iconcache.h"
#include "web/userdata.h"
#include "widgets/guihelpers.h"
#include "widgets/rcolorpicker.h"

#include <QLabel>
#include <QSpacerItem>
#include <QTabBar>

#include <utility>

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SettingsDialog)
{
    ui->setupUi(this);
    ui->MainTabWidget->setCurrentIndex(0);
    // The shared icons follow the theme: their colours stand out from the tabs in both.
    const std::pair<QWidget *, const char *> tabIcons[] = {
        { ui->ThemeTab, "palette.svg" },
        { ui->ChakrasTab, "chakras.svg" },
        { ui->PlotsTab, "environment.svg" },
        { ui->FullScanTab, "aura.svg" },
        { ui->FullScanCompareTab, "aura_double.svg" },
    };
    for (const auto &tab : tabIcons)
        ui->MainTabWidget->setTabIcon(
            ui->MainTabWidget->indexOf(tab.first),
            IconCache::icon(QStringLiteral(":/images/icons/") + QLatin1String(tab.second)));

    // The pickers fill rows 1 and 2 of the colours grid, and the expanding spacer in row 3 pushes
    // them to the top. Their object names are the keys that setColor() and color() search for.
    ui->gridLayout->addWidget(new QLabel(tr("Labels color"), ui->ColorsWidget), 1, 0);
    auto *labelColor = new RColorPicker(ui->ColorsWidget);
    labelColor->setObjectName(QStringLiteral("LabelColor"));
    ui->gridLayout->addWidget(labelColor, 1, 1);
    ui->gridLayout->addWidget(new QLabel(tr("Selected color"), ui->ColorsWidget), 2, 0);
    auto *blockColor = new RColorPicker(ui->ColorsWidget);
    blockColor->setObjectName(QStringLiteral("BlockColor"));
    ui->gridLayout->addWidget(blockColor, 2, 1);
    ui->gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding),
                            3, 0, 1, 2);

    if (UserData::instance()->checkPermission(QStringLiteral("scan"),
                                              QStringLiteral("full_scan"))) {
        // Every result window keeps at least one tab to show.
        ui->FullScanTabs->setKeepOneChecked(true);
        ui->FullScanCompareTabs->setKeepOneChecked(true);
    } else {
        for (QWidget *page : { ui->ChakrasTab, ui->FullScanTab, ui->FullScanCompareTab })
            removeTabPage(ui->MainTabWidget, page);
    }

    // Every tab shows its whole name: the dialog grows to the tab bar rather than hiding the last
    // tabs behind scroll arrows.
    ui->MainTabWidget->tabBar()->setUsesScrollButtons(false);
    ui->MainTabWidget->tabBar()->setElideMode(Qt::ElideNone);
    // Without scroll buttons and with no eliding, the minimum size hint covers the full tab bar.
    // expandedTo keeps the designer's size wherever it is already larger.
    resize(size().expandedTo(minimumSizeHint()));

    // Drops the title bar's context-help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    centerOnScreen(this);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::setColor(const QString &pickerName, const QColor &color)
{
    // A name that matches no picker changes nothing.
    if (auto *picker = findChild<RColorPicker *>(pickerName))
        picker->setColor(color);
}

QColor SettingsDialog::color(const QString &pickerName) const
{
    const auto *picker = findChild<RColorPicker *>(pickerName);
    // An unknown name gives an invalid QColor, so callers can tell it apart from a colour that was
    // set.
    return picker ? picker->color() : QColor();
}
