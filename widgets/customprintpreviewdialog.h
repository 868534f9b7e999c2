#pragma once

#include <QPrintPreviewDialog>

class QAction;

// The print preview of the plot and finger windows: Qt's preview with "Save as picture",
// "Save as PDF" and an "Export" command (hidden unless the owner shows it) in front of the print
// button. The owner fulfils the export through onExportToCSV.
class CustomPrintPreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    explicit CustomPrintPreviewDialog(QPrinter *printer, QWidget *parent = nullptr);

    void setExportToCSVVisible(bool visible);
    QAction *exportAction() const { return m_exportAction; }

public slots:
    void exportToPicture();
    void exportToPDF();
    void exportToCSV();

signals:
    void onExportToCSV();

private:
    QAction *m_exportAction = nullptr;
};
