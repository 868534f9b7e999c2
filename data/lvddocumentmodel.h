#pragma once

#include <QAbstractItemModel>

#include <memory>

class LVDNode;

// A read-only tree model over a snapshot of a data-file tree: one row per node or leaf, with the
// name and the value text in two columns; rows drag out as their dotted paths. Under each node
// its child nodes come first, then its leaves. Later changes of the tree are not shown.
class LVDDocumentModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit LVDDocumentModel(const LVDNode *top, QObject *parent = nullptr);
    ~LVDDocumentModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The script expression of the index's row: the names of the row and of its ancestors from
    // the first level down, joined with "." (lumivex.energy.Stress); a name that is no script
    // identifier is written as a quoted key (lumivex["2 fingers"].a). Empty for an index of no
    // model or of another model.
    QString pathOf(const QModelIndex &index) const;

private:
    struct Item;
    static void addNode(Item *parent, const LVDNode &node);
    Item *itemOf(const QModelIndex &index) const;

    std::unique_ptr<Item> m_root;
};
