#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class BaseOutFile;
class DataFile;
class QAbstractButton;
class QListWidget;
class QListWidgetItem;

namespace Ui {
class ExportFingerParamsDialog;
}

// "Export options": which finger sectors and which finger parameters go into a parameter table.
// The check marks of the two lists are the whole state.
class ExportFingerParamsDialog : public QDialog
{
    Q_OBJECT

public:
    // With no sector names both lists stay empty.
    explicit ExportFingerParamsDialog(const QStringList &sectorNames, QWidget *parent = nullptr);
    ~ExportFingerParamsDialog() override;

    // The checked sector rows: -1 for "Whole image", n for the n-th sector name.
    QVector<int> selectedSectors() const;
    // The property names of the checked parameter rows, in catalogue order.
    QStringList selectedParams() const;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void onItemClicked(QListWidgetItem *item);
    void on_SelectAllSectorsButton_clicked();
    void on_UnselectAllSectorsButton_clicked();
    void on_SelectAllParamsButton_clicked();
    void on_UnselectAllParamsButton_clicked();

private:
    std::unique_ptr<Ui::ExportFingerParamsDialog> ui;
};

// Writes the parameter table of one-finger experiments into an opened table file: the sectors
// (-1 the whole image) and property names chosen in the dialog.
using OneFingerTableWriter =
    std::function<void(BaseOutFile *out, const QList<DataFile *> &experiments,
                       const QVector<int> &sectors, const QStringList &parameters)>;

// The parameter export of the one-finger and comparison windows: asks for the sectors and
// parameters (not when there are no sector names), then for the CSV or XLSX file (offering the
// suggested name), and hands both to writeTable. False when the user cancelled (nothing is
// written then), or when the file could not be opened or finished (the user is told).
bool exportOneFingerParams(QWidget *parent, const QStringList &sectorNames,
                           const QString &suggestedFileName, const QList<DataFile *> &experiments,
                           const OneFingerTableWriter &writeTable);
