#pragma once

#include "lists/ui/uploadtablewidget.h"

#include <QWidget>

class ContentSource;
class JsonRpcMessage;
class QProgressBar;
class QPushButton;

// The "Offline experiments" panel: the offline experiments in a table, sent to the web service
// one after another on "Upload" (one request in flight at a time), with the progress, and each
// waiting one edited or deleted from its row.
class UploadWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UploadWidget(QWidget *parent = nullptr);
    ~UploadWidget() override;

    bool isUploading() const { return m_uploading; }
    int notUploadedCount() const;
    bool isAnyUploadsCanBe() const;
    // Idle again: failed experiments wait again, the bar is hidden, Upload is enabled.
    void resetUploadState();

    UploadTableWidget *table() const { return m_table; }

signals:
    // A run ended because nothing was left to send.
    void endUploading();
    // An offline experiment was deleted.
    void uploadRemoved();

private slots:
    void on_UploadButton_clicked();
    void startNextUpload();
    void readResponse(const JsonRpcMessage &response);
    void clickOnCell(UploadTableWidget::EditButtonKind kind, int row);

private:
    void queueNextUpload();
    void editRow(int row);
    void deleteRow(int row);
    void warn(const QString &text);

    QPushButton *m_uploadButton = nullptr;
    QProgressBar *m_progressBar = nullptr;
    UploadTableWidget *m_table = nullptr;
    ContentSource *m_source = nullptr;
    int m_currentRow = -1;
    bool m_uploading = false;
    // From a press of Upload until the run ends or stops.
    bool m_running = false;
};
