#pragma once

#include "lists/baselistmodel.h"
#include "lists/uploaditem.h"

#include <QIcon>

// The offline experiments ("off_*.lvd" in the experiment download folder), oldest first, with the
// state of each one's upload. It lives in memory only: reload rebuilds it from the folder and
// forgets every state.
class UploadModel : public BaseListModel
{
    Q_OBJECT

public:
    explicit UploadModel(QObject *parent = nullptr);
    ~UploadModel() override;

    Q_INVOKABLE void reload();
    // Whether some experiment waits: not uploaded, or failed.
    Q_INVOKABLE bool isAnyUploadsCanBe() const { return notUploadedCount() > 0; }
    int notUploadedCount() const;
    // The experiments a run will still send (failed ones are passed over until resetFailed).
    int pendingCount() const;
    // The first row a run sends next; -1 when none.
    int nextPendingRow() const;
    // Sets the state of a row and repaints it; a row outside the list changes nothing.
    void setStatusAt(int row, UploadItem::Status status, const QString &text);
    // Failed experiments wait again (their texts stay).
    void resetFailed();
    bool hasFailed() const;
    QString nameAt(int row) const;
    QString pathAt(int row) const;
    bool isOfflineEditAt(int row) const;
    UploadItem::Status statusAt(int row) const;
    ExperimentTypes::Type typeAt(int row) const;

    void setUploadedIcon(const QIcon &icon) { m_uploadedIcon = icon; }
    void setUploadingIcon(const QIcon &icon) { m_uploadingIcon = icon; }
    void setErrorIcon(const QIcon &icon) { m_errorIcon = icon; }

    int statusTextRole() const { return m_statusTextRole; }

protected:
    ItemPtr newItem() const override;
    QVariant extraRoleData(const ItemPtr &item, int role) const override;
    QVariant decorationData(int row, int column) const override;

private:
    QSharedPointer<UploadItem> itemAt(int row) const;
    int countStatus(std::initializer_list<UploadItem::Status> statuses) const;

    int m_statusTextRole = 0;
    QIcon m_uploadedIcon;
    QIcon m_uploadingIcon;
    QIcon m_errorIcon;
};
