#pragma once

#include "data/experimenttypes.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QVector>

class ExpItemType;

// The experiment types the logged-in account may scan, with their names and icons, in a fixed
// order (full, stress, one finger, environment). Only the permitted types are rows; the
// before-after and meditation types are always kept hidden so that their names can be asked
// for. The list is rebuilt after a login and after a language change: the item objects are
// replaced then, so callers keep types and names, never item pointers. GUI thread only.
class ExpTypesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { TypeRole = Qt::UserRole + 1, NameRole, IconRole };

    ~ExpTypesModel() override;

    // The process-wide model, made (and filled) on the first call.
    static ExpTypesModel *instance();
    // Deletes the process-wide model; a later instance() makes a new one.
    static void destroyInstance();

    // Reads the account's scan options and the translations again, and rebuilds the rows.
    void reload();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The item at that position of the whole list, hidden types included; null outside it.
    Q_INVOKABLE ExpItemType *get(int row) const;
    Q_INVOKABLE bool isEmpty() const;
    // The name of the type, shown or not; empty for a type the list does not hold.
    Q_INVOKABLE QString getExpName(ExperimentTypes::Type exptype) const;
    Q_INVOKABLE bool visible(ExperimentTypes::Type type) const;
    // Shows (hide false) or hides the listed types. No rows are announced to the views.
    Q_INVOKABLE void hideItems(const QVariantList &hidelist, bool hide);
    // Shows exactly the listed types. No rows are announced to the views.
    Q_INVOKABLE void onlyShowItems(const QVariantList &showlist);

private:
    ExpTypesModel();

    ExpItemType *firstOfType(ExperimentTypes::Type type) const;
    const ExpItemType *visibleAt(int row) const;
    void clearItems();
    void recount();

    static ExpTypesModel *s_instance;

    int m_visibleCount = 0;
    QVector<ExpItemType *> m_items;
};
