#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

#include <memory>

class DataFile;
class QAbstractButton;
class QCheckBox;

using DataFileList = QVector<DataFile *>;

namespace Ui {
class ParamsExportDialog;
}

// "Options": the groups of a full scan's values that go into a parameter table, one check box per
// group, all checked at first. The caller hides the groups it withholds, may rename one, runs the
// dialog and reads the check boxes by object name; the dialog knows nothing of experiments. OK is
// refused while no box is checked.
class ParamsExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ParamsExportDialog(QWidget *parent = nullptr);
    ~ParamsExportDialog() override;

    // False for a name that no check box has.
    bool isOptionChecked(const QString &name) const;
    // Unknown names are ignored by both.
    void setOptionText(const QString &name, const QString &text);
    // Hidden options are unchecked too, so they never count as chosen.
    void hideOption(const QString &name);

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    QCheckBox *option(const QString &name) const;

    std::unique_ptr<Ui::ParamsExportDialog> ui;
};

// The parameter export of full scans: offers the groups the account may see (for a single
// experiment only those it has data for), with the chakra group under `chakraTitle`, then asks for
// the CSV or XLSX file and writes the chosen groups of all experiments side by side. `centers`
// names the chakras as nervous centres. Cancelling either dialog writes nothing; a file that
// cannot be written is reported. The experiments are neither owned nor changed.
void exportFullScanParameters(QWidget *parent, const QString &chakraTitle, bool centers,
                              const QString &defaultFileName, const DataFileList &experiments);
