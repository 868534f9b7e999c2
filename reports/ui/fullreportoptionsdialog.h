#pragma once

#include <QDialog>
#include <QStringList>

class QAbstractButton;
class QDialogButtonBox;
class ItemOrderList;
class Report;

// "Report options": the report's modules in a check list that the user ticks and reorders. The
// order and ticks are remembered under the settings prefix + "tabs" when OK is pressed; Escape or
// closing stores nothing. At least one module stays ticked.
class FullReportOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    FullReportOptionsDialog(const Report *report, QWidget *parent = nullptr,
                            const QString &settingsPrefix = QString());
    ~FullReportOptionsDialog() override;

    // The keys of the ticked rows, top to bottom.
    QStringList selectedModules() const;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    QString settingsKey() const;

    QString m_settingsPrefix;
    ItemOrderList *m_list;
    QDialogButtonBox *m_buttonBox;
};
