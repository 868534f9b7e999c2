#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class SettingsDialog;
}

// The main window's modal "Settings": the theme and large tool-bar icons, the chakra view, the
// time-series plots' colours and options, and the order and visibility of the tabs of the
// full-scan and comparison windows. It holds and stores nothing itself: the caller fills every
// control through ui before exec() and applies them after OK. Accounts that may not take full
// scans see only the Theme and Plots pages; the other pages stay in the dialog, unshown, so
// their controls give back what was put in.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // The colour pickers are named "LabelColor" and "BlockColor".
    void setColor(const QString &pickerName, const QColor &color);
    QColor color(const QString &pickerName) const;

    const std::unique_ptr<Ui::SettingsDialog> ui;
};
