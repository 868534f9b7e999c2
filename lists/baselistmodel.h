#pragma once

#include "lists/baseitem.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class QMimeData;

// The model under every list: one shared BaseItem per row, keyed by the item's id. It shows the
// items as a table of named columns (each an item property or an extra role), numbers the item
// properties as roles from 257 up ("id" first) and extra roles that subclasses register by name
// from 65791 up, and exchanges the ids of a selection as "application/jsondata.list" (each id a
// big-endian 32-bit integer). An id or row it does not hold gives a fresh empty item of the model's
// kind with id -1, never a null pointer. GUI thread only.
class BaseListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using ItemPtr = QSharedPointer<BaseItem>;

    explicit BaseListModel(QObject *parent = nullptr);
    ~BaseListModel() override;

    int count() const { return m_itemList.size(); }

    Q_INVOKABLE virtual void clearItems();
    Q_INVOKABLE void appendItem(const QSharedPointer<BaseItem> &item);
    Q_INVOKABLE void appendItems(const QVector<QSharedPointer<BaseItem>> &items);
    Q_INVOKABLE void appendItem(const QVariantMap &value);
    Q_INVOKABLE void editItem(const QVariantMap &value);
    Q_INVOKABLE void editItem(const QSharedPointer<BaseItem> &item);
    Q_INVOKABLE QSharedPointer<BaseItem> getItem(int id) const;
    Q_INVOKABLE QVariantList getItems() const;
    Q_INVOKABLE QVariantMap get(int id) const;
    Q_INVOKABLE void removeItem(int id);
    Q_INVOKABLE void removeRow(int row);
    Q_INVOKABLE bool itemExists(int id) const;
    Q_INVOKABLE int getIdByRow(int row) const;
    Q_INVOKABLE int getRowById(int id) const;
    Q_INVOKABLE int findByProperty(const char *property, const QVariant &value) const;
    Q_INVOKABLE QSharedPointer<BaseItem> getItemByRow(int row) const;
    Q_INVOKABLE QVariantMap getByRow(int row) const;

    QVector<ItemPtr> items() const { return m_itemList; }
    QVector<ItemPtr> getItemsByIds(const QVector<int> &ids) const;

    void setIcon(const QIcon &icon) { m_icon = icon; }

    // The ids of a drag payload; empty without the model's format. A trailing partial id is
    // ignored, and at most maxDecodedIds are read.
    QVector<int> decodeIds(const QMimeData *data) const;
    static constexpr int maxDecodedIds = 100000;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    // Before the row of the item with that id goes.
    void itemRemoved(int id);

protected:
    // A new empty item of the model's kind, without a Qt parent.
    virtual ItemPtr newItem() const;
    // The value of an extra role for an item; invalid in the base.
    virtual QVariant extraRoleData(const ItemPtr &item, int role) const;
    // Registers name under the next free extra role number and hands the number back.
    virtual void addRole(int &role, const QByteArray &name);
    // A cell's background, foreground and decoration; invalid in the base.
    virtual QVariant backgroundData(int row, int column) const;
    virtual QVariant foregroundData(int row, int column) const;
    virtual QVariant decorationData(int row, int column) const;
    // Handles ids dropped onto parent and tells whether the drop was taken; the base takes it and
    // does nothing.
    virtual bool dropIds(const QVector<int> &ids, const QModelIndex &parent);

    // (name, title) of each column in order; the name is a property or an extra role.
    QVector<QPair<QByteArray, QString>> m_columns;
    QIcon m_icon;

private:
    void emitRowChanged(int row);

    QVector<ItemPtr> m_itemList;
    const int m_firstPropertyRole = Qt::UserRole + 1;
    const int m_firstExtraRole = 0x100FF;
    QHash<int, QByteArray> m_extraRoles;
    const QString m_mimeType = QStringLiteral("application/jsondata.list");
};
