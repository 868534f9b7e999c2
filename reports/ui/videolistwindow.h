#pragma once

#include <QWidget>

#include <memory>

class CustomMessageForm;
class QFileSystemModel;
class QItemSelection;
class QModelIndex;

namespace Ui {
class VideoListWindow;
}

// The page of recorded capture videos: the files of the data folder's "video" folder, newest
// first, with their count, total size and the free space; the selected videos can be played,
// saved into another folder, deleted or broken into pictures. GUI thread only.
class VideoListWindow : public QWidget
{
    Q_OBJECT

public:
    explicit VideoListWindow(QWidget *parent = nullptr);
    ~VideoListWindow() override;

    QString videoFolder() const { return m_folder; }
    QFileSystemModel *model() const { return m_model; }

    // Reads the folder again.
    void reload();

    // Whether pictures are being exported (on a thread of their own).
    bool isExportingFrames() const { return m_exporting; }

signals:
    // At least one video was deleted.
    void videoRemoved();
    // A frame export has ended and its errors were shown.
    void framesExported();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_FileListTableView_doubleClicked(const QModelIndex &index);
    void on_ExportButton_clicked();
    void on_DeleteButton_clicked();
    void on_ExportFramesButton_clicked();
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void updateInfo();

private:
    // The selected rows' files, in selection order.
    QStringList selectedFiles() const;

    std::unique_ptr<Ui::VideoListWindow> ui;
    QString m_folder;
    QFileSystemModel *m_model = nullptr;
    CustomMessageForm *m_waitMessage = nullptr;
    bool m_exporting = false;
};
