/*
 * Builds the list of offline experiments from the experiment download cache and tracks each one's
 * upload state. reload reads every matching file through DataFile to fill in the name, type, path
 * and chip id. An upload run then walks the rows with nextPendingRow and reports progress through
 * setStatusAt. The count methods and resetFailed summarize and reopen failed entries.
 */
#include "lists/uploadmodel.h"

#include "core/fileutils.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "data/iconsource.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"

#include <algorithm>

UploadModel::UploadModel(QObject *parent)
    : BaseListModel(parent)
{
    addRole(m_statusTextRole, QByteArrayLiteral("statustext"));
    // Column 0 shows the name and column 1 the status text; decorationData uses the same indices
    // for its type and status icons.
    m_columns = { { QByteArrayLiteral("name"), tr("Name") },
                  { QByteArrayLiteral("statustext"), tr("Status") } };
}

UploadModel::~UploadModel() = default;

BaseListModel::ItemPtr UploadModel::newItem() const
{
    return ItemPtr(new UploadItem);
}

QSharedPointer<UploadItem> UploadModel::itemAt(int row) const
{
    return getItemByRow(row).objectCast<UploadItem>();
}

void UploadModel::reload()
{
    // The list is emptied before the source is checked, so a missing download source leaves an
    // empty model rather than stale rows.
    clearItems();
    const DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (!source)
        return;
    const QFileInfoList entries = listFiles(source->cacheDir(), { QStringLiteral("off_*.lvd") },
                                            QString(), QDir::Time | QDir::Reversed);
    QVector<ItemPtr> items;
    for (const QFileInfo &entry : entries) {
        DataFile file;
        // A file DataFile cannot load is skipped; ids come from items.size(), so the remaining
        // rows still get ids 0, 1, 2 without gaps.
        if (!file.load(entry.absoluteFilePath()))
            continue;
        auto item = QSharedPointer<UploadItem>::create();
        item->setId(items.size());
        // The name is the local creation time followed by the user name; trimmed drops the
        // trailing blank when the user name is empty.
        item->setName(
            QStringLiteral("%1 %2")
                .arg(leftToRightIsolated(file.created().toLocalTime().toString(
                         QStringLiteral("yyyy-MM-dd hh:mm:ss"))),
                     file.userName())
                .trimmed());
        const ExperimentTypes::Type type = file.expType();
        item->setType(type);
        item->setPath(entry.absoluteFilePath());
        item->setChipId(file.chipId());
        // Only these three scan types are marked editable offline; every other type gets false.
        item->setIsofflineedit(type == ExperimentTypes::FULL_SCAN
                               || type == ExperimentTypes::STRESSTEST_SCAN
                               || type == ExperimentTypes::ONEFINGER_SCAN);
        items.append(item);
    }
    appendItems(items);
}

int UploadModel::countStatus(std::initializer_list<UploadItem::Status> statuses) const
{
    const QVector<ItemPtr> all = items();
    // Counts the items whose status is in the given set: {NOT_UPLOADED, ERROR_UPLOAD} over states
    // waiting, failed and uploaded gives 2.
    return int(std::count_if(all.cbegin(), all.cend(), [&statuses](const ItemPtr &item) {
        const auto status = item.objectCast<UploadItem>()->status();
        return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
    }));
}

int UploadModel::notUploadedCount() const
{
    return countStatus({ UploadItem::NOT_UPLOADED, UploadItem::ERROR_UPLOAD });
}

int UploadModel::pendingCount() const
{
    return countStatus({ UploadItem::NOT_UPLOADED });
}

bool UploadModel::hasFailed() const
{
    return countStatus({ UploadItem::ERROR_UPLOAD }) > 0;
}

int UploadModel::nextPendingRow() const
{
    // Rows are searched from the top, so a run sends the oldest waiting file first; failed rows
    // are passed over.
    for (int row = 0; row < count(); ++row) {
        if (itemAt(row)->status() == UploadItem::NOT_UPLOADED)
            return row;
    }
    return -1;
}

void UploadModel::setStatusAt(int row, UploadItem::Status status, const QString &text)
{
    if (row < 0 || row >= count())
        return;
    const QSharedPointer<UploadItem> item = itemAt(row);
    item->setStatus(status);
    item->setErrorcode(text);
    // The item's setters signal only on change, but editItem is called even when nothing changed.
    editItem(getItemByRow(row));
}

void UploadModel::resetFailed()
{
    for (int row = 0; row < count(); ++row) {
        const QSharedPointer<UploadItem> item = itemAt(row);
        if (item->status() != UploadItem::ERROR_UPLOAD)
            continue;
        // The error text stays; the status text shows it only for ERROR_UPLOAD, so the row reads
        // "Not uploaded" again.
        item->setStatus(UploadItem::NOT_UPLOADED);
        editItem(getItemByRow(row));
    }
}

QString UploadModel::nameAt(int row) const
{
    return itemAt(row)->name();
}

QString UploadModel::pathAt(int row) const
{
    return itemAt(row)->path();
}

bool UploadModel::isOfflineEditAt(int row) const
{
    return itemAt(row)->isofflineedit();
}

UploadItem::Status UploadModel::statusAt(int row) const
{
    return itemAt(row)->status();
}

ExperimentTypes::Type UploadModel::typeAt(int row) const
{
    return itemAt(row)->type();
}

QVariant UploadModel::extraRoleData(const ItemPtr &item, int role) const
{
    const auto upload = item.objectCast<UploadItem>();
    if (role != m_statusTextRole || !upload)
        return BaseListModel::extraRoleData(item, role);
    switch (upload->status()) {
    case UploadItem::NOT_UPLOADED:
        return tr("Not uploaded");
    case UploadItem::UPLOADED:
        return tr("Uploaded");
    case UploadItem::UPLOADING:
        return tr("Uploading...");
    case UploadItem::ERROR_UPLOAD:
        // A failed upload shows the text given to setStatusAt rather than a fixed label.
        return upload->errorcode();
    }
    return BaseListModel::extraRoleData(item, role);
}

QVariant UploadModel::decorationData(int row, int column) const
{
    if (column == 0)
        return IconSource::instance()->icon(typeAt(row));
    if (column != 1)
        return BaseListModel::decorationData(row, column);
    // Column 1 shows the icon set for the state; waiting rows return an empty value and show no
    // icon.
    switch (statusAt(row)) {
    case UploadItem::UPLOADED:
        return m_uploadedIcon;
    case UploadItem::UPLOADING:
        return m_uploadingIcon;
    case UploadItem::ERROR_UPLOAD:
        return m_errorIcon;
    case UploadItem::NOT_UPLOADED:
        break;
    }
    return QVariant();
}
