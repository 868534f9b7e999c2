/*
 * Uploads the offline experiments one at a time. Upload resets the state and queues
 * startNextUpload, which takes the model's next pending row, loads its file and sends it through
 * the content source. readResponse turns the reply code into a row status, deletes the file on
 * success and queues the next row, until no pending row is left and endUploading is emitted.
 * m_running spans the whole run and blocks the row buttons, while m_uploading spans one request
 * and is the only state in which a reply is read. A reply that is neither success nor bad data
 * stops the run and puts that row back to waiting.
 */
#include "lists/ui/uploadwidget.h"

#include "core/debuglogger.h"
#include "data/datafile.h"
#include "lists/ui/offlineexpeditor.h"
#include "lists/uploadmodel.h"
#include "web/contentsource.h"
#include "web/contentsourcemanager.h"
#include "web/jsonrpcmessage.h"
#include "web/rpcworker.h"
#include "web/webreplies.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The service's answer for data it could not read or calculate: only that experiment fails.
constexpr int BadDataCode = 5;

} // namespace

UploadWidget::UploadWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UploadWidget"));
    resize(561, 394);
    setWindowTitle(tr("Offline experiments"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setObjectName(QStringLiteral("horizontalLayout"));
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    m_uploadButton = new QPushButton(tr("Upload"), bar);
    m_uploadButton->setObjectName(QStringLiteral("UploadButton"));
    m_uploadButton->setProperty("class", QStringLiteral("btn-success btn_big"));
    barLayout->addWidget(m_uploadButton);
    barLayout->addItem(new QSpacerItem(272, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(bar);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBarTotal"));
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_progressBar);

    // Links on_UploadButton_clicked through the object name "UploadButton"; the table is connected
    // explicitly below.
    QMetaObject::connectSlotsByName(this);

    // Every reply from the source comes to readResponse, which ignores those arriving while no
    // request is out.
    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &UploadWidget::readResponse);
    m_table = new UploadTableWidget(this);
    connect(m_table, &UploadTableWidget::clickOnCellButton, this, &UploadWidget::clickOnCell);
    layout->addWidget(m_table);
    // The list is read before resetUploadState, so the bar's maximum counts the rows just loaded.
    m_table->reload();
    resetUploadState();
}

UploadWidget::~UploadWidget() = default;

int UploadWidget::notUploadedCount() const
{
    return m_table->uploadModel()->notUploadedCount();
}

bool UploadWidget::isAnyUploadsCanBe() const
{
    return m_table->uploadModel()->isAnyUploadsCanBe();
}

void UploadWidget::resetUploadState()
{
    m_uploading = false;
    m_running = false;
    UploadModel *model = m_table->uploadModel();
    model->resetFailed();
    // Taken after resetFailed, so rows that failed before are counted as pending again.
    m_progressBar->setMaximum(model->pendingCount());
    m_progressBar->setValue(0);
    m_progressBar->hide();
    m_uploadButton->setEnabled(true);
}

void UploadWidget::on_UploadButton_clicked()
{
    // A second press during a run is ignored; the button is disabled then as well.
    if (m_running)
        return;
    resetUploadState();
    m_running = true;
    m_uploadButton->setEnabled(false);
    m_progressBar->show();
    queueNextUpload();
}

void UploadWidget::queueNextUpload()
{
    // The next step runs from the event loop rather than inside the handler that finished the last
    // one, so a chain of files that fail to load does not deepen the call stack.
    QTimer::singleShot(0, this, &UploadWidget::startNextUpload);
}

void UploadWidget::warn(const QString &text)
{
    DialogChooser::current()->warning(this, tr("Warning"), text);
}

void UploadWidget::startNextUpload()
{
    UploadModel *model = m_table->uploadModel();
    const int row = model->nextPendingRow();
    m_currentRow = row;
    // A negative row means nothing is pending, and the run ends here.
    if (row < 0) {
        m_running = false;
        m_progressBar->hide();
        // Upload stays disabled when nothing left can be uploaded.
        m_uploadButton->setEnabled(model->isAnyUploadsCanBe());
        emit endUploading();
        return;
    }
    const QString path = model->pathAt(row);
    DataFile file;
    if (!file.load(path)) {
        // Marked failed, so that the run passes over it instead of trying it again and again.
        const QString text = tr("Error loading file %1").arg(path);
        model->setStatusAt(row, UploadItem::ERROR_UPLOAD, text);
        warn(text);
        queueNextUpload();
        return;
    }
    model->setStatusAt(row, UploadItem::UPLOADING, QString());
    m_uploading = true;
    // The bar counts experiments sent, not replies received; a file that fails to load does not
    // advance it.
    m_progressBar->setValue(m_progressBar->value() + 1);
    // The reply comes back later through the source's ready signal to readResponse.
    RPCWorker::sendUploadExperiment(m_source, file, -1);
}

void UploadWidget::readResponse(const JsonRpcMessage &response)
{
    // Only the reply to the experiment being sent counts.
    if (!m_uploading)
        return;
    UploadModel *model = m_table->uploadModel();
    // -1 stands for no usable code and gets the default text.
    int code = -1;
    QString text;
    // Any message that is not a Response is logged and reported as a connection failure.
    if (response.type() == JsonRpcMessage::Response) {
        // A result that is no whole number is no success: the file is the only copy.
        if (!integerValue(response.result(), code))
            code = -1;
        switch (code) {
        case 0:
            break;
        case 1:
            text = tr("Invalid login or password. Please try again.");
            break;
        case 2:
            text = tr("Incorrect password, please try again.");
            break;
        case BadDataCode:
            text = tr("Experiment data was wrong and can not be calculated.");
            break;
        case 6:
            text = tr("Access denied.");
            break;
        default:
            text = tr("Please check internet connection.");
            break;
        }
    } else {
        logRpcError(response);
        text = tr("Error connect to server. Please check internet connection.");
    }

    const int row = m_currentRow;
    // Example: code 1, a bad login, puts the row back to waiting, warns and stops the run; the
    // rows after it stay pending for the next press.
    if (code != 0 && code != BadDataCode) {
        // The experiment was not taken: it waits again rather than showing "Uploading...".
        model->setStatusAt(row, UploadItem::NOT_UPLOADED, QString());
        m_currentRow = -1;
        warn(text);
        // Clears both flags, makes failed rows wait again and re-enables Upload.
        resetUploadState();
        return;
    }
    if (code == BadDataCode) {
        // Bad data fails only this row, with the reason shown in its status, and the run goes on.
        model->setStatusAt(row, UploadItem::ERROR_UPLOAD, text);
    } else {
        model->setStatusAt(row, UploadItem::UPLOADED, QString());
        const QString path = model->pathAt(row);
        // The file is deleted only after the service answered 0, since until then it is the only
        // copy.
        if (QFile::exists(path))
            QFile::remove(path);
    }
    m_currentRow = -1;
    // Cleared before queueing, so any reply that comes before the next send is ignored.
    m_uploading = false;
    queueNextUpload();
}

void UploadWidget::clickOnCell(UploadTableWidget::EditButtonKind kind, int row)
{
    // A run works through the rows: none changes under it.
    if (m_running)
        return;
    switch (kind) {
    case UploadTableWidget::DeleteButton:
        deleteRow(row);
        break;
    case UploadTableWidget::EditButton:
        editRow(row);
        break;
    }
}

void UploadWidget::deleteRow(int row)
{
    // A "no" answer leaves both the file and the row as they are.
    if (!DialogChooser::current()->askYesNo(this, tr("Question"), tr("Delete experiment?")))
        return;
    UploadModel *model = m_table->uploadModel();
    // The path is read while the row still exists, because removeRow drops it.
    const QString path = model->pathAt(row);
    if (QFile::exists(path))
        QFile::remove(path);
    model->removeRow(row);
    // Only disables Upload; nothing in this method enables it.
    if (!model->isAnyUploadsCanBe())
        m_uploadButton->setEnabled(false);
    emit uploadRemoved();
}

void UploadWidget::editRow(int row)
{
    UploadModel *model = m_table->uploadModel();
    const QString path = model->pathAt(row);
    DataFile file;
    std::unique_ptr<OfflineExpEditor> editor;
    // The editor is made only for a file that loaded, and either failure gives the same warning.
    if (file.load(path))
        editor = OfflineExpEditor::create(this);
    if (!editor || !editor->setDataFile(file)) {
        warn(tr("Error loading file %1").arg(path));
        return;
    }
    // A cancelled dialog leaves the file and the row untouched.
    if (!editor->exec())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString reason;
    const bool saved = editor->saveChanges(file, &reason);
    // The row waits again whether or not the save worked, which also clears the text of an earlier
    // failure.
    model->setStatusAt(row, UploadItem::NOT_UPLOADED, QString());
    // Restored before the warning, so the message box shows the normal cursor.
    QApplication::restoreOverrideCursor();
    if (!saved)
        warnFileNotWritten(this, tr("Warning"), path, reason);
}
