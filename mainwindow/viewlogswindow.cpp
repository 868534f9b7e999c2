#include "mainwindow/viewlogswindow.h"

#include "core/debuglogger.h"
#include "ui_viewlogswindow.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QDir>
#include <QKeyEvent>

ViewLogsWindow::ViewLogsWindow(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ViewLogsWindow>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    DebugLogger *logger = DebugLogger::instance();
    // A missing or unreadable log leaves the view empty.
    ui->Logs->loadLogFile(logger->logFilePath(), logger->logFolderPath());
    ui->QuickNavCombo->addItems(ui->Logs->eventNames());
    // Connected only after filling, so that opening the window does not jump to the first event.
    connect(ui->QuickNavCombo, &QComboBox::currentTextChanged, ui->Logs, &LogViewer::scrollToEvent);
}

void ViewLogsWindow::keyPressEvent(QKeyEvent *event)
{
    // The window opens modal and maximized, with no button to leave it: Escape closes it, as it
    // closes a dialog. It comes here only when no field or open list used it on the way.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

ViewLogsWindow::~ViewLogsWindow() = default;

void ViewLogsWindow::on_SearchEdit_returnPressed()
{
    search(false);
}

void ViewLogsWindow::on_SearchDownButton_clicked()
{
    search(false);
}

void ViewLogsWindow::on_SearchUpButton_clicked()
{
    search(true);
}

void ViewLogsWindow::search(bool backward)
{
    ui->Logs->search(ui->SearchEdit->text(), backward, ui->CaseSensitiveCheck->isChecked(),
                     ui->WholeWordsCheck->isChecked());
}

void ViewLogsWindow::on_ClearAllButton_clicked()
{
    if (!askYesNo(this, windowTitle(), tr("Clear all") + QLatin1Char('?')))
        return;
    if (!DebugLogger::instance()->clear()) {
        // The file keeps its content, so the view keeps showing it.
        DialogChooser::current()->warning(
            this, windowTitle(),
            tr("The log file %1 could not be emptied.")
                .arg(QDir::toNativeSeparators(DebugLogger::instance()->logFilePath())));
        return;
    }
    ui->Logs->clear();
    ui->QuickNavCombo->clear();
}
