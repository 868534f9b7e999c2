/*
 * Runs the video list page. A QFileSystemModel rooted at the data folder's video folder feeds the
 * table, and updateInfo refreshes the info line and, through selectionChanged, the button states
 * whenever rows of that folder come or go. Copying and deleting run on the GUI thread; frame
 * export runs exportFrames on a QtConcurrent thread and reports back through a QFutureWatcher.
 * m_exporting is the shared guard: while it is set, the action buttons stay disabled and the wait
 * message and wait cursor are shown, and the watcher's finished handler clears it.
 */
#include "reports/ui/videolistwindow.h"

#include "core/fileutils.h"
#include "core/textutils.h"
#include "reports/videoframeexporter.h"
#include "widgets/custommessageform.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include "ui_videolistwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileSystemModel>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QStorageInfo>
#include <QUrl>
#include <QtConcurrent>

#include <cerrno>

namespace {

// A video whose export failed, and why where that is known.
using FailedExport = QPair<QString, QString>;

// Exports the pictures of every video in turn; the videos whose export failed, in order.
QList<FailedExport> exportFrames(const QStringList &videos, const QString &targetPrefix)
{
    // One exporter serves every video, so its errorString is read right after each failure, before
    // the next video is tried.
    VideoFrameExporter exporter;
    QList<FailedExport> failed;
    for (const QString &video : videos)
        if (!exporter.exportVideoFrames(video, targetPrefix))
            failed.append({ video, exporter.errorString() });
    return failed;
}

} // namespace

VideoListWindow::VideoListWindow(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::VideoListWindow>())
    , m_folder(dataSubDirPath(QStringLiteral("video")))
{
    ui->setupUi(this);
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    // Column 3 of a QFileSystemModel is the modification date, so the newest files come first.
    m_model->sort(3, Qt::DescendingOrder);
    QTableView *view = ui->FileListTableView;
    // Only rows of the listed folder count: the model also inserts the folders above it.
    const auto folderRowsChanged = [this, view](const QModelIndex &parent) {
        if (parent == view->rootIndex())
            updateInfo();
    };
    connect(m_model, &QFileSystemModel::rowsInserted, this, folderRowsChanged);
    connect(m_model, &QFileSystemModel::rowsRemoved, this, folderRowsChanged);
    view->setModel(m_model);
    // setRootPath returns the folder's index; making it the view's root shows only the folder's
    // contents.
    view->setRootIndex(m_model->setRootPath(m_folder));
    QHeaderView *header = view->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->resizeSections(QHeaderView::ResizeToContents);
    // Column 2 is the file type.
    view->hideColumn(2);
    // A selection looks the same whether or not the view has the focus.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VideoListWindow::selectionChanged);
    m_waitMessage =
        new CustomMessageForm(1, tr("Please wait while exporting frames"), QString(), view);
    m_waitMessage->hide();
    // The line tells the folder's figures from the start: the model reports rows only as files
    // come or go, and an empty folder reports none.
    updateInfo();
}

VideoListWindow::~VideoListWindow()
{
    // An export still running finishes on its own; only the cursor it set is put back here.
    if (m_exporting)
        QApplication::restoreOverrideCursor();
}

void VideoListWindow::reload()
{
    // The model is pointed away and then back at the folder, and the root index it returns is
    // applied again.
    m_model->setRootPath(QString());
    ui->FileListTableView->setRootIndex(m_model->setRootPath(m_folder));
    // The free space has moved on since the page was last shown.
    updateInfo();
}

void VideoListWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The message is placed relative to the view, so a new window size needs a new position.
    m_waitMessage->reposition();
}

void VideoListWindow::updateInfo()
{
    // Every file counts, also one without a dot in its name.
    const QFileInfoList files = listFiles(m_folder, { QStringLiteral("*") });
    if (files.isEmpty()) {
        ui->InfoLabel->setText(QString());
    } else {
        qint64 size = 0;
        for (const QFileInfo &file : files)
            size += file.size();
        const QStorageInfo volume(m_folder);
        // A volume that cannot be read shows 0 bytes free.
        const qint64 free = volume.isValid() && volume.isReady() ? volume.bytesAvailable() : 0;
        ui->InfoLabel->setText(tr("Total number of files: <b>%1</b> (<b>%2</b>)")
                                   .arg(files.size())
                                   .arg(formatByteSize(size))
                               + QLatin1String(" / ")
                               + tr("Free space: <b>%1</b>").arg(formatByteSize(free)));
    }
    // The empty selections only serve to reuse the button logic; selectionChanged ignores its
    // arguments.
    selectionChanged(QItemSelection(), QItemSelection());
}

void VideoListWindow::selectionChanged(const QItemSelection &, const QItemSelection &)
{
    // The buttons need a selection and no running export.
    const bool any = ui->FileListTableView->selectionModel()->hasSelection() && !m_exporting;
    ui->ExportButton->setEnabled(any);
    ui->ExportFramesButton->setEnabled(any);
    ui->DeleteButton->setEnabled(any);
}

QStringList VideoListWindow::selectedFiles() const
{
    QStringList files;
    // selectedRows(0) gives one column-0 index for each fully selected row, so each row counts
    // once.
    for (const QModelIndex &index : ui->FileListTableView->selectionModel()->selectedRows(0))
        files.append(m_model->filePath(index));
    return files;
}

void VideoListWindow::on_FileListTableView_doubleClicked(const QModelIndex &index)
{
    if (index.isValid())
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_model->filePath(index)));
}

void VideoListWindow::on_ExportButton_clicked()
{
    const QString folder = DialogChooser::current()->directory(
        this, tr("Select a directory to save the video"), QString());
    if (folder.isEmpty())
        return;
    // Targets are joined with a forward slash, which Qt accepts for paths on every platform.
    const QString prefix = QDir(folder).absolutePath() + QLatin1Char('/');
    QStringList failed;
    for (const QString &file : selectedFiles()) {
        const QString target = prefix + QFileInfo(file).fileName();
        // A file already there is never overwritten.
        QString reason = qt_error_string(EEXIST);
        // The existence check comes first and short-circuits the copy.
        if (QFileInfo::exists(target) || !copyFileThroughSave(file, target, &reason))
            failed.append(fileNotWrittenLine(file, reason));
    }
    if (!failed.isEmpty())
        DialogChooser::current()->warning(
            this, tr("Save"),
            tr("These videos were not saved (a file of the same name may already be there):\n%1")
                .arg(failed.join(QLatin1Char('\n'))));
}

void VideoListWindow::on_ExportFramesButton_clicked()
{
    const QString folder = DialogChooser::current()->directory(
        this, tr("Select a directory to save the video"), QString());
    if (folder.isEmpty())
        return;
    // The prefix is handed as is to each export, so it uses native separators and always ends in
    // one.
    QString prefix = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (!prefix.endsWith(QDir::separator()))
        prefix += QDir::separator();
    // The list is taken before the export starts and copied into the thread, so later selection
    // changes do not affect it.
    const QStringList videos = selectedFiles();

    // The flag is set first so that the selectionChanged call right after disables every button.
    m_exporting = true;
    selectionChanged(QItemSelection(), QItemSelection());
    m_waitMessage->show();
    m_waitMessage->reposition();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The pictures are written on a thread of their own, so that the window stays alive.
    auto *watcher = new QFutureWatcher<QList<FailedExport>>(this);
    // The watcher lives in this thread, so the handler runs on the GUI thread. With this as
    // context, the connection ends if the window is destroyed first.
    connect(watcher, &QFutureWatcher<QList<FailedExport>>::finished, this, [this, watcher] {
        // The result is read before deleteLater, and deleteLater frees the watcher only once
        // control returns to the event loop.
        const QList<FailedExport> failed = watcher->result();
        watcher->deleteLater();
        m_waitMessage->hide();
        QApplication::restoreOverrideCursor();
        for (const FailedExport &video : failed)
            DialogChooser::current()->critical(
                this, tr("Error"),
                textWithReason(tr("Error exporting frames for file \"%1\"").arg(video.first),
                               video.second));
        // The guard is cleared only after every error has been shown, and the buttons are then
        // enabled again to match the selection.
        m_exporting = false;
        selectionChanged(QItemSelection(), QItemSelection());
        emit framesExported();
    });
    // QtConcurrent::run copies the video list and the prefix for the worker thread.
    watcher->setFuture(QtConcurrent::run(exportFrames, videos, prefix));
}

void VideoListWindow::on_DeleteButton_clicked()
{
    const QModelIndexList rows = ui->FileListTableView->selectionModel()->selectedRows(0);
    if (rows.isEmpty()
        || !DialogChooser::current()->askYesNo(this, tr("Question"), tr("Delete file?")))
        return;
    // Persistent indexes stay valid while earlier rows are removed; the plain indexes from the
    // selection could shift.
    QList<QPersistentModelIndex> indexes;
    for (const QModelIndex &index : rows)
        indexes.append(index);
    QStringList failed;
    bool removed = false;
    for (const QPersistentModelIndex &index : indexes) {
        // The path is read before removal for the failure message, since a removed index no longer
        // has one.
        const QString path = m_model->filePath(index);
        if (m_model->remove(index))
            removed = true;
        else
            failed.append(QDir::toNativeSeparators(path));
    }
    // Called directly as well, so the line and the buttons are right without waiting for the
    // model's rowsRemoved.
    updateInfo();
    if (!failed.isEmpty())
        DialogChooser::current()->warning(
            this, tr("Delete"),
            tr("These videos could not be deleted:\n%1").arg(failed.join(QLatin1Char('\n'))));
    if (removed)
        emit videoRemoved();
}
