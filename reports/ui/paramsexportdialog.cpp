/*
 * Offers the groups of a full scan's parameters as named check boxes and writes the chosen groups
 * to a table file. exportFullScanParameters() drives the whole flow. It hides each group the
 * account may not view, or that a single experiment has no data for, then runs the dialog. If the
 * dialog is accepted, it passes one flag per group to DataFile::exportFullScan inside
 * exportTableFile.
 */
#include "reports/ui/paramsexportdialog.h"

#include "data/datafile.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "web/userdata.h"

#include "ui_paramsexportdialog.h"

#include <QCheckBox>

#include <algorithm>
#include <functional>

ParamsExportDialog::ParamsExportDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ParamsExportDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The dialog takes the size of what it shows, so hidden options shrink it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerOnScreen(this);
}

ParamsExportDialog::~ParamsExportDialog() = default;

QCheckBox *ParamsExportDialog::option(const QString &name) const
{
    // Looks the box up by object name among all descendants, so names must match the form.
    return findChild<QCheckBox *>(name);
}

bool ParamsExportDialog::isOptionChecked(const QString &name) const
{
    const QCheckBox *box = option(name);
    return box && box->isChecked();
}

void ParamsExportDialog::setOptionText(const QString &name, const QString &text)
{
    if (QCheckBox *box = option(name))
        box->setText(text);
}

void ParamsExportDialog::hideOption(const QString &name)
{
    if (QCheckBox *box = option(name)) {
        box->hide();
        box->setChecked(false);
    }
}

void ParamsExportDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    // Hidden boxes are counted too, but hideOption() unchecks them, so they never satisfy the
    // check.
    const QList<QCheckBox *> boxes = findChildren<QCheckBox *>();
    const bool any = std::any_of(boxes.cbegin(), boxes.cend(),
                                 [](const QCheckBox *box) { return box->isChecked(); });
    // The dialog stays open after the message, so the user can tick a box and press OK again.
    if (!any) {
        DialogChooser::current()->information(this, tr("Options"),
                                              tr("Please check at least one option"));
        return;
    }
    accept();
}

namespace {

// A group of the export: its check box, the account's "view" option that must be on, and for a
// single experiment what makes the group empty.
struct ExportGroup
{
    const char *check;
    const char *option;
    std::function<bool(const DataFile *)> lacksData;
};

// A null lacksData means the group is offered whenever the account may view it.
const ExportGroup exportGroups[] = {
    { "LifestyleCheck", "lifestyle",
      [](const DataFile *file) { return !file->lifestyleParams()->loaded(); } },
    { "YinYangCheck", "yin_yang", nullptr },
    { "ParametersCheck", "efield", nullptr },
    { "ChakrasCheck", "chakras", nullptr },
    { "DoshasCheck", "doshas",
      [](const DataFile *file) { return file->organsParams()->doshas().isEmpty(); } },
    { "VertebraeCheck", "vertebras",
      [](const DataFile *file) { return file->organsParams()->vertebras().isEmpty(); } },
    { "TeethCheck", "teeth",
      [](const DataFile *file) { return file->organsParams()->teeths().isEmpty(); } },
    { "EnneagramCheck", "enneagram",
      [](const DataFile *file) { return !file->enneagramParams()->loaded(); } },
    { "OrgansAndSystemsCheck", "organs_energy", nullptr },
    { "FingersAndSectorsCheck", "fingers", nullptr },
};

} // namespace

void exportFullScanParameters(QWidget *parent, const QString &chakraTitle, bool centers,
                              const QString &defaultFileName, const DataFileList &experiments)
{
    ParamsExportDialog dialog(parent);
    const UserData *account = UserData::instance();
    // With several experiments, no group is hidden for missing data, since one may lack what
    // another has.
    const DataFile *single = experiments.size() == 1 ? experiments.first() : nullptr;
    for (const ExportGroup &group : exportGroups) {
        const bool allowed =
            account->checkPermission(QStringLiteral("view"), QLatin1String(group.option));
        if (!allowed || (single && group.lacksData && group.lacksData(single)))
            dialog.hideOption(QLatin1String(group.check));
    }
    dialog.setOptionText(QStringLiteral("ChakrasCheck"), chakraTitle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Options hidden above read as false here because hideOption() unchecked them.
    const auto checked = [&dialog](const char *name) {
        return dialog.isOptionChecked(QLatin1String(name));
    };
    exportTableFile(parent, defaultFileName, [&](BaseOutFile *out) {
        // The flags follow exportFullScan's parameter order, which differs from the table's order;
        // check each name against its parameter when editing.
        DataFile::exportFullScan(out, experiments, checked("ParametersCheck"),
                                 checked("LifestyleCheck"), checked("ChakrasCheck"), chakraTitle,
                                 centers, checked("DoshasCheck"), checked("OrgansAndSystemsCheck"),
                                 checked("FingersAndSectorsCheck"), checked("YinYangCheck"),
                                 checked("VertebraeCheck"), checked("TeethCheck"),
                                 checked("EnneagramCheck"));
    });
}
